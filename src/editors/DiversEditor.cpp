/*
 * Builds two tabs, one with party, statistics and unknown values and one with a checkable tutorial
 * list, and keeps them in step with the edit session through FieldBindings. Plain numbers use
 * ready-made bindings; party members, play time, experience and the tutorial list have their own
 * show and write code here. Play time is one stored number split over three boxes by the frame
 * rate, and the Seed level is derived from the stored experience. fill has to come first: it
 * builds the page, then sets the frame rate and the session before it shows anything.
 */
#include "DiversEditor.h"

#include "Data.h"
#include "EditSession.h"
#include "FieldBindings.h"
#include "ImageCache.h"
#include "PageWidgets.h"
#include "records/MiscRecord.h"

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

// The byte stored for an empty place. It is also the end of the number loop in partyCombo, so that
// 255 does not get a second entry.
constexpr int NoMember = 255;
constexpr int MenuCharacters = 8; // Squall to Edea
constexpr int ScreenCharacters = 11; // Squall to Ward
constexpr int MaxSeedLevel = 31;
// Level is experience divided by this, rounded down: 1250 gives level 12.
constexpr int SeedExpPerLevel = 100;

// The unlocked entries of the tutorial menu, by bit number; a null entry is shown as "???".
constexpr std::array<const char *, MiscRecord::TutorialEntryCount> tutorialTexts = {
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
    // Keeps the width from following the longest of the 256 entries, since three such boxes stand
    // side by side.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The empty place comes first, so rows and bytes differ by one. With 8 named characters, row 0
    // holds 255, rows 1 to 8 hold 0 to 7 and rows 9 to 255 hold 8 to 254. Callers therefore use
    // the item data, not the row.
    combo->addItem(QStringLiteral("-"), NoMember);
    for (int id = 0; id < namedCharacters; ++id)
        combo->addItem(
            ImageCache::icon(QStringLiteral("icons/perso%1.png").arg(id)), Data::names.value(id), id);
    for (int value = namedCharacters; value < NoMember; ++value)
        combo->addItem(QString::number(value), value);
    return combo;
}

} // namespace

DiversEditor::DiversEditor(QWidget *parent)
    : QWidget(parent)
    , bindings(new FieldBindings(this))
{
}

void DiversEditor::build()
{
    // The tab pages are made without a parent, and addTab takes them over. built is set last, once
    // the widgets that the other methods use exist.
    auto *tabs = new QTabWidget(this);
    tabs->addTab(buildMiscTab(), tr("Divers"));
    tabs->addTab(buildTutorialTab(), tr("Tutoriel"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);
    built = true;
}

// Besides laying out the tab, this sets the member pointers for the time boxes, the two Seed boxes
// and the unknown group. showTime, showSeedExp and updateMode use them unchecked or behind built
// alone, so they depend on this having run.
QWidget *DiversEditor::buildMiscTab()
{
    auto *tab = new QWidget;

    auto *partyGroup = new QGroupBox(tr("Équipe"));
    auto *partyGrid = new QGridLayout(partyGroup);
    partyGrid->addWidget(new QLabel(tr("Menus :")), 0, 0);
    partyGrid->addWidget(new QLabel(tr("À l'écran :")), 1, 0);
    // The two rows are separate stored fields. They are bound alike and differ only in how many
    // values are shown by name.
    for (int i = 0; i < MiscRecord::PartySize; ++i) {
        QComboBox *menu = partyCombo(MenuCharacters, QStringLiteral("menuParty%1").arg(i));
        QComboBox *screen = partyCombo(ScreenCharacters, QStringLiteral("screenParty%1").arg(i));
        bindParty(menu, MiscRecord::party(i));
        bindParty(screen, MiscRecord::screenParty(i));
        partyGrid->addWidget(menu, 0, 1 + i);
        partyGrid->addWidget(screen, 1, 1 + i);
    }
    dreamBox = new QCheckBox(tr("Seule l'équipe principale est visible (rêve avec Laguna)"));
    dreamBox->setObjectName(QStringLiteral("dream"));
    partyGrid->addWidget(dreamBox, 2, 0, 1, 4, Qt::AlignLeft);
    bindings->bindBit(dreamBox, [] { return MiscRecord::mainPartyOnly(); });

    auto *statsGroup = new QGroupBox(tr("Statistiques"));
    auto *statsGrid = new QGridLayout(statsGroup);
    QDoubleSpinBox *moneyBox = PageWidgets::u32Box(QStringLiteral("money"));
    bindings->bindU32(moneyBox, [] { return MiscRecord::gil(); });
    // A maximum of 0 is only a placeholder for minutes and frames: their real ranges depend on the
    // frame rate, and showTime sets them.
    minutesBox = PageWidgets::spinBox(0, QStringLiteral("minutes"));
    secondsBox = PageWidgets::spinBox(59, QStringLiteral("seconds"));
    framesBox = PageWidgets::spinBox(0, QStringLiteral("frames"));
    bindings->addView([] { return QList<ByteField> { MiscRecord::playTime() }; }, [this] { showTime(); });
    // Any of the three boxes rewrites the whole time, as there is no separate field for one part.
    for (QSpinBox *box : { minutesBox, secondsBox, framesBox })
        connect(box, &QSpinBox::valueChanged, this, &DiversEditor::writeTime);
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

    // This box gets no binding of its own, because the level is not stored.
    seedLevelBox = PageWidgets::spinBox(MaxSeedLevel, QStringLiteral("seedLevel"));
    seedExpBox = PageWidgets::spinBox(65535, QStringLiteral("seedExp"));
    QSpinBox *seedTestBox = PageWidgets::spinBox(255, QStringLiteral("seedTest"));
    bindings->bindU8(seedTestBox, [] { return MiscRecord::seedTestLevel(); });
    statsGrid->addWidget(new QLabel(tr("Niveau Seed :")), 1, 0);
    statsGrid->addWidget(seedLevelBox, 1, 1);
    statsGrid->addWidget(new QLabel(tr("EXP Seed :")), 1, 2);
    statsGrid->addWidget(seedExpBox, 1, 3);
    statsGrid->addWidget(new QLabel(tr("Niveau test Seed :")), 1, 4);
    statsGrid->addWidget(seedTestBox, 1, 5);
    // The level only moves the experience, which alone is stored. The experience box's
    // current value is written after the level has followed it, since following can move it.
    bindings->addView([] { return QList<ByteField> { MiscRecord::seedExp() }; }, [this] { showSeedExp(); });
    connect(seedLevelBox, &QSpinBox::valueChanged, this, &DiversEditor::followLevel);
    // Qt runs slots in the order they were connected, so this one must stay ahead of the write
    // below. Typing 5000 while the level is 12 asks for level 50, which the box limits to 31;
    // followLevel then moves the experience to 3100. When the write for the typed value runs, the
    // box already holds 3100, which is why it reads the box instead of the signal's argument.
    connect(seedExpBox, &QSpinBox::valueChanged, this, &DiversEditor::followExperience);
    connect(seedExpBox, &QSpinBox::valueChanged, this, [this] {
        bindings->editField(seedExpBox, [this](EditSession &session) {
            session.setU16(MiscRecord::seedExp(), quint16(seedExpBox->value()));
        });
    });

    QDoubleSpinBox *stepsBox = PageWidgets::u32Box(QStringLiteral("steps"));
    QDoubleSpinBox *wonBox = PageWidgets::u32Box(QStringLiteral("battlesWon"));
    QSpinBox *fledBox = PageWidgets::spinBox(65535, QStringLiteral("battlesFled"));
    bindings->bindU32(stepsBox, [] { return MiscRecord::steps(); });
    bindings->bindU32(wonBox, [] { return MiscRecord::battlesWon(); });
    bindings->bindU16(fledBox, [] { return MiscRecord::battlesFled(); });
    statsGrid->addWidget(new QLabel(tr("Nombre de pas :")), 2, 0);
    statsGrid->addWidget(stepsBox, 2, 1);
    statsGrid->addWidget(new QLabel(tr("Combats gagnés :")), 2, 2);
    statsGrid->addWidget(wonBox, 2, 3);
    statsGrid->addWidget(new QLabel(tr("Combats fuis :")), 2, 4);
    statsGrid->addWidget(fledBox, 2, 5);

    QDoubleSpinBox *countdownBox = PageWidgets::u32Box(QStringLiteral("countdown"));
    bindings->bindU32(countdownBox, [] { return MiscRecord::countdown(); });
    statsGrid->addWidget(new QLabel(tr("Compte à rebours :")), 3, 0);
    statsGrid->addWidget(countdownBox, 3, 1);

    unknownGroup = new QGroupBox(tr("Inconnu"));
    unknownGroup->setObjectName(QStringLiteral("unknownGroup"));
    auto *unknownGrid = new QGridLayout(unknownGroup);
    QDoubleSpinBox *unknown1Box = PageWidgets::u32Box(QStringLiteral("unknown1"));
    QSpinBox *unknown2Box = PageWidgets::spinBox(65535, QStringLiteral("unknown2"));
    QSpinBox *unknown3Box = PageWidgets::spinBox(65535, QStringLiteral("unknown3"));
    QDoubleSpinBox *unknown4Box = PageWidgets::u32Box(QStringLiteral("unknown4"));
    bindings->bindU32(unknown1Box, [] { return MiscRecord::unknown1(); });
    bindings->bindU16(unknown2Box, [] { return MiscRecord::unknown2(); });
    bindings->bindU16(unknown3Box, [] { return MiscRecord::unknown3(); });
    bindings->bindU32(unknown4Box, [] { return MiscRecord::unknown4(); });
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
    // Row n stands for bit n in showTutorial and writeTutorialEntry, so null entries get a row
    // too, and neither the table nor the list may be reordered.
    for (const char *text : tutorialTexts) {
        auto *entry = new QTreeWidgetItem(tutorialList);
        entry->setText(0, text ? tr(text) : QStringLiteral("???"));
        entry->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // An item draws a check box only once it has a check state, so it needs one even before a
        // session is shown. Doing this ahead of the connect below keeps the setup from calling
        // writeTutorialEntry.
        entry->setCheckState(0, Qt::Unchecked);
    }
    bindings->addView([] { return QList<ByteField> { MiscRecord::tutorial() }; }, [this] { showTutorial(); });
    connect(tutorialList, &QTreeWidget::itemChanged, this, &DiversEditor::writeTutorialEntry);

    auto *selectAllBox = new QCheckBox(tr("Sélectionner tout"));
    selectAllBox->setObjectName(QStringLiteral("selectAllTutorial"));
    // The check box acts as a command and has no view of its own: its state is the last choice
    // made, not a summary of the list.
    connect(selectAllBox, &QCheckBox::toggled, this, &DiversEditor::selectAll);

    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(tutorialList);
    layout->addWidget(selectAllBox, 0, Qt::AlignLeft);
    return tab;
}

// Every byte value has its entry, so that any stored member is shown and kept.
void DiversEditor::bindParty(QComboBox *combo, U8Field field)
{
    bindings->addView([field] { return QList<ByteField> { field }; },
        [this, combo, field] { combo->setCurrentIndex(combo->findData(bindings->session()->u8(field))); });
    // Writes the item data, since the row is not the byte: row 3 stores 2, and row 0 stores 255.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, field] {
        bindings->editField(combo,
            [&](EditSession &session) { session.setU8(field, quint8(combo->currentData().toUInt())); });
    });
}

void DiversEditor::fill(EditSession *session, quint32 rate)
{
    if (!built)
        build();
    // Has to precede showAll, because showTime splits the stored time with this rate.
    frameRate = rate;
    bindings->setSession(session);
    bindings->showAll();
}

// Changes how the stored time is split, not the time itself, so nothing is written. Without
// widgets or a session there is nothing to redraw, and the rate is only kept.
void DiversEditor::setFrameRate(quint32 rate)
{
    frameRate = rate;
    if (built && bindings->session())
        showTime();
}

// Also shown after the page's own write, which can keep another time than the boxes show.
void DiversEditor::showTime()
{
    const quint32 time = bindings->session()->u32(MiscRecord::playTime());
    constexpr quint32 longestTime = std::numeric_limits<quint32>::max();
    // The boxes are updated one after another. Without the blockers, the first change would call
    // writeTime with a mix of new and old parts and overwrite the stored time.
    const QSignalBlocker minutesBlocker(minutesBox);
    const QSignalBlocker secondsBlocker(secondsBox);
    const QSignalBlocker framesBlocker(framesBox);
    // One second as a stored count, less one, is the highest frame number. The maximum comes
    // before the value because a spin box limits setValue to its current range, which starts at 0
    // here; a new frame rate can change it too.
    framesBox->setMaximum(int(PlayTime::fromParts(0, 1, 0, frameRate) - 1));
    framesBox->setValue(int(PlayTime::low(time, frameRate)));
    secondsBox->setValue(int(PlayTime::mid(time, frameRate)));
    // The largest 32-bit time sets the limit, so whatever is stored has minutes that fit the box.
    minutesBox->setMaximum(int(PlayTime::high(longestTime, frameRate)));
    minutesBox->setValue(int(PlayTime::high(time, frameRate)));
}

// The last minute of the range has no room for every second and frame: fromParts keeps a
// time past 32 bits at the longest one, which the boxes then show.
void DiversEditor::writeTime()
{
    // The edit is reported for minutesBox whichever box was changed. The three values are read
    // afresh, so the two untouched parts are written back as shown.
    bindings->editField(minutesBox, [this](EditSession &session) {
        session.setU32(MiscRecord::playTime(),
            PlayTime::fromParts(quint32(minutesBox->value()), quint32(secondsBox->value()),
                quint32(framesBox->value()), frameRate));
        showTime();
    });
}

// The stored experience is shown as it is, even above the last level's 3100: only the
// user's own edits go through the level/experience coupling.
void DiversEditor::showSeedExp()
{
    // Both boxes are blocked because either change would start the coupling. A stored 5000 would
    // otherwise raise the level to 31, which could pull the experience down to 3100. With the
    // blockers it shows as 5000 at level 31, the quotient 50 being cut to the maximum.
    const QSignalBlocker levelBlocker(seedLevelBox);
    const QSignalBlocker expBlocker(seedExpBox);
    const int experience = bindings->session()->u16(MiscRecord::seedExp());
    seedExpBox->setValue(experience);
    seedLevelBox->setValue(qMin(experience / SeedExpPerLevel, MaxSeedLevel));
}

// setCheckState emits itemChanged when a state changes, so writeTutorialEntry is called from here
// as well. The state it passes on is the bit just read, so its value agrees with the session.
void DiversEditor::showTutorial()
{
    for (int n = 0; n < MiscRecord::TutorialEntryCount; ++n) {
        const bool unlocked = bindings->session()->bit(MiscRecord::tutorialEntry(n));
        tutorialList->topLevelItem(n)->setCheckState(0, unlocked ? Qt::Checked : Qt::Unchecked);
    }
}

void DiversEditor::writeTutorialEntry(QTreeWidgetItem *entry)
{
    // The item's position gives the bit and its text labels the edit. edit is used in place of
    // editField because one list widget stands for many separate values.
    bindings->edit(entry->text(0), [&](EditSession &session) {
        session.setBit(MiscRecord::tutorialEntry(tutorialList->indexOfTopLevelItem(entry)),
            entry->checkState(0) == Qt::Checked);
    });
}

// A write of the whole list: the list shows it from the session.
void DiversEditor::selectAll(bool on)
{
    if (EditSession *session = bindings->session()) {
        const EditSession::Step step(*session, tr("Sélectionner tout"));
        session->setBytes(
            MiscRecord::tutorial(), QByteArray(MiscRecord::tutorial().size, on ? '\xff' : '\0'));
    }
}

// The mode is not remembered, so a call before the first fill has no effect and has to be repeated
// after it.
void DiversEditor::updateMode(bool advanced)
{
    if (built)
        unknownGroup->setVisible(advanced);
}

// Moves the experience only if it lies outside the new level's hundred. At level 12, 1250 stays,
// being within 1200 to 1299; going to 13 raises it to 1300, and going to 11 lowers it to 1100. The
// setValue call comes back through followExperience, which finds the level already right, so the
// exchange ends there.
void DiversEditor::followLevel(int level)
{
    const int experience = (SeedExpPerLevel * level) % 65536;
    const int shown = seedExpBox->value();
    if (shown < experience || shown > experience + SeedExpPerLevel - 1)
        seedExpBox->setValue(experience);
}

// The counterpart of followLevel: 1299 gives 12 and 1300 gives 13. Above 3199 the quotient exceeds
// the level box's maximum, and setValue stops at 31. If that changes the level, followLevel runs
// before this call returns and may move the experience in turn.
void DiversEditor::followExperience(int experience)
{
    const int level = (experience / SeedExpPerLevel) % 65536;
    if (seedLevelBox->value() != level)
        seedLevelBox->setValue(level);
}
