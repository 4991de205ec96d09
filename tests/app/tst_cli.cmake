# The built orvane-cli, run on fixtures, with its English translation beside it.
add_dependencies(tst_cli orvane-cli orvane_lrelease)
target_compile_definitions(tst_cli PRIVATE ORVANE_CLI="$<TARGET_FILE:orvane-cli>")
