# The English translation built beside the program, the committed .ts and lupdate.
add_dependencies(tst_translations orvane_lrelease)
target_compile_definitions(tst_translations PRIVATE
  ORVANE_QM_DIR="${PROJECT_BINARY_DIR}"
  ORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  ORVANE_LUPDATE="$<TARGET_FILE:Qt6::lupdate>")
