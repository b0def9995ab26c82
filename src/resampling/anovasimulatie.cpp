#include "resampling/anovasimulatie.h"

#include <algorithm>

#include "core/format.h"
#include "maths/rekkans.h"

namespace pm {

std::unique_ptr<t_anova> anovamodel;
std::unique_ptr<t_twoanova> twoanovamodel;

void tanovasimulatie::verhoog(long double f)
{
    if (f > fmaximum)
        fmaximum = f;
}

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
    groepen1_ = anovamodel->groepen;
    pergroep1_ = anovamodel->pergroep;
    rijen2_ = twoanovamodel->rijen;
    kolommen2_ = twoanovamodel->kolommen;
    percel2_ = twoanovamodel->percel;
}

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
            const long double mg = u->ruwegemiddelden[static_cast<std::size_t>(g)] + m.verschuivingen[static_cast<std::size_t>(g)];
            som += mg;
            kwadraten += mg * mg;
        }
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

void tanovasimulatie::vervangmodel1(std::unique_ptr<t_anova> nieuw)
{
    if (!nieuw)
        return;
    // F values of another design would be re-evaluated with the wrong sizes.
    if (nieuw->groepen != groepen1_ || nieuw->pergroep != pergroep1_)
        wis1();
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

void tanovasimulatie::kieseffect(std::int32_t nieuw)
{
    effect = std::clamp(nieuw, 0, 2);
    fmaximum = startmaximum;
    for (auto& u : uitkomsten2) {
        u->waarde = effect == 0 ? u->frijen : effect == 1 ? u->fkolommen : u->finteractie;
        verhoog(u->waarde);
    }
}

void tanovasimulatie::wis2() { uitkomsten2.clear(); }

void tanovasimulatie::vervangmodel2(std::unique_ptr<t_twoanova> nieuw)
{
    if (!nieuw)
        return;
    if (nieuw->rijen != rijen2_ || nieuw->kolommen != kolommen2_ || nieuw->percel != percel2_) {
        wis2();
        fmaximum = startmaximum;
    }
    rijen2_ = nieuw->rijen;
    kolommen2_ = nieuw->kolommen;
    percel2_ = nieuw->percel;
    twoanovamodel = std::move(nieuw);
}

void berekenpwaarde(t_anova& m)
{
    m.pwaarde = fverdelingrechts(m.groepen - 1, m.groepen * m.pergroep - m.groepen, m.fwaarde);
}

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

} // namespace pm
