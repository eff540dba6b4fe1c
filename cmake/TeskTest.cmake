# tesk_add_test(NAME source... LIBS lib...)
# One Qt Test executable per unit, run offscreen with the regional rules pinned
# to the built-in US English ones unless a test sets others. Every test has the
# shared test support (fixtures, file and modal-box helpers); the fixture
# folder is baked into it, so an executable also runs on its own.
function(tesk_add_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE Qt6::Test test_support ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C;LC_ALL=C"
    TIMEOUT 300)
endfunction()
