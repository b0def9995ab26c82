/*
 * Checks picture encoding and decoding with round trips and with damaged input. testPicture()
 * draws one image in memory, the tests send it through encodeJpeg() and decodeJpeg() or through
 * savePicture() and readPicture(), and compare() measures how far the result has moved from it.
 * JPEG results are held to a limit and lossless formats to no difference, while bad bytes and bad
 * paths must end in a PictureError.
 */
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/picture/picture.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Smooth gradients with a few hard edges, like a chart: what JPEG output is used for.
QImage testPicture()
{
    QImage img(96, 64, QImage::Format_RGB32);
    // Dividing by 95 and 63, the last column and row, lets red and green cover the full range: x =
    // 95 gives 255, x = 47 gives 126.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x * 255 / 95, y * 255 / 63, 128));
    QPainter p(&img);
    p.fillRect(10, 10, 30, 20, QColor(200, 30, 30));
    p.fillRect(60, 30, 20, 25, Qt::white);
    return img;
}

// Both values are per colour channel on the 0 to 255 scale. Zero in both means equal colours
// everywhere; alpha is not compared.
struct Difference {
    double meanAbs = 0;
    int maxAbs = 0;
};

// Walks the size of a and reads b at the same coordinates, so callers first assert that the sizes
// match.
Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int diff : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                sum += std::abs(diff);
                d.maxAbs = std::max(d.maxAbs, std::abs(diff));
            }
        }
    // A 96 x 64 picture averages over 18432 channel values, so one wrong pixel hardly moves the
    // mean but does show in maxAbs.
    d.meanAbs = double(sum) / (3.0 * a.width() * a.height());
    return d;
}

} // namespace

TEST(Picture, JpegRoundTripWithinStatedError)
{
    const QImage original = testPicture();
    struct Case {
        int quality;
        double meanLimit;  // per channel, of 255
        double flatLimit;  // inside a flat area
    };
    for (const Case c : {Case{90, 2.5, 8}, Case{50, 5.0, 20}}) {
        SCOPED_TRACE(c.quality);
        const QByteArray jpeg = encodeJpeg(original, c.quality);
        ASSERT_TRUE(jpeg.startsWith("\xFF\xD8\xFF"));
        const QImage back = decodeJpeg(jpeg);
        ASSERT_EQ(back.size(), original.size());
        const Difference d = compare(original, back);
        EXPECT_LT(d.meanAbs, c.meanLimit);
        // Chroma subsampling blurs the red edge; inside the box the colour holds.
        const QRgb inside = back.pixel(25, 20);
        EXPECT_NEAR(qRed(inside), 200, c.flatLimit);
        EXPECT_NEAR(qGreen(inside), 30, c.flatLimit);
    }
    EXPECT_LT(encodeJpeg(original, 50).size(), encodeJpeg(original, 90).size()) << "quality is passed on";
}

TEST(Picture, TransparentPartsBecomeWhite)
{
    // A transparent pixel is zero in its colour channels too, so merely dropping the alpha would
    // give black, not white.
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QImage back = decodeJpeg(encodeJpeg(img, 90));
    EXPECT_GT(qGray(back.pixel(8, 8)), 250);
}

// A 659-byte file whose header claims 26118 x 9321 pixels: refused before the 730 MB it asks for
// is allocated, not after.
TEST(Picture, JpegHeaderClaimingHugeSizeRefusedUpFront)
{
    QFile f(test::fixture("jpeg-huge-header.jpg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    try {
        decodePicture(bytes);
        FAIL() << "decoded";
    } catch (const PictureError& e) {
        // The text is compared as well, so a refusal for some other reason does not pass.
        EXPECT_EQ(e.text().toStdString(), "The JPEG picture is too large");
    }
}

TEST(Picture, CorruptJpegRefused)
{
    const QByteArray good = encodeJpeg(testPicture(), 90);
    // Damaged tables; damage inside the entropy-coded data is just a different picture.
    QByteArray flipped = good;
    // Starting at 20 keeps the leading FF D8 FF, so the bytes still begin like a JPEG.
    for (qsizetype i = 20; i < 60; ++i)
        flipped[i] = static_cast<char>(~flipped[i]);
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("\xFF\xD8\xFF", 3),
        good.left(good.size() / 2),
        flipped,
        QByteArray("\xFF\xD8\xFF\xE0 not a picture at all, just text after the marker"),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        EXPECT_THROW(decodeJpeg(bytes), PictureError);
        EXPECT_THROW(decodePicture(bytes), PictureError);
    }
}

TEST(Picture, FilesByFormat)
{
    QTemporaryDir tmp;
    const QImage original = testPicture();
    for (const char* name : {"p.bmp", "p.png", "p.JPG"}) {
        SCOPED_TRACE(name);
        const QString path = tmp.filePath(name);
        savePicture(original, path);
        const QImage back = readPicture(path);
        ASSERT_EQ(back.size(), original.size());
        // This match is case-sensitive and so picks just the third name, whose capitals also test
        // the choice of format by extension.
        if (QString(name).endsWith("JPG"))
            EXPECT_LT(compare(original, back).meanAbs, 2.5);
        else
            EXPECT_EQ(compare(original, back).maxAbs, 0);
    }
    EXPECT_THROW(savePicture(original, tmp.filePath("p.tiff")), PictureError);
    EXPECT_THROW(readPicture(tmp.filePath("absent.png")), PictureError);

    // One white pixel.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;", 35);
    // The length 35 is passed because the data holds zero bytes; without it QByteArray would stop
    // after 7 characters.
    ASSERT_EQ(sniffPictureFormat(gif), PictureFormat::Gif);
    const QImage g = decodePicture(gif);
    ASSERT_EQ(g.size(), QSize(1, 1));
    EXPECT_EQ(qRgb(255, 255, 255), g.pixel(0, 0) | 0xFF000000);
    EXPECT_THROW(decodePicture("BM garbage"), PictureError);
}
