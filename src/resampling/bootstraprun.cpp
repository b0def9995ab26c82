/*
 * Runs a bootstrap in three modes: 0 for one sample, 1 for two samples, 2 for regression. The free
 * functions pick the list, statistic or parse of a mode and serve the grids, while tbootstraprun
 * keeps the collection. startsimuleren parses and checks the lists, volgendestap draws a resample
 * and books both its statistics, and at speeds 0 and 1 Timer2Timer and gooien animate it until its
 * balls have landed and its dot has come down. huidigebal links these: at -1 no resample is on
 * show and the next step draws a new one.
 */
#include "resampling/bootstraprun.h"

#include <algorithm>
#include <cmath>

#include "core/algprocs.h"
#include "core/format.h"
#include "core/mynet.h"
#include "core/numbers.h"
#include "core/simklok.h"
#include "core/taal.h"
#include "core/vars.h"

namespace pm {

namespace {

// A regression resample whose drawn x are all equal has no line; it is drawn again. The cap
// only guards against a model whose pairs changed under the run.
constexpr int hertrekgrens = 100000;

} // namespace

tBoot& bootstrapmodel()
{
    return startmodel(huidigeboot, startbestandbootstrap);
}

bool openboot(const QString& naam)
{
    return openmodel(huidigeboot, naam);
}

bool bewaarboot(tBoot& model, std::int32_t maxaantal, const QString& naam)
{
    return bewaarmetmaximum(model, maxaantal, naam);
}

// The model keeps a separate choice for each mode, so returning to a mode finds the choice last
// made there.
std::int32_t bootstrapkeuze(const tBoot& m, std::int32_t modus)
{
    return modus == 1 ? m.keuzetwee : modus == 2 ? m.keuzeregressie : m.keuzeeen;
}

long double bootstrapwaargenomen(const tBoot& m, std::int32_t modus, std::int32_t keuze)
{
    if (modus == 1)
        return keuze == 1 ? m.mediaanverschil : m.verschil;
    if (modus == 2)
        return keuze == 1 ? m.helling : m.constante;
    return keuze == 1 ? m.mediaan : m.gemiddelde;
}

// The order must match keuze in bootstrapwaargenomen: entry 1 is the median, the difference of
// medians or the slope. statistiek and kieskeuze use the choice as index, so a swap here would
// compare resampled means with an observed median.
std::array<long double, 2> bootstraptrekking(const tBoot& m, std::int32_t modus)
{
    if (modus == 1)
        return {m.trekverschil, m.trekmediaanverschil};
    if (modus == 2)
        return {m.trekconstante, m.trekhelling};
    return {m.trekgemiddelde, m.trekmediaan};
}

void bootstrapverwerk(tBoot& m, std::int32_t modus)
{
    if (modus == 1)
        m.verwerktwee();
    else if (modus == 2)
        m.verwerkregressie();
    else
        m.verwerkeen();
}

std::int32_t bootstrapballen(const tBoot& m, std::int32_t modus)
{
    const std::int32_t n = modus == 1 ? m.aantalA + m.aantalB : m.aantal;
    // never past the balls the model made
    return std::min(n, static_cast<std::int32_t>(m.steekproef.size()));
}

// ---- The grids ------------------------------------------------------------------------------

namespace {

const QStringList& gridlijst(const tBoot& m, tbootgrid g)
{
    switch (g) {
    case tbootgrid::groepA: return m.lijstA;
    case tbootgrid::groepB: return m.lijstB;
    case tbootgrid::regressie: return m.lijstX;
    case tbootgrid::een: break;
    }
    return m.lijst1;
}

bool waardekolom(tbootgrid g, std::int32_t kolom)
{
    return g == tbootgrid::regressie ? (kolom == 1 || kolom == 2) : kolom == 1;
}

// In the regression grid x and y take columns 1 and 2, which moves the count from column 2 to 3.
std::int32_t telkolomvan(tbootgrid g)
{
    return g == tbootgrid::regressie ? 3 : 2;
}

// The regelindex entry of a grid line.
std::int32_t indexvan(const tBoot& m, tbootgrid g, std::int32_t regel)
{
    std::size_t e = static_cast<std::size_t>(regel) + 1;
    if (g == tbootgrid::groepB)
        e += static_cast<std::size_t>(m.lijstA.size());
    return e < m.regelindex.size() ? m.regelindex[e] : -1;
}

} // namespace

std::int32_t bootgridrijen(const tBoot& m, tbootgrid g)
{
    return static_cast<std::int32_t>(gridlijst(m, g).size());
}

QString bootgridtekst(const tBoot& m, tbootgrid g, std::int32_t rij, std::int32_t kolom, bool telkolom)
{
    if (rij == 0) {
        if (kolom == 0)
            return QStringLiteral("No.");
        if (g == tbootgrid::regressie) {
            if (kolom == 1)
                return QStringLiteral("x");
            if (kolom == 2)
                return QStringLiteral("y");
        } else if (kolom == 1) {
            return QStringLiteral("Value");
        }
        return kolom == telkolomvan(g) && telkolom ? QStringLiteral("Count") : QString();
    }
    const std::int32_t regel = rij - 1;
    const QStringList& l = gridlijst(m, g);
    if (regel < 0 || regel >= l.size())
        return {};
    if (kolom == 0)
        return QString::number(rij);
    if (kolom == 1)
        return l[regel];
    if (g == tbootgrid::regressie && kolom == 2)
        return regel < m.lijstY.size() ? m.lijstY[regel] : QString();
    if (kolom == telkolomvan(g) && telkolom) {
        // An index below 0 or outside getrokken leaves the cell empty, which differs from a count
        // of 0.
        const std::int32_t i = indexvan(m, g, regel);
        if (i < 0 || static_cast<std::size_t>(i) >= m.getrokken.size())
            return {};
        return QString::number(m.getrokken[static_cast<std::size_t>(i)]);
    }
    return {};
}

bool bootgridfout(const tBoot& m, tbootgrid g, std::int32_t rij)
{
    if (g != tbootgrid::groepA && g != tbootgrid::groepB)
        return false;
    const QStringList& l = gridlijst(m, g);
    const std::int32_t regel = rij - 1;
    if (regel < 0 || regel >= l.size())
        return false;
    // the same reading as the model's token parse
    const QString schoon = schoonregel(l[regel]);
    const int lengte = static_cast<int>(schoon.size());
    // Positions count from 1, and the loop relies on leesvolgendgetal to move positie past each
    // number. An empty line has length 0, skips the loop and is no error.
    std::int32_t positie = 1;
    while (positie <= lengte) {
        QString token;
        std::int32_t decimalen = 0;
        long double v = 0;
        if (!leesvolgendgetal(lengte, schoon, token, decimalen, positie, v))
            return true;
    }
    return false;
}

bool bootgridbewerkbaar(tbootgrid g, std::int32_t kolom, bool bezig)
{
    return !bezig && waardekolom(g, kolom);
}

void bootgridzet(tBoot& m, tbootgrid g, std::int32_t rij, std::int32_t kolom, const QString& tekst)
{
    if (rij < 1 || !waardekolom(g, kolom))
        return;
    const std::int32_t regel = rij - 1;
    // For row 3 this asks for 9 lines, shown as the header and rows 1 to 8, so rows 4 to 8 follow
    // the edited one. Lists grow here but are not shortened.
    const qsizetype nodig = static_cast<qsizetype>(rij) + 6;
    auto vul = [&](QStringList& l) {
        while (l.size() < nodig)
            l.append(QString());
    };
    // Both lists are filled to the same minimum, so a y can be typed on a row that has no x yet.
    if (g == tbootgrid::regressie) {
        vul(m.lijstX);
        vul(m.lijstY);
        (kolom == 1 ? m.lijstX : m.lijstY)[regel] = tekst;
        return;
    }
    QStringList& l = g == tbootgrid::groepA ? m.lijstA : g == tbootgrid::groepB ? m.lijstB : m.lijst1;
    vul(l);
    l[regel] = tekst;
}

tbootstrapstatistiek bootstrapstatistiek(const tBoot& m, std::int32_t modus)
{
    const QString leeg = QStringLiteral("...");
    const auto f = [](std::int32_t dec, long double x) { return format(QStringLiteral("%.*f"), {dec, x}); };
    tbootstrapstatistiek l;
    const bool mediaan = m.keuzetwee == 1;
    // An empty group shows dots. A median may lie halfway between two values and gets one place
    // more than decimalen: with decimalen 1, the median of 2.3 and 2.4 can be shown as 2.35.
    const auto kental = [&](std::int32_t n, long double gem, long double med) {
        return n == 0 ? leeg : mediaan ? f(m.decimalen + 1, med) : f(m.toondecimalen, gem);
    };
    l.label15 = QString::number(m.aantalA);
    l.label16 = QString::number(m.aantalB);
    l.label20 = kental(m.aantalA, m.gemiddeldeA, m.mediaanA);
    l.label21 = kental(m.aantalB, m.gemiddeldeB, m.mediaanB);
    const long double verschil = mediaan ? m.mediaanverschil : m.verschil;
    // The difference needs both groups, and ongedefinieerd is tested before formatting so that it
    // does not appear as a number.
    l.label81 = m.aantalA == 0 || m.aantalB == 0 || verschil == ongedefinieerd ? leeg
                : mediaan                                                      ? f(m.decimalen + 1, verschil)
                                                                               : f(m.toondecimalen, verschil);
    l.label23 = m.toets == ongedefinieerd ? leeg : format(QStringLiteral("%.4f"), {m.toets});
    // The two-sample labels above are filled in every mode; the branches add the labels of their
    // own mode and the name of the distribution.
    if (modus == 0) {
        l.label26 = QString::number(m.aantal);
        l.label28 = m.aantal == 0     ? leeg
                    : m.keuzeeen == 1 ? f(m.decimalen + 2, m.mediaan)
                                      : f(m.toondecimalen + 2, m.gemiddelde);
        l.label2 = m.keuzeeen == 1 ? QStringLiteral("Medians") : QStringLiteral("Means");
    } else if (modus == 1) {
        l.label2 = mediaan ? QStringLiteral("Difference of medians") : QStringLiteral("Difference of means");
    } else {
        l.label55 = QString::number(m.aantal);
        // pairs whose x are all equal have no line
        const auto lijn = [&](long double x) {
            return m.aantal == 0 || x == ongedefinieerd ? leeg : getaldecimalen(-1, x);
        };
        l.label59 = lijn(m.constante);
        l.label60 = lijn(m.helling);
        l.label2 = m.keuzeregressie == 1 ? QStringLiteral("Slopes") : QStringLiteral("Constants");
    }
    return l;
}

// ---- The run --------------------------------------------------------------------------------

// The step timer starts on at 1000 ms, as this window's design has it; Start sets it from the speed.
tbootstraprun::tbootstraprun(tBoot* model) : tresamplerun(true, 1000), model_(model) {}

long double tbootstraprun::statistiek(const std::array<long double, 2>& u) const
{
    return u[static_cast<std::size_t>(bootstrapkeuze(*model_, modus) == 1 ? 1 : 0)];
}

QString tbootstraprun::getal(long double x, std::int32_t dec) const
{
    return format(QStringLiteral("%.*f"), {dec, x});
}

std::int32_t tbootstraprun::ballen() const
{
    return bootstrapballen(*model_, modus);
}

// At speed 1 two samples give a fall of their own to the first aantalA balls at most; the rest
// land together afterwards. With groups of 12 and 10, 12 balls fall and 22 land.
std::int32_t tbootstraprun::valballen() const
{
    return modus == 1 ? std::min(model_->aantalA, ballen()) : ballen();
}

// Drops the collection and its read-outs but leaves waargenomen alone; kiesmodus sets that after
// its parse.
void tbootstraprun::maakschoon()
{
    const QString leeg = QStringLiteral("....");
    uitlezing.wis();
    uitlezing.label36 = uitlezing.label40 = uitlezing.label47 = uitlezing.label49 = uitlezing.label51 = leeg;
    aantalresamples = 0;
    klaaraantal = 0;
    aantallinks = aantalrechts = 0;
    som = kwadratensom = 0;
    uitkomsten.clear();
}

void tbootstraprun::kiesmodus(std::int32_t m)
{
    if (stand.bezig)
        return;
    modus = m;
    model_->modus = m;
    maakschoon();
    // The parse has to come before waargenomen is read, since that value is taken from the model.
    bootstrapverwerk(*model_, m);
    waargenomen = bootstrapwaargenomen(*model_, m, bootstrapkeuze(*model_, m));
    roep(tekendotplot);
    roep(tekenshuffle);
    roep(tekensample);
}

// Can recount because uitkomsten holds both statistics of each resample, whichever was chosen when
// it was drawn. The sums and tail counts are therefore built again from zero.
void tbootstraprun::kieskeuze(std::int32_t m, std::int32_t keuze)
{
    tBoot& b = *model_;
    (m == 1 ? b.keuzetwee : m == 2 ? b.keuzeregressie : b.keuzeeen) = keuze;
    if (m != modus)
        return; // the choice is kept for when that mode is shown
    waargenomen = bootstrapwaargenomen(b, m, keuze);
    b.waargenomen = waargenomen;
    // The axis starts again from the range that belongs to the choice and widens with each
    // outcome, so values collected earlier still fit on it.
    b.asmin = keuze == 1 ? b.tweedemin : b.eerstemin;
    b.asmax = keuze == 1 ? b.tweedemax : b.eerstemax;
    aantallinks = aantalrechts = 0;
    som = kwadratensom = 0;
    for (std::size_t i = 0; i < uitkomsten.size(); ++i) {
        const long double v = uitkomsten[i][static_cast<std::size_t>(keuze)];
        b.asmin = std::min(b.asmin, v);
        b.asmax = std::max(b.asmax, v);
        if (uitkomsten.size() < static_cast<std::size_t>(resampledots))
            dots[i].waarde = v;
        // An outcome equal to waargenomen counts in both tails: with waargenomen 5 and outcomes 4,
        // 5 and 7, both counts are 2.
        if (v <= waargenomen)
            ++aantallinks;
        if (v >= waargenomen)
            ++aantalrechts;
        som += v;
        kwadratensom += v * v;
    }
    roep(tekendotplot);
    roep(tekenshuffle);
    roep(tekensample);
    if (aantalresamples > 0) {
        if (m == 0)
            uitlezing.label40 = keuze == 1 ? getal(b.trekmediaan, b.decimalen + 2)
                                           : getal(b.trekgemiddelde, b.toondecimalen + 2);
        toonverzameling();
    }
}

// Divides by aantalresamples, so callers make sure there is at least one resample. The standard
// deviation waits for the second one.
void tbootstraprun::toonverzameling()
{
    const std::int32_t d = model_->toondecimalen + 2;
    uitlezing.label66 = QString::number(aantalresamples);
    uitlezing.label38 = getal(som / aantalresamples, d);
    if (aantalresamples > 1)
        uitlezing.label39 = getal(sdsteekproef(aantalresamples, kwadratensom, som), d);
}

// Parses again, since the lists may have been edited. A refused start gives a message and returns
// false before the collection is reset, so earlier results stay.
bool tbootstraprun::startsimuleren()
{
    tBoot& m = *model_;
    m.modus = modus;
    bootstrapverwerk(m, modus);
    if (modus == 1) {
        if (m.lijstfout) {
            // the counts belong to the last lists that parsed, not to those on show
            melding(QStringLiteral("Wrong number in list"));
            return false;
        }
        if (m.aantalA == 0 || m.aantalB == 0) {
            melding(QStringLiteral("Both lists should contain numbers"));
            return false;
        }
    } else {
        if (m.aantal == 0) {
            melding(QStringLiteral("List must contain numbers"));
            return false;
        }
        if (modus == 2 && m.helling == ongedefinieerd) {
            melding(QStringLiteral("The x values must not all be equal"));
            return false;
        }
    }
    waargenomen = bootstrapwaargenomen(m, modus, bootstrapkeuze(m, modus));
    m.waargenomen = waargenomen;
    aantalresamples = 0;
    klaaraantal = 0;
    aantallinks = aantalrechts = 0;
    // Without this, a first step at speed 0 would go on with an old ball instead of drawing a
    // resample.
    huidigebal = -1;
    som = kwadratensom = 0;
    uitkomsten.clear();
    uitlezing.label42 = QStringLiteral("0");
    roep(tekendotplot);
    return true;
}

void tbootstraprun::stopsimuleren()
{
    timer2aan = false;
    afrondenstap();
}

void tbootstraprun::afrondenstap()
{
    timer2aan = false;
    // A resample half on show is finished: its balls land and its statistic is shown.
    if (huidigebal >= 0 && aantalresamples > 0) {
        allelanden();
        toonverzameling();
    }
    // Cleared after the test above, which needs the old value to see whether a resample was still
    // on show.
    huidigebal = -1;
    nieuwtekenen = false;
    valplek = -1;
    // An x of -100 keeps the flying dot outside the picture.
    dotx = -100;
    klaaraantal = aantalresamples;
    roep(tekendotplot);
    roep(tekenshuffle);
    roep(tekensample);
}

// geplaatst makes sure a ball is counted once, however often it is told to land. trekking gives
// the drawn observation: if trekking[3] is 7, landing ball 3 raises getrokken[7].
bool tbootstraprun::zetgeland(std::int32_t plek, std::int32_t aantal)
{
    tBoot& m = *model_;
    if (plek < 0 || plek >= aantal)
        return false;
    tposition& bal = *m.steekproef[static_cast<std::size_t>(plek)];
    if (bal.geplaatst)
        return false;
    bal.geplaatst = true;
    const std::int32_t i = m.trekking[static_cast<std::size_t>(plek)];
    if (i >= 0 && static_cast<std::size_t>(i) < m.getrokken.size())
        ++m.getrokken[static_cast<std::size_t>(i)];
    return true;
}

void tbootstraprun::landen(std::int32_t plek)
{
    if (zetgeland(plek, ballen()))
        roep(tekengrid);
}

void tbootstraprun::allelanden()
{
    // the grids are told once: a fast step lands a thousand balls at a time
    const std::int32_t n = ballen();
    bool geland = false;
    // zetgeland stands before the || on purpose: the other way round, it would be skipped for all
    // balls after the first that landed.
    for (std::int32_t p = 0; p < n; ++p)
        geland = zetgeland(p, n) || geland;
    if (geland)
        roep(tekengrid);
}

void tbootstraprun::volgendestap(bool)
{
    if (!stand.bezig)
        return;
    // A maxaantal of 0 or less means no limit.
    if (maxaantal > 0 && aantalresamples >= maxaantal) {
        stand.stop();
        return;
    }
    tBoot& m = *model_;
    // At speed 0 a resample takes many steps. A step taken while a ball falls lands it at once and
    // moves on to the next; gooien then starts that fall or, after the last ball, the flight of
    // the dot.
    if (stand.snelheid == 0 && huidigebal >= 0) {
        if (timer2aan && huidigebal < ballen()) {
            timer2aan = false;
            landen(huidigebal);
            valplek = -1;
            roep(tekenshuffle);
            ++huidigebal;
        }
        gooien();
        return;
    }
    m.trek(modus);
    if (modus == 2) {
        int pogingen = 0;
        // Resamples without a slope are thrown away uncounted. If the limit is reached the run
        // stops before anything is booked.
        while (m.trekhelling == ongedefinieerd && ++pogingen < hertrekgrens)
            m.trek(modus);
        if (m.trekhelling == ongedefinieerd) {
            stand.stop();
            return;
        }
    }
    const std::array<long double, 2> u = bootstraptrekking(m, modus);
    const long double v = statistiek(u);
    // Both statistics are kept, so that kieskeuze can switch without new resamples.
    uitkomsten.push_back(u);
    if (v >= waargenomen)
        ++aantalrechts;
    if (v <= waargenomen)
        ++aantallinks;
    const std::int32_t d = m.toondecimalen;
    if (modus == 0) {
        uitlezing.label36 = QString::number(m.aantal);
        uitlezing.label40 = m.keuzeeen == 1 ? getal(m.trekmediaan, m.decimalen + 2)
                                            : getal(m.trekgemiddelde, m.toondecimalen + 2);
    } else if (modus == 2) {
        uitlezing.label47 = QString::number(m.aantal);
        uitlezing.label49 = getal(m.trekconstante, 2);
        uitlezing.label51 = getal(m.trekhelling, 2);
    }
    uitlezing.label64 = QString::number(m.aantalA);
    uitlezing.label3 = QString::number(m.aantalB);
    const bool med = m.keuzetwee == 1;
    uitlezing.label7 = getal(med ? m.trekmediaanA : m.trekgemiddeldeA, d);
    uitlezing.label11 = getal(med ? m.trekmediaanB : m.trekgemiddeldeB, d);
    uitlezing.label17 = getal(v, d);
    m.asmin = std::min(m.asmin, v);
    m.asmax = std::max(m.asmax, v);
    // The dots array holds resampledots values; later outcomes still count in the sums and tails
    // but get no dot here.
    if (aantalresamples < resampledots)
        dots[static_cast<std::size_t>(aantalresamples)].waarde = v;
    ++aantalresamples;
    uitlezing.label42 = QString::number(aantalresamples);
    som += v;
    kwadratensom += v * v;
    // zetgeland skips a ball already marked as landed, so the marks are cleared before this
    // resample lands.
    for (std::int32_t p = 0; p < ballen(); ++p)
        m.steekproef[static_cast<std::size_t>(p)]->geplaatst = false;
    if (stand.snelheid < 2) {
        // The newest resample is booked already but does not count as ready until its dot has come
        // down; gooien then raises klaaraantal. At speed 2 and up everything is finished at once.
        klaaraantal = aantalresamples - 1;
        roep(tekenshuffle);
        startgooien();
    } else {
        toonverzameling();
        klaaraantal = aantalresamples;
        allelanden();
        roep(tekenshuffle);
    }
    roep(tekensample);
}

void tbootstraprun::startgooien()
{
    nieuwtekenen = true;
    huidigebal = 0;
    // The step timer rests during the animation; at speed 1 gooien switches it on again when the
    // resample is done.
    timer1aan = false;
    gevallen = 0;
    valplek = -1;
    dotx = -100;
    starttijd = simklok();
    // At least 1, because balduur divides by it. With 12 balls valduur is 10000, a ball gets about
    // 833, and the dot flies from 12000 to 14000 on the run clock.
    const std::int32_t n = std::max(valballen(), 1);
    valduur = n >= 10 ? 10000 : 8000;
    balduur = static_cast<long double>(valduur) / n;
    vliegstart = valduur + 2000;
    vliegeind = vliegstart + 2000;
    timer2aan = true;
}

void tbootstraprun::Timer2Timer()
{
    if (!timer2aan)
        return;
    // At speed 0 one ball falls per step. At speed 1 the clock in gooien decides which ball falls,
    // and huidigebal just counts the ticks.
    if (stand.snelheid != 1 && huidigebal < ballen()) {
        ballvallen();
        return;
    }
    ++huidigebal;
    gooien();
}

// One fall lasts 2000 on the run clock and then switches the timer off, so the next ball waits for
// a step. With y 240, a time of 500 gives f = 0.25 and a height of 60.
void tbootstraprun::ballvallen()
{
    tBoot& m = *model_;
    const std::int64_t t = simklok() - starttijd;
    if (t >= 2000) {
        timer2aan = false;
        valplek = -1;
        landen(huidigebal);
        ++huidigebal;
        roep(tekenshuffle);
        return;
    }
    const long double f = static_cast<long double>(t) / 2000.0L;
    valplek = huidigebal;
    const long double y = m.steekproef[static_cast<std::size_t>(huidigebal)]->y;
    valy = static_cast<std::int32_t>(roundHalfEven(f * y - 2 * regelhoogte)) + 2 * regelhoogte;
}

void tbootstraprun::gooien()
{
    tBoot& m = *model_;
    const std::int32_t n = ballen();
    std::int64_t t = 0;
    // At speed 0 the balls before huidigebal land first, then the clock starts again for the fall
    // of this one.
    if (stand.snelheid == 0) {
        if (huidigebal < n) {
            for (std::int32_t p = 0; p < huidigebal; ++p)
                landen(p);
            starttijd = simklok();
            timer2aan = true;
            return;
        }
        // All balls are down: the dot gets a clock of its own, waiting until 1000 and flying until
        // 2000. The next tick raises huidigebal past n, so the clock is not started again.
        if (huidigebal == n) {
            starttijd = simklok();
            valduur = 0;
            vliegstart = 1000;
            vliegeind = 2000;
            timer2aan = true;
        } else {
            t = simklok() - starttijd;
        }
    } else {
        t = simklok() - starttijd;
        if (t < valduur) {
            // The whole part of q is the ball in the air and the fraction how far it has fallen.
            // With 10 balls balduur is 1000, so at 3400 q is 3.4: balls 0 to 2 have landed and
            // ball 3 is at 0.4 of its y. The cap keeps k on the last falling ball.
            const long double q = static_cast<long double>(t) / balduur;
            const auto k = std::min(static_cast<std::int32_t>(std::floor(q)), valballen() - 1);
            if (k - 1 >= gevallen) {
                for (std::int32_t p = gevallen; p <= k - 1; ++p)
                    landen(p);
                // Ball k - 1 is offered again on the next tick, but zetgeland ignores a ball that
                // has landed.
                gevallen = k - 1;
            }
            if (k >= 0) {
                valplek = k;
                const long double y = m.steekproef[static_cast<std::size_t>(k)]->y;
                valy = static_cast<std::int32_t>(roundHalfEven((q - std::floor(q)) * y - 2 * regelhoogte)) +
                       2 * regelhoogte;
            }
            return;
        }
    }
    valplek = -1;
    // Runs once per resample, when the falls are over: balls without a fall of their own land
    // here, and the target of the dot is fixed. An outcome beyond the dots array aims just above
    // the axis line.
    if (nieuwtekenen) {
        allelanden();
        roep(tekenshuffle);
        nieuwtekenen = false;
        const long double v = statistiek(uitkomsten[static_cast<std::size_t>(aantalresamples - 1)]);
        doelx = static_cast<std::int32_t>(roundHalfEven(v * asschaal + asoffset));
        doely = aantalresamples <= resampledots ? dots[static_cast<std::size_t>(aantalresamples - 1)].y : aslijny - 6;
    }
    if (t <= vliegstart) {
        dotx = -100;
        return;
    }
    if (t >= vliegeind) {
        toonverzameling();
        dotx = -100;
        huidigebal = -1;
        klaaraantal = aantalresamples;
        // At speed 1 the finished picture stays for another 2000 before the step timer takes over
        // for the next resample; until then each tick comes through here again. At other speeds
        // the animation ends at once.
        if (!(stand.snelheid == 1 && t <= vliegeind + 2000)) {
            timer2aan = false;
            if (stand.snelheid == 1) {
                timer1aan = true;
                timer1interval = 500;
            }
        }
        roep(tekensample);
        return;
    }
    const long double f = static_cast<long double>(t - vliegstart) / static_cast<long double>(vliegeind - vliegstart);
    dotx = doelx;
    // The dot starts at 2 * regelhoogte for f = 0 and nears doely as f approaches 1.
    doty = static_cast<std::int32_t>(roundHalfEven(f * (doely - 2 * regelhoogte))) + 2 * regelhoogte;
}

} // namespace pm
