#pragma once
// Field access on a device: little-endian integers, IEEE doubles and singles, 10-byte extended
// reals and Windows-1252 texts. No framing of its own. A read past the end throws StreamError;
// readers that take a count from a file check it against bytesLeft() first.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace pm {

class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BinaryStream {
public:
    explicit BinaryStream(QIODevice& device) : dev_(device) {}

    QIODevice& device() { return dev_; }
    qint64 pos() const { return dev_.pos(); }
    void seek(qint64 pos);
    // Bytes between the position and the end; for a sequential device what is available now.
    qint64 bytesLeft() const;
    bool atEnd() const { return dev_.atEnd(); }
    // Throws StreamError unless n bytes (n >= 0) remain.
    void require(qint64 n) const;

    std::uint8_t readU8();
    std::int8_t readI8() { return static_cast<std::int8_t>(readU8()); }
    std::int16_t readI16();
    std::uint16_t readU16() { return static_cast<std::uint16_t>(readI16()); }
    std::int32_t readI32();
    std::uint32_t readU32() { return static_cast<std::uint32_t>(readI32()); }
    std::int64_t readI64();
    float readSingle();
    double readDouble();
    long double readExtended();
    bool readBool() { return readU8() != 0; }
    QByteArray readBytes(qint64 n);
    // n bytes into a buffer of the caller's.
    void readBytes(char* into, qint64 n);
    // n bytes of Windows-1252 text.
    QString readText(qint64 n);
    void skip(qint64 n) { readBytes(n); }

    void writeU8(std::uint8_t v);
    void writeI8(std::int8_t v) { writeU8(static_cast<std::uint8_t>(v)); }
    void writeI16(std::int16_t v);
    void writeU16(std::uint16_t v) { writeI16(static_cast<std::int16_t>(v)); }
    void writeI32(std::int32_t v);
    void writeU32(std::uint32_t v) { writeI32(static_cast<std::int32_t>(v)); }
    void writeI64(std::int64_t v);
    void writeSingle(float v);
    void writeDouble(double v);
    void writeExtended(long double v);
    void writeBool(bool v) { writeU8(v ? 1 : 0); }
    void writeBytes(const QByteArray& bytes);
    void writeBytes(const char* data, qint64 n);
    // Writes the text as Windows-1252; characters the code page lacks become '?' and set lostText().
    void writeText(const QString& text);

    bool lostText() const { return lostText_; }
    void clearLostText() { lostText_ = false; }

private:
    void readRaw(char* into, qint64 n);
    QIODevice& dev_;
    bool lostText_ = false;
    mutable qint64 leesgrootte_ = -1; // size of a read-only device, once asked
};

} // namespace pm
