#include "decisions/varsmixed.h"

#include <cmath>
#include <cstdio>

#include "core/breuk.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/streamfields.h"
#include "core/vars.h"

namespace pm {

std::unique_ptr<tmixed> huidigemixed;

namespace {

constexpr long double stap = 0.001L;
constexpr long double marge = 1e-9L;

// The text a field is saved with: the one it shows, unless that would not read back. A value
// with a fraction shown with three decimals can show as a whole number no int32 numerator holds
// ("5000000000", "-1.33333333333333333E18"), which the reader refuses; it is saved with enough
// plain decimals to read back as itself.
QString bewaartekst(const tbreuk& b)
{
    long double w = 0;
    std::int32_t t = 0, n = 0;
    QString z;
    bool p = false, e = false;
    const QString melding = foutmelding; // a save is no input: the last input's message stays
    const bool leesbaar = !b.geldig || leesbreuk(b.toontekst, w, t, n, z, p, e);
    foutmelding = melding;
    if (leesbaar)
        return b.toontekst;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.20Lf", b.waarde);
    QString tekst = QString::fromLatin1(buf);
    while (tekst.endsWith(QChar('0')))
        tekst.chop(1);
    return tekst;
}

// A payoff of player p taken with a sign, for a coefficient: the sum of such terms.
struct tterm {
    int teken;
    const tbreuk* breuk;
};

// The exact sum, reduced; when an int32 product overflows, the sum of the values alone.
tbreuk coefficient(std::initializer_list<tterm> termen)
{
    const tbreuk& eerste = *termen.begin()->breuk;
    try {
        tbreuk r = tbreuk::kopie(eerste);
        for (auto t = termen.begin() + 1; t != termen.end(); ++t) {
            if (t->teken > 0)
                r.optellen(*t->breuk);
            else
                r.aftrekken(*t->breuk);
        }
        r.vereenvoudig();
        return r;
    } catch (const IntOverflowError&) {
        tbreuk r = tbreuk::kopie(eerste);
        r.exact = false;
        r.waarde = 0;
        for (const tterm& t : termen)
            r.waarde += t.teken * t.breuk->waarde;
        return r;
    }
}

// The root of a·t + b = 0 as -b / a. The copy's valid flag is never raised here, so a zero
// divisor or a missing payoff leaves the root not valid.
tbreuk wortel(const tbreuk& b, const tbreuk& a)
{
    tbreuk r = tbreuk::kopie(b);
    r.waarde = -r.waarde;
    try {
        r.teller = subChecked(0, r.teller);
        r.delen(a);
    } catch (const IntOverflowError&) {
        r.exact = false;
        if (a.waarde == 0)
            r.geldig = false;
        else
            r.waarde = -b.waarde / a.waarde;
    }
    if (r.waarde < 0 || r.waarde > 1) {
        r.geldig = false;
    } else {
        try {
            r.vereenvoudig();
        } catch (const IntOverflowError&) {
            r.exact = false;
        }
        r.maaktekst(false);
    }
    return r;
}

tbreuk negatief(const tbreuk& b)
{
    try {
        return tbreuk::tegengesteld(b);
    } catch (const IntOverflowError&) {
        tbreuk r;
        r.waarde = -b.waarde;
        r.maaktekst(false);
        return r;
    }
}

void zetwaarde(tbreuk& b, long double v)
{
    b.waarde = v;
    b.toontekst = geefgetal(standaarddecimalen, v);
}

std::uint8_t teken(long double vergeleken, long double basis)
{
    if (std::fabs(vergeleken - basis) < marge)
        return 1;
    return vergeleken > basis ? 2 : 0;
}

} // namespace

void zetcomplement(tbreuk& doel, const tbreuk& bron)
{
    try {
        doel.complement(bron);
    } catch (const IntOverflowError&) {
        doel = tbreuk::kopie(bron);
        doel.exact = false;
        doel.waarde = 1 - bron.waarde;
        doel.maaktekst(false);
        doel.invoertekst = doel.toontekst;
    }
}

std::unique_ptr<tmixed> tmixed::create()
{
    return std::make_unique<tmixed>();
}

void tmixed::voorbeeld()
{
    static const char* const teksten[8] = {"5", "9", "7", "1", "8", "2", "6", "4"};
    for (int k = 0; k < 8; ++k)
        uitbetaling[k / 4][(k / 2) % 2][k % 2].zettekst(QString::fromLatin1(teksten[k]));
    kansx.zettekst(QStringLiteral("1/3"));
    kansy.zettekst(QStringLiteral("1/2"));
    zetcomplement(kanseenminx, kansx);
    zetcomplement(kanseenminy, kansy);
    strategienaam = {QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Left"), QStringLiteral("Right")};
}

std::unique_ptr<tmixed> tmixed::laadvanbestand(const QString& naam, tleesuitkomst& uitkomst)
{
    auto m = create();
    m->bestandsnaam = naam;
    auto bron = openmodelbron(naam);
    if (!bron) {
        uitkomst = tleesuitkomst::nietgeopend;
        return m;
    }
    BinaryStream s(*bron);
    uitkomst = m->lees(s);
    return m;
}

tleesuitkomst tmixed::lees(BinaryStream& s)
{
    // A payoff or probability that is no number ("1/0", an empty text) is damage, as a text cut
    // short is: read on, it would be shown as the missing value's digits. The fraction stays
    // as construction left it and the reading stops there.
    const auto leesbreukuit = [&s](tbreuk& b) {
        tbreuk gelezen;
        gelezen.zettekst(leeskortetekst(s));
        if (!gelezen.geldig)
            return false;
        b = gelezen;
        return true;
    };
    try {
        for (int k = 0; k < 8; ++k)
            if (!leesbreukuit(uitbetaling[k / 4][(k / 2) % 2][k % 2]))
                return tleesuitkomst::beschadigd;
        if (!leesbreukuit(kansx))
            return tleesuitkomst::beschadigd;
        zetcomplement(kanseenminx, kansx);
        if (!leesbreukuit(kansy))
            return tleesuitkomst::beschadigd;
        zetcomplement(kanseenminy, kansy);
        for (QString& naam : strategienaam)
            naam = leeskortetekst(s);
    } catch (const StreamError&) {
        return tleesuitkomst::beschadigd;
    } catch (const RangeError&) {
        return tleesuitkomst::beschadigd;
    }
    return tleesuitkomst::gelezen;
}

void tmixed::schrijf(BinaryStream& s) const
{
    // The short-text writer cuts each text to 255 characters.
    for (int k = 0; k < 8; ++k)
        schrijfkortetekst(s, bewaartekst(uitbetaling[k / 4][(k / 2) % 2][k % 2]));
    schrijfkortetekst(s, bewaartekst(kansx));
    schrijfkortetekst(s, bewaartekst(kansy));
    for (const QString& naam : strategienaam)
        schrijfkortetekst(s, naam);
}

bool tmixed::bewaar(const QString& naam)
{
    if (!bewaarmodel(naam, [this](BinaryStream& s) { schrijf(s); }))
        return false;
    bestandsnaam = naam;
    return true;
}

void tmixed::bereken()
{
    // Every coefficient and both roots are replaced below, so no earlier one survives a call.
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            tbreuk& een = u(i, j, 1);
            een.maaktekst(false);
            een.gemarkeerd = een.waarde >= u(3 - i, j, 1).waarde ? 1 : 0;
            tbreuk& twee = u(i, j, 2);
            twee.maaktekst(false);
            twee.gemarkeerd = twee.waarde >= u(i, 3 - j, 2).waarde ? 1 : 0;
        }

    for (int p = 1; p <= 2; ++p) {
        coefxy[p - 1] = coefficient({{1, &u(1, 1, p)}, {-1, &u(1, 2, p)}, {-1, &u(2, 1, p)}, {1, &u(2, 2, p)}});
        coefx[p - 1] = coefficient({{1, &u(1, 2, p)}, {-1, &u(2, 2, p)}});
        coefy[p - 1] = coefficient({{1, &u(2, 1, p)}, {-1, &u(2, 2, p)}});
        constante[p - 1] = coefficient({{1, &u(2, 2, p)}});
    }

    evenwichty = wortel(*coefx[0], *coefxy[0]);
    evenwichtx = wortel(*coefy[1], *coefxy[1]);

    if (evenwichtx->geldig && evenwichty->geldig) {
        const long double x = evenwichtx->waarde, y = evenwichty->waarde;
        for (int p = 0; p < 2; ++p) {
            const long double ev = coefxy[p]->waarde * x * y + coefx[p]->waarde * x + coefy[p]->waarde * y +
                                   constante[p]->waarde;
            evenwichtwaarde[p] = geefgetal(standaarddecimalen, ev);
        }
    }
}

void tmixed::verwachtingen()
{
    const long double xs[2] = {kansx.waarde, kanseenminx.waarde};
    const long double ys[2] = {kansy.waarde, kanseenminy.waarde};
    epwaarde = {0, 0};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int p = 0; p < 2; ++p)
                epwaarde[p] += xs[i] * ys[j] * uitbetaling[i][j][p].waarde;
    for (int i = 0; i < 2; ++i)
        for (int p = 0; p < 2; ++p)
            zetwaarde(rijverwachting[i][p], uitbetaling[i][0][p].waarde * ys[0] + uitbetaling[i][1][p].waarde * ys[1]);
    for (int p = 0; p < 2; ++p)
        zetwaarde(verwachting[p], rijverwachting[0][p].waarde * xs[0] + rijverwachting[1][p].waarde * xs[1]);
}

std::pair<long double, long double> tmixed::epin(long double x, long double y) const
{
    const long double xs[2] = {x, 1 - x};
    const long double ys[2] = {y, 1 - y};
    long double ep[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int p = 0; p < 2; ++p)
                ep[p] += xs[i] * ys[j] * uitbetaling[i][j][p].waarde;
    return {ep[0], ep[1]};
}

void tmixed::richtingen(long double x, long double y)
{
    const auto [e1, e2] = epin(x, y);
    richting[3] = teken(epin(x + stap, y).first, e1);
    richting[2] = teken(epin(x - stap, y).first, e1);
    richting[0] = teken(epin(x, y + stap).second, e2);
    richting[1] = teken(epin(x, y - stap).second, e2);
}

QString tmixed::somtekst(int p) const
{
    static const char* const rij[2] = {"x", "(1-x)"};
    static const char* const kolom[2] = {"y", "(1-y)"};
    QString t;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            t = termmetfactor(u(i, j, p), t, QString::fromLatin1(rij[i - 1]) + QString::fromLatin1(kolom[j - 1]));
    return t.isEmpty() ? QStringLiteral("=0") : QStringLiteral("=") + t;
}

QString tmixed::uitgewerktetekst(int p) const
{
    const QString xy = QStringLiteral("xy"), x = QStringLiteral("x"), y = QStringLiteral("y");
    QString t = termmetfactor(u(1, 1, p), QString(), xy);
    t = termmetfactor(u(1, 2, p), t, x);
    t = termmetfactor(negatief(u(1, 2, p)), t, xy);
    t = termmetfactor(u(2, 1, p), t, y);
    t = termmetfactor(negatief(u(2, 1, p)), t, xy);
    t = termmetfactor(u(2, 2, p), t, QString());
    const tbreuk min22 = negatief(u(2, 2, p));
    t = termmetfactor(min22, t, x);
    t = termmetfactor(min22, t, y);
    t = termmetfactor(u(2, 2, p), t, xy);
    return t.isEmpty() ? QStringLiteral("=0") : QStringLiteral("=") + t;
}

QString tmixed::vereenvoudigdetekst(int p)
{
    QString t;
    const std::pair<std::optional<tbreuk>*, const char*> termen[4] = {
        {&coefxy[p - 1], "xy"}, {&coefx[p - 1], "x"}, {&coefy[p - 1], "y"}, {&constante[p - 1], ""}};
    for (const auto& [c, naam] : termen) {
        if (!*c)
            continue;
        (*c)->maaktekst(false);
        t = termmetfactor(**c, t, QString::fromLatin1(naam));
    }
    return t.isEmpty() ? QStringLiteral("= 0") : QStringLiteral("= ") + t;
}

} // namespace pm
