#pragma once
// The vocabulary of the data-formula language: every function, constant and logical word with
// its operation code, argument count and formula-dialog menu.
//
// The table is searched in table order and the first entry whose name begins the text wins,
// ignoring case; so the order of the built-in list decides which of two names is found ("exp"
// before "exponential", "sin" for "sinus"). Several entries can never be found that way; they
// stay because the menus list them. The table owns its entries.
#include <QChar>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace pm {

struct TFunDesc {
    QString naam;
    std::uint8_t code = 0;
    std::int32_t aantalargumenten = 0; // -1 any number (at least one); 0 used without parentheses
    std::int32_t menugroep = 0;        // 0, 1 mathematics; 2 data set; 3 random numbers; else none
};

// Codes of the aggregates over simulation repetitions, as they stand in the table.
bool issimulatiecode(std::uint8_t code);

class TNameTable {
public:
    struct tingebouwd {
        const char* naam; // Windows-1252 bytes
        std::uint8_t code;
        std::int32_t aantalargumenten;
        std::int32_t menugroep;
    };
    // One entry per row, in order.
    explicit TNameTable(const std::vector<tingebouwd>& lijst);
    virtual ~TNameTable() = default;
    TNameTable(const TNameTable&) = delete;
    TNameTable& operator=(const TNameTable&) = delete;

    // Case-insensitive over the shorter length; then the second's length minus the first's.
    virtual int Compare(const QString& a, const QString& b) const;
    virtual QString KeyOf(const TFunDesc& entry) const { return entry.naam; }
    // The first entry whose name begins tekst, ignoring case; nullptr when there is none.
    virtual const TFunDesc* Vind(const QString& tekst) const;
    // Takes ownership and appends.
    virtual void Insertpointer(std::unique_ptr<TFunDesc> entry);

    const TFunDesc* FindFunctie(QString naam) const;
    void VerwijderFunctie(const QString& naam);
    void verwijderdomein(std::uint8_t code);
    void Toevoegen(const QString& naam, std::uint8_t code);
    void Freepointer(const TFunDesc* entry);
    void Deletepointer(const TFunDesc* entry);

    // The aggregates over repetitions, for as long as the random-numbers window is open.
    void toevoegensimulaties();
    void verwijdersimulaties();

    int Count() const { return static_cast<int>(entries_.size()); }
    const TFunDesc& operator[](int i) const { return *entries_.at(static_cast<std::size_t>(i)); }
    // Upper-cased first characters of the names.
    const QSet<QChar>& beginletters() const { return beginletters_; }

    // Captions of the entries of these groups for a formula dialog's menu, in table order,
    // each caption once, compared without regard to case.
    QStringList menuopschriften(std::initializer_list<std::int32_t> groepen) const;

private:
    void voegtoe(std::unique_ptr<TFunDesc> entry);
    void herbouwbeginletters();

    std::vector<std::unique_ptr<TFunDesc>> entries_;
    QSet<QChar> beginletters_;
};

// The 45 built-in entries in table order.
const std::vector<TNameTable::tingebouwd>& ingebouwdefuncties();

// "[" + naam without its outer blanks + "]".
QString haaknaam(QString naam);

// The program-wide table of the data formulas, built on first use from the 45 built-in
// entries; it lives until the program ends.
TNameTable& naamtabelstat();

} // namespace pm
