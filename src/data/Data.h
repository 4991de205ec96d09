#pragma once

#include <QStringList>

#include <optional>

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
    // Refills the characters' names alone: orvane-cli shows no other list but a few locations.
    static void fillCharacterNames();
    // One location's name through the installed translator, as fill() puts it in locations;
    // none past the last.
    static std::optional<QString> location(int id);
};
