#pragma once
// The result grid and the graph's paint box that the analysis-of-variance and regression
// windows share, and what the two analysis-of-variance windows build around them.
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QScrollArea;
class QTabWidget;

namespace pm {

// An owner-drawn result grid: one cell-text function, column widths, a header row and rows of
// 20 pixels, and a drawing rule per cell.
class tanovarooster : public QWidget {
    Q_OBJECT
public:
    enum tplaats : std::uint8_t { links, midden, rechts, rechtsomgebroken };
    tanovarooster(QWidget* parent, std::function<QString(int, int)> tekst, std::function<tplaats(int, int)> plaats,
                  int boven);
    std::function<QString(int kolom, int rij)> tekst;
    std::vector<int> kolombreedtes;
    int rijen = 1;
    int kophoogte = 20;
    int rijhoogte = 20;
    bool vastekop = false; // the header row stays in view when the grid scrolls
    int kolommen() const { return static_cast<int>(kolombreedtes.size()); }
    void pasaan(); // after a change of the counts or widths

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<tplaats(int, int)> plaats_;
    int boven_;
};

// The graph's paint box: shows the last finished picture.
class tanovavlak : public QWidget {
    Q_OBJECT
public:
    tanovavlak(QWidget* parent, std::function<void()> teken);
    QImage scherm;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void()> teken_;
};

// A grid larger than its place scrolls, without a frame of its own.
QScrollArea* omhul(QWidget* ouder, QWidget* inhoud);

// A page that mag refuses is not shown: tabs goes back, silently, to the page it showed last.
void bewaakpaginas(QTabWidget* tabs, int& vorige, std::function<bool(int pagina)> mag);

} // namespace pm
