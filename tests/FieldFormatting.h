/*
 * Gives block and field values a readable text for failed comparisons, and registers them with
 * QVariant so that data-driven tests can keep them in columns.
 */
#pragma once

#include "ByteField.h"

#include <QMetaType>
#include <QTest>

Q_DECLARE_METATYPE(GameBlock)
Q_DECLARE_METATYPE(ByteField)
Q_DECLARE_METATYPE(BitField)

inline QByteArray describe(GameBlock block)
{
    return block == GameBlock::Preview ? "Preview" : block == GameBlock::GameData ? "GameData" : "no block";
}

inline QByteArray describe(const ByteField &field)
{
    return describe(field.block) + ' ' + QByteArray::number(field.offset) + " +"
        + QByteArray::number(field.size);
}

// QCOMPARE shows the fields it compares.
inline char *toString(GameBlock block)
{
    // QTest releases this text with delete[], so it has to be a qstrdup copy that outlives the
    // temporary QByteArray.
    return qstrdup(describe(block).constData());
}

inline char *toString(const ByteField &field)
{
    return qstrdup(describe(field).constData());
}

inline char *toString(const BitField &field)
{
    return qstrdup((describe(field.byte) + " bits " + QByteArray::number(field.first) + " x"
        + QByteArray::number(field.count))
                       .constData());
}
