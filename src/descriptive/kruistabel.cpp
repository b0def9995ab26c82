/*
 * Counts cases into cross tables and lays the counts out as text cells with ruled lines.
 * maakuitvoer prepares both class definitions, copies the split from the setup, has the setup fill
 * one tcross per subgroup, runs toets when there is no split and ends in tabellenmaken.
 * tabellenmaken can run again on the stored counts after an option changes; it lets
 * bepaalafmetingengrid set the size fields before vultabel reads them, and that order is fixed.
 * Subgroup a of the first division and b of the second share the index a * g2 + b, in the list as
 * well as in the tables.
 */
#include "descriptive/kruistabel.h"

#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "maths/rekkans.h"

namespace pm {

namespace {

// A definition without an owner gives an empty name and a visible button; with an owner, the kinds
// soortLabel and soortMultiple hide it.
tklasseknop klasseknop(const tindeling& d)
{
    tklasseknop k;
    const tvariabele* v = d.eigenaar;
    const QString naam = v ? v->naam : QString();
    k.caption = QStringLiteral("Classes\n") + naam;
    k.menucaption = QStringLiteral("Classes ") + naam;
    k.zichtbaar = !v || (v->soort != soortLabel && v->soort != soortMultiple);
    return k;
}

// A null definition and a definition without an owner both give an empty string, so callers need
// no test of their own.
QString naamvan(const tindeling* d)
{
    return d && d->eigenaar ? d->eigenaar->naam : QString();
}

// Both forms of the Part give two decimals, a blank and a percent sign.
QString procent(long double deel, long double geheel)
{
    // The whole must not be 0; vultabel tests that first and shows "-" instead. The counts arrive
    // as long double, so 3 of 12 becomes 0.25 and then "25.00 %", where an integer division would
    // give 0.
    return format(QStringLiteral("%4.2f"), {deel / geheel * 100.0L}) + QStringLiteral(" %");
}

// Row class i of one column of a cross table. Given the totaal column of a tcross it returns the
// row's total, and that column's own totaal is the grand total.
std::int32_t aantal(const tfrekcolumn& c, std::int32_t i)
{
    return c.aantallen.at(static_cast<std::size_t>(i));
}

// The four numbers are two cells, each as column and then row: (a, b) to (c, d).
tlijn lijn(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, tlijnsoort soort, tlijnstijl stijl)
{
    tlijn l;
    l.a = a;
    l.b = b;
    l.c = c;
    l.d = d;
    l.soort = soort;
    l.stijl = stijl;
    return l;
}

// Vertical lines along the left edge of column a from row b to row d; horizontal ones along the
// top of row b from column a to column c.
tlijn verticaal(std::int32_t kolom, std::int32_t van, std::int32_t tot, tlijnstijl stijl)
{
    return lijn(kolom, van, kolom, tot, lijnlinks, stijl);
}

// Takes the row first and then the two columns, the reverse of the order in lijn, so arguments
// cannot be copied between the two unchanged.
tlijn horizontaal(std::int32_t rij, std::int32_t van, std::int32_t tot, tlijnstijl stijl)
{
    return lijn(van, rij, tot, rij, lijnboven, stijl);
}

} // namespace

// Starting with an empty list keeps kruislijst from being null, because tabellenmaken asks for its
// Count without a null test.
tkruisview::tkruisview() : kruislijst(std::make_unique<tcrosslist>()) {}

std::int32_t tkruisview::rijklassen() const
{
    return rijindeling ? static_cast<std::int32_t>(rijindeling->titels.size()) : 0;
}

std::int32_t tkruisview::kolomklassen() const
{
    return kolomindeling ? static_cast<std::int32_t>(kolomindeling->titels.size()) : 0;
}

// Three row and four column classes give 2 * 3 = 6. Without the test, two empty definitions would
// give (-1) * (-1) = 1.
std::int32_t tkruisview::vrijheidsgraden() const
{
    const std::int32_t r = rijklassen(), c = kolomklassen();
    if (r < 1 || c < 1)
        return 0;
    return (r - 1) * (c - 1);
}

void tkruisview::maakuitvoer(const tsetup& set)
{
    // Old results go first, so a missing variable or an exception further on cannot leave the
    // tables of an earlier count standing.
    kruislijst = std::make_unique<tcrosslist>();
    tabellen.clear();
    chiregels.clear();
    if (!rijindeling || !kolomindeling)
        return;
    // Both definitions are prepared before their titels are counted, since the counts below size
    // each tcross.
    rijindeling->klaarmaken();
    rijindeling->maakgrenzen();
    kolomindeling->klaarmaken();
    kolomindeling->maakgrenzen();
    rijknop = klasseknop(*rijindeling);
    kolomknop = klasseknop(*kolomindeling);
    kruisrijen = rijklassen() + 1;
    kruiskolommen = kolomklassen() + 1;

    gesplitst = set.gesplitst && set.indeling1;
    // A second division counts only beneath a first one, so tweededeling implies gesplitst.
    tweededeling = gesplitst && set.indeling2;
    // At least 1, because g2 is a divisor in vultabel and both factors enter the number of
    // subgroups; a division without classes still gets one table.
    g1 = gesplitst ? std::max(set.klassen1, 1) : 1;
    g2 = tweededeling ? std::max(set.klassen2, 1) : 1;
    delingnaam1 = gesplitst ? naamvan(set.indeling1.get()) : QString();
    delingnaam2 = tweededeling ? naamvan(set.indeling2.get()) : QString();
    delingklassen1 = gesplitst ? set.indeling1->titels : QStringList();
    delingklassen2 = tweededeling ? set.indeling2->titels : QStringList();

    // Made whole before it is kept, so a refused size leaves the list empty.
    auto lijst = std::make_unique<tcrosslist>();
    // Multiplied in 64 bits, so that two large class counts do not overflow before the tables are
    // made.
    const std::int64_t groepen = gesplitst ? std::int64_t{g1} * g2 : 1;
    lijst->totalen = std::make_unique<tcross>(kruisrijen, kruiskolommen);
    for (std::int64_t g = 0; g < groepen; ++g)
        lijst->Add(std::make_unique<tcross>(kruisrijen, kruiskolommen));
    set.vulkruistabel(*lijst, *rijindeling, *kolomindeling);
    // The move comes after the filling and before toets and tabellenmaken, which both read the
    // member and not the local list.
    kruislijst = std::move(lijst);

    if (!gesplitst)
        toets();
    tabellenmaken();
}

// Needs an unsplit count in kruislijst. The first pass only checks the expectations, counting each
// obstacle as -1 in chikwadraat; the second computes the statistic if there was none. The sign
// therefore tells tabellenmaken whether there is a result.
void tkruisview::toets()
{
    const tcross& t = (*kruislijst)[0];
    const std::int32_t r = rijklassen(), c = kolomklassen();
    const long double n = t.totaal->totaal;
    chikwadraat = 0;
    for (std::int32_t i = 0; i < r; ++i) {
        const long double ri = aantal(*t.totaal, i);
        // An empty row costs 1 in total and its cells are skipped, whereas an empty column costs 1
        // in every row that has cases.
        if (ri <= 0) {
            chikwadraat -= 1;
            continue;
        }
        for (std::int32_t j = 0; j < c; ++j) {
            const long double cj = t[j].totaal;
            // The expectation is row total * column total / n: 10 and 20 out of 100 give 2, which
            // counts as an obstacle. A positive row total means n is not 0 in this division.
            if (cj <= 0 || ri * cj / n < 5)
                chikwadraat -= 1;
        }
    }
    // cramerv keeps its former value on this path; tabellenmaken reads it only when chikwadraat is
    // not negative.
    if (chikwadraat != 0)
        return;
    long double som = 0;
    for (std::int32_t i = 0; i < r; ++i) {
        const long double ri = aantal(*t.totaal, i);
        for (std::int32_t j = 0; j < c; ++j) {
            // The first pass guarantees e > 0 here. With rows 30, 10 and 10, 30, every e is 40 *
            // 40 / 80 = 20 and every d is 10 in size, so each cell adds 100 / 20 = 5 and the sum
            // is 20.
            const long double e = ri * static_cast<long double>(t[j].totaal) / n;
            const long double d = e - aantal(t[j], i);
            som += d * d / e;
        }
    }
    chikwadraat = som;
    // Cramér's V divides by the smaller class count minus 1. In the 2 by 2 example above that
    // gives sqrt(20 / (80 * 1)) = 0.5.
    const std::int32_t k = std::min(r, c);
    // With one row or column class no V can be given; "-" is shown.
    cramerv = k > 1 ? std::sqrt(chikwadraat / (n * (k - 1))) : ongedefinieerd;
}

// Rebuilds both output lists from scratch, so repeated calls do not pile up tables or lines. An
// empty kruislijst, as after a refused count, leaves both empty.
void tkruisview::tabellenmaken()
{
    tabellen.clear();
    chiregels.clear();
    if (kruislijst->Count() == 0)
        return;
    // groepering may still hold a choice from an earlier split, so it is ignored when the present
    // count has none.
    const std::int32_t groep = gesplitst ? groepering : 0;
    bepaalafmetingengrid(groep);
    if (gesplitst) {
        // A split shows counts only.
        if (groep != 0) {
            tabellen.push_back(vultabel(*kruislijst, -1, 0, groep));
        } else {
            // The second division runs fastest, matching the index that vultabel takes apart again
            // with / g2 and % g2.
            for (std::int32_t a = 0; a < g1; ++a)
                for (std::int32_t b = 0; b < g2; ++b)
                    tabellen.push_back(vultabel(*kruislijst, a * g2 + b, 0, 0));
        }
        return;
    }
    tabellen.push_back(vultabel(*kruislijst, 0, celinhoud, 0));
    const std::int32_t df = vrijheidsgraden();
    if (!simchikwadraat || !chizichtbaar || !chiaangevinkt)
        return;
    if (chikwadraat >= 0) {
        // df 0 (one row or column class) cannot show dependence: no p-value and no V.
        QString p = QStringLiteral("-");
        if (df > 0) {
            // A failure in the tail probability costs only the p-value; the table and the other
            // lines still appear.
            try {
                p = format(QStringLiteral("%6.4f"), {chikwadraatrechts(df, chikwadraat)});
            } catch (const std::exception&) {
                p = QStringLiteral("-");
            }
        }
        const bool metv = df > 0 && cramerv != ongedefinieerd;
        chiregels << QString() << format(QStringLiteral("Chi-square = %6.4f"), {chikwadraat})
                  << format(QStringLiteral("Degrees of freedom = %d"), {df})
                  << QStringLiteral("The p-value is  ") + p + QStringLiteral(" ")
                  << (metv ? format(QStringLiteral("Cram\u00e9r's V = %.4f"), {cramerv})
                           : QStringLiteral("Cram\u00e9r's V = -"));
    } else {
        chiregels << QString() << QStringLiteral("No chi-square. There are cells with too small expectation (<3)");
    }
}

// Sets the grid for one arrangement: 1 puts the subgroups under each row class, 2 puts them beside
// each other within each column class, and any other value gives a plain table. The sizes must
// agree with the cells, merges and lines that vultabel writes, so the two change together.
void tkruisview::bepaalafmetingengrid(std::int32_t groep)
{
    const std::int32_t r = rijklassen(), c = kolomklassen();
    const std::int32_t s = subtotalen ? 1 : 0;
    const std::int32_t d = tweededeling ? 1 : 0;
    const std::int32_t g = g1 * g2;
    switch (groep) {
    // With r = 2, c = 3, g = 2 and subtotals, each row class takes 3 rows, so tabelrijen is 4 + 3
    // + 2 = 9: two heading rows, six body rows and the Total row. The 6 columns are the row title,
    // the division, three classes and Total.
    case 1:
        eerstekolom = 2 + d;
        eersterij = 2;
        kolomblokken = 1;
        rijblokken = g + s;
        tabelrijen = r * g + 3 + s * r;
        tabelkolommen = c + 3 + d;
        aantalkoppen = 1;
        aantallijnen = c + r + 4 + s * r;
        break;
    // Heading rows are the variable, its classes, the first division and, if present, the second,
    // hence 3 + d. aantalkoppen counts one merge for the variable, one per column class and, with
    // a second division, one per first-division class within each column class.
    case 2:
        eerstekolom = 1;
        eersterij = 3 + d;
        kolomblokken = g + s;
        rijblokken = 1;
        tabelrijen = r + 4 + d;
        tabelkolommen = c * g + 2 + s * c;
        aantalkoppen = 1 + c + d * c * g1;
        aantallijnen = c + 6 + s * c;
        break;
    default:
        eerstekolom = 1;
        eersterij = 2;
        kolomblokken = 1;
        rijblokken = 1;
        tabelrijen = r + 3;
        tabelkolommen = c + 2;
        aantalkoppen = 1;
        aantallijnen = c + 5;
        break;
    }
}

// Builds a table from the size fields left by bepaalafmetingengrid: first the frame and heading
// that the arrangements share, then the cells of the one asked for. index matters only for groep
// 0, and inhoud likewise; the divided arrangements always show counts.
std::unique_ptr<ttabel> tkruisview::vultabel(const tcrosslist& lijst, std::int32_t index, std::int32_t inhoud,
                                             std::int32_t groep) const
{
    const std::int32_t r = rijklassen(), c = kolomklassen();
    auto uit = std::make_unique<ttabel>(tabelrijen, tabelkolommen);
    ttabel& t = *uit;
    const std::int32_t laatsterij = tabelrijen - 1;
    const std::int32_t laatstekolom = tabelkolommen - 1;
    t.dunnepen = 1;
    t.dikkepen = 2;
    t.gelijkvan = eerstekolom;
    t.gelijktot = laatstekolom - 1;
    t.samenvoegingen.assign(static_cast<std::size_t>(aantalkoppen), tsamenvoeging{});
    // The last column holds Total, so the heading with the column variable's name stops one column
    // before it.
    t.samenvoegingen[0] = {eerstekolom, 0, laatstekolom - 1, 0};
    const auto zet = [&](std::int32_t rij, std::int32_t kolom, const QString& tekst) {
        t.cel(rij, kolom).tekst = tekst;
    };
    zet(0, eerstekolom, naamvan(kolomindeling.get()));
    for (std::int32_t i = 0; i < tabelrijen; ++i) {
        t.cel(i, 0).uitlijning = uitlijninglinks;
        for (std::int32_t k = eerstekolom; k <= laatstekolom; ++k)
            t.cel(i, k).uitlijning = uitlijningrechts;
    }
    t.lijnen.push_back(verticaal(eerstekolom, 0, laatsterij, lijndik));
    t.lijnen.push_back(horizontaal(laatsterij, 0, laatstekolom, lijndik));
    t.lijnen.push_back(verticaal(laatstekolom, 0, laatsterij, lijndik));
    t.lijnen.push_back(horizontaal(eersterij, eerstekolom, laatstekolom, lijndik));
    t.lijnen.push_back(lijn(eerstekolom, 0, laatstekolom - 1, 0, lijnonder, lijndun));
    t.lijnen.push_back(horizontaal(eersterij, 0, eerstekolom - 1, lijndun));
    // Starts at 1 because the left edge of the first class is already drawn thick. The step of
    // kolomblokken keeps the subgroups of one class between two lines.
    for (std::int32_t j = 1; j < c; ++j)
        t.lijnen.push_back(verticaal(eerstekolom + kolomblokken * j, 1, laatsterij, lijndun));

    const QString rijnaam = naamvan(rijindeling.get());
    const QString totaal = QStringLiteral("Total");
    const auto rijtitel = [&](std::int32_t i) { return rijindeling->titels.value(i); };
    const auto kolomtitel = [&](std::int32_t j) { return kolomindeling->titels.value(j); };
    const tcross& som = *lijst.totalen;

    if (groep == 0) {
        const tcross& x = lijst[index];
        if (gesplitst) {
            // Takes a * g2 + b apart again: with g2 = 3, index 5 is class 1 of the first division
            // and class 2 of the second.
            t.titel = QStringLiteral("Contingency table for ") + delingnaam1 + QStringLiteral(":") +
                      delingklassen1.value(index / g2);
            if (tweededeling)
                t.titel += QStringLiteral(" and ") + delingnaam2 + QStringLiteral(":") +
                           delingklassen2.value(index % g2);
        }
        zet(1, 0, rijnaam);
        for (std::int32_t j = 0; j < c; ++j)
            zet(1, 1 + j, kolomtitel(j));
        zet(1, laatstekolom, totaal);
        zet(laatsterij, 0, totaal);
        const std::int32_t n = x.totaal->totaal;
        for (std::int32_t i = 0; i < r; ++i) {
            zet(2 + i, 0, rijtitel(i));
            const std::int32_t ri = aantal(*x.totaal, i);
            for (std::int32_t j = 0; j < c; ++j) {
                const std::int32_t o = aantal(x[j], i);
                const std::int32_t cj = x[j].totaal;
                QString tekst;
                // The percentage's base is the row, column or grand total. A base of 0 shows "-"
                // and is tested first, so procent never divides by 0; an empty cell with a valid
                // base shows ".".
                switch (inhoud) {
                case 1: tekst = ri == 0 ? QStringLiteral("-") : o == 0 ? QStringLiteral(".") : procent(o, ri); break;
                case 2: tekst = cj == 0 ? QStringLiteral("-") : o == 0 ? QStringLiteral(".") : procent(o, cj); break;
                case 3: tekst = n == 0 ? QStringLiteral("-") : o == 0 ? QStringLiteral(".") : procent(o, n); break;
                default: tekst = getalofpunt(o); break;
                }
                zet(2 + i, 1 + j, tekst);
            }
            QString rand;
            // Row percentages add up to 100 across a row, so this margin is fixed there; for
            // column percentages it stays blank, as a row's share of one column has no sum here.
            switch (inhoud) {
            case 1: rand = ri != 0 ? QStringLiteral("100 %") : QStringLiteral("-"); break;
            case 2: break;
            case 3: rand = n != 0 ? procent(ri, n) : QStringLiteral("-"); break;
            default: rand = QString::number(ri); break;
            }
            zet(2 + i, laatstekolom, rand);
        }
        for (std::int32_t j = 0; j < c; ++j) {
            const std::int32_t cj = x[j].totaal;
            QString rand;
            // The mirror image of the right margin: blank for row percentages and 100 % for column
            // percentages.
            switch (inhoud) {
            case 1: break;
            case 2: rand = cj != 0 ? QStringLiteral("100 %") : QStringLiteral("-"); break;
            case 3: rand = n != 0 ? procent(cj, n) : QStringLiteral("-"); break;
            default: rand = QString::number(cj); break;
            }
            zet(laatsterij, 1 + j, rand);
        }
        QString hoek;
        switch (inhoud) {
        case 1:
        case 2: break;
        case 3: hoek = n != 0 ? QStringLiteral("100 %") : QStringLiteral("-"); break;
        default: hoek = QString::number(n); break;
        }
        zet(laatsterij, laatstekolom, hoek);
        return uit;
    }

    if (groep == 1) {
        // Cells are right-aligned, so three trailing blanks set the subgroup counts a little to
        // the left of the subtotals.
        const QString s = subtotalen ? QStringLiteral("   ") : QString();
        zet(1, 0, rijnaam);
        zet(1, 1, delingnaam1);
        if (tweededeling)
            zet(1, 2, delingnaam2);
        for (std::int32_t j = 0; j < c; ++j)
            zet(1, eerstekolom + j, kolomtitel(j));
        zet(1, laatstekolom, totaal);
        zet(laatsterij, 0, totaal);
        // Runs on through all row classes. Each class uses g1 * g2 rows plus one for a subtotal,
        // exactly rijblokken, so rij equals b at the start of every class.
        std::int32_t rij = eersterij;
        for (std::int32_t i = 0; i < r; ++i) {
            const std::int32_t b = eersterij + rijblokken * i;
            zet(b, 0, rijtitel(i));
            for (std::int32_t a = 0; a < g1; ++a) {
                // The first division's name stands only on the first of its g2 rows; the second
                // division's names fill each of them.
                zet(b + g2 * a, 1, delingklassen1.value(a));
                if (tweededeling)
                    for (std::int32_t e = 0; e < g2; ++e)
                        zet(b + g2 * a + e, 2, delingklassen2.value(e));
            }
            for (std::int32_t g = 0; g < g1 * g2; ++g, ++rij) {
                const tcross& x = lijst[g];
                for (std::int32_t j = 0; j < c; ++j)
                    zet(rij, eerstekolom + j, getalofpunt(aantal(x[j], i)) + s);
                zet(rij, laatstekolom, getalofpunt(aantal(*x.totaal, i)) + s);
            }
            if (subtotalen) {
                zet(rij, 1, QStringLiteral("Subtotal"));
                // Subtotals come from totalen, the sum over the subgroups, and are not added up
                // again here.
                for (std::int32_t j = 0; j < c; ++j)
                    zet(rij, eerstekolom + j, getalofpunt(aantal(som[j], i)));
                zet(rij, laatstekolom, getalofpunt(aantal(*som.totaal, i)));
                ++rij;
            }
        }
        for (std::int32_t j = 0; j < c; ++j)
            zet(laatsterij, eerstekolom + j, getalofpunt(som[j].totaal));
        zet(laatsterij, laatstekolom, getalofpunt(som.totaal->totaal));
        for (std::int32_t i = 1; i < r; ++i)
            t.lijnen.push_back(horizontaal(eersterij + rijblokken * i, 0, laatstekolom, lijndun));
        // The dotted line runs along the top of the block's last row, which is the subtotal.
        if (subtotalen)
            for (std::int32_t i = 0; i < r; ++i)
                t.lijnen.push_back(
                    horizontaal(eersterij + rijblokken * i + rijblokken - 1, 0, laatstekolom, lijnstippel));
        return uit;
    }

    // Columns divided.
    zet(eersterij - 1, 0, rijnaam);
    for (std::int32_t j = 0; j < c; ++j) {
        const std::int32_t k = eerstekolom + kolomblokken * j;
        zet(1, k, kolomtitel(j));
        // Merge 0 is the variable's heading, so column class j takes slot 1 + j.
        t.samenvoegingen[static_cast<std::size_t>(1 + j)] = {k, 1, k + kolomblokken - 1, 1};
        for (std::int32_t a = 0; a < g1; ++a) {
            zet(2, k + g2 * a, delingklassen1.value(a));
            if (tweededeling) {
                for (std::int32_t e = 0; e < g2; ++e)
                    zet(eersterij - 1, k + g2 * a + e, delingklassen2.value(e));
                // These slots follow the c class headings: with c = 2 and g1 = 3, j = 1 and a = 2
                // give 3 + 3 + 2 = 8, the last of aantalkoppen = 9.
                t.samenvoegingen[static_cast<std::size_t>(c + 1 + j * g1 + a)] = {k + g2 * a, 2, k + g2 * (a + 1) - 1,
                                                                                  2};
            }
        }
        if (subtotalen)
            zet(eersterij - 1, k + kolomblokken - 1, totaal);
    }
    zet(eersterij - 1, laatstekolom, totaal);
    // One row of cells in the column order: per column class its subgroups, then with Subtotals T.
    const auto vulrij = [&](std::int32_t rij, auto waarde, auto somwaarde) {
        std::int32_t kolom = eerstekolom;
        for (std::int32_t j = 0; j < c; ++j) {
            for (std::int32_t g = 0; g < g1 * g2; ++g)
                zet(rij, kolom++, getalofpunt(waarde(lijst[g], j)));
            if (subtotalen)
                zet(rij, kolom++, getalofpunt(waarde(som, j)));
        }
        zet(rij, laatstekolom, getalofpunt(somwaarde));
    };
    for (std::int32_t i = 0; i < r; ++i) {
        zet(eersterij + i, 0, rijtitel(i));
        vulrij(
            eersterij + i, [i](const tcross& x, std::int32_t j) { return aantal(x[j], i); }, aantal(*som.totaal, i));
    }
    zet(laatsterij, 0, totaal);
    vulrij(
        laatsterij, [](const tcross& x, std::int32_t j) { return x[j].totaal; }, som.totaal->totaal);
    t.lijnen.push_back(lijn(eerstekolom, 1, laatstekolom - 1, 1, lijnonder, lijndun));
    // Starts at row 2, below the merged class headings, and sets each class's own Total column
    // apart.
    if (subtotalen)
        for (std::int32_t j = 0; j < c; ++j)
            t.lijnen.push_back(
                verticaal(eerstekolom + kolomblokken * j + kolomblokken - 1, 2, laatsterij, lijnstippel));
    return uit;
}

} // namespace pm
