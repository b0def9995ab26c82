#pragma once
// What the one- and two-population sampling windows (and the proportions and confidence
// windows, for their picture and buttons) build and do alike.
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QString;
class QToolButton;
class QWidget;

namespace pm {

class tdistsampling;

// The view group's boxes: where the markers show (rows 0 to 2 of column 0: population, sample,
// sampling distribution) and which ones (column 1: mean, median).
struct tmarkeringvakken {
    QCheckBox*& populatie;
    QCheckBox*& steekproef;
    QCheckBox*& verdeling;
    QCheckBox*& gemiddelde;
    QCheckBox*& mediaan;
};
void maakmarkeringvakken(QWidget* groep, QGridLayout* rooster, const tmarkeringvakken& v);
void zetmarkeringteksten(const tmarkeringvakken& v);

// The settings of the file a lesson asked the window to open, read once; a file that cannot be
// read is told and gives the default settings. Without such a file, doel stays as it is.
void laadstartsampling(std::unique_ptr<tdistsampling>& doel);

// The window as it looks, to the output.
void toonvensterbeeld(QWidget& venster);

// The confidence levels the windows offer, 95% chosen.
void vulniveaus(QComboBox* box);

// A tool button whose caption is its hint as well.
QToolButton* knop(QWidget* ouder, const char* naam, const QString& hint);

} // namespace pm
