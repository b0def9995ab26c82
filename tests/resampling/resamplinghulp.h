#pragma once
// What the tests of the two resampling models share: bytes in and out of a model, the files
// of a test folder, shares of seeded runs.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <cmath>
#include <vector>

#include "platform/binstream.h"
#include "resampling/tweegroepen.h"

namespace pm::test {

template <class M> QByteArray bytesvan(const M& m)
{
    QByteArray b;
    QBuffer out(&b);
    out.open(QIODevice::WriteOnly);
    BinaryStream s(out);
    m.schrijf(s);
    return b;
}

template <class M> tresamplinglezing leesbytes(M& m, QByteArray b)
{
    QBuffer in(&b);
    in.open(QIODevice::ReadOnly);
    BinaryStream s(in);
    return m.lees(s);
}

inline QByteArray hex(const char* tekst) { return QByteArray::fromHex(tekst); }

inline bool schrijfbestand(const QString& pad, const QByteArray& bytes)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray leesbestand(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QStringList bestandenin(const QString& map)
{
    return QDir(map).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Pixels of exactly this colour in the picture, or in a rectangle of it.
inline int telkleur(const QImage& beeld, const QColor& kleur, QRect binnen = {})
{
    if (binnen.isNull())
        binnen = beeld.rect();
    binnen &= beeld.rect();
    const QRgb k = kleur.rgb();
    int n = 0;
    for (int y = binnen.top(); y <= binnen.bottom(); ++y)
        for (int x = binnen.left(); x <= binnen.right(); ++x)
            n += beeld.pixel(x, y) == k ? 1 : 0;
    return n;
}

// The mean and the standard deviation (divisor n) of a run's statistics.
struct tmomenten {
    long double gemiddelde;
    long double sd;
};
inline tmomenten momenten(const std::vector<long double>& x)
{
    long double s = 0;
    for (long double v : x)
        s += v;
    const long double m = s / x.size();
    long double q = 0;
    for (long double v : x)
        q += (v - m) * (v - m);
    return {m, std::sqrt(q / x.size())};
}

inline double aandeel(const std::vector<long double>& x, bool (*in)(long double, long double), long double grens)
{
    std::size_t k = 0;
    for (long double v : x)
        k += in(v, grens) ? 1 : 0;
    return static_cast<double>(k) / static_cast<double>(x.size());
}
inline bool opofonder(long double v, long double g) { return v <= g; }
inline bool opofboven(long double v, long double g) { return v >= g; }

// Four standard errors of a share p over n runs.
inline double viersf(double p, std::size_t n) { return 4 * std::sqrt(p * (1 - p) / static_cast<double>(n)); }

} // namespace pm::test
