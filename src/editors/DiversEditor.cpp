#include "DiversEditor.h"

#include "Bytes.h"
#include "Config.h"
#include "Data.h"
#include "PlayTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <limits>

namespace {

constexpr int MenuPartyOffset = GameDataMap::Party; // 3 character ids, 255 = none
constexpr int Unknown1Offset = 2728; // 4 bytes
constexpr int Unknown2Offset = 2744; // 2 bytes
constexpr int Unknown3Offset = 2746; // 2 bytes
constexpr int MoneyOffset = GameDataMap::Gil; // 4 bytes
constexpr int Unknown4Offset = 2752; // 4 bytes
constexpr int GameTimeOffset = GameDataMap::PlayTime; // 4 bytes, frames
constexpr int CountdownOffset = 3204; // 4 bytes
constexpr int BattlesWonOffset = 3212; // 4 bytes
constexpr int BattlesFledOffset = 3218; // 2 bytes
constexpr int DreamFlagsOffset = 3282; // bit 0: only the main party is visible
constexpr int TutorialOffset = 3283; // 128 bits
constexpr int SeedTestLevelOffset = 3299; // 1 byte
constexpr int ScreenPartyOffset = 3304; // 3 character ids, 255 = none
constexpr int StepsOffset = 3348; // 4 bytes
constexpr int SeedExpOffset = 3360; // 2 bytes; the level is exp / 100

constexpr int PartySize = 3;
constexpr int NoMember = 255;
constexpr int MenuCharacters = 8; // Squall to Edea
constexpr int ScreenCharacters = 11; // Squall to Ward
constexpr int MaxSeedLevel = 31;
constexpr int SeedExpPerLevel = 100;
constexpr int TutorialEntries = 128;
constexpr double MaxU32 = 4294967295.0;

// The unlocked entries of the tutorial menu, by bit number; a null entry is shown as "???".
constexpr std::array<const char *, TutorialEntries> tutorialTexts = {
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Mine de souffre"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Dollet"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Timber"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Chaîne TV Timber"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Galbadia"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Tombe du roi inconnu"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Winhill"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Prison du désert"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Base des missiles"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Aqueduc d'Horizon"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Horizon"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Trabia"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Esthar(1)"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Esthar(2)"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Esthar(3)"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Station balnéaire"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Salt Lake"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Lune"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Labo de Deep Sea"),
    QT_TRANSLATE_NOOP("DiversEditor", "Lieux/Fouilles de Deep Sea"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Compression Temporelle"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Origine de la BGU"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Ondes hertziennes(1)"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Ondes hertziennes(2)"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Larme sélénite"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Centra"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Compteur Geyser"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Mages et sorcières"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Pouvoirs magiques"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Monolithe"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Lunatic Pandora"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Tears Point"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Sanctuaire d'Adel"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/L'Hydre"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Niveau MD"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Refuge de Centra"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Timber Maniacs"),
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Eyes On Me"),
    QT_TRANSLATE_NOOP("DiversEditor", "Personnages/Dr. Geyser"),
    QT_TRANSLATE_NOOP("DiversEditor", "Personnages/Hyne"),
    QT_TRANSLATE_NOOP("DiversEditor", "Personnages/Seeds Blancs"),
    QT_TRANSLATE_NOOP("DiversEditor", "Personnages/Moomba"),
    QT_TRANSLATE_NOOP("DiversEditor", "Personnages/Tribu Shumi"),
    QT_TRANSLATE_NOOP("DiversEditor", "Personnages/Chocobo"),
    QT_TRANSLATE_NOOP("DiversEditor", "Personnages/Maire Dobe"),
    QT_TRANSLATE_NOOP("DiversEditor", "Zell"),
    QT_TRANSLATE_NOOP("DiversEditor", "Quistis"),
    QT_TRANSLATE_NOOP("DiversEditor", "Seifer"),
    QT_TRANSLATE_NOOP("DiversEditor", "Selphie"),
    QT_TRANSLATE_NOOP("DiversEditor", "Linoa"),
    QT_TRANSLATE_NOOP("DiversEditor", "Irvine"),
    QT_TRANSLATE_NOOP("DiversEditor", "Edea"),
    QT_TRANSLATE_NOOP("DiversEditor", "Laguna"),
    QT_TRANSLATE_NOOP("DiversEditor", "Kiros"),
    QT_TRANSLATE_NOOP("DiversEditor", "Ward"),
    QT_TRANSLATE_NOOP("DiversEditor", "Linoa 2 (Canonisation)"),
    nullptr,
    nullptr,
    QT_TRANSLATE_NOOP("DiversEditor", "Termes/Réincarnation occulte"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport de combat"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport Perso"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force"),
    QT_TRANSLATE_NOOP("DiversEditor", "Actions/Association G-Force (inutilisé)"),
    QT_TRANSLATE_NOOP("DiversEditor", "Actions/Association magique"),
    QT_TRANSLATE_NOOP("DiversEditor", "Actions/Association élémentale"),
    QT_TRANSLATE_NOOP("DiversEditor", "Actions/Association mentale"),
    QT_TRANSLATE_NOOP("DiversEditor", "Actions/Tutorial G-Forces"),
    QT_TRANSLATE_NOOP("DiversEditor", "Actions/Écran situation Squall"),
    QT_TRANSLATE_NOOP("DiversEditor", "Actions/Écran situation Zell"),
    QT_TRANSLATE_NOOP("DiversEditor", "Actions/Écran situation Linoa"),
    QT_TRANSLATE_NOOP("DiversEditor", "Actions/Intervertir"),
    nullptr,
    QT_TRANSLATE_NOOP("DiversEditor", "Minimog"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Golgotha"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Shiva"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Ifrit"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Ondine"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Taurus"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Nosferatu"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Ahuri"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Leviathan"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Zéphyr"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Cerberus"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Alexander"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Helltrain"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Bahamut"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Pampa"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Tomberry"),
    QT_TRANSLATE_NOOP("DiversEditor", "Rapport G-Force/Orbital"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Cél"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Cél 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Gla"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Gla 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Inc"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Inc 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Méd"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Méd 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Temp"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Temp 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Mtl"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Mtl 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Pro"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Pro 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Tab"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Tab 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Thér"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Thér 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Ana"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Ana 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-balles"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-balles 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-outils"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-outils 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Thér-Tab"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Thér-Tab 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Thér-GF"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Thér-GF 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Capa-GF"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Capa-GF 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Plus"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Plus 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Thér-Niv +"),
    QT_TRANSLATE_NOOP("DiversEditor", "Thér-Niv + 2"),
    QT_TRANSLATE_NOOP("DiversEditor", "Freud"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Max"),
    QT_TRANSLATE_NOOP("DiversEditor", "Créa-Mgi-Max 2"),
    nullptr,
    QT_TRANSLATE_NOOP("DiversEditor", "Diplôme Minotaure"),
};

// "-" for no member, the named characters with their portraits, then every other byte
// value as a number, so that each stored byte has exactly one entry.
QComboBox *partyCombo(int namedCharacters, const QString &name)
{
    auto *combo = new QComboBox;
    combo->setObjectName(name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->addItem(QStringLiteral("-"), NoMember);
    for (int id = 0; id < namedCharacters; ++id)
        combo->addItem(
            QIcon(QStringLiteral(":/images/icons/perso%1.png").arg(id)), Data::names.value(id), id);
    for (int value = namedCharacters; value < NoMember; ++value)
        combo->addItem(QString::number(value), value);
    return combo;
}

QDoubleSpinBox *u32Box(const QString &name)
{
    auto *box = new QDoubleSpinBox;
    box->setObjectName(name);
    box->setDecimals(0);
    box->setRange(0, MaxU32);
    return box;
}

QSpinBox *intBox(const QString &name, int maximum)
{
    auto *box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(0, maximum);
    return box;
}

quint32 u32Value(const QDoubleSpinBox *box)
{
    return quint32(box->value());
}

} // namespace

DiversEditor::DiversEditor(QWidget *parent)
    : QWidget(parent)
{
}

void DiversEditor::build()
{
    auto *tabs = new QTabWidget(this);
    tabs->addTab(buildMiscTab(), tr("Divers"));
    tabs->addTab(buildTutorialTab(), tr("Tutoriel"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    built = true;
}

QWidget *DiversEditor::buildMiscTab()
{
    auto *tab = new QWidget;

    auto *partyGroup = new QGroupBox(tr("Équipe"));
    auto *partyGrid = new QGridLayout(partyGroup);
    partyGrid->addWidget(new QLabel(tr("Menus :")), 0, 0);
    partyGrid->addWidget(new QLabel(tr("À l'écran :")), 1, 0);
    for (int i = 0; i < PartySize; ++i) {
        menuParty.append(partyCombo(MenuCharacters, QStringLiteral("menuParty%1").arg(i)));
        screenParty.append(partyCombo(ScreenCharacters, QStringLiteral("screenParty%1").arg(i)));
        partyGrid->addWidget(menuParty.last(), 0, 1 + i);
        partyGrid->addWidget(screenParty.last(), 1, 1 + i);
    }
    dreamBox = new QCheckBox(tr("Seule l'équipe principale est visible (rêve avec Laguna)"));
    dreamBox->setObjectName(QStringLiteral("dream"));
    partyGrid->addWidget(dreamBox, 2, 0, 1, 4, Qt::AlignLeft);

    auto *statsGroup = new QGroupBox(tr("Statistiques"));
    auto *statsGrid = new QGridLayout(statsGroup);
    moneyBox = u32Box(QStringLiteral("money"));
    minutesBox = intBox(QStringLiteral("minutes"), 0);
    secondsBox = intBox(QStringLiteral("seconds"), 59);
    framesBox = intBox(QStringLiteral("frames"), 0);
    auto *timeRow = new QHBoxLayout;
    timeRow->addStretch();
    timeRow->addWidget(new QLabel(tr("Temps :")));
    timeRow->addWidget(minutesBox);
    timeRow->addWidget(new QLabel(QStringLiteral(":")));
    timeRow->addWidget(secondsBox);
    timeRow->addWidget(new QLabel(QStringLiteral(":")));
    timeRow->addWidget(framesBox);
    statsGrid->addWidget(new QLabel(tr("Argent :")), 0, 0);
    statsGrid->addWidget(moneyBox, 0, 1);
    statsGrid->addLayout(timeRow, 0, 2, 1, 4);

    seedLevelBox = intBox(QStringLiteral("seedLevel"), MaxSeedLevel);
    seedExpBox = intBox(QStringLiteral("seedExp"), 65535);
    seedTestBox = intBox(QStringLiteral("seedTest"), 255);
    statsGrid->addWidget(new QLabel(tr("Niveau Seed :")), 1, 0);
    statsGrid->addWidget(seedLevelBox, 1, 1);
    statsGrid->addWidget(new QLabel(tr("EXP Seed :")), 1, 2);
    statsGrid->addWidget(seedExpBox, 1, 3);
    statsGrid->addWidget(new QLabel(tr("Niveau test Seed :")), 1, 4);
    statsGrid->addWidget(seedTestBox, 1, 5);

    stepsBox = u32Box(QStringLiteral("steps"));
    wonBox = u32Box(QStringLiteral("battlesWon"));
    fledBox = intBox(QStringLiteral("battlesFled"), 65535);
    statsGrid->addWidget(new QLabel(tr("Nombre de pas :")), 2, 0);
    statsGrid->addWidget(stepsBox, 2, 1);
    statsGrid->addWidget(new QLabel(tr("Combats gagnés :")), 2, 2);
    statsGrid->addWidget(wonBox, 2, 3);
    statsGrid->addWidget(new QLabel(tr("Combats fuis :")), 2, 4);
    statsGrid->addWidget(fledBox, 2, 5);

    countdownBox = u32Box(QStringLiteral("countdown"));
    statsGrid->addWidget(new QLabel(tr("Compte à rebours :")), 3, 0);
    statsGrid->addWidget(countdownBox, 3, 1);

    unknownGroup = new QGroupBox(tr("Inconnu"));
    unknownGroup->setObjectName(QStringLiteral("unknownGroup"));
    auto *unknownGrid = new QGridLayout(unknownGroup);
    unknown1Box = u32Box(QStringLiteral("unknown1"));
    unknown2Box = intBox(QStringLiteral("unknown2"), 65535);
    unknown3Box = intBox(QStringLiteral("unknown3"), 65535);
    unknown4Box = u32Box(QStringLiteral("unknown4"));
    unknownGrid->addWidget(new QLabel(tr("Inconnu 1 :")), 0, 0);
    unknownGrid->addWidget(unknown1Box, 0, 1);
    unknownGrid->addWidget(new QLabel(tr("Inconnu 2 :")), 0, 2);
    unknownGrid->addWidget(unknown2Box, 0, 3);
    unknownGrid->addWidget(new QLabel(tr("Inconnu 3 :")), 1, 0);
    unknownGrid->addWidget(unknown3Box, 1, 1);
    unknownGrid->addWidget(new QLabel(tr("Inconnu 4 :")), 1, 2);
    unknownGrid->addWidget(unknown4Box, 1, 3);

    auto *grid = new QGridLayout(tab);
    grid->addWidget(partyGroup, 0, 0, 1, 5);
    grid->addWidget(statsGroup, 1, 0, 1, 5);
    grid->addWidget(unknownGroup, 2, 0, 1, 5);
    grid->setRowStretch(3, 1);

    connect(seedLevelBox, &QSpinBox::valueChanged, this, &DiversEditor::nivS);
    connect(seedExpBox, &QSpinBox::valueChanged, this, &DiversEditor::expS);
    return tab;
}

QWidget *DiversEditor::buildTutorialTab()
{
    auto *tab = new QWidget;

    tutorialList = new QTreeWidget;
    tutorialList->setObjectName(QStringLiteral("tutorial"));
    QFont font = tutorialList->font();
    font.setPointSize(10);
    tutorialList->setFont(font);
    tutorialList->setColumnCount(1);
    tutorialList->setHeaderLabels({ tr("Catégorie") });
    tutorialList->setIndentation(0);
    tutorialList->setUniformRowHeights(true);
    for (const char *text : tutorialTexts) {
        auto *entry = new QTreeWidgetItem(tutorialList);
        entry->setText(0, text ? tr(text) : QStringLiteral("???"));
        entry->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        entry->setCheckState(0, Qt::Unchecked);
    }

    auto *selectAllBox = new QCheckBox(tr("Sélectionner tout"));
    selectAllBox->setObjectName(QStringLiteral("selectAllTutorial"));
    connect(selectAllBox, &QCheckBox::toggled, this, &DiversEditor::selectAll);

    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(tutorialList);
    layout->addWidget(selectAllBox, 0, Qt::AlignLeft);
    return tab;
}

void DiversEditor::fill(GameData *data, int freq)
{
    if (!built)
        build();
    this->data = data;
    this->freq = quint32(freq);
    const GameData &d = *data;

    moneyBox->setValue(Bytes::u32(d, MoneyOffset));
    {
        // The stored experience is shown as it is, even above the last level's 3100:
        // only the user's own edits go through the level/experience coupling.
        const QSignalBlocker levelBlocker(seedLevelBox);
        const QSignalBlocker expBlocker(seedExpBox);
        const int experience = Bytes::u16(d, SeedExpOffset);
        seedExpBox->setValue(experience);
        seedLevelBox->setValue(qMin(experience / SeedExpPerLevel, MaxSeedLevel));
    }

    for (int i = 0; i < PartySize; ++i) {
        menuParty.at(i)->setCurrentIndex(menuParty.at(i)->findData(Bytes::u8(d, MenuPartyOffset + i)));
        screenParty.at(i)->setCurrentIndex(screenParty.at(i)->findData(Bytes::u8(d, ScreenPartyOffset + i)));
    }

    dreamBox->setChecked(Bytes::bit(d, DreamFlagsOffset, 0));
    stepsBox->setValue(Bytes::u32(d, StepsOffset));
    wonBox->setValue(Bytes::u32(d, BattlesWonOffset));
    fledBox->setValue(Bytes::u16(d, BattlesFledOffset));
    seedTestBox->setValue(Bytes::u8(d, SeedTestLevelOffset));
    countdownBox->setValue(Bytes::u32(d, CountdownOffset));
    unknown1Box->setValue(Bytes::u32(d, Unknown1Offset));
    unknown2Box->setValue(Bytes::u16(d, Unknown2Offset));
    unknown3Box->setValue(Bytes::u16(d, Unknown3Offset));
    unknown4Box->setValue(Bytes::u32(d, Unknown4Offset));

    for (int n = 0; n < TutorialEntries; ++n) {
        const bool unlocked = Bytes::bit(d, TutorialOffset + n / 8, n % 8);
        tutorialList->topLevelItem(n)->setCheckState(0, unlocked ? Qt::Checked : Qt::Unchecked);
    }

    // The time boxes must hold this save's time before any save(), whether or not the
    // edit view refreshes them afterwards.
    updateTime();
}

void DiversEditor::updateTime()
{
    if (!built)
        return;
    const quint32 time = Bytes::u32(*data, GameTimeOffset);
    const quint32 rate = Config::freq(freq);
    const quint32 oneSecond = PlayTime::fromParts(0, 1, 0, rate);
    constexpr quint32 longestTime = std::numeric_limits<quint32>::max();

    framesBox->setMaximum(int(oneSecond - 1));
    framesBox->setValue(int(PlayTime::low(time, rate)));
    secondsBox->setValue(int(PlayTime::mid(time, rate)));
    minutesBox->setMaximum(int(PlayTime::high(longestTime, rate)));
    minutesBox->setValue(int(PlayTime::high(time, rate)));
}

void DiversEditor::updateMode()
{
    if (built)
        unknownGroup->setVisible(Config::mode());
}

void DiversEditor::nivS(int level)
{
    const int experience = (SeedExpPerLevel * level) % 65536;
    const int shown = seedExpBox->value();
    if (shown < experience || shown > experience + SeedExpPerLevel - 1)
        seedExpBox->setValue(experience);
}

void DiversEditor::expS(int experience)
{
    const int level = (experience / SeedExpPerLevel) % 65536;
    if (seedLevelBox->value() != level)
        seedLevelBox->setValue(level);
}

void DiversEditor::selectAll(bool on)
{
    for (int n = 0; n < tutorialList->topLevelItemCount(); ++n)
        tutorialList->topLevelItem(n)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void DiversEditor::save()
{
    if (!built)
        return;
    GameData &d = *data;

    Bytes::setU32(d, MoneyOffset, u32Value(moneyBox));

    // The last minute of the range has no room for every second and frame: fromParts keeps
    // a time past 32 bits at the longest one.
    Bytes::setU32(d, GameTimeOffset,
        PlayTime::fromParts(quint32(minutesBox->value()), quint32(secondsBox->value()),
            quint32(framesBox->value()), Config::freq(freq)));

    for (int i = 0; i < PartySize; ++i) {
        Bytes::setU8(d, MenuPartyOffset + i, quint8(menuParty.at(i)->currentData().toUInt()));
        Bytes::setU8(d, ScreenPartyOffset + i, quint8(screenParty.at(i)->currentData().toUInt()));
    }

    Bytes::setBit(d, DreamFlagsOffset, 0, dreamBox->isChecked());
    Bytes::setU16(d, SeedExpOffset, quint16(seedExpBox->value()));
    Bytes::setU32(d, StepsOffset, u32Value(stepsBox));
    Bytes::setU32(d, BattlesWonOffset, u32Value(wonBox));
    Bytes::setU16(d, BattlesFledOffset, quint16(fledBox->value()));
    Bytes::setU8(d, SeedTestLevelOffset, quint8(seedTestBox->value()));
    Bytes::setU32(d, CountdownOffset, u32Value(countdownBox));
    Bytes::setU32(d, Unknown1Offset, u32Value(unknown1Box));
    Bytes::setU16(d, Unknown2Offset, quint16(unknown2Box->value()));
    Bytes::setU16(d, Unknown3Offset, quint16(unknown3Box->value()));
    Bytes::setU32(d, Unknown4Offset, u32Value(unknown4Box));

    for (int byte = 0; byte < TutorialEntries / 8; ++byte) {
        quint8 bits = 0;
        for (int b = 0; b < 8; ++b) {
            if (tutorialList->topLevelItem(8 * byte + b)->checkState(0) == Qt::Checked)
                bits |= quint8(1u << b);
        }
        Bytes::setU8(d, TutorialOffset + byte, bits);
    }
}
