#pragma once
// The dancing scatter plots without widgets: the regression record, the equation text, the
// population of valid pairs, the run's samples with their result rows, the memory of sample
// lines and the plot's geometry. The window draws from this and calls volgendestap from its
// run frame.
#include <QLine>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "sampling/dansen.h"

namespace pm {

class tsetup;
class tvariabele;
struct tpersoon;

// Least-squares line and correlation of a set of pairs, from its sums. Every result stays 0
// while the regression is undefined (fewer than 3 pairs, or all x or all y equal).
struct tregres {
    std::int32_t aantal = 0;
    long double somx = 0, somxx = 0, somxy = 0, somy = 0, somyy = 0;
    long double gemx = 0, gemy = 0, sxx = 0, syy = 0, r = 0, r2 = 0, covariantie = 0, b0 = 0, b1 = 0, se = 0, sb0 = 0,
                sb1 = 0, restkwadraatsom = 0;
    std::uint8_t geldig = 0;

    // One pair more: n + 1 and the five sums.
    void voegtoe(long double x, long double y);
    void bereken();
};

// "a + b x" with the horizontal variable's name: 2 decimals, or the number text's default with
// many decimals on.
QString regressietekst(long double b, long double a, const QString& xnaam, bool veeldecimalen);

// The nine values of a sample's result row: r, b0, sb0, b1, sb1, mean x, SDx, mean y, SDy.
inline constexpr int veelplotskolommen = 9;
std::array<long double, veelplotskolommen> veelplotsrij(const tregres& r);
// The run's result data set: nine Number variables with 4 decimals, no case yet.
std::unique_ptr<tsetup> maakveelplotssetup();
// Appends the record's row to a data set made by maakveelplotssetup.
void schrijfveelplotsrij(tsetup& set, const tregres& r);

// An axis range: a tenth of the spread beyond both ends, or 1 around a single value.
struct tspreidingsbereik {
    long double minimum = 0;
    long double maximum = 1;
};
tspreidingsbereik spreidingsbereik(long double minimum, long double maximum);

// Where the axes go on a picture of breedte × hoogte, with h the axes' label height and w the
// vertical axis' label width.
struct tspreidingskader {
    std::int32_t links = 0;  // both axes start here; the vertical axis' x
    std::int32_t rechts = 0; // end of the horizontal axis
    std::int32_t boven = 0;  // top of the vertical axis
    std::int32_t onder = 0;  // bottom of the vertical axis, the horizontal axis' y
};
tspreidingskader spreidingskader(std::int32_t breedte, std::int32_t hoogte, std::int32_t h, std::int32_t w);

// Data to pixels over the kader's axes.
struct tspreidingsafbeelding {
    long double sx = 1, ox = 0, sy = 1, oy = 0;
    std::int32_t px(long double x) const;
    std::int32_t py(long double y) const;
};
tspreidingsafbeelding spreidingsafbeelding(const tspreidingskader& k, const tspreidingsbereik& h,
                                           const tspreidingsbereik& v);
// The line y = b0 + b1 x across the horizontal range, clipped to the vertical axis' band; none
// when it passes wholly above or below.
std::optional<QLine> spreidingslijn(const tspreidingsafbeelding& a, const tspreidingskader& k,
                                    const tspreidingsbereik& h, long double b0, long double b1);

// Marks n of N list places in gekozen (resized to N) without replacement: with N div 2 above n
// the places are picked one by one, otherwise N - n are left out. Returns the picked places in
// the order their sums are taken. n is clamped to 0..N.
std::vector<std::int32_t> trekparen(std::int32_t N, std::int32_t n, std::vector<std::uint8_t>& gekozen);

class tveelplotsmodel {
public:
    // Memory slots: selbol_geheugen, fixed for the window's life; below 1 keeps nothing.
    explicit tveelplotsmodel(std::int32_t geheugenlengte);
    ~tveelplotsmodel();

    // Takes the data set (not owned) and keeps each case's selection to give it back later.
    // Clears the pair.
    void neemset(tsetup* s);
    tsetup* set() const { return set_; }
    void herstelselectie();
    // Every case selected and kept selected (a newly opened file).
    void selecteeralles();

    void kiespaar(tvariabele* x, tvariabele* y);
    tvariabele* horizontalevariabele() const { return x_; }
    tvariabele* verticalevariabele() const { return y_; }

    // The valid pairs among the kept selection, their regression and the axis ranges. Leaves
    // every case deselected. Does nothing while either variable is unset.
    void berekenpopulatie();
    std::vector<tpersoon*> populatielijst;
    tregres populatieregressie;
    tspreidingsbereik horizontaal, verticaal;
    std::int32_t paren() const { return static_cast<std::int32_t>(populatielijst.size()); }
    // The vertical variable's name, " = " and the equation of the population or the sample.
    QString populatietekst(bool veeldecimalen) const;
    QString steekproeftekst(bool veeldecimalen) const;

    // A run: false when the sample size exceeds the pairs. Otherwise the memory is emptied and
    // a new result data set replaces the last run's.
    bool genoeg(std::int32_t n) const { return n <= paren(); }
    void nieuwerun();
    // One sample of n pairs: selected in the data set, its record, its row, its memory slot.
    void volgendestap(std::int32_t n);
    std::int32_t omvang = 0;
    const tregres* steekproefregressie() const { return steekproef_.get(); }
    tsetup* resultaatsetup() const { return resultaat_.get(); }

    // The memory keeps copies, so emptying it never touches the current sample's record.
    bool geheugenaan = false;
    tgeheugenring<tregres> geheugen;
    void maakschoon() { geheugen.leeg(); }

private:
    tsetup* set_ = nullptr;
    tvariabele* x_ = nullptr;
    tvariabele* y_ = nullptr;
    std::vector<std::uint8_t> bewaardeselectie_;
    std::unique_ptr<tregres> steekproef_;
    std::unique_ptr<tsetup> resultaat_;
};

} // namespace pm
