#pragma once
// The central-limit page's numbers: the distribution of the sum of n dice by convolution, the
// check of the six typed probabilities, the chart's layout (axis, the mean and sum scales, the
// markers, the bars and their hatching) and the table's cell texts; and the dice-graphs
// window's quantities against the number of dice. The paint handlers only draw these.
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace pm {

inline constexpr int maxdobbels = 200;

// The distribution of the sum of n dice: kansen[j] is P(sum = n + j), j = 0 .. 5n, with the
// largest of them. n is 1 .. 200.
struct tsomkansen {
    std::vector<double> kansen;
    double grootste = 0;
};
tsomkansen calculatekansen(int n, const std::array<long double, 6>& P);

// The six typed values as the drawing takes them.
enum class tdobbelkeuze : std::uint8_t {
    aanvaard, // the probabilities are the values divided by their sum
    negatief, // a value below 0: the last accepted probabilities stay
    somniet1, // no value below 0, but the sum is not within 0.002 of 1: no chart
};
struct tdobbelcontrole {
    tdobbelkeuze keuze = tdobbelkeuze::aanvaard;
    long double som = 0;
    std::array<long double, 6> P{};
};
tdobbelcontrole controleerdobbel(const std::array<long double, 6>& waarden);

// Mean and SD of one throw.
long double dobbelgemiddelde(const std::array<long double, 6>& P);
long double dobbelsd(const std::array<long double, 6>& P);

// One bar of the sum s: its sides and top in pixels. A bar no wider than a pixel is a line.
struct tsombalk {
    int som = 0;
    int x0 = 0, x1 = 0, boven = 0;
    bool lijn = false;
};
struct tsomindeling {
    int links = 0, boven = 0, onder = 0, rechts = 0; // y axis at links, x axis on onder
    int somlijn = 0;                                 // the sum scale's line
    long double xvan = 0, xtot = 0, ytop = 0;
    bool gearceerd = false; // one unit of the axis wider than 5 pixels
    // i = 1..6: the pixel of the mean i (the sum n·i)
    std::array<int, 6> schaalx{};
    int mux = 0;                   // tip of the triangles
    int sdlinks = 0, sdrechts = 0; // the μ ± σ bar
    std::vector<tsombalk> balken;
};
// The layout on a picture of breedte × hoogte, with h the line height, labelbreedte the width of
// the y axis' labels and tekstbreedte the width of n followed by "hulpjhkjhkjhkj".
tsomindeling somindeling(int n, const tsomkansen& kansen, long double mu, long double sigma, bool normaal, int breedte,
                         int hoogte, int h, int labelbreedte, int tekstbreedte);

// The table of the page: row r (r dice), columns 0..6; empty for row 0.
QString dobbelcel(int kolom, int rij, long double mu, long double sigma);

// The dice graphs. soort 0 Expectation Mean, 1 SD Mean, 2 Variance Mean, 3 Expectation Sum,
// 4 SD Sum, 5 Variance Sum.
long double grafwaarde(int soort, long double k, long double mu, long double sigma);
struct tgrafstreep {
    int k = 0;
    bool label = false; // with a label and a 5-pixel tick; else a 2-pixel tick
};
struct tgrafdobbelbeeld {
    int N = 5;
    long double ymax = 0;
    std::vector<std::pair<long double, long double>> kromme; // the grey curve, in values
    std::vector<std::pair<long double, long double>> dots;   // k = 1 .. n
    std::vector<tgrafstreep> strepen;
};
tgrafdobbelbeeld grafdobbelbeeld(int soort, int n, long double mu, long double sigma);

} // namespace pm
