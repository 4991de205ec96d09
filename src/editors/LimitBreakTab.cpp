/*
 * Shows and edits the limit-break data of one character at a time, in an editor torn down and
 * built again for each character. fillLimitBreaks picks the builder: Squall and Rinoa have their
 * own, while Zell, Irvine, Quistis and Selphie share one driven by a table entry. Each builder
 * creates its widgets and registers them with the FieldBindings object, which survives the
 * rebuilds and gives access to the session. Where one widget does not match one stored field, a
 * view shows the bytes and separate handlers write them back through editField.
 */
#include "LimitBreakTab.h"

#include "Data.h"
#include "EditSession.h"
#include "FieldBindings.h"
#include "ImageCache.h"
#include "PageWidgets.h"
#include "records/LimitBreakRecord.h"
#include "records/MiscRecord.h"
#include "records/StoredNames.h"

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
constexpr int SelphieFirstMagic = 51; // Data::magic "Joobu" to "The End"

// The values are the character indices passed to fillLimitBreaks; 6 and 7 have no entry and end in
// its false branch.
enum Character { Squall = 0, Zell = 1, Irvine = 2, Quistis = 3, Rinoa = 4, Selphie = 5 };

// The indicator byte of an indicator switched off: only its "off" bit.
constexpr quint8 IndicatorOff = LimitBreakRecord::renzokukenIndicatorOff().mask();
} // namespace

// A field of learned limit breaks, one check box per bit.
struct LimitBreakTab::FlagList
{
    BitField (*limit)(int);
    int count;
    // Points at the list instead of copying it, so the names are read when the boxes are built,
    // not when the static table is first initialised.
    const QStringList *names;
    // Added to the box number to find its name: Selphie's box 0 takes entry 51 of Data::magic.
    int firstName;
    int perRow;
    // The grid row that takes the spare height, which keeps the boxes together at the top.
    int stretchRow;
};

LimitBreakTab::LimitBreakTab(QWidget *parent)
    : QWidget(parent)
    , bindings(new FieldBindings(this))
{
}

const LimitBreakTab::FlagList *LimitBreakTab::flagList(int character)
{
    using Record = LimitBreakRecord;
    static const FlagList zell { Record::zellLimit, Record::ZellLimitCount, &Data::zellLimits, 0, 5, 2 };
    static const FlagList irvine { Record::irvineLimit, Record::IrvineLimitCount, &Data::irvineLimits, 0, 4,
        2 };
    static const FlagList quistis { Record::quistisLimit, Record::QuistisLimitCount, &Data::quistisLimits, 0,
        4, 4 };
    static const FlagList selphie { Record::selphieLimit, Record::SelphieLimitCount, &Data::magic,
        SelphieFirstMagic, 3, 2 };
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

bool LimitBreakTab::fillLimitBreaks(int character, EditSession *session, bool japaneseText)
{
    // The bindings go first because callbacks registered with them capture the widgets deleted
    // below.
    bindings->clear();
    // A widget holds one layout at a time, so the old one has to be gone before the new grid is
    // installed.
    delete layout();
    // Only direct children are listed, as each takes its own children along; a recursive list
    // would also name widgets already destroyed by their parent. The deletion is immediate, so a
    // signal of one of these widgets must not lead back here.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    techniqueBoxes.clear();
    autoBox = indicatorBox = nullptr;
    indicatorSlider = nullptr;
    new QGridLayout(this);

    japanese = japaneseText;
    bindings->setSession(session);

    if (character == Squall)
        buildSquall();
    else if (character == Rinoa)
        buildCompanion();
    else if (const FlagList *flags = flagList(character))
        buildFlags(*flags);
    else
        return false;
    // Runs once the builder has registered its views and japanese is set, which the name binding
    // reads.
    bindings->showAll();
    return true;
}

void LimitBreakTab::buildSquall()
{
    auto *grid = static_cast<QGridLayout *>(layout());

    autoBox = new QCheckBox(QCoreApplication::translate("PersoEditor", "Gunblade auto"), this);
    autoBox->setObjectName(QStringLiteral("gunbladeAuto"));
    indicatorBox = new QCheckBox(QCoreApplication::translate("PersoEditor", "Indicateur renzokuken"), this);
    indicatorBox->setObjectName(QStringLiteral("indicator"));
    indicatorSlider = new QSlider(Qt::Horizontal, this);
    indicatorSlider->setObjectName(QStringLiteral("indicatorSlider"));
    indicatorSlider->setRange(0, LimitBreakRecord::renzokukenIndicatorSetting().maximum());

    auto *value = new QLabel(this);
    value->setObjectName(QStringLiteral("indicatorValue"));
    // The first text is set by hand, since valueChanged is not emitted until the value differs.
    value->setNum(indicatorSlider->value());
    connect(indicatorSlider, &QSlider::valueChanged, value, qOverload<int>(&QLabel::setNum));
    connect(autoBox, &QCheckBox::toggled, this, &LimitBreakTab::autoToggled);
    connect(indicatorBox, &QCheckBox::toggled, this, &LimitBreakTab::indicatorToggled);
    // With the indicator off, the slider's value is not stored.
    connect(indicatorSlider, &QSlider::valueChanged, this, [this] {
        if (indicatorBox->isChecked())
            writeIndicator();
    });
    // One view covers both bytes because showSquall works out the enabled states from the two
    // together.
    bindings->addView(
        [] {
            return QList<ByteField> { LimitBreakRecord::gunbladeAuto(),
                LimitBreakRecord::renzokukenIndicator() };
        },
        [this] { showSquall(); });

    grid->addWidget(autoBox, 0, 0);
    grid->addWidget(indicatorBox, 1, 0);
    grid->addWidget(indicatorSlider, 1, 1);
    grid->addWidget(value, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(3, 1);
}

// Setting the boxes can run autoToggled and indicatorToggled, which enable and disable controls
// themselves, so the setEnabled calls stand last and decide.
void LimitBreakTab::showSquall()
{
    const EditSession &session = *bindings->session();
    const quint8 autoByte = session.u8(LimitBreakRecord::gunbladeAuto());
    const bool indicatorOn = !session.bit(LimitBreakRecord::renzokukenIndicatorOff());
    autoBox->setChecked(autoByte & 1);
    indicatorBox->setChecked(indicatorOn);
    // With the off bit set the slider shows 0, whatever setting the byte holds.
    indicatorSlider->setValue(indicatorOn ? session.bits(LimitBreakRecord::renzokukenIndicatorSetting()) : 0);
    // Enabled while the gunblade byte is 0, and otherwise while the indicator is on; the two
    // boxes take over from there.
    indicatorBox->setEnabled(autoByte == 0);
    indicatorSlider->setEnabled(autoByte == 0 || indicatorOn);
}

// The indicator as the box and the slider show it.
void LimitBreakTab::writeIndicator()
{
    // The whole byte is replaced: ticked with the slider at 3 stores 3, while unticked stores the
    // off bit alone and drops the earlier setting.
    const quint8 indicator = indicatorBox->isChecked() ? quint8(indicatorSlider->value()) : IndicatorOff;
    bindings->editField(indicatorBox,
        [&](EditSession &session) { session.setU8(LimitBreakRecord::renzokukenIndicator(), indicator); });
}

void LimitBreakTab::autoToggled(bool on)
{
    bindings->editField(
        autoBox, [&](EditSession &session) { session.setU8(LimitBreakRecord::gunbladeAuto(), on ? 1 : 0); });
    // Auto mode locks both indicator controls. Once it ends, the slider is freed only if the
    // indicator is ticked.
    indicatorSlider->setEnabled(!on && indicatorBox->isChecked());
    indicatorBox->setEnabled(!on);
}

void LimitBreakTab::indicatorToggled(bool on)
{
    // toggled arrives after the box has taken its new state, so writeIndicator already sees it;
    // ticking the box stores the slider's current value.
    writeIndicator();
    indicatorSlider->setEnabled(on);
}

void LimitBreakTab::buildFlags(const FlagList &flags)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    for (int k = 0; k < flags.count; ++k) {
        // value() yields an empty text when the name list is too short, so the box is still built.
        auto *box = new QCheckBox(flags.names->value(flags.firstName + k), this);
        box->setObjectName(QStringLiteral("limit%1").arg(k));
        // The accessor and k are captured by value because the binding needs them after the loop
        // has ended.
        bindings->bindBit(box, [limit = flags.limit, k] { return limit(k); });
        // Boxes fill row by row: with five per row, box 6 lands in row 1, column 1.
        grid->addWidget(box, k / flags.perRow, k % flags.perRow);
    }
    grid->setRowStretch(flags.stretchRow, 1);
}

void LimitBreakTab::buildCompanion()
{
    auto *grid = static_cast<QGridLayout *>(layout());

    grid->addWidget(
        new QLabel(
            Data::names.value(StoredNames::Angelo) + QCoreApplication::translate("PersoEditor", " :"), this),
        0, 0);
    auto *companionName = new QLineEdit(this);
    companionName->setObjectName(QStringLiteral("companionName"));
    bindings->bindName(
        companionName, [] { return StoredNames::field(StoredNames::Angelo); }, [this] { return japanese; });
    grid->addWidget(companionName, 0, 1, 1, 6);

    auto *picture = new QLabel(this);
    picture->setPixmap(ImageCache::pixmap(QStringLiteral("icons/perso15.png")));
    grid->addWidget(picture, 0, 7, 3, 1, Qt::AlignRight);

    grid->addWidget(
        new QLabel(QCoreApplication::translate("PersoEditor",
                       "<b>Case cochée :</b> limit break appris<br/><b>Case partiellement cochée :</b> "
                       "limit break connu<br/><b>Valeur :</b> nombre de points restants pour "
                       "apprendre le limit break"),
            this),
        1, 0, 1, 7);

    for (int k = 0; k < LimitBreakRecord::CompanionTechniqueCount; ++k) {
        auto *box = new QCheckBox(Data::rinoaLimits.value(k), this);
        box->setObjectName(QStringLiteral("limit%1").arg(k));
        box->setTristate(true);
        // Checked: completed and known; partially checked: known only.
        connect(box, &QCheckBox::stateChanged, this, [this, box, k](int state) {
            // Both bits are written in one edit so that they change together: partially checked
            // clears completed and sets known, unchecked clears both.
            bindings->editField(box, [&](EditSession &session) {
                session.setBit(LimitBreakRecord::companionCompleted(k), state == Qt::Checked);
                session.setBit(LimitBreakRecord::companionKnown(k), state != Qt::Unchecked);
            });
        });
        QSpinBox *spin = PageWidgets::spinBox(255, QStringLiteral("points%1").arg(k), this);
        bindings->bindU8(spin, [k] { return LimitBreakRecord::companionPoints(k); });
        // Four pairs of box and points per row, starting at row 2: technique 5 takes row 3,
        // columns 2 and 3. Row 4 holds the Angel box, so there is room for eight.
        grid->addWidget(box, 2 + k / 4, 2 * (k % 4));
        grid->addWidget(spin, 2 + k / 4, 2 * (k % 4) + 1);
        techniqueBoxes.append(box);
    }
    bindings->addView(
        [] {
            return QList<ByteField> { LimitBreakRecord::companionCompleted(),
                LimitBreakRecord::companionKnown() };
        },
        [this] { showCompanionTechniques(); });

    auto *angelBox = new QCheckBox(QCoreApplication::translate("PersoEditor", "Angel désactivé"), this);
    angelBox->setObjectName(QStringLiteral("angelDisabled"));
    bindings->bindBit(angelBox, [] { return MiscRecord::angeloDisabled(); });
    auto *canonisationBox
        = new QCheckBox(QCoreApplication::translate("PersoEditor", "Canonisation activé"), this);
    canonisationBox->setObjectName(QStringLiteral("canonisation"));
    bindings->bindBit(canonisationBox, [] { return MiscRecord::canonisationEnabled(); });
    grid->addWidget(angelBox, 4, 0, 1, 8);
    grid->addWidget(canonisationBox, 5, 0, 1, 8);
    grid->setRowStretch(6, 1);
}

void LimitBreakTab::showCompanionTechniques()
{
    const EditSession &session = *bindings->session();
    for (int k = 0; k < techniqueBoxes.size(); ++k) {
        // The completed bit wins: a technique with it set shows as checked even when its known bit
        // is clear.
        techniqueBoxes.at(k)->setCheckState(session.bit(LimitBreakRecord::companionCompleted(k)) ? Qt::Checked
                : session.bit(LimitBreakRecord::companionKnown(k)) ? Qt::PartiallyChecked
                                                                   : Qt::Unchecked);
    }
}
