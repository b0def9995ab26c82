#pragma once
// Byte images of file records, built field by field, and streams over them.
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "core/vars.h"
#include "platform/binstream.h"
#include "platform/codepage.h"

namespace pm::test {

class Bytes {
public:
    Bytes& i16(std::int16_t v) { return with([&](BinaryStream& s) { s.writeI16(v); }); }
    Bytes& i32(std::int32_t v) { return with([&](BinaryStream& s) { s.writeI32(v); }); }
    Bytes& u8(std::uint8_t v) { return with([&](BinaryStream& s) { s.writeU8(v); }); }
    Bytes& ext(long double v) { return with([&](BinaryStream& s) { s.writeExtended(v); }); }
    Bytes& dbl(double v) { return with([&](BinaryStream& s) { s.writeDouble(v); }); }
    Bytes& chars(const QString& t)
    {
        data_ += encode1252(t);
        return *this;
    }
    Bytes& zeros(int n)
    {
        data_ += QByteArray(n, '\0');
        return *this;
    }
    Bytes& raw(const QByteArray& b)
    {
        data_ += b;
        return *this;
    }
    // int32 length + 1, the length byte, the characters; int32 0 when empty.
    Bytes& kort(const QString& t)
    {
        if (t.isEmpty())
            return i32(0);
        return i32(static_cast<std::int32_t>(t.size() + 1)).u8(static_cast<std::uint8_t>(t.size())).chars(t);
    }
    // A fixed field: length byte, characters, zeros up to the size.
    Bytes& vast(const QString& t, int grootte)
    {
        u8(static_cast<std::uint8_t>(t.size())).chars(t);
        return zeros(grootte - 1 - static_cast<int>(t.size()));
    }
    operator QByteArray() const { return data_; }
    QByteArray bytes() const { return data_; }

private:
    template <class F> Bytes& with(F f)
    {
        QBuffer buf(&data_);
        buf.open(QIODevice::WriteOnly | QIODevice::Append);
        BinaryStream s(buf);
        f(s);
        return *this;
    }
    QByteArray data_;
};

// Writes with f into a fresh buffer and returns the bytes.
template <typename F> QByteArray written(F f)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    f(s);
    return buf.data();
}

struct Reader {
    explicit Reader(QByteArray bytes) : data(std::move(bytes)), buf(&data), s(buf)
    {
        buf.open(QIODevice::ReadOnly);
    }
    qint64 left() const { return s.bytesLeft(); }
    QByteArray data;
    QBuffer buf;
    BinaryStream s;
};

// Sets leesversie for one test and puts the old value back.
class Leesversie {
public:
    explicit Leesversie(std::int16_t v) : oud_(leesversie) { leesversie = v; }
    ~Leesversie() { leesversie = oud_; }

private:
    std::int16_t oud_;
};

inline constexpr std::int16_t oudste = -1;

} // namespace pm::test
