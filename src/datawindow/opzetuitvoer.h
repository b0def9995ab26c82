#pragma once
// The listing of a data set's variables for the text output: heading lines, then per variable
// its number, name and type, optionally its comment, its labels and its class bounds.
#include <QDate>
#include <QString>
#include <QStringList>

namespace pm {

class tvarlist;

struct topzetkeuze {
    int van = 1; // from 1
    int tot = 0; // up to and including
    bool commentaar = false;
    bool labels = false;
    bool snijpunten = false;
};

QStringList opzetregels(const tvarlist& lijst, const QString& naam, const topzetkeuze& keuze,
                        const QDate& datum = QDate::currentDate());

} // namespace pm
