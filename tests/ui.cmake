# Widget tests of the windows and the shell: one executable that selects the
# offscreen platform itself, so the tests run (and are discovered) without a
# display.

file(GLOB KORVID_UI_TEST_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/winkit/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/winkit/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/board/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/board/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/monitor/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/monitor/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/guidance/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/guidance/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/shell/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/shell/*.h)
# The tests of the windows on a 200 % screen run in a program of their own.
set(KORVID_AT_200_TEST_SOURCES ${KORVID_UI_TEST_SOURCES})
list(FILTER KORVID_UI_TEST_SOURCES EXCLUDE REGEX "_at_200_test\\.cpp$")
list(FILTER KORVID_AT_200_TEST_SOURCES INCLUDE REGEX
  "(_at_200_test|/test_main|/shell_test_support)\\.cpp$")
add_executable(korvid_ui_tests ${KORVID_UI_TEST_SOURCES})
target_include_directories(korvid_ui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
korvid_layer(korvid_ui_tests tests)
set_target_properties(korvid_ui_tests PROPERTIES AUTOMOC ON)
target_link_libraries(korvid_ui_tests PRIVATE korvid_ui Qt6::Test GTest::gtest)
# The offscreen screen: 1280 x 1024 at 96 dpi, so a maximised main window
# has room for its whole tool strip and the board window.
set(KORVID_OFFSCREEN_CONFIG ${CMAKE_CURRENT_BINARY_DIR}/offscreen-screen.json)
file(WRITE ${KORVID_OFFSCREEN_CONFIG} [=[
{
  "screens": [
    { "name": "Korvid", "x": 0, "y": 0, "width": 1280, "height": 1024,
      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 }
  ]
}
]=])
target_compile_definitions(korvid_ui_tests PRIVATE
  KORVID_OFFSCREEN_CONFIG="${KORVID_OFFSCREEN_CONFIG}")
gtest_discover_tests(korvid_ui_tests DISCOVERY_TIMEOUT 60)

# The circuit-diagram and hint bitmaps beside the program: the picture
# tests check the files the build painted there.
target_compile_definitions(korvid_ui_tests PRIVATE
  KORVID_PROGRAM_DIR="$<TARGET_FILE_DIR:korvid>")
add_dependencies(korvid_ui_tests korvid_picture_files korvid_data)

# The same windows on a screen scaled to 200 %: the offscreen screen at
# device pixel ratio 2.
set(KORVID_OFFSCREEN_CONFIG_200 ${CMAKE_CURRENT_BINARY_DIR}/offscreen-screen-200.json)
file(WRITE ${KORVID_OFFSCREEN_CONFIG_200} [=[
{
  "screens": [
    { "name": "Korvid", "x": 0, "y": 0, "width": 1280, "height": 1024,
      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2 }
  ]
}
]=])
add_executable(korvid_ui_tests_at_200 ${KORVID_AT_200_TEST_SOURCES})
target_include_directories(korvid_ui_tests_at_200 PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
korvid_layer(korvid_ui_tests_at_200 tests)
set_target_properties(korvid_ui_tests_at_200 PROPERTIES AUTOMOC ON)
target_link_libraries(korvid_ui_tests_at_200 PRIVATE korvid_ui Qt6::Test GTest::gtest)
target_compile_definitions(korvid_ui_tests_at_200 PRIVATE
  KORVID_OFFSCREEN_CONFIG="${KORVID_OFFSCREEN_CONFIG_200}"
  KORVID_PROGRAM_DIR="$<TARGET_FILE_DIR:korvid>")
# The 200 % screen also when the suite runs with QT_QPA_PLATFORM=offscreen.
gtest_discover_tests(korvid_ui_tests_at_200 DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${KORVID_OFFSCREEN_CONFIG_200}")
