# What Tesk.exe needs beside it on Windows, in one list: the Qt libraries and
# plugins of the Qt it was built with, and the compiler's runtime libraries.
# They are copied next to the program in the build folder (so that it starts
# from there) and installed with it. There is no deployment tool for this
# cross-built Qt, hence the list.
get_filename_component(tesk_qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
set(tesk_qt_libraries Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport)
# Qt's Windows print support is part of its PrintSupport library in Qt 6, so
# the platform and style plugins are all.
set(tesk_qt_plugins platforms/qwindows styles/qwindowsvistastyle)
set(tesk_compiler_runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)

# Made from the drawings (platform/pictures) and linked into the program.
set(TESK_ICON_FILE ${PROJECT_BINARY_DIR}/generated/tesk.ico)

set(TESK_RUNTIME_FILES)
foreach(library IN LISTS tesk_qt_libraries)
  list(APPEND TESK_RUNTIME_FILES "${tesk_qt_prefix}/bin/${library}.dll")
endforeach()
foreach(runtime IN LISTS tesk_compiler_runtime)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(found "${found}" ABSOLUTE)
  if(NOT EXISTS "${found}")
    message(FATAL_ERROR "The compiler's ${runtime} was not found")
  endif()
  list(APPEND TESK_RUNTIME_FILES "${found}")
endforeach()
# The folder that holds Qt's libraries and the compiler's, for running the
# tests from the build folder.
set(TESK_RUNTIME_DIRS)
foreach(file IN LISTS TESK_RUNTIME_FILES)
  get_filename_component(dir "${file}" DIRECTORY)
  list(APPEND TESK_RUNTIME_DIRS "${dir}")
endforeach()
list(REMOVE_DUPLICATES TESK_RUNTIME_DIRS)
set(TESK_QT_PLUGIN_DIR "${tesk_qt_prefix}/plugins")

# Tests and tools of this build run under Wine, which finds the libraries
# above through WINEPATH.
set(wine_dirs)
foreach(dir IN LISTS TESK_RUNTIME_DIRS)
  list(APPEND wine_dirs "Z:${dir}")
endforeach()
list(JOIN wine_dirs ";" TESK_WINEPATH)
configure_file(${PROJECT_SOURCE_DIR}/tools/windows/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
  @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run.sh)

# Installs a library beside the program. The libraries come with their
# debugging sections (libstdc++ alone is 23 MB with them, 2 MB without): an
# installation that strips (the installer's, CPACK_STRIP_FILES) strips the
# installed copy, as it does the program, and the build folder keeps the
# whole ones for debugging.
function(tesk_install_library file destination)
  install(FILES "${file}" DESTINATION ${destination})
  get_filename_component(name "${file}" NAME)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/${name}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endfunction()

# Copies what the program needs beside it after each build, and installs it.
function(tesk_stage_runtime target)
  set(commands)
  foreach(file IN LISTS TESK_RUNTIME_FILES)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_if_different "${file}" "$<TARGET_FILE_DIR:${target}>")
    tesk_install_library("${file}" .)
  endforeach()
  foreach(plugin IN LISTS tesk_qt_plugins)
    get_filename_component(kind "${plugin}" DIRECTORY)
    list(APPEND commands
      COMMAND ${CMAKE_COMMAND} -E make_directory "$<TARGET_FILE_DIR:${target}>/${kind}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${TESK_QT_PLUGIN_DIR}/${plugin}.dll"
              "$<TARGET_FILE_DIR:${target}>/${kind}")
    tesk_install_library("${TESK_QT_PLUGIN_DIR}/${plugin}.dll" ${kind})
  endforeach()
  add_custom_command(TARGET ${target} POST_BUILD ${commands} VERBATIM)
endfunction()
