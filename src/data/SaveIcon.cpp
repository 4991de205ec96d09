/*
 * Keeps the icon bytes unchecked and unaltered, so saving returns exactly what was set.
 */
#include "SaveIcon.h"

SaveIcon::SaveIcon(const QByteArray &data, quint8 nbFrames)
{
    setIcon(data, nbFrames);
}

void SaveIcon::setIcon(const QByteArray &data, quint8 nbFrames)
{
    this->data = data;
    this->nbFrames = nbFrames;
}

QByteArray SaveIcon::save() const
{
    return data;
}
