#pragma once
// The card tray of the data window, page 1 of its notebook: one case at a time as pairs of a
// name cell and a value cell, filled top to bottom and then in the next pair. Its record
// buttons step through the cases, insert and delete them, search one field's values over all
// cases, and a border of the first row can be dragged to widen a column.
//
// The window owns the tray's state (kaartnummer, kaartrecord, rijenperkolom, kolomparen); this
// part builds the page and handles its events. The geometry is datawindow/kaartindeling.h.
// kaartrecord is never read: a deletion elsewhere may have freed it. The case shown is the one
// at kaartnummer, while kaartrecord says a case is shown at all.
#include <QObject>
#include <QPoint>
#include <map>

class QLabel;
class QListWidget;
class QPainter;
class QRect;
class QToolButton;
class QWidget;

namespace pm {

class TDrawGrid;
class Tppnform;
class tpersoon;
class tvariabele;

class Tkaartbak : public QObject {
    Q_OBJECT
public:
    // Builds the page's widgets on pagina; the window's menus need not exist yet.
    Tkaartbak(Tppnform& venster, QWidget* pagina);
    ~Tkaartbak() override;

    // Components.
    QWidget* Panel4 = nullptr;           // the record toolbar
    QLabel* Panel4kop = nullptr;         // its caption: the position
    QToolButton* SpeedButton1 = nullptr; // first
    QToolButton* SpeedButton4 = nullptr; // previous
    QToolButton* SpeedButton5 = nullptr; // next
    QToolButton* SpeedButton6 = nullptr; // last
    QToolButton* SpeedButton8 = nullptr; // search (a command of the table)
    QToolButton* BitBtn1 = nullptr;      // insert
    QToolButton* BitBtn2 = nullptr;      // delete
    QWidget* Panel9 = nullptr;           // holds the grid with a 10-pixel border
    TDrawGrid* DrawGrid2 = nullptr;
    QWidget* Panel6 = nullptr; // the search panel
    QLabel* Panel7 = nullptr;  // its title: the field searched
    QListWidget* ListBox2 = nullptr;

    // Drag state.
    int sleepkolom = -1;
    int sleepstart = 0;
    int sleepminimum = 0;
    int sleeplijn = 0;
    bool lijngetekend = false;

    // The case shown, or none.
    tpersoon* kaart() const;
    // The shown variable of cell (col, row), none past the variables.
    tvariabele* veld(int col, int row) const;
    // Shows case nummer (none when it is no case) and refreshes the navigation.
    void toonkaart(int nummer);

    void Formulier1Click();
    void prepareformulier();
    void Notebook1PageChanged(int pagina);
    void invalidategrids();
    void autofit();

    void DrawGrid2DrawCell(int col, int row, const QRect& rect, QPainter& p);
    bool DrawGrid2SelectCell(int col, int row);
    QString DrawGrid2GetEditText(int col, int row);
    void DrawGrid2SetEditText(int col, int row, const QString& tekst);
    void DrawGrid2KeyPress(QChar& key);
    bool DrawGrid2KeyDown(int key);
    void DrawGrid2DblClick(int col, int row);
    void DrawGrid2TopLeftChanged();
    void drawgridomhoog(int d);
    void drawgridverplaats(int d);

    void SpeedButton1Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn6Click();
    void ListBox2DblClick();

    // Column resizing; x in the grid's viewport.
    void DrawGrid2MouseMove(Qt::MouseButtons knoppen, const QPoint& pos);
    void DrawGrid2MouseDown(Qt::MouseButton knop, const QPoint& pos);
    bool DrawGrid2DragOver(int x);
    void DrawGrid2DragDrop(int x);
    void DrawGrid2EndDrag();
    bool sleept() const { return sleept_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The column a press at pos would resize, or -1.
    int sleepkolomop(const QPoint& pos) const;
    void plaatsgrid();
    void naverandering();
    void verbreednapaint(int col, int breedte);
    void tekenlijn(QPainter& p);

    Tppnform& v_;
    bool sleept_ = false;
    bool aanvaard_ = false;
    std::map<int, int> teverbreden_;
    bool verbredinggepland_ = false;
};

} // namespace pm
