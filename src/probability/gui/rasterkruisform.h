#pragma once
// The contingency table window of a frequency grid. The user moves the varying characteristics
// from the placement list into the rows or the columns, takes them back by pressing the
// table's top-left cell, and picks counts or one of three percentages. Not modal, on top of
// its opener; closing it emits gesloten, on which the grid window unlocks its editing.
#include <QDialog>
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "probability/kruistabel.h"

class QGroupBox;
class QRadioButton;
class QScrollArea;
class QToolButton;
class QPainter;

namespace pm {

class Tprintselform;

struct tkenmerkitem {
    QString tekst;
    std::int32_t code = 0; // 1 colour, 2 circle, 3 cross
};

class Trasterkruisform : public QDialog {
    Q_OBJECT
public:
    explicit Trasterkruisform(QWidget* eigenaar = nullptr);
    ~Trasterkruisform() override;

    void prepareform();
    void vultabel();
    void naarcanvas();
    void tekenen();
    static void tekendriehoek(int x, int y, QColor kleur, QPainter& canvas, bool omlaag);

    void DrawGrid1MouseDown(int x, int y);
    void PaintBox1MouseDown(int x, int y);
    void RadioGroup1Click();
    void FormResize();
    void uitvoerklik();
    // What the chooser's destination asks, once it has closed with OK.
    void voeruit(Tprintselform& kiezer);
    void woordklik();
    void hulpklik();

    tfrektabel* rooster = nullptr; // the opener's
    std::unique_ptr<ttabel> tabel;
    QImage tabelbeeld;
    int tabellinks = 50, tabelboven = 50;
    std::vector<tkenmerkitem> beschikbaar, rijen, kolommen;
    tteltkubus kubus{};

    QToolButton* uitvoerknop;
    QToolButton* woordknop;
    QToolButton* hulpknop;
    QToolButton* sluitknop;
    QWidget* DrawGrid1;
    QGroupBox* RadioGroup1;
    QRadioButton* items[4];
    QScrollArea* ScrollBox1;
    QWidget* PaintBox1;

    static constexpr int lijstrijhoogte = 24;
    // The text column is 131 pixels wide, or wider when a characteristic's text needs it.
    int lijstkolombreedte[3] = {131, 32, 30};
    QWidget* linkerpaneel;

signals:
    void gesloten();

protected:
    void closeEvent(QCloseEvent* e) override;
    // The visible area has its size only once the window is laid out: it redraws on the
    // viewport's own resize, so the openers may draw before they show.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int weergave() const;
    void metentabel();
    // The paint box and picture: the visible area, or the table and its place when larger.
    void zetbeeldgrootte();
    void pasplaatsingslijstaan();
    QFont beeldfont_;
};

} // namespace pm
