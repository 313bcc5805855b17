# dazezed_test_suite(<name> [QT] SOURCES <files…> [LIBRARIES <targets…>]
#                    [DEFINITIONS <definitions…>] [INCLUDES <folders…>]
#                    [DEPENDS <targets…>] [DISCOVERY_TIMEOUT <seconds>]
#                    [PROPERTIES <test properties…>] [TEST_PREFIX <prefix>])
# A GoogleTest executable started by the one test main (tests/support/
# test_main.cpp), which isolates the process; QT suites run in its shared
# QApplication. Each test is registered under its GoogleTest name, without
# the printed parameter values, so that the names stay the same from build
# to build, after TEST_PREFIX when one is given (for one source built into
# two suites); each runs with DAZEZED_TEST_ENVIRONMENT.
function(dazezed_test_suite name)
  cmake_parse_arguments(S "QT" "DISCOVERY_TIMEOUT;TEST_PREFIX"
    "SOURCES;LIBRARIES;DEFINITIONS;INCLUDES;DEPENDS;PROPERTIES" ${ARGN})
  add_executable(${name} ${S_SOURCES})
  if(S_QT)
    target_link_libraries(${name} PRIVATE dazezed_qt_test_main dazezed_qt_test_support)
  else()
    target_link_libraries(${name} PRIVATE dazezed_test_main dazezed_test_support)
  endif()
  target_link_libraries(${name} PRIVATE ${S_LIBRARIES})
  target_compile_definitions(${name} PRIVATE ${S_DEFINITIONS})
  target_include_directories(${name} PRIVATE ${S_INCLUDES})
  if(S_DEPENDS)
    add_dependencies(${name} ${S_DEPENDS})
  endif()
  if(NOT S_DISCOVERY_TIMEOUT)
    set(S_DISCOVERY_TIMEOUT 30)
  endif()
  if(DAZEZED_TEST_ENVIRONMENT)
    list(APPEND S_PROPERTIES ENVIRONMENT "${DAZEZED_TEST_ENVIRONMENT}")
  endif()
  if(S_PROPERTIES)
    set(properties PROPERTIES ${S_PROPERTIES})
  endif()
  if(S_TEST_PREFIX)
    set(prefix TEST_PREFIX ${S_TEST_PREFIX})
  endif()
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT ${S_DISCOVERY_TIMEOUT}
    ${prefix} ${properties})
endfunction()
