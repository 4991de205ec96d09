# The independent signature check calls libcrypto itself.
target_link_libraries(tst_filedialogs PRIVATE OpenSSL::Crypto)
