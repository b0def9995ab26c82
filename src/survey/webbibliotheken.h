#pragma once
// The script libraries of the web version, as compiled into the program. A copy found on disk
// is never used, so the site only ever receives the checked copies.
#include <QByteArray>
#include <QStringList>

namespace pm {

// The file names the site loads them by.
QStringList webbibliotheeknamen();
// The bytes of one of them; empty for any other name.
QByteArray webbibliotheek(const QString& naam);

} // namespace pm
