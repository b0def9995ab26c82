#pragma once
// The parts of a survey's web version that do not depend on the page editor: the question
// model, the scripts and style sheet, and the packing of the written files into one zip.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace pm {

class tquestion;

// The answers the web version takes for a number: what the data set can hold, the missing
// values left out (2147483647 is the whole-number one; a decimal of this magnitude or more is
// read as missing).
inline constexpr std::int64_t webkleinstegeheel = -2147483648LL;
inline constexpr std::int64_t webgrootstegeheel = 2147483646LL;
inline constexpr double webreeelgrens = 1e100;

// The text as a JavaScript string literal in double quotes, safe inside a script element.
QString jsstring(const QString& tekst);

// "vragenlijst.js": one question per page below the root, in depth-first order.
QString vragenlijstjs(const tquestion& wortel);
QString jfuncjs();
QString vragenlijstcss();

// One file of the web version: its name in the zip and its bytes.
struct twebbestand {
    QString naam;
    QByteArray inhoud;
};

// Writes the files into a private temporary folder, packs exactly those into `zip` (replacing
// an archive of that name only once the new one is complete) and removes the folder again.
// The folder of the zip is made when missing; nothing else in it is touched. False with the
// reason in `fout` when a file or the zip cannot be written; an earlier zip is then left alone.
bool pakwebversie(const QString& zip, const std::vector<twebbestand>& bestanden, QString& fout);

// Test seam: called before each file is written with its name; returning false fails the write.
using twebschrijfcontrole = std::function<bool(const QString& naam)>;
twebschrijfcontrole zetwebschrijfcontrole(twebschrijfcontrole c);

} // namespace pm
