#include "ConfigEditor.h"

#include "EditSession.h"
#include "records/ConfigRecord.h"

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

constexpr int SliderMax = 4;
constexpr int AnalogueMax = 100;
constexpr int KeysPerRow = 4;

// The game actions of the first twelve key boxes; a null entry is shown as "???".
constexpr std::array<const char *, ConfigRecord::PauseKey> keyActions = {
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

    QRadioButton *stereo = nullptr;
    QRadioButton *mono = nullptr;
    QRadioButton *cursorInitial = nullptr;
    QRadioButton *cursorMemory = nullptr;
    QRadioButton *atbActive = nullptr;
    QRadioButton *atbWait = nullptr;
    QRadioButton *scanOnce = nullptr;
    QRadioButton *scanAlways = nullptr;
    QRadioButton *vibrationOff = nullptr;
    QRadioButton *vibrationOn = nullptr;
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
    bindFlag(stereo, mono, ConfigRecord::mono());
    bindFlag(cursorInitial, cursorMemory, ConfigRecord::cursorMemory());
    bindFlag(atbActive, atbWait, ConfigRecord::atbWait());
    bindFlag(vibrationOff, vibrationOn, ConfigRecord::vibration());
    // Any byte but 0 means "always"; choosing it writes 1.
    fieldViews.append({ ConfigRecord::scan(), [this, scanOnce, scanAlways] {
                           const QSignalBlocker onceBlocker(scanOnce);
                           const QSignalBlocker alwaysBlocker(scanAlways);
                           (session->u8(ConfigRecord::scan()) != 0 ? scanAlways : scanOnce)->setChecked(true);
                       } });
    connect(scanAlways, &QRadioButton::toggled, this,
        [this](bool on) { session->setU8(ConfigRecord::scan(), on ? 1 : 0); });

    unknown1 = new QCheckBox(tr("Inconnu 1"));
    unknown2 = new QCheckBox(tr("Inconnu 2"));
    unknown1->setObjectName(QStringLiteral("unknown1"));
    unknown2->setObjectName(QStringLiteral("unknown2"));
    bindFlag(unknown1, ConfigRecord::unknown1());
    bindFlag(unknown2, ConfigRecord::unknown2());
    auto *unknownRow = new QHBoxLayout;
    unknownRow->addWidget(unknown1);
    unknownRow->addWidget(unknown2);
    unknownRow->addStretch();
    grid->addLayout(unknownRow, 2, 0, 1, 6);

    QSlider *cameraSlider = speedSlider(QStringLiteral("cameraSlider"));
    QSlider *battleSpeedSlider = speedSlider(QStringLiteral("battleSpeedSlider"));
    QSlider *battleMessageSlider = speedSlider(QStringLiteral("battleMessageSlider"));
    QSlider *fieldMessageSlider = speedSlider(QStringLiteral("fieldMessageSlider"));
    bindReversed(cameraSlider, ConfigRecord::cameraSpeed());
    bindReversed(battleSpeedSlider, ConfigRecord::battleSpeed());
    bindReversed(battleMessageSlider, ConfigRecord::battleMessageSpeed());
    bindReversed(fieldMessageSlider, ConfigRecord::fieldMessageSpeed());
    auto *analogueBox = new QSpinBox;
    analogueBox->setObjectName(QStringLiteral("analogue"));
    analogueBox->setRange(0, AnalogueMax);
    bindU8(analogueBox, ConfigRecord::analogueLevel());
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

    auto *customKeys = new QGroupBox(tr("Touches personnalisées"));
    customKeys->setObjectName(QStringLiteral("customKeys"));
    customKeys->setCheckable(true);
    fieldViews.append({ ConfigRecord::customKeys().byte, [this, customKeys] {
                           const QSignalBlocker blocker(customKeys);
                           customKeys->setChecked(session->bit(ConfigRecord::customKeys()));
                       } });
    connect(customKeys, &QGroupBox::toggled, this,
        [this](bool on) { session->setBit(ConfigRecord::customKeys(), on); });
    auto *keyGrid = new QGridLayout(customKeys);
    for (int k = 0; k < ConfigRecord::KeyCount; ++k) {
        auto *box = new QSpinBox;
        box->setObjectName(QStringLiteral("key%1").arg(k));
        box->setRange(0, 255);
        bindU8(box, ConfigRecord::key(k));
        const bool pause = k == ConfigRecord::PauseKey;
        const char *action = pause ? nullptr : keyActions.at(std::size_t(k));
        const QString text = pause ? tr("Pause") : action ? tr(action) : QStringLiteral("???");
        keyGrid->addWidget(new QLabel(text), k / KeysPerRow, 2 * (k % KeysPerRow));
        keyGrid->addWidget(box, k / KeysPerRow, 2 * (k % KeysPerRow) + 1);
    }
    stickLabel = new QLabel;
    stickLabel->setObjectName(QStringLiteral("stickLabel"));
    fieldViews.append({ ConfigRecord::sticksSwapped().byte, [this] { showStickLabel(); } });
    auto *invert = new QPushButton(tr("Inverser"));
    auto *defaults = new QPushButton(tr("Par défaut"));
    invert->setObjectName(QStringLiteral("invert"));
    defaults->setObjectName(QStringLiteral("defaults"));
    keyGrid->addWidget(stickLabel, 4, 0, 1, 4);
    keyGrid->addWidget(invert, 4, 4);
    keyGrid->addWidget(defaults, 4, 6, 1, 2);
    connect(invert, &QPushButton::released, this, &ConfigEditor::swapSticks);
    connect(defaults, &QPushButton::released, this, &ConfigEditor::restoreDefaultKeys);

    grid->addWidget(customKeys, 8, 0, 1, 6);
    grid->setRowStretch(9, 1);
    built = true;
}

void ConfigEditor::bindFlag(QRadioButton *clear, QRadioButton *set, const BitField &flag)
{
    fieldViews.append({ flag.byte, [this, clear, set, flag] {
                           const QSignalBlocker clearBlocker(clear);
                           const QSignalBlocker setBlocker(set);
                           (session->bit(flag) ? set : clear)->setChecked(true);
                       } });
    connect(set, &QRadioButton::toggled, this, [this, flag](bool on) { session->setBit(flag, on); });
}

void ConfigEditor::bindFlag(QCheckBox *box, const BitField &flag)
{
    fieldViews.append({ flag.byte, [this, box, flag] {
                           const QSignalBlocker blocker(box);
                           box->setChecked(session->bit(flag));
                       } });
    connect(box, &QCheckBox::toggled, this, [this, flag](bool on) { session->setBit(flag, on); });
}

// The slider shows a speed byte reversed; a byte above 4 puts it at 0 and is kept until the
// slider is moved.
void ConfigEditor::bindReversed(QSlider *slider, U8Field field)
{
    fieldViews.append({ field, [this, slider, field] {
                           const QSignalBlocker blocker(slider);
                           slider->setValue(SliderMax - session->u8(field));
                       } });
    connect(slider, &QSlider::valueChanged, this,
        [this, field](int position) { session->setU8(field, quint8(SliderMax - position)); });
}

// A byte above the box's range is shown at its maximum and kept until the box is edited.
void ConfigEditor::bindU8(QSpinBox *box, U8Field field)
{
    fieldViews.append({ field, [this, box, field] {
                           const QSignalBlocker blocker(box);
                           box->setValue(session->u8(field));
                       } });
    connect(box, &QSpinBox::valueChanged, this,
        [this, box, field] { session->setU8(field, quint8(box->value())); });
}

void ConfigEditor::fill(EditSession *editSession)
{
    if (!built)
        build();
    if (session != editSession) {
        if (session)
            session->disconnect(this);
        session = editSession;
        connect(session, &EditSession::changed, this, &ConfigEditor::showChanged);
        connect(session, &EditSession::reset, this, &ConfigEditor::showAll);
    }
    showAll();
}

void ConfigEditor::showAll()
{
    for (const FieldView &view : std::as_const(fieldViews))
        view.show();
}

void ConfigEditor::showChanged(GameBlock block, int offset, int length)
{
    for (const FieldView &view : std::as_const(fieldViews)) {
        if (view.field.overlaps(block, offset, length))
            view.show();
    }
}

void ConfigEditor::updateMode(bool advanced)
{
    if (!built)
        return;
    unknown1->setVisible(advanced);
    unknown2->setVisible(advanced);
}

void ConfigEditor::swapSticks()
{
    if (session)
        session->setBit(ConfigRecord::sticksSwapped(), !session->bit(ConfigRecord::sticksSwapped()));
}

void ConfigEditor::restoreDefaultKeys()
{
    if (!session)
        return;
    for (int k = 0; k < ConfigRecord::KeyCount; ++k)
        session->setU8(ConfigRecord::key(k), quint8(k));
    session->setBit(ConfigRecord::sticksSwapped(), false);
}

void ConfigEditor::showStickLabel()
{
    stickLabel->setText(session->bit(ConfigRecord::sticksSwapped())
            ? tr("Joystick gauche : Véhicule avt/arr | Joystick droit : marcher")
            : tr("Joystick gauche : marcher | Joystick droit : Véhicule avt/arr"));
}
