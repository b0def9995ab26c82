/*
 * Reads the fields of a name text by looking for doubled markers. Each getter takes the text after
 * its own marker and cuts it at the next one, so "1_V1%1%1uitleg%2%23%3%3poll2" gives type 3.
 * splitsnaamtekst and voegnaamsamen handle only the prefix, the name and what follows "%1%1".
 */
#include "survey/vraagtabel/naamtekst.h"

namespace pm {

namespace {

const QString k1 = QStringLiteral("%1%1");
const QString k2 = QStringLiteral("%2%2");
const QString k3 = QStringLiteral("%3%3");
const QString k4 = QStringLiteral("%4%4");
const QString k5 = QStringLiteral("%5%5");
const QString k6 = QStringLiteral("%6%6");

QString voor(const QString& t, const QString& marker)
{
    // A missing closing marker keeps the whole text, which lets the last field present end without
    // one.
    const qsizetype p = t.indexOf(marker);
    return p < 0 ? t : t.left(p);
}

// The text after the first marker; none when the marker is missing.
bool na(const QString& t, const QString& marker, QString& rest)
{
    const qsizetype p = t.indexOf(marker);
    if (p < 0)
        return false;
    rest = t.mid(p + marker.size());
    return true;
}

int getal(const QString& t)
{
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n : 0;
}

} // namespace

bool isvereist(const QString& tekst)
{
    return tekst.size() >= 2 && tekst.startsWith(QStringLiteral("1_"));
}

QString geefvariabelenaam(const QString& tekst)
{
    return voor(tekst.mid(2), k1);
}

QString geeftoelichting(const QString& tekst)
{
    QString rest;
    if (!na(tekst, k1, rest))
        return {};
    // Both cuts are needed because the "%2%2" part is optional. The limit of 255 counts before the
    // cuts.
    return voor(voor(rest.left(255), k2), k3);
}

int geeftype(const QString& tekst)
{
    QString rest;
    if (!na(tekst, k2, rest))
        return 0;
    return getal(voor(rest, k3));
}

QString geeftekst3(const QString& tekst)
{
    QString rest;
    if (!na(tekst, k3, rest))
        return {};
    // Four characters are dropped without comparing them. Unlike the other getters, this one needs
    // its closing marker: "poll2%4%4" gives "2", "poll2" alone gives nothing.
    rest = rest.mid(4); // "poll"
    const qsizetype p = rest.indexOf(k4);
    return p < 0 ? QString() : rest.left(p);
}

int geefgetal4(const QString& tekst)
{
    QString rest;
    if (!na(tekst, k4, rest))
        return 0;
    return getal(voor(rest, k5));
}

int geefgetal5(const QString& tekst)
{
    QString rest;
    if (!na(tekst, k5, rest))
        return 0;
    return getal(voor(rest, k6));
}

tnaamdelen splitsnaamtekst(const QString& tekst)
{
    tnaamdelen d;
    const qsizetype p = tekst.indexOf(k1);
    QString naamdeel = tekst;
    if (p >= 0) {
        // Later markers stay in the comment, so joining the parts again puts them back, as far as
        // they fit in the 255.
        d.toelichting = tekst.mid(p + k1.size()).left(255);
        naamdeel = tekst.left(p);
    }
    // Too short to hold a prefix: the whole text is shown as the name, so "X" stays "X" and counts
    // as not required.
    if (naamdeel.size() < 2) {
        d.naam = tekst;
        d.toelichting.clear();
        return d;
    }
    d.naam = naamdeel.mid(2);
    d.vereist = naamdeel.startsWith(QStringLiteral("1_"));
    return d;
}

QString voegnaamsamen(const tnaamdelen& d)
{
    return (d.vereist ? QStringLiteral("1_") : QStringLiteral("2_")) + d.naam + k1 + d.toelichting;
}

} // namespace pm
