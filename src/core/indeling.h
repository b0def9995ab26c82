#pragma once
// Class definitions: how a variable's values are grouped into classes for tables, charts and
// splits. A Number or Integer variable uses equal classes (start, width, count) or unequal
// classes (bounds typed one per line); a Label variable uses its value labels and a
// Multiple-response variable its answer options.
//
// A definition is owned by its variable; its owner is a back reference (not owned) that the
// variable sets. Bounds and titles exist only after klaarmaken (or maakgrenzen); a definition
// read from a file has neither.
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/labels.h"
#include "core/vars.h"
#include "platform/binstream.h"

namespace pm {

class tvariabele;
class ttekstmaat;

inline constexpr int maxklassen = 1000;

// Class i runs from start + i * width to start + (i + 1) * width.
struct tfixedIndeling {
    std::int16_t aantal = 12;
    long double start = ongedefinieerd;
    long double breedte = ongedefinieerd;

    // A count outside 0..1000 is refused (RangeError): no file of ours holds one.
    static std::unique_ptr<tfixedIndeling> load(BinaryStream& s);
    void store(BinaryStream& s) const;

    // True when the variable has valid values; designs the classes first while undefined.
    bool controleer(const tvariabele& v);
    void ontwerp(const tvariabele& v);
    std::vector<long double> maakgrensmat() const;
    void maaktitels(QStringList& titels, int decimalen) const;
    QString geefall_tekst(int decimalen) const;
};

struct trealobject {
    long double waarde = ongedefinieerd;
};

// Unequal classes: n bound lines as typed, in ascending order, make n - 1 classes. A line may
// carry its parsed value.
class tfreeindeling {
public:
    struct regel {
        QString tekst;
        std::optional<trealobject> object;
    };

    static std::unique_ptr<tfreeindeling> createcopy(const tfreeindeling& bron)
    {
        return std::make_unique<tfreeindeling>(bron);
    }
    // A line count outside 0..100 reads as 0.
    static std::unique_ptr<tfreeindeling> load(BinaryStream& s);
    void store(BinaryStream& s) const;
    void storeold(BinaryStream& s) const;

    int Count() const { return static_cast<int>(regels_.size()); }
    const QString& tekst(int i) const { return regels_.at(static_cast<std::size_t>(i)).tekst; }
    const std::optional<trealobject>& object(int i) const { return regels_.at(static_cast<std::size_t>(i)).object; }
    void Add(const QString& tekst) { regels_.push_back({tekst, std::nullopt}); }
    void Clear() { regels_.clear(); }
    QStringList regels() const;

    void maakobjects();
    // Trims the lines, drops the empty ones and gives one bound per line (at most 1001).
    std::vector<long double> maakgrensmat();
    void maaktitels(QStringList& titels, int decimalen);
    QString geefall_tekst() const;
    bool gevuld() const { return Count() > 1; }

private:
    std::vector<regel> regels_;
};

class tindeling {
public:
    tindeling();
    ~tindeling();
    tindeling(const tindeling&) = delete;
    tindeling& operator=(const tindeling&) = delete;

    static std::unique_ptr<tindeling> createcopy(const tindeling& bron);
    static std::unique_ptr<tindeling> load(BinaryStream& s);
    void store(BinaryStream& s) const;
    void storeold(BinaryStream& s) const;
    // Takes every field of bron but its owner, so this object (and whoever holds it) now
    // describes bron's classes; bron is left emptied.
    void neemover(tindeling& bron);

    tvariabele* eigenaar = nullptr;
    tfixedIndeling vast;
    tfreeindeling vrij;
    tlabellist labels;
    tmultipuntlist opties;
    std::vector<long double> grenzen;
    std::int32_t klassenaantal = 0;
    std::uint8_t soort = 0; // 0 equal classes, 1 unequal; anything else selects neither
    QStringList titels;
    long double eerstegrens = ongedefinieerd;
    long double laatstegrens = ongedefinieerd;

    // All of these need an owner; without one a definition is never usable.
    bool geldig();
    bool klaarmaken();
    void maakgrenzen();
    void telklassen();
    long double ondergrens() const { return eerstegrens; }
    long double bovengrens() const { return laatstegrens; }
    QString geefklassentekst() const;
    int titelbreedte(const QFontMetrics& fm) const;
    // The same rule on measures that need no painter.
    int titelbreedte(const ttekstmaat& maat, const QFont& font) const;
    void titelsmetnaam();
    QString splitstekst() const;
};

// The class count a chart opens with while the equal classes have no start yet: 10 for more than
// 20 valid values, else the larger of valid div 3 and 2. A definition with a start keeps its own.
void standaardklassenaantal(tindeling& indeling, std::int32_t geldig);

} // namespace pm
