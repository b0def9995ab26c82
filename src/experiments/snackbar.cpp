/*
 * Simulates a snack bar where arriving customers queue for several workers, and draws a clock for
 * the elapsed time. start clears the run and draws the first arrival; each volgendestap then
 * advances one minute, in which speelsimulatie handles the arrivals in order of time and bijwerken
 * ends services and hands waiting customers to free workers. For a busy worker eind is the end of
 * the service, for a free one the moment idling began. The text methods read the totals left by
 * the last step.
 */
#include "experiments/snackbar.h"

#include "core/format.h"
#include "platform/random.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace pm {

// Turns a uniform draw into an exponential gap with mean 1 / intensiteit, which must be above 0.
// At intensity 2 a draw of 0.5 gives 0.693 / 2, about 0.35 minutes. A draw of 0 has no finite
// logarithm.
long double exponentielegat(long double intensiteit)
{
    double u = 0;
    while (u <= 0)
        u = programRandom().uniform(); // [0, 1): a 0 is drawn again
    return -std::log(static_cast<long double>(u)) / intensiteit;
}

// The queue shared among the workers plus half a service for the one in progress. Four waiting, 3
// minutes each and 2 workers give 6 + 1.5 = 7.5, rounded to 8; an empty queue at 5 minutes gives
// 2.5, rounded to 2. personeel must not be 0.
std::int32_t verwachtewacht(std::int32_t rij, std::int32_t duur, std::int32_t personeel)
{
    const long double d = duur;
    return static_cast<std::int32_t>(roundHalfEven(rij * d / personeel + d / 2));
}

tsnackbar::tsnackbar()
{
    // Index w is an expected wait in minutes: the chance of walking on rises from 0 percent at 0
    // to 100 percent at 20.
    for (int w = 0; w <= 20; ++w)
        doorlooppercentage[static_cast<std::size_t>(w)] = 5 * w;
}

// Keeps the whole and the real duration equal. Services already under way keep their eind; the new
// value counts from the next one started.
void tsnackbar::zetduur(std::int32_t d)
{
    bedieningsduur = std::clamp(d, 1, snackmaxduur);
    bedieningsduurreeel = bedieningsduur;
}

void tsnackbar::zetpersoneel(std::int32_t p)
{
    personeel = std::clamp(p, 1, snackmaxpersoneel);
}

// Returns false and leaves the table as it was when w is outside 1 to 20 or the text is not a
// whole number.
bool tsnackbar::zetdoorlooppercentage(int w, const QString& tekst)
{
    if (w < 1 || w > 20)
        return false;
    bool ok = false;
    const int p = tekst.toInt(&ok);
    if (!ok)
        return false;
    doorlooppercentage[static_cast<std::size_t>(w)] = p;
    return true;
}

void tsnackbar::start()
{
    minuut = 0;
    totaalwachttijd = totaalnietgewerkt = totaalgewerkt = 0;
    getoondgewerkt = getoondnietgewerkt = 0;
    geholpen = doorgelopen = aanhetwerk = 0;
    wachtrij.clear();
    for (auto& m : medewerkers)
        m = tmedewerker{};
    // Converts customers per five minutes to customers per minute, so 7 becomes 1.4. It must be
    // set before the first gap is drawn from it.
    intensiteit = klantenper5 / 5.0L;
    volgendeaankomst = aankomstbron(intensiteit);
}

// Brings workers and queue up to time t. It repeats until nothing changes, since a customer handed
// out here may also be done before t. With a worker done at 4, a customer from 3, a duration of 2
// and t = 9, the wait is 1, the service runs from 4 to 6, and the next pass books 2 minutes
// worked.
void tsnackbar::bijwerken(long double t)
{
    bool veranderd = true;
    while (veranderd) {
        veranderd = false;
        for (int i = 0; i < personeel; ++i) {
            tmedewerker& m = medewerkers[static_cast<std::size_t>(i)];
            // A service ending exactly at t still counts as busy until a later call.
            if (!m.vrij && m.eind < t) {
                m.vrij = true;
                totaalgewerkt += m.eind - m.begin;
                ++geholpen;
                veranderd = true;
            }
        }
        while (!wachtrij.empty()) {
            tmedewerker* gekozen = nullptr;
            for (int i = 0; i < personeel; ++i) {
                tmedewerker& m = medewerkers[static_cast<std::size_t>(i)];
                // Picks the worker who has been free longest.
                if (m.vrij && m.eind < t && (!gekozen || m.eind < gekozen->eind))
                    gekozen = &m;
            }
            if (!gekozen)
                break;
            const twachtrec c = wachtrij.front();
            // Service starts at the later of the two moments: either the customer waited for the
            // worker, or the worker stood idle until the customer came.
            if (gekozen->eind >= c.aankomst) {
                totaalwachttijd += gekozen->eind - c.aankomst;
                gekozen->begin = gekozen->eind;
            } else if (c.aankomst < t) {
                totaalnietgewerkt += c.aankomst - gekozen->eind;
                gekozen->begin = c.aankomst;
            } else {
                break;
            }
            wachtrij.pop_front();
            gekozen->vrij = false;
            gekozen->eind = gekozen->begin + bedieningsduurreeel;
            veranderd = true;
        }
    }
}

void tsnackbar::speelsimulatie(long double m)
{
    while (volgendeaankomst <= m) {
        const long double a = volgendeaankomst;
        bijwerken(a);
        tmedewerker* vrij = nullptr;
        // A newcomer goes straight to a worker only when nobody is waiting, so that the queue is
        // not overtaken.
        if (wachtrij.empty())
            for (int i = 0; i < personeel && !vrij; ++i)
                if (medewerkers[static_cast<std::size_t>(i)].vrij)
                    vrij = &medewerkers[static_cast<std::size_t>(i)];
        if (vrij) {
            totaalnietgewerkt += a - vrij->eind;
            vrij->vrij = false;
            vrij->begin = a;
            vrij->eind = a + bedieningsduurreeel;
        } else {
            const std::int32_t w =
                verwachtewacht(static_cast<std::int32_t>(wachtrij.size()), bedieningsduur, personeel);
            // below(100) yields 0 to 99, so a table value of 0 sends nobody away and 100 sends
            // everybody.
            const bool loopt = w <= 20 && static_cast<std::int32_t>(programRandom().below(100)) <
                                              doorlooppercentage[static_cast<std::size_t>(w)];
            if (loopt)
                ++doorgelopen;
            else
                wachtrij.push_back(twachtrec{a});
        }
        volgendeaankomst += aankomstbron(intensiteit);
    }
    // The last arrival may lie well before m, so services ending after it are still to be handled.
    bijwerken(m);
}

void tsnackbar::volgendestap()
{
    ++minuut;
    speelsimulatie(minuut);
    // The shown totals add the unfinished part of each worker's time to the booked ones, which
    // stay untouched so that nothing is booked twice. At minute 10, busy since 8.5 adds 1.5 worked
    // and free since 7 adds 3 idle.
    getoondgewerkt = totaalgewerkt;
    getoondnietgewerkt = totaalnietgewerkt;
    aanhetwerk = 0;
    for (int i = 0; i < personeel; ++i) {
        const tmedewerker& m = medewerkers[static_cast<std::size_t>(i)];
        if (m.vrij) {
            getoondnietgewerkt += minuut - m.eind;
        } else {
            getoondgewerkt += minuut - m.begin;
            ++aanhetwerk;
        }
    }
}

QString tsnackbar::gemiddeldewachttekst() const
{
    // A wait is booked when service starts, so the mean covers customers helped or being helped,
    // not those still in the queue.
    const std::int32_t n = geholpen + aanhetwerk;
    if (n == 0)
        return QString();
    return QString::asprintf("%.2f minutes", static_cast<double>(totaalwachttijd / n));
}

QString tsnackbar::gewerkttekst() const
{
    return QString::asprintf("%.0f", static_cast<double>(getoondgewerkt)) + " " + "minutes";
}

QString tsnackbar::nietgewerkttekst() const
{
    return QString::asprintf("%.0f", static_cast<double>(getoondnietgewerkt)) + " " + "minutes";
}

QString tsnackbar::lengtetekst() const
{
    return QString::number(minuut) + " " + "minutes";
}

// Angles run clockwise from twelve, hence sine for x and minus cosine for y. The hour hand turns
// once in 720 minutes and the minute hand in 60: m = 90 puts them at 45 degrees and at half past.
tklokwijzers klokwijzers(QSize s, std::int32_t m)
{
    tklokwijzers k;
    k.midden = QPointF(s.width() / 2, s.height() / 2);
    k.straal = 2 * s.width() / 5;
    auto punt = [&k](long double hoek, long double afstand) {
        return QPointF(static_cast<double>(k.midden.x() + afstand * std::sin(hoek)),
                       static_cast<double>(k.midden.y() - afstand * std::cos(hoek)));
    };
    const long double pi = std::numbers::pi_v<long double>;
    k.uur = punt(m * pi / 360, 0.7L * k.straal);
    k.minuut = punt(m * pi / 30, 0.9L * k.straal);
    return k;
}

void tekenklok(QImage& beeld, std::int32_t m, const QColor& achtergrond)
{
    const QColor teal(0, 128, 128);
    beeld.fill(achtergrond);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    const tklokwijzers k = klokwijzers(beeld.size(), m);
    const long double pi = std::numbers::pi_v<long double>;
    const double r = static_cast<double>(k.straal);
    auto punt = [&k](long double hoek, long double afstand) {
        return QPointF(static_cast<double>(k.midden.x() + afstand * std::sin(hoek)),
                       static_cast<double>(k.midden.y() - afstand * std::cos(hoek)));
    };
    for (int i = 0; i < 60; ++i) {
        const QPointF q = punt(i * pi / 30, r);
        if (i % 5 == 0) {
            p.setPen(teal);
            p.setBrush(teal);
            p.drawEllipse(q, 3, 3);
        } else {
            p.setPen(Qt::white);
            p.setBrush(Qt::white);
            p.drawEllipse(q, 1, 1);
        }
    }
    // A hand is a four-cornered kite around the centre: the tip, a side point, the tail and the
    // other side point, with lengths as fractions of the radius.
    auto wijzer = [&](long double hoek, long double tip, long double zij, long double staart) {
        QPolygonF v;
        v << punt(hoek, tip * r) << punt(hoek + pi / 2, zij * r) << punt(hoek + pi, staart * r)
          << punt(hoek - pi / 2, zij * r);
        p.setPen(Qt::white);
        p.setBrush(teal);
        p.drawPolygon(v);
    };
    wijzer(m * pi / 360, 0.7L, 0.1L, 0.1L);
    wijzer(m * pi / 30, 0.9L, 0.05L, 0.2L);
}

} // namespace pm
