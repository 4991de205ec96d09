#include "CWEditor.h"

#include "Data.h"
#include "EditSession.h"
#include "NameField.h"
#include "records/PreviewRecord.h"
#include "records/StoredNames.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {
constexpr ByteField BokoName = PreviewRecord::name(PreviewRecord::Boko);
} // namespace

static_assert(FieldLayout::NameSize == NameField::Size);
static_assert(BokoName.isValid());

CWEditor::CWEditor(QWidget *parent)
    : QWidget(parent)
{
}

void CWEditor::build()
{
    auto *grid = new QGridLayout(this);
    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("name"));
    grid->addWidget(
        new QLabel(Data::names.value(StoredNames::Boko) + QCoreApplication::translate("QWidget", " :"), this),
        1, 0);
    grid->addWidget(name, 1, 1);
    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/images/icons/perso%1.png").arg(StoredNames::Boko)));
    grid->addWidget(picture, 2, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(3, 1);
    connect(name, &QLineEdit::textChanged, this, &CWEditor::storeName);
}

void CWEditor::fill(EditSession *edited, bool isJapanese)
{
    if (!name)
        build();
    japanese = isJapanese;
    follow(edited);
    showName();
}

void CWEditor::follow(EditSession *edited)
{
    if (edited == session)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(sessionConnections))
        disconnect(connection);
    sessionConnections.clear();
    session = edited;
    if (!session)
        return;
    sessionConnections = {
        connect(session, &EditSession::changed, this, &CWEditor::showChanges),
        connect(session, &EditSession::reset, this, &CWEditor::showName),
    };
}

void CWEditor::showName()
{
    shownBytes = session ? session->bytes(BokoName) : QByteArray();
    shownName = NameField::read(shownBytes, 0, japanese);
    const QSignalBlocker blocker(name);
    name->setText(shownName);
}

void CWEditor::showChanges(GameBlock block, int offset, int length)
{
    if (!writing && BokoName.overlaps(block, offset, length))
        showName();
}

void CWEditor::storeName(const QString &text)
{
    if (!session)
        return;
    QByteArray bytes = shownBytes;
    if (text != shownName)
        NameField::write(bytes, 0, text, japanese);
    const QScopedValueRollback<bool> guard(writing, true);
    session->setBytes(BokoName, bytes);
}
