#include "platform/binstream.h"

#include "platform/codepage.h"
#include "platform/extended80.h"

#include <bit>
#include <cstring>

namespace pm {

namespace {
template <typename T> T fromLittle(const unsigned char* p)
{
    using U = std::make_unsigned_t<T>;
    U v = 0;
    for (int i = static_cast<int>(sizeof(T)) - 1; i >= 0; --i)
        v = static_cast<U>((v << 8) | p[i]);
    return static_cast<T>(v);
}
template <typename T> void toLittle(T value, unsigned char* p)
{
    using U = std::make_unsigned_t<T>;
    U v = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        p[i] = static_cast<unsigned char>(v & 0xFF);
        v = static_cast<U>(v >> 8);
    }
}
} // namespace

void BinaryStream::seek(qint64 pos)
{
    if (!dev_.seek(pos))
        throw StreamError("Stream read error");
}

qint64 BinaryStream::bytesLeft() const
{
    if (dev_.isSequential())
        return dev_.bytesAvailable();
    // A file's size costs a system call; a device opened only for reading keeps its size, and
    // the readers ask for it before every case.
    if (!dev_.isReadable() || dev_.isWritable())
        return dev_.size() - dev_.pos();
    if (leesgrootte_ < 0)
        leesgrootte_ = dev_.size();
    return leesgrootte_ - dev_.pos();
}

void BinaryStream::require(qint64 n) const
{
    if (n < 0 || n > bytesLeft())
        throw StreamError("Stream read error");
}

void BinaryStream::readRaw(char* into, qint64 n)
{
    if (n == 0)
        return;
    if (dev_.read(into, n) != n)
        throw StreamError("Stream read error");
}

std::uint8_t BinaryStream::readU8()
{
    unsigned char b;
    readRaw(reinterpret_cast<char*>(&b), 1);
    return b;
}

std::int16_t BinaryStream::readI16()
{
    unsigned char b[2];
    readRaw(reinterpret_cast<char*>(b), 2);
    return fromLittle<std::int16_t>(b);
}

std::int32_t BinaryStream::readI32()
{
    unsigned char b[4];
    readRaw(reinterpret_cast<char*>(b), 4);
    return fromLittle<std::int32_t>(b);
}

std::int64_t BinaryStream::readI64()
{
    unsigned char b[8];
    readRaw(reinterpret_cast<char*>(b), 8);
    return fromLittle<std::int64_t>(b);
}

float BinaryStream::readSingle()
{
    return std::bit_cast<float>(readU32());
}

double BinaryStream::readDouble()
{
    return std::bit_cast<double>(static_cast<std::uint64_t>(readI64()));
}

long double BinaryStream::readExtended()
{
    Extended80Bytes b;
    readRaw(reinterpret_cast<char*>(b.data()), 10);
    return decodeExtended(b);
}

QByteArray BinaryStream::readBytes(qint64 n)
{
    require(n);
    QByteArray out(n, Qt::Uninitialized);
    readRaw(out.data(), n);
    return out;
}

void BinaryStream::readBytes(char* into, qint64 n)
{
    require(n);
    readRaw(into, n);
}

QString BinaryStream::readText(qint64 n)
{
    return decode1252(readBytes(n));
}

void BinaryStream::writeBytes(const char* data, qint64 n)
{
    if (n > 0 && dev_.write(data, n) != n)
        throw StreamError("Stream write error");
}

void BinaryStream::writeBytes(const QByteArray& bytes)
{
    writeBytes(bytes.constData(), bytes.size());
}

void BinaryStream::writeU8(std::uint8_t v)
{
    writeBytes(reinterpret_cast<const char*>(&v), 1);
}

void BinaryStream::writeI16(std::int16_t v)
{
    unsigned char b[2];
    toLittle(v, b);
    writeBytes(reinterpret_cast<const char*>(b), 2);
}

void BinaryStream::writeI32(std::int32_t v)
{
    unsigned char b[4];
    toLittle(v, b);
    writeBytes(reinterpret_cast<const char*>(b), 4);
}

void BinaryStream::writeI64(std::int64_t v)
{
    unsigned char b[8];
    toLittle(v, b);
    writeBytes(reinterpret_cast<const char*>(b), 8);
}

void BinaryStream::writeSingle(float v)
{
    writeU32(std::bit_cast<std::uint32_t>(v));
}

void BinaryStream::writeDouble(double v)
{
    writeI64(static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(v)));
}

void BinaryStream::writeExtended(long double v)
{
    Extended80Bytes b = encodeExtended(v);
    writeBytes(reinterpret_cast<const char*>(b.data()), 10);
}

QByteArray BinaryStream::encodeText(const QString& text, qsizetype maxBytes)
{
    qsizetype end = text.size();
    if (maxBytes >= 0) {
        qsizetype i = 0;
        for (qsizetype bytes = 0; i < text.size() && bytes < maxBytes; ++bytes)
            i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        end = i;
    }
    bool lossy = false;
    const QString kept = end < text.size() ? text.left(end) : text;
    QByteArray out = encode1252(kept, &lossy);
    if (lossy && lostTexts_++ == 0)
        firstLost_ = kept;
    return out;
}

void BinaryStream::clearLostText()
{
    lostTexts_ = 0;
    placed_ = false;
    firstLost_.clear();
    lostPlace_.clear();
}

} // namespace pm
