# quendra_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>] [GUI] [TIMEOUT <s>]
#                  [COST <n>] [LABELS <labels...>])
# One GoogleTest executable per area, registered with ctest. GUI tests run on Qt's offscreen
# platform so they need no display, and are compiled with the Qt and GoogleTest headers
# precompiled. COST: how long the test takes, relatively, so that ctest -j starts the long ones
# first in a build that has not run them yet.
find_package(GTest REQUIRED)

function(quendra_add_test)
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT;COST" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set(env ${T_ENV})
  if(T_GUI)
    list(APPEND env QT_QPA_PLATFORM=offscreen)
    quendra_precompile_headers(${T_NAME})
  endif()
  if(env)
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT})
  if(T_COST)
    set_tests_properties(${T_NAME} PROPERTIES COST ${T_COST})
  endif()
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()
