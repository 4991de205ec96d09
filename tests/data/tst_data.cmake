# The test translations are built from tests/data/*.ts into a folder of their own.
set(tst_data_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/tst_data_translations)
set(tst_data_ts ${CMAKE_CURRENT_SOURCE_DIR}/data/orvane_en.ts ${CMAKE_CURRENT_SOURCE_DIR}/data/orvane_ja.ts)
set_source_files_properties(${tst_data_ts} PROPERTIES OUTPUT_LOCATION ${tst_data_qm_dir})
qt_add_lrelease(tst_data TS_FILES ${tst_data_ts} NO_GLOBAL_TARGET)
target_compile_definitions(tst_data PRIVATE ORVANE_TEST_QM="${tst_data_qm_dir}")
