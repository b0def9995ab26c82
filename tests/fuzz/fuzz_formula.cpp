// Any text as a formula over a small data set, as an open random-numbers window sees it; a formula
// that compiles is evaluated on every case. The text also goes to the number fields' expressions.
#include <QString>
#include <cmath>

#include "core/setup.h"
#include "maths/formuleevaluator.h"
#include "maths/formuleparser.h"
#include "maths/functietabel.h"
#include "maths/simulatievars.h"
#include "maths/tekstformule.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {

struct Kolom {
    const char* naam;
    std::int16_t soort;
};

// Two of each numeric type, a text, a multiple-response and a memo column, then the three
// repetitions; a missing value in every numeric column.
constexpr Kolom kolommen[] = {
    {"x", soortNumber}, {"y", soortNumber}, {"k", soortInteger}, {"m", soortInteger},
    {"g", soortLabel},  {"h", soortLabel},  {"t", soortText},    {"a", soortMultiple},
    {"n", soortMemo},   {"r1", soortNumber}, {"r2", soortNumber}, {"r3", soortNumber},
};
constexpr int eersteherhaling = 9;
constexpr long double getallen[][4] = {
    {0, -2.5L, 1e6L, ongedefinieerd}, {1, 0, -1, 3}, {0, -7, 2147483646, 5},
};

tsetup& dataset()
{
    static tsetup* set = [] {
        auto* s = new tsetup();
        for (const Kolom& k : kolommen) {
            auto v = std::make_unique<tvariabele>();
            v->naam = QString::fromLatin1(k.naam);
            v->soort = k.soort;
            v->ndecimalen = 2;
            if (k.soort == soortLabel) {
                v->indeling().labels.voegtoe(1, QStringLiteral("Yes"));
                v->indeling().labels.voegtoe(2, QStringLiteral("No"));
            }
            s->variabelen().Add(std::move(v));
        }
        s->variabelen().berekenposities();
        s->maakleegpersoon();
        for (int c = 0; c < 4; ++c) {
            tpersoon& p = s->nieuwpersoon();
            for (int i = 0; i < s->variabelen().Count(); ++i) {
                tvariabele& v = s->variabelen()[i];
                tgegrecord w;
                const long double x = getallen[i % 3][c];
                if (v.soort == soortNumber) {
                    w.reeelwaarde = x;
                } else if (v.soort == soortText || v.soort == soortMemo) {
                    w.tekst = QStringLiteral("tekst %1").arg(c);
                } else if (v.soort == soortMultiple) {
                    if (c % 2)
                        w.set.voegtoe(10 + c);
                } else {
                    w.intwaarde = x == ongedefinieerd ? ongedefinieerdint : static_cast<std::int32_t>(x);
                    if (v.soort == soortLabel && w.intwaarde != ongedefinieerdint)
                        w.intwaarde = 1 + c % 2;
                }
                s->zetwaarde(v, p, w);
            }
        }
        return s;
    }();
    return *set;
}

} // namespace

// The parser recurses through its grammar, so nearly every input allocates from a call stack not
// seen before; the sanitizer keeps each such stack for good, which looks like growth of the
// program (an uninstrumented build stays flat). Short allocation stacks keep that bounded; the
// stack of a fault itself is still printed whole.
extern "C" const char* __asan_default_options() { return "malloc_context_size=4"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    herhalingen = 3;
    eerstesimulatievariabele = eersteherhaling;
    naamtabelstat().toevoegensimulaties();
    (void)dataset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tsetup& set = dataset();
    const QString tekst = QString::fromLatin1(fuzz::bytesOf(data, size));
    tformulecode code;
    tconstantentabel constanten;
    std::int32_t aantal = 0;
    bool ok = false;
    QString fout;
    std::int32_t positie = 0;
    // The same text typed into a number field goes to its own small parser.
    bool waardeok = true;
    const long double waarde = evalueertekst(tekst, waardeok);
    if (waardeok && !std::isfinite(waarde))
        __builtin_trap();

    ontleedformule(tekst, code, aantal, constanten, ok, fout, set, &positie);
    if (!ok)
        return 0;
    for (int c = 0; c < set.personen().Count(); ++c) {
        tgegrecord w;
        bool goed = false;
        (void)evalueerformule(code, constanten, goed, c + 1, &set.personen()[c], w, set);
    }
    return 0;
}
