/*
 * Keeps a table of counts with its margins, turns its cells into grid texts and moves it between
 * memory and a stream, file or web address. The counts, the labels and the two sizes describe the
 * same rows and columns, so the insert and delete methods change them together. Each edit ends
 * with berekentotalen, which derives the margins, and then controleertotalen, which compares them
 * with the cells. lees restores the stored fields alone; leesbestand wraps it and computes the
 * margins afterwards. lees and schrijf must keep the same field order.
 */
#include "descriptive/vulmat.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/format.h"
#include "core/mynet.h"
#include "core/numbers.h"
#include "core/streamfields.h"
#include "core/taal.h"
#include "core/vars.h"

namespace pm {

std::unique_ptr<tvulmat> huidigevulmat;

namespace {

constexpr long double tolerantie = 0.00001L;
// schrijf stores this number and lees takes it as the lowest version that has extended cells.
// Raising it alone would make lees stop early in files of version 2 and keep their -1 cells.
constexpr std::int32_t versie = 2;

// Numbers from 0, so a table of 2 rows asks for 4 labels and gets B0 to B3, of which B1 and B2
// name its rows.
QStringList nummering(const QString& letter, std::int32_t n)
{
    QStringList l;
    for (std::int32_t i = 0; i < n; ++i)
        l << letter + QString::number(i);
    return l;
}

// Pads only: a list that is already longer keeps its extra lines.
void aanvullen(QStringList& l, std::int32_t n)
{
    while (l.size() < n)
        l << QString();
}

bool isadres(const QString& naam)
{
    const QString klein = naam.toLower();
    return klein.startsWith(QStringLiteral("http://")) || klein.startsWith(QStringLiteral("https://"));
}

} // namespace

tvulmat::tvulmat(std::int32_t rijen, std::int32_t kolommen)
{
    maakleeg(std::max(rijen, 0), std::max(kolommen, 0));
    rijlabels = nummering(QStringLiteral("B"), aantalrijen + 2);
    kolomlabels = nummering(QStringLiteral("A"), aantalkolommen + 2);
    toelichting = QStringList{QStringLiteral("Comments grid")};
    controleertotalen();
}

// Sizes must be 0 or more, as they are cast to an unsigned type before the 2 is added. Labels,
// names and the largest-cell and share fields stay as they were.
void tvulmat::maakleeg(std::int32_t rijen, std::int32_t kolommen)
{
    aantalrijen = rijen;
    aantalkolommen = kolommen;
    cellen.assign(static_cast<std::size_t>(rijen) + 2,
                  std::vector<long double>(static_cast<std::size_t>(kolommen) + 2, 0));
    rijklopt.assign(static_cast<std::size_t>(rijen) + 2, 1);
    kolomklopt.assign(static_cast<std::size_t>(kolommen) + 2, 1);
}

// The assignment from a new table resets the other fields too, bestandsnaam and the comment among
// them. The totals become 450 and 700 for the rows, 500 and 650 for the columns and 1150 overall.
void tvulmat::maakvoorbeeld()
{
    *this = tvulmat(2, 2);
    rijvariabele = QStringLiteral("Sex");
    kolomvariabele = QStringLiteral("School");
    rijlabels[1] = QStringLiteral("Girl");
    rijlabels[2] = QStringLiteral("Boy");
    kolomlabels[1] = QStringLiteral("Gymnasium");
    kolomlabels[2] = QStringLiteral("Other school type");
    cellen[1][1] = 200;
    cellen[1][2] = 250;
    cellen[2][1] = 300;
    cellen[2][2] = 400;
    berekentotalen();
    controleertotalen();
}

// Adds the inner columns only. Row R + 1 is allowed as well and then gives the sum of the column
// totals, which controleertotalen needs.
long double tvulmat::rijsom(std::int32_t i) const
{
    long double s = 0;
    for (std::int32_t j = 1; j <= aantalkolommen; ++j)
        s += cellen[i][j];
    return s;
}

long double tvulmat::kolomsom(std::int32_t j) const
{
    long double s = 0;
    for (std::int32_t i = 1; i <= aantalrijen; ++i)
        s += cellen[i][j];
    return s;
}

// Overwrites whatever the margins held, typed totals included. The row totals must be filled
// before the grand total, which is added up from them.
void tvulmat::berekentotalen()
{
    const std::int32_t r = aantalrijen, c = aantalkolommen;
    for (std::int32_t i = 1; i <= r; ++i)
        cellen[i][c + 1] = rijsom(i);
    for (std::int32_t j = 1; j <= c; ++j)
        cellen[r + 1][j] = kolomsom(j);
    long double n = 0;
    for (std::int32_t i = 1; i <= r; ++i)
        n += cellen[i][c + 1];
    cellen[r + 1][c + 1] = n;
    // The maxima start at 0, so a table without positive cells leaves them there. In the example
    // of maakvoorbeeld they become 400, 400 / 700 = 0.571 for the rows and 400 / 650 = 0.615 for
    // the columns.
    grootstecel = 0;
    grootsterijaandeel = 0;
    grootstekolomaandeel = 0;
    for (std::int32_t i = 1; i <= r; ++i)
        for (std::int32_t j = 1; j <= c; ++j) {
            const long double x = cellen[i][j];
            grootstecel = std::max(grootstecel, x);
            // A row or column with a total of 0 has no shares and would divide by zero.
            if (cellen[i][c + 1] > 0)
                grootsterijaandeel = std::max(grootsterijaandeel, x / cellen[i][c + 1]);
            if (cellen[r + 1][j] > 0)
                grootstekolomaandeel = std::max(grootstekolomaandeel, x / cellen[r + 1][j]);
        }
}

bool tvulmat::controleertotalen()
{
    const std::int32_t r = aantalrijen, c = aantalkolommen;
    // Grows the flags after an insertion but does not shrink them after a deletion, so entries
    // past the margin can be left over.
    rijklopt.resize(std::max(rijklopt.size(), static_cast<std::size_t>(r) + 2), 1);
    kolomklopt.resize(std::max(kolomklopt.size(), static_cast<std::size_t>(c) + 2), 1);
    bool goed = true;
    // Remembers a mismatch in goed without ending the loops, so the flags of later rows and
    // columns are still filled in.
    const auto klopt = [&](long double som, long double opgegeven) {
        const bool k = std::fabs(som - opgegeven) <= tolerantie;
        goed = goed && k;
        return static_cast<std::uint8_t>(k ? 1 : 0);
    };
    rijklopt[0] = 1;
    // The loop includes the total row, where the sum of the column totals is held against the
    // grand total. The column loop below tests the same corner against the row totals.
    for (std::int32_t i = 1; i <= r + 1; ++i)
        rijklopt[i] = klopt(rijsom(i), cellen[i][c + 1]);
    kolomklopt[0] = 1;
    for (std::int32_t j = 1; j <= c + 1; ++j)
        kolomklopt[j] = klopt(kolomsom(j), cellen[r + 1][j]);
    return goed;
}

void tvulmat::geeftekst(std::int32_t r, std::int32_t c, QString& tekst, bool omgekeerd, std::int32_t modus) const
{
    // The shown grid has rows and columns swapped. For the example table, shown cell (1, 2) in
    // mode 2 becomes table cell (2, 1) in mode 3: 300 of 500, or 60 percent.
    if (omgekeerd) {
        // Row percentages of the shown grid are column percentages of the table.
        geeftekst(c, r, tekst, false, modus == 2 ? 3 : modus == 3 ? 2 : modus);
        return;
    }
    const std::int32_t rr = aantalrijen, cc = aantalkolommen;
    if (r == 0) {
        if (c >= 1 && c <= cc)
            tekst = kolomlabels.value(c);
        else if (c > cc)
            tekst = QStringLiteral("Total");
        return;
    }
    if (c == 0) {
        if (r >= 1 && r <= rr)
            tekst = rijlabels.value(r);
        else if (r > rr)
            tekst = QStringLiteral("Total");
        return;
    }
    if (r < 1 || c < 1 || r > rr + 1 || c > cc + 1)
        return;
    const long double x = cellen[r][c];
    if (modus == 0) {
        tekst = geefgetal(-1, x);
        return;
    }
    // The denominator is the grand total, the row total or the column total. A total row or column
    // divides by the same margins, so its own cells get percentages too.
    long double noemer = 0;
    switch (modus) {
    case 1: noemer = cellen[rr + 1][cc + 1]; break;
    case 2: noemer = cellen[r][cc + 1]; break;
    default: noemer = cellen[rr + 1][c]; break;
    }
    // 200 out of 1150 gives 17.39. Without a positive denominator the number is left out and only
    // the percent sign remains.
    tekst = noemer > 0 ? format(QStringLiteral("%.2f"), {100 * x / noemer}) : QString();
    tekst += QStringLiteral(" %");
}

void tvulmat::voegrijtoe(std::int32_t k)
{
    // Tested before anything changes, so a refused k leaves the table whole.
    if (k < 1 || k > aantalrijen + 1)
        throw RangeError();
    rijlabels.insert(std::min<qsizetype>(k, rijlabels.size()), QStringLiteral("?"));
    ++aantalrijen;
    // The old row k and those after it move down one. With k = R + 1 the new row lands just before
    // the total row.
    cellen.insert(cellen.begin() + k, std::vector<long double>(static_cast<std::size_t>(aantalkolommen) + 2, 0));
    berekentotalen();
    controleertotalen();
}

void tvulmat::voegkolomtoe(std::int32_t k)
{
    if (k < 1 || k > aantalkolommen + 1)
        throw RangeError();
    kolomlabels.insert(std::min<qsizetype>(k, kolomlabels.size()), QStringLiteral("?"));
    ++aantalkolommen;
    // Row 0 and the total row get the extra cell too, as the sums index all rows by the same
    // column numbers.
    for (auto& rij : cellen)
        rij.insert(rij.begin() + k, 0);
    berekentotalen();
    controleertotalen();
}

void tvulmat::verwijderrij(std::int32_t k)
{
    // The upper limit is R, which keeps the total row out of reach. Removing the last inner row is
    // allowed and leaves R at 0.
    if (k < 1 || k > aantalrijen)
        throw RangeError();
    if (k < rijlabels.size())
        rijlabels.removeAt(k);
    cellen.erase(cellen.begin() + k);
    --aantalrijen;
    berekentotalen();
    controleertotalen();
}

void tvulmat::verwijderkolom(std::int32_t k)
{
    if (k < 1 || k > aantalkolommen)
        throw RangeError();
    if (k < kolomlabels.size())
        kolomlabels.removeAt(k);
    // Also runs over row 0 and the total row, to keep the rows equally long.
    for (auto& rij : cellen)
        rij.erase(rij.begin() + k);
    --aantalkolommen;
    berekentotalen();
    controleertotalen();
}

bool tvulmat::lees(BinaryStream& s)
{
    try {
        const std::int32_t r = s.readI32();
        const std::int32_t c = s.readI32();
        if (r < 0 || c < 0)
            return false;
        // Computed in 64 bits, where the product of two int32 sizes plus 2 still fits.
        const std::int64_t cellenaantal = (std::int64_t{r} + 2) * (std::int64_t{c} + 2);
        // Tested before maakleeg, so a damaged size cannot ask for a huge allocation. A 2 x 2
        // table has 16 cells and needs 64 bytes here.
        if (cellenaantal > s.bytesLeft() / 4)
            return false;
        maakleeg(r, c);
        for (auto& rij : cellen)
            for (long double& x : rij)
                x = s.readI32();
        leeslijst(s, rijlabels);
        // Short lists are filled up so that each category has a line to index.
        aanvullen(rijlabels, r + 2);
        leeslijst(s, kolomlabels);
        aanvullen(kolomlabels, c + 2);
        leeslijst(s, toelichting);
        omgedraaid = s.readU8();
        if (s.bytesLeft() <= 0)
            return true;
        rijvariabele = leeskortetekst(s);
        kolomvariabele = leeskortetekst(s);
        // The integer cells read above stay as the table's values.
        if (s.readI32() < versie)
            return true;
        if (cellenaantal > s.bytesLeft() / 10)
            return false;
        // Replaces the integers read earlier, which schrijf fills with -1.
        for (auto& rij : cellen)
            for (long double& x : rij)
                x = s.readExtended();
        return true;
    } catch (const StreamError&) {
        return false;
    } catch (const RangeError&) {
        return false;
    }
}

void tvulmat::schrijf(BinaryStream& s) const
{
    s.writeI32(aantalrijen);
    s.writeI32(aantalkolommen);
    // Keeps the place of the integer cells in the layout; the real counts follow after the
    // version.
    for (const auto& rij : cellen)
        for (std::size_t j = 0; j < rij.size(); ++j)
            s.writeI32(-1);
    schrijflijst(rijlabels, s);
    schrijflijst(kolomlabels, s);
    schrijflijst(toelichting, s);
    s.writeU8(omgedraaid);
    schrijfkortetekst(s, rijvariabele);
    schrijfkortetekst(s, kolomvariabele);
    s.writeI32(versie);
    for (const auto& rij : cellen)
        for (long double x : rij)
            s.writeExtended(x);
}

bool tvulmat::bewaar(const QString& naam) const
{
    bool gelukt = false;
    if (!naam.isEmpty()) {
        QSaveFile bestand(naam);
        if (bestand.open(QIODevice::WriteOnly)) {
            try {
                BinaryStream s(bestand);
                schrijf(s);
                // Reached only when schrijf did not throw. Without the commit, QSaveFile drops its
                // temporary file and the old one stays.
                gelukt = bestand.commit();
            } catch (const StreamError&) {
            } catch (const RangeError&) {
                // A line too long for the list form.
            }
        }
    }
    if (!gelukt)
        melding(QStringLiteral("Cannot save ") + naam, QString(), mtWarning, mbOK);
    return gelukt;
}

std::unique_ptr<tvulmat> tvulmat::leesbestand(const QString& naam)
{
    auto t = std::make_unique<tvulmat>(0, 0);
    // Removes the constructor's numbered labels and comment, so they cannot mix with what lees
    // reads.
    t->rijlabels.clear();
    t->kolomlabels.clear();
    t->toelichting.clear();
    t->bestandsnaam = naam;
    std::unique_ptr<QIODevice> bron;
    if (isadres(naam)) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::ReadWrite);
        if (laadnetbestand(naam, *buffer))
            bron = std::move(buffer);
    } else {
        auto bestand = std::make_unique<QFile>(naam);
        if (!naam.isEmpty() && bestand->open(QIODevice::ReadOnly))
            bron = std::move(bestand);
    }
    if (!bron) {
        melding(QStringLiteral("Cannot open ") + naam, QString(), mtWarning, mbOK);
        return nullptr;
    }
    // The stream works on the device that bron owns, so bron has to live until lees is done.
    BinaryStream s(*bron);
    if (!t->lees(s)) {
        melding(naam + QStringLiteral(" is not a readable table file"), QString(), mtWarning, mbOK);
        return nullptr;
    }
    // lees computes no margins; this replaces any that came with the cells and sets the maxima and
    // flags.
    t->berekentotalen();
    t->controleertotalen();
    return t;
}

} // namespace pm
