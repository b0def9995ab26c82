#pragma once
// What the fill-in window does with a survey's response data set besides collecting it: match it
// against the data set of another copy of the survey and take over that copy's respondents, copy
// it for the time the data window shows it, and write it as tab-separated text.
#include <QString>
#include <QStringList>
#include <memory>

namespace pm {

class tsetup;

// Two response data sets of copies of one survey: as many variables and, at every position, the
// same type, the same name (letter case counts), for a Label variable as many labels and for a
// Multiple-response variable as many items. Texts of labels and items do not count. Sets whose
// cases would be laid out otherwise do not match either.
bool zelfdeopzet(const tsetup& a, const tsetup& b);

// Appends a deep copy of every case of bron (texts included), selected and laid out by doel's
// variable list, after doel's cases, in order; returns how many. bron must match doel
// (zelfdeopzet); otherwise nothing is appended and the result is 0.
int voegrespondententoe(tsetup& doel, const tsetup& bron);

// The data set read back from its own stream: a copy that shares nothing with it. Keeps the
// shown name, the full name and the changed flag.
std::unique_ptr<tsetup> kopieviastroom(tsetup& bron);

// As many variables and the same type at every position: the structure the survey's pages
// address their answers by.
bool zelfdestructuur(const tsetup& a, const tsetup& b);

// The shown name with its last three characters replaced by "txt".
QString txtnaam(const QString& getoond);

// The text export: the header line of the names (a Text or Memo name in double quotes), then
// one line per case, every cell "name:value" with the value as the data window shows it (a
// label always as its text), in single quotes for Text and Label variables; cells are separated
// by one tab. A tab or line break inside a value is written as a blank, so that every case keeps
// one line and one cell a variable.
QStringList txtregels(const tsetup& set);

// Writes the lines in Windows-1252, each ended by CR LF, through a temporary file renamed over
// the target. False, with the reason in fout, when the file cannot be written; an earlier file
// of that name then stays as it was. Cells with characters Windows-1252 lacks are saved with
// "?" for them and told once, with their count and the first one's case.
bool schrijftxt(const QString& naam, const QStringList& regels, QString& fout);

} // namespace pm
