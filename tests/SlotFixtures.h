#pragma once

// Synthetic slots for the slot painting, slot list and window tests: directory frames,
// Final Fantasy VIII blocks with a chosen preview, other games' blocks with an icon,
// and raw card images made of them.

#include "Bytes.h"
#include "CardImage.h"
#include "FF8Text.h"
#include "GameData.h"
#include "SaveData.h"
#include "records/MiscRecord.h"
#include "records/PreviewRecord.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace SlotFixtures {

// The 127 bytes a card keeps for one slot, check byte left out.
inline QByteArray cardFrame(quint8 state, char region = 'A')
{
    QByteArray frame(SaveData::FrameDataSize, '\0');
    frame[0] = char(state);
    frame.replace(4, 4, QByteArray::fromHex("00200000"));
    frame.replace(8, 2, QByteArray::fromHex("ffff"));
    const QByteArray name = QByteArrayLiteral("BASLUS-00892FF0800");
    frame.replace(SaveData::FrameFileName, int(name.size()), name);
    frame[SaveData::FrameRegion] = region;
    return frame;
}

struct Preview
{
    quint16 location = 1;
    quint32 gil = 0;
    quint32 playTime = 0; // frames
    quint8 level = 1;
    quint8 portraits[3] = { 0, 0xFF, 0xFF };
    QString squall = QStringLiteral("Squall");
    QString rinoa = QStringLiteral("Rinoa");
    quint32 disc = 0;
};

inline SavePreview previewBytes(const Preview &p)
{
    SavePreview preview(SavePreviewSize, '\0');
    Fields::write(preview, PreviewRecord::location(), p.location);
    Fields::write(preview, PreviewRecord::gil(), p.gil);
    Fields::write(preview, PreviewRecord::playTime(), p.playTime);
    Fields::write(preview, PreviewRecord::leaderLevel(), p.level);
    for (int k = 0; k < PreviewRecord::PortraitCount; ++k)
        Fields::write(preview, PreviewRecord::portrait(k), p.portraits[k]);
    const auto name = [&preview](PreviewRecord::Name who, const QString &text) {
        preview.replace(PreviewRecord::name(who).offset, FieldLayout::NameSize,
            FF8Text::toFF8(text, false).leftJustified(FieldLayout::NameSize, '\0'));
    };
    name(PreviewRecord::Squall, p.squall);
    name(PreviewRecord::Rinoa, p.rinoa);
    Fields::write(preview, PreviewRecord::disc(), p.disc);
    return preview;
}

// A 16-colour palette and frames of 16 × 16 four-bit pixels: frame f is made of stripes
// whose colour moves with f, so that each frame differs from the others.
inline QByteArray iconArea(int frames)
{
    QByteArray icon(SaveIcon::PaletteSize + frames * SaveIcon::FrameSize, '\0');
    for (int i = 0; i < 16; ++i) {
        const quint16 r = quint16((i * 2) & 0x1F), g = quint16((31 - i * 2) & 0x1F),
                      b = quint16((i * 5) & 0x1F);
        Bytes::setU16(icon, 2 * i, quint16(r | (g << 5) | (b << 10)));
    }
    for (int f = 0; f < frames; ++f) {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; x += 2) {
                const int low = (x + y + 5 * f) % 15 + 1;
                const int high = (x + 1 + y + 5 * f) % 15 + 1;
                icon[SaveIcon::PaletteSize + f * SaveIcon::FrameSize + y * 8 + x / 2]
                    = char(low | (high << 4));
            }
        }
    }
    return icon;
}

inline QByteArray ff8Block(const SavePreview &preview, const QByteArray &griever = QByteArray())
{
    QByteArray block(SaveData::BlockSize, '\0');
    block.replace(0, 2, "SC");
    block[SaveData::IconFlag] = char(0x11);
    block[3] = char(1);
    block.replace(
        SaveData::IconOffset, SaveIcon::FF8IconSize, iconArea(1).leftJustified(SaveIcon::FF8IconSize, '\0'));
    Bytes::setU16(block, SaveData::MarkerOffset, SaveData::Marker);
    block.replace(SaveData::PreviewOffset, SavePreviewSize, preview);
    if (!griever.isEmpty())
        block.replace(
            SaveData::GameDataOffset + MiscRecord::grieverName().offset, int(griever.size()), griever);
    return block;
}

// Another game's block: "SC", the icon flag for 1 to 3 frames, a Shift-JIS title.
inline QByteArray otherGameBlock(int frames, const QByteArray &title)
{
    QByteArray block(SaveData::BlockSize, '\0');
    block.replace(0, 2, "SC");
    block[SaveData::IconFlag] = char(0x10 + frames);
    block[3] = char(1);
    block.replace(SaveData::TitleOffset, int(title.size()), title);
    const QByteArray icon = iconArea(frames);
    block.replace(SaveData::IconOffset, int(icon.size()), icon);
    return block;
}

struct CardSlot
{
    QByteArray frame;
    QByteArray block;
};

// A raw card image of up to 15 slots; the slots not given are free.
inline QByteArray cardImage(const QList<CardSlot> &entries)
{
    QList<QByteArray> frames, blocks;
    for (int i = 0; i < CardImage::SlotCount; ++i) {
        const CardSlot slot
            = i < entries.size() ? entries.at(i) : CardSlot { cardFrame(SaveData::StateFree), {} };
        QByteArray frame = slot.frame.leftJustified(CardImage::StoredFrameSize, '\0');
        char check = 0;
        for (const char b : frame)
            check = char(check ^ b);
        frames.append(frame + check);
        blocks.append(slot.block);
    }
    return CardImage::cardImage(frames, QByteArray(), blocks);
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace SlotFixtures
