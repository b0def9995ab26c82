#pragma once
// The bootstrap in its three modes (0 one sample, 1 two independent samples, 2 regression
// pairs): the typed lines of all three at once, the values and balls of the mode parsed last,
// and one resample with replacement. Its .boot file: int32 version 2, the string-list blocks of
// lijst1, lijstA, lijstB, lijstX, lijstY, toelichting1, toelichting2 and toelichting3, int32
// maxaantal. Reading drops the lines of the five data lists that are empty after trimming.
//
// The balls belong to the mode whose parse ran last; a resample of another mode draws nothing.
// A resample overwrites waarden; the summary fields keep the observed statistics.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "resampling/tweegroepen.h"

namespace pm {

class tBoot : public ttweegroepen {
public:
    // The built-in example; nothing derived yet.
    tBoot();

    QStringList lijst1;
    QStringList lijstX;
    QStringList lijstY; // line i pairs with line i of lijstX
    QStringList toelichting1;
    QStringList toelichting2;
    QStringList toelichting3;
    std::int32_t maxaantal = 500;
    std::int32_t modus = 0;             // not stored
    std::int32_t keuzetwee = 0;         // 0 difference of means, 1 of medians
    std::int32_t keuzeeen = 0;          // 0 mean, 1 median
    std::int32_t keuzeregressie = 1;    // 0 intercept, 1 slope
    std::vector<std::int32_t> trekking; // per place of the last resample: the index in ballen drawn
    // one sample: values; regression: pairs; two samples: lines of A and B that read as one number
    std::int32_t aantal = 0;
    long double gemiddelde = ongedefinieerd;
    long double trekgemiddelde = ongedefinieerd;
    long double trekgemiddeldeA = ongedefinieerd;
    long double trekgemiddeldeB = ongedefinieerd;
    long double trekmediaan = ongedefinieerd;
    long double trekmediaanA = ongedefinieerd;
    long double trekmediaanB = ongedefinieerd;
    long double trekverschil = ongedefinieerd;
    long double trekmediaanverschil = ongedefinieerd;
    long double mediaan = ongedefinieerd;
    long double q1 = ongedefinieerd;
    long double q3 = ongedefinieerd;
    long double laagste = 0.0L;
    long double hoogste = 100.0L;
    long double minX = ongedefinieerd;
    long double minY = ongedefinieerd;
    long double maxX = -ongedefinieerd;
    long double maxY = -ongedefinieerd;
    long double trekconstante = ongedefinieerd;
    long double trekhelling = ongedefinieerd;
    long double constante = ongedefinieerd;
    long double helling = ongedefinieerd;
    long double asmin = -10.0L;
    long double asmax = 10.0L;
    long double eerstemin = -10.0L; // mean, difference of means or intercept
    long double eerstemax = 10.0L;
    long double tweedemin = -10.0L; // median, difference of medians or slope
    long double tweedemax = 10.0L;
    long double waargenomen = ongedefinieerd;           // the window's
    std::vector<std::unique_ptr<tposition>> steekproef; // one ball per place of the resample, owned
    // Entry i + 1 is input line i: the index of the value (or pair) it gave, or -1.
    std::vector<std::int32_t> regelindex;
    std::vector<std::int32_t> getrokken; // per value: times drawn in the resample on show

    // A new object read from a local file, with modus and the three choices 0; the example
    // (choices 0 too) when there is no name, the file cannot be opened, is damaged or is
    // refused as newer. The outcome says which.
    static std::unique_ptr<tBoot> laadvanbestand(const QString& naam, tresamplinglezing& uitkomst);
    // The same from a local file or an http(s) address.
    static std::unique_ptr<tBoot> laadvanurl(const QString& naam, tresamplinglezing& uitkomst);
    // Reads the .boot layout at the stream's position. Any outcome but gelezen leaves the
    // object as the example; gelezen leaves a new object holding the lists read.
    tresamplinglezing lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
    // False, with an earlier file under the name as it was, when the file cannot be written.
    bool bewaar(const QString& naam) const;

    void verwerkeen();
    // False when a token is no number (see ttweegroepen); nothing derived changes then.
    bool verwerktwee();
    void verwerkregressie();
    // One resample with replacement for the mode, from the program generator.
    void trek(std::int32_t mode);

private:
    void nieuweballen(std::size_t n);
    // Ranks the balls within the stretches 0 .. grens - 1 and grens .. n - 1.
    void maakrangen(std::size_t grens);
    static std::unique_ptr<tBoot> uitbestand(const QString& naam, bool adres, tresamplinglezing& uitkomst);
    std::int32_t ballenmodus_ = -1; // the mode whose parse made the balls
    // Per ball its place in gesorteerd_, the ball values sorted within their group; tel_ counts
    // the draws per place. The balls' values are fixed by the parse that made them.
    std::vector<std::int32_t> rang_;
    std::vector<long double> gesorteerd_;
    std::vector<std::int32_t> tel_;
};

// The bootstrap window's model. Empty at start; the window's Open (or its first opening) puts
// an object here and owns it through this slot, which is freed at the end.
extern std::unique_ptr<tBoot> huidigeboot;

} // namespace pm
