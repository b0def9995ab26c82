#pragma once
// The smoking window's three pictures laid out without painting: the stem-and-leaf panel of
// the ages at death, the survival chart with the places of its four legend entries, and the
// statistics table. Each layout is a plain function of the model, the box and text measures,
// so that tests run it with fixed measures; the drawing routines paint only what it holds.
#include <QColor>
#include <QFont>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "core/assen.h"
#include "experiments/sigaret.h"

class QPainter;

namespace pm {

class ttekstmaat;

// A text of a picture: its top-left corner and its baseline.
struct tsigarettekst {
    QPoint plek;
    int basislijn = 0;
    QString tekst;
    bool vet = false;
};

// A leaf: its box (filled red for a smoking-related death) and its digit, or "." where the
// row runs out of room.
struct tsigaretblad {
    QRect vak;
    int basislijn = 0;
    QString tekst;
    bool roken = false;
};

struct tsigaretstamhelft {
    std::vector<tsigarettekst> teksten; // headings, "Age", the stems, and the results once done
    QLine stamlijn;
    int stammen = 10; // the eleventh, "11", only while it holds a leaf
    std::vector<tsigaretblad> bladeren;
};

struct tsigaretstamvorm {
    QSize vak;
    bool leeg = true;               // before a run the panel stays white
    int h = 0, t = 0, w = 0, m = 0; // row height, text height, width of "100", half the width
    std::array<tsigaretstamhelft, 2> groepen;
};
// tonen: a run is active or has left results to show.
tsigaretstamvorm sigaretstamvorm(const tsigaret& model, bool tonen, QSize vak, const QFont& font,
                                 const ttekstmaat& maat);
void tekensigaretstam(QPainter& p, const tsigaretstamvorm& v, const QFont& font);

// The legend entries: group 1 without and with smoking, then group 2.
inline constexpr int sigaretlegendaposten = 4;
inline constexpr int sigaretlegendamarge = 4;
QColor sigaretlegendakleur(int post);
// The least width of the chart's box in which every legend text fits its place, with `perrij`
// entries to a row.
int sigaretlegendabreedte(const QFont& legendafont, int indicator, const ttekstmaat& maat,
                          int perrij = sigaretlegendaposten);

struct tsigaretlegendapost {
    QString tekst;
    bool zichtbaar = false;
    QRect vak; // where its check box stands
};

struct tsigaretkromme {
    int post = 0;
    std::vector<QPoint> punten;
};

struct tsigaretoverlevingsvorm {
    QSize vak;
    std::array<tsigaretlegendapost, sigaretlegendaposten> legenda;
    t_assen assen;
    tasindeling leeftijdas, procentas;
    std::vector<int> raster; // the y of each dotted line
    std::vector<tsigaretkromme> krommen;
};
// aangevinkt: which legend entries are ticked. The axis texts are in asfont, the legend's in
// legendafont; the legend has `perrij` entries to a row (a narrow box: two rows of two).
tsigaretoverlevingsvorm sigaretoverlevingsvorm(const tsigaret& model,
                                               const std::array<bool, sigaretlegendaposten>& aangevinkt, QSize vak,
                                               const QFont& asfont, const QFont& legendafont, const ttekstmaat& maat,
                                               int perrij = sigaretlegendaposten);
void tekensigaretoverleving(QPainter& p, tsigaretoverlevingsvorm& v);

struct tsigaretcel {
    int rij = 0, kolom = 0; // a heading spanning two columns sits at its first
    QRect vak;
    QString tekst;
    bool links = false; // the row titles; the other cells are centred
};

struct tsigaretstatistiekvorm {
    QSize vak;
    std::vector<tsigaretcel> cellen;
    std::vector<QLine> lijnen;
    // The text at a place of the grid of four rows by five columns; empty where none stands.
    QString cel(int rij, int kolom) const;
};
tsigaretstatistiekvorm sigaretstatistiekvorm(const tsigaret& model, const QFont& font, const ttekstmaat& maat);
void tekensigaretstatistiek(QPainter& p, const tsigaretstatistiekvorm& v, const QFont& font, const QColor& achtergrond);

} // namespace pm
