/*
 * Drives a character editing page through its named widgets and compares the bytes that reach an
 * EditSession with the bytes expected. A test prepares the data and preview blocks, calls open()
 * to load them into the session and show one character, then edits widgets and reads the session
 * back. The blocks keep their state from before the edits, so they serve as the reference for what
 * must not change. Options such as the Japanese text flag have to be set before open(), which
 * passes them to the page. Expected offsets are mostly written as plain numbers inside a
 * character's record, so they check the page's layout independently.
 */
#include "Bytes.h"
#include "Data.h"
#include "EditSession.h"
#include "FF8Text.h"
#include "GameData.h"
#include "NameField.h"
#include "PageEdits.h"
#include "PersoEditor.h"
#include "SpinBoxDelegate.h"
#include "SpinBoxTyping.h"
#include "records/CharacterRecord.h"
#include "records/PreviewRecord.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRandomGenerator>
#include <QSet>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

namespace {
// The offset of byte field of character's record.
int record(int character, int field)
{
    // Record offsets count from the start of the game data block, so the result can be passed
    // straight to Bytes functions on data or written().
    return CharacterRecord(character).record().offset + field;
}

// Takes the generator by reference, so successive calls continue one sequence. A test that fills
// two blocks from one seed gets different bytes in each, and the same bytes on every run.
QByteArray randomBytes(QRandomGenerator &random, int size)
{
    // The array is created at its full size, then each byte is overwritten with a value from 0 to
    // 255, the bound of 256 being excluded.
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// -1 when equal, else the first offset where the two differ.
int firstDifference(const QByteArray &a, const QByteArray &b)
{
    // Comparing over the shorter length keeps at() inside both arrays.
    const int size = int(qMin(a.size(), b.size()));
    for (int i = 0; i < size; ++i)
        if (a.at(i) != b.at(i))
            return i;
    // When one array is a prefix of the other, the shorter length is the answer: 3 bytes against 5
    // with the same start give 3. A change of size therefore never passes as equal.
    return a.size() == b.size() ? -1 : size;
}
} // namespace

// Qt Test runs the private slots as tests, pairing a slot with the one of the same name ending in
// _data, which supplies its rows. init() and cleanup() surround every row, so a row starts with a
// new page and zeroed blocks.
class TestPersoEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void untouchedRoundTrip_data();
    void untouchedRoundTrip();
    void oneEditWritesOnlyItsField_data();
    void oneEditWritesOnlyItsField();
    void outsideWritesShowAtOnce_data();
    void outsideWritesShowAtOnce();
    void refillDropsUnsavedWidgets();
    void editsStayWithTheirCharacter();

    void modelAndWeaponBytes_data();
    void modelAndWeaponBytes();
    void compatibility_data();
    void compatibility();
    void storedExpShownWithoutCoupling_data();
    void storedExpShownWithoutCoupling();
    void levelAndExpCoupling();
    void bigExpTyped_data();
    void bigExpTyped();
    void typedLevelAndExp_data();
    void typedLevelAndExp();

    void nameWritten_data();
    void nameWritten();
    void untouchedNameKeepsItsBytes();
    void otherCharactersNameIsNotWritten();

    void advancedFieldsHiddenButWritten_data();
    void advancedFieldsHiddenButWritten();
    void flagBitsWritten();
    void statusAndGfBoxes();

    void unnamedIdentifiersSurvive_data();
    void unnamedIdentifiersSurvive();
    void unnamedIdentifierReplacedByChoice();
    void magicList();

private:
    // Call this after setting data, preview, japanese and advanced; changes made to them
    // afterwards do not reach the page until the next call.
    void open(int character);
    // Returns a reference to the session's block, so a later edit shows through it. A test that
    // needs a snapshot has to copy it into a GameData value.
    const GameData &written() const { return session.gameData(); }
    const SavePreview &writtenPreview() const { return session.preview(); }
    template <typename T> T *widget(const QString &name) const
    {
        // The search covers all descendants by object name and type. A misspelt name or wrong type
        // ends the program through qFatal() with the name printed, so callers can use the result
        // without a null check.
        T *found = editor->findChild<T *>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }

    // The session lives as long as the test object and is not reset by init(). Its earlier content
    // is replaced when open() loads the blocks.
    EditSession session;
    // Owned by the test and has no parent: init() creates it and cleanup() deletes it.
    PersoEditor *editor = nullptr;
    // The blocks open() loads into the session.
    GameData data;
    SavePreview preview;
    // Passed to fill() by open() to select the text encoding of names.
    bool japanese = false;
    bool advanced = false;
    // Owned here, since the testers are created without a parent. An empty list also tells open()
    // that none are attached to the current page yet.
    QList<QAbstractItemModelTester *> testers;
};

void TestPersoEditor::initTestCase()
{
    // This runs before the first data function, which matters because several rows take their
    // expected text from Data::weapons, Data::names and Data::magic while the rows are being
    // built.
    Data::fill();
}

void TestPersoEditor::init()
{
    // Zeroed blocks give untouched fields a known value. For example,
    // editsStayWithTheirCharacter() relies on character 6 having 0 hit points.
    data = GameData(GameDataSize, '\0');
    preview = SavePreview(SavePreviewSize, '\0');
    japanese = false;
    advanced = false;
    editor = new PersoEditor;
}

void TestPersoEditor::cleanup()
{
    // The testers watch models that belong to the page, so they go first, while those models still
    // exist. Clearing the list lets the next open() attach new ones.
    qDeleteAll(testers);
    testers.clear();
    delete editor;
    editor = nullptr;
}

// Loads the blocks into the session, fills the page from it and shows one character.
void TestPersoEditor::open(int character)
{
    // The session must hold the blocks before fill(), because the page takes its values from it.
    session.load(preview, data);
    editor->fill(&session, japanese);
    editor->updateMode(advanced);
    // Testers are attached at the first open() of a test; a second call keeps the same page and
    // would otherwise add duplicates. They stay active during the edits that follow and report a
    // model that breaks Qt's rules as a test failure.
    if (testers.isEmpty()) {
        // The magic list, the character list and every combo box of the page.
        QSet<QAbstractItemModel *> models;
        // A view and a combo box can share one model, as a combo box does with its own popup list.
        // The set keeps such a model once, so it gets a single tester.
        for (const QAbstractItemView *view : editor->findChildren<QAbstractItemView *>())
            models.insert(view->model());
        for (const QComboBox *combo : editor->findChildren<QComboBox *>())
            models.insert(combo->model());
        // Guards the search itself: if the magic list were not found among the views, its model
        // would go unwatched without any notice.
        QVERIFY(models.contains(widget<QTreeView>(QStringLiteral("magicList"))->model()));
        for (QAbstractItemModel *model : std::as_const(models))
            testers.append(
                new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }
    // The character is selected last, when the page is filled and the testers are already
    // watching, so the change of character is checked too.
    widget<QListWidget>(QStringLiteral("characterList"))->setCurrentRow(character);
}

void TestPersoEditor::untouchedRoundTrip_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("japaneseText");
    // Japanese rows multiply the seed by 1000, so random-japanese-3 uses seed 3000 and none of
    // them repeats the bytes of a Latin row.
    for (quint32 seed = 1; seed <= 6; ++seed) {
        QTest::addRow("random-latin-%u", seed) << seed << false;
        QTest::addRow("random-japanese-%u", seed) << seed * 1000 << true;
    }
}

// Showing every character writes nothing: the limit-break bytes that the tab's widgets
// cannot show (unused bits, a gunblade byte above 1, a completed technique not marked
// known, an indicator that is off with a setting) are kept as well.
void TestPersoEditor::untouchedRoundTrip()
{
    QFETCH(quint32, seed);
    QFETCH(bool, japaneseText);
    QRandomGenerator random(seed);
    // The order of these two calls is part of the seed's meaning: the preview takes the values
    // that follow those of the game data, and swapping them would change both blocks.
    data = randomBytes(random, GameDataSize);
    preview = randomBytes(random, SavePreviewSize);
    japanese = japaneseText;

    open(0);
    auto *list = widget<QListWidget>(QStringLiteral("characterList"));
    // Starts at 1 because open(0) has already shown character 0. Returning to row 0 afterwards
    // makes the page leave character 7 and show a character for the second time.
    for (int character = 1; character < 8; ++character)
        list->setCurrentRow(character);
    list->setCurrentRow(0);
    // A value still waiting in a spin box would be written by this call, so the comparison below
    // also covers a delayed write.
    editor->finishTyping();

    // Comparing through firstDifference() makes a failure print the offset of the first changed
    // byte instead of two whole blocks.
    QCOMPARE(firstDifference(written(), data), -1);
    QCOMPARE(firstDifference(writtenPreview(), preview), -1);
}

void TestPersoEditor::oneEditWritesOnlyItsField_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("character");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<ByteField>("field");
    // A row pairs a widget's object name with the field it may change. The seed and character are
    // part of the row name because the same widgets are listed for two characters.
    const auto row = [](quint32 seed, int character, const QString &widget, const ByteField &field) {
        QTest::addRow("seed-%u-character-%d-%s", seed, character, qPrintable(widget))
            << seed << character << widget << field;
    };
    for (quint32 seed = 1; seed <= 2; ++seed) {
        // Seeds 1 and 2 give characters 3 and 6, so an offset that is right for one record but
        // wrong for another is noticed.
        const int character = int(seed) * 3;
        const CharacterRecord r(character);
        // The four flag widgets share one byte, so these rows show that nothing outside that byte
        // changes. flagBitsWritten() checks the separate bits.
        row(seed, character, QStringLiteral("available"), r.flags());
        row(seed, character, QStringLiteral("lock1"), r.flags());
        row(seed, character, QStringLiteral("lock2"), r.flags());
        row(seed, character, QStringLiteral("unknown5"), r.flags());
        row(seed, character, QStringLiteral("currentHp"), r.currentHp());
        row(seed, character, QStringLiteral("hpBonus"), r.hpBonus());
        row(seed, character, QStringLiteral("exp"), r.exp());
        // The level has no field of its own. Editing it changes the experience, so its row expects
        // the same field as the exp row.
        row(seed, character, QStringLiteral("level"), r.exp());
        row(seed, character, QStringLiteral("kills"), r.kills());
        row(seed, character, QStringLiteral("kos"), r.kos());
        row(seed, character, QStringLiteral("model"), r.model());
        row(seed, character, QStringLiteral("weapon"), r.weapon());
        row(seed, character, QStringLiteral("costume"), r.costume());
        row(seed, character, QStringLiteral("command4"), r.command4());
        row(seed, character, QStringLiteral("unknown1"), r.unknown1());
        row(seed, character, QStringLiteral("unknown2"), r.unknown2());
        row(seed, character, QStringLiteral("unknown3"), r.unknown3());
        row(seed, character, QStringLiteral("unknown4"), r.unknown4());
        row(seed, character, QStringLiteral("elemental0"), r.elementalAttack());
        row(seed, character, QStringLiteral("mental0"), r.mentalAttack());
        for (int k = 0; k < CharacterRecord::StatBonusCount; ++k)
            row(seed, character, QStringLiteral("statBonus%1").arg(k), r.statBonus(k));
        for (int k = 0; k < CharacterRecord::StatusCount; ++k)
            row(seed, character, QStringLiteral("status%1").arg(k), r.statuses());
        // Takes every fifth index, 0, 5, 10 and so on, as a sample. The check box of an index
        // changes a bit in a field shared by the GFs, while its compatibility has a separate
        // field.
        for (int g = 0; g < CharacterRecord::GfCount; g += 5) {
            row(seed, character, QStringLiteral("gf%1").arg(g), r.junctionedGfs());
            row(seed, character, QStringLiteral("compatibility%1").arg(g), r.compatibility(g));
        }
        for (int k = 0; k < CharacterRecord::CommandCount; ++k)
            row(seed, character, QStringLiteral("command%1").arg(k), r.command(k));
        for (int k = 0; k < CharacterRecord::AbilityCount; ++k)
            row(seed, character, QStringLiteral("ability%1").arg(k), r.ability(k));
        for (int k = 0; k < CharacterRecord::StatJunctionCount; ++k)
            row(seed, character, QStringLiteral("statJunction%1").arg(k), r.statJunction(k));
        for (int k = 0; k < CharacterRecord::DefenceJunctionCount; ++k) {
            // Widget number 0 is the attack junction, listed above, so defence slot k is shown by
            // widget k + 1: slot 0 is elemental1.
            row(seed, character, QStringLiteral("elemental%1").arg(k + 1), r.elementalDefence(k));
            row(seed, character, QStringLiteral("mental%1").arg(k + 1), r.mentalDefence(k));
        }
    }
    // The name is the one field here that lies in the preview block. Characters 0 and 4 have an
    // editable name there; otherCharactersNameIsNotWritten() covers one that does not.
    row(3, 0, QStringLiteral("name"), PreviewRecord::name(PreviewRecord::Squall));
    row(3, 4, QStringLiteral("name"), PreviewRecord::name(PreviewRecord::Rinoa));
}

// An edit of one widget on random blocks writes its own field and no other byte.
void TestPersoEditor::oneEditWritesOnlyItsField()
{
    QFETCH(quint32, seed);
    QFETCH(int, character);
    QFETCH(QString, widget);
    QFETCH(ByteField, field);
    data = randomGameData(seed);
    preview = randomPreview(seed);
    open(character);
    // The local variable widget, made by QFETCH, hides the member function of the same name, so
    // the call needs this->.
    editLikeAUser(this->widget<QWidget>(widget));
    verifyOnlyFieldChanged(session, preview, data, field);
}

void TestPersoEditor::outsideWritesShowAtOnce_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("shown");
    const CharacterRecord r(2);
    const auto row = [](const char *name, const ByteField &at, const QByteArray &bytes, const char *widget,
                         const QString &shown) {
        QTest::newRow(name) << int(at.block) << at.offset << bytes << QString::fromLatin1(widget) << shown;
    };
    // Numbers are stored with the low byte first: e8 03 is 0x03E8, or 1000, and c4 09 00 00 is
    // 0x09C4, or 2500. The next row expects level 3 for that experience, from 2500 / 1000 + 1 in
    // whole numbers.
    row("current-hp", r.currentHp(), QByteArray::fromHex("e803"), "currentHp", QStringLiteral("1000"));
    row("exp", r.exp(), QByteArray::fromHex("c4090000"), "exp", QStringLiteral("2500"));
    row("exp-gives-the-level", r.exp(), QByteArray::fromHex("c4090000"), "level", QStringLiteral("3"));
    // f0 49 02 00 is 0x000249F0, or 150000. Divided by 1000 it would give level 151, but the level
    // shown stops at 100.
    row("exp-beyond-level-100-kept", r.exp(), QByteArray::fromHex("f0490200"), "level",
        QStringLiteral("100"));
    row("model", r.model(), QByteArray::fromHex("c8"), "model", QStringLiteral("200"));
    row("weapon", r.weapon(), QByteArray::fromHex("20"), "weapon", Data::weapons.at(32));
    // 04 sets bit 2 alone. A ticked box is expected as "2", the numeric value of Qt::Checked.
    row("flags-lock2", r.flags(), QByteArray::fromHex("04"), "lock2", QStringLiteral("2"));
    // unknown5 shows the upper five bits of the flag byte: 0xA8 is 168, and 168 shifted right by 3
    // is 21.
    row("flags-unknown5", r.flags(), QByteArray::fromHex("a8"), "unknown5", QStringLiteral("21"));
    row("status", r.statuses(), QByteArray::fromHex("08"), "status3", QStringLiteral("2"));
    // The bytes 00 80 form 0x8000, where bit 15 is the one set, hence the box gf15.
    row("junctioned-gf", r.junctionedGfs(), QByteArray::fromHex("0080"), "gf15", QStringLiteral("2"));
    // The compatibility is shown as 6000 minus the stored value, so the stored 1000 appears as
    // 5000.
    row("compatibility", r.compatibility(9), QByteArray::fromHex("e803"), "compatibility9",
        QStringLiteral("5000"));
    row("command-without-a-name", r.command(1), QByteArray::fromHex("c8"), "command1", QStringLiteral("200"));
    row("stat-junction", r.statJunction(4), QByteArray::fromHex("02"), "statJunction4", Data::magic.at(2));
    row("mental-defence", r.mentalDefence(3), QByteArray::fromHex("05"), "mental4", Data::magic.at(5));
    row("costume", r.costume(), QByteArray::fromHex("01"), "costume", QStringLiteral("1"));
    // The page shows character 2 while the hit points of character 3 are written, so the field
    // must keep the 0 of its own record.
    row("other-character-not-shown", CharacterRecord(3).currentHp(), QByteArray::fromHex("e803"), "currentHp",
        QStringLiteral("0"));
}

// A write into the session at bytes the page shows, as the hexadecimal page makes it,
// shows at once, and showing it writes nothing back.
void TestPersoEditor::outsideWritesShowAtOnce()
{
    QFETCH(int, block);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, widget);
    QFETCH(QString, shown);
    open(2);
    // The write bypasses the widgets. The page has to learn of it from the session, as the test
    // does not call fill() again.
    QVERIFY(session.write(GameBlock(block), offset, bytes));
    const GameData expected = written();
    QCOMPARE(shownValue(this->widget<QWidget>(widget)), shown);
    QCOMPARE(firstDifference(written(), expected), -1);
}

// Filling from other bytes shows them and writes none of the widgets' earlier values into them.
void TestPersoEditor::refillDropsUnsavedWidgets()
{
    open(0);
    // setValue() is expected to reach the session at once: the comparison below is made without
    // finishTyping().
    widget<QSpinBox>(QStringLiteral("currentHp"))->setValue(1234);
    GameData first = data;
    Bytes::setU16(first, record(0, 0), 1234);
    QCOMPARE(firstDifference(written(), first), -1);

    // Every byte is 0x11, so a 16-bit field reads 0x1111. Any value left over from the first
    // session would stand out against it.
    const GameData second(GameDataSize, '\x11');
    EditSession other;
    other.load(SavePreview(SavePreviewSize, '\0'), second);
    // The page is moved to another session while it still shows the edited 1234. finishTyping()
    // then gives a pending value its chance to be written into the wrong session.
    editor->fill(&other, false);
    editor->finishTyping();

    QCOMPARE(firstDifference(other.gameData(), second), -1);
    QCOMPARE(widget<QSpinBox>(QStringLiteral("currentHp"))->value(), 0x1111);
    // written() still reads the first session, which must keep its edit and receive nothing from
    // the page's new content.
    QCOMPARE(firstDifference(written(), first), -1);
}

void TestPersoEditor::editsStayWithTheirCharacter()
{
    open(3);
    widget<QSpinBox>(QStringLiteral("currentHp"))->setValue(4321);
    QCOMPARE(Bytes::u16(written(), record(3, 0)), 4321);
    // Leaving the character must neither lose its 4321 nor carry it into record 6. Coming back
    // then reads it from the session again.
    widget<QListWidget>(QStringLiteral("characterList"))->setCurrentRow(6);
    QCOMPARE(Bytes::u16(written(), record(3, 0)), 4321);
    QCOMPARE(Bytes::u16(written(), record(6, 0)), 0);
    QCOMPARE(widget<QSpinBox>(QStringLiteral("currentHp"))->value(), 0);
    widget<QListWidget>(QStringLiteral("characterList"))->setCurrentRow(3);
    QCOMPARE(widget<QSpinBox>(QStringLiteral("currentHp"))->value(), 4321);
}

void TestPersoEditor::modelAndWeaponBytes_data()
{
    QTest::addColumn<int>("modelByte");
    QTest::addColumn<int>("weaponByte");
    QTest::addColumn<QString>("modelText");
    QTest::addColumn<QString>("weaponText");
    // Weapon 30 has a name but no icon, so the two are checked separately. For bytes past the
    // named entries, such as model 11 or weapon 33, the text is the number itself.
    QTest::newRow("model-200-weapon-30-without-icon")
        << 200 << 30 << QStringLiteral("200") << Data::weapons.at(30);
    QTest::newRow("model-10-weapon-32") << 10 << 32 << Data::names.at(10) << Data::weapons.at(32);
    QTest::newRow("model-11-weapon-33") << 11 << 33 << QStringLiteral("11") << QStringLiteral("33");
    QTest::newRow("model-255-weapon-255") << 255 << 255 << QStringLiteral("255") << QStringLiteral("255");
}

void TestPersoEditor::modelAndWeaponBytes()
{
    QFETCH(int, modelByte);
    QFETCH(int, weaponByte);
    QFETCH(QString, modelText);
    QFETCH(QString, weaponText);
    // Offset 8 of the record is the model byte and offset 9 the weapon byte.
    Bytes::setU8(data, record(2, 8), quint8(modelByte));
    Bytes::setU8(data, record(2, 9), quint8(weaponByte));
    open(2);

    auto *model = widget<QComboBox>(QStringLiteral("model"));
    auto *weapon = widget<QComboBox>(QStringLiteral("weapon"));
    // With one entry for each of the 256 byte values, the index equals the stored byte and a value
    // without a name can still be shown and kept.
    QCOMPARE(model->count(), 256);
    QCOMPARE(weapon->count(), 256);
    QCOMPARE(model->currentIndex(), modelByte);
    QCOMPARE(model->currentText(), modelText);
    QCOMPARE(weapon->currentText(), weaponText);
    if (weaponByte >= 28)
        QVERIFY(weapon->itemIcon(weaponByte).isNull());

    QCOMPARE(Bytes::u8(written(), record(2, 8)), modelByte);
    QCOMPARE(Bytes::u8(written(), record(2, 9)), weaponByte);
}

void TestPersoEditor::compatibility_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("storedAfterEdit");
    QTest::addColumn<QString>("labelAfterEdit");
    // The spin box shows 6000 minus the stored value, and the label shows a fifth of that: stored
    // 0 gives 6000 and 1200. Setting 1000 stores 5000 and labels it 200.
    QTest::newRow("stored-0-shows-6000")
        << 0 << 6000 << QStringLiteral("(1200)") << 1000 << 5000 << QStringLiteral("(200)");
    // The largest 16-bit value gives 6000 - 65535 = -59535, so the spin box must accept negative
    // numbers. Setting -7 stores 6007, and -7 / 5 is cut toward zero to -1.
    QTest::newRow("stored-65535-shows-minus-59535")
        << 65535 << -59535 << QStringLiteral("(-11907)") << -7 << 6007 << QStringLiteral("(-1)");
    QTest::newRow("stored-6000-shows-0")
        << 6000 << 0 << QStringLiteral("(0)") << 6000 << 0 << QStringLiteral("(1200)");
}

void TestPersoEditor::compatibility()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(QString, label);
    QFETCH(int, edited);
    QFETCH(int, storedAfterEdit);
    QFETCH(QString, labelAfterEdit);
    // The 16 values take two bytes each from offset 112, so number 9 is at 130. They start out
    // equal, so a spin box tied to the wrong offset shows up in the edit below rather than in the
    // first checks.
    for (int g = 0; g < 16; ++g)
        Bytes::setU16(data, record(5, 112 + 2 * g), quint16(stored));
    open(5);
    for (int g = 0; g < 16; ++g) {
        QCOMPARE(widget<QSpinBox>(QStringLiteral("compatibility%1").arg(g))->value(), shown);
        QCOMPARE(widget<QLabel>(QStringLiteral("compatibilityLabel%1").arg(g))->text(), label);
    }
    for (int g = 0; g < 16; ++g)
        QCOMPARE(Bytes::u16(written(), record(5, 112 + 2 * g)), stored);

    widget<QSpinBox>(QStringLiteral("compatibility9"))->setValue(edited);
    QCOMPARE(widget<QLabel>(QStringLiteral("compatibilityLabel9"))->text(), labelAfterEdit);
    // The neighbouring number 8 is checked to show that editing number 9 changes neither another
    // label nor another stored value.
    QCOMPARE(widget<QLabel>(QStringLiteral("compatibilityLabel8"))->text(), label);
    QCOMPARE(Bytes::u16(written(), record(5, 112 + 2 * 9)), storedAfterEdit);
    QCOMPARE(Bytes::u16(written(), record(5, 112 + 2 * 8)), stored);
}

void TestPersoEditor::storedExpShownWithoutCoupling_data()
{
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<int>("level");
    // The level is the experience divided by 1000 in whole numbers, plus 1, held at 100: 999 gives
    // 1, 2500 gives 3, and 100000 would give 101 but shows 100.
    QTest::newRow("exp-0-level-1") << 0u << 1;
    QTest::newRow("exp-999-level-1") << 999u << 1;
    QTest::newRow("exp-2500-level-3") << 2500u << 3;
    QTest::newRow("exp-99999-level-100") << 99999u << 100;
    QTest::newRow("exp-100000-stays") << 100000u << 100;
    // The largest unsigned 32-bit value is beyond what a QSpinBox can hold in its int, which is
    // why the experience is read from a QDoubleSpinBox. A double represents it exactly.
    QTest::newRow("exp-max-stays") << 4294967295u << 100;
}

void TestPersoEditor::storedExpShownWithoutCoupling()
{
    QFETCH(quint32, stored);
    QFETCH(int, level);
    // The character shown before holds another level, so filling changes both fields.
    Bytes::setU32(data, record(0, 4), 55555);
    Bytes::setU32(data, record(1, 4), stored);
    // Character 0 shows level 56 from 55555. Moving on to character 1 changes the level box, and
    // if that counted as an edit, a stored 2500 would be replaced by 2000, the first experience of
    // level 3.
    open(0);
    widget<QListWidget>(QStringLiteral("characterList"))->setCurrentRow(1);

    QCOMPARE(widget<QDoubleSpinBox>(QStringLiteral("exp"))->value(), double(stored));
    QCOMPARE(widget<QSpinBox>(QStringLiteral("level"))->value(), level);
    QCOMPARE(Bytes::u32(written(), record(1, 4)), stored);
    QCOMPARE(Bytes::u32(written(), record(0, 4)), 55555u);
}

void TestPersoEditor::levelAndExpCoupling()
{
    open(0);
    auto *exp = widget<QDoubleSpinBox>(QStringLiteral("exp"));
    auto *level = widget<QSpinBox>(QStringLiteral("level"));
    // Setting the experience moves the level but keeps the exact amount. In the other direction, a
    // level sets the first experience it needs: level 4 gives (4 - 1) * 1000 = 3000, and going
    // back to 3 gives 2000, not the earlier 2500.
    exp->setValue(2500);
    QCOMPARE(level->value(), 3);
    QCOMPARE(exp->value(), 2500.0);
    level->setValue(4);
    QCOMPARE(exp->value(), 3000.0);
    level->setValue(3);
    QCOMPARE(exp->value(), 2000.0);
    QCOMPARE(Bytes::u32(written(), record(0, 4)), 2000u);
}

void TestPersoEditor::bigExpTyped_data()
{
    QTest::addColumn<double>("startExp");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("finalExp");
    // 4000 is level 5. An amount past the range of level 100, entered from a lower level, ends at
    // the first experience of level 100, 99 * 1000 = 99000.
    QTest::newRow("from-level-5-ends-at-99000") << 4000.0 << 100000.0 << 99000.0;
    QTest::newRow("from-level-5-huge-ends-at-99000") << 4000.0 << 4294967295.0 << 99000.0;
    // 99500 is already level 100, so the level does not change and the amount entered stays as it
    // is.
    QTest::newRow("at-level-100-keeps-typed") << 99500.0 << 150000.0 << 150000.0;
}

void TestPersoEditor::bigExpTyped()
{
    QFETCH(double, startExp);
    QFETCH(double, typed);
    QFETCH(double, finalExp);
    Bytes::setU32(data, record(7, 4), quint32(startExp));
    open(7);
    widget<QDoubleSpinBox>(QStringLiteral("exp"))->setValue(typed);
    QCOMPARE(widget<QSpinBox>(QStringLiteral("level"))->value(), 100);
    QCOMPARE(widget<QDoubleSpinBox>(QStringLiteral("exp"))->value(), finalExp);
    QCOMPARE(Bytes::u32(written(), record(7, 4)), quint32(finalExp));
}

void TestPersoEditor::typedLevelAndExp_data()
{
    QTest::addColumn<quint32>("storedExp");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Finish>("finish");
    QTest::addColumn<int>("level");
    QTest::addColumn<quint32>("exp");
    const QString exp = QStringLiteral("exp");
    const QString level = QStringLiteral("level");
    // This case depends on ignoring prefixes. If the level followed the unfinished 15000 it would
    // drop to 16, and the final 150000 would then be entered from below level 100 and come down to
    // 99000.
    QTest::newRow("exp-150000-at-level-100-enter")
        << 99500u << exp << QStringLiteral("150000") << Finish::Enter << 100 << 150000u;
    QTest::newRow("exp-150000-at-level-100-focus-out")
        << 99500u << exp << QStringLiteral("150000") << Finish::FocusOut << 100 << 150000u;
    // Finish::None leaves the typed text unconfirmed, so the value has to be taken up by the
    // finishTyping() call in the test.
    QTest::newRow("exp-150000-at-level-100-saved-while-typing")
        << 99500u << exp << QStringLiteral("150000") << Finish::None << 100 << 150000u;
    QTest::newRow("exp-2500-from-level-1")
        << 0u << exp << QStringLiteral("2500") << Finish::Enter << 3 << 2500u;
    QTest::newRow("exp-100000-from-level-5-comes-down")
        << 4000u << exp << QStringLiteral("100000") << Finish::Enter << 100 << 99000u;
    // 11500 is already level 12. Confirming the same level must not reset the experience to 11000,
    // the first amount of that level.
    QTest::newRow("level-12-retyped-keeps-exp")
        << 11500u << level << QStringLiteral("12") << Finish::Enter << 12 << 11500u;
    QTest::newRow("level-100-retyped-keeps-exp-beyond")
        << 150000u << level << QStringLiteral("100") << Finish::FocusOut << 100 << 150000u;
    // A level that does change sets its first experience: (25 - 1) * 1000 = 24000.
    QTest::newRow("level-25-typed-sets-its-first-exp")
        << 11500u << level << QStringLiteral("25") << Finish::Enter << 25 << 24000u;
    QTest::newRow("level-25-saved-while-typing")
        << 11500u << level << QStringLiteral("25") << Finish::None << 25 << 24000u;
}

// The two fields follow each other on the finished value, not on every typed prefix.
void TestPersoEditor::typedLevelAndExp()
{
    QFETCH(quint32, storedExp);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(Finish, finish);
    QFETCH(int, level);
    QFETCH(quint32, exp);
    Bytes::setU32(data, record(2, 4), storedExp);
    open(2);
    // The row names either the level or the exp box. They are different classes, so the lookup
    // uses QAbstractSpinBox, the base they share.
    typeValue(widget<QAbstractSpinBox>(field), typed, finish);
    // What the edit view does on "&Sauver", the save shortcut leaving the field focused.
    editor->finishTyping();
    QCOMPARE(widget<QSpinBox>(QStringLiteral("level"))->value(), level);
    QCOMPARE(widget<QDoubleSpinBox>(QStringLiteral("exp"))->value(), double(exp));
    QCOMPARE(Bytes::u32(written(), record(2, 4)), exp);
}

void TestPersoEditor::nameWritten_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("japaneseText");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The name field has 12 bytes, of which 11 can hold text and the rest is zero. "Squall Leon"
    // is exactly 11 characters with its space. The fields start at offset 20 for character 0 and
    // 32 for character 4.
    QTest::newRow("squall-over-long-cut-to-11")
        << 0 << 20 << false << QStringLiteral("Squall Leonhart") << QStringLiteral("Squall Leon");
    QTest::newRow("rinoa-over-long-cut-to-11")
        << 4 << 32 << false << QStringLiteral("Rinoa Heartilly") << QStringLiteral("Rinoa Heart");
    QTest::newRow("short-name-padded")
        << 0 << 20 << false << QStringLiteral("Leon") << QStringLiteral("Leon");
    QTest::newRow("exactly-11-letters")
        << 4 << 32 << false << QStringLiteral("Abcdefghijk") << QStringLiteral("Abcdefghijk");
    // Six kanji take two bytes each: the sixth would be split, so it is dropped.
    QTest::newRow("japanese-pair-not-split")
        << 0 << 20 << true << QStringLiteral("悪安暗闇以異") << QStringLiteral("悪安暗闇以");
    QTest::newRow("empty-name") << 4 << 32 << false << QString() << QString();
}

void TestPersoEditor::nameWritten()
{
    QFETCH(int, character);
    QFETCH(int, offset);
    QFETCH(bool, japaneseText);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    japanese = japaneseText;
    // A non-zero fill makes old bytes visible if they remain after a short name, and shows any
    // write before or after the field.
    preview.fill('\x45');
    const SavePreview stored = preview;
    open(character);
    auto *name = widget<QLineEdit>(QStringLiteral("name"));
    QVERIFY(name->isEnabled());
    name->setText(typed);

    QByteArray expected = FF8Text::toFF8(kept, japaneseText);
    QVERIFY(expected.size() <= 11);
    // Pads to the 12 bytes of the field: "Leon" gets 8 zero bytes, the five kanji kept take 10
    // bytes and get 2, and an empty name becomes 12 zeros. With the text at 11 bytes at most, one
    // zero always remains.
    expected.append(QByteArray(12 - expected.size(), '\0'));
    QCOMPARE(writtenPreview().mid(offset, 12), expected);
    QCOMPARE(writtenPreview().left(offset), stored.left(offset));
    QCOMPARE(writtenPreview().mid(offset + 12), stored.mid(offset + 12));
}

void TestPersoEditor::untouchedNameKeepsItsBytes()
{
    // "Squall" then a zero byte and bytes the name does not show.
    const QByteArray field
        = FF8Text::toFF8(QStringLiteral("Squall"), false) + QByteArray("\0\x45\x46\x47\x48\x49", 6);
    // The tail above is given with an explicit length of 6, because a QByteArray made from a plain
    // string would end at its first zero byte. Six letters and six more bytes fill the field.
    QCOMPARE(field.size(), 12);
    preview.replace(20, 12, field);
    const SavePreview stored = preview;
    open(0);
    auto *name = widget<QLineEdit>(QStringLiteral("name"));
    QCOMPARE(name->text(), QStringLiteral("Squall"));
    // Moving to character 4 puts another name in the same line edit. Neither the change nor the
    // departure may write, or the bytes hidden behind the zero would be lost.
    widget<QListWidget>(QStringLiteral("characterList"))->setCurrentRow(4);
    QCOMPARE(writtenPreview(), stored);

    // Typed back to the name shown, the name gets its stored bytes back.
    widget<QListWidget>(QStringLiteral("characterList"))->setCurrentRow(0);
    name->setText(QStringLiteral("Squal"));
    // A name that differs from the stored one is written as a fresh encoding of the whole field,
    // so the hidden tail is gone at this point. The next step expects it to come back.
    QCOMPARE(writtenPreview().mid(20, 12), NameField::encoded(QStringLiteral("Squal"), false));
    name->setText(QStringLiteral("Squall"));
    QCOMPARE(writtenPreview(), stored);
}

void TestPersoEditor::otherCharactersNameIsNotWritten()
{
    preview.fill('\x50');
    const SavePreview stored = preview;
    open(2);
    auto *name = widget<QLineEdit>(QStringLiteral("name"));
    // For character 2 the line edit is disabled and shows the name from Data::names instead of
    // text from the preview.
    QVERIFY(!name->isEnabled());
    QCOMPARE(name->text(), Data::names.at(2));
    // A disabled line edit still accepts setText() from code and signals the change, so the page
    // itself has to refuse the write.
    name->setText(QStringLiteral("Kinneas"));
    QCOMPARE(writtenPreview(), stored);
}

void TestPersoEditor::advancedFieldsHiddenButWritten_data()
{
    QTest::addColumn<bool>("advanced");
    QTest::newRow("mode-off-hidden") << false;
    QTest::newRow("mode-on-shown") << true;
}

void TestPersoEditor::advancedFieldsHiddenButWritten()
{
    QFETCH(bool, advanced);
    // The row's value hides the member of the same name. open() passes the member to updateMode(),
    // so it must be set through this->.
    this->advanced = advanced;
    const int fields[] = { 83, 90, 111, 149, 151 };
    // Distinct non-zero values reveal a field that is cleared or mixed up with another: offset 83
    // gets 200 + 33 = 233 and offset 149 gets 249, the largest, which still fits a byte.
    for (int field : fields)
        Bytes::setU8(data, record(6, field), quint8(200 + field % 50));
    Bytes::setU8(data, record(6, 148), quint8(0xA8)); // "5 :" holds 21
    const GameData stored = data;
    open(6);

    // isHidden() tells whether the widget itself was hidden. isVisible() would be false in both
    // rows as long as the window is not shown.
    QCOMPARE(widget<QGroupBox>(QStringLiteral("unknownGroup"))->isHidden(), !advanced);
    QCOMPARE(widget<QSpinBox>(QStringLiteral("command4"))->isHidden(), !advanced);
    QCOMPARE(widget<QLabel>(QStringLiteral("command4Label"))->isHidden(), !advanced);
    QCOMPARE(widget<QSpinBox>(QStringLiteral("unknown5"))->value(), 21);
    QCOMPARE(firstDifference(written(), stored), -1);

    // These edits are made in both rows, so a hidden widget must stay connected to its byte. For
    // unknown5, 31 shifted left by 3 gives 0xF8, and the three low bits stay clear.
    widget<QSpinBox>(QStringLiteral("command4"))->setValue(7);
    widget<QSpinBox>(QStringLiteral("unknown2"))->setValue(8);
    widget<QSpinBox>(QStringLiteral("unknown5"))->setValue(31);
    QCOMPARE(Bytes::u8(written(), record(6, 83)), 7);
    QCOMPARE(Bytes::u8(written(), record(6, 111)), 8);
    QCOMPARE(Bytes::u8(written(), record(6, 148)), 0xF8);
}

// Each box and the spin box of the flag byte write their own bits and keep the others.
void TestPersoEditor::flagBitsWritten()
{
    Bytes::setU8(data, record(1, 148), 0x00);
    Bytes::setU8(data, record(2, 148), 0xFA);
    open(1);
    // available is bit 0, lock1 bit 1, lock2 bit 2, and unknown5 takes bits 3 to 7. Starting from
    // 0 the result is 1 + 4 + 3 * 8 = 29, or 0x1D.
    widget<QCheckBox>(QStringLiteral("available"))->setChecked(true);
    widget<QCheckBox>(QStringLiteral("lock2"))->setChecked(true);
    widget<QSpinBox>(QStringLiteral("unknown5"))->setValue(3);
    QCOMPARE(Bytes::u8(written(), record(1, 148)), 0x1D);

    widget<QListWidget>(QStringLiteral("characterList"))->setCurrentRow(2);
    // The second record starts with most bits set, to show that the others are kept: 0xFA gains
    // bit 0 and becomes 0xFB, loses bit 1 and becomes 0xF9, then loses its upper five bits and
    // leaves 0x01.
    widget<QCheckBox>(QStringLiteral("available"))->setChecked(true);
    QCOMPARE(Bytes::u8(written(), record(2, 148)), 0xFB);
    widget<QCheckBox>(QStringLiteral("lock1"))->setChecked(false);
    QCOMPARE(Bytes::u8(written(), record(2, 148)), 0xF9);
    widget<QSpinBox>(QStringLiteral("unknown5"))->setValue(0);
    QCOMPARE(Bytes::u8(written(), record(2, 148)), 0x01);
}

void TestPersoEditor::statusAndGfBoxes()
{
    // Box number n stands for bit n. 0x81 ticks status0 and status7, and 0x8001 in the 16-bit GF
    // field ticks gf0 and gf15.
    Bytes::setU8(data, record(4, 150), 0x81);
    Bytes::setU16(data, record(4, 88), 0x8001);
    open(4);
    QVERIFY(widget<QCheckBox>(QStringLiteral("status0"))->isChecked());
    QVERIFY(widget<QCheckBox>(QStringLiteral("status7"))->isChecked());
    QVERIFY(!widget<QCheckBox>(QStringLiteral("status3"))->isChecked());
    QVERIFY(widget<QCheckBox>(QStringLiteral("gf15"))->isChecked());
    QCOMPARE(widget<QCheckBox>(QStringLiteral("gf3"))->text(), Data::gfnames.at(3));

    widget<QCheckBox>(QStringLiteral("status0"))->setChecked(false);
    widget<QCheckBox>(QStringLiteral("status3"))->setChecked(true);
    widget<QCheckBox>(QStringLiteral("gf0"))->setChecked(false);
    widget<QCheckBox>(QStringLiteral("gf9"))->setChecked(true);
    // Bit 0 goes and bit 3 comes, so 0x81 becomes 0x88. In the GF field bit 0 goes and bit 9
    // comes, which reaches into the high byte: 0x8001 becomes 0x8200.
    QCOMPARE(Bytes::u8(written(), record(4, 150)), 0x88);
    QCOMPARE(Bytes::u16(written(), record(4, 88)), 0x8200);
}

void TestPersoEditor::unnamedIdentifiersSurvive_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("named");
    QTest::addColumn<int>("stored");
    // The named column is how many identifiers have a name, counted from 0. With 116 names, 115 is
    // the last named command and 116 the first without one; the rows for 56 and 57 test the same
    // edge for magic.
    QTest::newRow("command-116") << QStringLiteral("command0") << 80 << 116 << 116;
    QTest::newRow("command-115-named") << QStringLiteral("command2") << 82 << 116 << 115;
    QTest::newRow("ability-200") << QStringLiteral("ability3") << 87 << 116 << 200;
    QTest::newRow("stat-junction-57") << QStringLiteral("statJunction0") << 92 << 57 << 57;
    QTest::newRow("stat-junction-56-named") << QStringLiteral("statJunction8") << 100 << 57 << 56;
    QTest::newRow("elemental-attack-255") << QStringLiteral("elemental0") << 101 << 57 << 255;
    QTest::newRow("mental-attack-99") << QStringLiteral("mental0") << 102 << 57 << 99;
    QTest::newRow("elemental-defence-4-130") << QStringLiteral("elemental4") << 106 << 57 << 130;
    QTest::newRow("mental-defence-1-60") << QStringLiteral("mental1") << 107 << 57 << 60;
}

void TestPersoEditor::unnamedIdentifiersSurvive()
{
    QFETCH(QString, combo);
    QFETCH(int, field);
    QFETCH(int, named);
    QFETCH(int, stored);
    Bytes::setU8(data, record(0, field), quint8(stored));
    // 3 has a name in each of the lists tested, so character 1 needs no extra entry.
    Bytes::setU8(data, record(1, field), 3);
    open(0);
    auto *box = widget<QComboBox>(combo);
    testers.append(
        new QAbstractItemModelTester(box->model(), QAbstractItemModelTester::FailureReportingMode::QtTest));

    const bool extra = stored >= named;
    // An identifier without a name adds one entry at the end of the list. Ability 200 lands at
    // index 116, so the index no longer equals the identifier, and the entry's text has to be the
    // number.
    QCOMPARE(box->count(), named + (extra ? 1 : 0));
    QCOMPARE(box->currentText(), extra ? QString::number(stored) : box->itemText(stored));
    QCOMPARE(Bytes::u8(written(), record(0, field)), stored);

    // Another character drops the extra entry; coming back shows it again.
    widget<QListWidget>(QStringLiteral("characterList"))->setCurrentRow(1);
    QCOMPARE(box->count(), named);
    QCOMPARE(box->currentIndex(), 3);
    widget<QListWidget>(QStringLiteral("characterList"))->setCurrentRow(0);
    QCOMPARE(box->currentText(), extra ? QString::number(stored) : box->itemText(stored));
    QCOMPARE(Bytes::u8(written(), record(0, field)), stored);
    QCOMPARE(Bytes::u8(written(), record(1, field)), 3);
}

void TestPersoEditor::unnamedIdentifierReplacedByChoice()
{
    // 180 lies beyond the 116 named abilities, so the combo box holds it as an extra last entry.
    Bytes::setU8(data, record(0, 85), 180);
    open(0);
    auto *box = widget<QComboBox>(QStringLiteral("ability1"));
    QCOMPARE(box->itemText(0), QStringLiteral("-"));
    QCOMPARE(box->itemText(20), Data::abilities.at(20));
    box->setCurrentIndex(20);
    QCOMPARE(Bytes::u8(written(), record(0, 85)), 20);
    // Choosing a named ability does not remove the extra entry while the character stays shown. It
    // is still last, and choosing it must write the identifier 180, not its index.
    box->setCurrentIndex(box->count() - 1);
    QCOMPARE(Bytes::u8(written(), record(0, 85)), 180);
}

void TestPersoEditor::magicList()
{
    for (int s = 0; s < 32; ++s) {
        // A slot takes two bytes from offset 16: the identifier, then the quantity. Identifiers
        // run from 0 to 93 in steps of 3, on both sides of the last named one, and quantities fall
        // from 255 to 224.
        Bytes::setU8(data, record(5, 16 + 2 * s), quint8(s * 3));
        Bytes::setU8(data, record(5, 17 + 2 * s), quint8(255 - s));
    }
    open(5);
    auto *model = qobject_cast<QStandardItemModel *>(widget<QTreeView>(QStringLiteral("magicList"))->model());
    // The cast gives null if the view uses another kind of model, so the test stops here before
    // using it.
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 32);
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nom"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Qté"));
    for (int s = 0; s < 32; ++s) {
        const int id = s * 3;
        const QModelIndex name = model->index(s, 0);
        // Names end at identifier 56: slot 18 holds 54 and shows a name, slot 19 holds 57 and
        // shows the number.
        QCOMPARE(name.data().toString(), id <= 56 ? Data::magic.at(id) : QString::number(id));
        // The roles are what the cell's delegate relies on: the kind of editor to open, and the
        // raw identifier, which the displayed name does not give.
        QCOMPARE(name.data(SpinBoxDelegate::EditorKindRole).toInt(), int(SpinBoxDelegate::MagicKind));
        QCOMPARE(name.data(SpinBoxDelegate::IdRole).toInt(), id);
        QCOMPARE(model->index(s, 1).data().toString(), QString::number(255 - s));
        QCOMPARE(model->index(s, 1).data(SpinBoxDelegate::EditorKindRole).toInt(),
            int(SpinBoxDelegate::QuantityKind));
    }
    const GameData stored = data;
    QCOMPARE(written(), stored);

    // Sets the model directly, as an editor would on finishing: the identifier through IdRole and
    // the quantity through EditRole. Slot 2 has its identifier at offset 20, slot 30 its quantity
    // at 77.
    model->setData(model->index(2, 0), 9, SpinBoxDelegate::IdRole);
    model->setData(model->index(30, 1), 42, Qt::EditRole);
    QCOMPARE(Bytes::u8(written(), record(5, 16 + 2 * 2)), 9);
    QCOMPARE(Bytes::u8(written(), record(5, 17 + 2 * 30)), 42);
}

// Supplies a main() that creates the application object the widgets need. The include after it
// brings in the meta-object code, required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPersoEditor)
#include "tst_persoeditor.moc"
