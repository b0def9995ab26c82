/*
 * Holds the data of a ball-drawing model and of a spinner model built on it, with their
 * calculations and file format. leesgetallen parses a text list into sorted values and
 * frequencies, and has klassen turned into running totals that map a number to a class.
 * berekensteekproef reuses som, minimum, maximum and gemiddelde for a sample. Loading passes
 * through laad, which opens a file or net address and hands the stream to lees; tspinner adds its
 * own fields at the end through schrijfextra and leesextra.
 */
#include "games/varsbal.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "core/errors.h"
#include "core/mynet.h"
#include "core/numbers.h"
#include "core/streamfields.h"
#include "core/taal.h"
#include "core/vars.h"

namespace pm {

std::unique_ptr<tball> huidigeball;
std::unique_ptr<tspinner> huidigespinner;

namespace {

bool schrijfalles(QIODevice& doel, const QByteArray& bytes)
{
    // write can return -1 or fewer bytes than asked; both count as failure.
    return doel.write(bytes) == bytes.size();
}

tballschrijver& schrijver()
{
    static tballschrijver s = schrijfalles;
    return s;
}

const QString foutinlijst = QStringLiteral("Wrong number in list");

} // namespace

tballschrijver zetballschrijver(tballschrijver nieuw)
{
    tballschrijver oud = schrijver();
    // An empty function restores the normal writer, so bewaar still has something to call.
    schrijver() = nieuw ? std::move(nieuw) : tballschrijver(schrijfalles);
    return oud;
}

const std::array<QString, aantalkleuren>& kleurnamen()
{
    static const std::array<QString, aantalkleuren> namen = {
        QStringLiteral("Red"),   QStringLiteral("Lime"),     QStringLiteral("Blue"), QStringLiteral("Yellow"),
        QStringLiteral("Green"), QStringLiteral("Grey-40%"), QStringLiteral("Aqua")};
    return namen;
}

void tbal::lees(BinaryStream& s)
{
    aantal = s.readI32();
    kleur = s.readI32();
    // The drawn count is not part of the file. A record is two 32-bit numbers, the 8 bytes that
    // tball::lees reckons with.
    getrokken = 0;
}

void tbal::schrijf(BinaryStream& s) const
{
    s.writeI32(aantal);
    s.writeI32(kleur);
}

tball::tball()
{
    klassen = {tbal(0, 3), tbal(1, 2), tbal(2, 0), tbal(3, 5)};
    getallentekst = {QStringLiteral("1 2 3 4 5 6 7 1 2")};
    // Must come last: it reads getallentekst and, through bouwcumulatief, klassen.
    leesgetallen();
}

// Starts without the default classes, for probeerlees to fill; a version 1 file has no kleurmodel,
// which then stays 0.
tball::tball(leeg)
    : terugleggen(0), pertrekking(0), aantalreeksen(0), kleurmodel(0), minimum(0), maximum(0), gemiddelde(0),
      allegeheel(0)
{
}

// Returns false with foutmelding set when fewer numbers are read than expected, and false with an
// empty foutmelding when there are none. In the first case aantalwaarden, gemiddelde and the
// frequencies keep their earlier contents, while waarden and woorden are already overwritten.
bool tball::leesgetallen()
{
    woorden.clear();
    decimalen = 0;
    minimum = 1e100L;
    maximum = -1e100L;
    allegeheel = 1;
    som = 0;

    QStringList regels;
    qsizetype verwacht = 0;
    for (const QString& r : getallentekst) {
        const QString schoon = schoonregel(r);
        if (schoon.isEmpty())
            continue;
        regels.append(schoon);
        // Expects one number more than the cleaned line has spaces. Comparing the sum with gelezen
        // later reveals a line whose reading stopped early.
        verwacht += schoon.count(QChar(' ')) + 1;
    }
    waarden.assign(static_cast<std::size_t>(verwacht), 0.0L);
    std::size_t gelezen = 0;
    for (const QString& regel : regels) {
        std::int32_t positie = 1;
        while (positie <= regel.size()) {
            QString woord;
            std::int32_t dec = 0;
            long double w = 0;
            if (!leesvolgendgetal(static_cast<int>(regel.size()), regel, woord, dec, positie, w))
                break;
            woorden.append(woord);
            waarden[gelezen++] = w;
            if (w != std::floor(w))
                allegeheel = 0;
            som += w;
            minimum = std::min(minimum, w);
            maximum = std::max(maximum, w);
            decimalen = std::max(decimalen, dec);
        }
    }
    if (static_cast<qsizetype>(gelezen) < verwacht) {
        foutmelding = foutinlijst;
        return false;
    }
    aantalwaarden = static_cast<std::int32_t>(gelezen);
    if (gelezen == 0) {
        foutmelding.clear();
        return false;
    }
    gemiddelde = som / aantalwaarden;
    // Indices are sorted rather than values, so a word moves along with its number; equal numbers
    // keep their order in the text. Input 3 1 2 1 gives orde 1 3 2 0, values 1 1 2 3, verschillend
    // 1 2 3 and frequenties 2 1 1.
    std::vector<std::size_t> orde(gelezen);
    std::iota(orde.begin(), orde.end(), 0);
    std::stable_sort(orde.begin(), orde.end(), [&](std::size_t a, std::size_t b) { return waarden[a] < waarden[b]; });
    std::vector<long double> gesorteerd;
    QStringList woordengesorteerd;
    for (std::size_t i : orde) {
        gesorteerd.push_back(waarden[i]);
        woordengesorteerd.append(woorden[static_cast<qsizetype>(i)]);
    }
    waarden = std::move(gesorteerd);
    woorden = std::move(woordengesorteerd);
    verschillend.clear();
    frequenties.clear();
    for (std::size_t i = 0; i < waarden.size(); ++i) {
        if (i > 0 && waarden[i] == waarden[i - 1]) {
            ++frequenties.back();
        } else {
            verschillend.push_back(waarden[i]);
            frequenties.push_back(1);
        }
    }
    bouwcumulatief();
    return true;
}

void tball::bouwcumulatief()
{
    // There is one entry more than there are classes, and it closes the list with totaal + 1.
    // Class counts 0 1 2 3 give 0 1 3 6 7.
    cumulatief.assign(klassen.size() + 1, 0);
    std::int64_t som64 = 0;
    for (std::size_t i = 0; i < klassen.size(); ++i) {
        som64 += klassen[i].aantal;
        // The sum runs in 64 bits and is capped one below INT32_MAX, so that totaal + 1 still
        // fits.
        cumulatief[i] = static_cast<std::int32_t>(std::min<std::int64_t>(som64, INT32_MAX - 1));
    }
    totaal = static_cast<std::int32_t>(std::min<std::int64_t>(som64, INT32_MAX - 1));
    cumulatief.back() = totaal + 1;
}

std::int32_t tball::klassevan(std::int32_t k) const
{
    if (k < 0)
        throw RangeError();
    // The first running total above k decides the class. With 0 1 3 6 7, k = 0 gives class 1, as
    // class 0 is empty, and k = 3 gives class 3; k = 6 lands on the closing entry and throws.
    for (std::size_t i = 0; i < cumulatief.size(); ++i)
        if (cumulatief[i] > k) {
            if (i >= klassen.size())
                throw RangeError();
            return static_cast<std::int32_t>(i);
        }
    throw RangeError();
}

void tball::berekensteekproef(std::int32_t n)
{
    n = std::max<std::int32_t>(0, n);
    // Here the sample holds class numbers: 2 0 2 gives getrokken 1 0 2 for three classes and uniek
    // 2. A number outside the classes is not added to getrokken but does count in uniek. som and
    // the other statistics are left alone.
    if (kleurmodel == 1) {
        for (tbal& b : klassen)
            b.getrokken = 0;
        std::set<std::int32_t> gezien;
        for (std::int32_t i = 0; i < n && i < static_cast<std::int32_t>(steekproef.size()); ++i) {
            const std::int32_t k = steekproef[static_cast<std::size_t>(i)];
            if (k >= 0 && k < static_cast<std::int32_t>(klassen.size()))
                ++klassen[static_cast<std::size_t>(k)].getrokken;
            gezien.insert(k);
        }
        uniek = static_cast<std::int32_t>(gezien.size());
        return;
    }
    std::vector<long double> v;
    for (std::int32_t i = 0; i < n; ++i) {
        const auto j = static_cast<std::size_t>(i);
        if (allegeheel == 1) {
            if (j < steekproef.size())
                v.push_back(steekproef[j]);
        } else if (j < steekproefwaarden.size()) {
            v.push_back(steekproefwaarden[j]);
        }
    }
    uniek = static_cast<std::int32_t>(std::set<long double>(v.begin(), v.end()).size());
    som = 0;
    // 1e100 marks a missing value: an empty sample leaves it in minimum, maximum and gemiddelde,
    // with som at 0.
    minimum = 1e100L;
    maximum = 1e100L;
    gemiddelde = 1e100L;
    if (v.empty())
        return;
    minimum = *std::min_element(v.begin(), v.end());
    maximum = *std::max_element(v.begin(), v.end());
    for (long double x : v)
        som += x;
    gemiddelde = som / static_cast<long double>(v.size());
}

std::int32_t tball::geefuitkomst(std::int32_t soort, long double u) const
{
    switch (soort) {
    // Expects u from 0 up to but not including 1. With totaal 6, u = 0.5 gives k = 3; u = 1 would
    // give k = 6 and make klassevan throw.
    case 0: return klassevan(static_cast<std::int32_t>(std::trunc(totaal * u)));
    case 1: return static_cast<std::int32_t>(std::trunc(aantalwaarden * u));
    default: throw RangeError();
    }
}

void tball::schrijf(BinaryStream& s) const
{
    s.writeI32(ballversie);
    // Stores the last index, not the count, so an empty list is written as -1. The order of the
    // fields must match lees.
    s.writeI32(static_cast<std::int32_t>(klassen.size()) - 1);
    for (const tbal& b : klassen)
        b.schrijf(s);
    s.writeU8(terugleggen);
    s.writeI32(pertrekking);
    s.writeI32(aantalreeksen);
    s.writeI32(vraagkleur);
    s.writeI32(vraaggetal);
    schrijflijst2(getallentekst, s);
    s.writeU8(kleurmodel);
    schrijfextra(s);
}

// A failed read can leave the object partly filled; probeerlees and tspinner::leesbestand
// therefore drop it.
tballlezing tball::lees(BinaryStream& s)
{
    try {
        const std::int32_t versie = s.readI32();
        if (versie > ballversie)
            return tballlezing::nieuwer;
        if (versie < 1)
            return tballlezing::beschadigd;
        const std::int32_t laatste = s.readI32();
        // the count is checked against what is left before anything is made for it
        if (laatste < -1 || static_cast<qint64>(laatste) + 1 > s.bytesLeft() / 8)
            return tballlezing::beschadigd;
        klassen.assign(static_cast<std::size_t>(laatste + 1), tbal());
        for (tbal& b : klassen) {
            b.lees(s);
            if (b.kleur < 0 || b.kleur >= aantalkleuren || b.aantal < 0)
                return tballlezing::beschadigd;
        }
        terugleggen = s.readU8();
        pertrekking = s.readI32();
        aantalreeksen = s.readI32();
        vraagkleur = s.readI32();
        vraaggetal = s.readI32();
        if (vraagkleur < 0 || vraagkleur > 2 || vraaggetal < 0 || vraaggetal > 5)
            return tballlezing::beschadigd;
        leeslijst2(s, getallentekst);
        // The derived data is emptied, not rebuilt: leesgetallen fills woorden and cumulatief from
        // the text and classes just read.
        woorden.clear();
        cumulatief.assign(klassen.size() + 1, 0);
        // Version 1 ends before this point; kleurmodel and the extra fields are read from version
        // 2 on.
        if (versie >= 2) {
            kleurmodel = s.readU8();
            return leesextra(s);
        }
        return tballlezing::gelezen;
    } catch (const StreamError&) {
        return tballlezing::beschadigd;
    }
}

tballlezing tball::laad(const QString& naam)
{
    QString adres = naam;
    const bool net = isnetadres(adres);
    std::unique_ptr<QIODevice> bron;
    if (net) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::ReadWrite);
        if (laadnetbestand(adres, *buffer))
            bron = std::move(buffer);
    } else {
        auto bestand = std::make_unique<QFile>(naam);
        if (!naam.isEmpty() && bestand->open(QIODevice::ReadOnly))
            bron = std::move(bestand);
    }
    // Stays nietgeopend when no source could be opened, which leads to the same message as a
    // damaged file.
    tballlezing uitkomst = tballlezing::nietgeopend;
    if (bron) {
        BinaryStream s(*bron);
        uitkomst = lees(s);
    }
    switch (uitkomst) {
    case tballlezing::gelezen: break;
    case tballlezing::nieuwer:
        melding(QStringLiteral("File is made with a more recent version of quorvel"), QString(), mtWarning, mbOK);
        break;
    default:
        melding(net ? QStringLiteral("The address %1 cannot be read").arg(adres)
                    : QStringLiteral("The file %1 cannot be read").arg(naam),
                QString(), mtWarning, mbOK);
        break;
    }
    return uitkomst;
}

std::unique_ptr<tball> tball::probeerlees(const QString& naam)
{
    std::unique_ptr<tball> m(new tball(leeg{}));
    if (m->laad(naam) != tballlezing::gelezen)
        return nullptr;
    m->bestandsnaam = naam;
    return m;
}

std::unique_ptr<tball> tball::leesbestand(const QString& naam)
{
    if (auto m = probeerlees(naam))
        return m;
    // The default model replaces a failed read, after laad has shown its message. bestandsnaam is
    // not set to naam in that case.
    return std::make_unique<tball>();
}

std::unique_ptr<tball> tball::leesurl(const QString& naam)
{
    return leesbestand(naam);
}

bool tball::bewaar(const QString& naam) const
{
    // The bytes are built in memory first, and QSaveFile replaces an existing file at commit. A
    // failure before that leaves the old file as it was.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    BinaryStream s(buffer);
    schrijf(s);
    QSaveFile bestand(naam);
    bool goed = !naam.isEmpty() && bestand.open(QIODevice::WriteOnly);
    if (goed && !schrijver()(bestand, buffer.data())) {
        bestand.cancelWriting();
        goed = false;
    }
    if (goed)
        goed = bestand.commit();
    if (!goed)
        melding(QStringLiteral("The file %1 cannot be saved").arg(naam), QString(), mtWarning, mbOK);
    else
        meldverlorenteksten(s, naam);
    return goed;
}

tspinner::tspinner() = default;

// Order and types must match leesextra, which reads the fields back by position.
void tspinner::schrijfextra(BinaryStream& s) const
{
    s.writeExtended(van);
    s.writeExtended(tot);
    s.writeExtended(mu);
    s.writeExtended(sigma);
    s.writeExtended(kans);
    s.writeI32(vangeheel);
    s.writeI32(totgeheel);
    s.writeI32(pagina);
    s.writeI32(verdelingsoort);
}

tballlezing tspinner::leesextra(BinaryStream& s)
{
    van = s.readExtended();
    tot = s.readExtended();
    mu = s.readExtended();
    sigma = s.readExtended();
    kans = s.readExtended();
    vangeheel = s.readI32();
    totgeheel = s.readI32();
    pagina = s.readI32();
    verdelingsoort = s.readI32();
    // pagina runs from 0 to 2 and verdelingsoort from 0 to 3; other values count as a damaged
    // file.
    if (pagina < 0 || pagina > 2 || verdelingsoort < 0 || verdelingsoort > 3)
        return tballlezing::beschadigd;
    return tballlezing::gelezen;
}

std::unique_ptr<tspinner> tspinner::leesbestand(const QString& naam)
{
    auto m = std::make_unique<tspinner>();
    if (m->laad(naam) != tballlezing::gelezen)
        m = std::make_unique<tspinner>();
    // Unlike in tball::leesbestand, the name is also set when reading failed and m is a fresh
    // default object.
    m->bestandsnaam = naam;
    return m;
}

std::unique_ptr<tspinner> tspinner::leesurl(const QString& naam)
{
    return leesbestand(naam);
}

std::unique_ptr<tspinner> tspinner::probeerlees(const QString& naam)
{
    auto m = std::make_unique<tspinner>();
    if (m->laad(naam) != tballlezing::gelezen)
        return nullptr;
    m->bestandsnaam = naam;
    return m;
}

} // namespace pm
