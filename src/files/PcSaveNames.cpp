/*
 * Translates between the file names of the PC releases and slot and save numbers, and reads the
 * launcher's id out of a folder name. It works on the text alone and does not touch the disk.
 */
#include "PcSaveNames.h"

#include <QRegularExpression>

namespace PcSaveNames {

namespace {

QString folderName(const QString &folderPath)
{
    QString path = folderPath;
    // Stops at one character, so that "/" itself is not cut to nothing.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

std::optional<SaveFile> parse(const QString &fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^slot([12])_save(\\d\\d)\\.ff8$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    const int save = match.captured(2).toInt();
    // The pattern lets through 00 to 99; only 01 to 30 are saves.
    if (save < 1 || save > SavesPerSlot)
        return std::nullopt;
    return SaveFile { match.captured(1).toInt(), save };
}

QString fileName(int slot, int saveIndex)
{
    // saveIndex counts from 0 while parse() returns saves from 1: slot 2 with index 8 gives
    // "slot2_save09.ff8", which parses back as save 9.
    return QStringLiteral("slot%1_save%2.ff8").arg(slot).arg(saveIndex + 1, 2, 10, QLatin1Char('0'));
}

QString chocoboFileName()
{
    return QStringLiteral("chocorpg.ff8");
}

bool isChocoboFile(const QString &fileName)
{
    return fileName.compare(chocoboFileName(), Qt::CaseInsensitive) == 0;
}

QString metadataFileName()
{
    return QStringLiteral("metadata.xml");
}

QString launcherId(const QString &folderPath)
{
    const QString name = folderName(folderPath);
    const qsizetype underscore = name.lastIndexOf(QLatin1Char('_'));
    // Only the last underscore counts: "user_12_34" gives "34".
    return underscore < 0 ? QString() : name.mid(underscore + 1);
}

bool isUserFolderName(const QString &folderPath)
{
    return folderName(folderPath).startsWith(QLatin1String("user_"));
}

} // namespace PcSaveNames
