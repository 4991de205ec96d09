add_dependencies(tst_clilinks orvane-cli)
target_compile_definitions(tst_clilinks PRIVATE ORVANE_CLI="$<TARGET_FILE:orvane-cli>")
# Linked with the whole of orvane_core, which holds the widget layer too, the program needs the
# widget library; the test runs once the file layer is a library of its own.
if(NOT TARGET orvane_files)
  set_tests_properties(tst_clilinks PROPERTIES DISABLED TRUE)
endif()
