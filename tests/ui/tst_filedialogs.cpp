/*
 * Answers the questions raised while save files are opened and exported with the real dialogs
 * instead of canned replies. A test writes a small file into a fresh temporary folder, opens it as
 * a Savecard with a RecordingPrompts, and lets the export hook build a HeaderDialog on the save it
 * is given. What the dialog wrote is then checked in the bytes of the target file and, for PC
 * saves, in the open saves, which must not change. The comment dialog and the choice box are
 * driven directly, by mouse click and key press.
 */
#include "CardImage.h"
#include "CommentDialog.h"
#include "Config.h"
#include "FF8Text.h"
#include "HeaderDialog.h"
#include "PsSignature.h"
#include "PsnFacts.h"
#include "RecordingPrompts.h"
#include "SaveData.h"
#include "Savecard.h"
#include "SavecardFixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// The open file's questions answered by the real dialogs: the comment of a GME card, the
// properties of a single save and the region and code of PC saves written into a card.

using namespace CardImage;

namespace {

using namespace SavecardFixtures;

// The properties dialog in export mode, answered as a user choosing a region and a code.
bool chooseAmericaAndCode(SaveData *save)
{
    HeaderDialog dialog(save, nullptr, HeaderDialog::Export);
    auto *region = dialog.findChild<QComboBox *>(QStringLiteral("region"));
    auto *code = dialog.findChild<QComboBox *>(QStringLiteral("code"));
    region->setCurrentIndex(region->findText(QStringLiteral("Amérique")));
    code->setCurrentIndex(code->findText(QStringLiteral("SLUSP00892")));
    // save() is called without showing the dialog or running exec(). A QDialog's result starts as
    // Rejected, so true is returned only when save() has accepted the dialog.
    dialog.save();
    return dialog.result() == QDialog::Accepted;
}

} // namespace

class TestFileDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs this before each data row too, so rows that write the same file name do not see
    // each other's files.
    void init();

    void commentDialog_data();
    void commentDialog();
    void psvPropertiesKeepTheHeader();
    void pcFileExportToCardAsksRegionAndCode();
    void pcExportsLeaveTheOpenSavesAsTheyWere_data();
    void pcExportsLeaveTheOpenSavesAsTheyWere();
    void choiceBox_data();
    void choiceBox();

private:
    QString path(const QString &name) const { return dir->filePath(name); }
    // Assigning a new folder in init() destroys the previous one, which also removes it from disk.
    std::unique_ptr<QTemporaryDir> dir;
    QTemporaryDir configDir;
};

void TestFileDialogs::initTestCase()
{
    QVERIFY(configDir.isValid());
    // The settings live in a temporary folder that lasts as long as the test object. They are set
    // up here because initTestCase() runs before the first test builds a dialog.
    Config::init(configDir.filePath(QStringLiteral("Orvane.ini")));
}

void TestFileDialogs::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestFileDialogs::commentDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("ok-accepts") << "OK" << int(QDialog::Accepted);
    QTest::newRow("annuler-rejects") << "Annuler" << int(QDialog::Rejected);
}

void TestFileDialogs::commentDialog()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    CommentDialog dialog(QStringLiteral("Mon commentaire"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Commentaire"));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(dialog.text(), QStringLiteral("Mon commentaire"));
    dialog.findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("Fin du CD 4"));
    QCOMPARE(dialog.text(), QStringLiteral("Fin du CD 4"));
    // The button is found by its visible label. A changed label leaves the pointer null and stops
    // the test at the check below, before the click.
    QPushButton *pressed = nullptr;
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == button)
            pressed = candidate;
    }
    QVERIFY(pressed);
    // show() returns at once, while exec() would wait in its own event loop and the click after it
    // would never be sent.
    dialog.show();
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(dialog.result(), result);
}

// A PSV keeps its frame in its file header, where bytes 0 to 9 are not a block state.
void TestFileDialogs::psvPropertiesKeepTheHeader()
{
    RecordingPrompts prompts;
    QByteArray original = PsnFacts::oneBlockPsvHeader("BASLUS-00892FF0800") + ff8Block(0, QByteArray(), 35);
    QVERIFY(PsSignature::signPsv(original));
    QVERIFY(writeAll(path(QStringLiteral("a.psv")), original));
    Savecard card(path(QStringLiteral("a.psv")), prompts);
    SaveData *save = card.getSaves().at(0);
    QVERIFY(save->isFF8());
    QVERIFY(!save->isFree());
    const QByteArray frame = save->getMCHeader();

    HeaderDialog dialog(save, nullptr, HeaderDialog::Properties);
    QCheckBox *exists = dialog.findChild<QCheckBox *>(QStringLiteral("exists"));
    // isHidden() is asked rather than isVisible(): the dialog is never shown, so isVisible() would
    // be false for every widget in it.
    QVERIFY(exists && exists->isHidden());
    // Unchecking the box turns state 0x51 into 0xA1 on a card slot. Here the box is hidden, and
    // even when it is unchecked from code save() must leave the frame as it was.
    exists->setChecked(false);
    dialog.save();
    QCOMPARE(save->getMCHeader(), frame);
    QVERIFY(!save->isFree());

    QVERIFY(card.sauver());
    const QByteArray rewritten = readAll(path(QStringLiteral("a.psv")));
    // The signature is verified on its own and left out of the byte comparison, so everything else
    // in the file has to match what was first written.
    QVERIFY(PsnFacts::psvVerifies(rewritten));
    QCOMPARE(PsnFacts::withoutPsvSignature(rewritten), PsnFacts::withoutPsvSignature(original));
    QVERIFY(prompts.warnings.isEmpty());
}

// Follows one PC save into a whole card. The file is a 64-byte VGS header and 16 blocks of 8192
// bytes: block 0 holds the directory, block 1 the save, and the other 14 are zero.
void TestFileDialogs::pcFileExportToCardAsksRegionAndCode()
{
    RecordingPrompts prompts;
    prompts.onExportHeader = chooseAmericaAndCode;
    const QByteArray block = ff8Block(0, QByteArray(), 18);
    QVERIFY(writeAll(path(QStringLiteral("save01")), pcSaveFile(block)));
    Savecard card(path(QStringLiteral("save01")), prompts);

    QVERIFY(card.exportCard({ 0 }, path(QStringLiteral("card.vgs"))));
    QCOMPARE(prompts.exportHeaderCalls, 1);
    const QByteArray written = readAll(path(QStringLiteral("card.vgs")));
    QCOMPARE(written.size(), 64 + CardSize);
    QCOMPARE(written.left(64), vgsTemplate());
    const QByteArray image = written.mid(64);
    QCOMPARE(image.left(128), cardHeaderFrame());
    // Frame 0 of the directory is the card header, so the first slot's frame starts at byte 128.
    // Its name joins the chosen region and code with an identifier ending in the slot's number,
    // 00.
    QCOMPARE(image.mid(128, 128),
        directoryFrame(0x51,
            QByteArray("BASLUSP00892"
                       "042600",
                18)));
    QCOMPARE(image.mid(8192, 8192), card.getSaves().at(0)->save());
    QCOMPARE(gameDataOf(image.mid(8192, 8192)), gameDataOf(block));
    // The 14 remaining directory frames, at bytes 256 to 1920 of the image, must be marked free.
    for (int k = 1; k < 15; ++k)
        QCOMPARE(image.mid(128 + 128 * k, 128), freeFrame());
    QCOMPARE(image.mid(2 * 8192), QByteArray(14 * 8192, '\0'));

    Savecard readBack(path(QStringLiteral("card.vgs")), prompts);
    QCOMPARE(kinds(readBack.getSaves()), QStringLiteral("SFFFFFFFFFFFFFF"));
    QCOMPARE(readBack.getSaves().at(0)->getGameData(), gameDataOf(block));
}

// Two sources, three regions and two targets give 12 rows, named like "pc-file-to-new.mcr-Japon".
void TestFileDialogs::pcExportsLeaveTheOpenSavesAsTheyWere_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("target");
    for (const bool folder : { false, true }) {
        for (const char *region : { "Japon", "Europe", "Amérique" }) {
            for (const char *target : { "new.mcr", "new.psv" }) {
                QTest::addRow("%s-to-%s-%s", folder ? "pc-folder" : "pc-file", target, region)
                    << folder << QString::fromUtf8(region) << QString::fromLatin1(target);
            }
        }
    }
}

// The region and code chosen for the target are the target's: the open PC saves keep having no
// frame, read their names as before and are written back as before.
void TestFileDialogs::pcExportsLeaveTheOpenSavesAsTheyWere()
{
    QFETCH(bool, folder);
    QFETCH(QString, region);
    QFETCH(QString, target);
    RecordingPrompts prompts;
    prompts.onExportHeader = [region](SaveData *save) {
        HeaderDialog dialog(save, nullptr, HeaderDialog::Export);
        auto *regions = dialog.findChild<QComboBox *>(QStringLiteral("region"));
        regions->setCurrentIndex(regions->findText(region));
        dialog.save();
        return dialog.result() == QDialog::Accepted;
    };
    // The folder holds saves at positions 2 and 4 with gaps around them, so mixing up a position
    // in the list with a save's id would show.
    const QList<int> ids = folder ? QList<int> { 2, 4 } : QList<int> { 0 };
    for (int id : ids) {
        QByteArray raw = rawFF8Block(quint32(65 + id));
        // The two names take 12 bytes each, side by side at 408 and 420. They are fitted to that
        // length because a shorter replacement would shift the rest of the block.
        raw.replace(408, 12, Bytes::fitted(FF8Text::toFF8(QStringLiteral("Squall"), false), 12));
        raw.replace(420, 12, Bytes::fitted(FF8Text::toFF8(QStringLiteral("Linoa"), false), 12));
        QVERIFY(writeAll(path(folder ? pcSaveName(id) : QStringLiteral("save01")),
            pcSaveFile(SaveData(id, raw, QByteArray()).save())));
    }
    const std::unique_ptr<Savecard> card = folder
        ? std::make_unique<Savecard>(dir->path(), prompts, true)
        : std::make_unique<Savecard>(path(QStringLiteral("save01")), prompts);
    QVERIFY(card->isOk());
    // Fetches the save anew at each call, so the same function describes it before and after the
    // export. As strings, the values fit in one list that QCOMPARE can compare.
    const auto state = [&card](int id) {
        const SaveData *save = card->getSaves().at(id);
        return QStringList { QString::number(save->hasMCHeader()), QString::number(save->isJapanese()),
            QString::number(save->freq()), save->perso(0), save->perso(4) };
    };
    QList<QStringList> before;
    QList<QByteArray> files;
    for (int id : ids) {
        before.append(state(id));
        files.append(readAll(path(folder ? pcSaveName(id) : QStringLiteral("save01"))));
    }
    // Fixes the starting point: no frame, not Japanese, 60 Hz and readable names. Without it, two
    // equally wrong states would still compare equal later.
    QCOMPARE(before.first(),
        QStringList({ QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("60"),
            QStringLiteral("Squall"), QStringLiteral("Linoa") }));

    const bool toPsv = extension(target) == QLatin1String("psv");
    // A PSV takes a single save, so from the folder only save 2 goes there, while a card takes
    // both. Either way the region and code are asked once.
    QVERIFY(toPsv ? card->exportPsv(ids.first(), path(target)) : card->exportCard(ids, path(target)));
    QCOMPARE(prompts.exportHeaderCalls, 1);
    const QByteArray written = readAll(path(target));
    const char regionLetter = region == QLatin1String("Japon") ? 'I'
        : region == QLatin1String("Europe")                    ? 'E'
                                                               : 'A';
    // The region letter is the second character of the name. The name starts at 0x64 in a PSV and
    // at byte 10 of the frame at 128 on a card, which gives offsets 101 and 139.
    QCOMPARE(written.at(toPsv ? 0x64 + 1 : 128 + 11), regionLetter);

    for (int k = 0; k < ids.size(); ++k) {
        QCOMPARE(state(ids[k]), before[k]);
        // Writing the save back over its own file must give the bytes read before the export, so
        // nothing chosen for the target may have reached it.
        QVERIFY(folder ? card->savePCInFolder(ids[k]) : card->savePC(0));
        QCOMPARE(readAll(path(folder ? pcSaveName(ids[k]) : QStringLiteral("save01"))), files[k]);
    }
    QVERIFY(prompts.warnings.isEmpty());
}

void TestFileDialogs::choiceBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    // The answer is the index of the button: Return gives 0, the default passed to choice(), and
    // Escape gives 2, the last of the three.
    QTest::newRow("return-takes-the-default") << int(Qt::Key_Return) << 0;
    QTest::newRow("escape-takes-the-last") << int(Qt::Key_Escape) << 2;
}

// The real box of a choice: its buttons in order, the default one, Escape for the last.
void TestFileDialogs::choiceBox()
{
    QFETCH(int, key);
    QFETCH(int, answer);
    Prompts real;
    QStringList shown;
    QString defaultText;
    // choice() blocks until the box is answered, so the key press is queued beforehand and runs
    // inside the box's event loop. The locals captured by reference outlive it, as choice()
    // returns before they go.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton *button : box->buttons())
            shown.append(button->text());
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key(key));
    });
    const int chosen = real.choice(nullptr, QStringLiteral("Carte existante"), QStringLiteral("?"),
        { QStringLiteral("Ajouter à cette carte"), QStringLiteral("Remplacer"), QStringLiteral("Annuler") },
        0);
    QCOMPARE(chosen, answer);
    QCOMPARE(shown.size(), 3);
    QVERIFY(shown.contains(QStringLiteral("Remplacer")));
    QCOMPARE(defaultText, QStringLiteral("Ajouter à cette carte"));
}

// These tests build widgets, so they need the QApplication this macro creates.
QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
