# Cross-compiles for x86 Windows. The posix thread model is the one whose library has std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_SYSTEM_PREFIX_PATH /usr/i686-w64-mingw32)
set(CMAKE_SYSTEM_IGNORE_PREFIX_PATH /usr /usr/local /)
