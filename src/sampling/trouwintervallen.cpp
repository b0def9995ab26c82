/*
 * Draws samples from a population with a known mean or proportion, puts a confidence interval
 * round each estimate and counts how many hold the true value. ttrouwreeks::start fixes
 * population, size and level and computes the constants once; volgende then draws and judges one
 * sample per call, and herbereken judges the stored samples anew without drawing. ttrouwbesturing
 * is a separate state machine that decides when its callback stap_ makes a step. The other
 * functions turn the results into table texts, a data set and pixel columns.
 */
#include "sampling/trouwintervallen.h"
#include "core/numbers.h"

#include <algorithm>
#include <cmath>

#include "core/algprocs.h"
#include "core/format.h"
#include "core/scales.h"
#include "core/labels.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "maths/rekkans.h"
#include "platform/random.h"
#include "sampling/propmodel.h"

namespace pm {

// Puts half of 1 - niveau in each tail: a level of 0.95 asks zoekgrens for 0.975 and 0.025. The
// ends k = 0 and k = n get the fixed limits 0 and 1, which also avoids a search with a count of
// -1.
std::pair<long double, long double> exactegrenzen(std::int32_t n, std::int32_t k, long double niveau)
{
    const long double alfa = 1 - niveau;
    const long double onder = k == 0 ? 0.0L : zoekgrens(k - 1, n, 1 - alfa / 2);
    const long double boven = k == n ? 1.0L : zoekgrens(k, n, alfa / 2);
    return {onder, boven};
}

tintervalconstanten berekenconstanten(const ttrouwpopulatie& pop, std::int32_t n, long double niveau)
{
    tintervalconstanten c;
    const long double alfa = 1 - niveau;
    if (!pop.proportie) {
        // The two factors differ in sign convention: berekeninterval adds the known-sigma factor
        // at the lower limit but subtracts the t factor there. Changing either function means
        // changing its formula too.
        const long double q = pop.sigmabekend ? ZET(alfa / 2) : studentgrens(n - 1, alfa / 2);
        c.onderfactor = c.bovenfactor = q;
        return c;
    }
    c.zfactor = ZET(1 - alfa / 2);
    // Below 20 every count from 0 to n is looked up, so the tables need room for 20 entries. From
    // 20 on only low counts are stored, and berekeninterval mirrors the high ones.
    const std::int32_t tot = n < 20 ? n : 10;
    for (std::int32_t k = 0; k <= tot; ++k) {
        const auto [onder, boven] = exactegrenzen(n, k, niveau);
        c.exactonder[static_cast<std::size_t>(k)] = onder;
        c.exactboven[static_cast<std::size_t>(k)] = boven;
    }
    return c;
}

tintervalwaarde treksteekproef(const ttrouwpopulatie& pop, std::int32_t n, std::vector<long double>& waarden)
{
    waarden.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0L);
    long double som = 0, kwadraten = 0;
    for (long double& x : waarden) {
        if (pop.proportie) {
            x = programRandom().uniform() < pop.p ? 1 : 0;
        } else {
            bool ok = true;
            x = normaalrandom(ok, pop.sigma, pop.mu);
        }
        som += x;
        kwadraten += x * x;
    }
    tintervalwaarde w;
    w.schatting = n > 0 ? som / n : 0;
    // Divisor n - 1: the t interval is built on it, and with divisor n the intervals hold the mean
    // less often than the level promises.
    w.steekproefsd = sdsteekproef(n, kwadraten, som);
    return w;
}

void berekeninterval(const ttrouwpopulatie& pop, std::int32_t n, const tintervalconstanten& c, tintervalwaarde& w)
{
    const long double m = w.schatting;
    const long double wortel = std::sqrt(static_cast<long double>(n));
    if (!pop.proportie) {
        if (pop.sigmabekend) {
            w.ondergrens = m + c.onderfactor * pop.sigma / wortel;
            w.bovengrens = m - c.bovenfactor * pop.sigma / wortel;
        } else {
            w.ondergrens = m - c.onderfactor * w.steekproefsd / wortel;
            w.bovengrens = m + c.bovenfactor * w.steekproefsd / wortel;
        }
    } else {
        // The estimate is a count divided by n, so rounding only removes the error of that
        // division; truncating could land one count too low.
        const std::int32_t k = static_cast<std::int32_t>(roundHalfEven(n * m));
        if (n < 20 || k < 10) {
            w.ondergrens = c.exactonder[static_cast<std::size_t>(k)];
            w.bovengrens = c.exactboven[static_cast<std::size_t>(k)];
        } else if (n - k < 10) {
            // A count near n is looked up by its n - k failures, with the limits swapped. For n =
            // 50 and k = 45 entry 5 is used, and the lower limit is 1 minus that entry's upper
            // one.
            w.ondergrens = 1 - c.exactboven[static_cast<std::size_t>(n - k)];
            w.bovengrens = 1 - c.exactonder[static_cast<std::size_t>(n - k)];
        } else {
            // The Wilson score interval, for samples with at least 10 successes and 10 failures.
            // For n = 100, m = 0.5 and z = 1.96 it runs from about 0.404 to 0.596.
            const long double z = c.zfactor;
            const long double nn = n;
            const long double centrum = m + z * z / (2 * nn);
            const long double half = z * std::sqrt(m * (1 - m) / nn + z * z / (4 * nn * nn));
            const long double deler = 1 + z * z / nn;
            w.ondergrens = (centrum - half) / deler;
            w.bovengrens = (centrum + half) / deler;
        }
    }
    w.schattingkopie = w.schatting;
    const long double waar = pop.waarde();
    w.goed = w.ondergrens <= waar && waar <= w.bovengrens;
}

namespace {

// The table puts a blank after the first character of a text with a minus in it.
QString naminteken(QString tekst)
{
    if (tekst.contains(u'-'))
        tekst.insert(1, u' ');
    return tekst;
}

// A blank after the first minus of an interval part.
QString naeersteminteken(QString tekst)
{
    const qsizetype i = tekst.indexOf(u'-');
    if (i >= 0)
        tekst.insert(i + 1, u' ');
    return tekst;
}

} // namespace

QString schattingtekst(long double schatting)
{
    return naminteken(naminteken(format(QStringLiteral("%f"), {schatting})));
}

QString sdtekst(long double sd)
{
    return naminteken(format(QStringLiteral("%f"), {sd}));
}

QString intervaltekst(long double onder, long double boven)
{
    const QString tekst = naeersteminteken(format(QStringLiteral("(%.3f ; "), {onder})) +
                          naeersteminteken(format(QStringLiteral("%.3f )"), {boven}));
    // The parts already have a blank after their own minus; this pass adds one after the bracket.
    // Limits -2 and -1 become ( - 2.000 ; - 1.000 ).
    return naminteken(tekst);
}

std::optional<long double> leesniveau(const QString& tekst)
{
    QString t = tekst.trimmed();
    t.remove(u'%');
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    const long double niveau = static_cast<long double>(v) / 100;
    if (niveau <= 0 || niveau >= 1)
        return std::nullopt;
    return niveau;
}

bool ttrouwreeks::start(const ttrouwpopulatie& pop, std::int32_t omvang, long double niveau, QString& melding)
{
    // The negated comparison refuses NaN as well. All checks come before the first assignment, so
    // a refused start leaves the existing series as it was.
    if (!(niveau > 0 && niveau < 1)) {
        melding = QStringLiteral("Choose a confidence level between 0 and 100");
        return false;
    }
    if (!pop.proportie && !(std::isfinite(static_cast<double>(pop.sigma)) && pop.sigma > 0)) {
        melding = QStringLiteral("The standard deviation must be a number above 0");
        return false;
    }
    if (pop.proportie && !(pop.p >= 0 && pop.p <= 1)) {
        melding = QStringLiteral("The proportion must lie between 0 and 1");
        return false;
    }
    pop_ = pop;
    // A mean needs at least two values, as the standard deviation and the t quantile both work
    // with n - 1.
    omvang_ = std::max<std::int32_t>(omvang, pop.proportie ? 1 : 2);
    niveau_ = niveau;
    c_ = berekenconstanten(pop_, omvang_, niveau_);
    steekproeven_.clear();
    waarden_.clear();
    aantalgoed_ = 0;
    return true;
}

const tintervalwaarde& ttrouwreeks::volgende()
{
    tintervalwaarde w = treksteekproef(pop_, omvang_, waarden_);
    berekeninterval(pop_, omvang_, c_, w);
    if (w.goed)
        ++aantalgoed_;
    steekproeven_.push_back(w);
    return steekproeven_.back();
}

// Estimates and standard deviations stay as drawn; only limits, verdicts and the count of good
// intervals change. The pixel columns are not updated here, so zetkolommen has to follow before
// drawing. Before a first start only the level is stored.
void ttrouwreeks::herbereken(long double niveau)
{
    niveau_ = niveau;
    if (omvang_ <= 0)
        return;
    c_ = berekenconstanten(pop_, omvang_, niveau_);
    aantalgoed_ = 0;
    for (tintervalwaarde& w : steekproeven_) {
        berekeninterval(pop_, omvang_, c_, w);
        if (w.goed)
            ++aantalgoed_;
    }
}

void ttrouwreeks::herbereken(long double niveau, bool sigmabekend)
{
    pop_.sigmabekend = sigmabekend;
    herbereken(niveau);
}

void ttrouwreeks::wis()
{
    steekproeven_.clear();
    waarden_.clear();
    aantalgoed_ = 0;
}

} // namespace pm

namespace pm {

std::optional<std::int32_t> tabelindex(std::int32_t aantal, std::int32_t rij)
{
    // Row 1 is the newest sample: with 50 samples, row 1 gives index 49 and row 50 index 0. Rows
    // below 1 or from 200 on have no sample.
    if (rij < 1 || rij >= 200 || rij > aantal)
        return std::nullopt;
    return aantal - rij;
}

void ttrouwbesturing::start()
{
    // On a first start bezig is still false here, so Step speed does not step inside onderbreken
    // and again at the end. The call also clears an old interrupt, which would make volgendestap
    // return at once. The button flags come after it, because onderbreken(0) derives onderbrkan
    // from bezig.
    zetwachttellen();
    doorgaankan = snelheid == trouwsnelheid::stap;
    onderbrkan = snelheid != trouwsnelheid::stap;
    bezig = true;
    volgendestap();
}

void ttrouwbesturing::volgendestap()
{
    if (!bezig || onderbroken == 2)
        return;
    stap_();
}

void ttrouwbesturing::zetwachttellen()
{
    if (snelheid == trouwsnelheid::stap) {
        onderbreken(1);
        timeractief = false;
        return;
    }
    timerinterval = snelheid == trouwsnelheid::normaal ? 2000 : 200;
    onderbreken(0);
    timeractief = true;
}

void ttrouwbesturing::onderbreken(std::int32_t toestand)
{
    switch (toestand) {
    case 0:
        onderbrkan = bezig;
        doorgaankan = false;
        break;
    case 1:
        doorgaanhint = QStringLiteral("Next");
        if (bezig) {
            doorgaankan = true;
            volgendestap();
        }
        onderbrkan = false;
        break;
    default:
        doorgaanhint = QStringLiteral("Continue");
        doorgaankan = bezig;
        onderbrkan = false;
        break;
    }
    // Stored last: the step of state 1 must not run when the run was interrupted before.
    onderbroken = toestand;
}

void ttrouwbesturing::doorgaan()
{
    // One button with three effects: a running series is interrupted, a stepping one makes a step,
    // an interrupted one runs on.
    if (onderbroken == 0)
        onderbreken(2);
    else if (onderbroken == 1)
        volgendestap();
    else
        onderbreken(0);
}

void ttrouwbesturing::snelheidknop(std::int32_t nieuw)
{
    if (nieuw == snelheid) {
        doorgaan();
        return;
    }
    // During a run, a change to Step makes a step at once through onderbreken(1), unless the run
    // was interrupted; a change to another speed lifts the interrupt.
    snelheid = nieuw;
    zetwachttellen();
}

} // namespace pm

namespace pm {

namespace {

tvariabele& nieuwevariabele(tvarlist& lijst, const QString& naam, std::int16_t soort)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = naam;
    v->soort = soort;
    // Taken before the move: ownership passes to the list, but the object keeps its address, so
    // the reference holds while the list keeps the variable.
    tvariabele& r = *v;
    lijst.Add(std::move(v));
    return r;
}

} // namespace

std::unique_ptr<tsetup> maakresultaten(const std::vector<tintervalwaarde>& steekproeven)
{
    auto set = std::make_unique<tsetup>();
    tvarlist& lijst = set->variabelen();
    tvariabele* getallen[] = {
        &nieuwevariabele(lijst, QStringLiteral("Mean"), soortNumber),
        &nieuwevariabele(lijst, QStringLiteral("SD"), soortNumber),
        &nieuwevariabele(lijst, QStringLiteral("Left"), soortNumber),
        &nieuwevariabele(lijst, QStringLiteral("Right"), soortNumber),
    };
    tvariabele& resultaat = nieuwevariabele(lijst, QStringLiteral("Result"), soortLabel);
    resultaat.indeling().labels.voegtoe(0, QStringLiteral("False"));
    resultaat.indeling().labels.voegtoe(1, QStringLiteral("Good"));
    lijst.berekenposities();
    set->maakleegpersoon();
    for (const tintervalwaarde& w : steekproeven) {
        tpersoon& p = set->nieuwpersoon();
        const long double waarden[] = {w.schatting, w.steekproefsd, w.ondergrens, w.bovengrens};
        for (int i = 0; i < 4; ++i) {
            tgegrecord g;
            g.reeelwaarde = waarden[i];
            set->zetwaarde(*getallen[i], p, g);
        }
        tgegrecord r;
        r.intwaarde = w.goed ? 1 : 0;
        set->zetwaarde(resultaat, p, r);
    }
    return set;
}

} // namespace pm

namespace pm {

namespace {

void zetpixels(ttrouwschaal& s)
{
    s.pixelsperwaarde = static_cast<long double>(s.rechts - s.links) / (s.maximum - s.minimum);
    // Places maximum on rechts and so minimum on links. With links 40, rechts 640 and a range of
    // -3 to 3 there are 100 pixels per unit and zero lies at 340.
    s.pixelnul = s.rechts - s.maximum * s.pixelsperwaarde;
}

} // namespace

std::int32_t ttrouwschaal::kolom(long double v) const
{
    const long double x = v * pixelsperwaarde + pixelnul;
    // Far-off values (a huge typed sigma on a narrow picture) stay drawable.
    return lijnpixel(x);
}

ttrouwschaal normaleschaal(long double mu, long double sigma, std::int32_t breedte)
{
    ttrouwschaal s;
    long double lo = 0, tweede = 0;
    std::int32_t aantal = 0;
    schaalbereik(3, mu - 3 * sigma, mu + 3 * sigma, lo, tweede, aantal);
    s.minimum = lo;
    s.stap = tweede - lo;
    s.aantal = std::max<std::int32_t>(aantal, 1);
    // The end is a whole number of steps from the start, not mu + 3 sigma itself, so the last step
    // ends exactly at the right edge.
    s.maximum = lo + s.stap * s.aantal;
    s.links = 40;
    s.rechts = breedte - 20;
    zetpixels(s);
    return s;
}

ttrouwschaal proportieschaal(std::int32_t breedte)
{
    ttrouwschaal s;
    s.links = 80;
    s.rechts = breedte - 60;
    zetpixels(s);
    return s;
}

void zetkolommen(const ttrouwschaal& s, tintervalwaarde& w)
{
    w.xonder = s.kolom(w.ondergrens);
    w.xboven = s.kolom(w.bovengrens);
    // Uses the copy that berekeninterval fills, so that function must have run on w first.
    w.xschatting = s.kolom(w.schattingkopie);
}

} // namespace pm
