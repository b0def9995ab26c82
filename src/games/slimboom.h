#pragma once
// The trees of the combinatorics window as plain geometry: the whole tree depth first (every
// branch of a node in increasing object order, the first at the top), or level by level up to a
// node budget for the counting animation. The window draws what these compute.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <cstdint>
#include <vector>

namespace pm {

class ttekstmaat;

// Column width and row height of a tree of k levels and `bladeren` leaves in a scroll box.
struct tboommaat {
    int W = 0, H = 0;
};
tboommaat maatboom(const ttekstmaat& maat, const QFont& font, int k, std::int64_t bladeren, QSize box);

struct tknoop {
    int niveau = 0;                // 1..k
    int object = 0;                // 0-based
    QPoint plek;                   // the node's centre
    QPoint van;                    // where its line starts
    std::vector<std::int32_t> pad; // the objects from level 1 to this node
    bool blad = false;
    QPoint labelplek;    // a leaf's label, top left
    QString label;       // a leaf's label text
    bool zilver = false; // the label on silver (a leaf of the selected group)
};

struct tboomlaag {
    std::vector<tknoop> knopen;
    std::int64_t teller = 0;     // nodes counted, the one that passed the budget included
    bool af = true;              // every level drawn within the budget
    std::int32_t bladteller = 1; // the next leaf number
};

// The whole tree from the root at (x0, y0) = (W / 2, (bladeren + 2) × H / 2): the band from
// (bladeren + 1) × H to H, lines from x = x0 + 5. Every leaf's path is in `paden`, in order.
struct theleboom {
    std::vector<tknoop> knopen;
    std::vector<std::vector<std::int32_t>> paden;
};
theleboom tekentak(int n, int k, bool herhaling, tboommaat m, std::int64_t bladeren, int hh);

// Levels 1..k one after the other with a shared node counter, until the counter passes the
// budget. x is the left edge of level 1; a leaf's label sits at (node x + labeldx, node y - 5)
// and reads its leaf number. Without repetition the objects of a path are all different.
tboomlaag tekenlagen(int n, int k, bool herhaling, tboommaat m, std::int64_t bladeren, int x, std::int64_t budget,
                     int labeldx);

// The j-th (0-based) object in increasing order that is not on the path's first i entries.
int geefkleur(const std::vector<std::int32_t>& pad, int i, int j);

// The picture: white, the root circle, the lines and nodes (letters at node - (4, 5), or discs
// of radius 5 in the object's colour), the leaf labels on white or silver.
QSize boomgrootte(int k, std::int64_t bladeren, tboommaat m);
void tekenboombeeld(QImage& beeld, const QFont& font, const std::vector<tknoop>& knopen, bool letters, QPoint wortel,
                    const QString& titel = {});

} // namespace pm
