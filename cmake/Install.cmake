# Installs the library with its header, a package for find_package(QGGraphs), and the codecs' notices.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/QGGraphs)
set(version_file ${PROJECT_BINARY_DIR}/QGGraphsConfigVersion.cmake)
write_basic_package_version_file(${version_file} COMPATIBILITY SameMajorVersion)

install(TARGETS qggraphs EXPORT QGGraphs)
install(DIRECTORY include/ TYPE INCLUDE)
install(EXPORT QGGraphs NAMESPACE QGGraphs:: FILE QGGraphsConfig.cmake DESTINATION ${package_folder})
install(FILES ${version_file} DESTINATION ${package_folder})
install(FILES THIRD-PARTY.md TYPE DOC)

# The licence texts belong to the very versions that were linked, so they come from their sources.
set(QGGRAPHS_NOTICES "" CACHE PATH "A folder with the licence texts of libpng, libjpeg-turbo and zlib")
if(QGGRAPHS_NOTICES)
    install(DIRECTORY ${QGGRAPHS_NOTICES}/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/notices)
endif()
