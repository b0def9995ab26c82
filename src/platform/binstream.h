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
    // The bytes of the text in Windows-1252, one per character (a surrogate pair is one), at most
    // maxBytes of them when maxBytes >= 0. Characters the code page lacks become '?', and a text
    // that lost any of its kept characters counts in lostTexts(). A writer of a counted text
    // writes the size of these bytes, never the text's own length.
    QByteArray encodeText(const QString& text, qsizetype maxBytes = -1);
    void writeText(const QString& text) { writeBytes(encodeText(text)); }

    // The texts written so far that lost characters, the first of them as it was given, and
    // where it stood as the writers named it (see placeLostText).
    bool lostText() const { return lostTexts_ > 0; }
    int lostTexts() const { return lostTexts_; }
    const QString& firstLostText() const { return firstLost_; }
    const QString& firstLostPlace() const { return lostPlace_; }
    // A writer calls this after each part it writes (a variable, a case, a question): the first
    // call after the first loss names its place, so the innermost part names it. where() is only
    // called then.
    template <typename F> void placeLostText(F&& where)
    {
        if (lostTexts_ > 0 && !placed_) {
            lostPlace_ = where();
            placed_ = true;
        }
    }
    void clearLostText();

private:
    void readRaw(char* into, qint64 n);
    QIODevice& dev_;
    int lostTexts_ = 0;
    bool placed_ = false;
    QString firstLost_;
    QString lostPlace_;
    mutable qint64 leesgrootte_ = -1; // size of a read-only device, once asked
};

} // namespace pm
