#include "ConfigEditor.h"

#include "Bytes.h"
#include "Config.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <array>

namespace {

constexpr int BattleSpeedOffset = GameDataMap::Configuration; // 0-4, shown as 4 - value
constexpr int BattleMessageOffset = 2705;
constexpr int FieldMessageOffset = 2706;
constexpr int AnalogueOffset = 2707; // 0-100
constexpr int FlagsOffset = 2708;
constexpr int ScanOffset = 2709; // 0 once, other always
constexpr int CameraOffset = 2710;
constexpr int KeysOffset = 2711; // 12 game actions, then "Pause"

// Bits of the option flags.
constexpr int AtbWaitBit = 0;
constexpr int MonoBit = 1;
constexpr int CursorMemoryBit = 2;
constexpr int Unknown1Bit = 3;
constexpr int Unknown2Bit = 4;
constexpr int CustomKeysBit = 5;
constexpr int VibrationBit = 6;
constexpr int SticksSwappedBit = 7;

constexpr int SliderMax = 4;
constexpr int AnalogueMax = 100;
constexpr int KeyCount = 13;
constexpr int KeysPerRow = 4;

// The game actions of the first twelve key boxes; a null entry is shown as "???".
constexpr std::array<const char *, KeyCount - 1> keyActions = {
    nullptr,
    QT_TRANSLATE_NOOP("ConfigEditor", "Fuite"),
    QT_TRANSLATE_NOOP("ConfigEditor", "Fuite/Changer vision"),
    QT_TRANSLATE_NOOP("ConfigEditor", "Écran cible"),
    QT_TRANSLATE_NOOP("ConfigEditor", "Gâchette"),
    QT_TRANSLATE_NOOP("ConfigEditor", "Marcher/Annuler"),
    QT_TRANSLATE_NOOP("ConfigEditor", "Menu"),
    QT_TRANSLATE_NOOP("ConfigEditor", "Parler/Confirmer"),
    QT_TRANSLATE_NOOP("ConfigEditor", "Parler/Jeu de cartes"),
    QT_TRANSLATE_NOOP("ConfigEditor", "Select"),
    nullptr,
    nullptr,
};

QSlider *speedSlider(const QString &name)
{
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(name);
    slider->setRange(0, SliderMax);
    return slider;
}

// The sliders show a speed byte reversed; a byte above 4 puts its slider at 0.
void showReversed(QSlider *slider, const GameData &data, int offset)
{
    slider->setValue(SliderMax - Bytes::u8(data, offset));
}

void saveReversed(const QSlider *slider, GameData &data, int offset)
{
    Bytes::setU8(data, offset, quint8(SliderMax - slider->value()));
}

} // namespace

ConfigEditor::ConfigEditor(QWidget *parent)
    : QWidget(parent)
{
}

QWidget *ConfigEditor::optionGroup(const QString &title, const QString &clearText, const QString &setText,
    QRadioButton *&clear, QRadioButton *&set, const QString &name)
{
    auto *group = new QGroupBox(title);
    clear = new QRadioButton(clearText);
    set = new QRadioButton(setText);
    clear->setObjectName(name + QStringLiteral("Clear"));
    set->setObjectName(name + QStringLiteral("Set"));
    auto *row = new QHBoxLayout(group);
    row->addWidget(clear);
    row->addWidget(set);
    row->addStretch();
    return group;
}

void ConfigEditor::build()
{
    auto *grid = new QGridLayout(this);
    QMargins margins = grid->contentsMargins();
    margins.setTop(0);
    margins.setBottom(0);
    grid->setContentsMargins(margins);

    grid->addWidget(
        optionGroup(tr("Son"), tr("Stéréo"), tr("Mono"), stereo, mono, QStringLiteral("sound")), 0, 0, 1, 2);
    grid->addWidget(optionGroup(tr("Pointeur"), tr("Initial"), tr("Mémoire"), cursorInitial, cursorMemory,
                        QStringLiteral("cursor")),
        0, 2, 1, 2);
    grid->addWidget(
        optionGroup(tr("Jauge ATB"), tr("Active"), tr("Attente"), atbActive, atbWait, QStringLiteral("atb")),
        0, 4, 1, 2);
    grid->addWidget(
        optionGroup(tr("Scan"), tr("1 fois"), tr("Toujours"), scanOnce, scanAlways, QStringLiteral("scan")),
        1, 0, 1, 3);
    grid->addWidget(optionGroup(tr("Vibration"), tr("OFF"), tr("ON"), vibrationOff, vibrationOn,
                        QStringLiteral("vibration")),
        1, 3, 1, 3);

    unknown1 = new QCheckBox(tr("Inconnu 1"));
    unknown2 = new QCheckBox(tr("Inconnu 2"));
    unknown1->setObjectName(QStringLiteral("unknown1"));
    unknown2->setObjectName(QStringLiteral("unknown2"));
    auto *unknownRow = new QHBoxLayout;
    unknownRow->addWidget(unknown1);
    unknownRow->addWidget(unknown2);
    unknownRow->addStretch();
    grid->addLayout(unknownRow, 2, 0, 1, 6);

    cameraSlider = speedSlider(QStringLiteral("cameraSlider"));
    battleSpeedSlider = speedSlider(QStringLiteral("battleSpeedSlider"));
    battleMessageSlider = speedSlider(QStringLiteral("battleMessageSlider"));
    fieldMessageSlider = speedSlider(QStringLiteral("fieldMessageSlider"));
    analogueBox = new QSpinBox;
    analogueBox->setObjectName(QStringLiteral("analogue"));
    analogueBox->setRange(0, AnalogueMax);
    grid->addWidget(new QLabel(tr("Déplacement caméra :")), 3, 0, 1, 2);
    grid->addWidget(cameraSlider, 3, 2, 1, 4);
    grid->addWidget(new QLabel(tr("Vitesse combat :")), 4, 0, 1, 2);
    grid->addWidget(battleSpeedSlider, 4, 2, 1, 4);
    grid->addWidget(new QLabel(tr("Message combat :")), 5, 0, 1, 2);
    grid->addWidget(battleMessageSlider, 5, 2, 1, 4);
    grid->addWidget(new QLabel(tr("Message excursion :")), 6, 0, 1, 2);
    grid->addWidget(fieldMessageSlider, 6, 2, 1, 4);
    grid->addWidget(new QLabel(tr("Entrée Analogique/Volume :")), 7, 0, 1, 2);
    grid->addWidget(analogueBox, 7, 2, 1, 4);
    connect(analogueBox, &QSpinBox::valueChanged, this, [this] { analogueEdited = true; });

    customKeys = new QGroupBox(tr("Touches personnalisées"));
    customKeys->setObjectName(QStringLiteral("customKeys"));
    customKeys->setCheckable(true);
    auto *keyGrid = new QGridLayout(customKeys);
    for (int k = 0; k < KeyCount; ++k) {
        auto *box = new QSpinBox;
        box->setObjectName(QStringLiteral("key%1").arg(k));
        box->setRange(0, 255);
        keyBoxes.append(box);
        const bool pause = k == KeyCount - 1;
        const char *action = pause ? nullptr : keyActions.at(std::size_t(k));
        const QString text = pause ? tr("Pause") : action ? tr(action) : QStringLiteral("???");
        keyGrid->addWidget(new QLabel(text), k / KeysPerRow, 2 * (k % KeysPerRow));
        keyGrid->addWidget(box, k / KeysPerRow, 2 * (k % KeysPerRow) + 1);
    }
    stickLabel = new QLabel;
    stickLabel->setObjectName(QStringLiteral("stickLabel"));
    auto *invert = new QPushButton(tr("Inverser"));
    auto *defaults = new QPushButton(tr("Par défaut"));
    invert->setObjectName(QStringLiteral("invert"));
    defaults->setObjectName(QStringLiteral("defaults"));
    keyGrid->addWidget(stickLabel, 4, 0, 1, 4);
    keyGrid->addWidget(invert, 4, 4);
    keyGrid->addWidget(defaults, 4, 6, 1, 2);
    connect(invert, &QPushButton::released, this, &ConfigEditor::joystickS);
    connect(defaults, &QPushButton::released, this, &ConfigEditor::touchesDefault);

    grid->addWidget(customKeys, 8, 0, 1, 6);
    grid->setRowStretch(9, 1);
    built = true;
}

void ConfigEditor::fill(GameData *data)
{
    if (!built)
        build();
    this->data = data;
    const GameData &d = *data;

    (Bytes::bit(d, FlagsOffset, MonoBit) ? mono : stereo)->setChecked(true);
    customKeys->setChecked(Bytes::bit(d, FlagsOffset, CustomKeysBit));
    (Bytes::bit(d, FlagsOffset, CursorMemoryBit) ? cursorMemory : cursorInitial)->setChecked(true);
    (Bytes::bit(d, FlagsOffset, AtbWaitBit) ? atbWait : atbActive)->setChecked(true);
    (Bytes::u8(d, ScanOffset) != 0 ? scanAlways : scanOnce)->setChecked(true);
    (Bytes::bit(d, FlagsOffset, VibrationBit) ? vibrationOn : vibrationOff)->setChecked(true);

    showReversed(cameraSlider, d, CameraOffset);
    showReversed(battleSpeedSlider, d, BattleSpeedOffset);
    showReversed(battleMessageSlider, d, BattleMessageOffset);
    showReversed(fieldMessageSlider, d, FieldMessageOffset);
    storedAnalogue = Bytes::u8(d, AnalogueOffset);
    {
        const QSignalBlocker blocker(analogueBox);
        analogueBox->setValue(storedAnalogue);
    }
    analogueEdited = false;

    for (int k = 0; k < KeyCount; ++k)
        keyBoxes.at(k)->setValue(Bytes::u8(d, KeysOffset + k));

    updateStickLabel();
    unknown1->setChecked(Bytes::bit(d, FlagsOffset, Unknown1Bit));
    unknown2->setChecked(Bytes::bit(d, FlagsOffset, Unknown2Bit));
}

void ConfigEditor::updateMode()
{
    if (!built)
        return;
    unknown1->setVisible(Config::mode());
    unknown2->setVisible(Config::mode());
}

void ConfigEditor::save()
{
    if (!built)
        return;
    GameData &d = *data;

    quint8 flags = Bytes::u8(d, FlagsOffset) & quint8(1u << SticksSwappedBit);
    const auto setFlag = [&flags](int bit, bool on) {
        if (on)
            flags |= quint8(1u << bit);
    };
    setFlag(AtbWaitBit, atbWait->isChecked());
    setFlag(MonoBit, mono->isChecked());
    setFlag(CursorMemoryBit, cursorMemory->isChecked());
    setFlag(Unknown1Bit, unknown1->isChecked());
    setFlag(Unknown2Bit, unknown2->isChecked());
    setFlag(CustomKeysBit, customKeys->isChecked());
    setFlag(VibrationBit, vibrationOn->isChecked());
    Bytes::setU8(d, FlagsOffset, flags);

    Bytes::setU8(d, ScanOffset, scanAlways->isChecked() ? 1 : 0);

    saveReversed(cameraSlider, d, CameraOffset);
    saveReversed(battleSpeedSlider, d, BattleSpeedOffset);
    saveReversed(battleMessageSlider, d, BattleMessageOffset);
    saveReversed(fieldMessageSlider, d, FieldMessageOffset);
    Bytes::setU8(d, AnalogueOffset, analogueEdited ? quint8(analogueBox->value()) : storedAnalogue);

    for (int k = 0; k < KeyCount; ++k)
        Bytes::setU8(d, KeysOffset + k, quint8(keyBoxes.at(k)->value()));
}

void ConfigEditor::joystickS()
{
    if (!built)
        return;
    Bytes::setBit(*data, FlagsOffset, SticksSwappedBit, !Bytes::bit(*data, FlagsOffset, SticksSwappedBit));
    updateStickLabel();
}

void ConfigEditor::touchesDefault()
{
    if (!built)
        return;
    for (int k = 0; k < KeyCount; ++k)
        keyBoxes.at(k)->setValue(k);
    Bytes::setBit(*data, FlagsOffset, SticksSwappedBit, false);
    updateStickLabel();
}

void ConfigEditor::updateStickLabel()
{
    stickLabel->setText(Bytes::bit(*data, FlagsOffset, SticksSwappedBit)
            ? tr("Joystick gauche : Véhicule avt/arr | Joystick droit : marcher")
            : tr("Joystick gauche : marcher | Joystick droit : Véhicule avt/arr"));
}
