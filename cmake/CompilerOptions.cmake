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

# Both targets must compute the same numbers: no fused operations, no x87 excess precision. Designated
# initializers that leave members at their defaults are the house style, so their warning is off.
set(options -Wall -Wextra -Wshadow -Wno-missing-field-initializers -ffp-contract=off)
# Nothing reads the floating-point flags; saying so lets the loops that place points be vectorised.
list(APPEND options $<$<CONFIG:Release>:-fno-trapping-math>)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # When optimising, GCC 12 raises these falsely inside its own std::string and std::optional.
    list(APPEND options -Wno-restrict -Wno-maybe-uninitialized)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Clang's checks beyond GCC's: shadowing by lambda captures, constructor parameters and fields; cases
    # that run into the next; code that can never run; variables set on some paths only; loops whose
    # variable never changes or whose element is copied; a misplaced comma; 64-bit values cut to 32 bits,
    # which only the x64 build can meet; a string literal taken as a bool; comparisons that are always true
    # or false; pointer arithmetic past an array; and a using-directive in a header.
    list(APPEND options -Wshadow-all -Wimplicit-fallthrough -Wunreachable-code-aggressive
        -Wconditional-uninitialized -Wloop-analysis -Wcomma -Wshorten-64-to-32 -Wstring-conversion
        -Wtautological-overlap-compare -Warray-bounds-pointer-arithmetic -Wheader-hygiene)
    # A false alarm: clang blames libstdc++ 12 for its own call of get_temporary_buffer in std::stable_sort.
    # GCC still reports our own uses of what is deprecated.
    list(APPEND options -Wno-deprecated-declarations)
endif()
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # A 32-bit host keeps its stack aligned to four bytes only.
    list(APPEND options -msse2 -mfpmath=sse -mstackrealign)
endif()

# The Checked build type traps on undefined behaviour and on container access out of range.
if(CMAKE_BUILD_TYPE STREQUAL "Checked")
    list(APPEND options -Og -g1 -D_GLIBCXX_ASSERTIONS
        -fsanitize=undefined,float-cast-overflow -fno-sanitize=vptr -fsanitize-undefined-trap-on-error)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # A trap of its own for each check, so that a crash report names the line that failed.
        list(APPEND options -mllvm=-ubsan-unique-traps)
    endif()
endif()

add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:${options}>")
add_link_options(-static)
