# tesk_add_test(NAME source... LIBS lib...)
# One Qt Test executable per unit, run offscreen with the regional rules pinned
# to the built-in US English ones unless a test sets others. Every test has the
# shared test support (fixtures, file and modal-box helpers); the fixture
# folder is baked into it, so an executable also runs on its own.
#
# Cross-built for Windows, only the tests of the rules and files are built;
# they run under Wine (see tools/windows/test.sh).
set(TESK_WINDOWS_TESTS
  test_conversions test_codepage test_quotedline test_customerbackup test_datafolder
  test_customerfile test_jobtitlefile test_savedbidfile test_estimatetable test_calculatorengine
  test_richtextreader test_getkeyvalue test_registryfile test_windowsregistry test_pictures
  test_savedbidreader test_customerfinder test_recordcommands test_worksheetpricing test_heldfile
  test_programstyle test_datafile test_csvtable test_customercsv test_estimatecsv test_formlook
  test_systemchoosers test_companyheading test_estimaterecovery test_printedfaces
  test_moduleprinterservice)
function(tesk_add_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  set(left_out)
  if(CMAKE_CROSSCOMPILING AND NOT name IN_LIST TESK_WINDOWS_TESTS)
    # Still a target, so that a folder's further settings for it hold.
    set(left_out EXCLUDE_FROM_ALL)
  endif()
  add_executable(${name} ${left_out} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE Qt6::Test test_support ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  if(left_out)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set(log_environment)
  if(CMAKE_CROSSCOMPILING)
    set(log_environment "TESK_TEST_LOG=${CMAKE_CURRENT_BINARY_DIR}/${name}.log")
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C;LC_ALL=C;${log_environment}"
    TIMEOUT 300)
endfunction()
