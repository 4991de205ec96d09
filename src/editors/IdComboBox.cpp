/*
 * Converts between identifiers and entry indexes, holding at most one extra entry, whose item data
 * gives its number.
 */
#include "IdComboBox.h"

namespace {
// Only the extra entry carries data: the identifier it stands for.
constexpr int ExtraIdRole = Qt::UserRole;

bool isExtra(const QComboBox *combo, int index)
{
    return index >= 0 && combo->itemData(index, ExtraIdRole).isValid();
}
} // namespace

void IdComboBox::setId(int id)
{
    // The old extra goes first, or the range test below would take its index for a named
    // identifier.
    const int last = count() - 1;
    if (isExtra(this, last))
        removeItem(last);
    if (id >= 0 && id < count()) {
        setCurrentIndex(id);
        return;
    }
    addItem(QString::number(id), id);
    setCurrentIndex(count() - 1);
}

int IdComboBox::id() const
{
    const int index = currentIndex();
    return isExtra(this, index) ? itemData(index, ExtraIdRole).toInt() : index;
}
