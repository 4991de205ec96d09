#pragma once

#include <QDialog>

class QPlainTextEdit;

// The comment of a GME card as one plain text, with "OK" and "Annuler".
class CommentDialog : public QDialog
{
    Q_OBJECT
public:
    CommentDialog(const QString &text, QWidget *parent = nullptr);
    QString text() const;

private:
    QPlainTextEdit *editor;
};
