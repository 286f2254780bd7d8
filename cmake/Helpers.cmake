# cce_library(<name> SOURCES ... [LIBS ...]): one library per folder; its folder's
# parent is on the include path so headers are included as "db/data_control.h".
function(cce_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC ${A_LIBS})
endfunction()

# cce_test(<name> [CORE] SOURCES ... [LIBS ...]): one GoogleTest executable, run
# offscreen by ctest, each test case reported on its own. CORE: a rule test,
# built without widgets on the core fixture; otherwise the screens fixture.
function(cce_test name)
  cmake_parse_arguments(A "CORE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  if(A_CORE)
    target_link_libraries(${name} PRIVATE ${A_LIBS} test_fixture_core GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${A_LIBS} test_fixture GTest::gtest GTest::gmock)
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
