#pragma once
// The written conclusions of the hypothesis-test pages: the lines of a rich-text document, before
// maakrtf. The lines carry control words on purpose; every text a user typed (the fields named
// as in the page's boxes below) is escaped here with rtftekst.
#include <QStringList>
#include <cstdint>

#include "distributions/hypothese.h"

namespace pm {

// The alternative-hypothesis texts by side.
QString binalternatief(int zijde);
QString zalternatief(int zijde);
QString poissonalternatief(int zijde);
QString beslissingtekst(bool verworpen);

struct tbinformulering {
    QString titel, onderwerp, p0, statistiek, pwaardelabel, niveau; // as shown
    std::int32_t n = 0, k = 0;
    int zijde = zijdelinks;
    tkritiekgebied gebied;
    bool kritiekewaarden = true; // selbol_kritiekewaarden
};
QStringList binformulering(const tbinformulering& f);

struct tzformulering {
    QString titel, sigma, mu0, gemiddelde, niveau, gemiddeldewoord;
    QString pwaardetekst; // of the last redraw, with its typed mean already escaped
    std::int32_t n = 0;
    int zijde = zijdebeide;
    long double x = 0, standaardfout = 0, kritiekslinks = 0, kritieksrechts = 0;
    bool kritiekewaarden = true;
};
QStringList zformulering(const tzformulering& f);

struct ttformulering {
    QString titel, mu0, gemiddelde, s, pwaardelabel, niveau;
    std::int32_t n = 0;
    int zijde = zijdebeide;
    long double mu0waarde = 0, gemiddeldewaarde = 0, swaarde = 0, tlinks = 0, trechts = 0;
    bool kritiekewaarden = true;
};
QStringList tformulering(const ttformulering& f);

struct tpoissonformulering {
    QString titel, onderwerp, lambda0, pwaardelabel, niveau;
    std::int32_t k = 0;
    int zijde = zijdebeide;
    tpoissongebied gebied;
    bool kritiekewaarden = true;
};
QStringList poissonformulering(const tpoissonformulering& f);

} // namespace pm
