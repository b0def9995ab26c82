/*
 * Counts the cases of a setup per class, split into groups by up to two divisions, and turns the
 * counts into cell texts, pixel positions for drawing, an export table and a new dataset.
 * frekberekenen fills the per-group columns and the total; the layout, the export table and the
 * dataset then work from a tfrektabel. The last two read its counts, so they need its column list
 * filled for the same classes and groups. frekkolommen fixes which columns a group has and in what
 * order, and the layout and both outputs take their column count from it.
 */
#include "descriptive/frekwentietabel.h"

#include <algorithm>
#include <limits>

#include "core/errors.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/tekstmaat.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "output/tabel.h"

namespace pm {

// The count column is present whatever the options are, so the result is never empty. The order
// given here is the order of the columns within a group, both in the export table and in the
// dataset.
std::vector<tfrekkolom> frekkolommen(const tfrekopties& o)
{
    std::vector<tfrekkolom> k{tfrekkolom::aantal};
    if (o.procenten)
        k.push_back(tfrekkolom::procent);
    if (o.cumulatief)
        k.push_back(tfrekkolom::cumulatief);
    // Needs both options: with percentages and cumulative counts on, a group has four columns,
    // with one of them on two, with neither one.
    if (o.procenten && o.cumulatief)
        k.push_back(tfrekkolom::cumulatiefprocent);
    return k;
}

QString frekkop(tfrekkolom k)
{
    switch (k) {
    case tfrekkolom::aantal: return QStringLiteral("Freq.");
    case tfrekkolom::procent: return QStringLiteral("%");
    case tfrekkolom::cumulatief: return QStringLiteral("Cumul.");
    case tfrekkolom::cumulatiefprocent: return QStringLiteral("Cumul.%");
    }
    return QString();
}

std::int32_t tfrektabel::klassen() const
{
    return indeling ? static_cast<std::int32_t>(indeling->titels.size()) : 0;
}

// A division that is absent counts as one class, here and in q(), so that p() * q() and the
// divisions by q() hold without a special case.
std::int32_t tfrektabel::p() const
{
    return splits1 ? static_cast<std::int32_t>(splits1->titels.size()) : 1;
}

std::int32_t tfrektabel::q() const
{
    return splits2 ? static_cast<std::int32_t>(splits2->titels.size()) : 1;
}

std::int32_t tfrektabel::groepen() const
{
    return gesplitst() ? p() * q() : 1;
}

// Groups are numbered with the second division running fastest: g = first class * q() + second
// class. With q() = 3, group 5 is class 1 of the first division and class 2 of the second, both
// counted from 0. Without a split the variable's own name stands for the single group.
QString tfrektabel::groepnaam(std::int32_t g) const
{
    if (!gesplitst())
        return naam;
    QString n = splits1->titels.value(g / q());
    if (splits2)
        n += QChar(' ') + splits2->titels.value(g % q());
    return n;
}

// Replaces lijst and totaal with freshly counted columns; totaal becomes null when the setup is
// not split. The division itself is prepared in place, so it stays changed even if a later step
// throws.
void frekberekenen(const tsetup& set, tindeling& indeling, std::unique_ptr<tfreklist>& lijst,
                   std::unique_ptr<tfrekcolumn>& totaal)
{
    indeling.klaarmaken();
    indeling.maakgrenzen();
    // The titles are counted after the division has been prepared, and one is added to the number
    // of classes.
    const auto n = static_cast<std::int32_t>(indeling.titels.size()) + 1;
    const bool gesplitst = set.gesplitst && set.indeling1;
    std::int32_t groepen = 1;
    if (gesplitst) {
        groepen = static_cast<std::int32_t>(set.indeling1->titels.size());
        if (set.indeling2)
            groepen *= static_cast<std::int32_t>(set.indeling2->titels.size());
    }
    // Built aside and handed over at the end, so a refused size leaves the caller's list as it was.
    auto nieuw = std::make_unique<tfreklist>();
    for (std::int32_t g = 0; g < groepen; ++g)
        nieuw->Add(std::make_unique<tfrekcolumn>(n));
    std::unique_ptr<tfrekcolumn> som;
    if (gesplitst)
        som = std::make_unique<tfrekcolumn>(n);
    // The counts have to be in before cumuleer runs over the columns.
    set.vulfreklist(*nieuw, indeling);
    for (int g = 0; g < nieuw->Count(); ++g)
        (*nieuw)[g].cumuleer();
    if (som)
        nieuw->maaktotaal(*som);
    lijst = std::move(nieuw);
    totaal = std::move(som);
}

namespace {

// The share in percent with two decimals: 1 of 3 gives "33.33". A total of zero gives ".." instead
// of a division by zero. The product is taken in double, as a count above some 21 million times
// 100 would not fit 32 bits.
QString procent(std::int32_t deel, std::int32_t totaal)
{
    if (totaal == 0)
        return QStringLiteral("..");
    return QString::asprintf("%.2f", static_cast<double>(deel) * 100.0 / static_cast<double>(totaal));
}

// Narrows a 64-bit layout figure and throws RangeError when it does not fit, rather than letting a
// coordinate wrap round.
std::int32_t naarint(std::int64_t x)
{
    if (x < std::numeric_limits<std::int32_t>::min() || x > std::numeric_limits<std::int32_t>::max())
        throw RangeError();
    return static_cast<std::int32_t>(x);
}

} // namespace

QString frekcel(const tfrekcolumn& c, tfrekkolom k, std::int32_t i, std::int32_t klassen)
{
    const bool totaalrij = i >= klassen;
    const auto at = [&](const std::vector<std::int32_t>& v) { return v.at(static_cast<std::size_t>(i)); };
    switch (k) {
    case tfrekkolom::aantal:
    // In the total row the cumulative column repeats the plain total, as the running count ends
    // there.
    case tfrekkolom::cumulatief:
        if (totaalrij)
            return QString::number(c.totaal);
        return QString::number(at(k == tfrekkolom::aantal ? c.aantallen : c.cumulatief));
    case tfrekkolom::procent:
    case tfrekkolom::cumulatiefprocent:
        // Tested before the total row, so a group without cases shows ".." there too and not
        // "100%".
        if (c.totaal == 0)
            return QStringLiteral("..");
        if (totaalrij)
            return QStringLiteral("100%");
        return procent(at(k == tfrekkolom::procent ? c.aantallen : c.cumulatief), c.totaal);
    }
    return QString();
}

// Computes in 64 bits and narrows at the end, so that many groups or wide titles end in a
// RangeError instead of overflowing on the way.
tfrekindeling frekposities(const ttekstmaat& maat, const QFont& font, const tfrektabel& t, std::int32_t scrollbreedte,
                           std::int32_t marge, std::int32_t bovenaan, bool print)
{
    tfrekindeling d;
    const std::int64_t w = maat.breedte(font, QStringLiteral("W"));
    d.kolomaantal = static_cast<std::int32_t>(frekkolommen(t.opties).size());
    // All count columns share one width, so it is taken from the widest text considered: the first
    // division's titles or "Cumulative", and "Total" in either case.
    std::int64_t kolom = t.gesplitst() ? t.splits1->titelbreedte(maat, font)
                                       : maat.breedte(font, QStringLiteral("Cumulative"));
    std::int64_t label = t.indeling ? t.indeling->titelbreedte(maat, font)
                                    : maat.breedte(font, QStringLiteral("WWWWW"));
    label = std::max<std::int64_t>(label, maat.breedte(font, t.naam));
    kolom = std::max<std::int64_t>(kolom, maat.breedte(font, QStringLiteral("Total")));
    const std::int64_t regel = std::int64_t{maat.hoogte(font)} + maat.leading(font) + 2 * std::int64_t{marge};
    label += w;
    kolom += 2 * w;
    // The extra one is the Total column of a split table: 2 groups of 4 columns make 9 columns
    // beside the labels.
    const std::int64_t kolommen = t.gesplitst() ? std::int64_t{t.groepen()} * d.kolomaantal + 1
                                                : std::int64_t{d.kolomaantal};
    const std::int64_t breedte = kolom * kolommen + label + 2 * w;
    std::int64_t links = w;
    // On screen a table that fits is centred, but its left margin is at most 6 * w. With w = 10
    // and a table of 400 in a width of 600, half the rest is 100 and the margin becomes 60; in a
    // width of 460 it is 30. In print, or when the table is too wide, the margin stays w.
    if (scrollbreedte >= breedte && !print)
        links = std::min<std::int64_t>((scrollbreedte - breedte) / 2, 6 * w);
    const std::int64_t boven = (t.titel.isEmpty() ? regel : 3 * regel) + bovenaan;
    std::int64_t extra = 0;
    if (t.gesplitst())
        extra = 3 * std::int64_t{marge} + regel;
    if (t.splits2)
        extra += regel + 5 * std::int64_t{marge};
    d.kolombreedte = naarint(kolom);
    d.labelbreedte = naarint(label);
    d.regelhoogte = naarint(regel);
    d.links = naarint(links);
    // The last pixel inside the table, hence the minus one.
    d.rechts = naarint(links + breedte - 1);
    d.boven = naarint(boven);
    // The two rows beside the classes are the column headings and the total; extra holds the
    // headings of the divisions.
    d.onder = naarint((std::int64_t{t.klassen()} + 2) * regel + boven + extra + 17 * std::int64_t{marge});
    return d;
}

// Row hr holds the column headings, with one row per division above it, the classes below it and
// the total last. Column 0 holds the labels and a split adds a Total column at the right. For 3
// classes, divisions of 2 and 2 classes and 2 columns per group, that is hr = 2, 7 rows and 10
// columns.
std::unique_ptr<ttabel> frekexporttabel(const tfrektabel& t)
{
    const std::vector<tfrekkolom> soorten = frekkolommen(t.opties);
    const auto ka = static_cast<std::int32_t>(soorten.size());
    const bool split = t.gesplitst();
    const std::int32_t hr = !split ? 0 : t.splits2 ? 2 : 1;
    const std::int32_t klassen = t.klassen();
    const std::int32_t groepen = t.groepen();
    const std::int32_t p = t.p(), q = t.q();
    const std::int32_t rijen = klassen + 2 + hr;
    const std::int32_t kolommen = groepen * ka + 1 + (split ? 1 : 0);
    auto tabel = std::make_unique<ttabel>(rijen, kolommen);
    ttabel& b = *tabel;
    b.dunnepen = 1;
    b.dikkepen = 2;
    b.titel = t.titel;
    const auto zet = [&](std::int32_t r, std::int32_t k, const QString& tekst, std::uint8_t uitlijning) {
        tinfo& c = b.cel(r, k);
        c.tekst = tekst;
        c.uitlijning = uitlijning;
    };

    zet(hr, 0, t.naam, uitlijninglinks);
    if (split)
        zet(0, 0, t.splitsnaam1, uitlijningrechts);
    if (t.splits2)
        zet(1, 0, t.splitsnaam2, uitlijningrechts);
    for (std::int32_t i = 0; i < klassen; ++i)
        zet(hr + 1 + i, 0, t.indeling->titels[i], uitlijninglinks);
    zet(rijen - 1, 0, QStringLiteral("Total"), uitlijninglinks);

    // Merge g div q spans a class of the first division, p + g a group under a second one.
    std::size_t samen = 0;
    // These conditions must match the ones that fill the merges below, since the list is sized
    // here and then written by index. A heading over a single column needs no merge. In the
    // example of 2 by 2 groups with 2 columns each there are 2 + 4 = 6 merges.
    if (split && (ka > 1 || q > 1))
        samen = static_cast<std::size_t>(p);
    if (split && ka > 1 && q > 1)
        samen += static_cast<std::size_t>(groepen);
    b.samenvoegingen.resize(samen);

    for (std::int32_t g = 0; g < groepen; ++g) {
        const std::int32_t c = g * ka + 1;
        // True for the first group of each class of the first division, so its heading is written
        // once and spans the q * ka columns of that class.
        if (split && g % q == 0) {
            // The whole span is blanked and centred first; the title then goes into its first
            // cell.
            for (std::int32_t k = c; k < c + q * ka; ++k)
                zet(0, k, QString(), uitlijninggecentreerd);
            zet(0, c, t.splits1->titels.value(g / q), uitlijninggecentreerd);
            if (!(ka == 1 && q == 1))
                b.samenvoegingen[static_cast<std::size_t>(g / q)] = {c, 0, c + q * ka - 1, 0};
        }
        if (q > 1) {
            zet(1, c, t.splits2->titels.value(g % q), uitlijninggecentreerd);
            if (ka > 1)
                b.samenvoegingen[static_cast<std::size_t>(p + g)] = {c, 1, c + ka - 1, 1};
        }
        const tfrekcolumn& kol = (*t.kolommen)[g];
        for (std::int32_t k = 0; k < ka; ++k) {
            zet(hr, c + k, frekkop(soorten[static_cast<std::size_t>(k)]), uitlijninggecentreerd);
            // Runs up to and including klassen, because frekcel gives the total row for that
            // index.
            for (std::int32_t i = 0; i <= klassen; ++i)
                zet(hr + 1 + i, c + k, frekcel(kol, soorten[static_cast<std::size_t>(k)], i, klassen),
                    uitlijningrechts);
        }
    }
    // The Total column holds counts only, whatever the options. It is part of the table's width
    // for every split, so without totals it stays empty.
    if (split && t.totaal) {
        const std::int32_t c = kolommen - 1;
        zet(hr, c, QStringLiteral("Total"), uitlijninglinks);
        for (std::int32_t i = 0; i <= klassen; ++i)
            zet(hr + 1 + i, c, frekcel(*t.totaal, tfrekkolom::aantal, i, klassen), uitlijningrechts);
    }

    // A rule over no columns (a single count column without a split) is left out.
    const auto lijn =
        [&](std::int32_t a, std::int32_t r1, std::int32_t c, std::int32_t r2, tlijnsoort s, tlijnstijl stijl) {
        if (c < a || r2 < r1)
            return;
        b.lijnen.push_back({a, r1, c, r2, s, stijl});
    };
    lijn(1, 0, 1, rijen - 1, lijnlinks, lijndik);
    lijn(0, rijen - 1, kolommen - 1, rijen - 1, lijnboven, lijndik);
    lijn(1, 1, kolommen - 2, 1, lijnboven, lijndik);
    lijn(1, 0, kolommen - 2, 0, lijnonder, lijndun);
    lijn(0, 1, 0, 1, lijnboven, lijndun);
    // With one division, row 2 is the first class, so this rule lies under the column headings;
    // with two, row 2 holds those headings and the rule lies above them.
    if (split)
        lijn(0, 2, kolommen - 1, 2, lijnboven, lijndun);
    if (t.splits2)
        lijn(0, 2, kolommen - 1, 2, lijnonder, lijndun);
    // The right side of column kolommen - 2 is the border with the Total column in a split table,
    // which is why it is thick there.
    for (std::int32_t k = 1; k <= kolommen - 2; ++k)
        lijn(k, 0, k, rijen - 1, lijnrechts, split && k == kolommen - 2 ? lijndik : lijndun);
    return tabel;
}

// Makes one case per class and one variable per column of the table; the total row is left out.
// The variables are the class title, then the columns group by group, then Total for a split.
std::unique_ptr<tsetup> frekdataset(const tfrektabel& t, const QString& volledigpad)
{
    const std::vector<tfrekkolom> soorten = frekkolommen(t.opties);
    auto lijst = std::make_unique<tvarlist>();
    // The order of these calls fixes the variable indexes that the filling loop further down
    // counts along with v, so both must go through groups and columns alike. For 2 groups of 2
    // columns, 0 is the title, 1 to 4 are the columns and 5 is Total.
    const auto voegtoe = [&](const QString& naam, std::int16_t soort, std::int16_t decimalen) {
        auto v = std::make_unique<tvariabele>();
        v->naam = naam;
        v->soort = soort;
        v->ndecimalen = decimalen;
        lijst->Add(std::move(v));
    };
    voegtoe(t.naam, soortText, 0);
    for (std::int32_t g = 0; g < t.groepen(); ++g) {
        const QString G = t.groepnaam(g);
        for (tfrekkolom k : soorten) {
            switch (k) {
            case tfrekkolom::aantal: voegtoe(QStringLiteral("Freq. ") + G, soortInteger, 0); break;
            case tfrekkolom::procent:
                voegtoe(t.gesplitst() ? G + QStringLiteral(" (%)") : QStringLiteral("% ") + t.naam, soortNumber, 2);
                break;
            case tfrekkolom::cumulatief: voegtoe(QStringLiteral("Cumul. ") + G, soortInteger, 0); break;
            case tfrekkolom::cumulatiefprocent: voegtoe(QStringLiteral("Cumul.% ") + G, soortNumber, 2); break;
            }
        }
    }
    if (t.gesplitst())
        voegtoe(QStringLiteral("Total"), soortInteger, 0);

    auto set = std::make_unique<tsetup>();
    set->herstructureer(std::move(lijst));
    set->volledigpad = volledigpad;
    set->bestandsnaam.clear();
    set->maakleegpersoon();
    // Taken from the setup, since the local list was moved into it above.
    tvarlist& vars = set->variabelen();
    // An empty group gives a missing value here, where the table shows "..". The cast comes before
    // the multiplication, so the product is not an integer one.
    const auto deel = [](std::int32_t a, std::int32_t totaal) {
        return totaal == 0 ? ontbrekendreeel : static_cast<long double>(a) * 100 / totaal;
    };
    for (std::int32_t i = 0; i < t.klassen(); ++i) {
        tpersoon& p = set->nieuwpersoon();
        int v = 0;
        tgegrecord w;
        w.tekst = t.indeling->titels[i];
        set->zetwaarde(vars[v++], p, w);
        for (std::int32_t g = 0; g < t.groepen(); ++g) {
            const tfrekcolumn& c = (*t.kolommen)[g];
            const auto ii = static_cast<std::size_t>(i);
            for (tfrekkolom k : soorten) {
                tgegrecord x;
                switch (k) {
                case tfrekkolom::aantal: x.intwaarde = c.aantallen.at(ii); break;
                case tfrekkolom::procent: x.reeelwaarde = deel(c.aantallen.at(ii), c.totaal); break;
                case tfrekkolom::cumulatief: x.intwaarde = c.cumulatief.at(ii); break;
                case tfrekkolom::cumulatiefprocent: x.reeelwaarde = deel(c.cumulatief.at(ii), c.totaal); break;
                }
                set->zetwaarde(vars[v++], p, x);
            }
        }
        // After the loops v stands at the Total variable. Without totals that variable exists but
        // is given no value.
        if (t.gesplitst() && t.totaal) {
            tgegrecord x;
            x.intwaarde = t.totaal->aantallen.at(static_cast<std::size_t>(i));
            set->zetwaarde(vars[v], p, x);
        }
    }
    return set;
}

} // namespace pm
