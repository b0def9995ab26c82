#pragma once
// Pictures in and out: JPEG through libjpeg-turbo's TurboJPEG interface, BMP, PNG and GIF
// through Qt. Readers refuse damaged data with a PictureError; they never crash on it.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <stdexcept>

namespace pm {

class PictureError : public std::runtime_error {
public:
    explicit PictureError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

enum class PictureFormat { Unknown, Jpeg, Bmp, Png, Gif };

// quality 1..100 (clamped); the alpha channel is dropped onto white.
QByteArray encodeJpeg(const QImage& image, int quality);
QImage decodeJpeg(const QByteArray& bytes);

// From the first bytes, not the file name.
PictureFormat sniffPictureFormat(const QByteArray& bytes);
QImage decodePicture(const QByteArray& bytes);
QImage readPicture(const QString& path);

// By the extension of path (.jpg/.jpeg, .bmp, .png); written to a temporary file and renamed over
// the target. Throws PictureError on an unknown extension or a failed write.
void savePicture(const QImage& image, const QString& path, int jpegQuality = 90);

} // namespace pm
