/*
 * Translates between stored answers and the state of the controls that show them: edit boxes,
 * lists, tick boxes, sliders and table cells. Most conversions come as a pair, one for each
 * direction, and keep no state. A missing number is stored as a sentinel, which these functions
 * turn into an empty text, no selection or no position.
 */
#include "survey/antwoordwaarden.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/vars.h"
#include "survey/vraagtabel/vraagtabel.h"

namespace pm {

// No result means the type has no edit text, which differs from the empty text of a missing
// number.
std::optional<QString> edittekst(int type, const tgegrecord& w)
{
    switch (type) {
    case antwoordtekst: return w.tekst;
    case antwoordgeheel: return w.intwaarde == ontbrekendint ? QString() : QString::number(w.intwaarde);
    case antwoordreeel: return w.reeelwaarde == ontbrekendreeel ? QString() : floattostr(w.reeelwaarde);
    default: return std::nullopt;
    }
}

bool editwaarde(int type, const QString& tekst, tgegrecord& w)
{
    QString melding;
    switch (type) {
    case antwoordtekst: w.tekst = tekst; return true;
    case antwoordgeheel: {
        std::int32_t i = ontbrekendint;
        // Text that does not parse is stored as missing and still returns true; the parser's
        // message is dropped.
        if (!leesinteger(tekst, i, melding))
            i = ontbrekendint;
        w.intwaarde = i;
        return true;
    }
    case antwoordreeel: {
        long double x = ontbrekendreeel;
        if (!leesreeel(tekst, x, melding))
            x = ontbrekendreeel;
        w.reeelwaarde = x;
        return true;
    }
    default: return false;
    }
}

int lijstindex(std::int32_t waarde)
{
    // Values count from 1 and list rows from 0, so 3 selects row 2; -1 means no selection.
    return waarde == ontbrekendint || waarde < 1 ? -1 : waarde - 1;
}

std::int32_t lijstwaarde(int index)
{
    return index < 0 ? ontbrekendint : index + 1;
}

bool vinkje(std::int32_t waarde)
{
    return waarde != ontbrekendint && waarde == 1;
}

std::int32_t vinkwaarde(bool aan)
{
    // Unticked is stored as 2, not as missing, so writing back a box that showed a missing value
    // makes it an answer.
    return aan ? 1 : 2;
}

std::optional<int> schuifpositie(std::int32_t waarde)
{
    if (waarde == ontbrekendint)
        return std::nullopt;
    return waarde;
}

tset checkcelset(const std::vector<bool>& aangevinkt)
{
    tset s;
    for (size_t k = 0; k < aangevinkt.size(); ++k) {
        // Cells are numbered from 1 here and in checkcellen, so both reach the same set member; a
        // cell with a negative member is skipped.
        const int m = checkcelmember(int(k) + 1);
        if (aangevinkt[k] && m >= 0)
            s.voegtoe(m);
    }
    return s;
}

std::vector<bool> checkcellen(const tset& set, int aantal)
{
    // A negative count would become a huge size after the cast, hence the lower limit of 0.
    std::vector<bool> uit(size_t(std::max(aantal, 0)), false);
    for (int i = 1; i <= aantal; ++i) {
        const int m = checkcelmember(i);
        uit[size_t(i - 1)] = m >= 0 && set.bevat(m);
    }
    return uit;
}

std::int32_t keuzewaarde(const std::vector<bool>& gemarkeerd)
{
    // The first marked cell wins: unmarked, marked, marked gives 2.
    for (size_t k = 0; k < gemarkeerd.size(); ++k)
        if (gemarkeerd[k])
            return std::int32_t(k + 1);
    return ontbrekendint;
}

std::vector<bool> keuzecellen(std::int32_t waarde, int aantal)
{
    std::vector<bool> uit(size_t(std::max(aantal, 0)), false);
    // A value outside 1..aantal leaves every cell unmarked.
    if (waarde >= 1 && waarde <= aantal)
        uit[size_t(waarde - 1)] = true;
    return uit;
}

bool editlaatdoor(int type, QChar c)
{
    if (type != antwoordgeheel && type != antwoordreeel)
        return true;
    // Judges one character without its place in the text, so a minus or asterisk passes anywhere.
    if (c == QChar('\b') || c == QChar('\r') || c == QChar('\n') || c == QChar(27) || c == QChar('*') ||
        c == QChar('-') || (c >= QChar('0') && c <= QChar('9')))
        return true;
    return type == antwoordreeel && (c == QChar(',') || c == QChar('.'));
}

} // namespace pm
