#pragma once
// Question tables: rich-text tables whose cells are answer cells. The answer state lives in the
// cells' named properties, so it travels with the document through editing, copying and
// storing; a table without them is a table of ordinary cells. A table's name text (naamtekst.h)
// is the table's named property "name".
//
// Every operation walks the table's cells row by row, left to right, merged-away cells skipped.
#include <QString>
#include <QStringList>
#include <QTextTable>
#include <cstdint>
#include <vector>

namespace pm {

enum trvcelloptions : int { rvcRadio = 0, rvcCheck = 1, rvcCDefault = 2, rvcmulti = 3 };

namespace celprop {
inline const QString celloptions = QStringLiteral("rvcelloptions");
inline const QString checked = QStringLiteral("rvchecked");
inline const QString selected = QStringLiteral("rvselected");
inline const QString controlled = QStringLiteral("RVcontrolled");
inline const QString hint = QStringLiteral("Hint");
} // namespace celprop

trvcelloptions celsoort(const QTextTableCell& cell);
bool celvlag(const QTextTableCell& cell, const QString& naam);
QString celhint(const QTextTableCell& cell);
void zetcelsoort(QTextTableCell& cell, trvcelloptions soort);
void zetcelvlag(QTextTableCell& cell, const QString& naam, bool aan);
void zetcelhint(QTextTableCell& cell, const QString& hint);
// The cell's text: the texts of its paragraphs one after the other.
QString celtekst(const QTextTableCell& cell);

std::vector<QTextTableCell> tabelcellen(const QTextTable& tabel);

QString tabelnaam(const QTextTable& tabel);
void zettabelnaam(QTextTable& tabel, const QString& naam);

// Answers empty again and the table unlocked.
void wisantwoorden(QTextTable& tabel);
// Counts are added to; the flags are set.
void controleerantwoorden(QTextTable& tabel, bool& allesgoed, bool& beantwoord, std::int32_t& aantalgoed,
                          std::int32_t& aantalfout, std::int32_t& aantal, bool& heeftantwoordcellen);
// Shows right and wrong and takes no more clicks.
void zetgecontroleerd(QTextTable& tabel);
// modus 1 single choice, 2 yes/no, 3 multiple response (raw words, the first one doubled).
void leesantwoord(QTextTable& tabel, int modus, std::int32_t& waarde, std::int32_t& waarde2);
void zetantwoord(QTextTable& tabel, int modus, std::int32_t waarde, std::int32_t waarde2);
// One entry per row holding rank cells: modus 2 reads the chosen cell (from 1, missing when
// none) into as many entries as there is room for; any other modus shows them.
void rangantwoorden(QTextTable& tabel, int modus, std::vector<std::int32_t>& rijwaarden);
// soort: 0 no radio and no check cells, 1 radio only, 2 check only, 3 both.
void tabelsoort(const QTextTable& tabel, int& soort, int& rangrijen);
// Among the radio cells only the first selected one stays selected; when none is, the first
// radio cell is marked and selected.
void eenradioregel(QTextTable& tabel);

// The web inputs of a radio/check table in the cells' Hint. nummer1 is the page, nummer2 the
// variable count before the table: its radio variable, and the next one its check variable when
// it also has radio cells.
void maakkeuzehtml(QTextTable& tabel, int nummer1, int nummer2, QStringList& checkteksten, QStringList& radioteksten,
                   int& aantalcheck, int& aantalradio);
// The web inputs of a rank grid. nummer is the variable count after the table's radio and check
// variables; row r (from 0) of rank cells names variable nummer + r. rijteller starts at 0 and
// ends as the number of rank rows.
void maakrangshtml(QTextTable& tabel, int nummer, QStringList& kolomteksten, QStringList& rijteksten, int& rijteller);

// The member of a Multiple-response variable that check cell i (from 1, in cell order) of a
// table stands for: the member whose code is the code of answer item i. -1 beyond cell 30.
int checkcelmember(int i);

} // namespace pm
