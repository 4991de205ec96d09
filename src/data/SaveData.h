#pragma once

#include "GameData.h"
#include "SaveIcon.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>

// One slot of an open file: its memory-card directory frame, the PlayStation save-block
// header and icon and, for a Final Fantasy VIII save, the preview and game-state blocks,
// all kept as the exact bytes that were read.
class SaveData
{
public:
    // Directory frame: 128 bytes on the card, kept here without its check byte.
    static constexpr int FrameSize = 128;
    static constexpr int FrameDataSize = 127;
    static constexpr int FrameState = 0;
    static constexpr int FrameSaveSize = 4;
    static constexpr int FrameNextBlock = 8;
    static constexpr quint16 NoNextBlock = 0xFFFF; // the last block of a save links none
    static constexpr int FrameFileName = 10; // "B", region letter, game code, identifier
    static constexpr int FrameRegion = 11;
    static constexpr int FrameSlotNumber = 26; // two ASCII digits inside the identifier
    static constexpr quint8 StateInUse = 0x51; // in use, first block of a save
    static constexpr quint8 StateLinked = 0x52; // in use, a further block of a save
    static constexpr quint8 StateLinkedLast = 0x53; // in use, the last block of a save
    static constexpr quint8 StateFree = 0xA0;
    static constexpr quint8 StateDeleted = 0xA1; // deleted, first block of a save
    static constexpr char RegionJapan = 'I';
    static constexpr char RegionEurope = 'E';

    // The 8 KiB block of a save.
    static constexpr int BlockSize = 8192;
    static constexpr int SlotHeaderSize = 96;
    static constexpr int IconFlag = 2; // 0x11, 0x12, 0x13: one, two or three frames
    static constexpr int TitleOffset = 4;
    static constexpr int TitleSize = 64; // Shift-JIS, zero-terminated
    static constexpr int IconOffset = 96;
    static constexpr int ChecksumOffset = 384;
    static constexpr int MarkerOffset = 386;
    static constexpr quint16 Marker = 0x08FF; // tells a Final Fantasy VIII block
    static constexpr int PreviewOffset = 388;
    static constexpr int GameDataOffset = 464;
    static constexpr int SecondChecksumOffset = 5408;
    static constexpr int ReadSize = SecondChecksumOffset; // the bytes a block is read from

    // Where a slot comes from, for what its bytes cannot tell.
    enum Source {
        StoredSlot, // a memory card's slot under its directory frame, or a PC save file
        SingleSave, // a PSV: its frame is a copy in the file's header, without a directory state
        MissingFile, // a PC folder's save file that does not exist: an empty place
    };

    SaveData(int id, const QByteArray &data, const QByteArray &MCHeader, Source source = StoredSlot);
    SaveData(const SaveData &) = delete;
    SaveData &operator=(const SaveData &) = delete;

    int id() const { return slotId; }
    int freq() const { return saveFreq; }
    bool isFF8() const { return blockContent == Content::GameSave; }
    // Free or deleted, by the directory state.
    bool isFree() const { return freeBlock; }
    // In use but no recognisable save, nor a block that belongs to one.
    bool isInvalid() const
    {
        return continuation ? !ownerSave && !freeBlock : blockContent == Content::Unreadable;
    }
    bool isEmptySlot() const { return source == MissingFile; }
    bool hasMCHeader() const { return !frame.isEmpty(); }
    // The frame holds a memory card's block state (byte 0) and next-block link (bytes 8 and 9).
    bool hasDirectoryState() const { return !frame.isEmpty() && source != SingleSave; }
    // A further block of a multi-block save (states 0x52, 0x53 and, deleted, 0xA2, 0xA3): part of
    // the save that starts at its owner, never a save of its own.
    bool isContinuation() const { return continuation; }
    // The first block of the save this continuation block belongs to, once linkBlocks found it.
    const SaveData *owner() const { return ownerSave; }
    // A deleted first block that still holds a save, which the user may repair.
    bool isDeletedSave() const;
    // Game text of this save uses the Japanese tables.
    bool isJapanese() const;
    // A Final Fantasy VIII save whose stored checksum is the one its game state gives.
    bool checksumMatches() const { return isFF8() && storedChecksum == checksum(gameData); }

    QByteArray getMCHeader() const { return frame; }
    QByteArray getSlotHeader() const { return slotHeader; }
    const SaveIcon &getIcon() const { return saveIcon; }
    SavePreview getSavePreview() const { return preview; }
    // The block keeps its size: shorter bytes are padded with zeros, longer ones cut.
    void setSavePreview(const SavePreview &preview);
    GameData getGameData() const { return gameData; }
    void setGameData(const GameData &data);

    // Replaces the frame (without check byte, or a shorter prefix of it) and reads the
    // free state and the frame rate from it again.
    void setMCHeader(const QByteArray &frame);
    // The 128-byte frame with its check byte, as a card's directory holds it; the free frame
    // when the slot has none.
    QByteArray saveMCHeader() const;
    // Marks a deleted save in use again: state, size and next block rebuilt, and its continuation
    // blocks back in use. A Final Fantasy VIII frame gets zeros after its file name; another
    // game's keeps its other bytes. A slot without a directory state only stops being free.
    void restore();
    // Marks the save deleted (first block 0xA1, its continuation blocks 0xA2, the last 0xA3) or
    // in use again (0x51, 0x52, 0x53), every other byte of the frames kept.
    void setDeleted(bool deleted);
    // Ties each first block of a card to the continuation blocks its next-block links lead to,
    // in-use saves first, so that a deleted save never claims a block a save in use holds.
    static void linkBlocks(const QList<SaveData *> &card);
    // Writes n (its last two decimal digits) into the identifier of a frame.
    static void setSlotNumber(QByteArray &frame, int n);

    QString title() const;
    QString perso(quint8 id) const;
    // The icon's first frame, or its additional image.
    QImage icon(bool additional) const { return saveIcon.icon(additional); }

    // The slot as its 8192-byte block: refreshes the preview from the game state, then
    // writes a new title and the checksum. The title's play time is counted at frameRate
    // frames a second, 0 for the save's own rate (freq()).
    QByteArray save(int frameRate = 0);

    // CRC-16 (polynomial 0x1021, register 0xFFFF, result inverted) with the game's table,
    // whose entry 255 is 0x0000.
    static quint16 checksum(const QByteArray &data);

private:
    // What the slot's block holds, as read.
    enum class Content : quint8 {
        Nothing, // a free block, an empty place, or the raw data of a continuation block
        GameSave, // a Final Fantasy VIII save
        OtherSave, // another game's save header and icon
        Unreadable, // a block in use that holds no save header
    };

    // Reads the save header, the icon and, for the game's own save, the preview and the game
    // state from the slot's block.
    void readBlock(const QByteArray &data);
    void refreshPreview();
    quint8 directoryState() const;
    void setState(quint8 state);

    QByteArray frame;
    QByteArray slotHeader;
    SaveIcon saveIcon;
    SavePreview preview;
    GameData gameData;
    quint16 storedChecksum = 0;
    int saveFreq = 60;
    int slotId = 0;
    Source source = StoredSlot;
    Content blockContent = Content::Nothing;
    bool freeBlock = false;
    bool continuation = false;
    const SaveData *ownerSave = nullptr;
    QList<SaveData *> linkedBlocks;
};

static_assert(SaveData::PreviewOffset + SavePreviewSize == SaveData::GameDataOffset);
static_assert(SaveData::GameDataOffset + GameDataSize == SaveData::SecondChecksumOffset);
static_assert(SaveData::IconOffset + SaveIcon::FF8IconSize == SaveData::ChecksumOffset);

// The slot list's signals carry the save they stand for.
Q_DECLARE_METATYPE(SaveData *)
