#pragma once

#include "BackupStore.h"
#include "CardHistory.h"
#include "CardImage.h"
#include "FilePrompts.h"
#include "FileWatch.h"
#include "SaveData.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class CardStep;
class QFile;
enum class WriteResult;

// The open file as a document: a memory-card image, a single save, a PC save or a PC save
// folder. It owns one SaveData per slot, writes them back in the file's container or
// converts them to another, watches the file for other programs' changes and asks its
// questions through FilePrompts. The slot list of the widget layer shows it.
// The card operations (a slot's properties, a repair, a deletion, a save put into free
// blocks) change the card in memory, one undoable step each, until the card is written in
// place; each step keeps the card's bytes before and after it.
class Savecard : public QObject, public ContainerType
{
    Q_OBJECT
public:
    // Reads the file at path, or the PC save folder at path when slotFolder is true. The
    // questions of reading and writing are asked through prompts, which outlive the card.
    Savecard(const QString &path, FilePrompts &prompts, bool slotFolder = false, QObject *parent = nullptr);
    // Slot N (1 or 2) of a 2013 or Remastered save folder: its files "slotN_saveMM.ff8".
    struct ReleaseSlot
    {
        int slot = 1;
    };
    Savecard(
        const QString &folderPath, FilePrompts &prompts, ReleaseSlot releaseSlot, QObject *parent = nullptr);
    ~Savecard() override;

    bool isOk() const { return ok; }
    Type type() const { return fileType; }
    // The path the file was opened from: the file, or the PC save folder.
    QString path() const { return openedPath; }
    QString dirname() const { return folder; }
    QString name() const { return fileName; }
    void setName(const QString &name) { fileName = name; }
    QList<SaveData *> getSaves() const { return saves; }
    // The frame rate at which the titles written from now on count play time: 50 or 60, or 0
    // for each save's own (its region's).
    void setFrameRate(int rate) { frameRate = rate; }
    // Where a copy of every file goes before a write replaces it: the standard store unless
    // told otherwise, none for nullptr (not owned).
    void setBackups(BackupStore *store) { backups = store; }
    BackupStore *backupStore() const { return backups; }

    // Writes slot id (-1 means 0) as a PC save file to path, or over the open file when
    // path is empty. True when the file was written.
    bool savePC(int id, const QString &path = QString());
    // Writes slot id into its own file of the open PC save folder.
    bool savePCInFolder(int id);
    // The file of slot id in a PC save folder: "save01" to "save30", or "slotN_save01.ff8" to
    // "slotN_save30.ff8" in a 2013 or Remastered folder.
    QString slotFileName(int id) const;
    // Writes a new formatted card image to path holding the slots ids (the first 15) one
    // after the other, a single save with all its blocks. The open saves stay as they are.
    // True when the file was written.
    bool exportCard(const QList<int> &ids, const QString &path);
    // Writes the Final Fantasy VIII save of slot id as a new one-block PSV file to path. A
    // slot without a directory frame is written under one from the properties dialog in
    // export mode, and keeps having none. True when the file was written.
    bool exportPsv(int id, const QString &path);
    // Writes the Final Fantasy VIII save of slot id as a PC save file to path, where the user
    // chose to export it; the caller tells the user about a failure. True when written.
    bool exportPC(int id, const QString &path);
    // Writes the Final Fantasy VIII save of slot id as a new single save to path, in the
    // format its extension names (.psv, .mcs, .psx .mcb .mcx .pda, .raw); a single save goes
    // whole, with every later block of its file. A slot without a directory frame gets one
    // from the properties dialog in export mode, as exportPsv does. True when written.
    bool exportSingleSave(int id, const QString &path);
    // The open single save (PSV, MCS, Action Replay or raw) as insertSave takes it: its
    // frame and every block of its file, as they are; none, told to the user, for any other
    // file or one that changed since it was read.
    std::optional<CardImage::NewCardSave> cardSave();
    // Whether the file at path is a single save that cardSave can give, by its content first.
    static bool isSingleSaveFile(const QString &path);
    // Puts save into free blocks of the open card as one undoable step, in memory: from block
    // index first (0 to 14) on, or the first run of free blocks long enough when first is -1.
    // Every other byte of the card stays as it is; the slots are read again (slotsReplaced).
    // False, after telling the user why, when the save does not fit. The card is written by
    // sauver() or writeChanges().
    bool insertSave(const CardImage::NewCardSave &save, int first = -1);
    // Puts the saves into free blocks of the open card, each into the first run of free
    // blocks long enough, in order, as one step. True when they all fit.
    bool insertSaves(const QList<CardImage::NewCardSave> &added);
    // Writes the bytes of a copy over the file it was taken of (itself kept first). True when written.
    bool restoreBackup(const QByteArray &bytes, const QString &target);
    // The save that starts at slot id, every block of it, from the card as it stands (its
    // steps included); none, after telling the user why, when the slot starts no whole save.
    std::optional<CardImage::NewCardSave> takeSave(int id);
    // The first slot of a save in use under the directory name save is written with; none
    // when there is none. A Final Fantasy VIII save takes the number of the block it goes
    // to, so it never meets one.
    std::optional<int> sameNameSave(const CardImage::NewCardSave &save) const;
    // Frees every block of the save at slot id and puts save into free blocks, as one step.
    bool replaceSave(int id, const CardImage::NewCardSave &save);
    // Marks the save at slot id deleted, as the properties dialog does, as one step.
    bool deleteSave(int id);
    // Records the change the slots' frames just had (properties, repair, deletion) as one
    // undoable step named text. A PC save has no card to hold it: it keeps the change until
    // its slot is next written. False, the user told why, when the card could not be read.
    bool recordFrameChange(const QString &text);
    // Writes the card as its steps left it, every byte as they are; true when there was
    // nothing to write or it was written.
    bool writeChanges();
    // The card's steps since it was read or last written in place.
    CardHistory &undoStack() { return steps; }
    // Whether the card holds steps not yet written.
    bool isModified() const { return !steps.isClean(); }

signals:
    // An undo or redo, or a step that adds a save, read the slots again from the card's
    // bytes: every SaveData given out before is deleted once the signal returns.
    void slotsReplaced();

public slots:
    // Writes every slot of a card or single save to saveAs, in the container its extension
    // names, or in place when saveAs is empty. True when the file was written.
    bool sauver(const QString &saveAs);
    bool sauver();
    // Tells the user that another program changed or deleted the open file.
    void notifyFileChanged(const QString &path);

private:
    friend class CardStep;

    // The card's bytes with its steps (the last step's, or the file's as it is now) and its slots' blocks.
    // None, after telling the user why, when the file cannot be read.
    std::optional<QByteArray> currentBytes();
    // bytes with the block each Final Fantasy VIII slot holds now: an edit whose write failed
    // is in its slot only, and a step that reads the slots again must not drop it.
    std::optional<QByteArray> withSlotBlocks(const QByteArray &bytes);
    // The block save writes when it holds game state that stored, its block on the card, does not.
    std::optional<QByteArray> unwrittenBlock(SaveData *save, const QByteArray &stored);
    // The card's bytes with the slots' frames as they are now.
    std::optional<QByteArray> withSlotFrames(const QByteArray &bytes) const;
    // Puts the saves into free blocks, the first from block first on (the first free run when
    // -1), the others into the first free runs, after freeing the save at slot replaced unless
    // it is -1, as one step.
    bool placeSaves(const QList<CardImage::NewCardSave> &added, int first, int replaced);
    void pushStep(const QString &text, const QByteArray &before, const QByteArray &after, bool applied);
    // Makes bytes the card's state in memory and reads the slots from them.
    void showBytes(const QByteArray &bytes);
    void readCardSlots(const QByteArray &bytes);
    // The steps are in the file now.
    void markWritten();
    // The file read or written now: the open file, or one file of a PC save folder.
    QString filePath() const { return folder + fileName; }
    // Appends one slot, with id = the number of slots already present.
    void addSave(
        const QByteArray &data, const QByteArray &frame, SaveData::Source source = SaveData::StoredSlot);
    void warn(const QString &text);
    QString notRegularText() const;
    bool openSource(QFile &file, const QString &protectedText);
    bool readCard(const QByteArray &content);
    // The card of a GME cut after its last used block, its missing blocks zero; the bytes as
    // they are for any other full card; none for a GME cut anywhere else.
    std::optional<QByteArray> withMissingBlocks(const QByteArray &bytes);
    QString cutText() const;
    // A card whose file lacks blocks of its saves is never written: it would hold them half.
    bool cutSlotsRefused();
    bool readPsv();
    bool readSingleSave();
    QString cutSingleSaveText(qsizetype fileSize) const;
    // Writes the open single save (PSV, MCS, Action Replay or raw) to target, its header kept.
    bool saveSingleSave(const QString &target);
    // Reads the PC save at filePath() into a new slot, an empty one when it holds no save.
    // False, without a slot, when filePath() names a pipe, a device or a socket.
    bool readPcFile();
    void readPcFolder();
    void openFolder(const QString &path);
    // Tells the user which of the read 2013 save files the launcher's signatures disown.
    void checkLauncherSignatures();
    // Signs the save file written at target with contents in the launcher's metadata.xml of
    // its folder, when it is a 2013 or Remastered file name; tells the user when it cannot.
    void signForLauncher(const QString &target, const QByteArray &contents);
    // Why a save written to a 2013 user folder could not be signed; none when it was.
    std::optional<QString> launcherSigningProblem(const QString &target, const QByteArray &contents);
    void watch(const QString &path);
    // The header of a card written in container target; none when the user cancels the comment.
    std::optional<QByteArray> containerHeader(const QByteArray &source, Type target, bool askComment);
    // A file's bytes for recognising its container: empty when it cannot be read or is
    // larger than any container.
    static QByteArray contentForSniffing(const QString &path);
    static QString typeDescription(Type type);
    std::optional<QByteArray> editComment(const QByteArray &ownHeader);
    std::optional<QByteArray> sourceBytes(int size);
    // A save as a new slot under frame, apart from the open one.
    std::unique_ptr<SaveData> copyUnderFrame(SaveData &save, const QByteArray &frame) const;
    // Every block of the open single save, read again from its file.
    std::optional<QList<QByteArray>> blocksForCard();
    static QString tooLargeForACard();
    bool isCard() const;
    // The saves in use of the open card, each with every block of its chain, as another card
    // receives them; none, after telling the user which, when a save's links do not give it whole.
    std::optional<QList<CardImage::NewCardSave>> cardSaves(const QByteArray &source);
    // What the user chose for an existing card at target that holds saves, before a card of
    // written saves replaces it: Replace when it holds none, or is the open file.
    FilePrompts::CardReplacement askBeforeReplacing(const QString &target, int written);
    // Puts the saves into the card at target, opened as a document of its own.
    bool addToCard(const QString &target, const QList<CardImage::NewCardSave> &added);
    static QString replaceCardQuestion(const QString &name, int held, int written);
    // Keeps a copy of target before it is replaced; false when none could be kept and the user
    // did not want it replaced all the same.
    bool keepOldFile(const QString &target);
    bool signatureMatches();
    bool psvTargetRefused(const QString &target);
    bool replaceContainer(const QString &target, Type container, QByteArray contents);
    // Writes contents over target atomically, without telling the watcher's user about it,
    // once a copy of target is kept; none when the user chose not to write without one.
    std::optional<WriteResult> replaceTarget(const QString &target, const QByteArray &contents);
    // Tells the user why a write failed; true when it did not.
    bool reportWrite(std::optional<WriteResult> result, const QString &target);

    FilePrompts &prompts;
    QString openedPath;
    QString folder;
    QString fileName;
    bool ok = true;
    Type fileType = PcFile;
    int releaseSlot = 0; // the slot of a 2013 or Remastered folder, 0 for the 2000 release's
    int headerSize = 0;
    int heldBlocks = CardImage::SlotCount + 1; // fewer in a GME cut after its last used block
    QList<int> cut; // slots whose save reaches blocks the file does not hold
    bool headerDamaged = false; // the card's header lost its magic: a template replaces it
    int frameRate = 0;
    FileWatch watcher;
    QList<SaveData *> saves;
    bool notifyEnabled = true;
    std::optional<QByteArray> pending; // the card's bytes after its steps, until written in place
    CardHistory steps;
    BackupStore *backups = &BackupStore::standard();
};
