// The drawing code behind the pictures: drawings to scale, the GIF and
// bitmap encoders and the 8-bit reduction, the hints against the catalogue.
#include "artwork/Aircraft.h"
#include "artwork/Formats.h"
#include "artwork/Style.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueRow.h"
#include "ui/main/PictureStore.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

namespace {

bool isPaper(QRgb c)
{
    const QColor paper = Artwork::paperColour();
    return std::abs(qRed(c) - paper.red()) < 24 && std::abs(qGreen(c) - paper.green()) < 24
           && std::abs(qBlue(c) - paper.blue()) < 24;
}

// The box around everything drawn between the rows `top` and `bottom`.
QRect inkBox(const QImage &image, int top, int bottom)
{
    QRect box;
    for (int y = std::max(top, 1); y <= std::min(bottom, image.height() - 2); ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (!isPaper(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class tst_Artwork : public QObject
{
    Q_OBJECT

private slots:
    void hintsMatchCatalogue();
    void toScale_data();
    void toScale();
    void roundTrip_data();
    void roundTrip();
    void fewColoursStayExact();
};

void tst_Artwork::hintsMatchCatalogue()
{
    QCOMPARE(Artwork::hintMismatch(), QString());
}

void tst_Artwork::toScale_data()
{
    QTest::addColumn<int>("record");
    QTest::newRow("fighter, Bf-109 G-6") << 32;
    QTest::newRow("four-engine bomber, B-17 G") << 15;
    QTest::newRow("biplane, CR-42") << 63;
    QTest::newRow("flying boat, H8K1") << 78;
    QTest::newRow("glider, G-11") << 75;
    QTest::newRow("six engines, Me-323") << 154;
    QTest::newRow("jet, Me-262") << 150;
    QTest::newRow("flying wing, Ho-229") << 85;
    QTest::newRow("twin booms, P-38 J") << 169;
    QTest::newRow("twin fuselage, He-111 Z") << 83;
    QTest::newRow("composite, Mistel") << 161;
    QTest::newRow("no wing area, Fi-103") << 61;
    QTest::newRow("floats, Ar-196") << 11;
}

// The aircraft spans exactly its Wingspan and runs exactly its Length at the
// one scale of the drawing, and the scale bar shows that same scale.
void tst_Artwork::toScale()
{
    QFETCH(int, record);
    const auto data = Catalogue::makeRecord(Catalogue::rows()[record]);
    const Artwork::Drawing d = Artwork::drawAircraft(*data, record);
    const QImage image = d.image.convertToFormat(QImage::Format_RGB32);

    QVERIFY(image.width() >= 194 && image.width() <= 215);
    QVERIFY(image.height() >= 152 && image.height() <= 198);
    // The aircraft fills its room one way or the other.
    QVERIFY(d.aircraft.width() >= image.width() - 16 || d.aircraft.height() >= image.height() - 38);

    const QRect ink = inkBox(image, int(d.aircraft.top()) - 2, int(std::ceil(d.aircraft.bottom())) + 1);
    const double tolerance = 3; // the outline half a pixel out, and a partly covered pixel, at each end
    QVERIFY2(std::abs(ink.width() - data->Wingspan * d.pxPerMetre) <= tolerance,
             qPrintable(QStringLiteral("span %1 px from column %2, drawn columns %3 to %4")
                            .arg(data->Wingspan * d.pxPerMetre)
                            .arg(d.aircraft.left())
                            .arg(ink.left())
                            .arg(ink.right())));
    QVERIFY2(std::abs(ink.height() - data->Length * d.pxPerMetre) <= tolerance,
             qPrintable(QStringLiteral("length %1 px from row %2, drawn rows %3 to %4")
                            .arg(data->Length * d.pxPerMetre)
                            .arg(d.aircraft.top())
                            .arg(ink.top())
                            .arg(ink.bottom())));
    QVERIFY(std::abs(ink.center().x() - d.aircraft.center().x()) <= 1.5);

    // The bar as drawn: its outline's top edge runs unbroken from end to
    // end, and its length in pixels is its metres at the same scale.
    QVERIFY(d.scaleBarMetres > 0 && d.scaleBarMetres <= data->Wingspan / 2);
    const int barRow = int(d.scaleBar.top());
    int x = int(d.scaleBar.left());
    QVERIFY(!isPaper(image.pixel(x, barRow)));
    while (x < image.width() && !isPaper(image.pixel(x, barRow)))
        ++x;
    const int drawnBar = x - int(d.scaleBar.left());
    QVERIFY2(std::abs(drawnBar - d.scaleBarMetres * d.pxPerMetre) <= 1.5,
             qPrintable(QStringLiteral("bar %1 px for %2 m").arg(drawnBar).arg(d.scaleBarMetres)));
}

// Each 8-bit image through each encoder and back through Qt's readers; the
// bitmaps through the picture store's own decoder as well.
void tst_Artwork::roundTrip_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QImage>("image");

    const auto indexed = [](int w, int h, int colours, const std::function<int(int, int)> &index) {
        QImage image(w, h, QImage::Format_Indexed8);
        QList<QRgb> table;
        for (int i = 0; i < colours; ++i)
            table.append(qRgb(i, 255 - i, (i * 37) & 0xff));
        image.setColorTable(table);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, uint(index(x, y)));
        return image;
    };
    auto *random = QRandomGenerator::global();
    const QList<std::pair<const char *, QImage>> images = {
        {"one pixel", indexed(1, 1, 2, [](int, int) { return 1; })},
        {"one colour: long runs", indexed(215, 198, 1, [](int, int) { return 0; })},
        {"runs of exactly 255", indexed(510, 3, 2, [](int x, int) { return x / 255; })},
        {"stripes", indexed(200, 150, 256, [](int x, int y) { return (x / 7 + y) % 256; })},
        // Noise fills the 4096-code table again and again.
        {"noise", indexed(300, 300, 256, [random](int, int) { return int(random->bounded(256)); })},
        {"few colours of noise", indexed(211, 97, 4, [random](int, int) { return int(random->bounded(4)); })},
    };
    for (const char *format : {"gif", "bmp"})
        for (const auto &[name, image] : images)
            QTest::addRow("%s: %s", format, name) << QByteArray(format) << image;
}

void tst_Artwork::roundTrip()
{
    QFETCH(QByteArray, format);
    QFETCH(QImage, image);
    const bool gif = format == "gif";
    const QByteArray bytes = gif ? Artwork::encodeGif(image) : Artwork::encodeBmpRle8(image);
    QImage decoded;
    QVERIFY(decoded.loadFromData(bytes, format));
    QCOMPARE(decoded.size(), image.size());
    const QImage expected = image.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), expected);
    if (!gif)
        QCOMPARE(decodeIndexedBitmap(bytes), expected);
}

// Flat fills keep their exact colour; only when there are more than 256
// colours do the rare ones move to their nearest neighbour.
void tst_Artwork::fewColoursStayExact()
{
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 4, 128)); // 4096 colours
    const QRgb fill = qRgb(0x5a, 0x63, 0x3d);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, fill);

    const QImage indexed = Artwork::toIndexed8(image);
    QCOMPARE(indexed.format(), QImage::Format_Indexed8);
    QVERIFY(indexed.colorCount() <= 256);
    QCOMPARE(indexed.pixel(10, 10), fill);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb a = image.pixel(x, y), b = indexed.pixel(x, y);
            QVERIFY(std::abs(qRed(a) - qRed(b)) <= 40 && std::abs(qGreen(a) - qGreen(b)) <= 40);
        }

    QImage small(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            small.setPixel(x, y, qRgb(x * 16, y * 16, x ^ y)); // exactly 256 colours
    QCOMPARE(Artwork::toIndexed8(small).convertToFormat(QImage::Format_RGB32), small);
}

QTEST_MAIN(tst_Artwork)
#include "tst_artwork.moc"
