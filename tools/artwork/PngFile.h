#pragma once

#include <QByteArray>
#include <QImage>

// The embedded pictures as PNG files whose rows carry no filter, the form the program decodes
// fastest (PngPicture): indexed colour with its palette and transparency for an indexed image,
// RGB with alpha for one with an alpha channel, RGB otherwise, 8 bits a sample. compression is
// zlib's level: 0 stores the rows as they are.
QByteArray pngFile(const QImage &image, int compression);
