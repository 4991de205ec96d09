/*
 * Builds a page of option widgets once and ties them to bytes and bits of the edit session through
 * one FieldBindings. For each value, a view lambda names the field and copies it into the widget,
 * while a signal handler passes the user's change back through editField. fill has to come first:
 * it builds the page, sets the session and only then shows the values, since the view lambdas use
 * bindings->session() without a null check. The two key buttons bypass the widgets and write to
 * the session directly.
 */
#include "ConfigEditor.h"

#include "EditSession.h"
#include "FieldBindings.h"
#include "PageWidgets.h"
#include "records/ConfigRecord.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <array>

namespace {

// Serves both as the highest slider position and as the pivot of the reversal in bindReversed, so
// the two cannot be changed apart.
constexpr int SliderMax = 4;
constexpr int AnalogueMax = 100;
// Counts keys, not grid columns: each key takes two columns, one for its label and one for its
// box.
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

// The slider has no parent yet; the page's grid adopts it when it is added there.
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
    , bindings(new FieldBindings(this))
{
}

// Hands the two new buttons back through the reference parameters so that the caller can bind
// them. Both become children of the same group box through its layout, which is what makes them
// exclude each other and keeps them independent of the other groups on the page.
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
    bindings->addView([] { return QList<ByteField> { ConfigRecord::scan() }; },
        [this, scanOnce, scanAlways] {
            (bindings->session()->u8(ConfigRecord::scan()) != 0 ? scanAlways : scanOnce)->setChecked(true);
        });
    // Only this button is connected. Choosing the other one unchecks it, so toggled arrives with
    // false and 0 is written. A stored 5 shows as "always", and clicking the button that is
    // already checked emits nothing, so the 5 stays.
    connect(scanAlways, &QRadioButton::toggled, this, [this, scanAlways](bool on) {
        bindings->editField(
            scanAlways, [on](EditSession &session) { session.setU8(ConfigRecord::scan(), on ? 1 : 0); });
    });

    unknown1 = new QCheckBox(tr("Inconnu 1"));
    unknown2 = new QCheckBox(tr("Inconnu 2"));
    unknown1->setObjectName(QStringLiteral("unknown1"));
    unknown2->setObjectName(QStringLiteral("unknown2"));
    bindings->bindBit(unknown1, [] { return ConfigRecord::unknown1(); });
    bindings->bindBit(unknown2, [] { return ConfigRecord::unknown2(); });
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
    // A byte above the box's range is shown at its maximum and kept until the box is edited.
    QSpinBox *analogueBox = PageWidgets::spinBox(AnalogueMax, QStringLiteral("analogue"));
    bindings->bindU8(analogueBox, [] { return ConfigRecord::analogueLevel(); });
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
    bindings->addView([] { return QList<ByteField> { ConfigRecord::customKeys().byte }; },
        [this, customKeys] { customKeys->setChecked(bindings->session()->bit(ConfigRecord::customKeys())); });
    // The box's own check mark is the flag. While it is off, Qt disables the children of the
    // group, so the key boxes and both buttons cannot be used.
    connect(customKeys, &QGroupBox::toggled, this, [this, customKeys](bool on) {
        bindings->editField(
            customKeys, [on](EditSession &session) { session.setBit(ConfigRecord::customKeys(), on); });
    });
    auto *keyGrid = new QGridLayout(customKeys);
    // Key 5 lands in row 1, with its label in column 2 and its box in column 3. PauseKey equals
    // the size of keyActions, so it must not be looked up there: at() would throw. For the same
    // reason it has to be the last key.
    for (int k = 0; k < ConfigRecord::KeyCount; ++k) {
        QSpinBox *box = PageWidgets::spinBox(255, QStringLiteral("key%1").arg(k));
        bindings->bindU8(box, [k] { return ConfigRecord::key(k); });
        const bool pause = k == ConfigRecord::PauseKey;
        const char *action = pause ? nullptr : keyActions.at(std::size_t(k));
        const QString text = pause ? tr("Pause") : action ? tr(action) : QStringLiteral("???");
        keyGrid->addWidget(new QLabel(text), k / KeysPerRow, 2 * (k % KeysPerRow));
        keyGrid->addWidget(box, k / KeysPerRow, 2 * (k % KeysPerRow) + 1);
    }
    stickLabel = new QLabel;
    stickLabel->setObjectName(QStringLiteral("stickLabel"));
    bindings->addView(
        [] { return QList<ByteField> { ConfigRecord::sticksSwapped().byte }; }, [this] { showStickLabel(); });
    auto *invert = new QPushButton(tr("Inverser"));
    auto *defaults = new QPushButton(tr("Par défaut"));
    invert->setObjectName(QStringLiteral("invert"));
    defaults->setObjectName(QStringLiteral("defaults"));
    // Row 4 lies below the keys as long as there are at most 16 of them, four to each of rows 0 to
    // 3.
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
    // The lambdas outlive this call, so they copy flag instead of keeping the reference that was
    // passed in.
    bindings->addView([flag] { return QList<ByteField> { flag.byte }; },
        [this, clear, set, flag] { (bindings->session()->bit(flag) ? set : clear)->setChecked(true); });
    // One connection covers both choices, because checking clear unchecks set and so reports false
    // here. The inner lambda captures locals by reference and therefore has to run before
    // editField returns.
    connect(set, &QRadioButton::toggled, this, [this, set, flag](bool on) {
        bindings->editField(set, [&](EditSession &session) { session.setBit(flag, on); });
    });
}

// The slider shows a speed byte reversed; a byte above 4 puts it at 0 and is kept until the
// slider is moved.
void ConfigEditor::bindReversed(QSlider *slider, U8Field field)
{
    bindings->addView([field] { return QList<ByteField> { field }; },
        [this, slider, field] { slider->setValue(SliderMax - bindings->session()->u8(field)); });
    // The view's setValue can emit valueChanged as well, so the handler leaves the write to
    // editField. A direct write here could change data merely by showing it: a byte of 9 is shown
    // at position 0, which converts back to 4. For bytes in range the two conversions are inverse:
    // 1 is shown at 3, and 3 is stored as 1.
    connect(slider, &QSlider::valueChanged, this, [this, slider, field](int position) {
        bindings->editField(
            slider, [&](EditSession &session) { session.setU8(field, quint8(SliderMax - position)); });
    });
}

// Can be called again with another session: the widgets and their bindings are kept, and showAll
// reloads them from the session set just before.
void ConfigEditor::fill(EditSession *session)
{
    if (!built)
        build();
    bindings->setSession(session);
    bindings->showAll();
}

// Does nothing before the first fill, when the check boxes do not exist yet, and does not remember
// the mode. The caller therefore has to set the mode after that fill.
void ConfigEditor::updateMode(bool advanced)
{
    if (!built)
        return;
    unknown1->setVisible(advanced);
    unknown2->setVisible(advanced);
}

// The two buttons write into the session, and the label and the key boxes show it from there.
void ConfigEditor::swapSticks()
{
    if (EditSession *session = bindings->session()) {
        // A named local, so the step lasts until the end of the block and encloses the write.
        const EditSession::Step step(*session, tr("Inverser"));
        session->setBit(ConfigRecord::sticksSwapped(), !session->bit(ConfigRecord::sticksSwapped()));
    }
}

void ConfigEditor::restoreDefaultKeys()
{
    EditSession *session = bindings->session();
    if (!session)
        return;
    // Declared before the loop so that all the key writes and the stick bit fall within one step.
    const EditSession::Step step(*session, tr("Par défaut"));
    // The default layout is the identity: key 0 gets 0, key 5 gets 5. The flag that turns custom
    // keys on is left as it is.
    for (int k = 0; k < ConfigRecord::KeyCount; ++k)
        session->setU8(ConfigRecord::key(k), quint8(k));
    session->setBit(ConfigRecord::sticksSwapped(), false);
}

// Called by the view on the stick byte, so the text follows both buttons as well as a change made
// elsewhere in the session.
void ConfigEditor::showStickLabel()
{
    stickLabel->setText(bindings->session()->bit(ConfigRecord::sticksSwapped())
            ? tr("Joystick gauche : Véhicule avt/arr | Joystick droit : marcher")
            : tr("Joystick gauche : marcher | Joystick droit : Véhicule avt/arr"));
}
