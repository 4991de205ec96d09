// A shared library that loads as libcrypto would but has none of its calls: orvane-cli finds it
// under libcrypto's name in tst_cli and must sign nothing.
extern "C" int orvaneNoCipherLibrary()
{
    return 0;
}
