add_dependencies(tst_startup orvane)
target_compile_definitions(tst_startup PRIVATE ORVANE_PROGRAM="$<TARGET_FILE:orvane>")
