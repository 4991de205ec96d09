# The built orvane-cli, run on fixtures, with its English translation beside it.
add_dependencies(tst_cli orvane-cli orvane_lrelease)
target_compile_definitions(tst_cli PRIVATE ORVANE_CLI="$<TARGET_FILE:orvane-cli>")
# A library standing in for libcrypto without its calls.
add_library(no_cipher_library MODULE ${CMAKE_CURRENT_LIST_DIR}/NoCipherLibrary.cpp)
set_target_properties(no_cipher_library PROPERTIES AUTOMOC OFF)
add_dependencies(tst_cli no_cipher_library)
target_compile_definitions(tst_cli PRIVATE ORVANE_NO_CIPHER_LIBRARY="$<TARGET_FILE:no_cipher_library>")
