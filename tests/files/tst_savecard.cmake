# The independent signature check calls libcrypto itself.
target_link_libraries(tst_savecard PRIVATE OpenSSL::Crypto)
