/*
 * Draws many random samples from a data set and stores the chosen statistics of each as one case
 * of a new data set. The constructor of tveelsteekproeven reads every value, group and group total
 * once, and stap then works from those arrays: each sample draws places, sorts their values by
 * group and fills one row. The result's columns run by source variable, then group, then chosen
 * statistic, and maakresultaatset and eensteekproef must keep to that same order. Apart from this,
 * one sample can be selected in the data set itself, and unselected cases can be set aside for the
 * life of an object.
 */
#include "sampling/veelsteekproeven.h"

#include <algorithm>
#include <cmath>

#include "core/algprocs.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "platform/random.h"

namespace pm {

namespace {

struct tkentalregel {
    QString tekst;
    QString prefix;
};

// The rows are looked up by the statistic's number k, so their order must follow the k constants.
// The at calls below throw for a number outside the table.
const std::array<tkentalregel, aantalkentallen>& kentalregels()
{
    static const std::array<tkentalregel, aantalkentallen> r = {{
        {QStringLiteral("Mean"), QStringLiteral("Mean_")},
        {QStringLiteral("Median"), QStringLiteral("Median_")},
        {QStringLiteral("Minimum"), QStringLiteral("Minimum_")},
        {QStringLiteral("Maximum"), QStringLiteral("Maximum_")},
        {QStringLiteral("Lower quartile"), QStringLiteral("Q1_")},
        {QStringLiteral("Upper quartile"), QStringLiteral("Q3_")},
        {QStringLiteral("Interquartile Range"), QStringLiteral("IQR_")},
        {QStringLiteral("SD sample"), QStringLiteral("SD sample_")},
        {QStringLiteral("Variance sample"), QStringLiteral("Variance sample_")},
        {QStringLiteral("Difference"), QStringLiteral("Difference_")},
        {QStringLiteral("Count"), QStringLiteral("Count_")},
        {QStringLiteral("Sum"), QStringLiteral("Sum_")},
    }};
    return r;
}

// Type and decimals of the result variable of statistic k for a source of this type and these
// decimals.
void resultaatsoort(int k, std::int16_t bronsoort, std::int16_t d, std::int16_t& soort, std::int16_t& decimalen)
{
    soort = soortNumber;
    switch (k) {
    case kGemiddelde:
    case kSd:
    case kVariantie:
    // A source with 2 decimals gives a mean with 5.
    case kVerschil: decimalen = static_cast<std::int16_t>(d + 3); break;
    case kMediaan:
    case kKwartiel3:
    case kKwartielafstand: decimalen = static_cast<std::int16_t>(d + 1); break;
    case kKwartiel1: decimalen = 2; break;
    case kMinimum:
    case kMaximum:
        // An extreme is one of the source's own values, so it keeps the source's type and
        // decimals.
        soort = bronsoort;
        decimalen = d;
        break;
    case kAantal:
        soort = soortInteger;
        decimalen = 0;
        break;
    default: // Sum
        // Any source that is not Number gives an Integer sum. eensteekproef makes the same choice
        // through geheel when it writes, so the two have to change together.
        soort = bronsoort == soortNumber ? soortNumber : soortInteger;
        decimalen = d;
        break;
    }
}

// Tells whether eensteekproef sorts each group's values and runs record_ over them; with a split
// it does so whatever was chosen.
bool nodiggesorteerd(const tkentalkeuzes& k, bool gesplitst)
{
    return gesplitst || k[kMediaan] || k[kKwartiel1] || k[kKwartiel3] || k[kKwartielafstand];
}

// A split counts only when the first division has classes and the second, if there is one, has
// them too. Otherwise everything is treated as one group, so aantalgroepen cannot become 0.
bool gesplitstmetklassen(const tsetup& set)
{
    return set.gesplitst != 0 && set.indeling1 && !set.indeling1->titels.isEmpty() &&
           (!set.indeling2 || !set.indeling2->titels.isEmpty());
}

} // namespace

const QString& kentaltekst(int k)
{
    return kentalregels().at(static_cast<std::size_t>(k)).tekst;
}
const QString& kentalprefix(int k)
{
    return kentalregels().at(static_cast<std::size_t>(k)).prefix;
}

// One set of choices shared by the whole program, all off at the start. Callers get a reference,
// so what they change stays for the next caller.
tkentalkeuzes& kentalkeuzes()
{
    static tkentalkeuzes keuzes{};
    return keuzes;
}

std::int32_t standaardsteekproefgrootte(std::int32_t N)
{
    if (N > 100)
        return static_cast<std::int32_t>(std::nearbyint(N / 100.0L)) * 10;
    return N / 3;
}

std::int32_t aantalgroepen(const tsetup& set)
{
    if (!gesplitstmetklassen(set))
        return 1;
    const auto k1 = static_cast<std::int32_t>(set.indeling1->titels.size());
    const auto k2 = set.indeling2 ? static_cast<std::int32_t>(set.indeling2->titels.size()) : 1;
    return k1 * k2;
}

// Returns a group number from 0 to aantalgroepen - 1, or -1 for a case whose class lies outside a
// division; such a case takes part in no statistic. With 3 first classes, klasse1 = 2 and klasse2
// = 1 give 2 + 3 * 1 = 5.
std::int32_t groepvan(const tsetup& set, const tpersoon& p)
{
    if (!gesplitstmetklassen(set))
        return 0;
    const auto k1 = static_cast<std::int32_t>(set.indeling1->titels.size());
    if (p.klasse1 < 0 || p.klasse1 >= k1)
        return -1;
    if (!set.indeling2)
        return p.klasse1;
    const auto k2 = static_cast<std::int32_t>(set.indeling2->titels.size());
    if (p.klasse2 < 0 || p.klasse2 >= k2)
        return -1;
    // The first split runs fastest, as the group names do.
    return p.klasse1 + k1 * p.klasse2;
}

// A mean of "length" is named "Mean_length", and within a group "A" it becomes "A_Mean_length".
// Only chosen statistics get a variable, so each group of each source takes as many columns as
// there are choices.
std::unique_ptr<tsetup> maakresultaatset(const tsetup& bron, const std::vector<const tvariabele*>& variabelen,
                                         const tkentalkeuzes& keuzes)
{
    auto set = std::make_unique<tsetup>();
    const std::int32_t G = aantalgroepen(bron);
    const bool gesplitst = gesplitstmetklassen(bron);
    for (const tvariabele* v : variabelen) {
        for (std::int32_t g = 0; g < G; ++g) {
            QString groepnaam;
            // splitsnaam gets the group number counted from 1, while groups count from 0 here.
            if (gesplitst)
                bron.splitsnaam(g + 1, groepnaam);
            for (int k = 0; k < aantalkentallen; ++k) {
                if (!keuzes[static_cast<std::size_t>(k)])
                    continue;
                auto nieuw = std::make_unique<tvariabele>();
                nieuw->naam = (gesplitst ? groepnaam + QChar('_') : QString()) + kentalprefix(k) + v->naam;
                resultaatsoort(k, v->soort, v->ndecimalen, nieuw->soort, nieuw->ndecimalen);
                set->variabelen().Add(std::move(nieuw));
            }
        }
    }
    set->variabelen().berekenposities();
    set->maakleegpersoon();
    return set;
}

// gekozen_ takes its size from N_, so N_ has to stay declared before it in the class.
tsteekproeftrekker::tsteekproeftrekker(std::int32_t N)
    : N_(std::max<std::int32_t>(N, 0)), gekozen_(static_cast<std::size_t>(N_), 0)
{
}

// Gives n different places in ascending order. The reference points to the trekker's own list,
// which the next draw overwrites. With N = 10, n = 3 draws three places, while n = 8 draws the two
// to leave out, so at most about half the places are drawn one by one.
const std::vector<std::int32_t>& tsteekproeftrekker::trek(std::int32_t n)
{
    n = std::clamp<std::int32_t>(n, 0, N_);
    RandomGenerator& r = programRandom();
    const auto N = static_cast<std::uint64_t>(N_);
    getrokken_.clear();
    if (n <= N_ / 2) {
        // gekozen_ is all zero between draws: only the drawn marks are undone.
        for (std::int32_t i = 0; i < n; ++i) {
            std::uint64_t j;
            do
                j = r.below(N);
            while (gekozen_[j]);
            gekozen_[j] = 1;
            getrokken_.push_back(static_cast<std::int32_t>(j));
        }
        for (const std::int32_t j : getrokken_)
            gekozen_[static_cast<std::size_t>(j)] = 0;
        // Puts the places in the same ascending order that the other branch yields by itself.
        std::sort(getrokken_.begin(), getrokken_.end());
    } else {
        std::fill(gekozen_.begin(), gekozen_.end(), 1);
        for (std::int32_t i = 0; i < N_ - n; ++i) {
            std::uint64_t j;
            do
                j = r.below(N);
            while (!gekozen_[j]);
            gekozen_[j] = 0;
        }
        for (std::int32_t j = 0; j < N_; ++j) {
            if (gekozen_[static_cast<std::size_t>(j)])
                getrokken_.push_back(j);
        }
        // Restores the all-zero marks that the first branch counts on at the next draw.
        std::fill(gekozen_.begin(), gekozen_.end(), 0);
    }
    return getrokken_;
}

// Replaces the existing selection by a sample of n cases; an n beyond the number of cases selects
// them all.
void trekeensteekproef(tsetup& set, std::int32_t n)
{
    tppnlist& lijst = set.personen();
    tsteekproeftrekker trekker(lijst.Count());
    for (tpersoon& p : lijst)
        p.geselecteerd = 0;
    for (const std::int32_t i : trekker.trek(n))
        lijst[i].geselecteerd = 1;
    set.wisstatistiek();
}

// Takes the unselected cases out of the list until this object is destroyed, so the set must
// outlive it. The old nietgeselecteerd is kept for the destructor, as it is set to 0 meanwhile.
tnietgeselecteerdenapart::tnietgeselecteerdenapart(tsetup& set) : set_(set), nietgeselecteerd_(set.nietgeselecteerd)
{
    tppnlist& lijst = set.personen();
    // Going backwards, an extraction shifts only places already visited, so i is still the case's
    // original place. With places 1 and 3 unselected, 3 goes out first, then 1.
    for (std::int32_t i = lijst.Count() - 1; i >= 0; --i) {
        if (!lijst[i].geselecteerd)
            apart_.emplace_back(i, lijst.Extract(i));
    }
    // Turns the order into increasing places, which the destructor needs to put them back.
    std::reverse(apart_.begin(), apart_.end());
    set.nietgeselecteerd = 0;
    set.wisstatistiek();
}

tnietgeselecteerdenapart::~tnietgeselecteerdenapart()
{
    tppnlist& lijst = set_.personen();
    // Whatever is in the list now comes back selected, including cases deselected or added in the
    // meantime.
    for (tpersoon& p : lijst)
        p.geselecteerd = 1;
    // By increasing place, so every case before a place is back when its case goes in.
    for (auto& [plek, p] : apart_) {
        p->geselecteerd = 0;
        // The min lets a case go in at the end when the list has become shorter than its old
        // place.
        lijst.Insert(std::min(plek, lijst.Count()), std::move(p));
    }
    set_.nietgeselecteerd = nietgeselecteerd_;
    set_.wisstatistiek();
}

// One source variable: its values over the population (missing ones marked), and its valid
// count and sum per group over the whole population, for the mean of the rest.
struct tveelsteekproeven::tbron {
    const tvariabele* variabele = nullptr;
    bool geheel = false; // Integer or Label: minimum, maximum and sum as whole numbers
    // waarden and geldig are indexed by the case's place in the population, totaalaantal and
    // totaalsom by group number.
    std::vector<long double> waarden;
    std::vector<std::uint8_t> geldig;
    std::vector<std::int64_t> totaalaantal;
    std::vector<long double> totaalsom;
};

// Values, groups and totals are copied here, so later changes to the cases do not reach the
// samples. The order of the cases is fixed too, since trekker_ yields places in these arrays.
tveelsteekproeven::tveelsteekproeven(tsetup& populatie, const std::vector<const tvariabele*>& variabelen,
                                     const tkentalkeuzes& keuzes, std::int32_t n, std::int32_t S)
    : populatie_(populatie), keuzes_(keuzes), n_(n), S_(std::max<std::int32_t>(S, 0)),
      trekker_(populatie.personen().Count())
{
    const tppnlist& lijst = populatie.personen();
    const std::int32_t N = lijst.Count();
    n_ = std::clamp<std::int32_t>(n, 0, N);
    G_ = aantalgroepen(populatie);
    // The number of chosen statistics, which is also the number of result columns per group of a
    // source.
    k_ = static_cast<std::int32_t>(std::count(keuzes.begin(), keuzes.end(), true));
    gesorteerd_ = nodiggesorteerd(keuzes, gesplitstmetklassen(populatie));
    groep_.resize(static_cast<std::size_t>(N));
    for (std::int32_t i = 0; i < N; ++i)
        groep_[static_cast<std::size_t>(i)] = groepvan(populatie, lijst[i]);
    for (const tvariabele* v : variabelen) {
        auto b = std::make_unique<tbron>();
        b->variabele = v;
        b->geheel = v->soort != soortNumber;
        b->waarden.resize(static_cast<std::size_t>(N));
        b->geldig.resize(static_cast<std::size_t>(N));
        b->totaalaantal.assign(static_cast<std::size_t>(G_), 0);
        b->totaalsom.assign(static_cast<std::size_t>(G_), 0);
        for (std::int32_t i = 0; i < N; ++i) {
            long double x = 0;
            const bool ok = populatie.geefgetal(*v, lijst[i], x);
            const auto u = static_cast<std::size_t>(i);
            b->geldig[u] = ok ? 1 : 0;
            // A missing value is stored as 0 and can be told from a real 0 only by geldig.
            b->waarden[u] = ok ? x : 0;
            const std::int32_t g = groep_[u];
            // Cases without a group stay out of the totals just as they stay out of the samples;
            // otherwise the mean of the rest would include them.
            if (ok && g >= 0) {
                ++b->totaalaantal[static_cast<std::size_t>(g)];
                b->totaalsom[static_cast<std::size_t>(g)] += x;
            }
        }
        bronnen_.push_back(std::move(b));
    }
    resultaat_ = maakresultaatset(populatie, variabelen, keuzes);
    resultaat_->personen().reserve(S_);
    // These pointers refer to variables owned by resultaat_ and spare a search for each value
    // written.
    for (tvariabele& v : resultaat_->variabelen())
        kolommen_.push_back(&v);
    pergroep_.resize(static_cast<std::size_t>(G_));
}

tveelsteekproeven::~tveelsteekproeven() = default;

// Takes at most aantal further samples and tells whether all S_ are done, so a caller can spread
// the work over several calls.
bool tveelsteekproeven::stap(std::int32_t aantal)
{
    for (std::int32_t i = 0; i < aantal && gedaan_ < S_; ++i) {
        eensteekproef();
        ++gedaan_;
    }
    // After neemresultaat the pointer is empty, and a further call must not touch it.
    if (klaar() && resultaat_) {
        resultaat_->wisstatistiek();
        // Every value went in as zetwaarde would have put it: the data set is changed.
        resultaat_->gewijzigd = 1;
    }
    return klaar();
}

void tveelsteekproeven::voeruit()
{
    // With S_ = 2500 the calls take 1000, 1000 and 500 samples.
    while (!stap(1000)) {
    }
}

// Hands over ownership once all samples are done. Before that, and on a second call, the caller
// gets nullptr.
std::unique_ptr<tsetup> tveelsteekproeven::neemresultaat()
{
    if (!klaar())
        return nullptr;
    return std::move(resultaat_);
}

void tveelsteekproeven::eensteekproef()
{
    tppnlist& rijen = resultaat_->personen();
    // The row starts as a copy of the empty case, so a statistic that is not written below keeps
    // the empty case's value.
    tpersoon& rij = rijen.Add(tpersoon::createrecordcopy(*rijen.leegpersoon));
    const std::vector<std::int32_t>& steekproef = trekker_.trek(n_);
    // Without chosen statistics the sample is still drawn and its row still added.
    if (k_ == 0)
        return;
    const auto zetreeel = [&](std::int32_t kolom, long double x) {
        if (x != ongedefinieerd)
            rij.zetreeel(*kolommen_[static_cast<std::size_t>(kolom)], x);
    };
    // The comparison is written negated so that NaN, for which it is false, is skipped as well.
    const auto zetgeheel = [&](std::int32_t kolom, long double x) {
        // A whole number beyond the Integer range has no Integer value: it stays missing.
        if (x == ongedefinieerd || !(std::fabs(x) < ongedefinieerdint))
            return;
        rij.zetgeheel(*kolommen_[static_cast<std::size_t>(kolom)], static_cast<std::int32_t>(std::nearbyint(x)));
    };
    for (std::size_t j = 0; j < bronnen_.size(); ++j) {
        const tbron& b = *bronnen_[j];
        // The lists are reused for each source and sample; without this, values of the previous
        // one would be counted again.
        for (twaardenlijst& l : pergroep_)
            l.clear();
        for (const std::int32_t i : steekproef) {
            const auto u = static_cast<std::size_t>(i);
            // A group can hold fewer values than were drawn, so aantal below is the count of valid
            // values and not n_.
            if (b.geldig[u] && groep_[u] >= 0)
                pergroep_[static_cast<std::size_t>(groep_[u])].emplace_back(b.waarden[u], groep_[u], 0);
        }
        for (std::int32_t g = 0; g < G_; ++g) {
            twaardenlijst& w = pergroep_[static_cast<std::size_t>(g)];
            const auto aantal = static_cast<std::int32_t>(w.size());
            // A group without values leaves all its columns as in the empty case, Count included.
            // Taking the first value as starting extreme and dividing by aantal both depend on
            // this.
            if (aantal == 0)
                continue;
            long double som = 0;
            long double kwadraten = 0;
            long double kleinste = w.front().waarde;
            long double grootste = kleinste;
            for (const tsort& e : w) {
                som += e.waarde;
                kwadraten += e.waarde * e.waarde;
                kleinste = std::min(kleinste, e.waarde);
                grootste = std::max(grootste, e.waarde);
            }
            long double mediaan = ongedefinieerd;
            long double q1 = ongedefinieerd;
            long double q3 = ongedefinieerd;
            if (gesorteerd_) {
                // bereken gets the values in ascending order; laatste is the index of the last
                // value, not the count.
                std::sort(w.begin(), w.end(), [](const tsort& a, const tsort& c) { return a.waarde < c.waarde; });
                record_.eerste = 0;
                record_.laatste = aantal - 1;
                record_.som = som;
                record_.kwadratensom = kwadraten;
                record_.bereken(w);
                mediaan = record_.mediaan;
                q1 = record_.kwartiel1;
                q3 = record_.kwartiel3;
            }
            const long double gemiddelde = som / aantal;
            const long double sd = sdsteekproef(aantal, kwadraten, som);
            // Each statistic has its own column, whether or not the ones before it were written.
            std::int32_t kolom = (static_cast<std::int32_t>(j) * G_ + g) * k_;
            // kolom starts at the group's first column: source 1, group 0, with 2 groups and 3
            // choices gives (1 * 2 + 0) * 3 = 6. A statistic that was not chosen has no column, so
            // it is passed over without raising kolom.
            for (int k = 0; k < aantalkentallen; ++k) {
                if (!keuzes_[static_cast<std::size_t>(k)])
                    continue;
                switch (k) {
                case kGemiddelde: zetreeel(kolom, gemiddelde); break;
                case kMediaan: zetreeel(kolom, mediaan); break;
                case kMinimum:
                case kMaximum: {
                    // The extreme is written as a whole number exactly when resultaatsoort kept a
                    // type other than Number.
                    const long double x = k == kMinimum ? kleinste : grootste;
                    if (b.geheel)
                        zetgeheel(kolom, x);
                    else
                        zetreeel(kolom, x);
                    break;
                }
                case kKwartiel1: zetreeel(kolom, q1); break;
                case kKwartiel3: zetreeel(kolom, q3); break;
                case kKwartielafstand:
                    // Both quartiles are tested because subtracting the undefined marker would
                    // give an ordinary-looking number.
                    if (q1 != ongedefinieerd && q3 != ongedefinieerd)
                        zetreeel(kolom, q3 - q1);
                    break;
                case kSd: zetreeel(kolom, sd); break;
                case kVariantie:
                    // The square of the undefined marker would no longer be recognised by
                    // zetreeel.
                    if (sd != ongedefinieerd)
                        zetreeel(kolom, sd * sd);
                    break;
                // The sample's mean minus the mean of the group's valid cases outside the sample.
                // For a group 1, 2, 3, 6 and a sample 1, 3 the rest has 2 cases with sum 12 - 4 =
                // 8, so the result is 2 - 4 = -2. When the sample holds the whole group there is
                // no rest, and the column stays empty.
                case kVerschil: {
                    const auto gu = static_cast<std::size_t>(g);
                    const std::int64_t rest = b.totaalaantal[gu] - aantal;
                    if (rest > 0)
                        zetreeel(kolom, gemiddelde - (b.totaalsom[gu] - som) / rest);
                    break;
                }
                case kAantal: zetgeheel(kolom, aantal); break;
                default:
                    if (b.geheel)
                        zetgeheel(kolom, som);
                    else
                        zetreeel(kolom, som);
                    break;
                }
                // Raised even if nothing was written, so an undefined statistic does not shift the
                // ones after it.
                ++kolom;
            }
        }
    }
}

} // namespace pm
