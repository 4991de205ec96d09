#pragma once

#include <QString>

// Where the translations ("orvane_<language>.qm") are, for the window and the command line
// alike: the program's folder when it holds one (a build or a portable copy), else the
// installed "<prefix>/share/orvane/translations" beside the program's "<prefix>/bin".
QString translationFolder(const QString &programFolder);
// The translation folder of the running program.
QString translationFolder();
