# The fuzzers' entry points, replayed over their corpus in every build.
target_sources(tst_fuzzcorpus PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/FuzzTargets.cpp)
target_include_directories(tst_fuzzcorpus PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
target_compile_definitions(tst_fuzzcorpus PRIVATE ORVANE_FUZZ_CORPUS="${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus")
