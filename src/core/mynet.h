#pragma once
// Lets every loader take an http or https address wherever it takes a file name.
#include <QBuffer>
#include <QString>

namespace pm {

// True for a name beginning, in any case, with "http://", "https://", "http:\\" or "https:\\";
// then every backslash in the caller's name becomes a forward slash.
bool isnetadres(QString& naam);

// Reads everything the address delivers into the stream, which then holds exactly that and is
// positioned at its start. False when the address cannot be read whole (no connection, unknown
// host, a status of 400 or more, a transfer that breaks off, a body beyond the size cap); the
// stream's content is then untouched and it is positioned at its start.
bool laadnetbestand(const QString& adres, QBuffer& stream);

// True when the name is an address by isnetadres (the caller's name is left as it was) that can
// be opened with a status below 400.
bool bestaatnetbestand(const QString& naam);

} // namespace pm
