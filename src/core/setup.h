#pragma once
// One data set in memory: its variables, its cases and the file it came from, read from and
// written to a .KWS data file (or any stream: the survey file embeds one, and windows copy a data
// set through a memory stream).
//
// The data set owns its variable list, its case list (with the empty-case template), the scratch
// value, both splits' class definitions and the copied label and option lists; the data set to
// return to is not owned.
// Every case is laid out by the current variable list; changing the variables goes through
// herstructureer, which rebuilds every case.
//
// References to variables: a variable keeps its object for as long as it is part of the data
// set. Every variable operation (herstructureer, vervangvariabelen and the operations built on
// them) moves a changed definition into the object of the variable it stands for, so pointers,
// tverwijzing references and the divisions' owners stay valid through a change of type, name or
// place. Only a variable that is removed loses its object: a division on it is cancelled here,
// and a tverwijzing to it finds nothing; a plain pointer to it must be dropped by its holder.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/indeling.h"
#include "core/labels.h"
#include "core/persoon.h"
#include "core/serienummer.h"
#include "core/statistic.h"
#include "core/variabele.h"
#include "platform/binstream.h"

namespace pm {

// A file that cannot be opened for reading, or created for saving.
class FileOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class FileCreateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class tfreklist;
class tcrosslist;
struct tnaamlijst;

class tsetup {
public:
    tsetup();
    ~tsetup();
    tsetup(const tsetup&) = delete;
    tsetup& operator=(const tsetup&) = delete;

    // The data set in the stream from its current position. Never fails: a damaged, truncated or
    // foreign stream gives an empty data set, and gelukt (when given) tells which it was. Sets
    // leesversie from the version word.
    static std::unique_ptr<tsetup> load(BinaryStream& s, bool* gelukt = nullptr);
    // A file that cannot be opened is a FileOpenError; a file that is no readable data set is
    // reported with melding and gives an empty data set.
    static std::unique_ptr<tsetup> leesbestand(const QString& naam);
    // An http(s) address read whole first; an address that cannot be read, or holds no readable
    // data set, is reported with melding and gives an empty data set. Any other name is a file.
    static std::unique_ptr<tsetup> leesbestandofurl(const QString& naam);

    void store(BinaryStream& s);
    // Both write a temporary file renamed over the target, so a failed save (FileCreateError)
    // keeps the old file and the changed flag.
    void bewaar(const QString& naam);
    void bewaaroud(const QString& naam);
    QString geefcaption() const;

    // Values of single cases.
    void maakleegpersoon();
    tpersoon& nieuwpersoon();
    // Frees case index (from 0) and keeps nietgeselecteerd right; every deletion goes here.
    void verwijderpersoon(int index);
    // Without a case the record gets the undefined values.
    void geefwaarde(const tvariabele& v, const tpersoon* p, tgegrecord& w) const;
    void zetwaarde(tvariabele& v, tpersoon& p, const tgegrecord& w);
    // The value as the data window shows it; without a variable an empty text.
    void geeftekst(const tvariabele* v, const tpersoon& p, QString& tekst, bool& numeriek, bool& vast) const;

    // Rebuilds every case for the new list, whose variables name their old ones in origineel,
    // and installs it with a new template.
    void herstructureer(std::unique_ptr<tvarlist> nieuw);
    // Recomputes every case's classes of both divisions, the class counts, the group count and
    // every case's group for the divisions the data set holds (the first only while gesplitst).
    void vernieuwsplitsing();
    // Installs a list that lays the cases out as the current one does (zelfdeindeling: only
    // names, comments, decimals, classes or labels changed) without touching a case record: the
    // cases and the template are pointed at it before the old list is freed. A list laid out
    // otherwise is rebuilt through herstructureer instead. Links to the old list are cleared.
    void vervangvariabelen(std::unique_ptr<tvarlist> nieuw);
    void sorteer(const tvariabele& v, std::uint8_t oplopend);
    bool vergelijk(const tvariabele& v, const tpersoon& a, const tpersoon& b) const;
    void quicksort(const tvariabele& v, int lo, int hi);
    void keerom(int a, int b);
    void sorteeraflopend(const tvariabele& v);

    // Variable operations. v must belong to this data set; wijzigvariabele takes the new
    // variable (position -2 appends when oud is none).
    void verwijdervariabele(const tvariabele& v);
    void wijzigvariabele(const tvariabele* oud, std::unique_ptr<tvariabele> nieuw, std::int32_t positie);
    // The day number (the origin day gives 1) of the date text of tekstvar, format index 0..7
    // of datumformaten, in doel (Number or Integer) for every case; a text that is no date
    // gives the missing value.
    void datumnaargetal(const tvariabele& tekstvar, tvariabele& doel, int formaat, std::int32_t origine);

    // Summaries and splits. Only selected cases count; a class number "none" is
    // ongedefinieerdint. bijwerkenvariabele refreshes the cached summary unless it is valid.
    void bijwerkenvariabele(tvariabele& v);
    void wisstatistiek();
    // False for a missing value (x then holds the missing marker as a real) and for a type that
    // is not numeric (x untouched).
    bool geefgetal(const tvariabele& v, const tpersoon& p, long double& x) const;
    void vulvariabelen(tnaamlijst& lijst, bool metminimum, std::int32_t masker, std::int32_t minimum);
    // Class numbers of every case and the per-class statistics of the first (second) split.
    // Both also bring the class counts, the group count and every case's group up to date.
    void maakgroepen();
    void maakgroepen2();
    // i from 1; the first split runs fastest.
    void splitsnaam(int i, QString& tekst) const;

    // Frequency and cross tables: counts are added to what the structures hold.
    void vulfreklist(tfreklist& lijst, const tindeling& indeling) const;
    void vulkruistabel(tcrosslist& lijst, const tindeling& rij, const tindeling& kolom) const;

    tvarlist& variabelen() { return *variabelen_; }
    const tvarlist& variabelen() const { return *variabelen_; }
    tppnlist& personen() { return *personen_; }
    const tppnlist& personen() const { return *personen_; }
    tgegrecord& waarde() { return *waarde_; }

    QString bestandsnaam; // shown name
    QString volledigpad;
    std::uint8_t gewijzigd = 0;
    std::uint8_t gesplitst = 0;
    std::unique_ptr<tindeling> indeling1; // first split's class definition
    std::unique_ptr<tindeling> indeling2; // second split's class definition
    std::int16_t gereserveerd = 0;        // read and written back unchanged
    std::uint8_t statistiekgeldig1 = 0;
    std::uint8_t statistiekgeldig2 = 0;
    std::uint8_t vensterbyte1 = 0;             // kept for the data window
    QStringList informatie;                    // file information
    std::uint8_t vensterbyte2 = 1;             // kept for the data window
    tverwijzing<tvariabele> vensterreferentie; // the compute target; not owned
    std::int32_t nietgeselecteerd = 0;
    std::unique_ptr<tlabellist> gekopieerdelabels; // clipboard of the label window
    std::unique_ptr<tmultipuntlist> gekopieerdeopties;
    std::int32_t klassen2 = 1;
    std::int32_t klassen1 = 1;
    std::int32_t groepen = 1;
    std::uint8_t plotoptie = 1;
    std::int32_t vensterwaarde = 0; // kept for the data window
    tsetup* terugsetup = nullptr;   // the data set to return to; not owned
    std::vector<std::unique_ptr<tstatistic>> statistiek1;
    std::vector<std::unique_ptr<tstatistic>> statistiek2;
    // Never given to another data set (core/serienummer.h).
    const std::uint64_t serienummer = nieuwserienummer();

private:
    // The sort of a Number, Integer or Label variable on each case's value read once, sorteer's
    // order; false, with the former positions numbered and the order unchanged, when a value is
    // NaN, which has no order to sort by.
    bool sorteeropsleutel(const tvariabele& v, std::uint8_t oplopend);
    void neemvariabelenover(std::unique_ptr<tvarlist> nieuw);
    void vergeetvariabelen(const std::vector<std::unique_ptr<tvariabele>>& weg);
    void telgroepen();
    bool laad(BinaryStream& s);
    void bewaarnaar(const QString& naam, bool oud);

    std::unique_ptr<tvarlist> variabelen_;
    std::unique_ptr<tppnlist> personen_;
    std::unique_ptr<tgegrecord> waarde_;
};

// True when the variable's definition is acceptable; otherwise false with the message to show.
// Sorts a Label variable's labels and drops those without a value.
bool controleervariabele(tvariabele& v, QString& melding);

// The day number of a date in the run-time library's count (day 0 is 30 December 1899).
std::int32_t dagnummer(int jaar, int maand, int dag);
// The date text in format index 0..7 of datumformaten as a day number; false when it is none.
bool leesdatum(const QString& tekst, int formaat, std::int32_t& dag);

// The data-analysis set, the data-plot set and the data set of the many-plots window. Each slot
// owns its data set; whoever puts another one in frees the one it replaces, unless it moves it
// to another slot.
extern std::unique_ptr<tsetup> huidigesetup;
extern std::unique_ptr<tsetup> tweedesetup;
extern std::unique_ptr<tsetup> manyPlotsSetup;

} // namespace pm
