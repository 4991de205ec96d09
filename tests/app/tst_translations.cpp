/*
 * Checks the English translation from two sides: the committed .ts file, read as XML, and the
 * compiled translation as the program loads it. initTestCase() fills the Data tables without a
 * translator, keeps copies as the French side, then installs English and fills them again. Later
 * tests compare the two sides or read the texts that the window and editor show, so they depend on
 * the translator staying installed until cleanupTestCase(). The checks on the .ts file gather
 * their problems and print them before failing, so that one run names them all.
 */
#include "Config.h"
#include "ConfigSettings.h"
#include "Data.h"
#include "Editor.h"
#include "RecordingPrompts.h"
#include "Window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// Adjacent literals are joined at compile time, so ORVANE_SOURCE_DIR must expand to a quoted
// string.
const QString tsPath = QStringLiteral(ORVANE_SOURCE_DIR "/translations/orvane_en.ts");

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete", or empty when finished
};

// Reads the elements in file order: "name" sets the context for the messages after it, "message"
// starts a blank entry, and "translation" completes and stores it. The error text is touched only
// on failure, so callers pass an empty string and test it afterwards. Messages read before an XML
// error are still returned.
QList<Message> readTs(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting blank keeps the comment of the previous message out of an entry that has
            // none.
            message = Message();
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Must come before readElementText(), which moves the reader to the end tag, where the
            // attributes are gone.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms sit in child elements, which the default mode of readElementText()
            // would report as an error.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Names a message in the problem lists, for example: Window: "Français" (Your translation
// language).
QString describe(const Message &message)
{
    QString text = message.context + QStringLiteral(": \"") + message.source + QLatin1Char('"');
    if (!message.comment.isEmpty())
        text += QStringLiteral(" (") + message.comment + QLatin1Char(')');
    return text;
}

// The "%1" ... "%99" markers of a text, in order of their numbers.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    // Sorted because a translation may use the markers in another order. The sort goes by text, so
    // "%10" comes before "%2", but both sides are sorted alike. Repeats are kept: a marker used
    // twice must appear twice in the translation.
    found.sort();
    return found;
}

// Mnemonic markers: every "&" that is not part of a doubled "&&".
qsizetype accelerators(QString text)
{
    // Works on its own copy, since remove() changes the text. "Cut && &paste" loses the doubled
    // pair and counts 1.
    return text.remove(QStringLiteral("&&")).count(QLatin1Char('&'));
}

// What is expected of one Data list: its size and one entry with a known English text. The list is
// held by pointer, so it shows what the latest Data::fill() left there.
struct Table
{
    const char *name;
    const QStringList *list;
    qsizetype size;
    // Must pick an entry whose French and English texts differ, because nameTables() checks that
    // they do.
    int spotIndex;
    const char *english;
};

// The order counts: initTestCase() appends to "french" in this order, and nameTables() uses one
// index for both.
const Table tables[] = {
    { "abilities", &Data::abilities, 116, 1, "HP-J" },
    { "magic", &Data::magic, 57, 1, "Fire" },
    { "items", &Data::items, 199, 3, "Hi-Potion" },
    { "locations", &Data::locations, 256, 1, "Balamb- Alcauld Plains" },
    { "weapons", &Data::weapons, 33, 0, "Revolver" },
    { "names", &Data::names, 16, 4, "Rinoa" },
    { "gfnames", &Data::gfnames, 16, 0, "Quezacotl" },
    { "cards", &Data::cards, 110, 0, "Geezard" },
    { "zellLimits", &Data::zellLimits, 10, 9, "My Final Heaven" },
    { "irvineLimits", &Data::irvineLimits, 8, 0, "Normal Shot" },
    { "quistisLimits", &Data::quistisLimits, 16, 0, "Laser Eye" },
    { "rinoaLimits", &Data::rinoaLimits, 8, 6, "Invincible Moon" },
};

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sourcesHaveFinishedTranslations();
    void translationsKeepMarkers();
    void nameTables_data();
    void nameTables();
    void fixedEntriesStay();
    void languageMenuListsEnglish();
    void windowAndEditorInEnglish();
    void clearerEnglish_data();
    void clearerEnglish();
    void openFiltersInEnglish();

private:
    ConfigSettings settings;
    QTemporaryDir dir;
    QList<QStringList> french;
    // installTranslator() does not take ownership, so the object has to live here until
    // cleanupTestCase() removes it from the application.
    std::unique_ptr<QTranslator> translator;
};

void TestTranslations::initTestCase()
{
    QVERIFY(dir.isValid());
    Config::init(dir.filePath(QStringLiteral("Orvane.ini")));

    // No translator is installed yet, so the tables receive the French source texts. They are
    // copied before the second fill replaces them.
    Data::fill();
    for (const Table &table : tables)
        french.append(*table.list);

    translator = std::make_unique<QTranslator>();
    QVERIFY(Config::loadTranslation(translator.get(), QStringLiteral("en"), QStringLiteral(ORVANE_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(translator.get()));
    // The stored language has to agree with the installed translator: languageMenuListsEnglish()
    // expects "en" to be the checked entry.
    Config::setValue(QStringLiteral("lang"), QStringLiteral("en"));
    // The lists hold finished strings, which a newly installed translator does not change, so they
    // must be filled again.
    Data::fill();
}

void TestTranslations::cleanupTestCase()
{
    QCoreApplication::removeTranslator(translator.get());
}

// lupdate run on the sources over a copy of the committed file: a text new in the sources
// comes out unfinished, a text gone from them vanished.
void TestTranslations::sourcesHaveFinishedTranslations()
{
    const QString copy = dir.filePath(QStringLiteral("orvane_en.ts"));
    // QFile::copy() does not overwrite an existing file.
    QFile::remove(copy);
    QVERIFY(QFile::copy(tsPath, copy));
    // The copy takes over the permissions of the committed file. If that one is read-only, lupdate
    // could not update the copy.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ORVANE_LUPDATE),
        { QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral(ORVANE_SOURCE_DIR "/src"),
            QStringLiteral("-ts"), copy });
    // Also fails when lupdate cannot be started; errorString() then gives the reason.
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(output));

    QString error;
    const QList<Message> messages = readTs(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Every page, dialog and name table has its texts in the file.
    QVERIFY2(messages.size() > 1000, qPrintable(output));

    QStringList problems;
    // A type marks an entry as unfinished, vanished or obsolete. An entry without one counts as
    // finished but can still be empty, so that is checked separately.
    for (const Message &message : messages) {
        if (!message.type.isEmpty())
            problems.append(message.type + QStringLiteral(" - ") + describe(message));
        else if (message.translation.isEmpty())
            problems.append(QStringLiteral("empty - ") + describe(message));
    }
    // Printed first, because QVERIFY2 shows a single message and then leaves the test.
    for (const QString &problem : std::as_const(problems))
        qWarning().noquote() << problem;
    QVERIFY2(
        problems.isEmpty(), qPrintable(QStringLiteral("%1 messages, listed above").arg(problems.size())));
}

void TestTranslations::translationsKeepMarkers()
{
    QString error;
    // Reads the committed file and not the copy, so the result does not depend on lupdate having
    // run.
    const QList<Message> messages = readTs(tsPath, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Without this, an empty list would pass the loop below with nothing checked.
    QVERIFY(!messages.isEmpty());

    QStringList problems;
    for (const Message &message : messages) {
        if (placeholders(message.source) != placeholders(message.translation))
            problems.append(QStringLiteral("placeholders - ") + describe(message));
        // Only the number of markers is compared, since the mnemonic letter may well differ
        // between the languages.
        if (accelerators(message.source) != accelerators(message.translation))
            problems.append(QStringLiteral("accelerator - ") + describe(message));
    }
    for (const QString &problem : std::as_const(problems))
        qWarning().noquote() << problem;
    QVERIFY2(
        problems.isEmpty(), qPrintable(QStringLiteral("%1 messages, listed above").arg(problems.size())));
}

void TestTranslations::nameTables_data()
{
    QTest::addColumn<int>("table");
    for (int i = 0; i < int(std::size(tables)); ++i)
        QTest::newRow(tables[i].name) << i;
}

void TestTranslations::nameTables()
{
    QFETCH(int, table);
    const Table &t = tables[table];
    const QStringList &english = *t.list;
    const QStringList &source = french.at(table);

    // The sizes are checked before at() is used, which needs an index within the list.
    QCOMPARE(source.size(), t.size);
    QCOMPARE(english.size(), source.size());
    QCOMPARE(english.at(t.spotIndex), QString::fromUtf8(t.english));
    // A difference shows that the first fill ran without the translator and the second with it.
    QVERIFY(source.at(t.spotIndex) != english.at(t.spotIndex));
    // An entry blank on one side only means that a name was lost or a blank slot was filled. The
    // message gives its index.
    for (qsizetype i = 0; i < english.size(); ++i)
        QVERIFY2(english.at(i).isEmpty() == source.at(i).isEmpty(), qPrintable(QString::number(i)));
}

void TestTranslations::fixedEntriesStay()
{
    QCOMPARE(Data::abilities.at(0), QString());
    QCOMPARE(Data::abilities.at(24), QStringLiteral("???"));
    QCOMPARE(Data::magic.at(0), QStringLiteral("-"));
    QCOMPARE(Data::items.at(0), QString());
    for (int i : { 0, 247, 251, 252, 253, 254, 255 })
        QCOMPARE(Data::locations.at(i), QStringLiteral("???"));
    QCOMPARE(Data::locations.at(29), QString());
    QCOMPARE(Data::locations.at(34), QString());
    QCOMPARE(Data::names.at(11), QString());
    // One French word, two English names told apart by their comments.
    QCOMPARE(Data::items.at(71), QStringLiteral("Silver Mail"));
    QCOMPARE(Data::items.at(139), QStringLiteral("Barrier"));
    QCOMPARE(Data::abilities.at(77), QStringLiteral("Ribbon"));
    QCOMPARE(Data::gfnames.at(0), QStringLiteral("Quezacotl"));
    QCOMPARE(Data::items.at(31), QStringLiteral("Phoenix Pinion"));
    QVERIFY(!Config::japaneseEncoding());
}

void TestTranslations::languageMenuListsEnglish()
{
    // Loaded but not installed, so translate() asks this file alone. The third argument must match
    // the comment of the message. Each translation answers "Français" with the name of its own
    // language, hence "English" and not "French".
    QTranslator display;
    QVERIFY(display.load(QStringLiteral("orvane_en"), QStringLiteral(ORVANE_QM_DIR)));
    QCOMPARE(display.translate("Window", "Français", "Your translation language"), QStringLiteral("English"));

    // A static setting, needed only while the window is built. It is cleared right after, so that
    // windows in later tests do not inherit it.
    Window::setLanguageFolder(QStringLiteral(ORVANE_QM_DIR));
    Window window(settings);
    Window::setLanguageFolder(QString());
    QMenu *languages = nullptr;
    // The menu is recognised by the data of its first action and not by its title, so a wrong
    // title fails its own check below.
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        const QList<QAction *> actions = menu->actions();
        if (!actions.isEmpty() && actions.first()->data() == QStringLiteral("fr"))
            languages = menu;
    }
    QVERIFY(languages);
    QCOMPARE(languages->title(), QStringLiteral("&Languages"));
    const QList<QAction *> actions = languages->actions();
    QCOMPARE(actions.first()->text(), QStringLiteral("French"));
    QAction *english = nullptr;
    for (QAction *action : actions) {
        // Compares both ways: the "en" action must be checked and the others must not be.
        QCOMPARE(action->isChecked(), action->data() == QStringLiteral("en"));
        if (action->data() == QStringLiteral("en"))
            english = action;
    }
    QVERIFY(english);
    QCOMPARE(english->text(), QStringLiteral("English"));
}

void TestTranslations::windowAndEditorInEnglish()
{
    Window window(settings);
    QMenuBar *bar = window.findChild<QMenuBar *>();
    QVERIFY(bar);
    QStringList titles;
    for (QAction *action : bar->actions())
        titles.append(action->text());
    // Comparing whole lists also fixes the number and order of the menus.
    QCOMPARE(titles,
        QStringList({ QStringLiteral("&File"), QStringLiteral("PC save folder &1"),
            QStringLiteral("PC save folder &2"), QStringLiteral("PC saves"), QStringLiteral("&Settings"),
            QStringLiteral("?") }));

    Editor editor;
    // Found by object name, so renaming the list widget in the editor breaks this test.
    QListWidget *sections = editor.findChild<QListWidget *>(QStringLiteral("sections"));
    QVERIFY(sections);
    QStringList shown;
    for (int i = 0; i < sections->count(); ++i)
        shown.append(sections->item(i)->text());
    QCOMPARE(shown,
        QStringList({ QStringLiteral("GF"), QStringLiteral("Characters"), QStringLiteral("Items"),
            QStringLiteral("Triple Triad"), QStringLiteral("Chocobo World"), QStringLiteral("Miscellaneous"),
            QStringLiteral("Config"), QStringLiteral("Hex editor") }));
}

void TestTranslations::clearerEnglish_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    // Context and source must match the message exactly, down to the space before the colon.
    // translate() returns the source text when it finds no entry, and the row then fails.
    QTest::newRow("gil") << "DiversEditor"
                         << "Argent :"
                         << "Gil:";
    QTest::newRow("set-as-learning") << "GfEditor"
                                     << "Apprendre"
                                     << "Set as learning";
    QTest::newRow("learned-column") << "GfEditor"
                                    << "Appris"
                                    << "Learned";
    QTest::newRow("vmp-export") << "Window"
                                << "PSN memorycard (*.vmp)"
                                << "PSP / PS Vita memory card (*.vmp)";
    QTest::newRow("psv-export") << "Window"
                                << "PSN save (*.psv)"
                                << "PS3 save (*.psv)";
}

void TestTranslations::clearerEnglish()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    // translate() expects UTF-8 while qPrintable() gives the local encoding. The rows above are
    // plain ASCII, where both agree; accented sources would need a UTF-8 locale.
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)), english);
}

// The open dialog's filters name the consoles that read each protected format.
void TestTranslations::openFiltersInEnglish()
{
    // Created before open() is called, so that it records the dialog. The third recorded argument
    // is the filter text.
    RecordingPrompts prompts;
    Window window(settings);
    window.open();
    QCOMPARE(prompts.openDialogs.size(), 1);
    const QString filters = prompts.openDialogs.at(0).at(2);
    // Qt separates name filters with ";;". Splitting there lets whole entries be compared, not
    // just parts of the text.
    const QStringList entries = filters.split(QStringLiteral(";;"));
    QVERIFY(entries.contains(QStringLiteral("PSP / PS Vita memory card (*.vmp)")));
    QVERIFY(entries.contains(QStringLiteral("PS3 save (*.psv)")));
    // "PSN" is the wording of the source texts, so finding it would reveal a filter left
    // untranslated.
    QVERIFY(!filters.contains(QStringLiteral("PSN")));
}

// Window and Editor are widgets, so this test needs a full QApplication.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
