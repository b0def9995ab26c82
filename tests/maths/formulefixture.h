#pragma once
// A data set's variable list for formula tests: x, y and age at 0..2, then w3 .. w200, so that
// indexes 199 and 200 (the two-byte boundary of a variable reference) have names.
#include <QString>
#include <memory>
#include <vector>

#include "core/variabele.h"
#include "maths/formuleparser.h"
#include "maths/functietabel.h"

namespace pm::test {

inline const tvarlist& formulevariabelen()
{
    static const std::unique_ptr<tvarlist> lijst = [] {
        auto l = std::make_unique<tvarlist>();
        for (int i = 0; i <= 200; ++i) {
            auto v = std::make_unique<tvariabele>();
            v->naam = i == 0 ? QStringLiteral("x") : i == 1 ? QStringLiteral("y")
                    : i == 2 ? QStringLiteral("age")
                             : QStringLiteral("w%1").arg(i);
            l->Add(std::move(v));
        }
        return l;
    }();
    return *lijst;
}

// While alive, the program's table holds the aggregates over repetitions.
struct Simulaties {
    Simulaties() { naamtabelstat().toevoegensimulaties(); }
    ~Simulaties() { naamtabelstat().verwijdersimulaties(); }
    Simulaties(const Simulaties&) = delete;
    Simulaties& operator=(const Simulaties&) = delete;
};

struct Gecompileerd {
    bool ok = false;
    tformulecode code;
    std::vector<long double> constanten;
    QString fout;
    std::int32_t positie = 0;
};

inline Gecompileerd compileer(const QString& formule)
{
    Gecompileerd g;
    tconstantentabel tabel;
    std::int32_t aantal = -1;
    ontleedformule(formule, g.code, aantal, tabel, g.ok, g.fout, formulevariabelen(), &g.positie);
    for (int k = 1; k <= aantal; ++k)
        g.constanten.push_back(tabel[k]);
    return g;
}

} // namespace pm::test
