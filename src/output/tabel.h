#pragma once
// The output table of the analysis windows. A caller makes it with its final size, fills the
// cells, merge groups and line records, then measures it for a font (meten) and draws it
// (tekenen), prints it, turns it into tab-separated lines (naartekst) or sends it to the run's
// text document (naarword). The table owns its cells, layout arrays and text lines.
//
// Rows and columns count from 0. A group (samenvoegingen) shows its first cell's text centred
// across the group; its cells are marked covered by meten. A line record draws a line along one
// edge of a column or row and reserves room on both sides of it, so a line along the outer side
// of the first or last row or column is a caller error: such a record, and a group reaching
// outside the table, is skipped (and asserted in debug builds).
#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/tcolor.h"

class QPainter;
class QPaintDevice;

namespace pm {

enum tuitlijning : std::uint8_t {
    uitlijninglinks = 0,
    uitlijningrechts = 1,
    uitlijninggecentreerd = 2,
    uitlijningbedekt = 3, // covered by a group; set by meten
};

struct tinfo {
    QString tekst;
    std::uint32_t ongebruikt = 0;
    std::uint8_t uitlijning = uitlijninglinks;
    std::int32_t getal = 0;
    TColor kleur = 0xFFFFFF;
    bool onderstreept = false;
    bool vlag1 = false;
    bool vlag2 = false;
};

// First column, first row, last column, last row.
struct tsamenvoeging {
    std::int32_t links = 0, boven = 0, rechts = 0, onder = 0;
};

enum tlijnsoort : std::uint8_t {
    lijnrechts = 0, // along the right edge of column a, from the top of row b to the bottom of row d
    lijnlinks = 1,  // the same along the left edge of column a
    lijnonder = 2,  // along the bottom of row b, from the left edge of column a to the right edge of column c
    lijnboven = 3,  // the same along the top of row b
};
enum tlijnstijl : std::uint8_t {
    lijndik = 0,
    lijnstippel = 1,
    lijnonzichtbaar = 2, // not drawn, its room is kept
    lijndun = 3,
};

struct tlijn {
    std::int32_t a = 0, b = 0, c = 0, d = 0;
    std::uint8_t soort = lijnrechts;
    std::uint8_t stijl = lijndik;
};

// What meten needs of a font on a device.
class ttabelmaat {
public:
    virtual ~ttabelmaat() = default;
    // The font's height plus its external leading.
    virtual int regelhoogte() const = 0;
    virtual int breedte(const QString& tekst) const = 0;
};

// The measures of a font on a device (the screen without one).
class tfonttabelmaat : public ttabelmaat {
public:
    tfonttabelmaat(const QFont& font, QPaintDevice* apparaat);
    int regelhoogte() const override;
    int breedte(const QString& tekst) const override;

private:
    QFont font_;
    QPaintDevice* apparaat_;
};

class ttabel {
public:
    ttabel(std::int32_t rijen, std::int32_t kolommen);

    std::int32_t aantalrijen() const { return aantalrijen_; }
    std::int32_t aantalkolommen() const { return aantalkolommen_; }
    tinfo& cel(std::int32_t rij, std::int32_t kolom);
    const tinfo& cel(std::int32_t rij, std::int32_t kolom) const;

    QString titel;
    std::vector<tsamenvoeging> samenvoegingen;
    std::vector<tlijn> lijnen;
    bool kader = true;
    bool zonderranden = true;
    bool raster = false;
    std::int32_t gelijkvan = -1, gelijktot = 0;
    std::int32_t dunnepen = 0, dikkepen = 0;

    // Lays the table out for the font; must follow every change of cells, lines, groups or font.
    void meten(const ttabelmaat& maat);
    // With the painter's font on its device.
    void meten(QPainter& canvas);
    // Draws the measured table with its top-left corner at (x, y), in the painter's font.
    void tekenen(std::int32_t x, std::int32_t y, QPainter& canvas) const;
    // One page of the run's printer, thick pen 4, thin pen 1, in the printer's font.
    void afdrukken();
    // Fills regels: the title (an empty line without one), then each row's cells joined by tabs.
    void naartekst();
    // Appends the table, with its title, to the run's text document; false when it could not be
    // written (the user has been told).
    bool naarword();
    // By first row ascending, within a row by first column descending.
    void sorteersamenvoegingen();

    QStringList regels;

    // Results of meten.
    std::int32_t regelhoogte = 0, marge = 0, halvemarge = 0;
    std::vector<std::int32_t> rijhoogte, rijpositie, rijtekstboven;                // rijpositie: one more
    std::vector<std::int32_t> kolombreedte, kolompositie, kolomlinks, kolomrechts; // kolompositie: one more
    std::int32_t totalebreedte = 0, totalehoogte = 0;

    bool geldig(const tsamenvoeging& g) const;
    bool geldig(const tlijn& l) const;

private:
    std::int32_t aantalrijen_, aantalkolommen_;
    std::vector<tinfo> cellen_;
};

// An empty operation for menu commands that have nothing to do.
void legeactie();

} // namespace pm
