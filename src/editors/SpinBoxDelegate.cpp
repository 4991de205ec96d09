/*
 * Edits table cells in place with a spin box or a combo box, chosen from the kind the cell
 * carries. createEditor builds the widget, setEditorData loads a spin box, and setModelData writes
 * the result back. No state is kept in the delegate: the untouched flag lives on the spin box, and
 * a combo's row stands for the identifier.
 */
#include "SpinBoxDelegate.h"

#include "Data.h"
#include "GameTables.h"
#include "ImageCache.h"
#include "records/TripleTriadRecord.h"

#include <QComboBox>
#include <QSpinBox>

namespace {

// Item and owner combos get one entry per byte value, 0 to 255, so that the row equals the
// identifier.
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

void fillCombo(QComboBox *combo, int kind)
{
    switch (kind) {
    case SpinBoxDelegate::ItemKind:
        for (int id = 0; id < ComboEntryCount; ++id) {
            // Id 0 and ids past the named items get no icon but still take a row; skipping them
            // would shift later rows away from their identifiers.
            const bool named = id > 0 && id < GameTables::NamedItemCount;
            combo->addItem(named ? itemIcon(id) : QIcon(), GameTables::itemName(id));
        }
        break;
    case SpinBoxDelegate::CardOwnerKind:
        for (int code = 0; code < ComboEntryCount; ++code)
            combo->addItem(SpinBoxDelegate::cardOwnerText(code));
        break;
    default:
        combo->addItems(Data::magic);
        break;
    }
}

} // namespace

QIcon itemIcon(int id)
{
    if (id == 0)
        return QIcon();
    return ImageCache::icon(QStringLiteral("icons/objet%1.png").arg(GameTables::itemIconNumber(id)));
}

SpinBoxDelegate::SpinBoxDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

QString SpinBoxDelegate::cardOwnerText(int code)
{
    // A code outside the table counts as location 0 instead of reading past its end.
    const qint16 location = code >= 0 && code < int(GameTables::cardLocations.size())
        ? GameTables::cardLocations.at(std::size_t(code))
        : qint16(0);
    switch (location) {
    case GameTables::CardLocationUsed:
        return tr("Utilisée");
    case GameTables::CardLocationSquall:
        return tr("Squall");
    default:
        return Data::locations.value(location);
    }
}

QWidget *SpinBoxDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int kind = editorKind(index);
    if (!isComboKind(kind)) {
        auto *spin = new QSpinBox(parent);
        spin->setRange(0, kind == CardCountKind ? TripleTriadRecord::cardCopies(0).maximum() : 255);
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
    // Combos stop here, since createEditor has already chosen their entry.
    auto *spin = qobject_cast<QSpinBox *>(editor);
    if (!spin)
        return;
    spin->setValue(index.data(Qt::EditRole).toInt());
    // This must follow setValue, whose valueChanged signal clears the flag. A stored 300 in a 0 to
    // 255 box shows as 255, and closing it unchanged leaves 300 in the cell.
    spin->setProperty(UntouchedProperty, true);
}

void SpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        // Text still being typed becomes the value here, which can clear the flag, so this comes
        // before the test.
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
    // Each setData is a separate model change, so a listener first sees the new text with the old
    // identifier.
    model->setData(index, combo->currentText(), Qt::EditRole);
    model->setData(index, row, IdRole);
    if (editorKind(index) == ItemKind)
        model->setData(index, itemIcon(row), Qt::DecorationRole);
}
