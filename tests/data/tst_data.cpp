/*
 * Checks the static text lists in Data, and the translation loading in Config that decides their
 * language. The lists and the installed translator are shared by the whole process, so a test that
 * needs a language installs it first and then calls Data::fill(), which looks the texts up at that
 * moment. With no translator installed, the French source texts appear. Expected values come from
 * rows built by a function with the same name plus _data, and cleanup() takes the translator away
 * after each row.
 */
#include "Config.h"
#include "Data.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// Ties a list to a name that can travel in a test row. It holds a pointer rather than a copy, so a
// lookup after a refill sees the new content.
struct Table
{
    const char *name;
    const QStringList *list;
    // Expected size, entry 0 included: abilities has 116 entries, so its last index is 115.
    int count;
};

// Two tests save copies of the lists in this order and later pair copy i with tables[i].
const Table tables[] = {
    { "abilities", &Data::abilities, 116 },
    { "magic", &Data::magic, 57 },
    { "items", &Data::items, 199 },
    { "locations", &Data::locations, 256 },
    { "weapons", &Data::weapons, 33 },
    { "names", &Data::names, 16 },
    { "gfnames", &Data::gfnames, 16 },
    { "cards", &Data::cards, 110 },
    { "zellLimits", &Data::zellLimits, 10 },
    { "irvineLimits", &Data::irvineLimits, 8 },
    { "quistisLimits", &Data::quistisLimits, 16 },
    { "rinoaLimits", &Data::rinoaLimits, 8 },
};

// Finds a list by linear search. A misspelt name in a row aborts the run through qFatal(), which
// does not return, so no value is needed after the loop.
const QStringList &table(const QString &name)
{
    for (const Table &t : tables) {
        if (name == QLatin1String(t.name))
            return *t.list;
    }
    qFatal("unknown table %s", qPrintable(name));
}

QString qmDir()
{
    // ORVANE_TEST_QM is a macro from the build and must expand to a string literal for
    // QStringLiteral to accept it.
    return QStringLiteral(ORVANE_TEST_QM);
}

} // namespace

class TestData : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void counts_data();
    void counts();
    void frenchSourceTexts_data();
    void frenchSourceTexts();
    void fixedAndEmptyEntries_data();
    void fixedAndEmptyEntries();
    void translatedEntries_data();
    void translatedEntries();
    void refillAfterLanguageChange();
    void characterNamesAndLocationsAlone();
    void loadTranslation_data();
    void loadTranslation();
    void japaneseEncoding_data();
    void japaneseEncoding();

private:
    // Loads orvane_<lang>.qm from the test translations and installs it.
    void install(const QString &lang);

    // Null while a test runs in French. QCoreApplication keeps a plain pointer to the translator,
    // so this owner must hold it for as long as it is installed.
    std::unique_ptr<QTranslator> installed;
};

// A failed QVERIFY returns from this function alone: the test is marked as failed, but its caller
// carries on. Texts already in the lists do not change until the next fill.
void TestData::install(const QString &lang)
{
    installed = std::make_unique<QTranslator>();
    QVERIFY(Config::loadTranslation(installed.get(), lang, qmDir()));
    QVERIFY(QCoreApplication::installTranslator(installed.get()));
}

// Qt Test calls this after every test function and data row; tests that switch language also call
// it themselves. It leaves the Data lists as they are, so a test must fill them before reading.
void TestData::cleanup()
{
    // Removal comes before reset(), while the pointer is still valid. French rows install nothing,
    // hence the null check.
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed.reset();
}

void TestData::counts_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    // The empty language means that no translator is installed. Two languages times twelve lists
    // give 24 rows, named like "magic-in-english".
    for (const QString &lang : { QString(), QStringLiteral("en") }) {
        for (const Table &t : tables) {
            const QString row = QLatin1String(t.name)
                + (lang.isEmpty() ? QStringLiteral("-in-french") : QStringLiteral("-in-english"));
            QTest::newRow(qPrintable(row)) << lang << QString::fromLatin1(t.name) << t.count;
        }
    }
}

void TestData::counts()
{
    QFETCH(QString, lang);
    QFETCH(QString, name);
    QFETCH(int, count);
    if (!lang.isEmpty())
        install(lang);
    Data::fill();
    QCOMPARE(table(name).size(), count);
    // A second fill must replace the entries: if it appended them, abilities would grow from 116
    // to 232.
    Data::fill();
    QCOMPARE(table(name).size(), count);
}

// Rows favour the first and last entries of a list, because one missing or extra text in between
// shifts the last one away from its index.
void TestData::frenchSourceTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // Index 1 is the first real ability, since entry 0 is an empty placeholder. Weapons and cards
    // have no such placeholder and start at 0.
    QTest::newRow("first-junction-ability") << "abilities" << 1 << "HP-A";
    QTest::newRow("card-mode-ability") << "abilities" << 115 << "Mode Carte";
    QTest::newRow("first-magic") << "magic" << 1 << "Brasier";
    QTest::newRow("last-magic") << "magic" << 56 << "The End";
    QTest::newRow("first-item") << "items" << 1 << "Potion";
    QTest::newRow("last-item") << "items" << 198 << "Occult Fan IV";
    QTest::newRow("first-location") << "locations" << 1 << "Plaines d'Arkland - Balamb";
    QTest::newRow("first-weapon") << "weapons" << 0 << "Pistolame";
    QTest::newRow("last-weapon") << "weapons" << 32 << "Harpoon";
    QTest::newRow("last-companion") << "names" << 15 << "Angel";
    // Accented texts show whether the literals were decoded as UTF-8.
    QTest::newRow("accented-gf") << "gfnames" << 8 << "Zéphyr";
    QTest::newRow("last-gf") << "gfnames" << 15 << "Orbital";
    QTest::newRow("first-card") << "cards" << 0 << "Bogomile";
    QTest::newRow("rare-card-grochocobo") << "cards" << 77 << "Grochocobo";
    QTest::newRow("rare-card-minimog") << "cards" << 80 << "Minimog";
    QTest::newRow("last-card") << "cards" << 109 << "Squall";
    QTest::newRow("last-zell-limit") << "zellLimits" << 9 << "Global Wave";
    QTest::newRow("last-irvine-shot") << "irvineLimits" << 7 << "Percuteur";
    QTest::newRow("last-blue-magic") << "quistisLimits" << 15 << "Outerspace";
    QTest::newRow("accented-rinoa-command") << "rinoaLimits" << 3 << "Borzoï";
}

void TestData::frenchSourceTexts()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, text);
    Data::fill();
    QCOMPARE(table(name).at(index), text);
}

void TestData::fixedAndEmptyEntries_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // The English test translation translates "???" and "-": fixed entries must ignore it.
    for (const QString &lang : { QString(), QStringLiteral("en") }) {
        const QString suffix = lang.isEmpty() ? QStringLiteral("-in-french") : QStringLiteral("-in-english");
        // Returns the bytes by value. The pointer from constData() lasts until the end of the full
        // statement, which covers the newRow() call.
        const auto row = [&](const char *label) { return (QLatin1String(label) + suffix).toUtf8(); };
        QTest::newRow(row("no-ability").constData()) << lang << "abilities" << 0 << "";
        QTest::newRow(row("ability-24-unknown").constData()) << lang << "abilities" << 24 << "???";
        QTest::newRow(row("no-magic").constData()) << lang << "magic" << 0 << "-";
        QTest::newRow(row("no-item").constData()) << lang << "items" << 0 << "";
        QTest::newRow(row("location-0-unknown").constData()) << lang << "locations" << 0 << "???";
        QTest::newRow(row("location-29-empty").constData()) << lang << "locations" << 29 << "";
        QTest::newRow(row("location-34-empty").constData()) << lang << "locations" << 34 << "";
        QTest::newRow(row("location-247-unknown").constData()) << lang << "locations" << 247 << "???";
        // Indexes 251 to 255 are the last five of the 256 locations.
        for (int index = 251; index < 256; ++index) {
            QTest::newRow(qPrintable(QStringLiteral("location-%1-unknown").arg(index) + suffix))
                << lang << "locations" << index << "???";
        }
        // An empty entry still takes up its place: "Angel" is expected at index 15, behind this
        // gap.
        QTest::newRow(row("character-11-empty").constData()) << lang << "names" << 11 << "";
    }
}

void TestData::fixedAndEmptyEntries()
{
    QFETCH(QString, lang);
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, text);
    if (!lang.isEmpty())
        install(lang);
    Data::fill();
    QCOMPARE(table(name).at(index), text);
}

void TestData::translatedEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("ability-without-comment") << "abilities" << 1 << "HP-J";
    QTest::newRow("magic-without-comment") << "magic" << 1 << "Fire";
    QTest::newRow("character-name") << "names" << 4 << "Rinoa";
    QTest::newRow("rinoa-command") << "rinoaLimits" << 7 << "Angel Wing";
    QTest::newRow("location-by-its-index-comment") << "locations" << 1 << "Balamb- Alcauld Plains";
    // The golgotha rows want Phoenix Pinion for the item but Quezacotl for the GF and the card, so
    // a lookup that ignored the kind of entry would fail one of them.
    QTest::newRow("item-golgotha-apart-from-gf") << "items" << 31 << "Phoenix Pinion";
    QTest::newRow("gf-golgotha-apart-from-item") << "gfnames" << 0 << "Quezacotl";
    QTest::newRow("card-golgotha") << "cards" << 82 << "Quezacotl";
    QTest::newRow("item1-vierge") << "items" << 71 << "Silver Mail";
    QTest::newRow("item2-vierge") << "items" << 139 << "Barrier";
    QTest::newRow("card-pampa") << "cards" << 30 << "Cactuar";
    // A source text that the translation lacks must come through unchanged, not empty.
    QTest::newRow("untranslated-stays-french") << "magic" << 2 << "Brasier+";
}

void TestData::translatedEntries()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, text);
    install(QStringLiteral("en"));
    Data::fill();
    QCOMPARE(table(name).at(index), text);
}

// Takes the same lists from French to English to Japanese and back. The last fill must equal the
// first, so nothing of a former language may linger.
void TestData::refillAfterLanguageChange()
{
    Data::fill();
    QList<QStringList> french;
    for (const Table &t : tables)
        french.append(*t.list);
    QCOMPARE(Data::magic.at(1), QStringLiteral("Brasier"));

    install(QStringLiteral("en"));
    Data::fill();
    QCOMPARE(Data::magic.at(1), QStringLiteral("Fire"));
    QCOMPARE(Data::gfnames.at(0), QStringLiteral("Quezacotl"));
    for (qsizetype i = 0; i < french.size(); ++i)
        QCOMPARE(tables[i].list->size(), french.at(i).size());

    cleanup();
    install(QStringLiteral("ja"));
    Data::fill();
    QCOMPARE(Data::magic.at(1), QStringLiteral("ファイア"));
    // Japanese has no text for this entry, so the source shows. Quezacotl here would mean that
    // English was still in use.
    QCOMPARE(Data::gfnames.at(0), QStringLiteral("Golgotha"));

    cleanup();
    Data::fill();
    for (qsizetype i = 0; i < french.size(); ++i)
        QCOMPARE(*tables[i].list, french.at(i));
}

// orvane-cli refills only the characters' names, and reads locations one by one: the other
// lists keep what they held, and a location reads as fill() puts it.
void TestData::characterNamesAndLocationsAlone()
{
    Data::fill();
    // Copies, because the next fill() rewrites the static lists.
    const QStringList frenchLocations = Data::locations;
    const QStringList frenchNames = Data::names;
    install(QStringLiteral("en"));
    Data::fill();
    QList<QStringList> english;
    for (const Table &t : tables)
        english.append(*t.list);
    // If both languages gave equal lists, the checks below would prove nothing.
    QVERIFY(Data::locations != frenchLocations);
    QVERIFY(Data::names != frenchNames);
    for (int id = 0; id < Data::locations.size(); ++id)
        QCOMPARE(Data::location(id), std::optional<QString>(Data::locations.at(id)));

    cleanup();
    Data::fillCharacterNames();
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QStringList *list = tables[i].list;
        // The list is recognised by its address: names must be French again while the others still
        // hold English.
        QVERIFY2(*list == (list == &Data::names ? frenchNames : english.at(i)), tables[i].name);
    }
    // Data::locations still holds English here, so a French answer shows that location() looks the
    // text up when called instead of reading the list.
    for (int id = 0; id < frenchLocations.size(); ++id)
        QCOMPARE(Data::location(id), std::optional<QString>(frenchLocations.at(id)));
    // Out of range, here -1 and 256, gives no value, unlike location 29, which exists and is an
    // empty string.
    QCOMPARE(Data::location(-1), std::nullopt);
    QCOMPARE(Data::location(int(frenchLocations.size())), std::nullopt);
}

void TestData::loadTranslation_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("fire");
    QTest::newRow("exact-language") << "en" << true << "Fire";
    // A region without its own translation must end up with the plain language, en_us with en.
    QTest::newRow("region-falls-back-to-language") << "en_us" << true << "Fire";
    QTest::newRow("other-exact-language") << "ja" << true << "ファイア";
    QTest::newRow("missing-language") << "de" << false << "";
    QTest::newRow("missing-language-with-region") << "de_de" << false << "";
}

void TestData::loadTranslation()
{
    QFETCH(QString, lang);
    QFETCH(bool, loads);
    QFETCH(QString, fire);
    // Not installed in the application, so the text below can come from this object alone. After a
    // failed load translate() gives a null string, which compares equal to the empty one in the
    // row.
    QTranslator translator;
    QCOMPARE(Config::loadTranslation(&translator, lang, qmDir()), loads);
    QCOMPARE(translator.translate("QObject", "Brasier"), fire);
}

void TestData::japaneseEncoding_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("japanese");
    QTest::newRow("no-translation") << QString() << false;
    QTest::newRow("latin-translation") << "en" << false;
    QTest::newRow("japanese-translation") << "ja" << true;
}

void TestData::japaneseEncoding()
{
    QFETCH(QString, lang);
    QFETCH(bool, japanese);
    if (!lang.isEmpty())
        install(lang);
    // The call receives no language, so its answer has to follow from what install() set up.
    QCOMPARE(Config::japaneseEncoding(), japanese);
}

// Creates a QCoreApplication, which installing translators requires, but no GUI.
QTEST_GUILESS_MAIN(TestData)
#include "tst_data.moc"
