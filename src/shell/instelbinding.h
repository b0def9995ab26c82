#pragma once
// The controls of the settings editor and the profile field each one shows, as one table. The
// editor builds its pages from the table and fills and takes back its controls through it, so a
// control cannot show one field and write another. A page is named by its tab path
// ("Data analysis/Graph"); consecutive rows of one page with the same group caption share one
// group box.
#include <QString>
#include <cstdint>
#include <vector>

#include "core/instellingen.h"

namespace pm {

enum class tbediening {
    vinkje,      // tick box: a switch
    keuze,       // radio buttons, items split by '|': a switch, 1 for the item `een`
    getal,       // spin edit: an integer field from `min` to `max`
    tekst,       // edit: a text field
    bestand,     // edit with a Browse button that opens a file: a text field
    map,         // edit with a Browse button that picks a folder: a text field
    kleur,       // colour edit: an integer field holding a Windows colour
    marge,       // edit: the margin of error, a real
    geheimekans, // edit: the hidden proportion, thousandths or -1
    turbo,       // drop-down list of the turbo counts
    los,         // tick box without a field
    label,       // caption only
    uitleg,      // read-only explanation text
};

struct tinstelbinding {
    const char* pagina;
    const char* groep;     // group caption; "" for none
    const char* groepnaam; // object name of the group box; "" for none
    const char* naam;      // object name of the control; "" for none
    const char* tekst;     // caption, item text or list of radio items
    tbediening soort;
    int veld = -1;        // field number of the profile (switch number for switches)
    int een = 0;          // keuze: the item that means 1
    std::int32_t min = 0; // getal
    std::int32_t max = 0;
    const char* knop = ""; // bestand, map: object name of the Browse button
    bool verborgen = false;
};

// Every control in page order.
const std::vector<tinstelbinding>& instelbindingen();
// The pages in the order of their tabs.
std::vector<QString> instelpaginas();

// The profile field of a number; nullptr for a number that is no field.
const tinstelveld* zoekinstelveld(int nr);
// The field kind (tinstelveld::Soort) a control needs; -1 for controls without a field.
int nodigeveldsoort(tbediening soort);

// Integer fields by number; RangeError when the number is no integer field.
std::int32_t geheelveld(const tinstelobject& p, int nr);
void zetgeheelveld(tinstelobject& p, int nr, std::int32_t waarde);
QString tekstveld(const tinstelobject& p, int nr);
void zettekstveld(tinstelobject& p, int nr, const QString& waarde);

// The special forms of three fields, shown and taken back.
QString margetekst(long double marge);
// The margin when the number reader accepts the text, else the old value.
long double leesmarge(const QString& tekst, long double oud);
// -1 shows empty, otherwise thousandths shown as a proportion with at most 3 decimals.
QString geheimekanstekst(std::int32_t duizendsten);
// A proportion strictly between 0 and 1 in thousandths, rounded; anything else -1.
std::int32_t leesgeheimekans(const QString& tekst);
// The turbo counts of the list, in order.
const std::vector<std::int32_t>& turbowaarden();
// The list entry of a count; -1 when the count is not in the list.
int turbo_index(std::int32_t aantal);
QString turbocaption(std::int32_t aantal);

} // namespace pm
