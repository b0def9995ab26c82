// A list file of formulas as the formula-list window opens it: the lines are checked against a
// small data set, and a list that checks is applied to a fresh copy of it, as "Apply formulas"
// would; a list that does not check is applied too, up to its first bad line.
#include <memory>

#include "core/setup.h"
#include "datawindow/formulelijst.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {

std::unique_ptr<tsetup> dataset()
{
    auto s = std::make_unique<tsetup>();
    const std::pair<const char*, std::int16_t> kolommen[] = {
        {"x", soortNumber}, {"k", soortInteger}, {"g", soortLabel}, {"d", soortText}, {"m", soortMultiple}};
    for (const auto& [naam, soort] : kolommen) {
        auto v = std::make_unique<tvariabele>();
        v->naam = QString::fromLatin1(naam);
        v->soort = soort;
        s->variabelen().Add(std::move(v));
    }
    s->variabelen().berekenposities();
    s->maakleegpersoon();
    const char* datums[] = {"1-2-2003", "x", "29-2-2000", ""};
    for (int c = 0; c < 4; ++c) {
        tpersoon& p = s->nieuwpersoon();
        tgegrecord w;
        w.reeelwaarde = c == 1 ? ontbrekendreeel : c * 2.5L;
        s->zetwaarde(s->variabelen()[0], p, w);
        w.intwaarde = c == 2 ? ontbrekendint : c;
        s->zetwaarde(s->variabelen()[1], p, w);
        s->zetwaarde(s->variabelen()[2], p, w);
        w.tekst = QString::fromLatin1(datums[c]);
        s->zetwaarde(s->variabelen()[3], p, w);
        p.geselecteerd = c % 2 ? 0 : 1;
        if (!p.geselecteerd)
            ++s->nietgeselecteerd;
    }
    return s;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList regels = lijstregels(fuzz::bytesOf(data, size));
    std::unique_ptr<tsetup> set = dataset();
    std::unique_ptr<tvarlist> werk;
    const tlijstuitkomst controle = controleerlijst(*set, regels, werk);
    const int variabelen = set->variabelen().Count();
    const tlijstuitkomst toegepast = pastlijsttoe(*set, regels, size % 2 == 1);
    // Applying reads the lines as the check did: it fails on the same line, or not at all.
    if (toegepast.gelukt != controle.gelukt || toegepast.regel != controle.regel)
        __builtin_trap();
    if (set->variabelen().Count() < variabelen || set->nietgeselecteerd < 0
        || set->nietgeselecteerd > set->personen().Count())
        __builtin_trap();
    return 0;
}
