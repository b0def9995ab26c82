/*
 * Turns summary statistics per group into table cells, an export table and a bar chart of means. A
 * row is known by a code: besstatrijen chooses the codes, and haalwaarde looks up the code of a
 * row and formats the matching statistic. Column 0 holds the row titles and the groups start at
 * column 1. With two splits, plek translates a column into a record, because records stay in one
 * fixed order while either split may be the outer one. The export table takes its texts from
 * haalwaarde, and the chart repeats the same record order in its own index.
 */
#include "descriptive/besstatrooster.h"

#include <cmath>

#include "core/variabele.h"
#include "core/vars.h"
#include "maths/besstat.h"
#include "output/tabel.h"
#include "platform/chart/chart.h"
#include "platform/tcolor.h"

namespace pm {

std::vector<std::int32_t> besstatrijen(const tbesstatopties& o, bool tweeindelingen)
{
    // The numbers are the codes that rijtitel and haalwaarde switch on, and their order here is
    // the order of the rows. That is why 18, the second header row, comes directly after 0.
    std::vector<std::int32_t> r{0};
    if (tweeindelingen)
        r.push_back(18);
    r.insert(r.end(), {1, 2});
    if (o.mediaan)
        r.push_back(3);
    if (o.modus)
        r.push_back(4);
    r.insert(r.end(), {5, 6});
    if (o.sd) {
        r.push_back(7);
        // The population row appears only together with the sample row, never by itself.
        if (o.ookpopulatie)
            r.push_back(8);
    }
    if (o.variantie) {
        r.push_back(9);
        if (o.ookpopulatie)
            r.push_back(10);
    }
    if (o.kwartielen)
        r.insert(r.end(), {11, 12, 13});
    if (o.interval)
        r.insert(r.end(), {14, 15});
    if (o.scheefheid)
        r.push_back(16);
    if (o.kurtosis)
        r.push_back(17);
    return r;
}

tkolomplek kolomrecord(std::int32_t kolom, std::int32_t k1, std::int32_t k2, bool tweeindelingen, bool eerstebuiten)
{
    const std::int32_t c = kolom - 1;
    // Without two filled splits, columns and records run in step; this also keeps a zero count out
    // of the divisions below.
    if (!tweeindelingen || k1 <= 0 || k2 <= 0)
        return {c, c, 0};
    // Records are stored with the second split running fastest, so with the first split outside
    // the column order is already the record order.
    if (eerstebuiten)
        return {c, c / k2, c % k2};
    // With the second split outside, the first one runs fastest over the columns. For k1 = 2 and
    // k2 = 3, column 4 gives c = 3, i1 = 1, i2 = 1 and so record 3 * 1 + 1 = 4.
    const std::int32_t i1 = c % k1;
    const std::int32_t i2 = c / k1;
    return {k2 * i1 + i2, i2, i1};
}

std::int32_t tbesstatrooster::kolommen() const
{
    // The extra column is the one with row titles, which remains when there are no groups.
    return (groepen ? groepen->Count() : 0) + 1;
}

tkolomplek tbesstatrooster::plek(std::int32_t kolom) const
{
    return kolomrecord(kolom, static_cast<std::int32_t>(titels1.size()), static_cast<std::int32_t>(titels2.size()),
                       tweeindelingen(), eerstebuiten);
}

std::pair<std::int32_t, std::int32_t> tbesstatrooster::buitenrun(std::int32_t kolom) const
{
    // The title column, and any column without two splits, forms a run of its own.
    if (!tweeindelingen() || kolom < 1)
        return {kolom, kolom};
    const auto binnen = static_cast<std::int32_t>(eerstebuiten ? titels2.size() : titels1.size());
    // Integer division finds the start of the run: with three inner classes, column 5 gives 4 / 3
    // * 3 + 1 = 4, so the run is 4 to 6. The inner title list must not be empty, as its size is
    // the divisor.
    const std::int32_t eerste = (kolom - 1) / binnen * binnen + 1;
    return {eerste, std::min(eerste + binnen - 1, kolommen() - 1)};
}

namespace {

bool ontbreekt(long double x)
{
    // NaN compares unequal to everything, so the comparison alone would miss it; isfinite catches
    // it together with the infinities.
    return x == ongedefinieerd || !std::isfinite(x);
}

QString getal(long double x, std::int32_t decimalen)
{
    if (ontbreekt(x))
        return QStringLiteral("-");
    // The cast is needed because %f without a length modifier reads a double.
    return QString::asprintf("%1.*f", std::max(0, decimalen), static_cast<double>(x));
}

QString rijtitel(const tbesstatrooster& b, std::int32_t code)
{
    switch (code) {
    case 0:
        if (!b.gesplitst)
            return QStringLiteral("Variable");
        // Row 0 names the outer split and row 18 the inner one, so the two names change places
        // with eerstebuiten.
        return b.tweeindelingen() && !b.eerstebuiten ? b.splitsnaam2 : b.splitsnaam1;
    case 1: return QStringLiteral("Number");
    case 2: return QStringLiteral("Mean");
    case 3: return QStringLiteral("Median");
    case 4: return QStringLiteral("Mode");
    case 5: return QStringLiteral("Minimum");
    case 6: return QStringLiteral("Maximum");
    case 7: return QStringLiteral("SD sample");
    case 8: return QStringLiteral("SD population");
    case 9: return QStringLiteral("Variance sample");
    case 10: return QStringLiteral("Variance population");
    case 11: return QStringLiteral("Lower quartile");
    case 12: return QStringLiteral("Upper quartile");
    case 13: return QStringLiteral("Distance quartiles");
    case 14: return QStringLiteral("Lower limit %1 confidence interval").arg(b.niveau);
    case 15: return QStringLiteral("Upper limit %1 confidence interval").arg(b.niveau);
    case 16: return QStringLiteral("Skewness");
    case 17: return QStringLiteral("Kurtosis");
    case 18: return b.eerstebuiten ? b.splitsnaam2 : b.splitsnaam1;
    default: return QString();
    }
}

long double kwadraat(long double x)
{
    // Tested before squaring, since the square of the undefined marker would no longer be
    // recognised as missing.
    return ontbreekt(x) ? ongedefinieerd : x * x;
}

} // namespace

// Takes the column first, then the row. A position outside the table gives an empty text, while a
// statistic that is missing for an existing group gives "-".
QString haalwaarde(const tbesstatrooster& b, std::int32_t kolom, std::int32_t rij)
{
    if (rij < 0 || rij >= static_cast<std::int32_t>(b.rij.size()))
        return QString();
    const std::int32_t code = b.rij[static_cast<std::size_t>(rij)];
    if (kolom == 0)
        return rijtitel(b, code);
    if (!b.groepen || kolom < 0 || kolom >= b.kolommen())
        return QString();
    const tkolomplek p = b.plek(kolom);
    // The record comes from the title counts and not from the groups, so it is checked against the
    // list before use.
    if (p.record < 0 || p.record >= b.groepen->Count())
        return QString();
    const tbesstat& r = (*b.groepen)[p.record];

    // Header rows show class names: the group's own name without a split, the title with that name
    // as fallback for one split, and the outer (0) or inner (18) title for two.
    if (code == 0 || code == 18) {
        if (!b.gesplitst)
            return b.groepen->naam(p.record);
        if (!b.tweeindelingen())
            return b.titels1.value(p.record, b.groepen->naam(p.record));
        if (code == 0)
            return b.eerstebuiten ? b.titels1.value(p.buiten) : b.titels2.value(p.buiten);
        return b.eerstebuiten ? b.titels2.value(p.binnen) : b.titels1.value(p.binnen);
    }

    // Decimals build on those of the variable: with d = 0 and no extra ones a mean gets one
    // decimal and a standard deviation two. Only mean, spread and interval follow extradecimalen.
    const std::int32_t d = r.variabele ? r.variabele->decimalen() : 0;
    const std::int32_t e = b.extradecimalen;
    // One value has no spread and no interval, whatever the record holds.
    const bool spreiding = r.aantal >= 2;
    // The limits also need a usable sample deviation; without one they are shown as missing
    // whatever their own values are.
    const bool interval = spreiding && !ontbreekt(r.sdsteekproef);
    switch (code) {
    case 1: return QString::number(r.aantal);
    case 2: return getal(r.gemiddelde, d + 1 + e);
    // With an even count the median can fall halfway between two values, as 3.5 between 3 and 4,
    // and needs one decimal more.
    case 3: return getal(r.mediaan, r.aantal % 2 == 0 ? d + 1 : d);
    case 4: return getal(r.modus, d);
    case 5: return getal(r.minimum, d);
    case 6: return getal(r.maximum, d);
    case 7: return spreiding ? getal(r.sdsteekproef, d + 2 + e) : QStringLiteral("-");
    case 8: return spreiding ? getal(r.sdpopulatie, d + 2 + e) : QStringLiteral("-");
    // The variance is derived from the deviation, so a missing deviation makes it missing as well.
    case 9: return spreiding ? getal(kwadraat(r.sdsteekproef), d + 2 + e) : QStringLiteral("-");
    case 10: return spreiding ? getal(kwadraat(r.sdpopulatie), d + 2 + e) : QStringLiteral("-");
    case 11: return r.aantal > 0 ? getal(r.kwartiel1, d + 1) : QStringLiteral("-");
    case 12: return r.aantal > 0 ? getal(r.kwartiel3, d + 1) : QStringLiteral("-");
    case 13:
        // Both quartiles must exist before subtracting, otherwise the undefined marker would end
        // up in an ordinary-looking difference.
        if (r.aantal == 0 || ontbreekt(r.kwartiel1) || ontbreekt(r.kwartiel3))
            return QStringLiteral("-");
        return getal(r.kwartiel3 - r.kwartiel1, d + 1);
    case 14: return interval ? getal(r.ondergrens, d + 1 + e) : QStringLiteral("-");
    case 15: return interval ? getal(r.bovengrens, d + 1 + e) : QStringLiteral("-");
    case 16:
        // Skewness and kurtosis have no unit, so their four decimals do not depend on the
        // variable.
        return ontbreekt(r.scheefheid) ? QStringLiteral("-")
                                       : QString::asprintf("%1.4f", static_cast<double>(r.scheefheid));
    case 17:
        return ontbreekt(r.kurtosis) ? QStringLiteral("-")
                                     : QString::asprintf("%1.4f", static_cast<double>(r.kurtosis));
    default: return QString();
    }
}

std::unique_ptr<ttabel> besstatexporttabel(const tbesstatrooster& b)
{
    const auto rijen = static_cast<std::int32_t>(b.rij.size());
    const std::int32_t kolommen = b.kolommen();
    // From ten columns on, the title column included, the table is turned so that groups run
    // downwards.
    const bool gedraaid = kolommen >= 10;
    const std::int32_t koprijen = b.tweeindelingen() ? 2 : 1;
    auto tabel = gedraaid ? std::make_unique<ttabel>(kolommen, rijen) : std::make_unique<ttabel>(rijen, kolommen);
    ttabel& t = *tabel;
    t.dunnepen = 1;
    t.dikkepen = 2;
    // The code that fills and aligns cells works in unturned rows and columns; this lambda does
    // the swap for a turned table.
    const auto cel = [&](std::int32_t r, std::int32_t k) -> tinfo& { return gedraaid ? t.cel(k, r) : t.cel(r, k); };
    for (std::int32_t r = 0; r < rijen; ++r)
        for (std::int32_t k = 0; k < kolommen; ++k) {
            tinfo& c = cel(r, k);
            c.tekst = haalwaarde(b, k, r);
            // Header cells are the row titles and the class names of the header rows.
            const bool kop = k == 0 || r < koprijen;
            c.vlag1 = kop;
            c.uitlijning = k == 0 ? uitlijninglinks : uitlijningrechts;
        }
    if (b.tweeindelingen()) {
        // Walks over the outer classes run by run; k jumps to the first column after each run.
        for (std::int32_t k = 1; k < kolommen;) {
            const auto [van, tot] = b.buitenrun(k);
            for (std::int32_t j = van; j <= tot; ++j) {
                cel(0, j).uitlijning = uitlijninggecentreerd;
                // The outer class name was written in each column of the run and is kept only in
                // the first.
                if (j > van)
                    cel(0, j).tekst.clear();
            }
            // Merges bypass the lambda and therefore swap their coordinates here. They are given
            // as column, row, column, row, and a run of one column needs none.
            if (tot > van)
                t.samenvoegingen.push_back(gedraaid ? tsamenvoeging{0, van, 0, tot} : tsamenvoeging{van, 0, tot, 0});
            k = tot + 1;
        }
    }
    // The header column and the header rows are ruled off from the values.
    const std::int32_t tr = t.aantalrijen(), tk = t.aantalkolommen();
    // Turning the table makes header rows into header columns, so the two counts change places.
    const std::int32_t kopkolommen = gedraaid ? koprijen : 1;
    const std::int32_t kopregels = gedraaid ? 1 : koprijen;
    // A rule is drawn only if there are cells beyond the header for it to separate.
    if (tk > kopkolommen)
        t.lijnen.push_back({kopkolommen - 1, 0, 0, tr - 1, lijnrechts, lijndik});
    if (tr > kopregels)
        t.lijnen.push_back({0, kopregels - 1, tk - 1, 0, lijnonder, lijndik});
    return tabel;
}

void besstatgemiddelden(Chart& chart, const tbesstatrooster& b, const QString& naam, const QString& omschrijving)
{
    chart.clearSeries();
    QStringList titel{naam + QStringLiteral("(") + QStringLiteral("Mean") + QStringLiteral(")")};
    if (!omschrijving.isEmpty())
        titel << omschrijving;
    chart.setTitleLines(titel);
    // Without split groups there is nothing to compare; the chart is then left with its title and
    // no series.
    if (!b.groepen || !b.gesplitst)
        return;
    const tbesstatlijst& g = *b.groepen;
    const auto k1 = static_cast<std::int32_t>(b.titels1.size());
    const auto k2 = static_cast<std::int32_t>(b.titels2.size());
    const auto gemiddelde = [&](std::int32_t record, bool& ontbreken) {
        // The index is tested before g[record] is read, so the order of these conditions matters.
        // The flag tells a missing mean apart from a real mean of 0.
        ontbreken = record < 0 || record >= g.Count() || g[record].aantal == 0 || ontbreekt(g[record].gemiddelde);
        return ontbreken ? 0.0 : static_cast<double>(g[record].gemiddelde);
    };
    const auto reeks = [&](const QString& titel, const QColor& kleur) -> ChartSeries& {
        ChartSeries& s = chart.addSeries(SeriesKind::Bar);
        s.setTitle(titel);
        s.setColor(kleur);
        s.setColorEachPoint(false);
        s.setMarksVisible(true);
        s.setMarkStyle(MarkStyle::Value);
        return s;
    };
    if (!b.tweeindelingen()) {
        ChartSeries& s = reeks(naam, tcolorToQColor(kleuren[0]));
        for (std::int32_t i = 0; i < g.Count(); ++i) {
            bool leeg = false;
            s.add(gemiddelde(i, leeg), b.titels1.value(i, g.naam(i)));
        }
    } else {
        // One series per inner class, one bar per outer class.
        const bool eerste = b.eerstebuiten;
        const std::int32_t reeksen = eerste ? k2 : k1;
        const std::int32_t staven = eerste ? k1 : k2;
        for (std::int32_t j = 0; j < reeksen; ++j) {
            // The colour index starts again after 13 series, so series 13 gets the colour of
            // series 0.
            ChartSeries& s =
                reeks(eerste ? b.titels2[j] : b.titels1[j], tcolorToQColor(kleuren[static_cast<std::size_t>(j % 13)]));
            for (std::int32_t i = 0; i < staven; ++i) {
                // The same record order as in kolomrecord: with k2 = 3, the second class of the
                // first split and the third of the second give 3 * 1 + 2 = 5, whichever split is
                // outside.
                const std::int32_t record = eerste ? k2 * i + j : k2 * j + i;
                const QString label = eerste ? b.titels1[i] : b.titels2[i];
                bool leeg = false;
                const double y = gemiddelde(record, leeg);
                // An empty group is still added under its label, so that position i stands for the
                // same outer class in every series.
                if (leeg)
                    s.addNull(label);
                else
                    s.add(y, label);
            }
        }
    }
    chart.setBottomLabelAngle(k1 > 10 ? 90 : 0);
    // A single series is already named in the title, so a legend appears only from two series on.
    chart.setLegendVisible(chart.seriesCount() > 1);
}

} // namespace pm
