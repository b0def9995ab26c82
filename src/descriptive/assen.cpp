/*
 * Lays out a class axis and a count axis in pixels and paints them at a given offset. maakindeling
 * turns a class definition into labels, intervals and the height of the axis line, while
 * meetlabels turns a maximum into six count labels and a left margin. The teken methods only read
 * those results, so measuring has to come first. Measuring and painting both run under a tasfont,
 * so the widths used for spacing belong to the font that is drawn.
 */
#include "descriptive/assen.h"

#include <QPainter>
#include <algorithm>

#include "core/errors.h"
#include "core/format.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/variabele.h"
#include "descriptive/pixels.h"

namespace pm {

tasfont::tasfont(QFont& font) : font_(font)
{
    // Without settings the fields keep their zero defaults, so the destructor changes nothing
    // either.
    if (!instelling)
        return;
    // Both settings are remembered here so that the destructor undoes exactly what was applied,
    // even if the settings change in between.
    extra_ = instelling->selbol_extra_assen;
    vet_ = instelling->aan(sw::selbol_asbold);
    // Qt accepts only point sizes above zero, hence the floor of 1.
    if (extra_ != 0)
        font_.setPointSize(std::max(1, font_.pointSize() + extra_));
    if (vet_)
        font_.setBold(true);
}

tasfont::~tasfont()
{
    if (extra_ != 0)
        font_.setPointSize(std::max(1, font_.pointSize() - extra_));
    if (vet_)
        font_.setBold(false);
}

namespace {

int breedte(const ttekstmaat& maat, const QFont& font, const QStringList& l, int i)
{
    // An index outside the list counts as width 0, so callers can pass count - 1 for an empty
    // list.
    return i >= 0 && i < l.size() ? maat.breedte(font, l[i]) : 0;
}


} // namespace

void t_xas::maakindeling(std::int32_t linkergrens, std::int32_t rechtergrens, std::int32_t basislijn,
                         tindeling& indeling, QFont& font, const ttekstmaat& maat)
{
    tasfont groter(font);
    labels.clear();
    intervallen_.clear();
    verspringend = false;
    links = linkergrens + 10;
    rechts = rechtergrens - 5;
    const tvariabele* v = indeling.eigenaar;
    const int soort = v ? v->soort : 0;
    bool vrij = false;

    // Categories have no bounds: each title names a whole interval and stands under its middle.
    if (soort == soortMultiple || soort == soortLabel) {
        gecentreerd = true;
        labels = indeling.titels;
    } else if (indeling.soort == 0) {
        const long double s = indeling.vast.start;
        const long double w = indeling.vast.breedte;
        const int n = std::max<int>(0, indeling.vast.aantal);
        const std::int64_t rw = (soort == soortInteger || soort == soortNumber) ? roundHalfEven(checked(w)) : 0;
        if (soort == soortInteger || soort == soortNumber) {
            // Classes of width 1 over whole numbers hold one value each, so the value itself is
            // the label: start 3 with four classes gives 3, 4, 5, 6.
            gecentreerd = rw == 1 && (soort == soortInteger || v->geheel != 0);
            if (gecentreerd) {
                const std::int64_t rs = roundHalfEven(checked(s));
                for (int i = 0; i < n; ++i)
                    labels << QString::number(rs + i);
            } else if (soort == soortInteger) {
                // Other classes are labelled at their bounds, one more than there are classes:
                // start 0, width 5 and three classes give 0, 5, 10, 15.
                for (int i = 0; i <= n; ++i)
                    labels << QString::number(roundHalfEven(checked(s + static_cast<long double>(i) * rw)));
            } else {
                const int d = v->klassedecimalen(s, w);
                for (int i = 0; i <= n; ++i)
                    labels << format(QStringLiteral("%1.*f "), {d, s + static_cast<long double>(i) * w});
            }
        } else {
            // With no labels the shared part below makes no intervals and sets aantalintervallen
            // to 1.
            gecentreerd = false;
        }
    } else if (indeling.soort == 1) {
        // Free bounds are placed to scale here, so the equal spacing further down is skipped.
        vrij = true;
        gecentreerd = false;
        indeling.vrij.maakobjects();
        const int count = indeling.vrij.Count();
        std::vector<long double> waarden;
        for (int k = 0; k < count; ++k) {
            labels << indeling.vrij.tekst(k);
            const auto& o = indeling.vrij.object(k);
            waarden.push_back(o ? o->waarde : ongedefinieerd);
        }
        // The last label is centred on the last bound, so half its width must fit before the right
        // limit.
        rechts = rechtergrens - breedte(maat, font, labels, count - 1) / 2;
        const std::int64_t W = static_cast<std::int64_t>(rechts) - links;
        // Equal first and last bounds give no scale: every bound then stands at the left end.
        std::vector<std::int32_t> x(static_cast<std::size_t>(count), links);
        if (count > 1 && waarden.back() != waarden.front()) {
            // Position is proportional to value: bounds 0, 10 and 40 with links 50 and W 400 land
            // on 50, 150 and 450.
            for (int k = 0; k < count; ++k)
                x[static_cast<std::size_t>(k)] = naarpixel((waarden[static_cast<std::size_t>(k)] - waarden.front()) *
                                                               static_cast<long double>(W) /
                                                               (waarden.back() - waarden.front()) +
                                                           links);
        }
        for (int k = 0; k + 1 < count; ++k) {
            const auto a = x[static_cast<std::size_t>(k)], b = x[static_cast<std::size_t>(k + 1)];
            intervallen_.push_back({a, b});
            // One label wider than the distance to the next bound is enough to put all labels on
            // two levels.
            if (maat.breedte(font, labels[k]) > b - a)
                verspringend = true;
        }
        // The last bound gets an interval of zero width, so that labels and intervals stay equal
        // in number and teken can pair them by index.
        if (count > 0)
            intervallen_.push_back({x.back(), x.back()});
        aantalintervallen = std::max(count - 1, 1);
    } else {
        gecentreerd = false;
    }

    if (!vrij) {
        const int count = static_cast<int>(labels.size());
        aantalintervallen = gecentreerd ? std::max(count, 1) : std::max(count - 1, 1);
        if (!gecentreerd)
            rechts = rechtergrens - breedte(maat, font, labels, count - 1) / 2 - 5;
        const std::int64_t W = static_cast<std::int64_t>(rechts) - links;
        for (int i = 0; i < count; ++i) {
            // Multiplying before dividing keeps rounding from piling up and lets neighbours share
            // a border: links 10, W 100 and three intervals give 10-43, 43-76, 76-110. With labels
            // at bounds, the last interval starts at rechts and only its left end is drawn.
            intervallen_.push_back({static_cast<std::int32_t>(links + W * i / aantalintervallen),
                                    static_cast<std::int32_t>(links + W * (i + 1) / aantalintervallen)});
            if (maat.breedte(font, labels[i]) > W / aantalintervallen)
                verspringend = true;
        }
    }

    asy = asyeind = basislijn - teksthoogte * (verspringend ? 6 : 5);
}

tasinterval t_xas::interval(int i) const
{
    if (i < 0 || i >= static_cast<int>(intervallen_.size()))
        throw RangeError();
    return intervallen_[static_cast<std::size_t>(i)];
}

void t_xas::teken(QPainter& p, std::int32_t x0, std::int32_t y0, bool metlabels) const
{
    tapparaatmaat maat(p.device());
    teken(p, x0, y0, metlabels, maat);
}

void t_xas::teken(QPainter& p, std::int32_t x0, std::int32_t y0, bool metlabels, const ttekstmaat& maat) const
{
    // The enlarging is done on a copy; the painter's font changes only through setFont.
    QFont f = p.font();
    {
        tasfont groter(f);
        p.setFont(f);
        p.drawLine(x0 + links, y0 + asy, x0 + rechts, y0 + asyeind);
        const int ascent = maat.ascent(f);
        for (int i = 0; i < static_cast<int>(intervallen_.size()) && i < labels.size(); ++i) {
            const tasinterval e = intervallen_[static_cast<std::size_t>(i)];
            const std::int32_t x = x0 + (gecentreerd ? (e.links + e.rechts) / 2 : e.links);
            // Odd labels drop one text line when staggered, and their tick is lengthened from 5 to
            // 15 pixels to reach them.
            const bool tweede = verspringend && i % 2 == 1;
            p.drawLine(x, y0 + asy, x, y0 + asy + (tweede ? 15 : 5));
            if (metlabels) {
                // drawText expects the baseline, so the ascent is added to the top of the text.
                const int top = y0 + asy + (tweede ? 2 : 1) * teksthoogte;
                p.drawText(x - maat.breedte(f, labels[i]) / 2, top + ascent, labels[i]);
            }
        }
    }
    // The inner block has ended, so tasfont has already undone its changes to f before it goes
    // back to the painter.
    p.setFont(f);
}

void t_yas::meetlabels(QFont& font, const tindeling&, long double maximum, const ttekstmaat& maat)
{
    labels.clear();
    labelbreedte = 0;
    tasfont groter(font);
    const std::int64_t m = roundHalfEven(checked(maximum));
    for (int i = 0; i <= 5; ++i) {
        // Labels run from the maximum down to 0, the order in which teken walks down the axis: 50
        // gives 50, 40, 30, 20, 10, 0.
        QString l = QString::number(m * (5 - i) / 5);
        if (procent)
            l += QLatin1Char('%');
        labels << l;
        labelbreedte = std::max(labelbreedte, maat.breedte(font, l));
    }
    labelbreedte += 10;
    asx = labelbreedte;
    boven = teksthoogte + 10;
}

void t_yas::teken(QPainter& p, std::int32_t x0, std::int32_t y0, std::int32_t rechtsx, const tindeling& indeling) const
{
    tapparaatmaat maat(p.device());
    teken(p, x0, y0, rechtsx, indeling, maat);
}

void t_yas::teken(QPainter& p, std::int32_t x0, std::int32_t y0, std::int32_t rechtsx, const tindeling& indeling,
                  const ttekstmaat& maat) const
{
    const bool metlabels = indeling.soort != 1;
    QFont f = p.font();
    {
        tasfont groter(f);
        p.setFont(f);
        const int ax = x0 + labelbreedte;
        // An outline drawn by drawRect reaches one pixel past the QRect, so the corners are taken
        // one less to end on rechtsx and onder.
        p.drawRect(QRect(QPoint(ax, y0 + boven), QPoint(rechtsx - 1, y0 + onder - 1)));
        const QPen pen = p.pen();
        for (int i = 0; i <= 5; ++i) {
            // Needs onder to be set. With boven 10 and onder 210 the ticks lie at 10, 50, 90, 130,
            // 170 and 210, before y0 is added.
            const std::int32_t y = static_cast<std::int32_t>(static_cast<std::int64_t>(onder - boven) * i / 5) + boven +
                                   y0;
            p.drawLine(ax - 5, y, ax + 5, y);
            // The frame already draws the top and bottom lines, so only the four between them get
            // a grey grid line.
            if (i > 0 && i < 5) {
                QPen grijs = pen;
                grijs.setColor(QColor(0xC0, 0xC0, 0xC0));
                p.setPen(grijs);
                p.drawLine(ax + 5, y, rechtsx, y);
                // Back to black before the label and the next tick are drawn; the painter still
                // has this pen after the call.
                QPen zwart = pen;
                zwart.setColor(Qt::black);
                p.setPen(zwart);
            }
            if (metlabels && i < labels.size()) {
                const int top = y - maat.hoogte(f) / 2;
                p.drawText(ax - maat.breedte(f, labels[i]) - 10, top + maat.ascent(f), labels[i]);
            }
        }
    }
    p.setFont(f);
}

} // namespace pm
