/*
 * Turns pictures into bytes and back, using TurboJPEG for JPEG and Qt's own readers and writers
 * for the rest. Reading runs from readPicture through decodePicture, which picks a decoder by the
 * leading bytes, and JPEG data goes on to decodeJpeg. Writing is savePicture's job: it picks an
 * encoder by extension, builds the complete file in memory and only then touches the disk. No
 * state is kept between calls, and failures come out as PictureError.
 */
#include "platform/picture/picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <turbojpeg.h>

namespace pm {

namespace {

// Larger pictures are refused rather than allocated: no picture of the programs comes near it.
constexpr qint64 maxPixels = qint64(1) << 28;

// Owns a TurboJPEG handle, so that the throws below cannot leak it. Copying is off because two
// owners would destroy the same handle twice.
struct TjHandle {
    explicit TjHandle(tjhandle h) : h(h) {}
    ~TjHandle()
    {
        if (h)
            tjDestroy(h);
    }
    TjHandle(const TjHandle&) = delete;
    TjHandle& operator=(const TjHandle&) = delete;
    tjhandle h;
};

QString tjMessage(tjhandle h)
{
    return QString::fromLocal8Bit(tjGetErrorStr2(h));
}

} // namespace

QByteArray encodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        throw PictureError(QStringLiteral("There is no picture to save"));
    quality = std::clamp(quality, 1, 100);
    QImage rgb(image.size(), QImage::Format_RGB888);
    // RGB888 has no alpha and a new QImage starts uninitialised, so the picture is painted over
    // white: a half-transparent black pixel comes out mid-grey.
    rgb.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter p(&rgb);
        p.drawImage(0, 0, image);
    }
    TjHandle tj(tjInitCompress());
    if (!tj.h)
        throw PictureError(QStringLiteral("JPEG encoder not available"));
    // Starting from null lets TurboJPEG allocate the output itself, which is why both paths below
    // release it with tjFree.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // The line stride is passed because QImage pads lines to 4 bytes: a width of 5 takes 15 bytes
    // of pixels but 16 of memory.
    int rc = tjCompress2(tj.h, rgb.constBits(), rgb.width(), static_cast<int>(rgb.bytesPerLine()), rgb.height(),
                         TJPF_RGB, &out, &outSize, TJSAMP_420, quality, TJFLAG_ACCURATEDCT);
    if (rc != 0) {
        QString msg = tjMessage(tj.h);
        tjFree(out);
        throw PictureError(QStringLiteral("Cannot make a JPEG picture: %1").arg(msg));
    }
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(outSize));
    tjFree(out);
    return bytes;
}

QImage decodeJpeg(const QByteArray& bytes)
{
    TjHandle tj(tjInitDecompress());
    if (!tj.h)
        throw PictureError(QStringLiteral("JPEG decoder not available"));
    int width = 0, height = 0, subsamp = 0, colorspace = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());
    if (bytes.isEmpty() || tjDecompressHeader3(tj.h, data, size, &width, &height, &subsamp, &colorspace) != 0)
        throw PictureError(QStringLiteral("This is not a readable JPEG picture"));
    // The header alone sets the size: hold it to what Qt allows its own readers, so that a few
    // damaged bytes cannot claim most of the memory.
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // Widened first, since the product can overflow an int. With a Qt limit of 256 MB, 9459 x 9459
    // needs 268418043 bytes and passes, while 9460 x 9460 needs 268474800 and is refused; a limit
    // of 0 leaves only maxPixels.
    const qint64 pixels = qint64(width) * height;
    if (width <= 0 || height <= 0 || pixels > maxPixels || (limitBytes > 0 && pixels * 3 > limitBytes))
        throw PictureError(QStringLiteral("The JPEG picture is too large"));
    QImage img(width, height, QImage::Format_RGB888);
    if (img.isNull())
        throw PictureError(QStringLiteral("The JPEG picture is too large"));
    int rc = tjDecompress2(tj.h, data, size, img.bits(), width, static_cast<int>(img.bytesPerLine()), height, TJPF_RGB,
                           TJFLAG_ACCURATEDCT | TJFLAG_STOPONWARNING);
    // A truncated or damaged stream only warns, and would show a half-grey picture as if sound.
    if (rc != 0)
        throw PictureError(QStringLiteral("The JPEG picture is damaged: %1").arg(tjMessage(tj.h)));
    return img;
}

// Data shorter than a signature does not match it, so empty input gives Unknown.
PictureFormat sniffPictureFormat(const QByteArray& b)
{
    if (b.startsWith("\xFF\xD8\xFF"))
        return PictureFormat::Jpeg;
    if (b.startsWith("BM"))
        return PictureFormat::Bmp;
    if (b.startsWith("\x89PNG\r\n\x1A\n"))
        return PictureFormat::Png;
    if (b.startsWith("GIF87a") || b.startsWith("GIF89a"))
        return PictureFormat::Gif;
    return PictureFormat::Unknown;
}

QImage decodePicture(const QByteArray& bytes)
{
    const char* qtFormat = nullptr;
    switch (sniffPictureFormat(bytes)) {
    case PictureFormat::Jpeg: return decodeJpeg(bytes);
    case PictureFormat::Bmp: qtFormat = "BMP"; break;
    case PictureFormat::Png: qtFormat = "PNG"; break;
    case PictureFormat::Gif: qtFormat = "GIF"; break;
    case PictureFormat::Unknown: throw PictureError(QStringLiteral("Unknown picture format"));
    }
    QImage img;
    if (!img.loadFromData(bytes, qtFormat) || img.isNull())
        throw PictureError(QStringLiteral("The picture is damaged"));
    return img;
}

QImage readPicture(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw PictureError(QStringLiteral("Cannot open %1").arg(path));
    return decodePicture(f.readAll());
}

// Encoding comes first, so a picture that cannot be encoded leaves an existing target untouched.
void savePicture(const QImage& image, const QString& path, int jpegQuality)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) {
        bytes = encodeJpeg(image, jpegQuality);
    } else if (ext == QLatin1String("bmp") || ext == QLatin1String("png")) {
        if (image.isNull())
            throw PictureError(QStringLiteral("There is no picture to save"));
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        if (!image.save(&buf, ext == QLatin1String("bmp") ? "BMP" : "PNG"))
            throw PictureError(QStringLiteral("Cannot save the picture as %1").arg(path));
    } else {
        throw PictureError(QStringLiteral("Pictures cannot be saved as .%1 files").arg(ext));
    }
    QSaveFile out(path);
    // The steps stop at the first failure; without commit QSaveFile drops its temporary file and
    // the old target stays.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw PictureError(QStringLiteral("Cannot write %1").arg(path));
}

} // namespace pm
