#pragma once
// The answers of the survey's web version back into its response data set: the answer file read
// into records, and the records added as cases. The same reader takes a file fetched from the
// site and a local copy.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace pm {

class tsetup;

struct tantwoord {
    QString sleutel;
    QString waarde;
};

// One respondent; empty for a record without any entry.
using tantwoordrecord = std::vector<tantwoord>;

// The file as lines: UTF-8, or Windows-1252 when it is not valid UTF-8 (older sites); LF or
// CR LF ends a line.
QStringList antwoordregels(const QByteArray& bestand);

// The records of the answer file. ismemo tells which keys hold a Memo value, which may go on
// over the following lines: behind "|" in a file with the format line, as they stand otherwise.
std::vector<tantwoordrecord> leesantwoorden(const QStringList& regels,
                                            const std::function<bool(const QString& sleutel)>& ismemo);

// The variable (from 0) a key answers, -1 when it names none; for a check-cell key also the
// cell's number (from 1).
int antwoordvariabele(const QString& sleutel, int* cel = nullptr);

struct tantwoordimport {
    int toegevoegd = 0;
    bool gestopt = false; // Cancel on a record of another survey
};

// Appends one case per accepted record. A record of another survey asks (Yes reads it, No drops
// it, Cancel drops it and stops). datumvariabele: "tijd" goes into the first variable. Texts
// longer than a case holds are cut, and one message tells how many and the first such case.
tantwoordimport voegantwoordentoe(tsetup& gegevens, const std::vector<tantwoordrecord>& records,
                                  const QString& identificatie, bool datumvariabele);

// The whole import of the file's bytes into the data set (the memo keys taken from it).
tantwoordimport importeerantwoorden(tsetup& gegevens, const QByteArray& bestand, const QString& identificatie,
                                    bool datumvariabele);

// The name a local answer file is renamed to after its import, so it is not imported twice:
// empty when its name is no "datafile.txt" or "datafile.php" (any case).
QString hernoemdnaam(const QString& bestand);

} // namespace pm
