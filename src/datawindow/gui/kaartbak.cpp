/*
 * Shows the data set one case at a time, as pairs of a name column and a value column in a grid,
 * and lets the user step through, edit, insert, delete and list cases. The shown case is
 * v_.kaartnummer, counted from 0, and v_.toonvars() gives the fields; this state lives in the
 * window and is shared with its data table, where case i stands on row i + 1. Turning to notebook
 * page 1 runs prepareformulier, which divides the fields over the pairs, after which the grid's
 * callbacks translate a cell to a field through veld. Moves to another case end in toonkaart,
 * which renews the number and the record pointer together. An open edit must be ended before the
 * number changes, because DrawGrid2SetEditText writes to whichever case is current at that moment.
 */
#include "datawindow/gui/kaartbak.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/format.h"
#include "core/setup.h"
#include "datawindow/celinvoer.h"
#include "datawindow/commandotabel.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/kaartindeling.h"

namespace pm {

namespace {

constexpr int rand = 10; // Panel9's border around the grid

// The parent must already have its layout, since the button is added to it here; the order of the
// calls is therefore the order on screen. An empty hint leaves the button without a tooltip.
QToolButton* recordknop(QWidget* ouder, const char* naam, const char* tekst, const char* hint)
{
    auto* b = new QToolButton(ouder);
    b->setObjectName(QString::fromLatin1(naam));
    b->setText(QString::fromUtf8(tekst));
    if (*hint)
        b->setToolTip(QString::fromUtf8(hint));
    ouder->layout()->addWidget(b);
    return b;
}

} // namespace

// Builds the widgets as children of the page, then hooks up the callbacks, and last registers the
// two menu handlers with the window. No fields are laid out yet: that waits for the page change or
// a resize.
Tkaartbak::Tkaartbak(Tppnform& venster, QWidget* pagina) : v_(venster)
{
    auto* l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    Panel4 = new QWidget(pagina);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* l4 = new QHBoxLayout(Panel4);
    l4->setContentsMargins(rand, 2, 2, 2);
    l4->setSpacing(2);
    SpeedButton1 = recordknop(Panel4, "SpeedButton1", "|<", "");
    SpeedButton4 = recordknop(Panel4, "SpeedButton4", "<", "");
    SpeedButton5 = recordknop(Panel4, "SpeedButton5", ">", "");
    SpeedButton6 = recordknop(Panel4, "SpeedButton6", ">|", "");
    // The command table must hold an entry placed on Panel4, because the button is used without a
    // null check further down and in Notebook1PageChanged. If there are more, the last one is kept
    // here.
    SpeedButton8 = nullptr;
    for (const tcommando& c : commandotabel())
        if (c.plek == tplek::Panel4)
            SpeedButton8 = v_.maakknop(c, Panel4);
    BitBtn1 = recordknop(Panel4, "BitBtn1", "+", "Insert record");
    BitBtn2 = recordknop(Panel4, "BitBtn2", "-", "Delete record");
    Panel4kop = new QLabel(Panel4);
    Panel4kop->setObjectName(QStringLiteral("Panel4kop"));
    l4->addWidget(Panel4kop, 1);
    l->addWidget(Panel4);

    Panel9 = new QWidget(pagina);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    // The filter on Panel9 is what tells the tray about a new size, see eventFilter.
    Panel9->installEventFilter(this);
    l->addWidget(Panel9, 1);
    DrawGrid2 = new TDrawGrid(Panel9);
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    DrawGrid2->setFrameShape(QFrame::NoFrame);
    DrawGrid2->setFixedRows(0);
    DrawGrid2->setFixedCols(0);
    // With default drawing off, DrawGrid2DrawCell has to paint the background, the lines and the
    // text itself.
    DrawGrid2->setDefaultDrawing(false);
    // The grid's own column resizing is off because the tray has its own dragging, from
    // DrawGrid2MouseDown to DrawGrid2EndDrag.
    DrawGrid2->setColResizing(false);
    DrawGrid2->setColCount(2);
    DrawGrid2->setRowCount(1);
    // No width is known before autofit or a drag: room for a name or a value of ten letters or so.
    for (int c = 0; c < 2; ++c)
        DrawGrid2->setColWidth(c, 100);
    // Column 1 is the first value column; the even columns hold names and cannot be selected.
    DrawGrid2->setCell(1, 0);

    // Panel6 is left out of the page's layout on purpose: BitBtn6Click places it over the tray by
    // hand.
    Panel6 = new QWidget(pagina);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setAutoFillBackground(true);
    auto* l6 = new QVBoxLayout(Panel6);
    l6->setContentsMargins(2, 2, 2, 2);
    Panel7 = new QLabel(Panel6);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setFrameShape(QFrame::Panel);
    Panel7->setAlignment(Qt::AlignCenter);
    ListBox2 = new QListWidget(Panel6);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->installEventFilter(this);
    l6->addWidget(Panel7);
    l6->addWidget(ListBox2, 1);
    Panel6->hide();
    SpeedButton8->hide();

    DrawGrid2->OnDrawCell = [this](int c, int r, const QRect& rect, QPainter& p) { DrawGrid2DrawCell(c, r, rect, p); };
    DrawGrid2->OnSelectCell = [this](int c, int r) { return DrawGrid2SelectCell(c, r); };
    DrawGrid2->OnGetEditText = [this](int c, int r) { return DrawGrid2GetEditText(c, r); };
    DrawGrid2->OnSetEditText = [this](int c, int r, const QString& t) { DrawGrid2SetEditText(c, r, t); };
    DrawGrid2->OnKeyPress = [this](QChar& k) { DrawGrid2KeyPress(k); };
    DrawGrid2->OnKeyDown = [this](int key) { return DrawGrid2KeyDown(key); };
    DrawGrid2->OnDblClick = [this](int c, int r) { DrawGrid2DblClick(c, r); };
    DrawGrid2->OnTopLeftChanged = [this] { DrawGrid2TopLeftChanged(); };
    DrawGrid2->OnMouseDown = [this](Qt::MouseButton b, int, int, const QPoint& pos) { DrawGrid2MouseDown(b, pos); };
    DrawGrid2->OnMouseMove = [this](Qt::MouseButtons b, const QPoint& pos) { DrawGrid2MouseMove(b, pos); };
    // The point of release decides once more whether the width is accepted. The drop must come
    // before DrawGrid2EndDrag, which resets sleepkolom to -1 and would turn the drop into nothing.
    DrawGrid2->OnMouseUp = [this](Qt::MouseButton, const QPoint& pos) {
        if (!sleept_)
            return;
        if (DrawGrid2DragOver(pos.x()))
            DrawGrid2DragDrop(pos.x());
        DrawGrid2EndDrag();
    };
    DrawGrid2->OnPaintOverlay = [this](QPainter& p) { tekenlijn(p); };

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { ListBox2DblClick(); });
    connect(v_.Notebook1, &QStackedWidget::currentChanged, this, [this](int i) { Notebook1PageChanged(i); });
    v_.zethandler(QStringLiteral("Formulier1Click"), [this](const tcommando&) { Formulier1Click(); });
    v_.zethandler(QStringLiteral("BitBtn6Click"), [this](const tcommando&) { BitBtn6Click(); });
}

// Panel9 and ListBox2 belong to the page, not to this object, so they can outlive it and must
// still exist here. Taking the filters off keeps their later events away from an object that is
// being torn down.
Tkaartbak::~Tkaartbak()
{
    Panel9->removeEventFilter(this);
    ListBox2->removeEventFilter(this);
}

// Looks the case up again by its number instead of handing out v_.kaartrecord, which serves here
// only as the sign that a case is shown. Null means no data set, no shown case or a number past
// the end; callers test for that.
tpersoon* Tkaartbak::kaart() const
{
    if (!v_.kaartrecord || !huidigesetup)
        return nullptr;
    tppnlist& personen = huidigesetup->personen();
    if (v_.kaartnummer < 0 || v_.kaartnummer >= personen.Count())
        return nullptr;
    return &personen[v_.kaartnummer];
}

// Null for a cell outside the rows or past the last field, as happens at the bottom of the last
// pair when the fields don't fill it. The name and the value cell of a pair give the same field.
tvariabele* Tkaartbak::veld(int col, int row) const
{
    if (col < 0 || row < 0 || row >= v_.rijenperkolom)
        return nullptr;
    const int i = veldindex(col, row, v_.rijenperkolom);
    const auto& vars = v_.toonvars();
    return i < static_cast<int>(vars.size()) ? vars[static_cast<std::size_t>(i)] : nullptr;
}

// A number outside the list, such as -1 or 0 in an empty data set, is allowed: the record pointer
// becomes null and the tray shows no case. Call this after inserting or deleting too, since it
// also renews the pointer.
void Tkaartbak::toonkaart(int nummer)
{
    v_.kaartnummer = nummer;
    const bool bestaat = huidigesetup && nummer >= 0 && nummer < huidigesetup->personen().Count();
    v_.kaartrecord = bestaat ? &huidigesetup->personen()[nummer] : nullptr;
    v_.invalidategrids();
}

// Switches both ways between table and tray, with the menu text naming the view one can go to
// next. Going to the tray needs a data set with at least one shown variable, and makes a first
// case if there is none.
void Tkaartbak::Formulier1Click()
{
    v_.Panel2->hide();
    QAction* formulier = v_.actie(QStringLiteral("Formulier1"));
    if (v_.Notebook1->currentIndex() == 1) {
        // Ended while the tray is still the current page and the case number still belongs to the
        // edited field.
        DrawGrid2->endEdit(true);
        v_.Notebook1->setCurrentIndex(0);
        v_.helpcontext = 300;
        formulier->setText(QStringLiteral("Card-tray"));
        // Row 0 of the table is its heading, so case 0 goes to row 1.
        v_.DrawGrid1->setRow(v_.kaartnummer + 1);
        v_.actie(QStringLiteral("Vasteeerstekolom1"))->setEnabled(true);
        v_.DrawGrid1->setFocus();
        return;
    }
    if (!huidigesetup || v_.toonvars().empty())
        return;
    v_.DrawGrid1->endEdit(true);
    formulier->setText(QStringLiteral("Data table"));
    tppnlist& personen = huidigesetup->personen();
    int nummer = v_.DrawGrid1->Row() - 1;
    if (personen.Count() == 0) {
        huidigesetup->nieuwpersoon();
        nummer = 0;
        v_.indeling.rijen = personen.Count() + 1 + legerijen;
        v_.DrawGrid1->setRowCount(v_.indeling.rijen);
        v_.geeftelling();
    }
    // The table has empty rows below the cases. With 10 cases and the cursor on row 14, the number
    // is 13 and is brought back to 9, the last case.
    nummer = std::clamp(nummer, 0, personen.Count() - 1);
    // Number and record are set before the page changes, because setCurrentIndex runs
    // Notebook1PageChanged, and so prepareformulier, before it returns, and that already reads
    // them.
    v_.kaartnummer = nummer;
    v_.kaartrecord = &personen[nummer];
    // The page change lays the tray out.
    v_.Notebook1->setCurrentIndex(1);
    toonkaart(nummer);
    DrawGrid2->setFocus();
}

void Tkaartbak::Notebook1PageChanged(int pagina)
{
    const bool kaartpagina = pagina == 1;
    SpeedButton8->setVisible(kaartpagina);
    v_.StatusBar1->setVisible(!kaartpagina);
    if (kaartpagina)
        prepareformulier();
}

// Divides the fields again over rows and column pairs for the present height, and puts the cursor
// back on the first field. Used on entering the tray and when a resize gives another division.
void Tkaartbak::prepareformulier()
{
    const int aantal = static_cast<int>(v_.toonvars().size());
    if (QAction* f = v_.actie(QStringLiteral("Formulier1")))
        f->setEnabled(aantal > 0);
    const tkaartmaat m = kaartindeling(Panel9->height() - 2 * rand, aantal);
    v_.rijenperkolom = m.rijenperkolom;
    v_.kolomparen = m.kolomparen;
    // From here on veld works with the new number of rows, so the cell being edited may already
    // stand for another field. That is why this call passes false where the other endEdit calls
    // pass true.
    DrawGrid2->endEdit(false);
    // The fields move: a value list open on one of them would store into another.
    v_.Panel2->hide();
    DrawGrid2->setColCount(2 * m.kolomparen);
    DrawGrid2->setRowCount(m.rijenperkolom);
    plaatsgrid();
    DrawGrid2->setLeftCol(0);
    DrawGrid2->setCell(1, 0);
    // Called directly as well, so that v_.huidigevar and the editing state follow the field now
    // standing in this cell, even if the cursor was here already.
    DrawGrid2SelectCell(1, 0);
    if (v_.Notebook1->currentIndex() == 1)
        if (QAction* vast = v_.actie(QStringLiteral("Vasteeerstekolom1")))
            vast->setEnabled(false);
    BitBtn1->setVisible(!v_.enquetedata);
    BitBtn2->setVisible(!v_.enquetedata);
    invalidategrids();
}

void Tkaartbak::plaatsgrid()
{
    const QRect binnen = Panel9->rect().adjusted(rand, rand, -rand, -rand);
    if (v_.kolomparen == 1) {
        // One pair is not stretched: it stands under the record buttons, as wide as it needs.
        const int breedte = 2 * DrawGrid2->ColWidth(0) + DrawGrid2->ColWidth(1) + 100;
        // The button's position is taken in the page's coordinates but used inside Panel9. That
        // works because the page layout has no margins, so both start at the same left edge; a
        // margin there would shift the grid.
        const int links = SpeedButton1->mapTo(Panel4->parentWidget(), QPoint(0, 0)).x();
        DrawGrid2->setGeometry(links, binnen.top(), breedte, std::max(0, binnen.height()));
    } else {
        DrawGrid2->setGeometry(binnen);
    }
}

// Brings the buttons, the record text and the grid in line with the current case. With 3 cases and
// number 0, only the two forward buttons are enabled and the text reads "Record 1 of 3"; without a
// case it starts with 0.
void Tkaartbak::invalidategrids()
{
    const int n = huidigesetup ? huidigesetup->personen().Count() : 0;
    // Records deleted from the menu may have taken the shown one: the last case stands in.
    if (v_.kaartrecord && v_.kaartnummer >= n) {
        // With number 4 shown and 3 cases left, this gives number 2. With none left the number
        // becomes 0 and the record null.
        v_.kaartnummer = std::max(0, n - 1);
        v_.kaartrecord = n > 0 ? &huidigesetup->personen()[n - 1] : nullptr;
    }
    const bool getoond = kaart() != nullptr;
    const int k = v_.kaartnummer;
    SpeedButton5->setEnabled(getoond && k < n - 1);
    SpeedButton6->setEnabled(getoond && k < n - 1);
    SpeedButton1->setEnabled(getoond && k > 0);
    SpeedButton4->setEnabled(getoond && k > 0);
    Panel4kop->setText(format(QStringLiteral("  Record %d of %d"), {getoond ? k + 1 : 0, n}));
    DrawGrid2->viewport()->update();
}

void Tkaartbak::autofit()
{
    if (!huidigesetup)
        return;
    const QFontMetrics fm = DrawGrid2->fontMetrics();
    const std::vector<int> breedtes = kaartautofit(*huidigesetup, v_.toonvars(), v_.rijenperkolom, v_.tekenbreedte,
                                                   [&fm](const QString& t) { return fm.horizontalAdvance(t); });
    // The widths are computed for the division of the moment, so the loop stops at whichever is
    // shorter, that list or the grid's columns.
    for (int c = 0; c < static_cast<int>(breedtes.size()) && c < DrawGrid2->ColCount(); ++c)
        DrawGrid2->setColWidth(c, breedtes[static_cast<std::size_t>(c)]);
    // With a single pair the grid's own width depends on its columns, so it has to be placed
    // again.
    plaatsgrid();
}

// Collects the widths asked for during painting and applies them once control is back in the event
// loop, so that no column changes size while the grid is being drawn. If cells in column 1 ask for
// 140 and then 180, one change to 180 follows.
void Tkaartbak::verbreednapaint(int col, int breedte)
{
    auto& w = teverbreden_[col];
    w = std::max(w, breedte);
    if (verbredinggepland_)
        return;
    verbredinggepland_ = true;
    QTimer::singleShot(0, this, [this] {
        verbredinggepland_ = false;
        // Exchanging the map for an empty one before the widths are set lets a repaint that
        // follows start a new collection. The column is checked again because the division may
        // have changed in the meantime, and a column is only made wider here.
        for (const auto& [c, b] : std::exchange(teverbreden_, {}))
            if (c < DrawGrid2->ColCount() && DrawGrid2->ColWidth(c) < b)
                DrawGrid2->setColWidth(c, b);
    });
}

void Tkaartbak::DrawGrid2DrawCell(int col, int row, const QRect& rect, QPainter& p)
{
    if (v_.bezigmetladen || !huidigesetup)
        return;
    const tpersoon* persoon = kaart();
    if (!persoon)
        return;
    const QPalette& pal = DrawGrid2->palette();
    const tvariabele* v = veld(col, row);
    if (!v) {
        p.fillRect(rect, pal.button());
        return;
    }
    const int index = veldindex(col, row, v_.rijenperkolom);
    const int laatste = static_cast<int>(v_.toonvars().size()) - 1;
    // The last pixel inside the cell: a cell at 0 with width 100 ends at 99. A line drawn at 100
    // would fall in the next cell.
    const int rechts = rect.left() + rect.width() - 1;
    const int onder = rect.top() + rect.height() - 1;
    if (col % 2 == 1) {
        const bool gekozen = col == DrawGrid2->Col() && row == DrawGrid2->Row();
        p.fillRect(rect, gekozen ? pal.highlight().color() : QColor(Qt::white));
        p.setPen(Qt::black);
        p.drawLine(rechts, rect.top(), rechts, onder);
        if (row == 0)
            p.drawLine(rect.left(), rect.top(), rechts, rect.top());
        // The value column has no lines between its rows, so its bottom line comes at the last row
        // or, in a pair that is not full, under the last field.
        if (row == v_.rijenperkolom - 1 || index == laatste)
            p.drawLine(rect.left(), onder, rechts, onder);
        QString tekst;
        bool numeriek = false, vast = false;
        huidigesetup->geeftekst(v, *persoon, tekst, numeriek, vast);
        const int nodig = nodigebreedte(p.fontMetrics().horizontalAdvance(tekst), rect.width());
        // A value that doesn't fit is left out this time; the widened column is painted again with
        // the text in it.
        if (nodig > 0) {
            verbreednapaint(col, nodig);
            return;
        }
        p.setPen(gekozen ? QColor(Qt::white) : QColor(Qt::black));
        const bool links = v->soort == soortText || v->soort == soortMemo;
        const QRect vak = links ? rect.adjusted(2, 4, 0, 0) : rect.adjusted(0, 4, -5, 0);
        p.drawText(vak, (links ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop, tekst);
        return;
    }
    p.fillRect(rect, pal.button());
    p.setPen(Qt::black);
    // The pairs after the first keep a gap of 10 pixels from the value column before them.
    const int x0 = col == 0 ? rect.left() : rect.left() + 10;
    p.drawLine(x0, rect.top(), x0, onder);
    p.drawLine(rechts, rect.top(), rechts, onder);
    p.drawLine(x0, onder, rechts, onder);
    if (row == 0)
        p.drawLine(x0, rect.top(), rechts, rect.top());
    p.drawText(QRect(x0 + 5, rect.top() + 4, rect.width(), rect.height()), Qt::AlignLeft | Qt::AlignTop, v->naam);
}

// Returning false refuses the cell, which keeps the cursor off names and off cells without a
// field. For an accepted cell the field becomes the window's current variable, and typing is
// switched off for survey data and for fields that are chosen from a list.
bool Tkaartbak::DrawGrid2SelectCell(int col, int row)
{
    if (!huidigesetup)
        return true;
    tvariabele* v = col % 2 == 1 ? veld(col, row) : nullptr;
    if (!v)
        return false;
    v_.huidigevar = v;
    DrawGrid2->setEditing(!v_.enquetedata && !toontlijst(*v, v_.labelsaan()));
    return true;
}

// Besides giving the text, this records the value, the variable and the table row from before the
// edit in the window. The row is the case number plus 1, as in the table. Without a case or field
// the remembered variable is cleared, so that no earlier one lingers.
QString Tkaartbak::DrawGrid2GetEditText(int col, int row)
{
    v_.zetstatustekst(1, QString());
    const tpersoon* persoon = kaart();
    tvariabele* v = veld(col, row);
    if (!persoon || !v) {
        v_.oudevar_.wis();
        return QString();
    }
    QString tekst;
    bool numeriek = false, vast = false;
    huidigesetup->geeftekst(v, *persoon, tekst, numeriek, vast);
    huidigesetup->geefwaarde(*v, persoon, v_.oudewaarde);
    v_.oudevar_ = v;
    v_.oudrij_ = v_.kaartnummer + 1;
    return tekst;
}

void Tkaartbak::DrawGrid2SetEditText(int col, int row, const QString& tekst)
{
    if (v_.enquetedata || !kaart() || !veld(col, row))
        return;
    // Column i + 1 of the table shows field i: the table's checks and messages hold here too.
    const int kolom = veldindex(col, row, v_.rijenperkolom) + 1;
    const tcelresultaat r = zetceltekst(*huidigesetup, v_.indeling, kolom, v_.kaartnummer + 1, tekst, v_.labelsaan());
    v_.zetstatustekst(1, r.melding);
    v_.invalidategrids();
}

void Tkaartbak::DrawGrid2KeyPress(QChar& key)
{
    // No case is made from the tray: without one there is nothing to type into.
    if (!kaart()) {
        // Emptying the key swallows it.
        key = QChar();
        return;
    }
    v_.rastertoets(*DrawGrid2, veld(DrawGrid2->Col(), DrawGrid2->Row()), v_.kaartnummer + 1, key,
                   [this] { drawgridomhoog(1); });
}

bool Tkaartbak::DrawGrid2KeyDown(int key)
{
    switch (key) {
    // Left and right go two columns at a time, from value column 1 to value column 3, because the
    // column between them holds names.
    case Qt::Key_Left: drawgridverplaats(-2); return true;
    case Qt::Key_Right: drawgridverplaats(2); return true;
    case Qt::Key_Up: drawgridomhoog(-1); return true;
    case Qt::Key_Down: drawgridomhoog(1); return true;
    default: return false;
    }
}

void Tkaartbak::drawgridomhoog(int d)
{
    const auto naar = pm::drawgridomhoog({DrawGrid2->Col(), DrawGrid2->Row()}, d, v_.rijenperkolom, v_.kolomparen);
    // Without a result there is no cell to go to, and the cursor stays where it is.
    if (naar)
        DrawGrid2->setCell(naar->col, naar->row);
}

void Tkaartbak::drawgridverplaats(int d)
{
    const tkaartcel naar = pm::drawgridverplaats({DrawGrid2->Col(), DrawGrid2->Row()}, d, DrawGrid2->ColCount(),
                                                 v_.rijenperkolom, static_cast<int>(v_.toonvars().size()));
    DrawGrid2->setCell(naar.col, naar.row);
}

void Tkaartbak::DrawGrid2DblClick(int col, int row)
{
    tvariabele* v = veld(col, row);
    if (!v || !kaart() || col % 2 == 0)
        return;
    // The lists work on the current field: the double-clicked one.
    if (DrawGrid2->Col() != col || DrawGrid2->Row() != row)
        DrawGrid2->setCell(col, row);
    v_.huidigevar = v;
    if (toontlijst(*v, v_.labelsaan())) {
        if (v_.enquetedata)
            return;
        // The value list is shared with the table and expects a table row, hence the plus 1.
        v_.lijstrij_ = v_.kaartnummer + 1;
        v_.maketablistbox();
    } else if (v->soort == soortMultiple && v->indeling().opties.Count() >= 2) {
        DrawGrid2->endEdit(true);
        // The handler takes a command as its argument, so one is made up here for a call that
        // doesn't come from a menu. If no handler is registered under this name, the double click
        // does nothing more.
        static const tcommando dubbel{"makemultipuntbox",
                                      tplek::PopupMenu1,
                                      "",
                                      "Multipunt",
                                      "Multiple-response",
                                      geenschakelaar,
                                      tregel::altijd,
                                      tzicht::altijd,
                                      "makemultipuntbox",
                                      ""};
        const auto h = v_.handlers_.constFind(QStringLiteral("makemultipuntbox"));
        if (h != v_.handlers_.constEnd() && *h)
            (*h)(dubbel);
    }
}

void Tkaartbak::DrawGrid2TopLeftChanged()
{
    const int links = kaartlinks(DrawGrid2->LeftCol(), DrawGrid2->Col());
    // The test avoids setting the left column again from within its own notification when it is
    // already right.
    if (links != DrawGrid2->LeftCol())
        DrawGrid2->setLeftCol(links);
}

void Tkaartbak::SpeedButton1Click()
{
    DrawGrid2->endEdit(true);
    toonkaart(0);
}

void Tkaartbak::SpeedButton4Click()
{
    DrawGrid2->endEdit(true);
    if (v_.kaartnummer > 0)
        toonkaart(v_.kaartnummer - 1);
}

void Tkaartbak::SpeedButton5Click()
{
    DrawGrid2->endEdit(true);
    if (huidigesetup && v_.kaartnummer < huidigesetup->personen().Count() - 1)
        toonkaart(v_.kaartnummer + 1);
}

void Tkaartbak::SpeedButton6Click()
{
    DrawGrid2->endEdit(true);
    // In an empty data set the count minus 1 is -1 as well, so both branches then show no case.
    toonkaart(huidigesetup ? huidigesetup->personen().Count() - 1 : -1);
}

// Follow-up after a case was added or removed: marks the data set as changed and gives the table
// its cases, one heading row and the empty rows. The callers have already checked that there is a
// data set.
void Tkaartbak::naverandering()
{
    huidigesetup->gewijzigd = 1;
    v_.indeling.rijen = huidigesetup->personen().Count() + 1 + legerijen;
    v_.DrawGrid1->setRowCount(v_.indeling.rijen);
    v_.maakcaption();
}

void Tkaartbak::BitBtn1Click()
{
    if (v_.enquetedata || !huidigesetup)
        return;
    DrawGrid2->endEdit(true);
    tppnlist& personen = huidigesetup->personen();
    // A number that fits no case is moved to the last one, so the new case goes at the end. With 5
    // cases and number 2 the new one gets number 3; with none the number becomes -1 and the new
    // case gets 0.
    if (v_.kaartnummer < 0 || v_.kaartnummer >= personen.Count())
        v_.kaartnummer = personen.Count() - 1;
    const int nieuw = v_.kaartnummer + 1;
    personen.Insert(nieuw, personen.nieuwitem()).geselecteerd = 1;
    naverandering();
    toonkaart(nieuw);
}

void Tkaartbak::BitBtn2Click()
{
    if (v_.enquetedata || !kaart())
        return;
    DrawGrid2->endEdit(true);
    // Through the data set, so that the count of unselected cases stays right.
    huidigesetup->verwijderpersoon(v_.kaartnummer);
    naverandering();
    const int n = huidigesetup->personen().Count();
    // After the deletion the same number belongs to the next case. If the last of 3 was deleted,
    // number 2 is brought back to 1.
    toonkaart(n == 0 ? 0 : std::min(v_.kaartnummer, n - 1));
}

// Lists the value of the current field for all cases, or of the first field if the cursor is on
// none. Row i is case i, which ListBox2DblClick relies on, so the list must not be sorted or
// filtered.
void Tkaartbak::BitBtn6Click()
{
    if (!huidigesetup)
        return;
    DrawGrid2->endEdit(true);
    const auto& vars = v_.toonvars();
    if (vars.empty())
        return;
    const tvariabele* v = veld(DrawGrid2->Col(), DrawGrid2->Row());
    if (!v)
        v = vars.front();
    Panel7->setText(v->naam);
    ListBox2->clear();
    const tppnlist& personen = huidigesetup->personen();
    for (int i = 0; i < personen.Count(); ++i) {
        QString tekst;
        bool numeriek = false, vast = false;
        huidigesetup->geeftekst(v, personen[i], tekst, numeriek, vast);
        ListBox2->addItem(format(QStringLiteral("%4d   %s"), {i + 1, tekst}));
    }
    if (kaart())
        ListBox2->setCurrentRow(v_.kaartnummer);
    // On the right of the page, its full height below the record buttons.
    const QWidget* pagina = Panel6->parentWidget();
    // A third of the page, at least 240 pixels but no wider than the page: 900 gives 300, 600
    // gives 240 and 200 gives 200.
    const int breedte = std::min(pagina->width(), std::max(240, pagina->width() / 3));
    const int boven = Panel4->geometry().bottom() + 1;
    Panel6->setGeometry(pagina->width() - breedte, boven, breedte, std::max(0, pagina->height() - boven));
    Panel6->show();
    Panel6->raise();
    ListBox2->setFocus();
}

void Tkaartbak::ListBox2DblClick()
{
    const int i = ListBox2->currentRow();
    // The list was filled at an earlier moment, so the row is checked against the number of cases
    // there are now.
    if (i >= 0 && huidigesetup && i < huidigesetup->personen().Count())
        toonkaart(i);
    // Focus goes to the grid before the panel hides; hiding the widget that has the focus would
    // make Qt pick another one itself.
    DrawGrid2->setFocus();
    Panel6->hide();
}

// Gives the column whose width can be dragged from this point, or -1. Both the cursor shape and
// the start of a drag use it, so they agree on where a column can be taken hold of.
int Tkaartbak::sleepkolomop(const QPoint& pos) const
{
    const QPoint cel = DrawGrid2->cellAt(pos);
    if (cel.x() < 0 || cel.y() < 0)
        return -1;
    const QRect r = DrawGrid2->CellRect(cel.x(), cel.y());
    const auto k = candrag(pos.x(), cel.y(), cel.x(), r.left(), r.left() + r.width());
    // The column to the left may be scrolled out of sight: nothing to take hold of there.
    if (!k || DrawGrid2->CellRect(*k, 0).isNull())
        return -1;
    return *k;
}

void Tkaartbak::DrawGrid2MouseMove(Qt::MouseButtons, const QPoint& pos)
{
    if (sleept_) {
        DrawGrid2DragOver(pos.x());
        return;
    }
    DrawGrid2->viewport()->setCursor(sleepkolomop(pos) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void Tkaartbak::DrawGrid2MouseDown(Qt::MouseButton knop, const QPoint& pos)
{
    if (knop != Qt::LeftButton)
        return;
    const int k = sleepkolomop(pos);
    if (k < 0)
        return;
    const QRect r = DrawGrid2->CellRect(k, 0);
    sleepkolom = k;
    sleepstart = pos.x();
    // No column ends up narrower than 25 pixels.
    sleepminimum = r.left() + 25 + (pos.x() - (r.left() + r.width()));
    DrawGrid2->endEdit(true);
    sleept_ = true;
    aanvaard_ = false;
    lijngetekend = false;
    DrawGrid2->viewport()->setCursor(Qt::SplitHCursor);
}

bool Tkaartbak::DrawGrid2DragOver(int x)
{
    aanvaard_ = x > sleepminimum;
    v_.zetstatustekst(0, aanvaard_ ? QStringLiteral("Accept") : QStringLiteral("Niet accepteer"));
    // Outside the accepted range the line disappears, and sleeplijn keeps its old position unused
    // until the pointer is back.
    lijngetekend = aanvaard_;
    if (aanvaard_)
        sleeplijn = x;
    DrawGrid2->viewport()->update();
    return aanvaard_;
}

void Tkaartbak::DrawGrid2DragDrop(int x)
{
    if (sleepkolom < 0)
        return;
    DrawGrid2->setColWidth(sleepkolom, DrawGrid2->ColWidth(sleepkolom) + (x - sleepstart));
}

void Tkaartbak::DrawGrid2EndDrag()
{
    sleept_ = false;
    aanvaard_ = false;
    lijngetekend = false;
    sleepkolom = -1;
    DrawGrid2->viewport()->setCursor(Qt::ArrowCursor);
    DrawGrid2->viewport()->update();
}

void Tkaartbak::tekenlijn(QPainter& p)
{
    if (!lijngetekend)
        return;
    p.save();
    // Inverted, so that the line shows on white values and grey names alike.
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(sleeplijn, 0, sleeplijn, DrawGrid2->viewport()->height());
    p.restore();
}

// Handles three things: a new size of Panel9, Enter and Escape in the value list, and the list
// losing focus. The two keys are consumed by returning true; other events go on as usual.
bool Tkaartbak::eventFilter(QObject* o, QEvent* e)
{
    if (o == Panel9 && e->type() == QEvent::Resize) {
        // FormResize: the tray follows the window, unless the window is closing. A size that
        // holds the same pairs keeps the field the user is on.
        const tkaartmaat m = kaartindeling(Panel9->height() - 2 * rand, static_cast<int>(v_.toonvars().size()));
        const bool zelfde = m.rijenperkolom == v_.rijenperkolom && m.kolomparen == v_.kolomparen;
        // While the table is in front, the grid is only placed; the fields are divided again when
        // the tray page opens.
        if (!v_.sluiten && v_.Notebook1->currentIndex() == 1 && !zelfde)
            prepareformulier();
        else
            plaatsgrid();
    } else if (o == ListBox2) {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ListBox2DblClick();
                return true;
            }
            if (key == Qt::Key_Escape) {
                DrawGrid2->setFocus();
                Panel6->hide();
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            const auto* f = static_cast<QFocusEvent*>(e);
            // A popup menu or a switch to another window leaves the list open, as the focus is
            // expected back; a focus change for another reason closes it.
            if (f->reason() != Qt::PopupFocusReason && f->reason() != Qt::ActiveWindowFocusReason)
                Panel6->hide();
        }
    }
    return QObject::eventFilter(o, e);
}

} // namespace pm
