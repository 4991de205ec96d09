// Writes the 15-slot card of Final Fantasy VIII saves bench/startup.sh starts the program on.
// Usage: bench_card FILE
#include "BenchSaves.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    return SlotFixtures::writeFile(arguments.at(1), BenchSaves::fullCard()) ? 0 : 1;
}
