#pragma once
// The pie-chart view as plain functions: one chart per group of the frequency columns (the
// groups of the frequency table), their grid on the window, equal pies, the labelling modes,
// the view's own legend and the data-plot chart.
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace pm {

class Chart;
class tfrekcolumn;
class tfreklist;

struct ttaartopties {
    bool drie = true; // 3D
    bool rond = true; // circled pies
    int labeling = 3; // the labelling list's item: 0 none, else the mark style + 1
};

// One group's chart: white, the title in 19 pixels (14 points at 96 dots per inch), its own
// legend only when it is the only group, a title line only for a split (the group's name).
// The pie series is named "pieseries" + g + volgnummer (below 10000000), one slice per class c
// coloured kleuren[c mod 13].
void vultaart(Chart& c, std::int32_t g, const tfrekcolumn& kolom, const QStringList& klassen, const QString& groepnaam,
              bool gesplitst, bool eengroep, const ttaartopties& o, std::int32_t volgnummer);

// The labelling mode on every pie series of the chart.
void zetlabeling(Chart& c, int item);

// The grid of n charts in the client area; paneel is the button panel's width when it shows.
struct ttaartrooster {
    std::int32_t kolommen = 1, rijen = 1;
    std::int32_t breedte = 0, hoogte = 0; // of each chart
    QRect bijschrift;                     // the caption strip
    std::vector<QRect> vakken;            // chart i
};
ttaartrooster taartrooster(std::int32_t n, std::int32_t clientbreedte, std::int32_t clienthoogte, std::int32_t paneel,
                           std::int32_t titelhoogte, std::int32_t bijschrifthoogte);

// Equal pies: the smallest natural radii over every pie series of the charts, starting from
// the last chart's size, set as every pie series' custom radius. Gives the radii.
QSizeF gelijketaarten(const std::vector<Chart*>& charts, const std::vector<QRect>& vakken);

// The view's legend in a paint box of the given width.
struct ttaartlegenda {
    QRect kader; // the white box
    QRect schaduwrechts, schaduwonder;
    QPoint naam;                 // top-left of the variable's name
    std::vector<QRect> vierkant; // colour square of class c
    std::vector<QPoint> tekst;   // top-left of class c's title
};
ttaartlegenda taartlegenda(std::int32_t breedte, std::int32_t legendavak, std::int32_t legendaregel,
                           std::int32_t klassen);

// The data-plot chart: one series per group ("lineseries" + g), made as bars, then turned into
// pies; marks and labels as the number of classes says.
void taartdataplot(Chart& c, const tfreklist& kolommen, const QStringList& klassen, const QStringList& groepnamen,
                   const QString& naam, const QString& omschrijving, bool gesplitst);

} // namespace pm
