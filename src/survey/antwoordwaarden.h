#pragma once
// How one answer value of a case looks in one answer control, and back: the text of an edit
// box, the chosen entry of a list, the tick of a check box, the position of a slider, the ticks
// of check cells; and which keys a number field takes. Missing values are the program-wide
// markers (core/vars.h); a check box never stores a missing value, only 1 (ticked) or 2.
#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/persoon.h"

namespace pm {

// Answer types of an edit box's name text.
inline constexpr int antwoordtekst = 0;
inline constexpr int antwoordgeheel = 1;
inline constexpr int antwoordreeel = 2;

// The text an edit box of that answer type shows for the value; none for a type that is no
// answer type of an edit box.
std::optional<QString> edittekst(int type, const tgegrecord& w);
// The value the typed text stands for. A whole-number or decimal text that is empty or holds no
// number gives the missing value. False for a type that is no answer type of an edit box.
bool editwaarde(int type, const QString& tekst, tgegrecord& w);

// A list: no entry (-1) for a missing value, else entry value - 1; back entry + 1, missing
// for no entry.
int lijstindex(std::int32_t waarde);
std::int32_t lijstwaarde(int index);

// A check box: unticked for a missing value, else ticked exactly for 1; back 1 or 2.
bool vinkje(std::int32_t waarde);
std::int32_t vinkwaarde(bool aan);

// A slider keeps its position for a missing value.
std::optional<int> schuifpositie(std::int32_t waarde);

// Check cells of a Multiple-response variable: cell i (from 1) is the member of answer item i.
// Cells after the 30th have no member: they are never stored and always show unticked.
tset checkcelset(const std::vector<bool>& aangevinkt);
std::vector<bool> checkcellen(const tset& set, int aantal);

// Check cells of a Label variable and radio cells: the number (from 1) of the one marked cell,
// missing when none is; back, which cell is marked.
std::int32_t keuzewaarde(const std::vector<bool>& gemarkeerd);
std::vector<bool> keuzecellen(std::int32_t waarde, int aantal);

// The key filter of the number fields: answer type 1 takes backspace, Enter, Escape, "*", "-"
// and the digits; type 2 also "," and "."; a text field takes everything.
bool editlaatdoor(int type, QChar c);

} // namespace pm
