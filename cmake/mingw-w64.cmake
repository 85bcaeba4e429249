# Cross-builds the Windows executable on Debian (package g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DRUVOVUD_TESTS=OFF
#   cmake --build build-windows
# Given -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64 (package wine64) in place of
# -DRUVOVUD_TESTS=OFF, the build holds the end-to-end games, played under Wine by
# ctest --test-dir build-windows; the test command does this.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
# GoogleTest, built from its sources for the Windows tests, asks for C too.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Libraries and packages come from the Windows side only; the build machine's would not link.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
