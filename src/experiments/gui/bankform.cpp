/*
 * Shows a dice game whose rules and figures live in the model; the window only displays them. The
 * frame calls volgendestap(), which plays one phase or a whole game through volgendeworp(); that
 * moves the model on, rewrites both tables in tabellen() and redraws the board in tekenautos().
 * The board goes into uitvoerbitmap, and the event filter copies that image to PaintBox3 when a
 * paint is due. Code that changes the model must therefore call tabellen() and tekenautos()
 * afterwards, as the two buttons do.
 */
#include "experiments/gui/bankform.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/gui/maakwidget.h"
#include "core/vars.h"
#include "games/dobbelvlak.h"
#include "games/simvensters.h"
#include "platform/random.h"

namespace pm {

namespace {

// Every cell gets its item here, which lets tabellen() call item()->setText() without a null
// check. The table owns the items.
QTableWidget* raster(QWidget* ouder, const char* naam, int rijen, int kolommen)
{
    auto* t = maak<QTableWidget>(ouder, naam);
    t->setRowCount(rijen);
    t->setColumnCount(kolommen);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    for (int r = 0; r < rijen; ++r)
        for (int k = 0; k < kolommen; ++k) {
            auto* c = new QTableWidgetItem;
            c->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            t->setItem(r, k, c);
        }
    return t;
}

// Fits the table exactly around its cells plus the frame on both sides, so column widths and row
// heights must be set before the call. DrawGrid2 comes to 3 * 70 = 210 by 8 * 24 = 192 pixels,
// plus twice the frame width each way.
void vastemaat(QTableWidget* t)
{
    int b = 2 * t->frameWidth(), h = 2 * t->frameWidth();
    for (int k = 0; k < t->columnCount(); ++k)
        b += t->columnWidth(k);
    for (int r = 0; r < t->rowCount(); ++r)
        h += t->rowHeight(r);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setFixedSize(b, h);
}

} // namespace

Tbankform::Tbankform(QWidget* parent) : tsimframe(simvenster("Tbankform"), parent)
{
    setObjectName(QStringLiteral("Tbankform"));
    setWindowTitle(QStringLiteral("Simulations"));
    QFont vet = font();
    vet.setBold(true);
    setFont(vet);
    // The window is still hidden, so Qt holds the resize event back until it is shown. That
    // matters because resizeEvent() draws for PaintBox3, which is created further down.
    resize(900, 620);
    // Index 0 holds the face for 1 and index 5 the face for 6; tekenautos() looks them up with the
    // zero-based values in model.stenen.
    for (int i = 0; i < 6; ++i)
        ogen_[static_cast<std::size_t>(i)] = dobbelvlak(i + 1, Qt::white, Qt::black, Qt::transparent);
    model.willekeurig(programRandom());

    auto* hoofd = new QVBoxLayout(hoofdpaneel);
    auto* titel = titellabel(hoofdpaneel, QStringLiteral("Dice game: Banks"));
    hoofd->addWidget(titel);

    auto* boven = new QHBoxLayout;
    auto* instellingen = maak<QGroupBox>(hoofdpaneel, "instellingen");
    instellingen->setTitle(QStringLiteral("Settings"));
    auto* il = new QVBoxLayout(instellingen);
    BitBtn2 = maak<QPushButton>(instellingen, "BitBtn2");
    BitBtn2->setText(QStringLiteral("A-1; B-2; C-3\nD-4; E-5; F-6"));
    BitBtn3 = maak<QPushButton>(instellingen, "BitBtn3");
    BitBtn3->setText(QStringLiteral("Random\npositions"));
    il->addWidget(BitBtn2);
    il->addWidget(BitBtn3);
    boven->addWidget(instellingen);
    auto* analyse = maak<QGroupBox>(hoofdpaneel, "analyse");
    analyse->setTitle(QStringLiteral("Data analysis"));
    auto* al = new QVBoxLayout(analyse);
    DrawGrid1 = raster(analyse, "DrawGrid1", 3, 8);
    DrawGrid1->setStyleSheet(QStringLiteral("QTableWidget { background: rgb(253, 254, 231); }"));
    for (int k = 0; k < 8; ++k)
        DrawGrid1->setColumnWidth(k, k == 0 || k == 7 ? 70 : 55);
    vastemaat(DrawGrid1);
    al->addWidget(DrawGrid1);
    boven->addWidget(analyse);
    boven->addStretch(1);
    hoofd->addLayout(boven);

    auto* onder = new QHBoxLayout;
    PaintBox3 = maak<QWidget>(hoofdpaneel, "PaintBox3");
    PaintBox3->setFixedSize(349, 217);
    PaintBox3->installEventFilter(this);
    onder->addWidget(PaintBox3, 0, Qt::AlignTop);
    auto* spel = new QVBoxLayout;
    spellabel = label(hoofdpaneel, "spellabel", model.speltekst);
    spel->addWidget(spellabel);
    DrawGrid2 = raster(hoofdpaneel, "DrawGrid2", 8, 3);
    for (int r = 0; r < 8; ++r)
        DrawGrid2->setRowHeight(r, 24);
    for (int k = 0; k < 3; ++k)
        DrawGrid2->setColumnWidth(k, 70);
    vastemaat(DrawGrid2);
    spel->addWidget(DrawGrid2);
    spel->addStretch(1);
    onder->addLayout(spel);
    volgorde = maak<QListWidget>(hoofdpaneel, "volgorde");
    volgorde->addItems({QStringLiteral("-The players choose a number"), QStringLiteral("-The three dice are thrown"),
                        QStringLiteral("-The prices are paid")});
    // The items must already be in the list, since the height is three times that of row 0 plus
    // the frame and a little slack.
    volgorde->setFixedHeight(volgorde->sizeHintForRow(0) * 3 + 2 * volgorde->frameWidth() + 4);
    volgorde->setFocusPolicy(Qt::NoFocus);
    onder->addWidget(volgorde, 1, Qt::AlignTop);
    hoofd->addLayout(onder);
    hoofd->addStretch(1);

    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        model.opvolgorde();
        tabellen();
        tekenautos();
    });
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        model.willekeurig(programRandom());
        tabellen();
        tekenautos();
    });
    tabellen();
}

Tbankform::~Tbankform()
{
    // Stopped while this class still exists, so that no later tick asks a half-destroyed window
    // for a step.
    Timer1->stop();
}

void Tbankform::prepareform()
{
    prepareframe();
    tekenautos();
}

void Tbankform::changeEvent(QEvent* event)
{
    tsimframe::changeEvent(event);
    // This event comes both when the window gains and when it loses activation; isActiveWindow()
    // lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        tekenautos();
        zetwachttellen();
    }
}

void Tbankform::resizeEvent(QResizeEvent* event)
{
    tsimframe::resizeEvent(event);
    tekenautos();
}

void Tbankform::tabellen()
{
    // The model's cell functions take the column first, the table's item() takes the row first.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 8; ++k)
            DrawGrid1->item(r, k)->setText(model.totaalcel(k, r));
    for (int r = 0; r < 8; ++r)
        for (int k = 0; k < 3; ++k)
            DrawGrid2->item(r, k)->setText(model.spelcel(k, r));
    spellabel->setText(model.speltekst);
}

bool Tbankform::startsimuleren()
{
    model.start();
    tabellen();
    tekenautos();
    return true; // the frame then applies the speed and makes the first step
}

// Nothing to undo: a step of this window is finished when its call returns, and startsimuleren()
// disables no controls.
void Tbankform::stopsimuleren() {}

void Tbankform::volgendeworp()
{
    // A returned phase of 1 marks row 0 of the order of play and 3 marks row 2. At speed 2 the
    // marking is skipped.
    const std::int32_t fase = model.volgendeworp(programRandom());
    if (stand.snelheid != 2)
        volgorde->setCurrentRow(fase - 1);
    tabellen();
    tekenautos();
}

void Tbankform::volgendestap(bool)
{
    if (stand.snelheid == 0) {
        volgendeworp();
        return;
    }
    if (stand.snelheid == 2)
        volgorde->clearSelection();
    // The phase is 0 between games, so the test has to come after the first phase; a plain while
    // loop would never start a game. When the speed is raised from Step halfway through a game,
    // the loop plays only the phases left in that game.
    do
        volgendeworp();
    while (model.fase != 0);
}

void Tbankform::tekenautos()
{
    const QSize z = PaintBox3->size();
    if (uitvoerbitmap.size() != z)
        uitvoerbitmap = QImage(z, QImage::Format_RGB32);
    uitvoerbitmap.fill(palette().color(QPalette::Button));
    QPainter p(&uitvoerbitmap);
    QFont f = font();
    f.setPointSize(12);
    p.setFont(f);
    const QFontMetrics fm = p.fontMetrics();
    // Half the width of a digit and half the line height are the units of the whole drawing, so
    // the board follows the font. With a = 5 and b = 10 a cell centred on (100, 50) gets an
    // ellipse from (90, 30) to (110, 70), and its digit starts at x = 95 with its top at y = 40.
    const int a = fm.horizontalAdvance(QStringLiteral("6")) / 2, b = fm.height() / 2;
    const tbankbord d = bankbord(model, z.width(), z.height(), a, b);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRect(d.buiten);
    p.drawRect(d.midden);
    p.drawLine(d.buiten.left(), d.lijny, d.buiten.right(), d.lijny);
    for (int i = 0; i < 6; ++i) {
        const QPoint m = d.cellen[static_cast<std::size_t>(i)].center();
        p.setPen(QPen(Qt::black, 1));
        p.drawEllipse(QRect(QPoint(m.x() - 2 * a, m.y() - 2 * b), QPoint(m.x() + 2 * a, m.y() + 2 * b)));
        // drawText() places the baseline, not the top, hence the ascent added to y.
        p.drawText(QPoint(m.x() - a, m.y() - b + fm.ascent()), QString::number(i + 1));
    }
    for (int i = 0; i < 6; ++i) {
        const QPoint t = d.spelers[static_cast<std::size_t>(i)];
        p.setPen(Qt::yellow);
        p.setBrush(Qt::yellow);
        p.drawEllipse(QRect(t, QSize(5 * a, 3 * b)));
        p.setPen(Qt::black);
        p.drawText(QPoint(t.x() + a, t.y() + b / 2 + fm.ascent()), QString(QChar('A' + i)));
    }
    // A negative value means that there is no die to draw in that place.
    for (std::size_t i = 0; i < 3; ++i)
        if (model.stenen[i] >= 0)
            p.drawImage(d.stenen[i], ogen_[static_cast<std::size_t>(model.stenen[i])]);
    p.setPen(Qt::black);
    // Only queues a paint, so the painter on uitvoerbitmap is gone before the event filter copies
    // the image.
    PaintBox3->update();
}

bool Tbankform::eventFilter(QObject* object, QEvent* event)
{
    if (object == PaintBox3 && event->type() == QEvent::Paint) {
        // Covers a paint that comes before the image has the size of the box. The update() inside
        // tekenautos() queues one more paint, which finds the sizes equal and stops there.
        if (uitvoerbitmap.size() != PaintBox3->size())
            tekenautos();
        QPainter p(PaintBox3);
        p.drawImage(0, 0, uitvoerbitmap);
        // Consumes the event, so PaintBox3 does no painting of its own over the image.
        return true;
    }
    return tsimframe::eventFilter(object, event);
}

std::vector<tsimframe::tinfohint> Tbankform::infohints()
{
    return {{QStringLiteral(
                 "Rules of the game:\n- each player (A to F) chooses a cell (1 to 6)\n- the three dice are thrown\n"
                 "- for each dice showing the same number as his/her cell, the player wins +1\n"
                 "- if no dice shows the same number as his/her cell, the player loses 1\r\r"
                 "Is this a fair game?"),
             nullptr, std::nullopt, false},
            {QStringLiteral("Order of the game."), volgorde, std::nullopt, false},
            {QStringLiteral("Result of each game.\nWatch the profit of the bank."), DrawGrid2, std::nullopt, false},
            {QStringLiteral("Results of all of the games so far."), DrawGrid1, std::nullopt, true}};
}

} // namespace pm
