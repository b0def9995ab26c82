/*
 * Turns the state of a smoking experiment into three pictures: the stem-and-leaf panel, the
 * survival chart and the statistics table. Each picture has a layout function, which computes
 * texts, boxes and lines from the model and a text measure, and a paint function, which puts that
 * result on a QPainter. A font given to a paint function must be the one used for the layout, as
 * the positions come from measured widths. The chart computes its curves with overleving, while
 * the other two pictures read results held by the model.
 */
#include "experiments/sigaretbeeld.h"

#include <QPainter>
#include <algorithm>

#include "core/format.h"
#include "core/numbers.h"
#include "core/tekstmaat.h"

namespace pm {

namespace {

// y is the top of the row, whereas QPainter::drawText with a point expects the baseline, so the
// ascent is added here and both values are kept.
tsigarettekst tekstop(int x, int y, const QString& s, int ascent, bool vet = false)
{
    return {QPoint(x, y), y + ascent, s, vet};
}

// The line break makes this a text of two lines, which the legend boxes allow for in their height.
QString legendatekst(bool vrouw, std::int32_t sigaretten)
{
    return (vrouw ? QStringLiteral("Women :") : QStringLiteral("Men :")) + QLatin1Char('\n') +
           sigarettentekst(sigaretten);
}

} // namespace

// Works in rows of height h: the headings at 1h to 3h, "Age" at 5h, the stems from 6h on and the
// results below them. Group 1 takes the left half, from 0 to m, and group 2 the right half, from m
// to 2m.
tsigaretstamvorm sigaretstamvorm(const tsigaret& model, bool tonen, QSize vak, const QFont& font,
                                 const ttekstmaat& maat)
{
    tsigaretstamvorm v;
    v.vak = vak;
    v.leeg = !tonen;
    v.t = maat.hoogte(font);
    // A row gets one and a half text heights when the box is higher than fifteen text heights,
    // otherwise a thirteenth of the box. With t = 16 a box of 400 gives 24, and a box of 200 gives
    // 15.
    v.h = 15 * v.t < vak.height() ? 3 * v.t / 2 : vak.height() / 13;
    v.w = maat.breedte(font, QStringLiteral("100"));
    v.m = vak.width() / 2;
    // The measures above are filled in even for an empty panel; only the two halves stay without
    // texts and leaves.
    if (v.leeg)
        return v;
    const int h = v.h, w = v.w, m = v.m, a = maat.ascent(font);
    QFont vet = font;
    vet.setBold(true);
    // After the hundredth person; at Normal and Fast the counter is already back at 0.
    const bool klaar = model.experimentklaar() || (model.persoon == 0 && !model.records.empty());
    for (int g = 0; g < 2; ++g) {
        const trookgroep& r = model.groepen[static_cast<std::size_t>(g)];
        tsigaretstamhelft& helft = v.groepen[static_cast<std::size_t>(g)];
        const int x0 = g == 0 ? 5 : m;
        const int links = g == 0 ? 0 : m;
        const int einde = m * (g + 1);
        helft.teksten.push_back(tekstop(x0, h, g == 0 ? QStringLiteral("Group 1") : QStringLiteral("Group 2"), a));
        helft.teksten.push_back(tekstop(x0, 2 * h, groepstekst(r.vrouw), a));
        helft.teksten.push_back(tekstop(x0, 3 * h, sigarettentekst(r.sigaretten), a));
        helft.teksten.push_back(tekstop(x0, 5 * h, QStringLiteral("Age"), maat.ascent(vet), true));
        // A death at 110 has a stem of its own below the ten decades.
        helft.stammen = r.rijen[11].empty() ? 10 : 11;
        helft.stamlijn = QLine(links + w, 6 * h, links + w, 6 * h + helft.stammen * h);
        for (int k = 1; k <= helft.stammen; ++k) {
            const int y = 6 * h + (k - 1) * h;
            const QString stam = QString::number(k) + QLatin1Char(' ');
            // The label ends at the stem line, and its trailing space keeps the digits clear of
            // that line.
            helft.teksten.push_back(tekstop(links + w - maat.breedte(font, stam), y, stam, a));
            int x = links + w + 5;
            for (const tblad& b : r.rijen[static_cast<std::size_t>(k)]) {
                // Leaves stop at the edge of the half, and those starting within w of it become
                // dots. With links = 0, m = 200 and w = 24 the first leaf starts at x = 29, digits
                // appear up to x = 175 and dots from 176 to 199.
                if (x >= einde)
                    break;
                const QString s = x >= einde - w ? QStringLiteral(".") : QString::number(b.cijfer);
                const int bw = maat.breedte(font, s);
                helft.bladeren.push_back({QRect(x, y, bw, v.t), y + a, s, b.roken});
                x += bw;
            }
        }
        if (klaar) {
            // One free row separates the results from the stems: ten stems end at 16h and the mean
            // stands at 17h, while eleven end at 17h and push it to 18h.
            const int y = 6 * h + 11 * h + (helft.stammen - 10) * h;
            // Dividing by sigaretpersonen gives a mean only for a full group, hence the test on
            // klaar.
            helft.teksten.push_back(
                tekstop(links + w, y, format(QStringLiteral("mean  %8.2f"), {r.somleeftijd / sigaretpersonen}), a));
            helft.teksten.push_back(
                tekstop(links + w, y + h, format(QStringLiteral("Died of smoking %d"), {r.rookdoden}), a));
        }
    }
    return v;
}

void tekensigaretstam(QPainter& p, const tsigaretstamvorm& v, const QFont& font)
{
    p.fillRect(QRect(QPoint(0, 0), v.vak), Qt::white);
    if (v.leeg)
        return;
    QFont vet = font;
    vet.setBold(true);
    p.setPen(Qt::black);
    for (const tsigaretstamhelft& helft : v.groepen) {
        for (const tsigarettekst& t : helft.teksten) {
            p.setFont(t.vet ? vet : font);
            p.drawText(QPoint(t.plek.x(), t.basislijn), t.tekst);
        }
        // The loop above leaves the font of its last text set, while the leaves were measured in
        // the plain one.
        p.setFont(font);
        p.drawLine(helft.stamlijn);
        for (const tsigaretblad& b : helft.bladeren) {
            // The box is filled before its digit is drawn, as the fill would otherwise cover the
            // digit.
            p.fillRect(b.vak, b.roken ? QColor(255, 0, 0) : QColor(Qt::white));
            p.drawText(QPoint(b.vak.x(), b.basislijn), b.tekst);
        }
    }
}

// The inverse of the division into places in sigaretoverlevingsvorm. With a margin of 4, an
// indicator of 16, a text of 100 and four entries to a row this gives 4 + 4 * 128 = 516; there
// (516 - 4) / 4 = 128 again, and a box of 124 holds indicator, text and two margins.
int sigaretlegendabreedte(const QFont& legendafont, int indicator, const ttekstmaat& maat, int perrij)
{
    const int tekst = maat.breedte(legendafont, sigarettentekst(sigaretmaxsigaretten));
    return sigaretlegendamarge + perrij * (indicator + tekst + 3 * sigaretlegendamarge);
}

// Swatch and curve both take their colour from here by legend index, so they match. An index
// outside 0 to 3 is clamped to the nearest entry.
QColor sigaretlegendakleur(int post)
{
    static const QColor kleuren[sigaretlegendaposten] = {QColor(0, 128, 0), QColor(0, 255, 0), QColor(255, 0, 255),
                                                         QColor(255, 255, 0)};
    return kleuren[std::clamp(post, 0, sigaretlegendaposten - 1)];
}

tsigaretoverlevingsvorm sigaretoverlevingsvorm(const tsigaret& model,
                                               const std::array<bool, sigaretlegendaposten>& aangevinkt, QSize vak,
                                               const QFont& asfont, const QFont& legendafont, const ttekstmaat& maat,
                                               int perrij)
{
    tsigaretoverlevingsvorm v;
    v.vak = vak;
    const trookgroep& g1 = model.groepen[0];
    const trookgroep& g2 = model.groepen[1];
    v.legenda[0] = {legendatekst(g1.vrouw, 0), true, {}};
    // With 0 cigarettes this entry would carry the same text as the non-smokers' one, so it is
    // hidden. Entry 3 follows the same rule for group 2.
    v.legenda[1] = {legendatekst(g1.vrouw, g1.sigaretten), g1.sigaretten != 0, {}};
    // Two groups of one sex share the non-smokers' curve.
    v.legenda[2] = {legendatekst(g2.vrouw, 0), g1.vrouw != g2.vrouw, {}};
    v.legenda[3] = {legendatekst(g2.vrouw, g2.sigaretten), g2.sigaretten != 0, {}};

    // Four places side by side, a quarter of the box each, or two rows of two halves; the yellow
    // entry takes the fuchsia one's place when that is hidden. A hidden lime entry leaves its
    // place empty.
    perrij = std::clamp(perrij, 1, sigaretlegendaposten);
    // Rounds up, so that a partly filled row counts: three entries to a row give (4 + 2) / 3 = 2
    // rows.
    const int rijen = (sigaretlegendaposten + perrij - 1) / perrij;
    const int regel = maat.hoogte(legendafont) + maat.leading(legendafont);
    const int plaats = std::max(0, vak.width() - sigaretlegendamarge) / perrij;
    const int legendahoogte = 2 * regel + 2 * sigaretlegendamarge;
    for (int i = 0; i < sigaretlegendaposten; ++i) {
        const int k = i == 3 && !v.legenda[2].zichtbaar ? 2 : i;
        // k gives the column as its remainder and the row as its quotient. With two to a row, k =
        // 3 lands in column 1 of row 1.
        v.legenda[static_cast<std::size_t>(i)].vak =
            QRect(sigaretlegendamarge + (k % perrij) * plaats,
                  sigaretlegendamarge + (k / perrij) * (legendahoogte + sigaretlegendamarge),
                  plaats - sigaretlegendamarge, legendahoogte);
    }
    // Equals the bottom edge of the last row of boxes, as the margin above the first row is
    // counted in; the plot starts one text height below it.
    const int legendaonder = rijen * (legendahoogte + sigaretlegendamarge);

    t_as& h = v.assen.horizontaal;
    t_as& vert = v.assen.verticaal;
    h.horizontaal = 1;
    h.minimum = 15;
    h.maximum = 105;
    // Nine intervals over 90 years here, and ten over 100 percent below, make both axes step by
    // ten.
    h.aantalintervallen = 9;
    vert.minimum = 0;
    vert.maximum = 100;
    vert.aantalintervallen = 10;
    v.assen.zethoogte(maat);
    const int t = maat.hoogte(asfont);
    const int honderd = maat.breedte(asfont, QStringLiteral("100"));
    vert.links = vert.rechts = 3 * honderd + t;
    vert.boven = legendaonder + t;
    vert.onder = vak.height() - 3 * t;
    h.links = vert.links;
    h.rechts = vak.width() - honderd;
    h.boven = h.onder = vert.onder;
    v.leeftijdas = h.indeling(true, QStringLiteral("Age"), asfont, maat);
    v.procentas = vert.indeling(true, QStringLiteral("Percentage surviving"), asfont, maat);
    v.raster = v.assen.rasterlijnen();

    // The curves share the age axis' scale, 15 to 105: past 105 fewer than one in ten
    // thousand live, and the axis ends there.
    const long double plotb = h.rechts - h.links, ploth = vert.onder - vert.boven;
    for (int i = 0; i < sigaretlegendaposten; ++i) {
        if (!v.legenda[static_cast<std::size_t>(i)].zichtbaar || !aangevinkt[static_cast<std::size_t>(i)])
            continue;
        // Entries 0 and 1 belong to the first group, 2 and 3 to the second; the even ones take the
        // non-smokers' column S0 and the odd ones S1.
        const trookgroep& g = model.groepen[static_cast<std::size_t>(i / 2)];
        // Computed from the group's present sex and number of cigarettes, not read from g.tabel,
        // so the curve does not depend on a run.
        const toverleving tabel = overleving(g.vrouw, g.sigaretten);
        const auto& S = i % 2 == 0 ? tabel.S0 : tabel.S1;
        tsigaretkromme k;
        k.post = i;
        k.punten.reserve(91);
        // The curve starts at age 15 with the full 100 percent, without reading the table. The
        // loop adds ages 16 to 105, which makes the 91 points reserved.
        k.punten.emplace_back(h.links, vert.boven);
        // On a plot 450 wide and 300 high, age 60 lies 45 * 450 / 90 = 225 to the right of the
        // axis, and 850 survivors out of 1000 lie 255 above the bottom.
        for (int leeftijd = 16; leeftijd <= 105; ++leeftijd)
            k.punten.emplace_back(
                h.links + static_cast<int>(roundHalfEven((leeftijd - 15) * plotb / 90)),
                vert.onder - static_cast<int>(roundHalfEven(S[static_cast<std::size_t>(leeftijd)] / 1000 * ploth)));
        v.krommen.push_back(std::move(k));
    }
    return v;
}

// Paints from back to front: swatches, dotted grid, axes, and the curves last so that they stay on
// top. The layout is not const because its axes borrow the painter during the call.
void tekensigaretoverleving(QPainter& p, tsigaretoverlevingsvorm& v)
{
    p.fillRect(QRect(QPoint(0, 0), v.vak), Qt::white);
    // The swatches the legend's check boxes stand on.
    for (int i = 0; i < sigaretlegendaposten; ++i)
        if (const tsigaretlegendapost& l = v.legenda[static_cast<std::size_t>(i)]; l.zichtbaar)
            p.fillRect(l.vak, sigaretlegendakleur(i));
    t_as& h = v.assen.horizontaal;
    t_as& vert = v.assen.verticaal;
    p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
    for (int y : v.raster)
        p.drawLine(h.links, y, h.rechts, y);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    v.assen.canvas = &p;
    h.teken(p, 1, 1, QStringLiteral("Age"));
    vert.teken(p, 1, 1, QStringLiteral("Percentage surviving"));
    // The painter belongs to the caller, so the layout must not keep a pointer to it after the
    // axes are drawn.
    v.assen.canvas = nullptr;
    for (const tsigaretkromme& k : v.krommen) {
        p.setPen(QPen(sigaretlegendakleur(k.post), 2));
        p.drawPolyline(k.punten.data(), static_cast<int>(k.punten.size()));
    }
}

// Matches the stored position only, not the area a cell covers: cel(0, 1) gives "Experiment " but
// cel(0, 2) is empty.
QString tsigaretstatistiekvorm::cel(int rij, int kolom) const
{
    for (const tsigaretcel& c : cellen)
        if (c.rij == rij && c.kolom == kolom)
            return c.tekst;
    return {};
}

tsigaretstatistiekvorm sigaretstatistiekvorm(const tsigaret& model, const QFont& font, const ttekstmaat& maat)
{
    tsigaretstatistiekvorm v;
    const int rand = 6;
    const int rh = maat.hoogte(font) + maat.leading(font) + rand;
    const int eerste = maat.breedte(font, QStringLiteral("Life expectancy")) + 2 * rand;
    // kb becomes the width of each of the four value columns: the widest of their texts, or half
    // the spanning heading, rounded up. A heading 70 wide needs 82 with its borders, so (70 + 12 +
    // 1) / 2 = 41.
    int kb = maat.breedte(font, QStringLiteral("Group 1"));
    for (const char* s : {"Group 2", "100.0", "Total"})
        kb = std::max(kb, maat.breedte(font, QString::fromLatin1(s)));
    kb += 2 * rand;
    // "Experiment " over two columns must fit as well.
    kb = std::max(kb, (maat.breedte(font, QStringLiteral("Experiment ")) + 2 * rand + 1) / 2);
    // The left edge of a column; x(5) is the right edge of the whole table.
    const auto x = [&](int kolom) { return kolom == 0 ? 0 : eerste + (kolom - 1) * kb; };
    const auto vak = [&](int rij, int kolom, int kolommen) {
        return QRect(x(kolom), rij * rh, x(kolom + kolommen) - x(kolom), rh);
    };
    // The extra pixel leaves room for the closing lines at x(5) and 4 * rh.
    v.vak = QSize(x(5) + 1, 4 * rh + 1);
    v.cellen.push_back({0, 1, vak(0, 1, 2), QStringLiteral("Experiment "), false});
    v.cellen.push_back({0, 3, vak(0, 3, 2), QStringLiteral("Total"), false});
    for (int k = 1; k <= 4; ++k)
        v.cellen.push_back(
            {1, k, vak(1, k, 1), k % 2 == 1 ? QStringLiteral("Group 1") : QStringLiteral("Group 2"), false});
    v.cellen.push_back({2, 0, vak(2, 0, 1).adjusted(rand, 0, 0, 0), QStringLiteral("Life expectancy"), true});
    v.cellen.push_back({3, 0, vak(3, 0, 1).adjusted(rand, 0, 0, 0), QStringLiteral("Died of smoking"), true});
    // statistiek takes the column first. Its results move down past the two heading rows and right
    // past the titles, and an empty text gets no cell.
    for (int rij = 0; rij < 2; ++rij)
        for (int k = 0; k < 4; ++k)
            if (const QString s = model.statistiek(k, rij); !s.isEmpty())
                v.cellen.push_back({rij + 2, k + 1, vak(rij + 2, k + 1, 1), s, false});

    // The grid: a frame, the rows, and the columns (the headings' spans have no line in them).
    const int rechts = x(5), onder = 4 * rh;
    // The line under the first row starts at x(1), so the empty corner above the row titles stays
    // one box two rows high.
    for (int rij = 0; rij <= 4; ++rij)
        v.lijnen.emplace_back(rij == 1 ? x(1) : 0, rij * rh, rechts, rij * rh);
    for (int k = 0; k <= 5; ++k)
        v.lijnen.emplace_back(x(k), k == 2 || k == 4 ? rh : 0, x(k), onder);
    return v;
}

void tekensigaretstatistiek(QPainter& p, const tsigaretstatistiekvorm& v, const QFont& font, const QColor& achtergrond)
{
    p.fillRect(QRect(QPoint(0, 0), v.vak), achtergrond);
    p.setFont(font);
    p.setPen(QColor(128, 128, 128));
    for (const QLine& l : v.lijnen)
        p.drawLine(l);
    p.setPen(Qt::black);
    for (const tsigaretcel& c : v.cellen)
        p.drawText(c.vak, (c.links ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, c.tekst);
}

} // namespace pm
