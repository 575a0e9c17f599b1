#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace Artwork {

// An 8-bit copy of a drawing. The palette holds the most used colours, so
// the flat fills keep their exact colour; the rare edge colours of the
// antialiasing go to the nearest entry. Equal input gives equal output.
QImage toIndexed8(const QImage &image);

// A Windows bitmap of one 8-bit image (Format_Indexed8), run-length encoded
// (BI_RLE8): runs of one colour only, each row ended on its own.
QByteArray encodeBmpRle8(const QImage &indexed);

// A GIF89a file of one 8-bit image (Format_Indexed8), LZW-compressed.
QByteArray encodeGif(const QImage &indexed);

// One image of an icon file and the bit depth it is stored at: 8 (palette,
// at most 256 colours), 24 (BGR) or 32 (BGRA). Below 32 bits, pixels with
// alpha under 128 are transparent through the icon's mask.
struct IconImage
{
    QImage image;
    int bitCount = 32;
};

// A Windows icon file holding the images in the given order.
QByteArray encodeIco(const QList<IconImage> &images);

} // namespace Artwork
