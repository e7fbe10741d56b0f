# Host tree: the fake platform and the fast unit tests of all logic.
file(GLOB FAKE_SOURCES CONFIGURE_DEPENDS src/platform/fake/*.cpp)
add_library(vexmira_fake STATIC ${FAKE_SOURCES})
target_link_libraries(vexmira_fake PUBLIC vexmira_core)

file(GLOB HOST_TEST_SOURCES CONFIGURE_DEPENDS tests/host/*.cpp tests/support/*.cpp)
add_executable(host_tests ${HOST_TEST_SOURCES} ${TEXT_TABLES_SOURCE})
target_include_directories(host_tests PRIVATE tests)
target_link_libraries(host_tests PRIVATE vexmira_fake GTest::gmock GTest::gtest_main)
gtest_discover_tests(host_tests DISCOVERY_TIMEOUT 30)
