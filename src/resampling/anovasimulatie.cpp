/*
 * Keeps the one-factor and two-factor simulations: it draws samples, stores an outcome for each,
 * and recalculates the stored F values when the user shifts means. The models live in two global
 * pointers, and the outcome lists and fmaximum in tanovasimulatie. prepareer comes first, because
 * it creates absent models and records the sizes that the vervangmodel methods compare with. A
 * shift changes the effects in the model and then re-evaluates the whole list from stored
 * unshifted means, without new draws. geefcel1 and geefcel2 turn the models into table texts.
 */
#include "resampling/anovasimulatie.h"

#include <algorithm>

#include "core/format.h"
#include "maths/rekkans.h"

namespace pm {

// Owned at namespace scope, so a model that already exists is kept when prepareer runs again.
std::unique_ptr<t_anova> anovamodel;
std::unique_ptr<t_twoanova> twoanovamodel;

// fmaximum can only grow here. Whoever recalculates a list first puts it back to startmaximum,
// otherwise the axis would keep the width of F values that are gone. A NaN compares false and
// leaves it alone.
void tanovasimulatie::verhoog(long double f)
{
    if (f > fmaximum)
        fmaximum = f;
}

// Both lists are emptied, but existing models stay. A newly made model contributes one first
// outcome; one that was already there starts with an empty list.
void tanovasimulatie::prepareer()
{
    fmaximum = startmaximum;
    uitkomsten1.clear();
    uitkomsten2.clear();
    if (!anovamodel) {
        anovamodel = std::make_unique<t_anova>(4, 50.0L, 10.0L, 10);
        uitkomsten1.push_back(std::make_unique<tuitkomstF>(tuitkomstF::create(*anovamodel)));
        verhoog(uitkomsten1.back()->waarde);
    }
    if (!twoanovamodel) {
        twoanovamodel = std::make_unique<t_twoanova>(4, 50.0L, 10.0L, 3, 10);
        uitkomsten2.push_back(std::make_unique<tuitkomstF>(tuitkomstF::createtwee(*twoanovamodel, effect)));
        verhoog(uitkomsten2.back()->waarde);
    }
    // The sizes are remembered apart from the models, so that a later replacement can be compared
    // with the design the lists were drawn for.
    groepen1_ = anovamodel->groepen;
    pergroep1_ = anovamodel->pergroep;
    rijen2_ = twoanovamodel->rijen;
    kolommen2_ = twoanovamodel->kolommen;
    percel2_ = twoanovamodel->percel;
}

// Adds to the list rather than replacing it. The order of draw, calculate and store matters, since
// create reads the model as it stands at that moment.
void tanovasimulatie::maakanova(std::int32_t aantal)
{
    t_anova& m = model1();
    for (std::int32_t i = 0; i < aantal; ++i) {
        m.nieuwesteekproef();
        m.bereken();
        uitkomsten1.push_back(std::make_unique<tuitkomstF>(tuitkomstF::create(m)));
        verhoog(uitkomsten1.back()->waarde);
    }
}

// tag counts groups from 1, and a tag outside them changes nothing. A step is a twentieth of
// sigma: with sigma = 10, tag 2 to the right adds 0.5 to the shift at index 1.
void tanovasimulatie::verschuif(std::int32_t tag, bool rechts)
{
    t_anova& m = model1();
    const std::int32_t g = tag - 1;
    if (g < 0 || g >= m.groepen)
        return;
    const long double stap = m.sigma / 20;
    m.verschuivingen[static_cast<std::size_t>(g)] += rechts ? stap : -stap;
    verschuiftotlist();
    m.bereken();
}

void tanovasimulatie::verschuivingennul()
{
    t_anova& m = model1();
    std::fill(m.verschuivingen.begin(), m.verschuivingen.end(), 0.0L);
    verschuiftotlist();
    m.bereken();
}

// Adding a constant to a group moves its mean but not the spread within it, so ssbinnen is reused
// and only the sum of squares between groups is worked out again.
void tanovasimulatie::verschuiftotlist()
{
    const t_anova& m = model1();
    const std::int32_t k = m.groepen, n = m.pergroep, N = k * n;
    fmaximum = startmaximum;
    for (auto& u : uitkomsten1) {
        // The list holds one design only (vervangmodel1); an outcome of another stays as drawn.
        if (static_cast<std::int32_t>(u->ruwegemiddelden.size()) != k)
            continue;
        long double som = 0, kwadraten = 0;
        for (std::int32_t g = 0; g < k; ++g) {
            // Starts from the unshifted mean with the total shift, so repeated calls do not pile
            // shifts up.
            const long double mg = u->ruwegemiddelden[static_cast<std::size_t>(g)] +
                                   m.verschuivingen[static_cast<std::size_t>(g)];
            som += mg;
            kwadraten += mg * mg;
        }
        // Uses sum of squares minus squared sum / k. Means 50, 50, 50, 52 with n = 10 give 10 *
        // (10204 - 202 * 202 / 4) = 30. With ssbinnen = 3600 and N - k = 36, F = (30 / 3) / 100 =
        // 0.1.
        const long double sstussen = n * (kwadraten - som * som / k);
        const long double f = (sstussen / (k - 1)) / (u->ssbinnen / (N - k));
        u->fwaarde = f;
        u->waarde = f;
        verhoog(f);
    }
}

void tanovasimulatie::wis1()
{
    uitkomsten1.clear();
    fmaximum = startmaximum;
}

// Takes ownership of the new model; a null pointer leaves the current one in place. With unchanged
// sizes the outcomes are kept.
void tanovasimulatie::vervangmodel1(std::unique_ptr<t_anova> nieuw)
{
    if (!nieuw)
        return;
    // F values of another design would be re-evaluated with the wrong sizes.
    if (nieuw->groepen != groepen1_ || nieuw->pergroep != pergroep1_)
        wis1();
    // The sizes must be read before the move below, after which nieuw is null.
    groepen1_ = nieuw->groepen;
    pergroep1_ = nieuw->pergroep;
    anovamodel = std::move(nieuw);
}

void tanovasimulatie::maaktwoanova(std::int32_t aantal)
{
    t_twoanova& m = model2();
    for (std::int32_t i = 0; i < aantal; ++i) {
        m.nieuwesteekproef();
        m.bereken();
        uitkomsten2.push_back(std::make_unique<tuitkomstF>(tuitkomstF::createtwee(m, effect)));
        verhoog(uitkomsten2.back()->waarde);
    }
}

// Tags 1 to c are columns, the next r are rows, and from 100 on they are cells numbered 100 + 5i +
// j. With 3 columns and 4 rows, tag 5 is the row at index 1 and tag 107 the cell at i = 1, j = 2.
// The stride of 5 leaves room for at most five columns.
void tanovasimulatie::verschuiftwee(std::int32_t tag, bool rechts)
{
    t_twoanova& m = model2();
    const long double stap = (rechts ? 1 : -1) * m.sigma / 20;
    if (tag >= 100) {
        const std::int32_t i = (tag - 100) / 5, j = (tag - 100) % 5;
        if (i >= m.rijen || j >= m.kolommen)
            return;
        m.interactie[m.cel(i, j)] += stap;
    } else if (tag >= 1 && tag <= m.kolommen) {
        m.kolomeffecten[static_cast<std::size_t>(tag - 1)] += stap;
    } else if (tag > m.kolommen && tag <= m.kolommen + m.rijen) {
        m.rijeffecten[static_cast<std::size_t>(tag - m.kolommen - 1)] += stap;
    } else {
        // An unknown tag leaves before the recalculation, as nothing has changed.
        return;
    }
    m.bereken();
    verschuiftotlisttwo();
}

void tanovasimulatie::verschuivingennultwee()
{
    t_twoanova& m = model2();
    for (auto* v : {&m.rijeffecten, &m.kolomeffecten, &m.interactie})
        std::fill(v->begin(), v->end(), 0.0L);
    m.bereken();
    verschuiftotlisttwo();
}

// Derives every F from the stored means, as a shift leaves the spread within cells alone. The
// average effects are the same for all outcomes, so they are worked out once before the loop.
void tanovasimulatie::verschuiftotlisttwo()
{
    const t_twoanova& m = model2();
    const std::int32_t r = m.rijen, c = m.kolommen, n = m.percel;
    const auto at = [](const std::vector<long double>& v, std::int32_t k) { return v[static_cast<std::size_t>(k)]; };
    long double agem = 0, bgem = 0, ggem = 0;
    std::vector<long double> grij(static_cast<std::size_t>(r), 0.0L), gkolom(static_cast<std::size_t>(c), 0.0L);
    for (std::int32_t i = 0; i < r; ++i)
        agem += at(m.rijeffecten, i);
    for (std::int32_t j = 0; j < c; ++j)
        bgem += at(m.kolomeffecten, j);
    agem /= r;
    bgem /= c;
    for (std::int32_t i = 0; i < r; ++i)
        for (std::int32_t j = 0; j < c; ++j) {
            const long double g = m.interactie[m.cel(i, j)];
            // An interaction effect also moves the means of its row, its column and the whole. In
            // a 2 x 3 design a single effect of 0.6 raises its row mean by 0.2, its column mean by
            // 0.3 and the grand mean by 0.1.
            grij[static_cast<std::size_t>(i)] += g / c;
            gkolom[static_cast<std::size_t>(j)] += g / r;
            ggem += g;
        }
    ggem /= static_cast<long double>(r) * c;

    fmaximum = startmaximum;
    std::vector<long double> R(static_cast<std::size_t>(r)), C(static_cast<std::size_t>(c));
    for (auto& u : uitkomsten2) {
        // An outcome of another design stays as drawn, so its means are never read beyond.
        if (static_cast<std::int32_t>(u->ruwerijgemiddelden.size()) != r ||
            static_cast<std::int32_t>(u->ruwekolomgemiddelden.size()) != c ||
            static_cast<std::int32_t>(u->ruwecelgemiddelden.size()) != r * c)
            continue;
        const long double G = u->ruwtotaalgemiddelde + agem + bgem + ggem;
        long double ssr = 0, ssc = 0, ssi = 0;
        for (std::int32_t i = 0; i < r; ++i) {
            // A row mean gets its own effect, the average of all column effects and the average
            // interaction in that row. Column means below mirror this.
            R[static_cast<std::size_t>(i)] = at(u->ruwerijgemiddelden, i) + at(m.rijeffecten, i) + bgem +
                                             grij[static_cast<std::size_t>(i)];
            ssr += R[static_cast<std::size_t>(i)] * R[static_cast<std::size_t>(i)];
        }
        for (std::int32_t j = 0; j < c; ++j) {
            C[static_cast<std::size_t>(j)] = at(u->ruwekolomgemiddelden, j) + agem + at(m.kolomeffecten, j) +
                                             gkolom[static_cast<std::size_t>(j)];
            ssc += C[static_cast<std::size_t>(j)] * C[static_cast<std::size_t>(j)];
        }
        // The squared distances of the row means from G, times the c * n observations in a row.
        // Row means 49 and 51 with G = 50 give 4802 + 200 - 5000 = 2, and for c = 3 and n = 10
        // that becomes 60.
        ssr = (ssr - r * G * G) * c * n;
        ssc = (ssc - c * G * G) * r * n;
        for (std::int32_t i = 0; i < r; ++i)
            for (std::int32_t j = 0; j < c; ++j) {
                const std::size_t k = m.cel(i, j);
                // Row and column effects cancel out in this difference, so shifting those leaves
                // the interaction's F unchanged apart from rounding.
                const long double d = u->ruwecelgemiddelden[k] + at(m.rijeffecten, i) + at(m.kolomeffecten, j) +
                                      m.interactie[k] - R[static_cast<std::size_t>(i)] -
                                      C[static_cast<std::size_t>(j)] + G;
                ssi += d * d;
            }
        ssi *= n;
        // The error has r * c * (n - 1) degrees of freedom, 108 for 4 x 3 cells of 10, so percel
        // has to be at least 2.
        const long double msfout = u->ssbinnen / (static_cast<long double>(r) * c * (n - 1));
        // All three F values are stored, whichever one is shown, so that kieseffect can switch
        // without recalculating them.
        u->frijen = (ssr / (r - 1)) / msfout;
        u->fkolommen = (ssc / (c - 1)) / msfout;
        u->finteractie = (ssi / (static_cast<long double>(r - 1) * (c - 1))) / msfout;
        u->waarde = effect == 0 ? u->frijen : effect == 1 ? u->fkolommen : u->finteractie;
        verhoog(u->waarde);
    }
}

void tanovasimulatie::kieseffect(std::int32_t nieuw)
{
    // Effects are 0 for rows, 1 for columns and 2 for interaction; a number outside that is pulled
    // to the nearest end, so 7 becomes 2.
    effect = std::clamp(nieuw, 0, 2);
    fmaximum = startmaximum;
    for (auto& u : uitkomsten2) {
        u->waarde = effect == 0 ? u->frijen : effect == 1 ? u->fkolommen : u->finteractie;
        verhoog(u->waarde);
    }
}

void tanovasimulatie::wis2()
{
    uitkomsten2.clear();
}

void tanovasimulatie::vervangmodel2(std::unique_ptr<t_twoanova> nieuw)
{
    if (!nieuw)
        return;
    if (nieuw->rijen != rijen2_ || nieuw->kolommen != kolommen2_ || nieuw->percel != percel2_) {
        wis2();
        // wis2 empties the list but does not touch fmaximum, so the reset is done here.
        fmaximum = startmaximum;
    }
    rijen2_ = nieuw->rijen;
    kolommen2_ = nieuw->kolommen;
    percel2_ = nieuw->percel;
    twoanovamodel = std::move(nieuw);
}

// Reads fwaarde as it stands, so the model must have been calculated before this call.
void berekenpwaarde(t_anova& m)
{
    m.pwaarde = fverdelingrechts(m.groepen - 1, m.groepen * m.pergroep - m.groepen, m.fwaarde);
}

// Row 0 holds the headings and column 0 the sources. A position outside the table, or one without
// a quantity such as F in the "Within groups" row, gives an empty text. Four groups of 10 show 3,
// 36 and 39 as df.
QString geefcel1(const t_anova& m, std::int32_t kolom, std::int32_t rij, bool voorword)
{
    static const char* const kop[] = {"Source", "df", "Sum of squares", "Mean square", "F", "p-value"};
    static const char* const bron[] = {"Between groups", "Within groups", "Total"};
    if (kolom < 0 || kolom > 5 || rij < 0 || rij > 3)
        return {};
    if (rij == 0) {
        if (kolom == 3 && voorword)
            return QStringLiteral("Mean sum of squares ");
        return QString::fromLatin1(kop[kolom]);
    }
    if (kolom == 0)
        return QString::fromLatin1(bron[rij - 1]);
    const auto getal = [](long double x) { return format(QStringLiteral("%.4f"), {x}); };
    const std::int32_t k = m.groepen, N = m.groepen * m.pergroep;
    switch (rij) {
    case 1:
        switch (kolom) {
        case 1: return QString::number(k - 1);
        case 2: return getal(m.sstussen);
        case 3: return getal(m.mstussen);
        case 4: return getal(m.fwaarde);
        default: return getal(m.pwaarde);
        }
    case 2:
        switch (kolom) {
        case 1: return QString::number(N - k);
        case 2: return getal(m.ssbinnen);
        case 3: return getal(m.msbinnen);
        default: return {};
        }
    default:
        switch (kolom) {
        case 1: return QString::number(N - 1);
        case 2: return getal(m.sstotaal);
        default: return {};
        }
    }
}

QString geefcel2(const t_twoanova& m, std::int32_t kolom, std::int32_t rij, bool voorword)
{
    static const char* const kop[] = {"Source", "df", "Sum of squares", "Mean sum of squares", "F", "p-value"};
    static const char* const bron[] = {"Rows", "Columns", "Interaction", "Error", "Total"};
    if (kolom < 0 || kolom > 5 || rij < 0 || rij > 5)
        return {};
    if (rij == 0) {
        if (kolom == 3 && voorword)
            return QStringLiteral("Mean sum of squares ");
        return QString::fromLatin1(kop[kolom]);
    }
    if (kolom == 0)
        return QString::fromLatin1(bron[rij - 1]);
    const auto getal = [](long double x) { return format(QStringLiteral("%.4f"), {x}); };
    struct regel {
        std::int32_t df;
        long double ss, ms, f, p;
    };
    // Zeros fill the places where a source has no such quantity; the row tests in the switch below
    // turn those into empty cells. For 4 rows, 3 columns and 10 per cell the df are 3, 2, 6 and
    // 108, which add up to the total of 119.
    const regel regels[] = {
        {m.rijen - 1, m.ssrijen, m.msrijen, m.frijen, m.prijen},
        {m.kolommen - 1, m.sskolommen, m.mskolommen, m.fkolommen, m.pkolommen},
        {(m.rijen - 1) * (m.kolommen - 1), m.ssinteractie, m.msinteractie, m.finteractie, m.pinteractie},
        {m.rijen * m.kolommen * (m.percel - 1), m.ssfout, m.msfout, 0, 0},
        {m.rijen * m.kolommen * m.percel - 1, m.sstotaal, 0, 0, 0},
    };
    const regel& g = regels[rij - 1];
    switch (kolom) {
    case 1: return QString::number(g.df);
    case 2: return getal(g.ss);
    case 3: return rij <= 4 ? getal(g.ms) : QString();
    case 4: return rij <= 3 ? getal(g.f) : QString();
    default: return rij <= 3 ? getal(g.p) : QString();
    }
}

} // namespace pm
