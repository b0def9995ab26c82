#pragma once
// Answers a survey in the fill-in window the way a respondent does: "Complete by next person",
// then page by page the answers typed, picked, ticked or clicked, Next, and Done on the last
// page. Answers are addressed by variable name:
//   edit box, memo   the text typed
//   list             the entry picked, by its text
//   check box        "Yes" ticks it; any other answer leaves it unticked
//   slider           the position
//   radio cells      the text of the cell clicked
//   check cells      the texts of the cells clicked, joined by "+"
//   rank row         the number (from 1) of the choice clicked in that row
// Items are found through what the response data set wrote into the page (the controls' name
// texts and the cells' web inputs), not through the answer transfer.
#include <QString>
#include <utility>
#include <vector>

namespace pm {
class Ttoonenqueteform;
}

namespace pm::test {

using tantwoorden = std::vector<std::pair<QString, QString>>;

// Answers given to no item of the survey are returned, so a test sees a misnamed one.
QStringList beantwoord(Ttoonenqueteform& venster, const tantwoorden& antwoorden, bool afronden = true);
// The answers of the page shown now only.
QStringList vulpaginain(Ttoonenqueteform& venster, const tantwoorden& antwoorden);

} // namespace pm::test
