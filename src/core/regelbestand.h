#pragma once
// A text file of lines in Windows-1252, each ended by CR LF, as the exports and the answer
// lists write it: through a temporary file that replaces the old one only when written whole.
#include <QString>
#include <QStringList>

namespace pm {

enum class tregelschrijven { gelukt, nietgemaakt, nietgeschreven };

// fout gets the system's reason when it fails.
tregelschrijven schrijfregels1252(const QString& naam, const QStringList& regels, QString& fout);

} // namespace pm
