/*
 * Sets up the named properties of a new survey control and filters the keys typed into an edit
 * box; nothing is kept between calls.
 */
#include "survey/enqedit.h"

namespace pm {

bool isantwoordklasse(const QString& k)
{
    return k == QLatin1String("TenqEdit") || k == QLatin1String("TENQMEMO") || k == QLatin1String("Tenqcombobox") ||
           k == QLatin1String("Tenqspinedit") || k == QLatin1String("Tenqtrackbar");
}

RichProperties nieuwcontrol(const QString& klasse)
{
    RichProperties p{{QStringLiteral("class"), klasse}};
    if (isantwoordklasse(klasse)) {
        p.insert(enqprop::automaticnaming, QStringLiteral("1"));
        p.insert(enqprop::filled, QStringLiteral("0"));
    }
    if (klasse == QLatin1String("TenqEdit")) {
        // Tipe 1 falls to the default branch of tipelaatdoor, so a new edit box takes every
        // character.
        p.insert(enqprop::tipe, QStringLiteral("1"));
        p.insert(enqprop::test, QStringLiteral("2"));
    }
    return p;
}

bool tipelaatdoor(int tipe, QChar c)
{
    // Each character is judged alone, not by its place: tipe 2 accepts every key of 5-3.
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return true;
    const bool cijfer = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    switch (tipe) {
    case 2: return cijfer || c == QLatin1Char('-');
    case 3: return cijfer || c == QLatin1Char('-') || c == QLatin1Char('.');
    default: return true;
    }
}

} // namespace pm
