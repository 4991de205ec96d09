#pragma once

#include <QDir>

// The threads of this process (Linux). Qt's paint threads, once started, stay 30 seconds: a
// test that counts them must come before anything in its process starts them.
inline int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
