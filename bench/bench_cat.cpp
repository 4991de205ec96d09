// Copies the files named on its command line to the standard output through a bare
// QCoreApplication: what bench/startup.sh compares "orvane-cli info" with.
#include <QCoreApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    for (const QString &path : QCoreApplication::arguments().mid(1)) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly) || out.write(in.readAll()) < 0)
            return 1;
    }
    return 0;
}
