add_dependencies(tst_clilinks orvane orvane-cli)
target_compile_definitions(tst_clilinks PRIVATE ORVANE_CLI="$<TARGET_FILE:orvane-cli>"
  ORVANE_WINDOW="$<TARGET_FILE:orvane>")
