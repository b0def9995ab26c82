/*
 * Runs the dice experiments and draws their charts. begin fixes the dice count of the run and
 * clears the results; gooi then adds one throw at a time to the last record and, when an
 * experiment is full, folds that record into the totals and sums of squares. The grids, the
 * exported setup and both charts read this state. The run's own dice count is compared with the
 * setting, so that results are not shown under the wrong totals after the setting changes.
 */
#include "games/dobbelen.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/algprocs.h"
#include "core/assen.h"
#include "core/format.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "platform/random.h"
#include "platform/tcolor.h"

namespace pm {

namespace {

std::int32_t veelvoudboven(std::int32_t m, std::int32_t stap)
{
    // The result lies strictly above m, even when m is itself a multiple: 29 with step 5 gives 30,
    // but 30 gives 35.
    return (m / stap + 1) * stap;
}

} // namespace

std::int32_t maximumworpen(std::int32_t n, std::int32_t stenen)
{
    // A slot can't be hit more often than there are throws, so for small n the axis simply tops
    // out above n: 20 throws give 25.
    if (n < 30)
        return veelvoudboven(n, 5);
    long double m;
    if (stenen >= 3) {
        // The most likely totals of three dice (10 and 11) have probability 27/216.
        const long double p = 0.125L;
        m = 3 * std::sqrt(n * p * (1 - p)) + n * p;
    } else {
        // The mean count of the likeliest slot plus three standard deviations. One and two dice
        // share this branch, as a total of 7 also has probability 1/6. For 60 throws that is 10 +
        // 8.8, rounded to 19, and the axis ends at 25.
        m = 3 * std::sqrt(n / 7.0L) + n / 6.0L;
    }
    const auto r = static_cast<std::int32_t>(roundHalfEven(m));
    return veelvoudboven(r, r < 80 ? 25 : r < 200 ? 50 : 100);
}

QColor slotkleur(int k)
{
    if (k == 12)
        return Qt::red;
    // Three dice have slots up to 15, so slots 13 to 15 reuse the colours of 0 to 2.
    return tcolorToQColor(kleuren[static_cast<std::size_t>(k % 13)]);
}

void tdobbelmodel::wis()
{
    records.clear();
    totalen = {};
    kwadraten = {};
    voltooid = 0;
    worp = 0;
}

void tdobbelmodel::begin()
{
    // The records are counted with this copy, so a later change of the setting can't alter how
    // many slots a running experiment has.
    runstenen = stenen;
    wis();
}

tdobbelmodel::tworp tdobbelmodel::gooi()
{
    tworp w;
    // A zero throw count is what opens a new record. gooi doesn't reset it after the last throw,
    // so the caller sets worp to 0 before the next experiment; throwing on without that would fold
    // the same record into the totals again.
    if (worp == 0) {
        records.emplace_back();
        w.nieuw = true;
    }
    ++worp;
    for (int i = 0; i < runstenen; ++i)
        w.slot += static_cast<int>(programRandom().below(6));
    // Each die adds 0 to 5, so the slot is the total less the dice count: three sixes land in slot
    // 15.
    ++records.back().tellers[static_cast<std::size_t>(w.slot)];
    if (worp >= worpen) {
        w.klaar = true;
        voltooid = static_cast<std::int32_t>(records.size());
        const ttelsom& r = records.back();
        for (int k = 0; k < 5 * runstenen + 1; ++k) {
            const auto a = r.tellers[static_cast<std::size_t>(k)];
            totalen[static_cast<std::size_t>(k)] += a;
            // The sums of squares serve the SD across experiments: counts of 4 and 6 add 16 and
            // 36. The cast makes the product a long double, so it can't overflow a 32-bit integer.
            kwadraten[static_cast<std::size_t>(k)] += static_cast<long double>(a) * a;
        }
    }
    return w;
}

std::unique_ptr<tsetup> tdobbelmodel::maaksetup() const
{
    if (records.empty())
        return nullptr;
    auto set = std::make_unique<tsetup>();
    tvarlist& lijst = set->variabelen();
    const int aantal = 5 * runstenen + 1;
    for (int k = 0; k < aantal; ++k) {
        auto v = std::make_unique<tvariabele>();
        // Variables are named after the total and not the slot: two dice give V2 to V12.
        v->naam = QStringLiteral("V") + QString::number(k + runstenen);
        v->soort = soortInteger;
        lijst.Add(std::move(v));
    }
    lijst.berekenposities();
    set->maakleegpersoon();
    for (const ttelsom& r : records) {
        tpersoon& p = set->nieuwpersoon();
        for (int k = 0; k < aantal; ++k) {
            tgegrecord w;
            w.intwaarde = r.tellers[static_cast<std::size_t>(k)];
            set->zetwaarde(lijst[k], p, w);
        }
    }
    return set;
}

QString tdobbelmodel::experimentcel(int kolom, int rij) const
{
    // Column 1 holds slot 0, hence the shift: with two dice its header is 0 + 2 = 2.
    if (rij == 0)
        return kolom == 0 ? QStringLiteral("exp.") : QString::number(kolom + stenen - 1);
    // Records thrown with another dice count would stand under the wrong headers, so those cells
    // stay empty.
    if (rij > static_cast<int>(records.size()) || runstenen != stenen)
        return {};
    if (kolom == 0)
        return QString::number(rij);
    if (kolom > 5 * stenen + 1)
        return {};
    return QString::number(records[static_cast<std::size_t>(rij - 1)].tellers[static_cast<std::size_t>(kolom - 1)]);
}

QString tdobbelmodel::samenvattingcel(int kolom, int rij) const
{
    if (kolom == 0) {
        switch (rij) {
        case 0: return stenen == 1 ? QStringLiteral("Eyes") : QStringLiteral("Total score");
        case 1: return QStringLiteral("Mean");
        default: return QStringLiteral("SD");
        }
    }
    if (rij == 0)
        return QString::number(kolom + stenen - 1);
    // The column isn't checked here; it must lie from 1 to 19 to stay inside the arrays.
    const auto k = static_cast<std::size_t>(kolom - 1);
    if (rij == 1)
        return voltooid < 1 ? QStringLiteral("...")
                            : format(QStringLiteral("%.2f"), {static_cast<long double>(totalen[k]) / voltooid});
    // A mean needs one completed experiment, an SD two; until then the cell shows dots.
    if (voltooid < 2)
        return QStringLiteral("...");
    const long double sd = sdinstelling(voltooid, kwadraten[k], totalen[k]);
    return sd == ongedefinieerd ? QStringLiteral("...") : format(QStringLiteral("%.2f"), {sd});
}

int tdobbelindeling::midden(int k) const
{
    // Averages the two rounded edges, so labels centre on the slot as painted. With links 50 and a
    // width of 20.5 the edges of slot 0 are 50 and 70, and the middle is 60.
    const auto a = roundHalfEven(links + k * slotbreedte);
    const auto b = roundHalfEven(links + (k + 1) * slotbreedte);
    return static_cast<int>((a + b) / 2);
}

QRect tdobbelindeling::staaf(int k, std::int32_t aantal) const
{
    // The margin on each side is 5 less the dice count: 4 pixels for one die, 2 for three, whose
    // slots are narrower.
    const int x1 = static_cast<int>(roundHalfEven(links + k * slotbreedte)) + 5 - stenen;
    const int x2 = static_cast<int>(roundHalfEven(links + (k + 1) * slotbreedte)) - 5 + stenen;
    // Scales the count to the frame's height: with onder 200, boven 40 and maximum 20, a count of
    // 5 puts the top at 200 - 5 * 160 / 20 = 160.
    const int y = static_cast<int>(roundHalfEven(onder - static_cast<long double>(aantal) * (onder - boven) / maximum));
    return QRect(QPoint(x1, y), QPoint(x2 - 1, onder - 1));
}

tdobbelindeling dobbelindeling(QSize vak, int stenen, std::int32_t maximum, int th, int asbreedte)
{
    tdobbelindeling d;
    d.stenen = stenen;
    d.th = th;
    // staaf divides by the maximum, so it is kept at 1 or more.
    d.maximum = std::max(1, maximum);
    d.links = asbreedte + 10 + 10 * stenen;
    d.boven = 2 * th;
    d.onder = vak.height() - 4 * th;
    d.rechts = vak.width() - 20;
    // The width stays fractional and is rounded only per edge, so rounding errors don't add up
    // across the slots. A picture 400 wide with asbreedte 30 and one die gives (380 - 50) / 6 =
    // 55.
    d.slotbreedte = static_cast<long double>(d.rechts - d.links) / (5 * stenen + 1);
    return d;
}

std::int32_t sommaximum(const tdobbelmodel& m)
{
    // Up to the first record both charts use the same scale; after that the axis follows the
    // largest total, so 29 gives 30 and 30 gives 50.
    if (m.records.size() <= 1)
        return maximumworpen(m.worpen, m.stenen);
    std::int32_t groot = 0;
    for (int k = 0; k <= 5 * m.stenen + 1 && k < 19; ++k)
        groot = std::max(groot, m.totalen[static_cast<std::size_t>(k)]);
    return veelvoudboven(groot, groot < 30 ? 5 : groot < 80 ? 25 : 100);
}

namespace {

// The axis, the frame and the two label rows; the layout it drew on.
tdobbelindeling tekenkader(QPainter& c, QSize vak, const tdobbelmodel& m, std::int32_t maximum, bool som)
{
    c.setFont(asfont());
    const int th = c.fontMetrics().height();
    t_as as;
    as.minimum = 0;
    as.maximum = maximum;
    as.aantalintervallen = 5;
    // The label width depends on the font and the axis range, so both are set before measuring,
    // and the layout follows from the result.
    const int asbreedte = as.labelbreedte(c);
    const tdobbelindeling d = dobbelindeling(vak, m.stenen, maximum, th, asbreedte);
    as.links = as.rechts = d.links;
    as.boven = d.boven;
    as.onder = d.onder;
    c.setPen(Qt::black);
    as.teken(c, 1, 1, QString());
    c.setBrush(Qt::NoBrush);
    c.drawRect(QRect(QPoint(d.links, d.boven), QPoint(d.rechts, d.onder)));
    const int rij1 = d.onder + th / 2;
    const int rij2 = d.onder + (5 * th) / 3;
    int einde = static_cast<int>(roundHalfEven(d.links + d.slotbreedte / 2 - 10));
    const QString naam = m.stenen == 1 ? QStringLiteral("Eyes") : QStringLiteral("Total score");
    const QString freq = QStringLiteral("Frequency");
    if (som) {
        einde -= 15;
        // The captions are right-aligned to einde, so keeping it at least as wide as the longer
        // text stops them from running off the left side.
        einde = std::max({einde, c.fontMetrics().horizontalAdvance(naam), c.fontMetrics().horizontalAdvance(freq)});
    }
    c.drawText(QRect(einde - 200, rij1, 200, th), Qt::AlignRight | Qt::AlignTop, naam);
    c.drawText(QRect(einde - 200, rij2, 200, th), Qt::AlignRight | Qt::AlignTop, freq);
    for (int k = 0; k < m.aantalslots(); ++k) {
        const int x = d.midden(k);
        c.drawLine(x, d.onder, x, d.onder + th / 2);
        const QString t = format(QStringLiteral(" %d "), {k + m.stenen});
        const int b = c.fontMetrics().horizontalAdvance(t);
        c.drawText(QRect(x - b / 2, rij1, b, th), Qt::AlignCenter, t);
    }
    return d;
}

void tekenaantal(QPainter& c, const tdobbelindeling& d, int k, std::int32_t aantal)
{
    const QString t = format(QStringLiteral(" %d "), {static_cast<int>(aantal)});
    const int b = c.fontMetrics().horizontalAdvance(t);
    // The same height as the "Frequency" caption, so the counts line up with it.
    const QRect r(d.midden(k) - b / 2, d.onder + (5 * d.th) / 3, b, d.th);
    c.fillRect(r, Qt::white);
    c.setPen(Qt::black);
    c.drawText(r, Qt::AlignCenter, t);
}

} // namespace

void tekenworpen(QImage& beeld, const tdobbelmodel& m, const QColor& achtergrond)
{
    beeld.fill(achtergrond);
    QPainter c(&beeld);
    const tdobbelindeling d = tekenkader(c, beeld.size(), m, maximumworpen(m.worpen, m.stenen), false);
    // Bars need a current experiment thrown with the dice count on display; otherwise the counts
    // show as 0. A finished experiment stays visible until worp goes back to 0.
    const bool bezig = m.worp > 0 && !m.records.empty() && m.runstenen == m.stenen;
    for (int k = 0; k < m.aantalslots(); ++k) {
        const std::int32_t a = bezig ? m.records.back().tellers[static_cast<std::size_t>(k)] : 0;
        if (a > 0)
            c.fillRect(d.staaf(k, a), slotkleur(k));
        tekenaantal(c, d, k, a);
    }
}

void tekenworpensom(QImage& beeld, const tdobbelmodel& m, const QColor& achtergrond)
{
    beeld.fill(achtergrond);
    QPainter c(&beeld);
    const tdobbelindeling d = tekenkader(c, beeld.size(), m, sommaximum(m), true);
    const bool geldig = m.runstenen == m.stenen;
    for (int k = 0; k < m.aantalslots(); ++k) {
        const std::int32_t a = geldig ? m.totalen[static_cast<std::size_t>(k)] : 0;
        if (a > 0) {
            c.setPen(Qt::black);
            c.setBrush(slotkleur(k));
            // The outline adds a pixel at the right and bottom, so the bar's lower edge falls on
            // the frame line.
            c.drawRect(d.staaf(k, a));
        }
        tekenaantal(c, d, k, a);
    }
}

} // namespace pm
