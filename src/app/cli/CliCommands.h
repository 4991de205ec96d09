#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

class CliPrompts;
class QTextStream;
class Savecard;

// The commands of orvane-cli over the file layer's document: each reads and writes through
// Savecard and the container functions, as the window does, and never asks anything.
class CliCommands
{
    Q_DECLARE_TR_FUNCTIONS(CliCommands)

public:
    enum Exit { Success = 0, Failed = 1, UsageError = 2 };

    CliCommands(QTextStream &out, QTextStream &err);

    // Runs the command line arguments (the program's name first); the exit status.
    int run(const QStringList &arguments);

    // The "format" name of a container: "raw", "vgs", "gme", "vmp", "psv", "pc", "pc-folder".
    static QString formatName(int type);
    // What info reports of an open file: its format, signature, warnings and slotIds.
    static QJsonObject describe(const Savecard &card, const QString &signature, const QStringList &warnings);

private:
    int info(const QStringList &files, bool json);
    int convert(const QString &in, const QString &out, const QList<int> &slotIds, bool slotsGiven);
    int extract(const QString &in, int slot, const QString &out);
    int insert(const QString &cardPath, const QString &savePath, int slot);
    int verify(const QStringList &files);

    // One line on standard error naming the file; Failed.
    int fail(const QString &path, const QString &message);
    int usage(const QString &message);
    // What the document said about a file on the way to a success, one line each.
    void tellWarnings(const QString &path, const CliPrompts &prompts);

    QTextStream &out;
    QTextStream &err;
    std::optional<QString> comment;
    std::optional<char> region;
    bool backUp = true; // a copy of every file replaced, unless --no-backup
};
