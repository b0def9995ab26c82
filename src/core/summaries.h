#pragma once
// Class numbers under a class definition, and the name list the variable choosers are filled
// from. The summaries and splits themselves are operations of tsetup (core/setup.h).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/indeling.h"
#include "core/persoon.h"

namespace pm {

class tvariabele;

// The 0-based class of the value, or ongedefinieerdint for none. The lower bound belongs to
// the class, the upper bound to the next; a value within 1e-15 below the top bound has none.
// A Label value takes the place of its label. A definition of more than 1000 classes, or with
// fewer bounds than classes, gives none for every value.
std::int32_t klassenummer(const tgegrecord& w, const tindeling& d);

// Names with the variable each stands for. The list does not own the variables.
struct tnaamlijst {
    QStringList namen;
    std::vector<tvariabele*> objecten;

    int Count() const { return static_cast<int>(namen.size()); }
    void Clear()
    {
        namen.clear();
        objecten.clear();
    }
    void AddObject(const QString& naam, tvariabele* object)
    {
        namen.append(naam);
        objecten.push_back(object);
    }
};

} // namespace pm
