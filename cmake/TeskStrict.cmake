# The program's own sources build with the strict flags of tesk_strict: every
# warning worth reading, and none of Qt's implicit text casts, so no text
# turns into a QString, or back, without saying which encoding it is in.
# The tests, benchmarks and tools link no such target and may write plain
# literals. Under CI (CI set) a warning fails the build, in the Windows
# cross-build too.
if(DEFINED ENV{CI} AND NOT "$ENV{CI}" STREQUAL "")
  set(tesk_werror_default ON)
else()
  set(tesk_werror_default OFF)
endif()
option(TESK_WERROR "Treat warnings in the program's own sources as errors" ${tesk_werror_default})

add_library(tesk_strict INTERFACE)
target_compile_definitions(tesk_strict INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER
  QT_DISABLE_DEPRECATED_UP_TO=0x060400)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(tesk_strict INTERFACE
    -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast
    $<$<BOOL:${TESK_WERROR}>:-Werror>)
endif()

# Links tesk_strict into every library and program built in the folders
# named and the folders below them.
function(tesk_use_strict_flags)
  foreach(dir IN LISTS ARGN)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        target_link_libraries(${target} PRIVATE tesk_strict)
      endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    if(subdirs)
      tesk_use_strict_flags(${subdirs})
    endif()
  endforeach()
endfunction()
