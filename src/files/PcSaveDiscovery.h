#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where the 2013 and Remastered PC releases keep their saves on this machine: under the
// player's documents folder and, on Linux, under the documents folder of every Steam
// compatibility prefix. The folders are found by their names, not by the games' app ids.
namespace PcSaveDiscovery {

enum class Release { Release2013, Remastered };

struct SaveFolder
{
    QString path; // cleaned, without a trailing "/"
    Release release = Release::Release2013;
};

// The Steam libraries of home: ~/.steam/steam, ~/.local/share/Steam and every library their
// steamapps/libraryfolders.vdf lists, each once.
QStringList steamLibraries(const QString &home);
// The "path" values of a libraryfolders.vdf.
QStringList libraryPaths(const QByteArray &vdf);
// The save folders under one documents folder: "Square Enix/FINAL FANTASY VIII Steam/user_*"
// and "My Games/FINAL FANTASY VIII Remastered/{Steam,GOG}/<number>/game_data/user/saves".
QList<SaveFolder> foldersInDocuments(const QString &documents);
// Every save folder of home's documents folder, of documents (when given) and of the Steam
// libraries' compatibility prefixes, each once, sorted by path.
QList<SaveFolder> find(const QString &home, const QString &documents = QString());

} // namespace PcSaveDiscovery
