/*
 * Lists the kept copies, one row for each entry and in the same order, and lets the user accept
 * one. The row number is the only link between list and entries, so chosen() can turn the current
 * row back into its entry.
 */
#include "RestoreDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

RestoreDialog::RestoreDialog(const QList<Entry> &entries, QWidget *parent)
    : QDialog(parent)
    , entries(entries)
{
    setWindowTitle(tr("Restaurer une version précédente"));
    auto *label = new QLabel(
        tr("Choisissez la version à remettre en place ; le fichier actuel est gardé comme les autres."),
        this);
    label->setWordWrap(true);
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("backups"));
    const QLocale locale;
    for (const Entry &entry : entries) {
        // Seconds shown: two copies of one minute must look apart.
        const QString date
            = locale.toString(entry.backup.taken.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        list->addItem(tr("%1 — %2 (%3 octets)")
                          .arg(date, QFileInfo(entry.source).fileName(), locale.toString(entry.backup.size)));
    }
    // The first row is current from the start, so accepting at once takes the first entry. An
    // empty list has no current row.
    list->setCurrentRow(0);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *restore = buttons->addButton(tr("Restaurer"), QDialogButtonBox::AcceptRole);
    restore->setObjectName(QStringLiteral("restore"));
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click accepts like the button; the click has already made its row current.
    connect(list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);
    resize(480, 300);
}

const RestoreDialog::Entry *RestoreDialog::chosen() const
{
    const int row = list->currentRow();
    // An empty list gives row -1, hence null. The pointer leads into the dialog's own list: use it
    // while the dialog lives.
    return row >= 0 && row < entries.size() ? &entries.at(row) : nullptr;
}
