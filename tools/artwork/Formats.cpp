#include "Formats.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>

namespace Artwork {

namespace {

int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

int nearest(const QList<QRgb> &palette, QRgb c)
{
    int best = 0, bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int d = distance(palette[i], c);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// The palette: every colour when there are at most 256. Otherwise the most
// used ones (the flat fills) and then, one by one, the colour worst served
// so far, so that rare colours far from all others still find a neighbour.
// Ties go to the lower colour value: the result never depends on hash order.
QList<QRgb> choosePalette(const QImage &rgb)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    QList<std::pair<int, QRgb>> ranked;
    ranked.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ranked.append({it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });

    constexpr int popular = 192;
    QList<QRgb> palette;
    for (int i = 0; i < ranked.size() && i < (ranked.size() <= 256 ? 256 : popular); ++i)
        palette.append(ranked[i].second);
    if (ranked.size() > 256) {
        QList<int> worst(ranked.size());
        for (int i = 0; i < ranked.size(); ++i)
            worst[i] = distance(ranked[i].second, palette[nearest(palette, ranked[i].second)]);
        while (palette.size() < 256) {
            qsizetype pick = 0;
            double pickScore = -1;
            for (qsizetype i = 0; i < ranked.size(); ++i) {
                const double score = worst[i] * std::sqrt(double(ranked[i].first));
                if (score > pickScore) {
                    pick = i;
                    pickScore = score;
                }
            }
            const QRgb added = ranked[pick].second;
            palette.append(added);
            for (qsizetype i = 0; i < ranked.size(); ++i)
                worst[i] = std::min(worst[i], distance(ranked[i].second, added));
        }
    }
    std::sort(palette.begin(), palette.end());
    return palette;
}

} // namespace

QImage toIndexed8(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QList<QRgb> palette = choosePalette(rgb);

    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    std::unordered_map<QRgb, uchar> lookup;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *line = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = in[x] | 0xff000000u;
            auto it = lookup.find(c);
            if (it == lookup.end())
                it = lookup.emplace(c, uchar(nearest(palette, c))).first;
            line[x] = it->second;
        }
    }
    return out;
}

namespace {

// Packs variable-width codes least significant bit first into the 255-byte
// sub-blocks that GIF image data is made of.
class CodeWriter
{
public:
    explicit CodeWriter(QByteArray &out)
        : m_out(out)
    {
    }

    void write(int code, int width)
    {
        m_bits |= quint32(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            put(char(m_bits & 0xff));
            m_bits >>= 8;
            m_count -= 8;
        }
    }

    void finish()
    {
        if (m_count > 0)
            put(char(m_bits & 0xff));
        if (!m_block.isEmpty())
            flushBlock();
        m_out.append('\0'); // block terminator
    }

private:
    void put(char byte)
    {
        m_block.append(byte);
        if (m_block.size() == 255)
            flushBlock();
    }
    void flushBlock()
    {
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }

    QByteArray &m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_count = 0;
};

void appendLe32(QByteArray &out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

void appendLe16(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// A bitmap palette: blue, green, red and a zero byte per colour.
void appendPalette(QByteArray &out, const QList<QRgb> &table)
{
    for (QRgb c : table) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
}

} // namespace

QByteArray encodeBmpRle8(const QImage &indexed)
{
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8);
    QByteArray runs;
    for (int y = indexed.height() - 1; y >= 0; --y) { // the bottom row first
        const uchar *row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width();) {
            int run = 1;
            while (x + run < indexed.width() && run < 255 && row[x + run] == row[x])
                ++run;
            runs.append(char(run));
            runs.append(char(row[x]));
            x += run;
        }
        runs.append('\0'); // end of row
        runs.append('\0');
    }
    runs.append('\0'); // end of bitmap
    runs.append('\1');

    const QList<QRgb> table = indexed.colorTable();
    const quint32 pixelsAt = 14 + 40 + 4 * quint32(table.size());
    QByteArray out("BM");
    appendLe32(out, pixelsAt + quint32(runs.size()));
    appendLe32(out, 0);
    appendLe32(out, pixelsAt);
    appendLe32(out, 40);
    appendLe32(out, quint32(indexed.width()));
    appendLe32(out, quint32(indexed.height()));
    appendLe16(out, 1); // planes
    appendLe16(out, 8); // bits per pixel
    appendLe32(out, 1); // BI_RLE8
    appendLe32(out, quint32(runs.size()));
    appendLe32(out, quint32(indexed.dotsPerMeterX()));
    appendLe32(out, quint32(indexed.dotsPerMeterY()));
    appendLe32(out, quint32(table.size())); // colours used
    appendLe32(out, quint32(table.size())); // colours important
    appendPalette(out, table);
    return out + runs;
}

QByteArray encodeGif(const QImage &indexed)
{
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8);
    QByteArray out("GIF89a");
    appendLe16(out, indexed.width());
    appendLe16(out, indexed.height());
    out.append(char(0xf7)); // global colour table of 256 entries, 8 bits per primary
    out.append('\0');       // background colour index
    out.append('\0');       // no aspect ratio
    QList<QRgb> table = indexed.colorTable();
    table.resize(256, qRgb(0, 0, 0));
    for (QRgb c : table) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }

    out.append(',');
    appendLe16(out, 0);
    appendLe16(out, 0);
    appendLe16(out, indexed.width());
    appendLe16(out, indexed.height());
    out.append('\0'); // no local table, not interlaced

    constexpr int minCodeSize = 8;
    constexpr int clearCode = 1 << minCodeSize;
    constexpr int endCode = clearCode + 1;
    out.append(char(minCodeSize));

    CodeWriter writer(out);
    std::unordered_map<quint32, int> dictionary; // (prefix code << 8 | byte) -> code
    int codeSize = minCodeSize + 1;
    int lastCode = endCode; // the highest code in use
    int current = -1;       // code of the string matched so far

    writer.write(clearCode, codeSize);
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar *line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            const uchar byte = line[x];
            if (current < 0) {
                current = byte;
                continue;
            }
            const quint32 key = quint32(current) << 8 | byte;
            const auto found = dictionary.find(key);
            if (found != dictionary.end()) {
                current = found->second;
                continue;
            }
            writer.write(current, codeSize);
            dictionary.emplace(key, ++lastCode);
            // A reader adds each code one step later than we do; both widen
            // the codes once the newest code no longer fits.
            if (lastCode >= (1 << codeSize) && codeSize < 12)
                ++codeSize;
            if (lastCode == 4095) {
                writer.write(clearCode, codeSize);
                dictionary.clear();
                codeSize = minCodeSize + 1;
                lastCode = endCode;
            }
            current = byte;
        }
    }
    if (current >= 0)
        writer.write(current, codeSize);
    writer.write(endCode, codeSize);
    writer.finish();
    out.append(';');
    return out;
}

namespace {

int rowBytes(int bits, int width)
{
    return ((bits * width + 31) / 32) * 4;
}

// The device-independent bitmap of one icon image: header, palette, colour
// rows and the transparency mask, both bottom-up, with the height doubled
// as icons require.
QByteArray iconBitmap(const IconImage &icon)
{
    const QImage argb = icon.image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    QImage indexed;
    if (icon.bitCount == 8) {
        QImage opaque(argb.size(), QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                opaque.setPixel(x, y, argb.pixel(x, y) | 0xff000000u);
        indexed = toIndexed8(opaque);
    }

    QByteArray out;
    appendLe32(out, 40);
    appendLe32(out, quint32(w));
    appendLe32(out, quint32(2 * h));
    appendLe16(out, 1);
    appendLe16(out, icon.bitCount);
    appendLe32(out, 0); // uncompressed
    appendLe32(out, quint32((rowBytes(icon.bitCount, w) + rowBytes(1, w)) * h));
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, icon.bitCount == 8 ? 256 : 0);
    appendLe32(out, 0);

    if (icon.bitCount == 8) {
        QList<QRgb> table = indexed.colorTable();
        table.resize(256, qRgb(0, 0, 0));
        appendPalette(out, table);
    }

    const int colourRow = rowBytes(icon.bitCount, w);
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < w; ++x) {
            const QRgb c = argb.pixel(x, y);
            if (icon.bitCount == 8) {
                row.append(char(indexed.pixelIndex(x, y)));
                continue;
            }
            row.append(char(qBlue(c)));
            row.append(char(qGreen(c)));
            row.append(char(qRed(c)));
            if (icon.bitCount == 32)
                row.append(char(qAlpha(c)));
        }
        row.resize(colourRow, '\0');
        out.append(row);
    }

    const int maskRow = rowBytes(1, w);
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(argb.pixel(x, y)) < 128)
                row[x / 8] = char(uchar(row[x / 8]) | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

} // namespace

QByteArray encodeIco(const QList<IconImage> &images)
{
    QList<QByteArray> bitmaps;
    for (const IconImage &icon : images)
        bitmaps.append(iconBitmap(icon));

    QByteArray out;
    appendLe16(out, 0);
    appendLe16(out, 1); // icon, not cursor
    appendLe16(out, int(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const QImage &image = images[i].image;
        out.append(char(image.width() >= 256 ? 0 : image.width()));
        out.append(char(image.height() >= 256 ? 0 : image.height()));
        out.append('\0'); // colour count: 0 for 256 colours and more
        out.append('\0');
        appendLe16(out, 1);
        appendLe16(out, images[i].bitCount);
        appendLe32(out, quint32(bitmaps[i].size()));
        appendLe32(out, offset);
        offset += quint32(bitmaps[i].size());
    }
    for (const QByteArray &bitmap : bitmaps)
        out.append(bitmap);
    return out;
}

} // namespace Artwork
