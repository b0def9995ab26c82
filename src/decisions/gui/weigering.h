#pragma once
// How the in-place editors of the decision and game windows show a typed text that their parser
// refused: the editor stays open with its text red and the reason as its tool tip; no message
// box opens while the user types.
#include <QString>

class QLineEdit;

namespace pm {

// `reden` is the parser's own text. The parsers write one only for a text that is no number, so
// the caller empties it before parsing; when it is still empty, `eigenreden` is shown.
void toonweigering(QLineEdit& edit, const QString& reden, const QString& eigenreden);
// The editor's normal look again, without the tool tip.
void wisweigering(QLineEdit& edit);

} // namespace pm
