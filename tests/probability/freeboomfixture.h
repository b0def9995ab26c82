#pragma once
// What the free-tree tests share: fixed text measures, small trees built by hand and the byte
// image of a .tree file.
#include <QBuffer>
#include <memory>

#include "platform/extended80.h"
#include "probability/freeboom.h"

namespace pm::test {

// Every text 16 pixels high (so h = 10), 10 pixels per character.
class FreeMaat : public ttekstmaat {
public:
    int breedte(const QFont&, const QString& t) const override { return 10 * static_cast<int>(t.size()); }
    int hoogte(const QFont&) const override { return 16; }
    int leading(const QFont&) const override { return 0; }
    int ascent(const QFont&) const override { return 12; }
};

inline tboomcanvas freecanvas()
{
    tboomcanvas c;
    c.maat = std::make_shared<FreeMaat>();
    return c;
}

// A branch with a typed exact fraction.
inline tfreetak& voegtak(tfreetak& ouder, const QString& naam, std::int32_t teller, std::int32_t noemer)
{
    auto t = std::make_unique<tfreetak>();
    t->naam = naam;
    t->teller = teller;
    t->noemer = noemer;
    t->isbreuk = true;
    t->kans = static_cast<long double>(teller) / noemer;
    t->eigenaar = ouder.eigenaar;
    ouder.takken.push_back(std::move(t));
    return *ouder.takken.back();
}

// A root with leaves of the given decimal probabilities, total 100, computed.
inline std::unique_ptr<tfreeboom> bladeren(std::initializer_list<long double> kansen)
{
    auto b = tfreeboom::create(freecanvas());
    b->wortel = std::make_unique<tfreetak>();
    char letter = 'A';
    for (long double k : kansen) {
        tfreetak& t = voegtak(*b->wortel, QString(QLatin1Char(letter++)), 0, 1);
        t.isbreuk = false;
        t.kans = k;
    }
    zeteigenaar(*b->wortel, b.get());
    b->wortel->verwacht = 100;
    berekenboom(*b);
    return b;
}

inline QByteArray opgeslagen(const tfreeboom& b)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    b.schrijf(s);
    return bytes;
}

inline std::unique_ptr<tfreeboom> gelezen(QByteArray bytes, tleesuitkomst& u)
{
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    BinaryStream s(buf);
    auto b = tfreeboom::create(freecanvas());
    u = b->lees(s);
    return b;
}

namespace bytes {

inline QByteArray i32(std::int32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

inline QByteArray ext(long double v)
{
    const auto e = encodeExtended(v);
    return QByteArray(reinterpret_cast<const char*>(e.data()), 10);
}

inline QByteArray kort(const QByteArray& t)
{
    return t.isEmpty() ? i32(0) : i32(static_cast<std::int32_t>(t.size() + 1)) + char(t.size()) + t;
}

// A node record up to and including its branch count, all positions 0.
inline QByteArray knoop(const QByteArray& naam, const QByteArray& kanstekst, long double kans, std::int32_t teller,
                        std::int32_t noemer, bool breuk, std::int32_t takken)
{
    return i32(0) + i32(0) + i32(0) + i32(0) + kort(naam) + kort(kanstekst) + kort({}) + i32(0) + i32(0) + ext(kans)
           + ext(0) + i32(teller) + i32(noemer) + char(breuk) + char(0) + QByteArray(32, '\0') + i32(takken);
}

// Fields 3 to 13 after the root record.
inline QByteArray staart(long double totaal = 100)
{
    return QByteArray(7, '\0') + ext(100) + i32(0) + i32(0) + ext(totaal);
}

} // namespace bytes

} // namespace pm::test
