#include "SpinBoxDelegate.h"

#include "Data.h"

#include <QComboBox>
#include <QSpinBox>

namespace {

// Item identifiers 1 to 198 have names and icons; 0 is the empty slot.
constexpr int NamedItemCount = 199;
constexpr int ComboEntryCount = 256;

// Set on a spin box while it still shows the value read from its cell, so that closing it
// without a change leaves the cell alone, even when the stored value lies beyond its range.
constexpr char UntouchedProperty[] = "untouched";

int editorKind(const QModelIndex &index)
{
    return index.data(SpinBoxDelegate::EditorKindRole).toInt();
}

bool isComboKind(int kind)
{
    return kind == SpinBoxDelegate::MagicKind || kind == SpinBoxDelegate::ItemKind
        || kind == SpinBoxDelegate::CardOwnerKind;
}

QString cardOwnerText(int code)
{
    switch (cardLocationTable[std::size_t(code)]) {
    case CardLocationUsed:
        return SpinBoxDelegate::tr("Utilisée");
    case CardLocationSquall:
        return SpinBoxDelegate::tr("Squall");
    default:
        return Data::locations.value(cardLocationTable[std::size_t(code)]);
    }
}

void fillCombo(QComboBox *combo, int kind)
{
    switch (kind) {
    case SpinBoxDelegate::ItemKind:
        for (int id = 0; id < ComboEntryCount; ++id) {
            const bool named = id > 0 && id < NamedItemCount;
            combo->addItem(named ? itemIcon(id) : QIcon(), itemName(id));
        }
        break;
    case SpinBoxDelegate::CardOwnerKind:
        for (int code = 0; code < ComboEntryCount; ++code)
            combo->addItem(cardOwnerText(code));
        break;
    default:
        combo->addItems(Data::magic);
        break;
    }
}

} // namespace

const std::array<qint16, 256> cardLocationTable = {
    CardLocationUsed, 250, 0, 0, 0, 0, 0, 0, 0, 0, 111, 111, 111, 125, 111, 116, // 0-15
    114, 125, 128, 132, 132, 132, 129, 129, 129, 149, 0, 0, 220, 219, 74, 69, // 16-31
    69, 65, 65, 71, 70, 80, 80, 70, 135, 135, 69, 67, 0, 67, 0, 147, // 32-47
    170, 0, 64, 64, 64, 64, 85, 83, 86, 86, 87, 87, 87, 195, 190, 194, // 48-63
    192, 193, 193, 190, 195, 96, 93, 96, 93, 93, 93, 101, 104, 105, 101, 101, // 64-79
    101, 101, 101, 101, 129, 205, 205, 205, 183, 138, 138, 141, 139, 143, 142, 138, // 80-95
    138, 147, 150, 153, 150, 201, 201, 202, 202, 202, 197, 199, 197, 197, 164, 44, // 96-111
    165, 44, 44, 160, 44, 44, 44, 44, 156, 148, 0, 0, 0, 0, 0, 0, // 112-127
    0, 0, 70, 70, 69, 70, 69, 70, 69, 65, 74, 80, 0, 0, 0, 0, // 128-143
    0, 0, 0, 0, 0, 0, 81, 192, 194, 138, 87, 0, 0, 0, 0, 0, // 144-159
    107, 101, 101, 102, 101, 97, 94, 93, 93, 95, 0, 0, 0, 0, 0, 0, // 160-175
    0, 0, 0, 0, 227, 44, 0, 0, 0, 0, 0, 0, 0, 0, 44, 44, // 176-191
    44, 44, 44, 44, 44, 44, 44, 44, 250, 103, 73, 70, 227, 149, 207, 0, // 192-207
    96, 0, 0, 74, 0, 74, 0, 86, 0, 220, 250, 0, 250, 0, 164, 250, // 208-223
    225, 190, 80, 250, 88, 127, 183, 74, 163, 0, 0, 0, 0, 0, 0, 0, // 224-239
    CardLocationSquall, 0, 184, 1, 0, 0, 193, 1, 0, 0, 200, 1, 0, 0, 208, 1, // 240-255
};

int itemIconNumber(int id)
{
    if (id >= 1 && id <= 17)
        return 0;
    if ((id >= 18 && id <= 21) || (id >= 30 && id <= 32) || (id >= 165 && id <= 168))
        return 1;
    if ((id >= 22 && id <= 29) || (id >= 109 && id <= 164) || (id >= 169 && id <= 176))
        return 2;
    if (id >= 101 && id <= 108)
        return 3;
    if (id >= 36 && id <= 100)
        return 4;
    if (id >= 33 && id <= 35)
        return 5;
    return 6;
}

QIcon itemIcon(int id)
{
    if (id == 0)
        return QIcon();
    return QIcon(QStringLiteral(":/images/icons/objet%1.png").arg(itemIconNumber(id)));
}

QString itemName(int id)
{
    if (id >= 0 && id < Data::items.size())
        return Data::items.at(id);
    return QString::number(id);
}

SpinBoxDelegate::SpinBoxDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

QWidget *SpinBoxDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int kind = editorKind(index);
    if (!isComboKind(kind)) {
        auto *spin = new QSpinBox(parent);
        spin->setRange(0, kind == CardCountKind ? 127 : 255);
        connect(spin, &QSpinBox::valueChanged, spin, [spin] { spin->setProperty(UntouchedProperty, false); });
        return spin;
    }

    auto *combo = new QComboBox(parent);
    fillCombo(combo, kind);
    // An identifier the combo has no entry for (or none at all) opens on no entry.
    bool hasId = false;
    const int id = index.data(IdRole).toInt(&hasId);
    combo->setCurrentIndex(hasId && id >= 0 && id < combo->count() ? id : -1);
    QFont font;
    font.setPointSize(8);
    combo->setFont(font);
    return combo;
}

void SpinBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *spin = qobject_cast<QSpinBox *>(editor);
    if (!spin)
        return;
    spin->setValue(index.data(Qt::EditRole).toInt());
    spin->setProperty(UntouchedProperty, true);
}

void SpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        spin->interpretText();
        if (!spin->property(UntouchedProperty).toBool())
            model->setData(index, spin->value(), Qt::EditRole);
        return;
    }

    auto *combo = qobject_cast<QComboBox *>(editor);
    // With no entry chosen, the cell keeps the identifier it holds.
    if (!combo || combo->currentIndex() < 0)
        return;
    const int row = combo->currentIndex();
    model->setData(index, combo->currentText(), Qt::EditRole);
    model->setData(index, row, IdRole);
    if (editorKind(index) == ItemKind)
        model->setData(index, itemIcon(row), Qt::DecorationRole);
}
