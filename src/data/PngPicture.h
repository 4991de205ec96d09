#pragma once

#include <QByteArrayView>
#include <QImage>

// A decoder for the PNG pictures the program embeds, much cheaper than QImageReader for small
// pictures and for the uncompressed font sheets: no image plugin is asked, and the rows are
// copied rather than streamed through libpng. It reads the forms the artwork generator writes,
// 8 bits a sample, not interlaced: RGB, RGB with alpha, and indexed colour with a palette and
// its transparency. It gives the image QImage would give for the same bytes (same format,
// colours and palette), or a null image for anything else, which is then left to QImage.
namespace PngPicture {

// How the checksum of the picture's compressed stream is treated: verified, as for any file
// from outside, or trusted, for the pictures built into the program, whose bytes are as sound
// as its code. Checking it costs more than copying the rows of an uncompressed picture.
enum class Checksum { Verified, Trusted };

QImage decode(QByteArrayView png, Checksum checksum = Checksum::Verified);
// What decode() gives cut to the first rows, without inflating the rows below (nor, then,
// checking the stream's checksum); all of it when rows is at least its height.
QImage decodeTop(QByteArrayView png, int rows, Checksum checksum = Checksum::Verified);

} // namespace PngPicture
