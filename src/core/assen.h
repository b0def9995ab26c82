#pragma once
// The axes of a chart window. An axis (t_as) knows its value range, its ticks and the pixel
// line it is drawn on, maps values to pixels, picks a round scale for itself and draws its
// line, ticks, labels and title. The pair (t_assen) holds a chart's two axes, the painter it
// draws with and the layout of a grid of small plots. Sliders (t_schuif) are markers a window
// places on an axis; their behaviour belongs to the window.
//
// Every placement is a plain method (indeling, tekenschaal, rasterlijnen, ...) that takes text
// measures, so it runs without painting; the drawing methods paint what those computed.
// Chart texts are kleinfont with the profile's extra axis size and bold switch.
#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/tekstmaat.h"
#include "platform/tcolor.h"

class QPainter;


namespace pm {

class tvariabele;
class tverdeling;

class t_schuif {
public:
    std::int32_t nummer = 0;
    long double waarde = 0;
    std::int32_t pixel = 0;  // x where it was last drawn (a separator: at its last count)
    std::int32_t teksty = 0; // row of its texts
    std::uint8_t zichtbaar = 1;
    std::uint8_t slepen = 0;
    std::uint8_t geplaatst = 0;
    // Counts and shares that the owner fills, such as the values beyond an interval slider.
    std::int32_t aantal1 = 0;
    std::int32_t aantal2 = 0;
    long double aandeel1 = 0;
    long double aandeel2 = 0;

    // A separator of the dot-plot view: where it stands on the axis (0 left end, 1 right end),
    // the axis value there, the axis line it was drawn on, and the values of its scope in all
    // and below it. Neighbours point into the same list and are cleared with it.
    long double positie = 0;
    long double schuifwaarde = 0;
    std::int32_t asy = 0;
    std::int32_t aantalonder = 0;
    std::int32_t aantaltotaal = 0;
    t_schuif* linkerbuur = nullptr;
    t_schuif* rechterbuur = nullptr;
    std::uint8_t opnieuwtellen = 1;
    std::int32_t klasse1 = -1;
    std::int32_t klasse2 = -1;
    std::int32_t groepsleutel = -1;
};

// The list owns its sliders.
using t_schuiven = std::vector<std::unique_ptr<t_schuif>>;

// The font with the profile's extra axis font size and bold switch; asfont() starts from kleinfont.
QFont asfont(const QFont& basis);
QFont asfont();
// The label of a tick value: "0" for a value within rounding noise of 0.
QString streeplabel(long double v);

// One tick as the axis draws it.
struct tstreep {
    int pixel = 0; // x of a horizontal axis, y of a vertical one
    QString label;
    bool metlabel = false; // false where the label would crowd its neighbour
    QPoint labelplek;      // top-left corner of the label
};

// What t_as::teken draws, apart from the line.
struct tasindeling {
    std::vector<tstreep> strepen;
    int breedstelabel = 0;
    std::optional<QPoint> titelplek; // top-left corner; a turned title starts there and reads upward
    bool titelgedraaid = false;
    QString titel; // as drawn: cut short with "…" where the whole one would leave the picture
};

class t_as {
public:
    long double minimum = 0;
    long double maximum = 0;
    std::int32_t aantalintervallen = 5;
    std::int32_t labelhoogte = 0;
    std::uint8_t horizontaal = 0;
    std::int32_t links = 0, boven = 0, rechts = 0, onder = 0;
    std::uint8_t gelijkeintervallen = 1;
    long double eerstestreep = 0;
    long double stap = 0;
    long double pixelsperstap = 0;
    long double eerstestreeppixel = 0;
    t_schuiven schuiven;
    std::uint8_t anderekant = 0;

    long double bereik() const { return maximum - minimum; }
    // The pixel of a value along the axis, not rounded, and rounded (clamped to the drawable range).
    long double pixelreeel(long double x) const;
    std::int32_t pixel(long double x) const;

    // Sets the step, the first tick and their pixels as drawing does, and places ticks, labels
    // and title in the given axis font.
    tasindeling indeling(bool labels, const QString& titel, const QFont& font, const ttekstmaat& maat);
    void teken(QPainter& canvas, std::uint8_t lijn, std::uint8_t labels, const QString& titel);

    int labelbreedte(const QFont& font, const ttekstmaat& maat);
    int labelbreedte(QPainter& canvas);

    // Ticks at the value labels of a Label variable; pixels per step and first tick pixel are set.
    std::vector<tstreep> dotplotstrepen(const tvariabele& var, const QFont& font, const ttekstmaat& maat);

    static void kiesstap(int k, std::int32_t& stapuit, long double r);
    static void rondschaal(int k, int ongebruikt, long double& eerste, long double a, long double b,
                           long double& stapuit);
    // A round scale for the range (first tick, step, intervals); with fit, fewer steps until the
    // labels fit. Leaves the equal-intervals flag as it is, and draws nothing.
    void tekenschaal(const QFont& font, const ttekstmaat& maat, std::uint8_t passend);
    void tekenschaal(QPainter& canvas, std::uint8_t passend);

private:
    void zetstappen();
};

void tekendotplotas(t_as& as, QPainter& canvas, const tvariabele& var);

class t_assen {
public:
    t_assen();
    t_as horizontaal;
    t_as verticaal;
    std::int32_t kolommen = 0;
    std::int32_t aantalplots = 0;
    std::int32_t teksthoogte = 0;
    std::int32_t celbreedte = 0, celhoogte = 0;
    std::int32_t linksmarge = 0, bovenmarge = 0;
    std::int32_t onderreserve = 0;
    std::int32_t hormarge = 0, vertmarge = 0;
    std::int32_t plotbreedte = 0, plothoogte = 0;
    std::int32_t vlakbreedte = 0, vlakhoogte = 0;
    long double schaalfactor = 1.0L;
    QPainter* canvas = nullptr; // not owned; set before drawing

    void zethoogte();
    void zethoogte(const ttekstmaat& maat);
    void tekenschalen(std::uint8_t passend);
    void zetklip();
    // The y of each grid line: the inner ticks of the vertical axis.
    std::vector<int> rasterlijnen() const;
    void tekenraster();

    // Grids of small plots and curves.
    // Places both axes on cell i of the grid (-1: the first cell).
    void zetcel(int i);
    void tekenmettitels(int i, std::uint8_t kleurmerk, std::uint8_t legenda, std::uint8_t horlabels,
                        std::uint8_t vertlabels, const QString& hortitel, const QString& verttitel,
                        const QStringList& namen);
    void tekennormaalkromme(std::uint8_t verdelingsfunctie, TColor kleur, long double mu, long double sigma,
                            std::uint8_t vullen);
    void tekenverdeling(const tverdeling& v, TColor kleur);
    void tekenverdelingy(const tverdeling& v, TColor kleur);
};

} // namespace pm
