# The controller registry against the stand-in's service and stations, run inside its start script.
add_executable(registry_integration_test
  RegistryZeroStateTest.cpp
  ../api/StandinControl.cpp
  ../api/StandinFixture.cpp
)
target_include_directories(registry_integration_test PRIVATE "${CMAKE_SOURCE_DIR}/tests/engine"
                                                             "${CMAKE_SOURCE_DIR}/tests/integration/api")
target_link_libraries(registry_integration_test PRIVATE wavoret_testmain wavoret_viewmodels wavoret_engine wavoret_api
                                                        wavoret_common wavoret_model wavoret_platform Qt6::Network)
wavoret_warnings(registry_integration_test)
add_dependencies(registry_integration_test wavoret-standin)
add_test(NAME registry_integration
         COMMAND "${CMAKE_SOURCE_DIR}/tools/standin/run" -- $<TARGET_FILE:registry_integration_test>)
set_tests_properties(registry_integration PROPERTIES TIMEOUT 240
                     ENVIRONMENT "WAVORET_STANDIN_BINARY=$<TARGET_FILE:wavoret-standin>")
