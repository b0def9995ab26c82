/*
 * Turns the marked variables of a data set into a bar, line or pie chart and prepares the choices
 * that lead up to it. The selection travels in each variable's plotmerk: overzichtplot or
 * zetplotmerken sets it and bouwplot reads it, so one of those two has to run first. The lists and
 * overviews hold pointers to the set's own variables, so they are usable only while those
 * variables stay in place.
 */
#include "datawindow/dataplot.h"

#include "core/setup.h"
#include "core/vars.h"
#include "platform/chart/chart.h"
#include "platform/tcolor.h"

namespace pm {

namespace {

bool numeriekesoort(const tvariabele& v)
{
    return v.soort == soortInteger || v.soort == soortNumber || v.soort == soortLabel;
}

// Keeps series names apart without drawing from the program's random generator.
int volgendenummer()
{
    // Cycles through 1 to 999 and then 0; the count is shared by all charts and keeps running
    // between calls.
    static int teller = 0;
    teller = (teller + 1) % 1000;
    return teller;
}

} // namespace

tplotoverzicht overzichtplot(tsetup& set)
{
    tplotoverzicht o;
    for (tvariabele& v : set.variabelen()) {
        v.plotmerk = 0;
        if (v.soort == soortText) {
            ++o.tekstvariabelen;
            o.laatstetekst = &v;
            continue;
        }
        // Has to come before aantalgeldig is read, so that the count reflects the current
        // selection of cases.
        set.bijwerkenvariabele(v);
        if (v.aantalgeldig > 0) {
            ++o.plotbaar;
            v.plotmerk = 1;
        }
    }
    return o;
}

bool kiezernodig(const tplotoverzicht& o)
{
    // One Text and one plottable variable give false; one Text and two plottable ones, or no Text
    // variable at all, give true.
    return !(o.tekstvariabelen == 1 && o.plotbaar <= 1);
}

void vulplotbron(tsetup& set, tnaamlijst& lijst)
{
    lijst.Clear();
    for (tvariabele& v : set.variabelen()) {
        if (!numeriekesoort(v))
            continue;
        set.bijwerkenvariabele(v);
        if (v.aantalgeldig >= 2)
            lijst.AddObject(v.naam, &v);
    }
}

void vulplotcombo(tsetup& set, tnaamlijst& lijst, int& voorkeuze)
{
    lijst.Clear();
    // The null object is what tells this entry apart from the variables; bouwplot given a null
    // label variable leaves the point labels empty.
    lijst.AddObject(QStringLiteral("Record number"), nullptr);
    int teksten = 0;
    for (tvariabele& v : set.variabelen()) {
        if (v.soort != soortText)
            continue;
        lijst.AddObject(v.naam, &v);
        ++teksten;
    }
    for (tvariabele& v : set.variabelen())
        if (numeriekesoort(v))
            lijst.AddObject(v.naam, &v);
    // Index 1 is the first Text variable, because the Text variables directly follow the "Record
    // number" entry.
    voorkeuze = teksten == 1 ? 1 : 0;
}

void zetplotmerken(tsetup& set, const std::vector<tvariabele*>& gekozen)
{
    for (tvariabele& v : set.variabelen())
        v.plotmerk = 0;
    for (tvariabele* v : gekozen)
        if (v)
            v->plotmerk = 1;
}

void bouwplot(tsetup& set, Chart& chart, const tvariabele* labelvariabele, int soort, bool drieD,
              std::vector<tvariabele*>& variabelen)
{
    QList<QColor> palet;
    for (TColor c : kleuren)
        palet << tcolorToQColor(c);
    chart.setPalette(palet);

    const bool veel = set.personen().Count() > 10;
    int aantal = 0;
    for (const tvariabele& v : set.variabelen())
        if (v.plotmerk)
            ++aantal;

    variabelen.clear();
    for (int i = 0; i < set.variabelen().Count(); ++i) {
        tvariabele& v = set.variabelen()[i];
        if (!v.plotmerk)
            continue;
        variabelen.push_back(&v);
        ChartSeries& s =
            chart.addSeries(SeriesKind::Bar, QStringLiteral("Lineseries%1%2").arg(i).arg(volgendenummer()));
        s.setTitle(v.naam);
        if (aantal == 1)
            chart.setTitleText(v.naam);
        // The colour follows the variable's place in the data set, not its place among the marked
        // ones, so it stays the same whichever others are plotted. With 8 colours, variable 9
        // would get colour 1.
        const QColor kleur = palet.at(i % palet.size());
        s.setColor(kleur);
        s.setMarksArrowColor(Qt::black);
        s.setColorEachPoint(false);
        if (veel)
            chart.setBottomLabelAngle(90);
        for (const tpersoon& p : set.personen()) {
            if (!p.geselecteerd)
                continue;
            QString label;
            if (labelvariabele) {
                bool numeriek = false;
                bool vast = false;
                set.geeftekst(labelvariabele, p, label, numeriek, vast);
            }
            long double x = 0;
            // A missing value still takes up a point, which keeps the nth point of each series on
            // the same case.
            if (set.geefgetal(v, p, x))
                s.add(static_cast<double>(x), label, kleur);
            else
                s.addNull(label);
        }
    }

    if (labelvariabele) {
        ChartAxis as = chart.axis(AxisId::Bottom);
        as.title = labelvariabele->naam;
        chart.setAxis(AxisId::Bottom, as);
    }
    chart.setView3D(drieD);
    chart.setBackgroundColor(Qt::white);

    for (int i = 0; i < chart.seriesCount(); ++i) {
        ChartSeries& s = chart.series(i);
        // With more than 10 cases the marks disappear from bars and lines, but a pie keeps them.
        s.setMarksVisible(!(veel && soort != plottaart));
        s.setMarkStyle(MarkStyle::Value);
        if (soort == plotlijn) {
            s.setKind(SeriesKind::Line);
        } else if (soort == plottaart) {
            s.setKind(SeriesKind::Pie);
            // Off and on again hands the points their palette colours afresh.
            s.setColorEachPoint(false);
            s.setColorEachPoint(true);
            s.setMarkStyle(MarkStyle::Label);
        }
    }
    // A single series already has its name in the chart title, so it needs no legend.
    chart.setLegendVisible(chart.seriesCount() != 1);
}

} // namespace pm
