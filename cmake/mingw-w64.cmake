# Cross build for 64-bit Windows with the MinGW-w64 compilers of Debian (posix threads, so that
# std::thread and std::mutex are there). Programs built here run under wine64 for the tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ov_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ov_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ov_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${ov_mingw}-windres)
# The libraries built for Windows (CMAKE_PREFIX_PATH) are searched, never the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${ov_mingw} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Tests and build steps that run a program of this build run it under Wine.
find_program(OV_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(OV_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${OV_WINE})
endif()
# Wide-character Windows API, Windows 10 and later.
add_compile_definitions(UNICODE _UNICODE _WIN32_WINNT=0x0A00 WINVER=0x0A00 NOMINMAX)
# The C and C++ runtimes (libgcc, libstdc++, winpthread) go into the programs, so the .exe files
# need no DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
