#include "LimitBreakTab.h"

#include "Bytes.h"
#include "Data.h"
#include "NameField.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSlider>
#include <QSpinBox>

// The tab belongs to the characters page: its texts are translated in the page's context.
namespace {
// Offsets in GameData.
constexpr int QuistisLimits = 2756; // 2 bytes, blue magic learned
constexpr int ZellLimits = 2758; // 2 bytes, bits 10 to 15 unused
constexpr int IrvineLimits = 2760;
constexpr int SelphieLimits = 2761; // bits 6 and 7 unused
constexpr int CompanionCompleted = 2762;
constexpr int CompanionKnown = 2763;
constexpr int CompanionPoints = 2764; // 8 bytes, points still needed per technique
constexpr int GunbladeAuto = 3280;
constexpr int Indicator = 3281; // bit 7 set: indicator off
constexpr int SharedFlags = 3282; // bits 1 to 3 belong to the Guardian Forces page
constexpr int AngelDisabledBit = 4;
constexpr int CanonisationBit = 5;

constexpr int IndicatorOffBit = 7;
constexpr int IndicatorMax = 127;
constexpr quint8 IndicatorOff = 1u << IndicatorOffBit;

// In SavePreview.
constexpr int CompanionNameOffset = 44;

constexpr int CompanionNameIndex = 15; // Data::names entry of Angelo
constexpr int CompanionTechniques = 8;
constexpr int SelphieFirstMagic = 51; // Data::magic "Joobu" to "The End"

enum Character { Squall = 0, Zell = 1, Irvine = 2, Quistis = 3, Rinoa = 4, Selphie = 5 };
} // namespace

// A field of learned limit breaks, one check box per bit.
struct LimitBreakTab::FlagList
{
    int offset;
    int bytes;
    int count;
    const QStringList *names;
    int firstName;
    int perRow;
    int stretchRow;
};

LimitBreakTab::LimitBreakTab(QWidget *parent)
    : QWidget(parent)
{
}

const LimitBreakTab::FlagList *LimitBreakTab::flagList(int character)
{
    static const FlagList zell { ZellLimits, 2, 10, &Data::zellLimits, 0, 5, 2 };
    static const FlagList irvine { IrvineLimits, 1, 8, &Data::irvineLimits, 0, 4, 2 };
    static const FlagList quistis { QuistisLimits, 2, 16, &Data::quistisLimits, 0, 4, 4 };
    static const FlagList selphie { SelphieLimits, 1, 6, &Data::magic, SelphieFirstMagic, 3, 2 };
    switch (character) {
    case Zell:
        return &zell;
    case Irvine:
        return &irvine;
    case Quistis:
        return &quistis;
    case Selphie:
        return &selphie;
    default:
        return nullptr;
    }
}

bool LimitBreakTab::fillLimitBreaks(
    int shown, GameData *gameData, SavePreview *savePreview, bool japaneseText)
{
    delete layout();
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    boxes.clear();
    points.clear();
    autoBox = indicatorBox = angelBox = canonisationBox = nullptr;
    indicatorSlider = nullptr;
    companionName = nullptr;
    new QGridLayout(this);

    character = shown;
    data = gameData;
    preview = savePreview;
    japanese = japaneseText;

    if (character == Squall)
        buildSquall();
    else if (character == Rinoa)
        buildCompanion();
    else if (const FlagList *flags = flagList(character))
        buildFlags(*flags);
    else
        return false;
    return true;
}

void LimitBreakTab::buildSquall()
{
    auto *grid = static_cast<QGridLayout *>(layout());
    const quint8 autoByte = Bytes::u8(*data, GunbladeAuto);
    const quint8 indicator = Bytes::u8(*data, Indicator);
    const bool indicatorOn = !(indicator & IndicatorOff);

    autoBox = new QCheckBox(QCoreApplication::translate("PersoEditor", "Gunblade auto"), this);
    autoBox->setObjectName(QStringLiteral("gunbladeAuto"));
    autoBox->setChecked(autoByte & 1);

    indicatorBox = new QCheckBox(QCoreApplication::translate("PersoEditor", "Indicateur renzokuken"), this);
    indicatorBox->setObjectName(QStringLiteral("indicator"));
    indicatorBox->setChecked(indicatorOn);
    indicatorBox->setEnabled(autoByte == 0);

    indicatorSlider = new QSlider(Qt::Horizontal, this);
    indicatorSlider->setObjectName(QStringLiteral("indicatorSlider"));
    indicatorSlider->setRange(0, IndicatorMax);
    indicatorSlider->setValue(indicatorOn ? indicator : 0);
    // Enabled while the gunblade byte is 0, and otherwise while the indicator is on; the two
    // boxes take over from there.
    indicatorSlider->setEnabled(autoByte == 0 || indicatorOn);

    auto *value = new QLabel(this);
    value->setObjectName(QStringLiteral("indicatorValue"));
    value->setNum(indicatorSlider->value());
    connect(indicatorSlider, &QSlider::valueChanged, value, qOverload<int>(&QLabel::setNum));
    connect(autoBox, &QCheckBox::stateChanged, this, &LimitBreakTab::LBautoChange);
    connect(indicatorBox, &QCheckBox::stateChanged, this, &LimitBreakTab::LBindicatorChange);

    grid->addWidget(autoBox, 0, 0);
    grid->addWidget(indicatorBox, 1, 0);
    grid->addWidget(indicatorSlider, 1, 1);
    grid->addWidget(value, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(3, 1);
}

void LimitBreakTab::buildFlags(const FlagList &flags)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    const quint32 field = flags.bytes == 2 ? Bytes::u16(*data, flags.offset) : Bytes::u8(*data, flags.offset);
    for (int k = 0; k < flags.count; ++k) {
        auto *box = new QCheckBox(flags.names->value(flags.firstName + k), this);
        box->setObjectName(QStringLiteral("limit%1").arg(k));
        box->setChecked((field >> k) & 1);
        grid->addWidget(box, k / flags.perRow, k % flags.perRow);
        boxes.append(box);
    }
    grid->setRowStretch(flags.stretchRow, 1);
}

void LimitBreakTab::buildCompanion()
{
    auto *grid = static_cast<QGridLayout *>(layout());

    grid->addWidget(
        new QLabel(
            Data::names.value(CompanionNameIndex) + QCoreApplication::translate("PersoEditor", " :"), this),
        0, 0);
    shownCompanionName = NameField::read(*preview, CompanionNameOffset, japanese);
    companionName = new QLineEdit(shownCompanionName, this);
    companionName->setObjectName(QStringLiteral("companionName"));
    grid->addWidget(companionName, 0, 1, 1, 6);

    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/images/icons/perso15.png")));
    grid->addWidget(picture, 0, 7, 3, 1, Qt::AlignRight);

    grid->addWidget(
        new QLabel(QCoreApplication::translate("PersoEditor",
                       "<b>Case cochée :</b> limit break appris<br/><b>Case partiellement cochée :</b> "
                       "limit break connu<br/><b>Valeur :</b> nombre de points restants pour "
                       "apprendre le limit break"),
            this),
        1, 0, 1, 7);

    const quint8 completed = Bytes::u8(*data, CompanionCompleted);
    const quint8 known = Bytes::u8(*data, CompanionKnown);
    for (int k = 0; k < CompanionTechniques; ++k) {
        auto *box = new QCheckBox(Data::rinoaLimits.value(k), this);
        box->setObjectName(QStringLiteral("limit%1").arg(k));
        box->setTristate(true);
        box->setCheckState((completed >> k) & 1 ? Qt::Checked
                : (known >> k) & 1              ? Qt::PartiallyChecked
                                                : Qt::Unchecked);
        auto *spin = new QSpinBox(this);
        spin->setObjectName(QStringLiteral("points%1").arg(k));
        spin->setRange(0, 255);
        spin->setValue(Bytes::u8(*data, CompanionPoints + k));
        grid->addWidget(box, 2 + k / 4, 2 * (k % 4));
        grid->addWidget(spin, 2 + k / 4, 2 * (k % 4) + 1);
        boxes.append(box);
        points.append(spin);
    }

    angelBox = new QCheckBox(QCoreApplication::translate("PersoEditor", "Angel désactivé"), this);
    angelBox->setObjectName(QStringLiteral("angelDisabled"));
    angelBox->setChecked(Bytes::bit(*data, SharedFlags, AngelDisabledBit));
    canonisationBox = new QCheckBox(QCoreApplication::translate("PersoEditor", "Canonisation activé"), this);
    canonisationBox->setObjectName(QStringLiteral("canonisation"));
    canonisationBox->setChecked(Bytes::bit(*data, SharedFlags, CanonisationBit));
    grid->addWidget(angelBox, 4, 0, 1, 8);
    grid->addWidget(canonisationBox, 5, 0, 1, 8);
    grid->setRowStretch(6, 1);
}

void LimitBreakTab::saveLimitBreaks()
{
    if (character == Squall)
        saveSquall();
    else if (character == Rinoa)
        saveCompanion();
    else if (const FlagList *flags = flagList(character))
        saveFlags(*flags);
}

void LimitBreakTab::saveSquall()
{
    Bytes::setU8(*data, GunbladeAuto, autoBox->isChecked() ? 1 : 0);
    Bytes::setU8(
        *data, Indicator, indicatorBox->isChecked() ? quint8(indicatorSlider->value()) : IndicatorOff);
}

void LimitBreakTab::saveFlags(const FlagList &flags)
{
    quint32 field = 0;
    for (int k = 0; k < boxes.size(); ++k)
        field |= quint32(boxes.at(k)->isChecked()) << k;
    if (flags.bytes == 2)
        Bytes::setU16(*data, flags.offset, quint16(field));
    else
        Bytes::setU8(*data, flags.offset, quint8(field));
}

void LimitBreakTab::saveCompanion()
{
    // An untouched name keeps its stored bytes, whatever follows its zero byte.
    if (companionName->text() != shownCompanionName)
        NameField::write(*preview, CompanionNameOffset, companionName->text(), japanese);

    quint8 completed = 0;
    quint8 known = 0;
    for (int k = 0; k < boxes.size(); ++k) {
        const Qt::CheckState state = boxes.at(k)->checkState();
        completed |= quint8((state == Qt::Checked) << k);
        known |= quint8((state != Qt::Unchecked) << k);
        Bytes::setU8(*data, CompanionPoints + k, quint8(points.at(k)->value()));
    }
    Bytes::setU8(*data, CompanionCompleted, completed);
    Bytes::setU8(*data, CompanionKnown, known);
    Bytes::setBit(*data, SharedFlags, AngelDisabledBit, angelBox->isChecked());
    Bytes::setBit(*data, SharedFlags, CanonisationBit, canonisationBox->isChecked());
}

void LimitBreakTab::LBautoChange(int state)
{
    indicatorSlider->setEnabled(state == Qt::Unchecked && indicatorBox->isChecked());
    indicatorBox->setEnabled(state == Qt::Unchecked);
}

void LimitBreakTab::LBindicatorChange(int state)
{
    indicatorSlider->setEnabled(state == Qt::Checked);
}
