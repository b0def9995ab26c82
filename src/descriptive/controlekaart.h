#pragma once
// The statistical process control charts. The x-bar and R chart takes one sample per case, its
// observations the values of several variables in that case; the p-chart and c-chart take one
// count per case. Reading the samples, the statistics, the control limits, the value ranges,
// the axes and the picture are here; the windows (gui/kaartform.h) only hold the settings the
// user changes and show what this draws.
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/assen.h"
#include "core/vars.h"

namespace pm {

class tsetup;
class tvariabele;

// One sample of the x-bar and R chart.
struct tscpobject {
    long double nummer = ongedefinieerd; // order value, or the case's 1-based record number
    std::int32_t aantal = 0;
    long double som = 0;
    long double minimum = ongedefinieerd;
    long double maximum = -ongedefinieerd;
    long double gemiddelde = 0;
};

// The control-chart factors d2(n) and d3(n) of the range of a normal sample of size n.
inline constexpr int kleinstegroep = 2;
inline constexpr int grootstegroep = 25;
long double kaartd2(int n);
long double kaartd3(int n);

// Why a chart cannot be drawn from the data.
enum class tkaartlezing : std::uint8_t {
    goed,
    groepsgrootte, // fewer than 2 or more than 25 observation variables
    teweinig,      // fewer than three samples (the p/c chart: none)
    variantie,     // the sample means do not spread
};
// The warning for a refusal ("" for goed).
QString kaartmelding(tkaartlezing l);

// The confidence levels of both windows' box, as their items read.
QStringList betrouwbaarheden();
// A number typed into a chart's field; false, with the reason, for a text that is none.
bool leeskaartgetal(const QString& tekst, long double& x, QString& reden);
// A confidence level typed or chosen: alfa = 1 - c for a number c strictly between 0 and 1.
// False, with the reason, for anything else.
bool leesbetrouwbaarheid(const QString& tekst, long double& alfa, QString& reden);

class txkaart {
public:
    tvariabele* ordevariabele = nullptr;   // not owned; none orders by record number
    std::vector<tvariabele*> waarnemingen; // not owned; the subgroup size is their number
    std::vector<tscpobject> steekproeven;  // one per case; the first k are the samples, sorted
    std::int32_t laatste = -1;             // k - 1
    std::int32_t decimalen = 0;
    long double somgemiddelden = 0, somkwadraten = 0;
    long double totgemiddelde = 0;
    long double spreiding = 0, origspreiding = 0;
    long double gembereik = 0, origgembereik = 0;
    long double specgemiddelde = 0, specspreiding = 0;
    long double alfa = 0.001L;
    long double ondergrensx = 0, bovengrensx = 0;
    long double factoronder = 0, factorboven = 0;
    long double ondergrensr = 0, bovengrensr = 0;
    long double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool rkaart = false;
    t_as xas, yas;

    txkaart();

    // Reads the samples of the selected cases of set and computes their statistics, the start
    // values and the axis ranges; anything but goed leaves no chart to draw.
    tkaartlezing lees(const tsetup& set);
    // The limits and the vertical value range of the current settings.
    void berekengrenzen();
    void zetgrenzen();
    // Limits, ranges, axes and samples drawn into beeld (its size stays), in font.
    void teken(QImage& beeld, const QFont& font);
    // The plotted value of sample i: its mean, or its range on the R chart.
    long double waarde(int i) const;
};

class tpkaart {
public:
    tvariabele* telvariabele = nullptr; // not owned
    std::int32_t geinspecteerd = 100;   // n, the items inspected per sample
    bool ckaart = false;
    std::vector<std::int32_t> tellingen; // one slot per case; the counts at 0 .. k-1
    std::int32_t laatste = -1;
    long double somtelling = 0;
    std::int32_t mintelling = std::numeric_limits<std::int32_t>::max();
    std::int32_t maxtelling = 0;
    long double gemtelling = 0, gemfractie = 0;
    long double specc = 0, specp = 0;
    long double alfa = 0.001L;
    long double ondergrens = 0, bovengrens = 0;
    long double xmin = 1, xmax = 0, ymin = 0, ymax = 0;
    t_as xas, yas;

    tpkaart();

    // The counts of the selected cases with a value, the means and the start values.
    tkaartlezing lees(const tsetup& set);
    // Whether a typed standard gives limits: a mean count of at least 0, a proportion from 0
    // to 1. False, with the reason, otherwise.
    static bool standaardgeldig(bool ckaart, long double waarde, QString& reden);
    void berekengrenzen();
    void zetgrenzen();
    void teken(QImage& beeld, const QFont& font);
    long double waarde(int i) const;
};

// The chooser's check of a count variable (its summary over the selected cases refreshed):
// whether it may be charted with n inspected per sample.
bool telvariabelemogelijk(bool ckaart, const tvariabele& v, std::int32_t geinspecteerd);

} // namespace pm
