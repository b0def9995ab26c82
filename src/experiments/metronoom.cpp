/*
 * Turns taps into tempo records and a data set, and computes the shapes of the metronome picture.
 * startspel opens a game, tik measures the time between two taps and numbers the result, and
 * vertaalexperiment converts the whole collection of records. The drawing functions share a
 * tmetronoommaat made by metronoommaat. The rod and the weight are first placed upright and then
 * turned by metronoomdraai, with an angle such as metronoomhoek gives.
 */
#include "experiments/metronoom.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/labels.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/variabele.h"

namespace pm {

QStringList metronoomtempoteksten()
{
    return {QStringLiteral("Largo (40 bpm)"),        QStringLiteral("Lento (52 bpm)"),
            QStringLiteral("Andante (76 bpm)"),      QStringLiteral("Moderato (96 bpm)"),
            QStringLiteral("Allegro (120 bpm)"),     QStringLiteral("Presto (180 bpm)"),
            QStringLiteral("Prestissimo (208 bpm)"), QStringLiteral("Own speed")};
}

std::int32_t metronoominterval(std::int32_t bpm)
{
    // The lower limit of 1 keeps a tempo of zero or less from dividing by zero. At 208 bpm the
    // interval is 288.46 ms, rounded to 288.
    return static_cast<std::int32_t>(roundHalfEven(60000.0L / std::max(1, bpm)));
}

std::optional<std::int32_t> metronoomgetypttempo(const QString& tekst)
{
    bool goed = false;
    const int w = tekst.trimmed().toInt(&goed);
    if (!goed || w < metronoomminbpm || w > metronoommaxbpm)
        return std::nullopt;
    return w;
}

void tmetronoommodel::startspel()
{
    // The records in resultaten and the counters in spellen stay, so a player who returns to the
    // same setting is numbered on from the earlier game.
    spelresultaten.clear();
    huidigspel = nullptr;
    vorigetik = -1;
}

tscore* tmetronoommodel::tik(long double dezetik, std::int32_t tempokeuze, std::int32_t instelling,
                             const QString& speler)
{
    // The start mark is negative: a first reading of exactly 0 ms is a starting tap, and the
    // tap after it is measured from there.
    if (vorigetik < 0) {
        vorigetik = dezetik;
        return nullptr;
    }
    // A millisecond clock reads two quick taps alike: no time to measure a tempo by, so the
    // second counts as the same tap.
    if (!(dezetik > vorigetik))
        return nullptr;
    auto s = std::make_unique<tscore>();
    // The interval is in milliseconds: taps 500 ms apart give 120 beats per minute. The test above
    // guarantees a positive divisor.
    s->tempo = 60000.0L / (dezetik - vorigetik);
    s->tempokeuze = tempokeuze;
    s->instelling = instelling;
    s->speler = speler;
    // The plain pointer is taken before the unique_ptr is moved. It stays valid when resultaten
    // grows, because the vector moves its unique_ptrs and not the records they own.
    tscore* r = s.get();
    resultaten.push_back(std::move(s));
    spelresultaten.push_back(r);
    // The pair is looked up at the first recorded tap of a game; later taps reuse huidigspel, even
    // if speler or instelling differs by then.
    if (!huidigspel) {
        const auto zelfde = std::find_if(spellen.begin(), spellen.end(), [&](const tscore* e) {
            return e->speler == speler && e->instelling == instelling;
        });
        if (zelfde != spellen.end()) {
            huidigspel = *zelfde;
        } else {
            r->teller = 0;
            spellen.push_back(r);
            huidigspel = r;
        }
    }
    // The counter lives in the first record of the pair, which may be r itself: it starts at 0, so
    // that record gets number 1 and the next tap number 2.
    r->nummer = ++huidigspel->teller;
    vorigetik = dezetik;
    return r;
}

void tmetronoommodel::wis()
{
    // The lists of plain pointers are emptied before resultaten destroys the records they point
    // to.
    spelresultaten.clear();
    spellen.clear();
    huidigspel = nullptr;
    resultaten.clear();
}

std::unique_ptr<tsetup> tmetronoommodel::vertaalexperiment() const
{
    auto set = std::make_unique<tsetup>();
    tvarlist& lijst = set->variabelen();
    const auto voegtoe = [&lijst](const char* naam, std::int16_t soort) -> tvariabele& {
        auto v = std::make_unique<tvariabele>();
        v->naam = QString::fromLatin1(naam);
        v->soort = soort;
        return lijst.Add(std::move(v));
    };
    tvariabele& nummer = voegtoe("Number", soortInteger);
    tvariabele& tempo = voegtoe("Tempo", soortLabel);
    tvariabele& bpm = voegtoe("bpm", soortInteger);
    bpm.ndecimalen = 0;
    bpm.omschrijving = QStringLiteral("Beats per minute");
    tvariabele& speler = voegtoe("Player", soortLabel);

    QStringList spelers;
    // Marks the tempo choices that occur, so that the Tempo variable gets no labels for unused
    // ones.
    std::array<bool, metronoomtempocodes.size()> gekozen{};
    for (const auto& s : resultaten) {
        if (!spelers.contains(s->speler))
            spelers.append(s->speler);
        if (s->tempokeuze >= 0 && s->tempokeuze < static_cast<std::int32_t>(gekozen.size()))
            gekozen[static_cast<std::size_t>(s->tempokeuze)] = true;
    }
    for (int k = 0; k < spelers.size(); ++k)
        speler.indeling().labels.voegtoe(k + 1, spelers[k]);
    const QStringList teksten = metronoomtempoteksten();
    for (std::size_t k = 0; k < gekozen.size(); ++k)
        if (gekozen[k])
            tempo.indeling().labels.voegtoe(metronoomtempocodes[k], k == metronoomkeuzemuziek
                                                                        ? QStringLiteral("Music")
                                                                        : teksten[static_cast<int>(k)]);

    lijst.berekenposities();
    set->maakleegpersoon();
    for (const auto& s : resultaten) {
        tpersoon& p = set->nieuwpersoon();
        const auto zet = [&](tvariabele& v, std::int32_t waarde) {
            tgegrecord w;
            w.intwaarde = waarde;
            set->zetwaarde(v, p, w);
        };
        zet(nummer, s->nummer);
        const std::size_t keuze = static_cast<std::size_t>(std::clamp(s->tempokeuze, 0, metronoomkeuzemuziek));
        zet(tempo, metronoomtempocodes[keuze]);
        zet(bpm, static_cast<std::int32_t>(roundHalfEven(s->tempo)));
        // indexOf counts from 0 and the player labels from 1, hence the added 1; every name was
        // collected above, so the search succeeds.
        zet(speler, static_cast<std::int32_t>(spelers.indexOf(s->speler)) + 1);
    }
    return set;
}

tmetronoommaat metronoommaat(int W, int H)
{
    tmetronoommaat m;
    m.W = W;
    m.H = H;
    // The middle of the left half. A box of 600 by 360 gives cx = 150, hw = 50 and u = 30.
    m.cx = (W / 2) / 2;
    m.hw = m.cx / 3;
    m.u = H / 12;
    return m;
}

QPolygon metronoomlichaam(const tmetronoommaat& m)
{
    // Clockwise from the top point: right shoulder, right foot, left foot, left shoulder. For 600
    // by 360 these are (150, 30), (200, 80), (270, 330), (30, 330) and (100, 80).
    return QPolygon({QPoint(m.cx, m.u), QPoint(m.cx + m.hw, m.u + m.hw), QPoint(m.W / 2 - m.u, m.H - m.u),
                     QPoint(m.u, m.H - m.u), QPoint(m.cx - m.hw, m.u + m.hw)});
}

QPolygon metronoomschaal(const tmetronoommaat& m)
{
    // The body's right slanted side, moved 20 pixels along its inward normal.
    const long double x0 = m.cx + m.hw, y0 = m.u + m.hw;
    const long double dx = (m.W / 2 - m.u) - x0, dy = (m.H - m.u) - y0;
    const long double lengte = std::sqrt(dx * dx + dy * dy);
    // Turning the direction (dx, dy) a quarter gives a unit normal that points left, into the
    // body, when the side runs down. A side of zero length gets (-1, 0) instead of a division by
    // zero.
    const long double nx = lengte > 0 ? -dy / lengte : -1, ny = lengte > 0 ? dx / lengte : 0;
    const long double px = x0 + 20 * nx, py = y0 + 20 * ny;
    const auto rechts = [&](int y) {
        const long double x = dy != 0 ? px + (y - py) * dx / dy : px;
        return static_cast<int>(roundHalfEven(x));
    };
    const int boven = m.u + m.hw + 20, onder = m.H - m.u - 20;
    const int rb = rechts(boven), ro = rechts(onder);
    // The left corners mirror the right ones about x = cx, so the window stays symmetrical after
    // rounding.
    return QPolygon({QPoint(2 * m.cx - rb, boven), QPoint(rb, boven), QPoint(ro, onder), QPoint(2 * m.cx - ro, onder)});
}

QRect metronoomvoet(const tmetronoommaat& m)
{
    return QRect(QPoint(m.u, m.H - m.u), QPoint(m.W / 2 - m.u, m.H));
}

QPoint metronoomdraaipunt(const tmetronoommaat& m)
{
    return QPoint(m.cx, m.H - m.hw - 20);
}

int metronoomgewichty(const tmetronoommaat& m, std::int32_t bpm)
{
    // A faster tempo puts the weight lower, nearer the pivot. With H = 360 and hw = 50 it is at
    // 150 for 40 bpm and at 278 for 208 bpm.
    return static_cast<int>(roundHalfEven((bpm - metronoomminbpm) / 210.0L * (m.H - 4 * m.hw) + 3 * m.hw));
}

long double metronoomhoek(long double t, std::int32_t bpm)
{
    const long double slag = 60000.0L / std::max(1, bpm);
    const long double f = t / slag;
    // The angle runs from -0.2 to 0.2 and jumps back at every beat. Reversing kant at that jump
    // keeps a point straight above the pivot in place, so the swing looks continuous.
    return 0.4L * (f - std::floor(f)) - 0.2L;
}

QPoint metronoomdraai(const tmetronoommaat& m, QPoint p, long double a, bool kant)
{
    const QPoint s = metronoomdraaipunt(m);
    const long double dx = p.x() - s.x(), dy = p.y() - s.y();
    const long double c = std::cos(a), z = std::sin(a);
    const auto h = static_cast<int>(roundHalfEven(dx * c - dy * z));
    const auto v = static_cast<int>(roundHalfEven(dx * z + dy * c));
    // Only the horizontal offset changes sign with kant; the height is the same on both sides.
    return QPoint(kant ? s.x() + h : s.x() - h, s.y() + v);
}

QPoint metronoomstangeind(const tmetronoommaat& m, long double a, bool kant)
{
    return metronoomdraai(m, QPoint(m.cx, 2 * m.hw), a, kant);
}

QPolygon metronoomgewicht(const tmetronoommaat& m, std::int32_t bpm, long double a, bool kant)
{
    const int yw = metronoomgewichty(m, bpm);
    // A trapezium, wider at the top, built around the upright rod. Its corners are turned one by
    // one below.
    QPolygon g({QPoint(m.cx + m.hw / 2, yw), QPoint(m.cx - m.hw / 2, yw), QPoint(m.cx - m.hw / 3, yw + m.hw / 2),
                QPoint(m.cx + m.hw / 3, yw + m.hw / 2)});
    for (QPoint& p : g)
        p = metronoomdraai(m, p, a, kant);
    return g;
}

std::int32_t metronoomsleeptempo(const tmetronoommaat& m, std::int32_t sleepbpm, int dy)
{
    const int bereik = m.H - 4 * m.hw;
    // The inverse slope of metronoomgewichty: with a reach of 160 pixels, dragging 16 down adds 21
    // bpm. A picture too small to have any reach adds nothing.
    const std::int64_t stap = bereik > 0 ? roundHalfEven(dy * 210.0L / bereik) : 0;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sleepbpm + stap, metronoomminbpm, metronoommaxbpm));
}

QRect metronoomaansporing(const tmetronoommaat& m, int tekstbreedte, int hoogteh, int breedtew, bool gecentreerd)
{
    const int breedte = tekstbreedte + 2 * breedtew, hoogte = hoogteh + 20;
    int links = m.W / 2;
    // Keeps 5 pixels free on the right. With W = 600 and a box 350 wide, the left edge goes from
    // 300 to 245, or to 125 when centred.
    if (links + breedte > m.W - 5)
        links = gecentreerd ? (m.W - breedte) / 2 : m.W - 5 - breedte;
    return QRect(links, 5 * hoogteh - 10, breedte, hoogte);
}

} // namespace pm
