/*
 * Defines the static name lists, which start empty and exist once for the whole program to share.
 */
#include "Data.h"

QStringList Data::abilities;
QStringList Data::magic;
QStringList Data::items;
QStringList Data::locations;
QStringList Data::weapons;
QStringList Data::names;
QStringList Data::gfnames;
QStringList Data::cards;
QStringList Data::zellLimits;
QStringList Data::irvineLimits;
QStringList Data::quistisLimits;
QStringList Data::rinoaLimits;

void Data::fill()
{
}
