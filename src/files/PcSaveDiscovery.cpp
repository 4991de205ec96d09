/*
 * Finds save folders by looking for two fixed folder layouts under a list of documents folders.
 * find() builds that list from the home folder, the optional documents argument and the
 * compatibility prefixes of the libraries steamLibraries() returns, then passes each to
 * foldersInDocuments(). Libraries come from two usual Steam locations and from the paths
 * libraryPaths() reads out of their VDF files. Both libraries and results are compared by
 * canonical path, so a folder reached through several links counts once.
 */
#include "PcSaveDiscovery.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace PcSaveDiscovery {

namespace {

// Steam writes a few hundred bytes for each library.
constexpr qint64 MaxVdfSize = 1 << 20;

// Full paths of the direct subfolders, in name order. An empty pattern filters nothing, and a
// folder that does not exist gives an empty list, so callers need not check first.
QStringList subfolders(const QString &folder, const QString &pattern = QString())
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(pattern.isEmpty() ? QStringList() : QStringList { pattern },
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QStringList paths;
    for (const QString &name : names)
        paths.append(dir.filePath(name));
    return paths;
}

// A path as one folder is named whatever the links on the way: empty when it is no folder.
QString canonicalFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() ? info.canonicalFilePath() : QString();
}

QByteArray readVdf(const QString &path)
{
    QFile file;
    if (RegularFile::open(file, path) != RegularFile::Opened::Yes)
        return QByteArray();
    // A file that is not opened or gives no value ends as empty bytes, in which libraryPaths()
    // finds nothing.
    return RegularFile::readAtMost(file, MaxVdfSize).value_or(QByteArray());
}

bool isNumber(const QString &name)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(name).hasMatch();
}

} // namespace

QStringList libraryPaths(const QByteArray &vdf)
{
    // Keys and values are quoted strings; a backslash escapes the next character.
    QStringList strings;
    // Bytes outside quotes, such as braces, are skipped. The inner loop stops on the closing quote
    // and the outer increment steps past it, so that it is not taken for the next opening one.
    for (qsizetype i = 0; i < vdf.size(); ++i) {
        if (vdf.at(i) != '"')
            continue;
        QByteArray text;
        for (++i; i < vdf.size() && vdf.at(i) != '"'; ++i) {
            // The byte after a backslash is taken as it is: an escaped quote does not end the
            // string, and two backslashes become one. A backslash that is the last byte stands for
            // itself.
            if (vdf.at(i) == '\\' && i + 1 < vdf.size())
                ++i;
            text.append(vdf.at(i));
        }
        strings.append(QString::fromUtf8(text));
    }
    QStringList paths;
    // Section names have no value beside them, so the strings cannot be read in fixed pairs: in
    // "libraryfolders", "0", "path", "/games" the key is at index 2 and its value at 3. Taking the
    // value also steps over it, so it is not tested as a key.
    for (qsizetype k = 0; k + 1 < strings.size(); ++k) {
        if (strings.at(k).compare(QLatin1String("path"), Qt::CaseInsensitive) == 0)
            paths.append(strings.at(++k));
    }
    return paths;
}

QStringList steamLibraries(const QString &home)
{
    QStringList candidates
        = { home + QStringLiteral("/.steam/steam"), home + QStringLiteral("/.local/share/Steam") };
    // The bound stays at the two starting folders because the list grows inside the loop; the
    // libraries added are not searched for further lists.
    for (qsizetype k = 0; k < 2; ++k)
        candidates
            += libraryPaths(readVdf(candidates.at(k) + QStringLiteral("/steamapps/libraryfolders.vdf")));
    QStringList libraries;
    for (const QString &candidate : std::as_const(candidates)) {
        const QString folder = canonicalFolder(candidate);
        if (!folder.isEmpty() && !libraries.contains(folder))
            libraries.append(folder);
    }
    return libraries;
}

QList<SaveFolder> foldersInDocuments(const QString &documents)
{
    QList<SaveFolder> found;
    for (const QString &user : subfolders(
             documents + QStringLiteral("/Square Enix/FINAL FANTASY VIII Steam"), QStringLiteral("user_*")))
        found.append({ user, Release::Release2013 });
    const QString remastered = documents + QStringLiteral("/My Games/FINAL FANTASY VIII Remastered/");
    for (const QString &store : { QStringLiteral("Steam"), QStringLiteral("GOG") }) {
        for (const QString &account : subfolders(remastered + store)) {
            const QString saves = account + QStringLiteral("/game_data/user/saves");
            // Both conditions must hold: an account folder with a number for a name but no saves
            // folder inside is left out.
            if (isNumber(QFileInfo(account).fileName()) && QFileInfo(saves).isDir())
                found.append({ saves, Release::Remastered });
        }
    }
    return found;
}

QList<SaveFolder> find(const QString &home, const QString &documents)
{
    QStringList documentFolders = { home + QStringLiteral("/Documents") };
    if (!documents.isEmpty())
        documentFolders.append(documents);
    for (const QString &library : steamLibraries(home)) {
        for (const QString &prefix : subfolders(library + QStringLiteral("/steamapps/compatdata"))) {
            const QString user = prefix + QStringLiteral("/pfx/drive_c/users/steamuser/");
            documentFolders += { user + QStringLiteral("Documents"), user + QStringLiteral("My Documents") };
        }
    }
    QList<SaveFolder> found;
    QStringList seen;
    for (const QString &folder : std::as_const(documentFolders)) {
        for (const SaveFolder &saves : foldersInDocuments(folder)) {
            const QString path = canonicalFolder(saves.path);
            // The first folder found under a canonical path sets the release; later ones with the
            // same path are dropped, as when "My Documents" is a link to "Documents".
            if (path.isEmpty() || seen.contains(path))
                continue;
            seen.append(path);
            found.append({ path, saves.release });
        }
    }
    std::sort(
        found.begin(), found.end(), [](const SaveFolder &a, const SaveFolder &b) { return a.path < b.path; });
    return found;
}

} // namespace PcSaveDiscovery
