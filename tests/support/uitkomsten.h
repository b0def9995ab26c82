#pragma once
// Reading back what a window's data set holds: the value labels of a variable as "value=text"
// and the whole number of one case.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/labels.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/variabele.h"

namespace pm::test {

inline QStringList labelteksten(const tvariabele& v)
{
    QStringList l;
    const tlabellist& labels = v.indeling().labels;
    for (int k = 0; k < labels.Count(); ++k)
        l << QString::number(labels[k].waarde) + "=" + labels[k].tekst;
    return l;
}

inline std::int32_t intvan(const tsetup& set, int variabele, int geval)
{
    tgegrecord w;
    set.geefwaarde(set.variabelen()[variabele], &set.personen()[geval], w);
    return w.intwaarde;
}

} // namespace pm::test
