/*
 * Runs a randomisation test: each step reshuffles the values over the two groups and records the
 * differences of means and medians, and the slower speeds play the reshuffle out as falling balls
 * and a flying dot. volgendestap makes an outcome and startgooien begins its animation, which
 * Timer2Timer advances through ballvallen and gooien by elapsed clock time. huidigebal links them:
 * -1 means no animation is under way, so at speed 0 a step with 0 or more continues the current
 * one instead of reshuffling. startsimuleren must accept the lists first, because later steps
 * divide by aantalA.
 */
#include "resampling/randomtestrun.h"

#include <cmath>

#include "core/algprocs.h"
#include "core/format.h"
#include "core/mynet.h"
#include "core/simklok.h"
#include "core/taal.h"
#include "core/vars.h"

namespace pm {

tRoll& randomtestmodel()
{
    return startmodel(huidigeroll, startbestandrandomtest);
}

bool openroll(const QString& naam)
{
    return openmodel(huidigeroll, naam);
}

bool bewaarroll(tRoll& model, std::int32_t maxaantal, const QString& naam)
{
    return bewaarmetmaximum(model, maxaantal, naam);
}

tstatistieklabels statistieklabels(const tRoll& m)
{
    const QString leeg = QStringLiteral("...");
    const bool mediaan = m.centrummaat == 1;
    // An empty group has no mean or median and shows dots. The extra decimal suits a median
    // halfway between two values: 3.4 and 3.7 give 3.55.
    auto kental = [&](std::int32_t n, long double gem, long double med) {
        if (n == 0)
            return leeg;
        return mediaan ? format(QStringLiteral("%.*f"), {m.decimalen + 1, med})
                       : format(QStringLiteral("%.*f"), {m.toondecimalen, gem});
    };
    tstatistieklabels l;
    l.label15 = QString::number(m.aantalA);
    l.label16 = QString::number(m.aantalB);
    l.label20 = kental(m.aantalA, m.gemiddeldeA, m.mediaanA);
    l.label21 = kental(m.aantalB, m.gemiddeldeB, m.mediaanB);
    // A difference needs both groups, so one empty list is enough to blank it.
    if (m.aantalA == 0 || m.aantalB == 0)
        l.label81 = leeg;
    else
        l.label81 = mediaan ? format(QStringLiteral("%.*f"), {m.decimalen + 1, m.mediaanverschil})
                            : format(QStringLiteral("%.*f"), {m.toondecimalen, m.verschil});
    l.label23 = m.toets == ongedefinieerd ? leeg : format(QStringLiteral("%.4f"), {m.toets});
    return l;
}

// The step timer starts off, as this window's design has it; Start sets it from the speed.
trandomtestrun::trandomtestrun(tRoll* model) : tresamplerun(false, 0), model_(model) {}

// Index 0 holds the difference of means, index 1 that of medians; a centrummaat other than 1
// counts as the mean.
long double trandomtestrun::statistiek(const std::array<long double, 2>& u) const
{
    return model_->centrummaat == 1 ? u[1] : u[0];
}

QString trandomtestrun::getal(long double x) const
{
    return format(QStringLiteral("%.*f"), {model_->toondecimalen, x});
}

void trandomtestrun::maakschoon()
{
    uitlezing.wis();
    aantalschud = 0;
}

void trandomtestrun::alleballen(bool geplaatst)
{
    for (auto& b : model_->ballen)
        b->geplaatst = geplaatst;
}

// A refusal leaves the previous outcomes untouched. On success the sums are cleared together with
// uitkomsten, since the mean and spread would otherwise mix two runs.
bool trandomtestrun::startsimuleren()
{
    if (model_->lijstfout) {
        // The counts belong to the last lists that parsed, not to those on show.
        melding(QStringLiteral("Wrong number in list"));
        return false;
    }
    if (model_->aantalA == 0 || model_->aantalB == 0) {
        melding(QStringLiteral("Both lists should contain numbers"));
        return false;
    }
    aantalschud = 0;
    klaaraantal = 0;
    uitkomsten.clear();
    huidigebal = -1;
    som = 0;
    kwadratensom = 0;
    alleballen(true);
    uitlezing.label42 = QStringLiteral("0");
    roep(tekendata);
    return true;
}

void trandomtestrun::stopsimuleren()
{
    timer1aan = false;
    afrondenstap();
}

// Cuts short whatever animation is running and counts its outcome as shown. huidigebal is tested
// before its reset, because a value of 0 or more is the only sign that a reshuffle was half shown.
void trandomtestrun::afrondenstap()
{
    timer2aan = false;
    gevallen = model_->aantalA + model_->aantalB;
    klaaraantal = aantalschud;
    // A half-shown reshuffle is finished, so the next Next starts a new one.
    if (huidigebal >= 0 && aantalschud > 0)
        toonverschillen();
    huidigebal = -1;
    schudtekenen = false;
    valplek = -1;
    dotx = -100;
    getekendI = model_->aantalA;
    alleballen(false);
    roep(tekendata);
    roep(tekenschud);
    roep(tekenverdeling);
}

void trandomtestrun::snelheidgekozen(std::int32_t tag)
{
    if (tag == 2)
        alleballen(true);
}

void trandomtestrun::volgendestap(bool)
{
    if (!stand.bezig)
        return;
    // The test comes before the reshuffle, so a maximum of 1000 gives exactly 1000 outcomes; 0
    // means no limit.
    if (maxaantal > 0 && aantalschud >= maxaantal) {
        stand.stop();
        return;
    }
    tRoll& m = *model_;
    if (stand.snelheid == 0 && huidigebal >= 0) {
        // A step during a fall puts that ball down at once; gooien below then starts the next
        // ball, or the dot's flight after the last one.
        if (timer2aan && huidigebal < m.aantalA) {
            timer2aan = false;
            m.geschud[static_cast<std::size_t>(huidigebal)]->geplaatst = true;
            valplek = -1;
            ++huidigebal;
            getekendI = huidigebal;
            roep(tekenschud);
        }
        gooien();
        return;
    }
    m.schud();
    const std::array<long double, 2> u{m.schudverschil, m.schudmediaanverschil};
    const long double s = statistiek(u);
    if (s < m.asmin)
        m.asmin = s;
    if (s > m.asmax)
        m.asmax = s;
    // Both differences are kept, so kiescentrummaat can switch between them without reshuffling.
    uitkomsten.push_back(u);
    if (aantalschud < resampledots)
        dots[static_cast<std::size_t>(aantalschud)].waarde = s;
    ++aantalschud;
    uitlezing.label64 = QString::number(m.aantalA);
    uitlezing.label3 = QString::number(m.aantalB);
    if (m.centrummaat == 1) {
        uitlezing.label7 = getal(m.schudmediaanI);
        uitlezing.label11 = getal(m.schudmediaanII);
    } else {
        uitlezing.label7 = getal(m.schudgemiddeldeI);
        uitlezing.label11 = getal(m.schudgemiddeldeII);
    }
    uitlezing.label17 = getal(s);
    uitlezing.label42 = QString::number(aantalschud);
    som += s;
    kwadratensom += s * s;
    // While the animation runs, klaaraantal stays one behind aantalschud, so the newest outcome is
    // not counted as shown before its dot lands.
    if (stand.snelheid < 2) {
        alleballen(false);
        klaaraantal = aantalschud - 1;
        roep(tekenschud);
        startgooien();
    } else {
        toonverschillen();
        klaaraantal = aantalschud;
        roep(tekenschud);
    }
    roep(tekenverdeling);
}

// Divides by aantalschud, so at least one outcome must exist. A spread needs two, and label39
// keeps its text until then.
void trandomtestrun::toonverschillen()
{
    uitlezing.label66 = QString::number(aantalschud);
    uitlezing.label38 = getal(som / aantalschud);
    if (aantalschud > 1)
        uitlezing.label39 = getal(sdsteekproef(aantalschud, kwadratensom, som));
}

// Lays out the timetable from one start time. With 5 balls valduur is 8000 and each ball gets
// 1600; the dot then flies from 9000 to 11000. With 20 balls each gets 500 out of 10000.
void trandomtestrun::startgooien()
{
    schudtekenen = true;
    huidigebal = 0;
    timer1aan = false;
    gevallen = 0;
    getekendI = 0;
    valplek = -1;
    dotx = -100;
    starttijd = simklok();
    valduur = model_->aantalA < 10 ? 8000 : 10000;
    balduur = static_cast<long double>(valduur) / model_->aantalA;
    vliegstart = valduur + 1000;
    vliegeind = vliegstart + 2000;
    timer2aan = true;
}

void trandomtestrun::Timer2Timer()
{
    if (!timer2aan)
        return;
    if (stand.snelheid != 1 && huidigebal < model_->aantalA) {
        ballvallen();
        return;
    }
    // At speed 0 this takes huidigebal past aantalA, so gooien reads the elapsed time. Without it
    // gooien would restart the clock on each tick and the dot would never leave its starting
    // place.
    ++huidigebal;
    if (stand.snelheid == 0) {
        vliegstart = 1000;
        vliegeind = 2000;
    }
    gooien();
}

// Drops one ball in 2000 clock units and then switches the timer off, so the following ball waits
// for the next step.
void trandomtestrun::ballvallen()
{
    tRoll& m = *model_;
    const std::int64_t verstreken = simklok() - starttijd;
    if (verstreken >= 2000) {
        timer2aan = false;
        valplek = -1;
        if (huidigebal < m.aantalA + m.aantalB) {
            m.geschud[static_cast<std::size_t>(huidigebal)]->geplaatst = true;
            ++huidigebal;
            getekendI = huidigebal;
        }
        return;
    }
    // The fall is linear from 0 to the ball's own y: after 500 units it is a quarter of the way
    // down.
    const long double f = static_cast<long double>(verstreken) / 2000.0L;
    valplek = huidigebal;
    valy = static_cast<std::int32_t>(roundHalfEven(f * m.geschud[static_cast<std::size_t>(huidigebal)]->y));
}

void trandomtestrun::gooien()
{
    tRoll& m = *model_;
    std::int64_t verstreken = 0;
    if (stand.snelheid == 0) {
        if (huidigebal < m.aantalA) {
            for (std::int32_t p = 0; p <= huidigebal; ++p)
                m.geschud[static_cast<std::size_t>(p)]->geplaatst = true;
            starttijd = simklok();
            timer2aan = true;
            return;
        }
        if (huidigebal == m.aantalA) {
            starttijd = simklok();
            vliegstart = 1000;
            vliegeind = 2000;
            valduur = 0;
            timer2aan = true;
        } else {
            verstreken = simklok() - starttijd;
        }
    } else {
        verstreken = simklok() - starttijd;
        if (verstreken < valduur) {
            // With balduur 1600 and 4000 elapsed, q is 2.5: balls 0 and 1 have landed and ball 2
            // is halfway. As elapsed stays below valduur, k stays below aantalA.
            const long double q = static_cast<long double>(verstreken) / balduur;
            const auto k = static_cast<std::int32_t>(std::floor(q));
            // A late tick can skip balls, so all places from gevallen up to k are caught up. Going
            // from k = 1 to k = 4 sets 0 to 4 again, which does no harm.
            if (gevallen <= k - 1) {
                for (std::int32_t p = gevallen; p <= k; ++p)
                    m.geschud[static_cast<std::size_t>(p)]->geplaatst = true;
                gevallen = k - 1;
            }
            getekendI = k;
            valplek = k;
            valy = static_cast<std::int32_t>(roundHalfEven((q - k) * m.geschud[static_cast<std::size_t>(k)]->y));
            return;
        }
    }
    valplek = -1;
    // schudtekenen lets this part run once per reshuffle: the full group is drawn and the dot's
    // target is fixed before the flight.
    if (schudtekenen) {
        alleballen(true);
        getekendI = m.aantalA;
        roep(tekenschud);
        schudtekenen = false;
        const long double v = statistiek(uitkomsten[static_cast<std::size_t>(aantalschud - 1)]);
        doelx = static_cast<std::int32_t>(roundHalfEven(v * asschaal + asoffset));
        // Outcomes beyond resampledots have no dot of their own, so they fly to just above the
        // axis.
        doely = aantalschud >= resampledots ? aslijny - 6 : dots[static_cast<std::size_t>(aantalschud - 1)].y;
    }
    if (verstreken < vliegstart) {
        dotx = doelx;
        doty = regelhoogte;
        return;
    }
    if (verstreken >= vliegeind) {
        toonverschillen();
        // At speed 1 the finished picture stays until 4000 after the last fall, and only then does
        // timer1aan allow the next reshuffle. At the other speeds the timer stops at once.
        if (!(stand.snelheid == 1 && verstreken <= valduur + 4000)) {
            timer2aan = false;
            if (stand.snelheid == 1)
                timer1aan = true;
        }
        dotx = -100;
        huidigebal = -1;
        klaaraantal = aantalschud;
        roep(tekendata);
        roep(tekenverdeling);
        return;
    }
    // g runs from 0 to 1 during the flight. With regelhoogte 15 and doely 230, g = 0.5 gives 100 +
    // 30 = 130.
    const long double g = static_cast<long double>(verstreken - vliegstart) /
                          static_cast<long double>(vliegeind - vliegstart);
    dotx = doelx;
    doty = static_cast<std::int32_t>(roundHalfEven(g * (doely - 2 * regelhoogte))) + 2 * regelhoogte;
}

// Recomputes sums, dot values and, with enough outcomes, the axis limits from the stored pairs, so
// the run can go on under the other measure.
void trandomtestrun::kiescentrummaat(std::int32_t c)
{
    tRoll& m = *model_;
    m.centrummaat = c;
    const bool herbouw = uitkomsten.size() > 50;
    if (herbouw) {
        // The limits start reversed so that the first outcome replaces both; this relies on
        // ongedefinieerd being larger than any difference. With 50 outcomes or fewer the existing
        // limits stay.
        m.asmin = ongedefinieerd;
        m.asmax = -ongedefinieerd;
    }
    som = 0;
    kwadratensom = 0;
    for (std::size_t i = 0; i < uitkomsten.size(); ++i) {
        const long double v = statistiek(uitkomsten[i]);
        if (herbouw) {
            if (v < m.asmin)
                m.asmin = v;
            if (v > m.asmax)
                m.asmax = v;
        }
        if (i < static_cast<std::size_t>(resampledots))
            dots[i].waarde = v;
        som += v;
        kwadratensom += v * v;
    }
    roep(tekendata);
    roep(tekenschud);
    roep(tekenverdeling);
}

} // namespace pm
