/*
 * Computes the geometry of a box plot without painting it. Text sizes from boxplotmaten go into
 * boxplotindeling, which fixes the bitmap and the axis ends; plotkader and boxvak derive the frame
 * and the strip of each box from that layout. boxfiguur then turns one run of values and its
 * statistics into pixel positions within such a strip, for an axis range that verbreedbereik can
 * widen beforehand. No state is kept between calls.
 */
#include "descriptive/boxplot.h"

#include <algorithm>
#include <cmath>

#include "core/errors.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/pixels.h"

namespace pm {

tboxplotmaten boxplotmaten(const ttekstmaat& maat, const QFont& font, const QFont& titelfont, const QString& titel,
                           const QStringList& labels)
{
    tboxplotmaten m;
    m.regelhoogte = maat.hoogte(font) + maat.leading(font);
    m.labelhoogte = maat.hoogte(font);
    m.titel = titel.isEmpty() ? 0 : maat.hoogte(titelfont);
    for (const QString& l : labels)
        m.labelbreedte = std::max(m.labelbreedte, maat.breedte(font, l));
    return m;
}

tboxplotindeling boxplotindeling(const tboxplotmaten& m, bool horizontaal, std::int32_t boxen, bool gesplitst,
                                 QSize scrollbox)
{
    tboxplotindeling d;
    d.horizontaal = horizontaal;
    d.boxen = boxen;
    d.vakmaat = mulChecked(2, m.regelhoogte);
    d.labelhoogte = m.labelhoogte;
    d.labelbreedte = m.labelbreedte;
    d.titelhoogte = m.titel;
    // A split plot gets one and a half strips of extra room: 45 pixels with vakmaat 30.
    if (gesplitst)
        d.titelhoogte = addChecked(d.titelhoogte, mulChecked(3, d.vakmaat) / 2);
    if (horizontaal) {
        // Height follows the number of boxes and width the scroll box. With 3 boxes, vakmaat 30,
        // labelhoogte 14 and titelhoogte 20 the height is 120 + 42 + 20 = 182 and the axis lies at
        // 154.
        const std::int32_t hoogte = addChecked(
            addChecked(mulChecked(addChecked(boxen, 1), d.vakmaat), mulChecked(3, d.labelhoogte)), d.titelhoogte);
        d.bitmap = QSize(scrollbox.width() - 2, hoogte);
        d.as.links = d.labelbreedte + 10;
        d.as.rechts = d.bitmap.width() - 50;
        d.as.onder = d.bitmap.height() - 2 * d.labelhoogte;
        d.as.boven = d.as.onder;
    } else {
        // Here the width grows with the boxes. One strip more than plotkader uses stays free to
        // the right of the frame.
        const std::int32_t breedte =
            addChecked(addChecked(mulChecked(addChecked(boxen, 2), d.vakmaat), d.labelbreedte), 15);
        d.bitmap = QSize(breedte, scrollbox.height() - 2);
        d.as.links = d.labelbreedte + 15;
        d.as.rechts = d.as.links;
        d.as.boven = d.titelhoogte + 15;
        d.as.onder = d.bitmap.height() - d.labelbreedte - 20 - d.titelhoogte;
    }
    return d;
}

tvak plotkader(const tboxplotindeling& d)
{
    const std::int32_t dikte = mulChecked(addChecked(d.boxen, 1), d.vakmaat);
    if (d.horizontaal)
        return {d.as.links, subChecked(d.as.onder, dikte), d.as.rechts, d.as.onder};
    return {d.as.links, d.as.boven, addChecked(d.as.links, dikte), d.as.onder};
}

tvak boxvak(const tboxplotindeling& d, std::int32_t i)
{
    // Boxes count from 0. With vakmaat 30, box 0 is centred 30 from the axis and its strip runs
    // from 15 to 45; horizontal boxes stack upwards from the bottom.
    const std::int32_t midden = mulChecked(addChecked(i, 1), d.vakmaat);
    const std::int32_t half = d.vakmaat / 2;
    if (d.horizontaal) {
        const std::int32_t m = subChecked(d.as.onder, midden);
        return {d.as.links, m - half, d.as.rechts, m + half};
    }
    const std::int32_t m = addChecked(d.as.links, midden);
    return {m - half, d.as.boven, m + half, d.as.onder};
}

int schaaldecimalen(const std::vector<const tvariabele*>& variabelen)
{
    // The result is the smallest number of decimals among the number variables, 0 once an integer
    // or label variable takes part, and 10 if neither kind occurs.
    int n = 10;
    for (const tvariabele* v : variabelen) {
        if (!v)
            continue;
        if (v->soort == soortInteger || v->soort == soortLabel)
            n = 0;
        else if (v->soort == soortNumber)
            n = std::min(n, static_cast<int>(v->decimalen()));
    }
    return n;
}

void verbreedbereik(long double& minimum, long double& maximum)
{
    // A NaN end fails the comparison, so it gets the range 0 to 1 just like reversed or undefined
    // ends.
    if (!(minimum <= maximum) || std::fabs(minimum) >= ongedefinieerd || std::fabs(maximum) >= ongedefinieerd) {
        minimum = 0;
        maximum = 1;
        return;
    }
    // The width is taken before either end moves, so both shift equally: 10 to 20 becomes 9 to 21.
    const long double r = maximum - minimum;
    minimum -= 0.1L * r;
    maximum += 0.1L * r;
}

// Works on the inclusive run eerste to laatste of x, which must be in ascending order because the
// whiskers are found by scanning inwards from both ends.
tboxfiguur boxfiguur(const twaardenlijst& x, const tbesstat& r, const tvak& vak, long double asminimum,
                     long double asmaximum, bool horizontaal, bool uitschieters, bool metinterval,
                     const tlabelmaat& label)
{
    tboxfiguur b;
    const std::int32_t f = r.eerste;
    const std::int32_t l = r.laatste;
    const std::int32_t n = f >= 0 && l >= f ? l - f + 1 : 0;
    if (n == 0)
        return b;
    b.leeg = false;
    const auto w = [&x](std::int32_t i) { return x.at(static_cast<std::size_t>(i)).waarde; };

    const long double schaal = horizontaal
                                   ? deling(static_cast<long double>(vak.rechts) - vak.links, asmaximum - asminimum)
                                   : deling(static_cast<long double>(vak.onder) - vak.boven, asmaximum - asminimum);
    // Vertical positions count down from the maximum: on an axis of 0 to 10 over pixels 100 to
    // 300, the value 10 lands on 100 and 0 on 300.
    const auto positie = [&](long double v) {
        return horizontaal ? addChecked(naarpixel((v - asminimum) * schaal), vak.links)
                           : addChecked(naarpixel((asmaximum - v) * schaal), vak.boven);
    };

    b.begin = horizontaal ? vak.boven : vak.links;
    b.w = (horizontaal ? subChecked(vak.onder, vak.boven) : subChecked(vak.rechts, vak.links)) - 10;
    b.h = b.w / 2;

    const std::int32_t midden = addChecked(b.begin, b.h);
    if (horizontaal) {
        b.labelplek = QPoint(vak.links - 5 - label.breedte, midden - label.hoogte / 2);
    } else {
        b.labelgedraaid = true;
        b.labelplek = QPoint(midden - label.hoogte / 2, vak.onder + label.blanksbreedte + label.breedte);
    }

    const auto kruis = [&](std::int32_t i) {
        b.kruiswaarden.push_back(w(i));
        b.kruisen.push_back(positie(w(i)));
    };
    // Up to four values are shown as separate crosses, without box or whiskers.
    if (n <= 4) {
        for (std::int32_t i = f; i <= l; ++i)
            kruis(i);
        return b;
    }
    b.metbox = true;
    const long double q1 = r.kwartiel1;
    const long double q3 = r.kwartiel3;
    if (uitschieters) {
        // Quartiles of 10 and 20 give limits of -5 and 35.
        b.ondergrens = q1 - 1.5L * (q3 - q1);
        b.bovengrens = q3 + 1.5L * (q3 - q1);
    } else {
        // With the extremes as limits the scans below stop at once, so the whiskers span all
        // values and no crosses follow.
        b.ondergrens = w(f);
        b.bovengrens = w(l);
    }
    std::int32_t a = f;
    while (a < l && w(a) < b.ondergrens)
        ++a;
    std::int32_t e = l;
    while (e > f && w(e) > b.bovengrens)
        --e;
    // A whisker ends at the outermost value within the limits, not at the limit itself.
    b.onderwisker = w(a);
    b.bovenwisker = w(e);

    b.q1 = positie(q1);
    b.q3 = positie(q3);
    b.mediaan = positie(r.mediaan);
    b.onderpixel = positie(b.onderwisker);
    b.bovenpixel = positie(b.bovenwisker);
    // Low outliers are added here and high ones at the end, which keeps the crosses in ascending
    // order.
    for (std::int32_t i = f; i < a; ++i)
        kruis(i);
    if (metinterval) {
        b.interval = true;
        // Half the interval's width: quartiles 10 and 20 with 25 values give 1.5 * 10 / 5 = 3 on
        // either side of the median.
        b.c = checked(1.5L * (q3 - q1) / std::sqrt(static_cast<long double>(n)));
        b.intervalvan = positie(r.mediaan - b.c);
        b.intervaltot = positie(r.mediaan + b.c);
    }
    for (std::int32_t i = e + 1; i <= l; ++i)
        kruis(i);
    return b;
}

} // namespace pm
