#pragma once

#include "GameData.h"

#include <QList>
#include <QObject>
#include <QRandomGenerator>

// Blocks for the page tests: random bytes from a fixed seed, so that a failing row can be
// run again with the same bytes. A preview is the start of the game data of its seed.
inline QByteArray randomBlock(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray block(size, '\0');
    for (char &byte : block)
        byte = char(generator.bounded(256));
    return block;
}

inline GameData randomGameData(quint32 seed)
{
    return randomBlock(GameDataSize, seed);
}

inline SavePreview randomPreview(quint32 seed)
{
    return randomBlock(SavePreviewSize, seed);
}

// The offsets at which two blocks differ, for readable comparisons.
inline QList<int> differingOffsets(const GameData &a, const GameData &b)
{
    QList<int> offsets;
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a.at(i) != b.at(i))
            offsets.append(i);
    }
    return offsets;
}

// A named widget of a page; a missing one ends the test at once with its name.
template <typename T> T *findPageChild(const QObject *page, const QString &name)
{
    T *widget = page->findChild<T *>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}
