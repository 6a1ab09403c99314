# Unit tests, play-through scripts and the checks on the tree itself.

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/*_test.cpp tests/support/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "^tests/bake/")
add_executable(tests ${test_sources})
target_include_directories(tests PRIVATE tests)
target_precompile_headers(tests PRIVATE ${COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(tests PRIVATE ${LAYERS} playtest_lib GTest::gmock GTest::gtest_main PkgConfig::HTTPLIB PkgConfig::SDL)
gtest_discover_tests(tests NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_BINARY_DIR})

add_test(NAME layers COMMAND scripts/check-layers WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME scripts/no_root COMMAND tests/scripts/no_root.sh WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

if(TARGET playtest)
  add_test(NAME content COMMAND playtest check)
  # Only that a great crowd runs without a fault; no time is judged.
  add_test(NAME crowd COMMAND playtest bench --crowd 1)
  # Only optimised code gets through 96 levels in good time.
  if(GAME_OPTIMISATION STREQUAL "-O2" AND NOT SANITIZERS)
    add_test(NAME campaign COMMAND playtest campaign)
    add_test(NAME campaign/idle COMMAND playtest campaign --player idle)
    # A player who buys nothing beats the first boss and is stopped in the second stage.
    add_test(NAME campaign/thrifty COMMAND playtest campaign --player thrifty --last-stage 2)
    add_test(NAME campaign/veteran COMMAND playtest campaign --player veteran)
    set_tests_properties(campaign/idle PROPERTIES PASS_REGULAR_EXPRESSION "gave up at level 1-1\n")
    set_tests_properties(campaign/thrifty PROPERTIES PASS_REGULAR_EXPRESSION "gave up at level 2-")
    # The fourth column holds the stars.
    set_tests_properties(campaign/veteran PROPERTIES FAIL_REGULAR_EXPRESSION "\n[1-6]-[0-9]+ +[0-9]+ +[0-9]+ +[012] ")
  endif()
  file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/play/*.play)
  foreach(script ${scripts})
    add_test(NAME ${script} COMMAND playtest run ${PROJECT_SOURCE_DIR}/tests/${script})
  endforeach()
endif()

add_test(NAME monkey/fresh COMMAND playtest monkey --minutes 5)
foreach(save midway finished)
  add_test(NAME monkey/${save} COMMAND playtest monkey --minutes 5 --from ${PROJECT_SOURCE_DIR}/tests/saves/${save}.json)
endforeach()

# The real program, on a display of its own.
foreach(name bad_save first_fight installed killed_while_buying no_devices small_screen)
  add_test(NAME program/${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/program/${name}.sh $<TARGET_FILE:rooks-stand>)
endforeach()
# Filling a display larger and one smaller than the window that is asked for.
add_test(NAME program/fullscreen COMMAND ${PROJECT_SOURCE_DIR}/tests/program/fullscreen.sh $<TARGET_FILE:rooks-stand>
                                         1280x720 640x360)
add_test(NAME program/fullscreen/small COMMAND ${PROJECT_SOURCE_DIR}/tests/program/fullscreen.sh
                                               $<TARGET_FILE:rooks-stand> 640x360 1280x720)
