# Cross-compiling for 64-bit Windows with Debian's mingw-w64. The -posix
# compilers are the ones with std::thread, which Qt needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TESK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TESK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TESK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TESK_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${TESK_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
