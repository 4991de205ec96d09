#pragma once

#include "CardFixtures.h"
#include "CardImage.h"
#include "SaveData.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// Fixtures of the open file's tests: slots as the program writes them, and what a card holds.
namespace SavecardFixtures {

using namespace CardFixtures;

// A Final Fantasy VIII block as the program writes it for slot id under frame, so that
// writing it again gives the same bytes.
inline QByteArray ff8Block(int id, const QByteArray &frameBytes, quint32 seed)
{
    return SaveData(id, rawFF8Block(seed), frameBytes.left(127)).save();
}

// The directory frame of a free block, as the program writes it.
inline QByteArray freeFrame()
{
    return directoryFrame(0xA0, QByteArray(), 0);
}

// A raw card of count Final Fantasy VIII saves in blocks 0 to count - 1, the others free.
inline QByteArray cardWithSaves(int count, quint32 seed)
{
    QList<QByteArray> frames;
    QList<QByteArray> blocks;
    for (int k = 0; k < CardImage::SlotCount; ++k) {
        if (k < count) {
            frames << directoryFrame(
                0x51, QByteArray("BESLES-02080FF08") + QByteArray::number(k).rightJustified(2, '0'));
            blocks << ff8Block(k, frames.last(), seed + quint32(k));
        } else {
            frames << freeFrame();
            blocks << QByteArray(8192, '\0');
        }
    }
    return CardImage::cardImage(frames, CardImage::formattedBlock0Tail(), blocks);
}

inline QByteArray gameDataOf(const QByteArray &block)
{
    return block.mid(464, 4944);
}

// Slot kinds: S a Final Fantasy VIII save, D a deleted one, O another game's save,
// L a continuation block of a save, I invalid data, F a free block, E a missing PC save.
inline QString kinds(const QList<SaveData *> &saves)
{
    QString text;
    for (const SaveData *save : saves) {
        if (save->owner())
            text += QLatin1Char('L');
        else if (save->isEmptySlot())
            text += QLatin1Char('E');
        else if (save->isFF8())
            text += save->isFree() ? QLatin1Char('D') : QLatin1Char('S');
        else if (save->isFree())
            text += QLatin1Char('F');
        else if (save->isInvalid())
            text += QLatin1Char('I');
        else
            text += QLatin1Char('O');
    }
    return text;
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace SavecardFixtures
