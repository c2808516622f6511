# Cross-compiles for x64 Windows with clang and lld, against the headers, libraries and libstdc++ of the
# MinGW-w64 GCC (posix thread model), which clang finds by itself.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_SYSTEM_PREFIX_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_SYSTEM_IGNORE_PREFIX_PATH /usr /usr/local /)
# GCC's driver links winpthreads for the posix libstdc++ by itself; clang's must be told.
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld -lpthread")
endforeach()
