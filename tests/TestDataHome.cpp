#include <QByteArray>
#include <QDir>
#include <QString>

// Every test program keeps the copies made before its writes in a data folder of its own in
// the build tree, never in the user's, emptied when it starts; the programs it starts
// inherit the folder.
namespace {

bool useOwnDataHome()
{
    QDir(QString::fromUtf8(ORVANE_TEST_DATA_HOME)).removeRecursively();
    return qputenv("XDG_DATA_HOME", QByteArray(ORVANE_TEST_DATA_HOME));
}

const bool dataHomeSet = useOwnDataHome();

} // namespace
