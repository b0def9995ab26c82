#pragma once
// A spreadsheet turned into a data set: the first row names the variables, every further row
// is a case. Each column is examined for the types its cells allow (Tpoll), the user may change
// a type and the order of labels and answer parts, and the data set is built from the result.
// The cells are those the office layer reads: column by column, all rows of a column in turn.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/smallrecords.h"

namespace pm {

class tsetup;

// The member of the first answer part: parts are coded from member 10 ("A") on, so a column
// holds at most 53 parts (members 10 to 62).
inline constexpr int eersteantwoordlid = 10;
int maxantwoorddelen();

struct texcelblad {
    int kolommen = 0;
    QStringList cellen;
    // Rows, the header row included; 0 for a sheet without cells.
    int rijen() const { return kolommen > 0 ? static_cast<int>(cellen.size()) / kolommen : 0; }
    // c and r from 0; row 0 is the header.
    QString cel(int c, int r) const { return cellen.value(c * rijen() + r); }
};

// The types column c allows, its distinct values and answer parts, and the type it gets.
Tpoll onderzoek(const texcelblad& blad, int c);
// Every column examined.
std::vector<Tpoll> vertaal(const texcelblad& blad);
// The entries of the list box for column c under its chosen type.
QStringList vulmemo(const texcelblad& blad, const Tpoll& kolom, int c);
// Exchanges entry i with entry j of the values (Label) or parts (Multiple-response); false
// when either is outside the list or the type has no order to set.
bool wisselvolgorde(Tpoll& kolom, int i, int j);
// The data set of the sheet under the chosen types; cells that do not fit become missing.
std::unique_ptr<tsetup> bouwdataset(const texcelblad& blad, const std::vector<Tpoll>& kolommen);

} // namespace pm
