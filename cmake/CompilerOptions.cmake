# The options with which every target of the project is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_COMPILE_WARNING_AS_ERROR ON)

add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)

if(MSVC)
    add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:/W4;/fp:precise>")
    return()
endif()

# Both targets must compute the same numbers: no fused operations, no x87 excess precision.
set(options -Wall -Wextra -Wshadow -Wno-missing-field-initializers -ffp-contract=off)
# Nothing reads the floating-point flags; saying so lets the loops that place points be vectorised.
list(APPEND options $<$<CONFIG:Release>:-fno-trapping-math>)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # When optimising, GCC 12 raises these falsely inside its own std::string and std::optional.
    list(APPEND options -Wno-restrict -Wno-maybe-uninitialized)
endif()
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # A 32-bit host keeps its stack aligned to four bytes only.
    list(APPEND options -msse2 -mfpmath=sse -mstackrealign)
endif()

# The Checked build type traps on undefined behaviour and on container access out of range.
if(CMAKE_BUILD_TYPE STREQUAL "Checked")
    list(APPEND options -Og -g1 -D_GLIBCXX_ASSERTIONS
        -fsanitize=undefined,float-cast-overflow -fno-sanitize=vptr -fsanitize-undefined-trap-on-error)
endif()

add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:${options}>")
add_link_options(-static)
