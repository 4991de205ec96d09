/*
 * Shows a save's directory frame and block header and writes the edited frame back, in one of
 * three modes. The constructor builds every widget whatever the mode, then fill() loads them from
 * the save and hides those the mode or the save has no use for. In Properties, fill() also leaves
 * behind the values as shown, and save() writes only the fields that differ from them. In Restore
 * and Export, save() sets the region and code without comparing, together with the fields that
 * make the frame one of a save in use. Exporting an icon is separate: it acts at once and does not
 * touch the frame.
 */
#include "HeaderDialog.h"

#include "AtomicWrite.h"
#include "BackupStore.h"
#include "Bytes.h"
#include "IconAnimation.h"
#include "ImageCache.h"
#include "Prompts.h"
#include "SaveData.h"
#include "Settings.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

// Directory frame fields this dialog edits, besides those SaveData names.
constexpr int CodeOffset = 12;
constexpr int CodeLength = 10;
constexpr int IdentifierOffset = 22;
constexpr int IdentifierLength = 8;
// The identifier is the last field edited, so 22 + 8 = 30 bytes hold them all. Shorter frames are
// grown to this size before a field is written.
constexpr int EditedFrameSize = IdentifierOffset + IdentifierLength;
constexpr int BlockCountOffset = 3; // in the save-block header

constexpr quint8 Japan = SaveData::RegionJapan;
constexpr quint8 America = 'A';
constexpr quint8 Europe = SaveData::RegionEurope;
// The position of "Invalide" in the region list, which must stay the fourth and last entry:
// removing it then leaves the indices 0 to 2 of the real regions unchanged.
constexpr int InvalidRegionIndex = 3;

// Text of a frame field, up to its first zero byte.
QString frameText(const QByteArray &frame, int offset, int length)
{
    // Latin-1 gives one character per byte, so a text read here goes back through frameField() as
    // the same bytes. A frame that ends before the field gives a shorter or empty text.
    return QString::fromLatin1(Bytes::untilZero(frame.mid(offset, length)));
}

// A text as a frame field: Latin-1, cut or padded with zero bytes.
QByteArray frameField(const QString &text, int length)
{
    return Bytes::fitted(text.toLatin1(), length);
}

} // namespace

// The save and the settings are kept as plain pointers and used again when saving, exporting and
// animating, so both must outlive the dialog.
HeaderDialog::HeaderDialog(SaveData *saveData, QWidget *parent, Mode mode, Settings *settings)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , saveData(saveData)
    , mode(mode)
    , settings(settings)
{
    setWindowTitle(tr("Propriétés"));
    setWindowIcon(QPixmap::fromImage(saveData->icon(false)));

    memoryCardGroup = new QGroupBox(tr("Memory card header"), this);
    existsLabel = new QLabel(tr("Existe :"), memoryCardGroup);
    exists = new QCheckBox(memoryCardGroup);
    region = new QComboBox(memoryCardGroup);
    region->addItem(ImageCache::icon(QStringLiteral("jp.png")), tr("Japon"), int(Japan));
    region->addItem(ImageCache::icon(QStringLiteral("us.png")), tr("Amérique"), int(America));
    region->addItem(ImageCache::icon(QStringLiteral("eu.png")), tr("Europe"), int(Europe));
    // The data 0 is a placeholder: fillMemoryCardHeader() puts the frame's own byte there when it
    // recognises no region.
    region->addItem(tr("Invalide"), 0);
    code = new QComboBox(memoryCardGroup);
    // Editable, so that a code missing from the list can be shown and kept. The length limit stops
    // the user typing more than the ten bytes of the field.
    code->setEditable(true);
    code->lineEdit()->setMaxLength(CodeLength);
    code->addItems({ QStringLiteral("SLPSP01880"), QStringLiteral("SLUSP00892"), QStringLiteral("SLESP02080"),
        QStringLiteral("SLESP02081"), QStringLiteral("SLESP02082"), QStringLiteral("SLESP02083"),
        QStringLiteral("SLPMP87384") });
    identifierLabel = new QLabel(tr("Identifiant :"), memoryCardGroup);
    identifier = new QComboBox(memoryCardGroup);
    identifier->setEditable(true);
    identifier->lineEdit()->setMaxLength(IdentifierLength);
    identifier->addItems({ QStringLiteral("FF0800"), QStringLiteral("042600"), QStringLiteral("052000") });

    auto *memoryCardLayout = new QGridLayout(memoryCardGroup);
    memoryCardLayout->addWidget(existsLabel, 0, 0);
    memoryCardLayout->addWidget(exists, 0, 1);
    memoryCardLayout->addWidget(new QLabel(tr("Région :"), memoryCardGroup), 1, 0);
    memoryCardLayout->addWidget(region, 1, 1);
    memoryCardLayout->addWidget(new QLabel(tr("Code :"), memoryCardGroup), 2, 0);
    memoryCardLayout->addWidget(code, 2, 1);
    memoryCardLayout->addWidget(identifierLabel, 3, 0);
    memoryCardLayout->addWidget(identifier, 3, 1);

    slotGroup = new QGroupBox(tr("Slot header"), this);
    blocks = new QLabel(slotGroup);
    description = new QLabel(slotGroup);
    icon = new QLabel(slotGroup);
    auto *saveIcon = new QPushButton(ImageCache::icon(QStringLiteral("save.png")), QString(), slotGroup);
    saveIcon->setFlat(true);
    saveIcon->setToolTip(tr("Exporter l'icône en image (PNG, JPG ou BMP)"));
    additionalIconLabel = new QLabel(tr("Icône additionnel :"), slotGroup);
    additionalIcon = new QLabel(slotGroup);
    saveAdditionalIcon = new QPushButton(ImageCache::icon(QStringLiteral("save.png")), QString(), slotGroup);
    saveAdditionalIcon->setFlat(true);
    saveAdditionalIcon->setToolTip(tr("Exporter l'icône additionnel en image (PNG, JPG ou BMP)"));

    auto *slotLayout = new QGridLayout(slotGroup);
    slotLayout->addWidget(new QLabel(tr("Blocs utilisés :"), slotGroup), 0, 0);
    slotLayout->addWidget(blocks, 0, 1, 1, 2);
    slotLayout->addWidget(new QLabel(tr("Description :"), slotGroup), 1, 0);
    slotLayout->addWidget(description, 1, 1, 1, 2);
    slotLayout->addWidget(new QLabel(tr("Icône :"), slotGroup), 2, 0);
    slotLayout->addWidget(icon, 2, 1);
    slotLayout->addWidget(saveIcon, 2, 2, Qt::AlignRight);
    slotLayout->addWidget(additionalIconLabel, 3, 0);
    slotLayout->addWidget(additionalIcon, 3, 1);
    slotLayout->addWidget(saveAdditionalIcon, 3, 2, Qt::AlignRight);

    auto *ok = new QPushButton(tr("Ok"), this);
    auto *close = new QPushButton(tr("Fermer"), this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(memoryCardGroup, 0, 0, 1, 2);
    layout->addWidget(slotGroup, 1, 0, 1, 2);
    layout->setRowStretch(2, 1);
    layout->addWidget(ok, 3, 0, Qt::AlignRight);
    layout->addWidget(close, 3, 1, Qt::AlignLeft);

    connect(ok, &QPushButton::released, this, &HeaderDialog::save);
    // Closing this way drops the changed fields, since nothing is written to the save before
    // save().
    connect(close, &QPushButton::released, this, &HeaderDialog::close);
    connect(saveIcon, &QPushButton::released, this, &HeaderDialog::saveIcon1);
    connect(saveAdditionalIcon, &QPushButton::released, this, &HeaderDialog::saveIcon2);

    // Names the tests and style sheets find the fields by.
    memoryCardGroup->setObjectName(QStringLiteral("memoryCardHeader"));
    slotGroup->setObjectName(QStringLiteral("slotHeader"));
    exists->setObjectName(QStringLiteral("exists"));
    region->setObjectName(QStringLiteral("region"));
    code->setObjectName(QStringLiteral("code"));
    identifier->setObjectName(QStringLiteral("identifier"));
    blocks->setObjectName(QStringLiteral("blocks"));
    description->setObjectName(QStringLiteral("description"));
    icon->setObjectName(QStringLiteral("icon"));
    additionalIcon->setObjectName(QStringLiteral("additionalIcon"));
    saveIcon->setObjectName(QStringLiteral("saveIcon"));
    saveAdditionalIcon->setObjectName(QStringLiteral("saveAdditionalIcon"));
    ok->setObjectName(QStringLiteral("ok"));
    close->setObjectName(QStringLiteral("close"));

    // Must come last: it reads, fills and hides the widgets created above.
    fill();
}

void HeaderDialog::fill()
{
    const QByteArray frame = saveData->getMCHeader();
    if (mode == Properties && frame.isEmpty()) {
        // A PC save has no directory frame.
        memoryCardGroup->hide();
        fillSlotHeader();
        return;
    }
    fillMemoryCardHeader(frame);
    // What the widgets show is recorded, not what the frame holds, and only after filling has
    // settled it. A region byte shown as "Invalide" therefore does not count as a change until the
    // user picks another entry.
    shownExists = exists->isChecked();
    shownRegion = region->currentIndex();
    shownCode = code->currentText();
    shownIdentifier = identifier->currentText();
    if (mode == Properties) {
        // The frame of a single save is a copy in its file's header, without a block state.
        if (!saveData->hasDirectoryState()) {
            existsLabel->hide();
            exists->hide();
        }
        fillSlotHeader();
        return;
    }
    slotGroup->hide();
    existsLabel->hide();
    exists->hide();
    identifierLabel->hide();
    identifier->hide();
    // A repair or an export must end on a real region. Filling may already have removed the fourth
    // entry in Restore, hence the count check: 4 entries lose one, 3 stay.
    if (region->count() > InvalidRegionIndex)
        region->removeItem(InvalidRegionIndex);
}

void HeaderDialog::fillMemoryCardHeader(const QByteArray &frame)
{
    if (mode == Properties) {
        exists->setChecked(!saveData->isFree());
        identifier->setEditText(frameText(frame, IdentifierOffset, IdentifierLength));
    } else {
        exists->setChecked(true);
    }
    fillCode(frame);
    // An export does not take over the frame's region: the list stays on its first entry, Japan,
    // until the user chooses.
    if (mode == Export)
        return;

    // The region byte counts only behind a file name starting with 'B'. "BA" finds America at
    // index 1, "XA" gives -1, and 'B' followed by a zero byte finds the placeholder at index 3.
    const quint8 regionByte = Bytes::u8(frame, SaveData::FrameRegion);
    int regionIndex
        = Bytes::u8(frame, SaveData::FrameFileName) == 'B' ? region->findData(int(regionByte)) : -1;
    // A repaired save gets one of the three regions: a frame that names none opens on Japan.
    if (mode == Restore && regionIndex == InvalidRegionIndex)
        regionIndex = -1;
    if (regionIndex >= 0) {
        region->setCurrentIndex(regionIndex);
        // Once the region is known, "Invalide" is no longer offered, so the user cannot turn a
        // valid region into an invalid one.
        if (regionIndex != InvalidRegionIndex)
            region->removeItem(InvalidRegionIndex);
    } else if (mode == Restore) {
        region->setCurrentIndex(region->findData(int(Japan)));
    } else {
        // Saving keeps the stored byte, whatever it is.
        region->setItemData(InvalidRegionIndex, int(regionByte));
        region->setCurrentIndex(InvalidRegionIndex);
    }
}

void HeaderDialog::fillCode(const QByteArray &frame)
{
    // The frame's own code, listed or not; with none, a repair or an export proposes the first.
    const QString codeText = frameText(frame, CodeOffset, CodeLength);
    // An unlisted code goes into the edit line as it stands. In Properties an empty code clears
    // that line too, otherwise the list's first code would appear to be the frame's.
    const int codeIndex = codeText.size() == CodeLength ? code->findText(codeText) : -1;
    if (codeIndex >= 0)
        code->setCurrentIndex(codeIndex);
    else if (mode == Properties || !codeText.isEmpty())
        code->setEditText(codeText);
}

// Called once per dialog, by fill() in Properties. A second call would connect the animation again
// and redraw the icon twice per step.
void HeaderDialog::fillSlotHeader()
{
    const QString title = saveData->title();
    if (!title.isEmpty())
        description->setText(title);
    blocks->setText(QString::number(Bytes::u8(saveData->getSlotHeader(), BlockCountOffset)));
    // The still icon goes in first, so the label has a picture even if showIconFrame() finds no
    // frame and skips.
    icon->setPixmap(QPixmap::fromImage(saveData->icon(false)));
    showIconFrame();
    // An icon with a single frame never changes and needs no redraw. The connection ends with the
    // dialog, although the shared clock goes on.
    if (saveData->getIcon().frameCount() > 1)
        connect(&IconAnimation::shared(), &IconAnimation::advanced, this, &HeaderDialog::showIconFrame);
    if (saveData->isFF8()) {
        additionalIcon->setPixmap(QPixmap::fromImage(saveData->icon(true)));
    } else {
        additionalIconLabel->hide();
        additionalIcon->hide();
        saveAdditionalIcon->hide();
    }
}

void HeaderDialog::showIconFrame()
{
    // A frame the bytes lack is skipped: the label keeps the frame it shows.
    const QImage frame = IconAnimation::shared().frameOf(saveData->getIcon());
    if (!frame.isNull())
        icon->setPixmap(QPixmap::fromImage(frame));
}

// Builds the eight bytes of the field: four for the region, the save's number on two digits, two
// zero bytes. Number 4 in America gives "042604" and two zeros; a region other than Europe and
// America takes the Japanese prefix. The length must stay eight, because the callers replace
// exactly that many bytes and the frame would otherwise change size.
QByteArray HeaderDialog::defaultIdentifier(quint8 regionByte) const
{
    QByteArray id = regionByte == Europe ? "0520" : regionByte == America ? "0426" : "FF08";
    id += QByteArray::number(saveData->id()).rightJustified(2, '0', true);
    id += QByteArray(2, '\0');
    return id;
}

// Leaves unchanged fields byte for byte as they were, even those the widgets cannot show exactly,
// and does not hand the frame back at all when none of its three fields changed.
void HeaderDialog::saveChangedFields()
{
    QByteArray frame = saveData->getMCHeader();
    if (frame.isEmpty())
        return;
    // Compared by index, not by byte: going from "Invalide" to America counts as a change even if
    // the stored byte was already 'A' behind a wrong first letter.
    const bool regionChanged = region->currentIndex() != shownRegion;
    const bool codeChanged = code->currentText() != shownCode;
    const bool identifierChanged = identifier->currentText() != shownIdentifier;
    if (regionChanged || codeChanged || identifierChanged) {
        // A shorter frame stands for its first bytes, the rest being zero.
        if (frame.size() < EditedFrameSize)
            frame.resize(EditedFrameSize, '\0');
        if (regionChanged) {
            // The 'B' is written with the region, since filling recognises a region only behind
            // it.
            Bytes::setU8(frame, SaveData::FrameFileName, 'B');
            Bytes::setU8(frame, SaveData::FrameRegion, quint8(region->currentData().toUInt()));
        }
        // The replacement is as long as the field, so the bytes after it do not move: nine typed
        // characters are followed by one zero byte.
        if (codeChanged)
            frame.replace(CodeOffset, CodeLength, frameField(code->currentText(), CodeLength));
        if (identifierChanged)
            frame.replace(
                IdentifierOffset, IdentifierLength, frameField(identifier->currentText(), IdentifierLength));
        saveData->setMCHeader(frame);
    }
    // The state is not written into the frame here but goes through setDeleted(), and only when
    // the save has a directory state; without one the check box is hidden.
    if (saveData->hasDirectoryState() && exists->isChecked() != shownExists)
        saveData->setDeleted(!exists->isChecked());
}

void HeaderDialog::save()
{
    if (mode == Properties) {
        saveChangedFields();
        accept();
        return;
    }
    // fill() removed "Invalide" in Restore and Export, so this is one of the three region letters.
    const quint8 regionByte = quint8(region->currentData().toUInt());
    const QByteArray codeBytes = frameField(code->currentText(), CodeLength);
    QByteArray frame = saveData->getMCHeader();
    if (!frame.isEmpty()) {
        // A shorter frame stands for its first bytes, the rest being zero.
        if (frame.size() < EditedFrameSize)
            frame.resize(EditedFrameSize, '\0');
        // An existing frame keeps its other fields, among them the save size and the next block.
        Bytes::setU8(frame, SaveData::FrameState, SaveData::StateInUse);
        Bytes::setU8(frame, SaveData::FrameFileName, 'B');
        Bytes::setU8(frame, SaveData::FrameRegion, regionByte);
        frame.replace(CodeOffset, CodeLength, codeBytes);
        // Another game finds its save by the identifier: only the game's own takes the default.
        if (saveData->isFF8())
            frame.replace(IdentifierOffset, IdentifierLength, defaultIdentifier(regionByte));
        saveData->setMCHeader(frame);
    } else if (mode == Export) {
        // Only an export builds a frame from nothing: zero bytes, then a save in use that is one
        // block long and has no block after it.
        frame = QByteArray(EditedFrameSize, '\0');
        Bytes::setU8(frame, SaveData::FrameState, SaveData::StateInUse);
        Bytes::setU32(frame, SaveData::FrameSaveSize, SaveData::BlockSize);
        Bytes::setU16(frame, SaveData::FrameNextBlock, SaveData::NoNextBlock);
        Bytes::setU8(frame, SaveData::FrameFileName, 'B');
        Bytes::setU8(frame, SaveData::FrameRegion, regionByte);
        frame.replace(CodeOffset, CodeLength, codeBytes);
        frame.replace(IdentifierOffset, IdentifierLength, defaultIdentifier(regionByte));
        saveData->setMCHeader(frame);
    }
    accept();
}

void HeaderDialog::saveIcon1()
{
    exportIcon(false);
}

void HeaderDialog::saveIcon2()
{
    exportIcon(true);
}

// Asks for a file, encodes the image in memory, backs up the file it replaces, then writes. Giving
// up or failing at one step skips those after it.
void HeaderDialog::exportIcon(bool additional)
{
    QString folder = settings ? settings->stringValue(QStringLiteral("savePathIcon")) : QString();
    if (!folder.isEmpty())
        folder += QLatin1Char('/');
    // The number shown starts at 1: the save with id 0 proposes "icon1", and "icon1b" for its
    // additional icon. Without a stored folder the name stands alone.
    const QString proposed = folder
        + QStringLiteral("icon%1%2")
              .arg(saveData->id() + 1)
              .arg(additional ? QStringLiteral("b") : QString());
    const QString chosen = Prompts::current().saveFileName(this, tr("Enregistrer sous"), proposed,
        tr("Image PNG (*.png);;Image JPG (*.jpg *.jpeg);;Image BMP (*.bmp)"));
    if (chosen.isEmpty())
        return;
    // Remembered before encoding, so the next export opens in this folder even if this one fails.
    if (settings)
        settings->setValue(QStringLiteral("savePathIcon"), Settings::folderOf(chosen));
    // The format comes from the file name's extension; none gives no format. The image is
    // encoded first and replaces the old file only once it is written whole: written straight
    // into the file, a full disk truncated the old image and still reported success.
    QByteArray image;
    QBuffer buffer(&image);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = QFileInfo(chosen).suffix().toLower().toLatin1();
    // The main icon is exported at the animation's current frame, the one on screen, not always
    // the first.
    const QImage shown
        = additional ? saveData->icon(true) : IconAnimation::shared().frameOf(saveData->getIcon());
    // Encoding comes before the backup, so a format that cannot be written leaves the old file and
    // its backups alone. A null image fails here too, with the same warning.
    if (!shown.save(&buffer, format.constData())) {
        Prompts::current().warning(this, tr("Erreur"), tr("Format incorrect."));
        return;
    }
    // An image the export replaces is kept as the document keeps the files it replaces.
    const BackupStore::Outcome kept = BackupStore::standard().keep(chosen);
    // Without a backup the old image would be lost for good, so the user must agree before it is
    // replaced.
    if (kept.kept == BackupStore::Kept::Failed
        && !FilePromptDialogs(this).writeWithoutBackup(chosen, kept.reason))
        return;
    if (writeAtomically(chosen, image) != WriteResult::Written)
        Prompts::current().warning(this, tr("Erreur"), tr("Format incorrect."));
}
