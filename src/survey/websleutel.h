#pragma once
// The access key with which the program fetches a survey's answers from its web site. The site
// holds only its hash; the key stays in the user's private data folder, one file per survey
// identifier, readable by the user alone.
#include <QString>

namespace pm {

// 32 random bytes as 64 hex digits; empty when the system has no randomness to give.
QString nieuwewebsleutel();

// The file that holds the key of the survey with this identifier.
QString websleutelbestand(const QString& identificatie);

// The key stored for the identifier, or a new one, stored first. Empty with the reason in
// `fout` when the file cannot be read or written.
QString websleutel(const QString& identificatie, QString& fout);

// The key stored for the identifier; empty when none is (or the file holds none).
QString opgeslagenwebsleutel(const QString& identificatie);
// Stores the key for the identifier (mode 0600), replacing an earlier one. False with the
// reason in `fout`.
bool bewaarwebsleutel(const QString& identificatie, const QString& sleutel, QString& fout);

} // namespace pm
