/*
 * Lets the player type a training row of zeros and ones and then plays on with digits that the
 * model tries to predict. Key presses pass through eventFilter: first they fill Edit1, a full box
 * leads to startleren, and from then on a digit goes to beurt. That method hands the digit to
 * model and refreshes the percentage, the table and both drawings. The two paint boxes are plain
 * widgets; eventFilter catches their paint events and draws them from the state in model.
 */
#include "experiments/gui/lerenform.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/assen.h"
#include "core/format.h"
#include "core/gui/maakwidget.h"
#include "core/numbers.h"
#include "core/taal.h"
#include "core/vars.h"

namespace pm {

namespace {

// Built at the first call and kept for the rest of the program, so the reference given to the base
// class stays valid.
const tsimvensterregel& lerenregel()
{
    static const tsimvensterregel r = [] {
        tsimvensterregel regel{"Tlerenform", 5011, 330, 0, tsimsnelheden{}, QPoint(400, 10), false, std::nullopt};
        // The digits are this window's own keys.
        regel.toetsen = ttoetsmodus::geen;
        return regel;
    }();
    return r;
}

} // namespace

Tlerenform::Tlerenform(QWidget* parent) : tsimframe(lerenregel(), parent)
{
    setObjectName(QStringLiteral("Tlerenform"));
    setWindowTitle(QStringLiteral("Simulations"));
    resize(1000, 660);
    alleenuitvoer();
    auto* hoofd = new QGridLayout(hoofdpaneel);
    auto* titel = titellabel(hoofdpaneel, QStringLiteral("Artificial intelligence: the computer predicts"));
    hoofd->addWidget(titel, 0, 0, 1, 2);

    auto* links = new QVBoxLayout;
    auto* instellingen = maak<QGroupBox>(hoofdpaneel, "instellingen");
    instellingen->setTitle(QStringLiteral("Settings"));
    auto* il = new QVBoxLayout(instellingen);
    il->addWidget(new QLabel(QStringLiteral("First type in 0 or 1 forty times\nLearn your habits"), instellingen));
    Edit1 = maak<QLineEdit>(instellingen, "Edit1");
    Edit1->setMaxLength(lerentraining);
    Edit1->installEventFilter(this);
    il->addWidget(Edit1);
    links->addWidget(instellingen);

    auto* statistiek = maak<QGroupBox>(hoofdpaneel, "statistiek");
    statistiek->setTitle(QStringLiteral("Statistics"));
    auto* sl = new QVBoxLayout(statistiek);
    auto* goed = new QHBoxLayout;
    goed->addWidget(new QLabel(QStringLiteral("Percent good"), statistiek));
    goed->addSpacing(15);
    percentagelabel = label(statistiek, "percentagelabel", model.percentage());
    goed->addWidget(percentagelabel);
    goed->addStretch(1);
    sl->addLayout(goed);
    DrawGrid1 = maak<QTableWidget>(statistiek, "DrawGrid1");
    DrawGrid1->setRowCount(8);
    DrawGrid1->setColumnCount(4);
    DrawGrid1->setHorizontalHeaderLabels({QStringLiteral("combi-\nnation"), QStringLiteral("Count"),
                                          QStringLiteral("Count\nx x x 1"), QStringLiteral("Probability of\nx x x 1")});
    DrawGrid1->horizontalHeader()->setFixedHeight(40);
    DrawGrid1->verticalHeader()->hide();
    const int breedten[4] = {64, 83, 88, 89};
    // The table gets a fixed size that just holds its cells, because the scroll bars are switched
    // off: 64 + 83 + 88 + 89 = 324 pixels wide and 8 * 20 + 40 = 200 high, plus the frame on both
    // sides.
    int b = 2 * DrawGrid1->frameWidth();
    for (int k = 0; k < 4; ++k) {
        DrawGrid1->setColumnWidth(k, breedten[k]);
        b += breedten[k];
    }
    for (int r = 0; r < 8; ++r) {
        DrawGrid1->setRowHeight(r, 20);
        for (int k = 0; k < 4; ++k) {
            // tekencombinaties calls setText on item(r, k), which is null for a cell that has not
            // been given an item.
            auto* c = new QTableWidgetItem;
            c->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
            DrawGrid1->setItem(r, k, c);
        }
    }
    DrawGrid1->setFixedSize(b, 8 * 20 + 40 + 2 * DrawGrid1->frameWidth());
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid1->setFocusPolicy(Qt::NoFocus);
    DrawGrid1->setStyleSheet(QStringLiteral("QTableWidget { background: rgb(253, 254, 231); }"));
    sl->addWidget(DrawGrid1);
    PaintBox2 = maak<QWidget>(statistiek, "PaintBox2");
    PaintBox2->setMinimumSize(320, 200);
    PaintBox2->installEventFilter(this);
    sl->addWidget(PaintBox2, 1);
    links->addWidget(statistiek, 1);
    hoofd->addLayout(links, 1, 0);

    auto* typen = maak<QGroupBox>(hoofdpaneel, "typen");
    typen->setTitle(QStringLiteral("Typing section"));
    auto* tl = new QVBoxLayout(typen);
    PaintBox1 = maak<QWidget>(typen, "PaintBox1");
    PaintBox1->setMinimumSize(400, 300);
    PaintBox1->installEventFilter(this);
    tl->addWidget(PaintBox1);
    // The group never takes the focus; the keys of the game reach the window.
    typen->setEnabled(false);
    hoofd->addWidget(typen, 1, 1);
    hoofd->setColumnStretch(1, 1);

    cursortimer = new QTimer(this);
    cursortimer->setInterval(300);
    connect(cursortimer, &QTimer::timeout, this, [this] {
        cursorzichtbaar = !cursorzichtbaar;
        PaintBox1->update();
    });
    // The filter sits on the whole application, so digits are caught whichever widget of the
    // window has the focus. eventFilter therefore has to sort out the keys meant for other
    // windows.
    qApp->installEventFilter(this);
}

Tlerenform::~Tlerenform()
{
    // qApp outlives this window, so the filter is taken off before the widgets it compares with
    // are destroyed.
    qApp->removeEventFilter(this);
}

void Tlerenform::prepareform()
{
    prepareframe();
    // With a count of zero tekenpaintbox2 stops after the axes.
    model.aantalgetikt = 0;
    tekencombinaties();
    Edit1->setFocus();
}

// Copies row r from entry r of combinaties(), so that list needs at least eight entries. It runs
// at the opening, after the training and after each digit.
void Tlerenform::tekencombinaties()
{
    for (int r = 0; r < 8; ++r) {
        const tcombinatie& c = combinaties()[static_cast<std::size_t>(r)];
        const QString teksten[4] = {c.tekst, QString::number(c.aantal), QString::number(c.aantal1),
                                    format(QStringLiteral("%.4f"), {c.kans})};
        for (int k = 0; k < 4; ++k)
            DrawGrid1->item(r, k)->setText(teksten[k]);
    }
}

// Goes from training to play; eventFilter calls it when a key arrives while Edit1 is full. After
// this eventFilter goes by model.gestart to send digits to beurt.
void Tlerenform::startleren()
{
    Edit1->setEnabled(false);
    model.startleren(Edit1->text());
    tekencombinaties();
    PaintBox1->update();
    melding(QStringLiteral("The program knows enough to start"), QString(), mtInformation, mbOK);
    cursortimer->start();
    // Disabling Edit1 took the focus away from it, so the window itself receives the keys now.
    setFocus();
}

// model.beurt runs first, because the percentage, the table and both drawings show the state it
// leaves. When it returns true the game is over: the player gets a message and reject closes the
// window.
void Tlerenform::beurt(char cijfer)
{
    const bool klaar = model.beurt(cijfer);
    percentagelabel->setText(model.percentage());
    tekencombinaties();
    PaintBox1->update();
    PaintBox2->update();
    if (klaar) {
        melding(QStringLiteral("The computer has finished the predictions"), QString(), mtInformation, mbOK);
        reject();
    }
}

// Paint events of the two paint boxes are handled here and end with true, so the widgets' own
// painting does not follow. Key presses are sorted by window and then by phase of the game; other
// events go to the base class.
bool Tlerenform::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Paint && (object == PaintBox1 || object == PaintBox2)) {
        QPainter p(static_cast<QWidget*>(object));
        if (object == PaintBox1)
            tekentikafdeling(p);
        else
            tekenpaintbox2(p);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Keys for another window, such as a message box, are left to the base class: isAncestorOf
        // is false across windows, and the cast gives null for an object that is no widget.
        auto* w = qobject_cast<QWidget*>(object);
        if (!w || !(w == this || isAncestorOf(w)))
            return tsimframe::eventFilter(object, event);
        auto* k = static_cast<QKeyEvent*>(event);
        const QString t = k->text();
        const QChar c = t.isEmpty() ? QChar() : t.front();
        if (!model.gestart) {
            if (object != Edit1)
                return false;
            // The size is tested before the key is added, so with room for forty digits it is the
            // forty-first key press that starts the game. That key may be anything and is
            // swallowed, not counted as a turn.
            if (Edit1->text().size() >= lerentraining) {
                startleren();
                return true;
            }
            // Only the two digits go in; editing keys and everything else are dropped.
            return c != QLatin1Char('0') && c != QLatin1Char('1');
        }
        if (c == QLatin1Char('0') || c == QLatin1Char('1')) {
            beurt(c.toLatin1());
            return true;
        }
        return false;
    }
    return tsimframe::eventFilter(object, event);
}

// Draws the tally in rows of t.F columns, each row with three lines: a dot for right or wrong, the
// prediction and the typed digit. turfindeling decides from the size and the count at which column
// the drawing begins.
void Tlerenform::tekentikafdeling(QPainter& p)
{
    const int W = PaintBox1->width(), H = PaintBox1->height();
    if (!model.gestart) {
        p.fillRect(QRect(0, 0, W, H), palette().color(QPalette::Button));
        return;
    }
    p.fillRect(QRect(0, 0, W, H), Qt::white);
    const QFontMetrics fm = p.fontMetrics();
    const int w = fm.horizontalAdvance(QLatin1Char('W')), h = fm.height();
    const int lw = fm.horizontalAdvance(QStringLiteral("Prediction : ")) + 2 * w;
    const tturfindeling t = turfindeling(W, H, w, h, lw, model.aantalgetikt);
    // y is the top of the text, while drawText wants the baseline; hence the ascent.
    const auto tekst = [&](int x, int y, const QString& s, const QColor& k) {
        p.setPen(k);
        p.drawText(QPoint(x, y + fm.ascent()), s);
    };
    tekst(2 * w, h / 3, QStringLiteral("Type 0 or 1 without thinking"), Qt::black);
    QPoint cursor;
    // Columns count from 0 and the model's arrays from 1, so column j shows entry j + 1. The loop
    // runs one past the typed digits: after three of them, column 2 shows turn 3 and column 3
    // shows the prediction for turn 4 with the cursor below it. So voorspellingen must already
    // have an entry aantalgetikt + 1.
    for (std::int32_t j = t.eerste; j <= model.aantalgetikt; ++j) {
        const int y = t.regely(j);
        // A multiple of F begins a new row, which first gets its dividing line and labels; with F
        // = 20 that happens at j = 0, 20 and 40.
        if (j % t.F == 0) {
            p.setPen(QColor(192, 192, 192));
            p.drawLine(0, y - h / 2, W, y - h / 2);
            tekst(w, y, QStringLiteral("Correct"), Qt::red);
            tekst(w, y + h, QStringLiteral("Prediction : "), QColor(0, 128, 0));
            tekst(w, y + 2 * h, QStringLiteral("Type "), Qt::black);
            for (int r = 0; r < 3; ++r)
                tekst(lw - w, y + r * h, QStringLiteral(":"), Qt::black);
        }
        const int x = t.kolomx(j);
        if (j < model.aantalgetikt) {
            const auto pos = static_cast<std::size_t>(j + 1);
            const bool raak = model.toetsen[pos] == model.voorspellingen[pos];
            p.setPen(Qt::NoPen);
            p.setBrush(raak ? QColor(0, 128, 0) : Qt::red);
            p.drawEllipse(QRect(QPoint(x, y), QPoint(x + 2 * w / 3, y + h)));
            tekst(x, y + 2 * h, QString(QChar(model.toetsen[pos])), Qt::black);
        }
        tekst(x, y + h, QString(QChar(model.voorspellingen[static_cast<std::size_t>(j + 1)])), QColor(0, 128, 0));
        cursor = QPoint(x, y + 2 * h);
    }
    if (cursorzichtbaar) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(cursor, cursor + QPoint(0, h));
    }
}

// Plots the percentage of correct predictions after each turn. h and v are references to the axes
// inside a, so the values set here are the ones zethoogte and tekenraster work with.
void Tlerenform::tekenpaintbox2(QPainter& p)
{
    const int W = PaintBox2->width(), H = PaintBox2->height();
    p.fillRect(QRect(0, 0, W, H), Qt::white);
    p.setPen(Qt::black);
    const QFontMetrics fm = p.fontMetrics();
    const int th = fm.height();
    t_assen a;
    a.canvas = &p;
    t_as& h = a.horizontaal;
    t_as& v = a.verticaal;
    h.horizontaal = 1;
    h.links = fm.horizontalAdvance(QStringLiteral("1000")) + 30;
    h.rechts = W - fm.horizontalAdvance(QStringLiteral("100"));
    h.boven = h.onder = H - 3 * th;
    h.minimum = 0;
    // The axis grows in steps of 25 and stays longer than the count: 9 turns give 10, 24 give 25,
    // 25 give 50 and 60 give 75. It is never zero, which the division below relies on.
    h.maximum = model.aantalgetikt < 10 ? 10 : (model.aantalgetikt / 25 + 1) * 25;
    h.aantalintervallen = 5;
    v.links = v.rechts = h.links;
    v.boven = 2 * th;
    v.onder = h.onder;
    v.minimum = 0;
    v.maximum = 100;
    v.aantalintervallen = 5;
    a.zethoogte();
    a.tekenraster();
    h.teken(p, 1, 1, QStringLiteral("Count"));
    v.teken(p, 1, 1, QString());
    p.setPen(Qt::black);
    p.drawText(QPoint(v.links, 2 + fm.ascent()), QStringLiteral("Percent good"));
    if (model.aantalgetikt < 1)
        return;
    QPolygon lijn;
    for (std::int32_t k = 1; k <= model.aantalgetikt; ++k) {
        const long double x = h.links + static_cast<long double>(k) * (h.rechts - h.links) / h.maximum;
        // The score at turn k divided by k is the part that was right so far. Six out of eight
        // gives 75, a point at three quarters of the height between v.onder and v.boven. The long
        // double factor keeps the division from being cut to a whole number.
        const long double y = v.onder -
                              100.0L * model.scorehistorie[static_cast<std::size_t>(k)] / k * (v.onder - v.boven) / 100;
        lijn << QPoint(lijnpixel(x), lijnpixel(y));
    }
    p.setPen(QPen(Qt::blue, 1));
    p.drawPolyline(lijn);
    a.canvas = nullptr;
}

// The texts go with the widget they explain; the one about the program as a whole has a null
// pointer instead.
std::vector<tsimframe::tinfohint> Tlerenform::infohints()
{
    return {
        {QStringLiteral("First type a 0 or a 1 forty times so that the computer can learn your behavior."), Edit1,
         std::nullopt, false},
        {QStringLiteral(
             "In the typing part  you see\n- your own typing\n- correct predictions in green\n- wrong predictions in red."),
         PaintBox1, std::nullopt, false},
        {QStringLiteral(
             "This program claims that it can predict your typing behavior.\nType a random sequence of 0s and 1s "
             "and see how often the computer predicts your choice correctly."),
         nullptr, std::nullopt, false},
        {QStringLiteral("This table shows how often special combinations of 0 and 1 appear in your typing. This is the "
                        "basis of the computer's predictions."),
         DrawGrid1, std::nullopt, true}};
}

} // namespace pm
