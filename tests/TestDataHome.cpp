#include <QByteArray>

// Every test program keeps the copies made before its writes in a data folder of its own in
// the build tree, never in the user's; the programs it starts inherit the folder.
namespace {

const bool dataHomeSet = qputenv("XDG_DATA_HOME", QByteArray(ORVANE_TEST_DATA_HOME));

} // namespace
