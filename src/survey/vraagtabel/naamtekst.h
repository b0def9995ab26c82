#pragma once
// The name text of a question table or an answer control: which response variable it feeds,
// whether an answer is required and, once the response data set is built, where it sits.
//   "1_" (required) or "2_", the variable name, "%1%1" + comment, optionally "%2%2" + answer
//   type, then "%3%3poll" + variable count, "%4%4" + answer item, "%5%5" + page, "%6%6".
// The parser never fails: a missing marker gives the empty text or 0.
#include <QString>

namespace pm {

bool isvereist(const QString& tekst);
QString geefvariabelenaam(const QString& tekst);
QString geeftoelichting(const QString& tekst);
int geeftype(const QString& tekst);
QString geeftekst3(const QString& tekst);
int geefgetal4(const QString& tekst);
int geefgetal5(const QString& tekst);

// A table's name text as the "Name" page shows it, and back.
struct tnaamdelen {
    QString naam;
    QString toelichting;
    bool vereist = false;
};
tnaamdelen splitsnaamtekst(const QString& tekst);
QString voegnaamsamen(const tnaamdelen& delen);

} // namespace pm
