/*
 * Runs the spinner simulation: it checks the input, draws the outcomes, times the turning needle
 * and works out what the table and the bar chart show. spinnerstartcheck puts the input into the
 * model and must come first, because maakspinnersetup takes its variables and decimals from there.
 * spinserie then adds one case per series and hands back needle positions and texts, which
 * tspinshow plays as frames. spinnercel and spinnerbalken only prepare cells and bars for drawing.
 * The model is shared by these steps, and its sample is overwritten by each new series.
 */
#include "random/spinnerrun.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/format.h"
#include "core/numbers.h"
#include "core/persoon.h"
#include "core/vars.h"
#include "games/varsbal.h"
#include "maths/rekkans.h"
#include "platform/random.h"
#include "random/toevalbeeld.h"
#include "random/toevalrun.h"

namespace pm {

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

// The list becomes the owner; maakspinnersetup keeps plain pointers to some of the variables,
// which hold only as long as the list does. Decimals outside 0 to 30 are brought back to the
// nearest limit.
tvariabele& nieuwevariabele(tvarlist& lijst, const QString& naam, std::int16_t soort, std::int32_t decimalen)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = naam;
    v->soort = soort;
    v->ndecimalen = static_cast<std::int16_t>(std::clamp(decimalen, 0, 30));
    return lijst.Add(std::move(v));
}

QString geheletekst(std::int32_t i)
{
    return QString::number(i);
}

// Gives an empty text on success and otherwise the field's name with the reason, as in "Mean: No
// number is given". doel is written only on success, so a bad entry leaves the model's earlier
// value.
QString leesparameter(const QString& tekst, const char* naam, long double& doel)
{
    QString reden;
    long double w = 0;
    if (leesreeel(tekst, w, reden)) {
        doel = w;
        return {};
    }
    if (reden.isEmpty())
        reden = QStringLiteral("No number is given");
    return QString::fromLatin1(naam) + QStringLiteral(": ") + reden;
}

} // namespace

// Decimals that suit a spread of w: a width of 1 gives 3, 0.01 gives 5, 250 gives 1, and 1000 or
// more gives 0. w must be above 0, since the logarithm of 0 is not finite; both callers test that
// first.
std::int32_t spinnerdecimalen(long double w)
{
    return std::max<std::int32_t>(0, static_cast<std::int32_t>(std::nearbyint(-std::log10(w))) + 3);
}

// An empty result means that the run can start; any other text is the message for the user. The
// model is filled along the way, so it may already hold new values when a message comes back. Tab
// 0 is the colours, tab 1 the list of numbers, and any other tab goes by the chosen distribution.
QString spinnerstartcheck(tspinner& model, const tschijfinvoer& invoer, std::int32_t spins, std::int32_t series)
{
    if (spins <= 0 || series <= 0)
        return QStringLiteral("Choose at least one spin at a time and at least one series");
    switch (invoer.tab) {
    case 0: {
        model.bouwcumulatief();
        if (model.totaal <= 0)
            return QStringLiteral("The spinner has no balls");
        return {};
    }
    case 1:
        // foutmelding is shared by the program. Emptied first, it can only hold a message of this
        // read when it is looked at below.
        foutmelding.clear();
        if (!model.leesgetallen())
            return foutmelding.isEmpty() ? QStringLiteral("The list holds no numbers") : foutmelding;
        return {};
    default: break;
    }
    switch (invoer.verdeling) {
    case 0:
        model.van = invoer.van;
        model.tot = invoer.tot;
        // Written as a negated comparison so that a NaN is refused too. The finite test stops an
        // endless range, for which no outcome or number of decimals could be worked out.
        if (!(model.tot - model.van >= 1e-10L) || !std::isfinite(model.tot - model.van))
            return QStringLiteral("To must lie above From");
        model.allegeheel = 0;
        model.decimalen = spinnerdecimalen(model.tot - model.van);
        return {};
    case 1:
        model.vangeheel = invoer.vangeheel;
        model.totgeheel = invoer.totgeheel;
        // Equal limits are allowed here, unlike for the real range above: from 3 to 3 is a spinner
        // with one outcome.
        if (model.vangeheel > model.totgeheel)
            return QStringLiteral("To must not lie below From");
        model.allegeheel = 1;
        model.decimalen = 0;
        return {};
    case 2: {
        if (QString fout = leesparameter(invoer.kans, "Prob.", model.kans); !fout.isEmpty())
            return fout;
        if (!(model.kans >= 0 && model.kans <= 1))
            return QStringLiteral("Prob. must lie between 0 and 1");
        model.allegeheel = 1;
        return {};
    }
    default: {
        if (QString fout = leesparameter(invoer.mu, "Mean", model.mu); !fout.isEmpty())
            return fout;
        if (QString fout = leesparameter(invoer.sigma, "Standard deviation", model.sigma); !fout.isEmpty())
            return fout;
        if (!(model.sigma > 0))
            return QStringLiteral("Standard deviation must be above 0");
        model.allegeheel = 0;
        model.decimalen = spinnerdecimalen(model.sigma);
        return {};
    }
    }
}

// Moves empty classes behind the filled ones among the first four, with the filled ones keeping
// their order. Counts 0, 3, 0, 2 become 3, 0, 2, 0 in the first pass and 3, 2, 0, 0 in the second;
// a third pass finds nothing to swap and ends the loop. Classes after the fourth stay where they
// are.
void ordenklassen(tspinner& model)
{
    const std::size_t n = std::min<std::size_t>(4, model.klassen.size());
    for (bool geruild = true; geruild;) {
        geruild = false;
        for (std::size_t i = 0; i + 1 < n; ++i)
            if (model.klassen[i].aantal == 0 && model.klassen[i + 1].aantal > 0) {
                std::swap(model.klassen[i], model.klassen[i + 1]);
                geruild = true;
            }
    }
    // The list may not parse; the counts must follow the new order all the same.
    const QString fout = foutmelding;
    model.leesgetallen();
    // leesgetallen can leave a message of its own. The reordering is no action the user should
    // hear about, so the earlier text is put back.
    foutmelding = fout;
    model.bouwcumulatief();
}

// The variables come in a fixed order: first the summary values, then Unique, then one per spin,
// with eerstespinvariabele as the index of the first spin. Two filled colours and 3 spins give 6
// variables with the spins from index 3, and spinserie gets its number of spins back as 6 - 3. The
// pointers in the result point into its own set.
tspinnersetup maakspinnersetup(const tspinner& model, bool kleurmodel, std::int32_t spins)
{
    tspinnersetup s;
    s.kleurmodel = kleurmodel;
    s.set = std::make_unique<tsetup>();
    tvarlist& lijst = s.set->variabelen();
    if (kleurmodel) {
        for (std::size_t i = 0; i < model.klassen.size(); ++i) {
            const tbal& b = model.klassen[i];
            // An empty colour gets no column, so column and class numbers can differ. kleurklassen
            // runs parallel to kleurvariabelen and keeps the class: counts 3, 0, 2 give classes 0
            // and 2.
            if (b.aantal <= 0)
                continue;
            const auto kleur = static_cast<std::size_t>(std::clamp(b.kleur, 0, aantalkleuren - 1));
            s.kleurvariabelen.push_back(&nieuwevariabele(lijst, kleurnamen()[kleur], soortInteger, 0));
            s.kleurklassen.push_back(static_cast<std::int32_t>(i));
        }
        s.variabeleuniek = &nieuwevariabele(lijst, QStringLiteral("Unique"), soortInteger, 0);
        s.eerstespinvariabele = lijst.Count();
        for (std::int32_t j = 1; j <= spins; ++j) {
            tvariabele& v = nieuwevariabele(lijst, QStringLiteral("Colour%1").arg(j), soortLabel, 0);
            for (std::int32_t k : s.kleurklassen) {
                const tbal& b = model.klassen[static_cast<std::size_t>(k)];
                // The label belongs to the class index, not to the colour number, because the
                // class index is what a spin stores as its value.
                v.indeling().labels.voegtoe(
                    k, kleurnamen()[static_cast<std::size_t>(std::clamp(b.kleur, 0, aantalkleuren - 1))]);
            }
        }
    } else {
        s.variabeleminimum = &nieuwevariabele(lijst, QStringLiteral("Minimum"), soortNumber, model.decimalen);
        s.variabelemaximum = &nieuwevariabele(lijst, QStringLiteral("Maximum"), soortNumber, model.decimalen);
        s.variabelesom = &nieuwevariabele(lijst, QStringLiteral("Sum"), soortNumber, model.decimalen);
        // A mean needs more decimals than its data: 1 and 2 have the mean 1.50.
        s.variabelegemiddelde = &nieuwevariabele(lijst, QStringLiteral("Mean"), soortNumber, model.decimalen + 2);
        s.variabeleuniek = &nieuwevariabele(lijst, QStringLiteral("Unique"), soortInteger, 0);
        s.eerstespinvariabele = lijst.Count();
        const bool heel = model.allegeheel == 1;
        for (std::int32_t j = 1; j <= spins; ++j)
            nieuwevariabele(lijst, QStringLiteral("NB%1").arg(j), heel ? soortInteger : soortNumber,
                            heel ? 0 : model.decimalen);
    }
    // Done once the list is complete, and before pastincase looks at the record length.
    lijst.berekenposities();
    // A record beyond the limit cannot even be an empty case.
    if (pastincase(s))
        s.set->maakleegpersoon();
    return s;
}

// maakspinnersetup also returns a setup that is too long, only without an empty case, so this has
// to be asked before spinserie adds a series. A record of exactly maxrecordpositie still fits.
bool pastincase(const tspinnersetup& s)
{
    return s.set && s.set->variabelen().recordlengte <= maxrecordpositie;
}

// Turns one random number u into an outcome without changing the model, so the same u gives the
// same outcome again. On the colour tab the result is a class index and the text stays empty,
// since the cell shows a disc.
tspinuitkomst spinuitkomst(const tspinner& model, const tspinnerregel& r, long double u)
{
    tspinuitkomst uit;
    const auto heel = [&](std::int32_t i) {
        uit.geheel = true;
        uit.i = i;
        uit.x = i;
        uit.tekst = geheletekst(i);
    };
    const auto reeel = [&](long double x) {
        uit.geheel = false;
        uit.x = x;
        uit.tekst = format(QStringLiteral("%.*f"), {model.decimalen, x});
    };
    if (r.tab == 0) {
        uit.geheel = true;
        uit.i = model.geefuitkomst(0, u);
        uit.x = uit.i;
        return uit;
    }
    if (r.tab == 1) {
        const auto k = static_cast<std::size_t>(
            std::clamp<std::int32_t>(model.geefuitkomst(1, u), 0, static_cast<std::int32_t>(model.waarden.size()) - 1));
        const long double x = model.waarden.empty() ? 0 : model.waarden[k];
        if (model.allegeheel == 1)
            heel(static_cast<std::int32_t>(std::nearbyint(x)));
        else
            reeel(x);
        return uit;
    }
    long double x = 0;
    switch (r.verdeling) {
    case 0: x = model.van + u * r.waardebereik; break;
    // With vangeheel 1 and aantalwaarden 6, u = 0.5 gives 1 + 3 = 4 and u = 0.99 gives 6. This
    // needs u below 1, as u = 1 would give 7.
    case 1: x = model.vangeheel + std::floor(r.aantalwaarden * u); break;
    // The strict comparison makes both ends come out right: a chance of 0 never gives 1, and a
    // chance of 1 gives 1 for every u below 1.
    case 2: x = u < model.kans ? 1 : 0; break;
    default: x = model.mu + model.sigma * ZET(u); break;
    }
    // allegeheel also chose the kind of the spin variables in maakspinnersetup, so value and
    // variable agree as long as it does not change between the two.
    if (model.allegeheel == 1)
        heel(static_cast<std::int32_t>(std::nearbyint(x)));
    else
        reeel(x);
    return uit;
}

// Carries out a whole series at once, before any of it is shown: a new case in the set, the sample
// in the model, and the positions and texts for tspinshow. The old contents of posities and
// teksten are replaced. The setup s must describe the same variables as set.
void spinserie(tspinner& model, const tspinnerregel& r, const tspinnersetup& s, tsetup& set, RandomGenerator& g,
               std::vector<long double>& posities, QStringList& teksten)
{
    tvarlist& lijst = set.variabelen();
    const std::int32_t n = lijst.Count() - s.eerstespinvariabele;
    // 2.
    tpersoon& p = set.nieuwpersoon();
    // 3.
    for (tbal& b : model.klassen)
        b.getrokken = 0;
    model.uniek = 0;
    // 4.
    model.steekproef.assign(static_cast<std::size_t>(n), 0);
    // Both samples get a place for each spin. A whole outcome or class index goes into steekproef
    // and a real one into steekproefwaarden; the place in the other stays 0.
    model.steekproefwaarden.assign(static_cast<std::size_t>(n), 0);
    posities.assign(static_cast<std::size_t>(n), 0);
    teksten.clear();
    const bool normaal = r.tab == 2 && r.verdeling == 3;
    for (std::int32_t j = 0; j < n; ++j) {
        const auto k = static_cast<std::size_t>(j);
        long double u = g.uniform();
        // A normal distribution has no finite value at u = 0, so that draw is repeated. The other
        // distributions can use 0.
        while (normaal && u == 0)
            u = g.uniform();
        posities[k] = u;
        const tspinuitkomst uit = spinuitkomst(model, r, u);
        tgegrecord w;
        if (uit.geheel) {
            w.intwaarde = uit.i;
            model.steekproef[k] = uit.i;
        } else {
            w.reeelwaarde = uit.x;
            model.steekproefwaarden[k] = uit.x;
        }
        teksten.append(uit.tekst);
        set.zetwaarde(lijst[s.eerstespinvariabele + j], p, w);
    }
    // 5.
    model.berekensteekproef(n);
    tgegrecord w;
    if (s.kleurmodel) {
        for (std::size_t i = 0; i < s.kleurvariabelen.size(); ++i) {
            w.intwaarde = model.klassen[static_cast<std::size_t>(s.kleurklassen[i])].getrokken;
            set.zetwaarde(*s.kleurvariabelen[i], p, w);
        }
    } else {
        const std::pair<tvariabele*, long double> kentallen[] = {{s.variabeleminimum, model.minimum},
                                                                 {s.variabelemaximum, model.maximum},
                                                                 {s.variabelesom, model.som},
                                                                 {s.variabelegemiddelde, model.gemiddelde}};
        for (const auto& [v, x] : kentallen) {
            w.reeelwaarde = x;
            set.zetwaarde(*v, p, w);
        }
    }
    w.intwaarde = model.uniek;
    set.zetwaarde(*s.variabeleuniek, p, w);
    // The new case makes summaries worked out earlier out of date, so each variable is marked for
    // a new calculation.
    for (tvariabele& v : lijst)
        v.samenvattinggeldig = 0;
}

namespace {

tspinshow::tbeeld naald(long double theta)
{
    tspinshow::tbeeld b;
    b.teken = true;
    b.theta = theta;
    return b;
}

tspinshow::tbeeld afgelopen()
{
    tspinshow::tbeeld b;
    b.klaar = true;
    return b;
}

} // namespace

// Takes over the positions and texts and starts the first spin. Without positions the show is over
// at once, because draai would have no position to read.
tspinshow::tbeeld tspinshow::begin(std::vector<long double> posities, QStringList teksten, std::int64_t nu)
{
    posities_ = std::move(posities);
    teksten_ = std::move(teksten);
    spin_ = 0;
    getoond_ = 0;
    actief_ = !posities_.empty();
    if (!actief_)
        return afgelopen();
    return draai(nu);
}

// The turning time depends on the outcome: position 0.25 gives (0.5 + 1) * 1000 = 1500 ticks, and
// positions from 0 to 1 give 1000 to 3000.
tspinshow::tbeeld tspinshow::draai(std::int64_t nu)
{
    draaien_ = true;
    starttik_ = nu;
    doelduur_ = (2 * posities_[spin_] + 1) * 1000;
    return naald(0);
}

// To be called repeatedly with the current tick. Each spin has two phases, turning and then
// resting with its outcome in view, and starttik_ marks the start of the present one. A default
// frame means that nothing new has to be drawn; the closing frame comes once, and after it the
// show is inactive.
tspinshow::tbeeld tspinshow::stap(std::int64_t nu)
{
    if (!actief_)
        return {};
    const std::int64_t verstreken = nu - starttik_;
    if (draaien_) {
        // The needle makes one turn per 1000 ticks. The outcome is shown from 20 ticks before the
        // target: for 1500, the first call after 1480.
        if (verstreken <= doelduur_ - 20)
            return naald(2 * pi * verstreken / 1000);
        starttik_ = nu;
        draaien_ = false;
        ++getoond_;
        // The resting angle comes from the stored position, not from the clock, so late or
        // irregular calls do not affect where the needle stops.
        tbeeld b = naald(2 * pi * posities_[spin_]);
        b.mettekst = true;
        if (spin_ < static_cast<std::size_t>(teksten_.size()))
            b.tekst = teksten_[static_cast<qsizetype>(spin_)];
        b.spingetoond = true;
        return b;
    }
    if (verstreken <= 1000)
        return {};
    if (spin_ + 1 < posities_.size()) {
        ++spin_;
        return draai(nu);
    }
    actief_ = false;
    return afgelopen();
}

// 1e100 is the mark for "no value" and shows as two asterisks. The comparison is exact, so the
// mark must be passed on uncalculated.
QString reeeltekst(std::int32_t n, long double x)
{
    if (x == 1e100L)
        return QStringLiteral("**");
    return format(QStringLiteral("%.*f"), {n, x});
}

// Gives the contents of one table cell: row 0 holds the headings, column 0 the series number, then
// come the summary columns and after them the spins. The model is not const because the row in
// progress has its sample recalculated here.
tspinnercel spinnercel(const tspinnerrooster& g, tspinner& model, std::int32_t c, std::int32_t r)
{
    tspinnercel cel;
    const tspinnersetup* s = g.resultaat;
    const tsetup* set = g.set;
    // Before there are results the table still shows headings and row numbers, with the column
    // number in the name: NB1, NB2 and so on.
    if (!s || !set || !g.toonlijst) {
        if (r == 0) {
            cel.gecentreerd = true;
            cel.tekst = c == 0 ? QStringLiteral("No.")
                               : (g.kleurtab ? QStringLiteral("Colour%1") : QStringLiteral("NB%1")).arg(c);
        } else if (c == 0) {
            cel.tekst = QString::number(r);
            cel.dy = 2;
        }
        return cel;
    }
    const std::vector<tvariabele*>& lijst = *g.toonlijst;
    if (r == 0) {
        cel.gecentreerd = true;
        if (c == 0)
            cel.tekst = QStringLiteral("No.");
        else if (c - 1 < static_cast<std::int32_t>(lijst.size()))
            cel.tekst = lijst[static_cast<std::size_t>(c - 1)]->naam;
        return cel;
    }
    if (c == 0) {
        cel.tekst = QString::number(r);
        cel.dy = 0;
        return cel;
    }
    const std::int32_t gevallen = set->personen().Count();
    if (r > gevallen || c - 1 >= static_cast<std::int32_t>(lijst.size()))
        return cel;
    const tvariabele& v = *lijst[static_cast<std::size_t>(c - 1)];
    cel.kental = c <= g.aantalkentallen;
    const bool laatste = r == gevallen;
    // The last case already holds its whole series, so spins not yet shown are kept blank. With 5
    // summary columns and 2 spins shown, columns 1 to 7 are filled and 8 onwards are empty. This
    // does not look at bezig, so getoondespins must stay at the full number after the show.
    if (laatste && c > g.aantalkentallen + g.getoondespins)
        return {};
    if (laatste && g.bezig && cel.kental) {
        // The stored summary would give away the end of the series. While it runs, the values are
        // worked out again over the spins shown so far.
        model.berekensteekproef(g.getoondespins);
        if (&v == s->variabeleuniek) {
            cel.tekst = QString::number(model.uniek);
        } else if (s->kleurmodel) {
            // The place of the variable among the colour columns is also the place of its class in
            // kleurklassen.
            const auto i = std::find(s->kleurvariabelen.begin(), s->kleurvariabelen.end(), &v);
            if (i != s->kleurvariabelen.end()) {
                const auto k = s->kleurklassen[static_cast<std::size_t>(i - s->kleurvariabelen.begin())];
                cel.tekst = QString::number(model.klassen[static_cast<std::size_t>(k)].getrokken);
            }
        } else {
            long double x = 1e100L;
            if (&v == s->variabeleminimum)
                x = model.minimum;
            if (&v == s->variabelemaximum)
                x = model.maximum;
            if (&v == s->variabelesom)
                x = model.som;
            if (&v == s->variabelegemiddelde)
                x = model.gemiddelde;
            // The same minus rule as the stored values, so the row reads alike before and after.
            cel.tekst = minblank(reeeltekst(v.ndecimalen, x));
        }
        return cel;
    }
    const tpersoon& p = set->personen()[r - 1];
    if (!g.kleurtab) {
        cel.tekst = celtekst(*set, v, p);
        return cel;
    }
    tgegrecord w;
    set->geefwaarde(v, &p, w);
    if (w.intwaarde == ongedefinieerdint)
        return cel;
    if (cel.kental) {
        cel.tekst = QString::number(w.intwaarde);
        return cel;
    }
    // On the colour tab a spin's value is a class index. It is checked against the present classes
    // before the cell asks for a disc.
    if (w.intwaarde >= 0 && w.intwaarde < static_cast<std::int32_t>(model.klassen.size())) {
        cel.schijf = true;
        cel.klasse = w.intwaarde;
    }
    return cel;
}

// The axis follows the largest bar, as a count or as a percentage: 7 out of 20 passes 35 on to
// histogrammaximum. With a total of 0 there is no percentage and the count is used, as in
// spinnerbalken.
std::int32_t spinnerastop(std::int32_t grootste, std::int32_t totaal, bool procent)
{
    std::int32_t m = grootste;
    if (procent && totaal > 0)
        m = static_cast<std::int32_t>(std::nearbyint(grootste * 100.0L / totaal));
    return histogrammaximum(m);
}

// Makes one bar per class, up to the shorter of the two lists. H is the height in pixels that
// belongs to the axis value M: with basis 200, H 100 and M 10, a count of 4 has its top at 160. As
// a percentage with M 50 and a total of 20, the same 4 is 20% and also ends at 160. An M of 0 or
// less gives no bars, since it is the divisor.
std::vector<tspinnerbalk> spinnerbalken(const std::vector<std::pair<std::int32_t, std::int32_t>>& klassen,
                                        const std::vector<std::int32_t>& aantallen, std::int32_t totaal, bool procent,
                                        std::int32_t basis, std::int32_t H, std::int32_t M, std::int32_t regel,
                                        const std::function<int(const QString&)>& breedte)
{
    std::vector<tspinnerbalk> balken;
    if (M <= 0)
        return balken;
    const bool perc = procent && totaal > 0;
    for (std::size_t i = 0; i < klassen.size() && i < aantallen.size(); ++i) {
        const auto [links, rechts] = klassen[i];
        const std::int32_t n = aantallen[i];
        tspinnerbalk b;
        // The product is taken in 64 bits, because a large count times 100 times the height can go
        // beyond 32 bits.
        const std::int32_t y =
            perc ? static_cast<std::int32_t>(std::nearbyint(
                       basis - static_cast<long double>(static_cast<std::int64_t>(n) * 100 * H / M) / totaal))
                 : static_cast<std::int32_t>(basis - static_cast<std::int64_t>(n) * H / M);
        // Both corners belong to a QRect, so limits 10 and 30 give a bar over pixels 11 to 29,
        // clear of its neighbours. A count of 0 still leaves a line one pixel high on the base.
        b.rechthoek = QRect(QPoint(links + 1, y), QPoint(rechts - 1, basis));
        b.label = perc ? format(QStringLiteral("%.1f"), {static_cast<long double>(n) / totaal * 100}) + QLatin1Char('%')
                       : QString::number(n);
        const int w = breedte(b.label);
        // A label that does not fit between the limits is marked as not to be shown, so it cannot
        // run into the next one. A width of 12 between 10 and 30 starts at 14, one text line above
        // the bar.
        b.metlabel = w < rechts - links;
        b.labelplek = QPoint((links + rechts - w) / 2, y - regel);
        balken.push_back(b);
    }
    return balken;
}

} // namespace pm
