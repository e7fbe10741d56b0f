# Fuzz tree (clang only): libFuzzer targets over the portable sources they exercise,
# built with the address and undefined-behaviour sanitizers. Only the sources a
# target needs are instrumented, so the tree builds in seconds.
set(FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

# fuzz_target(<name> <sources>...): tests/fuzz/<name>.cpp and the sources it reaches.
function(fuzz_target name)
  add_executable(${name} tests/fuzz/${name}.cpp ${ARGN})
  target_include_directories(${name} PRIVATE src tests ${GENERATED_DIR})
  target_compile_options(${name} PRIVATE ${FUZZ_FLAGS})
  target_link_options(${name} PRIVATE ${FUZZ_FLAGS})
endfunction()

# What checking an engine takes, its reasons worded in English included.
set(FUZZ_ENGINE_SOURCES
  src/search/user_engine.cpp
  src/search/engine_reason.cpp
  src/texts/texts.cpp
  ${GENERATED_DIR}/texts/languages.cpp)

# What reading the settings store and the user engines from it takes.
set(FUZZ_STORE_SOURCES
  src/search/engine_store.cpp
  ${FUZZ_ENGINE_SOURCES}
  src/settings/settings_store.cpp
  src/settings/number_text.cpp
  src/platform/registry_text.cpp
  src/platform/module.cpp
  src/platform/text.cpp)

fuzz_target(search_arguments_fuzz
  src/search/search_addresses.cpp
  src/search/search_arguments.cpp
  src/search/engine_keyword.cpp
  ${FUZZ_ENGINE_SOURCES}
  src/platform/text.cpp
  tests/support/windows_arguments.cpp)

fuzz_target(engine_import_fuzz
  src/search/engine_import.cpp
  ${FUZZ_STORE_SOURCES})

fuzz_target(user_engine_fuzz
  src/search/engine_keyword.cpp
  src/search/suggestion_sources.cpp
  src/platform/fake/fake_registry.cpp
  tests/support/windows_arguments.cpp
  ${FUZZ_STORE_SOURCES})

fuzz_target(browser_command_fuzz
  src/browsers/browser_command.cpp
  src/browsers/registered_executable.cpp
  src/platform/fake/fake_registry.cpp
  src/platform/registry_text.cpp
  src/platform/text.cpp)

fuzz_target(command_line_fuzz
  src/app/command_line.cpp
  src/platform/text.cpp
  src/texts/texts.cpp
  ${GENERATED_DIR}/texts/languages.cpp
  ${TEXT_TABLES_SOURCE}
  tests/support/english_texts.cpp
  tests/support/windows_arguments.cpp)

fuzz_target(number_text_fuzz
  src/settings/number_text.cpp
  src/search/usage_counter.cpp)

# Checked against Debian's nlohmann-json3-dev, a JSON library of others.
fuzz_target(suggestion_answer_fuzz
  src/suggestions/suggestion_answer.cpp
  src/suggestions/json_reader.cpp
  src/suggestions/suggestion_rows.cpp
  src/suggestions/case_fold.cpp
  src/platform/text.cpp)
