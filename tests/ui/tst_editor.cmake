# The program's own English translation, for the section list that must hold both languages.
add_dependencies(tst_editor orvane_lrelease)
target_compile_definitions(tst_editor PRIVATE ORVANE_QM_DIR="${PROJECT_BINARY_DIR}")
