# Cross-compiles for x64 Windows with clang and lld, against the headers, libraries and libstdc++ of the
# MinGW-w64 GCC. Its posix thread model is the one whose library has std::mutex, so clang is pointed at that
# GCC, in case the other is installed too.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
execute_process(COMMAND x86_64-w64-mingw32-gcc-posix -print-libgcc-file-name
    OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
cmake_path(GET libgcc PARENT_PATH gcc_folder)
# A false alarm: clang takes the C++ headers from that folder when it compiles, yet calls the option unused.
set(CMAKE_C_FLAGS_INIT "--gcc-install-dir=${gcc_folder} -Wno-unused-command-line-argument")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT}")
set(CMAKE_SYSTEM_PREFIX_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_SYSTEM_IGNORE_PREFIX_PATH /usr /usr/local /)
# GCC's driver links winpthreads for the posix libstdc++ by itself; clang's must be told.
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld -lpthread")
endforeach()
