#pragma once
// The text and list forms that every file of the program is made of, and the member codes
// (the text form of a Multiple-response value). Integers are little-endian, characters single
// Windows-1252 bytes. Every length a writer writes counts the bytes that follow, encoded first:
// a character the code page lacks is one '?', a surrogate pair included, and counts as a lost
// text of the stream. None of these positions or closes the stream; a short read throws
// StreamError, a count or length outside its form throws RangeError.
#include <QString>
#include <QStringList>
#include <optional>

#include "core/vars.h"
#include "platform/binstream.h"

namespace pm {

// int32 n (0 for empty, else length + 1), a length byte and at most 255 characters.
// A longer text is cut to its first 255 characters (bytes once encoded).
void schrijfkortetekst(BinaryStream& s, const QString& tekst);
QString leeskortetekst(BinaryStream& s);

// int32 n = bytes + 1, the bytes and a zero byte; no text (nullopt) is int32 0.
void schrijfpchar(BinaryStream& s, const std::optional<QString>& tekst);
std::optional<QString> leespchar(BinaryStream& s);

// int32 length in bytes and the bytes.
void schrijftekst(BinaryStream& s, const QString& tekst);
QString leestekst(BinaryStream& s);

// int32 count and that many long texts.
void schrijftekstlijst(BinaryStream& s, const QStringList& lijst);
QStringList leestekstlijst(BinaryStream& s);

// First list layout: int32 count, per line int16 n and n bytes (n <= 255: a length byte and the
// characters; n > 255: the characters themselves).
void schrijflijst(const QStringList& lijst, BinaryStream& s);
void leeslijst(BinaryStream& s, QStringList& lijst);

// Second list layout: int32 count, per line int16 length in bytes and the bytes.
void schrijflijst2(const QStringList& lijst, BinaryStream& s);
void leeslijst2(BinaryStream& s, QStringList& lijst);

// When texts written to s lost characters to the code page, one warning that the file naam is
// saved with them as "?", how many texts and where the first was.
void meldverlorenteksten(const BinaryStream& s, const QString& naam);
// The same for aantal texts of a file written otherwise, the first of them eerste.
void meldverlorenteksten(const QString& naam, int aantal, const QString& eerste, const QString& plek = {});

// Member codes: one character of codealfabet per member, ascending.
QString setnaartekst(const tset& set);
// Spaces are ignored; false (and the set untouched) when a character is not in the table.
bool tekstnaarset(const QString& tekst, tset& set);

} // namespace pm
