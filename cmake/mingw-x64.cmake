# Cross-compiles for x64 Windows. The posix thread model is the one whose library has std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_SYSTEM_PREFIX_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_SYSTEM_IGNORE_PREFIX_PATH /usr /usr/local /)
