/*
 * Shows a text in an editor above two buttons and hands back what the editor holds. The caller
 * runs the dialog, looks at its result and then reads text(), which gives the edited words after a
 * cancel too.
 */
#include "CommentDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>

CommentDialog::CommentDialog(const QString &text, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , editor(new QPlainTextEdit(text, this))
{
    // The dialog belongs to the card's writing flow: its texts are the card's.
    setWindowTitle(QCoreApplication::translate("Savecard", "Commentaire"));
    auto *ok = new QPushButton(QCoreApplication::translate("Savecard", "OK"), this);
    auto *cancel = new QPushButton(QCoreApplication::translate("Savecard", "Annuler"), this);
    // The layout gets this dialog as parent, which installs it at once.
    auto *layout = new QGridLayout(this);
    layout->addWidget(editor, 0, 0, 1, 2);
    layout->addWidget(ok, 1, 0);
    layout->addWidget(cancel, 1, 1);
    connect(ok, &QPushButton::released, this, &QDialog::accept);
    connect(cancel, &QPushButton::released, this, &QDialog::reject);
}

QString CommentDialog::text() const
{
    return editor->toPlainText();
}
