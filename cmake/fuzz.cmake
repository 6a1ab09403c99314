# A libFuzzer program for each tests/fuzz/NAME_fuzzer.cpp, with its first inputs in tests/fuzz/NAME/. As tests they only
# replay those; `make fuzz` lets them search.

# Only the code that reads outside input guides the search, so it alone is compiled a second time.
set(readers
  src/game/core/helpers/json.cpp
  src/game/core/remote/remote_server.cpp
  src/game/core/remote/remote_settings_config.cpp
  src/game/core/remote/remote_settings_manager.cpp
  src/platform/cipher.cpp
  src/platform/preference_values.cpp
  src/platform/settings.cpp)
add_library(fuzzed_readers OBJECT ${readers})
target_compile_options(fuzzed_readers PRIVATE -fsanitize=fuzzer-no-link)
target_link_libraries(fuzzed_readers PUBLIC ${LAYERS})

list(JOIN readers "|" any_reader)
set(the_rest "$<FILTER:$<TARGET_OBJECTS:platform>;$<TARGET_OBJECTS:engine>;$<TARGET_OBJECTS:game>,EXCLUDE,${any_reader}>")

foreach(name save settings reply)
  add_executable(${name}_fuzzer tests/fuzz/${name}_fuzzer.cpp)
  target_link_libraries(${name}_fuzzer PRIVATE fuzzed_readers "${the_rest}")
  target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
  add_dependencies(${name}_fuzzer baked)
  add_test(NAME fuzz/${name} COMMAND ${name}_fuzzer -runs=0 ${PROJECT_SOURCE_DIR}/tests/fuzz/${name})
endforeach()
