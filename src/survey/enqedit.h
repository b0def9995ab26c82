#pragma once
// The answer-control classes of a survey page, as the document stores them: each is an
// embedded control of the rich-text layer whose class names it, with the published properties
// of its standard class plus its own, all texts in the control's named properties.
//
//   TenqEdit      edit box   automaticnaming, filled, tipe, test
//   TENQMEMO      memo       automaticnaming, filled
//   Tenqcombobox  combo box  automaticnaming, filled
//   Tenqspinedit  spin edit  automaticnaming, filled
//   Tenqtrackbar  track bar  automaticnaming, filled
//
// Booleans are "1" and "0". On these and on the plain classes the survey inserts, "font" (a
// QFont description), "color" and "fontcolor" (TColor in decimal) and "hint" (the name text)
// give the look the designer chose.
#include <QChar>
#include <QString>

#include "platform/richtext/richdocument.h"

namespace pm {

namespace enqprop {
inline const QString automaticnaming = QStringLiteral("automaticnaming");
inline const QString filled = QStringLiteral("filled");
inline const QString tipe = QStringLiteral("tipe");
inline const QString test = QStringLiteral("test");
inline const QString font = QStringLiteral("font");
inline const QString color = QStringLiteral("color");
inline const QString fontcolor = QStringLiteral("fontcolor");
inline const QString hint = QStringLiteral("hint");
} // namespace enqprop

// The published properties of a new control of that class with their defaults: the class
// itself, and the answer classes' own properties.
RichProperties nieuwcontrol(const QString& klasse);
bool isantwoordklasse(const QString& klasse);

// The input filter of TenqEdit: 2 takes "-" and the digits, 3 also "."; any other value takes
// everything. Control characters (backspace, Enter, Escape) always pass.
bool tipelaatdoor(int tipe, QChar c);

} // namespace pm
