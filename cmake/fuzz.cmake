# Fuzz tree (clang only): libFuzzer targets over the portable sources they exercise,
# built with the address and undefined-behaviour sanitizers. Only the sources a
# target needs are instrumented, so the tree builds in seconds.
set(FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

add_executable(search_arguments_fuzz
  tests/fuzz/search_arguments_fuzz.cpp
  src/search/search_arguments.cpp
  tests/support/windows_arguments.cpp)
target_include_directories(search_arguments_fuzz PRIVATE src tests)
target_compile_options(search_arguments_fuzz PRIVATE ${FUZZ_FLAGS})
target_link_options(search_arguments_fuzz PRIVATE ${FUZZ_FLAGS})
