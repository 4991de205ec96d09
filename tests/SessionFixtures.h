#pragma once

#include "EditSession.h"
#include "PageTestData.h"

#include <QList>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

// For the page tests on an edit session: random preview blocks from a fixed seed, and the
// changes a session reported, comparable and readable in a failing QCOMPARE.

struct SessionChange
{
    GameBlock block;
    int offset;
    int length;
};

inline bool operator==(const SessionChange &a, const SessionChange &b)
{
    return a.block == b.block && a.offset == b.offset && a.length == b.length;
}

inline char *toString(const SessionChange &change)
{
    const char *block = change.block == GameBlock::Preview ? "preview" : "game data";
    return QTest::toString(
        QStringLiteral("%1 %2+%3").arg(QLatin1String(block)).arg(change.offset).arg(change.length));
}

// Every changed() of the session since the spy was made.
inline QList<SessionChange> sessionChanges(const QSignalSpy &spy)
{
    QList<SessionChange> list;
    for (const QList<QVariant> &arguments : spy)
        list.append({ arguments.at(0).value<GameBlock>(), arguments.at(1).toInt(), arguments.at(2).toInt() });
    return list;
}
