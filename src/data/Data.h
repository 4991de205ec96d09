#pragma once

#include <QStringList>

// The game's names by identifier, translated in context "QObject".
class Data
{
public:
    static QStringList abilities;
    static QStringList magic;
    static QStringList items;
    static QStringList locations;
    static QStringList weapons;
    static QStringList names;
    static QStringList gfnames;
    static QStringList cards;
    static QStringList zellLimits;
    static QStringList irvineLimits;
    static QStringList quistisLimits;
    static QStringList rinoaLimits;

    // Empties the twelve lists and refills them through the installed translator.
    static void fill();
    // Refills only the locations and the characters' names, all that orvane-cli shows.
    static void fillLocationsAndNames();
};
