# Two translations for the language menu, built into a folder of their own.
set(tst_window_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/tst_window_languages)
set(tst_window_ts ${CMAKE_CURRENT_SOURCE_DIR}/data/languages/orvane_de.ts
                  ${CMAKE_CURRENT_SOURCE_DIR}/data/languages/orvane_xx.ts)
set_source_files_properties(${tst_window_ts} PROPERTIES OUTPUT_LOCATION ${tst_window_qm_dir})
qt_add_lrelease(tst_window TS_FILES ${tst_window_ts} NO_GLOBAL_TARGET)
target_compile_definitions(tst_window PRIVATE ORVANE_TEST_LANGUAGES="${tst_window_qm_dir}")

# The program's own English translation, for the layouts that must hold both languages.
add_dependencies(tst_window orvane_lrelease)
target_compile_definitions(tst_window PRIVATE ORVANE_QM_DIR="${PROJECT_BINARY_DIR}")
