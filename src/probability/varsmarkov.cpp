/*
 * Stores square transition matrices and computes with them. A tmatrix holds its cells, the arrows
 * that mirror them, names and a first vector; the readers and writers nest from tmatricen through
 * tmatrix to tpunt, tverbinding and tvector, and each pair must agree field by field. Code that
 * writes cellen directly has to call pijlenvancellen before the arrows are used, and bereid has to
 * run before ismarkov, the running sums or vectorbruikbaar are read. berekenmachten and
 * berekentoestanden derive series from a matrix, the latter into the shared toestandsreeks.
 * Damaged records raise StreamError inside and come out as a tleesuitkomst.
 */
#include "probability/varsmarkov.h"

#include <cmath>

#include "core/errors.h"
#include "core/streamfields.h"
#include "core/taal.h"

namespace pm::varsmarkov {

tmatrix* huidigematrix = nullptr;
std::unique_ptr<tmatricen> bewaardelijst;
// Empty until berekentoestanden has run, so an index k has no meaning before that.
std::vector<tvector> toestandsreeks;
std::array<std::int32_t, aantaltokens> tokentoestanden{};
std::array<std::int32_t, aantaltokens> tokenstarttoestanden{};
bool laatsteleslie = false;
// Overwritten by tmatricen::lees with the version found in the stream, even when that version is
// too new to read. Writing does not look at it.
std::int32_t bestandsversie = mrkversie;

namespace {

// The least a matrix record takes: one state, empty texts, no comment lines, without the
// token-side byte. Bounds the stored count by the bytes that are left.
constexpr qint64 minmatrixrecord = 4 + 4 + 4 + 4 * 10 + 4 + (4 + 24 + 32 + 4 + 23) + (4 + 2 * 10) + 4;

std::size_t z(std::int32_t i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

// The field order must stay that of schrijf: three integers, a 10-byte extended and one byte, 23
// bytes together. The selection mark actief is not part of the record, so it is cleared here.
void tverbinding::lees(BinaryStream& s)
{
    van = s.readI32();
    naar = s.readI32();
    breedte = s.readI32();
    kans = s.readExtended();
    flip = s.readU8();
    actief = 0;
}

void tverbinding::schrijf(BinaryStream& s) const
{
    s.writeI32(van);
    s.writeI32(naar);
    s.writeI32(breedte);
    s.writeExtended(kans);
    s.writeU8(flip);
}

// State 0 is a placeholder and gets no arrows at all, so pijl(0, j) would index an empty vector. A
// real state gets entries 0 to n, which lets entry j be addressed by the number of the state it
// comes from.
tpunt::tpunt(std::int32_t nummer, std::int32_t dimensie) : nummer(nummer)
{
    if (nummer < 1)
        return;
    pijlen.resize(z(dimensie) + 1);
    for (std::int32_t j = 0; j <= dimensie; ++j) {
        pijlen[z(j)].van = j;
        pijlen[z(j)].naar = nummer;
    }
}

// Scales both distances by the half axes, which turns the ellipse into a unit circle. With x = 100
// and halvebreedte = 50, a click at px = 150 on the centre line gives a = -1 and a * a = 1, so the
// edge itself is outside.
bool tpunt::binnen(long double px, long double py) const
{
    const long double a = (static_cast<long double>(x) - px) / static_cast<long double>(halvebreedte);
    const long double b = (static_cast<long double>(y) - py) / static_cast<long double>(halvehoogte);
    return a * a + b * b < 1.0L;
}

void tpunt::lees(BinaryStream& s, std::int32_t slot, std::int32_t dimensie, std::int32_t versie)
{
    nummer = s.readI32();
    // Records before version 2 have no byte for the side. Reading one there would shift the fields
    // after it by a byte.
    if (versie >= 2) {
        tokenkant = s.readU8();
        // the drawing has places for sides 0 to 3 only
        if (tokenkant > 3)
            tokenkant = 2;
    } else {
        tokenkant = 1;
    }
    halvebreedte = s.readI32();
    halvehoogte = s.readI32();
    lushoek = s.readI32();
    lusgrootte = s.readI32();
    x = s.readI32();
    y = s.readI32();
    s.readBytes(reinterpret_cast<char*>(gereserveerd.data()), static_cast<qint64>(gereserveerd.size()));
    // A count other than n + 1 would have the arrows of another matrix, or write past these.
    if (s.readI32() != dimensie + 1)
        throw StreamError("Stream read error");
    // Entry 0 is counted in the stored n + 1 but has no record of its own, so the loop starts at 1
    // here and in schrijf.
    for (std::int32_t j = 1; j <= dimensie; ++j) {
        tverbinding& v = pijlen[z(j)];
        v.lees(s);
        // the slot says which arrow it is, whatever the record claims
        v.van = j;
        v.naar = slot;
    }
}

void tpunt::schrijf(BinaryStream& s) const
{
    // The dimension is taken from the arrow list, so this works for states 1 to n but not for the
    // placeholder in slot 0. The side byte is written unconditionally because tmatricen::schrijf
    // stamps the file with mrkversie.
    const auto n = static_cast<std::int32_t>(pijlen.size()) - 1;
    s.writeI32(nummer);
    s.writeU8(tokenkant);
    s.writeI32(halvebreedte);
    s.writeI32(halvehoogte);
    s.writeI32(lushoek);
    s.writeI32(lusgrootte);
    s.writeI32(x);
    s.writeI32(y);
    s.writeBytes(reinterpret_cast<const char*>(gereserveerd.data()), static_cast<qint64>(gereserveerd.size()));
    s.writeI32(n + 1);
    for (std::int32_t j = 1; j <= n; ++j)
        pijlen[z(j)].schrijf(s);
}

// The two extra slots are the unused slot 0 and the sum behind the components: dimension 3 gives
// five slots, with the sum in w[4].
tvector::tvector(std::int32_t dimensie) : dimensie(dimensie), w(z(std::max(dimensie, 0)) + 2, 0.0L) {}

// For a dimension of 1 or more the components add up to 1. Dimension 7 is in neither special range
// and starts wholly in state 1; dimension 0 stays zero.
tvector tvector::voorbeeld(std::int32_t dimensie)
{
    tvector v(dimensie);
    if (dimensie >= 4 && dimensie <= 6) {
        v.w[1] = v.w[2] = 0.5L;
    } else if (dimensie == 8) {
        for (int i = 1; i <= 4; ++i)
            v.w[z(i)] = 0.25L;
    } else if (dimensie >= 1) {
        v.w[1] = 1.0L;
    }
    return v;
}

void tvector::kopieer(const tvector& bron)
{
    // The two dimensions may differ; copying ends at the shorter one. From a longer source, slot n
    // + 1 receives a component instead of a sum, so somenmaximum has to follow before that slot is
    // read.
    for (std::int32_t i = 1; i <= dimensie + 1 && z(i) < bron.w.size(); ++i)
        w[z(i)] = bron.w[z(i)];
}

void tvector::stap(const tmatrix& m)
{
    // The result is gathered apart because each new component needs the old values of the others.
    // For the four-state Markov example, (0.5, 0.5, 0, 0) becomes (0.25, 0.25, 0.25, 0.25). The
    // sum slot, som and maximum keep their old values until somenmaximum runs.
    std::vector<long double> t(w.size(), 0.0L);
    for (std::int32_t i = 1; i <= dimensie; ++i)
        for (std::int32_t j = 1; j <= dimensie; ++j)
            t[z(i)] += m.cellen[z(i)][z(j)] * w[z(j)];
    for (std::int32_t i = 1; i <= dimensie; ++i)
        w[z(i)] = t[z(i)];
}

void tvector::somenmaximum()
{
    som = 0;
    // Starting from the first component rather than 0 gives a vector of negative values its true
    // maximum.
    maximum = dimensie >= 1 ? w[1] : 0;
    for (std::int32_t i = 1; i <= dimensie; ++i) {
        som += w[z(i)];
        maximum = std::max(maximum, w[z(i)]);
    }
    w[z(dimensie) + 1] = som;
}

void tvector::lees(BinaryStream& s, std::int32_t n)
{
    // The stored dimension is compared before anything is resized. The record ends at slot n, so
    // after reading the sum slot, som and maximum are 0 until somenmaximum is called.
    if (s.readI32() != n)
        throw StreamError("Stream read error");
    *this = tvector(n);
    for (std::int32_t i = 0; i <= n; ++i)
        w[z(i)] = s.readExtended();
}

void tvector::schrijf(BinaryStream& s) const
{
    s.writeI32(dimensie);
    for (std::int32_t i = 0; i <= dimensie; ++i)
        s.writeExtended(w[z(i)]);
}

tmatrix::tmatrix(std::int32_t n) : dimensie(n)
{
    const std::size_t k = z(n) + 1;
    cellen.assign(k, std::vector<long double>(k, 0.0L));
    kolomcum.assign(k, std::vector<long double>(k, 0.0L));
    vectorcum.assign(k, 0.0L);
    // Slot 0 gets an empty name so that names share the numbering of the states. The code 64 + i
    // makes state 1 "A" and state 26 "Z".
    toestandnamen.append(QString());
    for (std::int32_t i = 1; i <= n; ++i)
        toestandnamen.append(QChar(64 + i));
    toestanden.reserve(k);
    for (std::int32_t i = 0; i <= n; ++i)
        toestanden.emplace_back(i, n);
    commentaar.append(QStringLiteral("Comments"));
}

void tmatrix::zetcel(std::int32_t naar, std::int32_t van, long double waarde)
{
    cellen[z(naar)][z(van)] = waarde;
    // Row 0 has no arrows, as tpunt gives state 0 none, and column 0 is no real state. For those
    // slots the cell alone is set.
    if (naar >= 1 && van >= 1)
        pijl(naar, van).kans = waarde;
}

void tmatrix::pijlenvancellen()
{
    for (std::int32_t i = 1; i <= dimensie; ++i)
        for (std::int32_t j = 1; j <= dimensie; ++j)
            pijl(i, j).kans = cellen[z(i)][z(j)];
}

// In each case the columns add up to 1, so bereid will find the result to be Markov; until it has
// run, ismarkov is still false. A cell of 1 on the diagonal is a state that is not left again.
// Dimensions without a table of their own get the identity matrix.
std::unique_ptr<tmatrix> tmatrix::markovvoorbeeld(std::int32_t n)
{
    auto m = std::make_unique<tmatrix>(n);
    m->naam = QStringLiteral("Markov") + QString::number(n);
    struct cel {
        int naar, van;
        long double w;
    };
    std::vector<cel> cellen;
    switch (n) {
    case 4: cellen = {{2, 1, 0.5L}, {3, 1, 0.5L}, {1, 2, 0.5L}, {4, 2, 0.5L}, {3, 3, 1}, {4, 4, 1}}; break;
    case 5:
        cellen = {{2, 1, 1},    {1, 2, 0.5L}, {3, 2, 0.5L}, {2, 3, 0.5L}, {4, 3, 0.5L},
                  {3, 4, 0.5L}, {5, 4, 0.5L}, {1, 5, 0.5L}, {4, 5, 0.5L}};
        break;
    case 6:
        cellen = {{1, 1, 0.5L}, {3, 1, 0.5L}, {2, 2, 0.5L}, {4, 2, 0.5L}, {2, 3, 0.5L},
                  {5, 3, 0.5L}, {1, 4, 0.5L}, {6, 4, 0.5L}, {5, 5, 1},    {6, 6, 1}};
        break;
    case 7:
        cellen = {{1, 1, 0.5L}, {3, 1, 0.5L}, {2, 2, 0.5L}, {4, 2, 0.5L}, {2, 3, 0.5L}, {6, 3, 0.5L},
                  {3, 4, 0.5L}, {5, 4, 0.5L}, {1, 5, 0.5L}, {7, 5, 0.5L}, {6, 6, 1},    {7, 7, 1}};
        break;
    case 8:
        // States 1 to 4 each pass 0.25 to the three others and 0.25 to their own end state. Column
        // 1 thus has 0.25 in rows 2, 3, 4 and 5.
        for (int j = 1; j <= 4; ++j) {
            for (int i = 1; i <= 4; ++i)
                if (i != j)
                    cellen.push_back({i, j, 0.25L});
            cellen.push_back({j + 4, j, 0.25L});
        }
        for (int i = 5; i <= 8; ++i)
            cellen.push_back({i, i, 1});
        break;
    default:
        for (int i = 1; i <= n; ++i)
            cellen.push_back({i, i, 1});
    }
    for (const cel& c : cellen)
        m->cellen[z(c.naar)][z(c.van)] = c.w;
    if (n == 4) {
        m->toestanden[1].tokenkant = m->toestanden[2].tokenkant = 1;
        m->toestanden[3].tokenkant = m->toestanden[4].tokenkant = 0;
    }
    m->pijlenvancellen();
    m->eerstevector = std::make_unique<tvector>(tvector::voorbeeld(n));
    return m;
}

// Puts 0.4 on the diagonal, 0.1 just below it, and then fills part of the first row. The last
// state has no successor and keeps 1. For n = 4 the columns sum to 0.5, 0.6, 0.7 and 1.1, so this
// is no Markov matrix.
std::unique_ptr<tmatrix> tmatrix::leslievoorbeeld(std::int32_t n)
{
    auto m = std::make_unique<tmatrix>(n);
    m->naam = QStringLiteral("Leslie ") + QString::number(n);
    auto& c = m->cellen;
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        c[z(i)][z(i)] = 0.4L;
        c[z(i) + 1][z(i)] = 0.1L;
    }
    c[z(n)][z(n)] = 1;
    if (n >= 2)
        c[1][2] = 0.1L;
    if (n >= 3)
        c[1][3] = 0.2L;
    if (n >= 4)
        c[1][4] = 0.1L;
    m->pijlenvancellen();
    m->eerstevector = std::make_unique<tvector>(tvector::voorbeeld(n));
    return m;
}

void tmatrix::kopieer(const tmatrix& bron)
{
    // Works over the slots both matrices have; what lies beyond them in this matrix stays as it
    // was. The arrows are not touched either, so their kans may differ from the cells until
    // pijlenvancellen runs.
    const std::int32_t n = std::min(dimensie, bron.dimensie);
    for (std::int32_t i = 0; i <= n; ++i) {
        toestandnamen[i] = bron.toestandnamen[i];
        for (std::int32_t j = 0; j <= n; ++j)
            cellen[z(i)][z(j)] = bron.cellen[z(i)][z(j)];
    }
}

void tmatrix::vermenigvuldig(const tmatrix& m)
{
    const std::int32_t n = std::min(dimensie, m.dimensie);
    // The product is built in a separate table, since the cells of row i are still being read
    // while that row is computed. It also lets m be this same matrix.
    std::vector<std::vector<long double>> t(z(n) + 1, std::vector<long double>(z(n) + 1, 0.0L));
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t j = 1; j <= n; ++j)
            for (std::int32_t k = 1; k <= n; ++k)
                t[z(i)][z(j)] += cellen[z(i)][z(k)] * m.cellen[z(k)][z(j)];
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t j = 1; j <= n; ++j)
            cellen[z(i)][z(j)] = t[z(i)][z(j)];
}

void tmatrix::bereid()
{
    const std::int32_t n = dimensie;
    for (std::int32_t j = 0; j <= n; ++j) {
        // Stored per column, so that a whole column of running sums can go to kiesvolgende as one
        // vector. Cells 0.2, 0.3 and 0.5 become 0.2, 0.5 and 1.0.
        auto& c = kolomcum[z(j)];
        c[0] = cellen[0][z(j)];
        for (std::int32_t k = 1; k <= n; ++k)
            c[z(k)] = c[z(k) - 1] + cellen[z(k)][z(j)];
    }
    ismarkov = true;
    // The comparison is negated on purpose of its outcome for NaN: a column sum that is not a
    // number fails the test and makes the matrix non-Markov.
    for (std::int32_t j = 1; j <= n; ++j)
        if (!(std::fabs(kolomcum[z(j)][z(n)] - 1.0L) < markovtolerantie))
            ismarkov = false;

    // A matrix without a first vector gets a zero one here. Its total is 0, so vectorbruikbaar
    // becomes false.
    if (!eerstevector)
        eerstevector = std::make_unique<tvector>(n);
    const auto& v = eerstevector->w;
    auto& a = vectorcum;
    a[0] = v[0];
    for (std::int32_t k = 1; k <= n; ++k)
        a[z(k)] = a[z(k) - 1] + v[z(k)];
    const long double totaal = a[z(n)];
    // Dividing by the total lets a vector of counts serve as a distribution: (2, 3, 5) has running
    // sums 2, 5, 10 and ends as 0.2, 0.5, 1. A total of 0 or less is not divided by. When a
    // running sum is negative vectorcum is left partly scaled, so read it only while
    // vectorbruikbaar is true.
    vectorbruikbaar = totaal > 0;
    if (vectorbruikbaar) {
        for (std::int32_t k = 0; k <= n; ++k) {
            if (a[z(k)] < 0)
                vectorbruikbaar = false;
            else
                a[z(k)] = a[z(k)] / totaal;
        }
    }
}

std::unique_ptr<tmatrix> tmatrix::lees(BinaryStream& s, std::int32_t versie, tleesuitkomst& uitkomst)
{
    // Set to damaged first, so that the early return and both caught exceptions report it without
    // further code. It changes to gelezen once the last field has been read.
    uitkomst = tleesuitkomst::beschadigd;
    try {
        QString naam = leestekst(s);
        QString vectornaam = leestekst(s);
        // The dimension decides how much is allocated, so it is checked against the range and the
        // remaining bytes before the matrix is made. For n = 4 the amount asked for is 25 * 10 + 4
        // * 68 + 4 = 526 bytes.
        const std::int32_t n = s.readI32();
        // Each matrix brings a hundred powers and a thousand vectors of its size.
        if (n < mindimensie || n > maxdimensie)
            return nullptr;
        // cells, and the least every state and the vector take
        s.require(static_cast<qint64>(n + 1) * (n + 1) * 10 + static_cast<qint64>(n) * (4 + 64) + 4);
        auto m = std::make_unique<tmatrix>(n);
        m->naam = std::move(naam);
        m->vectornaam = std::move(vectornaam);
        // Row 0 and column 0 are in the record too, unlike slot 0 of the names and states, which
        // the next two loops skip.
        for (std::int32_t i = 0; i <= n; ++i)
            for (std::int32_t j = 0; j <= n; ++j)
                m->cellen[z(i)][z(j)] = s.readExtended();
        for (std::int32_t i = 1; i <= n; ++i)
            m->toestandnamen[i] = leestekst(s);
        for (std::int32_t i = 1; i <= n; ++i)
            m->toestanden[z(i)].lees(s, i, n, versie);
        m->eerstevector = std::make_unique<tvector>(n);
        m->eerstevector->lees(s, n);
        leeslijst(s, m->commentaar);
        uitkomst = tleesuitkomst::gelezen;
        return m;
    } catch (const StreamError&) {
    } catch (const RangeError&) {
    }
    return nullptr;
}

void tmatrix::schrijf(BinaryStream& s) const
{
    schrijftekst(s, naam);
    schrijftekst(s, vectornaam);
    s.writeI32(dimensie);
    for (std::int32_t i = 0; i <= dimensie; ++i)
        for (std::int32_t j = 0; j <= dimensie; ++j)
            s.writeExtended(cellen[z(i)][z(j)]);
    for (std::int32_t i = 1; i <= dimensie; ++i)
        schrijftekst(s, toestandnamen[i]);
    for (std::int32_t i = 1; i <= dimensie; ++i)
        toestanden[z(i)].schrijf(s);
    // The reader expects a vector in every matrix record, so a matrix without one writes a zero
    // vector of its dimension.
    if (eerstevector)
        eerstevector->schrijf(s);
    else
        tvector(dimensie).schrijf(s);
    try {
        schrijflijst(commentaar, s);
    } catch (const RangeError&) {
        throw StreamError("Stream write error"); // a comment line too long for its field
    }
}

// Returns a list in every case, never null; uitkomst tells whether it came from a file. An empty
// name counts as read and gives an empty list. The name is kept after a successful read only, so a
// failed one does not tie the list to that file.
std::unique_ptr<tmatricen> tmatricen::lees(const QString& naam, tleesuitkomst& uitkomst)
{
    auto lijst = std::make_unique<tmatricen>();
    uitkomst = tleesuitkomst::gelezen;
    if (naam.isEmpty())
        return lijst;
    auto bron = openmodelbron(naam);
    if (!bron) {
        uitkomst = tleesuitkomst::nietgeopend;
        return lijst;
    }
    BinaryStream s(*bron);
    uitkomst = lijst->lees(s);
    if (uitkomst == tleesuitkomst::gelezen)
        lijst->bestandsnaam = naam;
    return lijst;
}

tleesuitkomst tmatricen::lees(BinaryStream& s)
{
    matrices.clear();
    try {
        bestandsversie = s.readI32();
        if (bestandsversie > mrkversie) {
            melding(QStringLiteral("File is made with a more recent version of quorvel"), QString(), mtWarning, mbOK);
            return tleesuitkomst::gelezen;
        }
        const std::int32_t aantal = s.readI32();
        // Dividing the bytes left avoids a product that could overflow. A record takes at least
        // 171 bytes, so with 1000 bytes left a count above 5 is refused before any matrix is read.
        if (aantal < 0 || aantal > s.bytesLeft() / minmatrixrecord)
            return tleesuitkomst::beschadigd;
        for (std::int32_t k = 0; k < aantal; ++k) {
            tleesuitkomst u;
            auto m = tmatrix::lees(s, bestandsversie, u);
            // One bad record drops the matrices read before it as well, since the start of the
            // next record cannot be known.
            if (!m) {
                matrices.clear();
                return tleesuitkomst::beschadigd;
            }
            matrices.push_back(std::move(m));
        }
    } catch (const StreamError&) {
        matrices.clear();
        return tleesuitkomst::beschadigd;
    }
    return tleesuitkomst::gelezen;
}

void tmatricen::schrijf(BinaryStream& s) const
{
    // The current version is written whatever version was read, so saving an older list converts
    // it.
    s.writeI32(mrkversie);
    s.writeI32(static_cast<std::int32_t>(matrices.size()));
    for (const auto& m : matrices) {
        m->schrijf(s);
        s.placeLostText([&] { return QStringLiteral("matrix ") + m->naam; });
    }
}

bool tmatricen::bewaar(const QString& naam) const
{
    return bewaarmodel(naam, [this](BinaryStream& s) { schrijf(s); });
}

std::int32_t kiesvolgende(const std::vector<long double>& a, long double u)
{
    // Slot 0 is skipped, as no state has that number. With sums 0.2, 0.5, 1.0 a draw of 0.5 gives
    // state 2 and 0.51 gives state 3. A column may end a hair below 1 within the tolerance; a draw
    // above that end gives 0.
    for (std::size_t i = 1; i < a.size(); ++i)
        if (a[i] >= u)
            return static_cast<std::int32_t>(i);
    return 0;
}

void berekenmachten(const tmatrix& m, std::vector<std::unique_ptr<tmatrix>>& machten)
{
    // The old powers are destroyed here, so m must not be one of them. Afterwards entry k - 1
    // holds power k: the square of m is machten[1].
    machten.clear();
    machten.reserve(aantalmachten);
    for (std::int32_t k = 1; k <= aantalmachten; ++k) {
        auto p = std::make_unique<tmatrix>(m.dimensie);
        p->kopieer(k == 1 ? m : *machten.back());
        if (k > 1)
            p->vermenigvuldig(m);
        machten.push_back(std::move(p));
    }
}

// Changes m as well: a missing first vector is created, and its sum and maximum are brought up to
// date. The series replaces whatever toestandsreeks held for an earlier matrix.
void berekentoestanden(tmatrix& m)
{
    if (!m.eerstevector)
        m.eerstevector = std::make_unique<tvector>(m.dimensie);
    m.eerstevector->somenmaximum();
    toestandsreeks.assign(z(aantalstappen) + 1, tvector(m.dimensie));
    toestandsreeks[0].kopieer(*m.eerstevector);
    toestandsreeks[0].somenmaximum();
    for (std::int32_t k = 1; k <= aantalstappen; ++k) {
        tvector& v = toestandsreeks[z(k)];
        // Steps on from the previous vector, so no matrix powers are needed. The copied sum slot
        // still belongs to that vector until somenmaximum, which must come after stap.
        v.kopieer(toestandsreeks[z(k) - 1]);
        v.stap(m);
        v.somenmaximum();
    }
}

} // namespace pm::varsmarkov
