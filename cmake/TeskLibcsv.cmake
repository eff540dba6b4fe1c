# libcsv, the C library that reads and writes the spreadsheet files. Off
# Windows it is the system's (Debian's libcsv-dev), linked in; the Windows cross-build
# compiles Debian's source of it, which tools/windows/build.sh fetches once
# into the cache and names in TESK_LIBCSV_SOURCE.
set(TESK_LIBCSV_SOURCE "" CACHE PATH "A libcsv source folder to build from instead of the system's library")
if(TESK_LIBCSV_SOURCE)
  enable_language(C)
  add_library(tesk_libcsv STATIC ${TESK_LIBCSV_SOURCE}/libcsv.c)
  target_include_directories(tesk_libcsv SYSTEM PUBLIC ${TESK_LIBCSV_SOURCE})
  # Its own code, as Debian ships it: its warnings are not ours to mend.
  target_compile_options(tesk_libcsv PRIVATE -w)
else()
  find_path(TESK_LIBCSV_INCLUDE csv.h REQUIRED)
  # The static archive where there is one (Debian's libcsv-dev has it): a shared library of
  # its own is one more the start-up looks for, maps and binds, for a library that only
  # the spreadsheet commands use.
  find_library(TESK_LIBCSV_LIBRARY NAMES libcsv.a csv REQUIRED)
  add_library(tesk_libcsv INTERFACE)
  target_include_directories(tesk_libcsv SYSTEM INTERFACE ${TESK_LIBCSV_INCLUDE})
  target_link_libraries(tesk_libcsv INTERFACE ${TESK_LIBCSV_LIBRARY})
endif()
