/*
 * Runs and shows a roulette simulation for ten players against a bank. The constructor builds the
 * window and ties the row controls to the model, so a typed amount or a chosen kind lands there at
 * once. Each spin goes through draai, which draws a number, lets the model settle the bets and
 * then redraws table, players and bank from the model. The table widget holds its own copies of
 * the throw and the covered numbers, which toontafel refreshes; its actief flag decides which of
 * the two is marked. Player rows are placed by hand in schikken, which also sets maxbreedte, the
 * limit that the bars depend on.
 */
#include "experiments/gui/rouletteform.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/instellingen.h"

namespace pm {

namespace {

const QColor limoen(0, 255, 0);

// A plain QWidget does not paint its palette background by itself, so auto fill has to be on
// before the Window colour shows. The bars are such bare widgets and would be invisible without
// it.
void kleur(QWidget* w, const QColor& achter, const QColor& tekst = Qt::black)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, achter);
    p.setColor(QPalette::WindowText, tekst);
    w->setPalette(p);
}

// The range goes in before the value: a new QSpinBox stops at 99, so a start value of 300 would be
// cut down if it were set first.
QSpinBox* spin(QWidget* ouder, int tot, int stap, int waarde)
{
    auto* s = new QSpinBox(ouder);
    s->setRange(0, tot);
    s->setSingleStep(stap);
    s->setValue(waarde);
    return s;
}

QIcon gumbeeld()
{
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter c(&pm);
    c.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the middle of the 28 by 28 pixmap first, so the rotation turns the
    // drawing around its centre and keeps it inside the picture. The two rectangles meet at x = 2.
    c.translate(14, 14);
    c.rotate(-35);
    c.setPen(QPen(Qt::black, 1.2));
    c.setBrush(QColor(240, 120, 140));
    c.drawRect(QRectF(-10, -5, 12, 10));
    c.setBrush(QColor(80, 120, 220));
    c.drawRect(QRectF(2, -5, 8, 10));
    return QIcon(pm);
}

} // namespace

troulettetafel::troulettetafel(QWidget* parent) : QWidget(parent)
{
    // One pixel extra in both directions, because drawRect puts the right and bottom border just
    // outside the cell. With cel = 20 the widget is 241 by 61.
    setFixedSize(12 * cel + 1, 3 * cel + 1);
    setCursor(Qt::PointingHandCursor);
}

// Numbers run down a column first and then to the right. For n = 6, (6 - 1) / 3 gives column 1 and
// (6 - 1) % 3 gives row 2, so the cell starts at (20, 40).
QRect troulettetafel::celvan(int n)
{
    const int kolom = (n - 1) / 3;
    const int rij = (n - 1) % 3;
    return {kolom * cel, rij * cel, cel, cel};
}

// The inverse of celvan, with 0 for a point outside the cells. The point (25, 45) lies in column 1
// and row 2, which gives 3 * 1 + 2 + 1 = 6.
int troulettetafel::nummerbij(QPoint p)
{
    // The widget is a pixel larger than its cells, so its last pixel column has to be refused
    // here. Without the test x = 240 would count as column 12 and yield 37 or more.
    if (p.x() < 0 || p.y() < 0 || p.x() >= 12 * cel || p.y() >= 3 * cel)
        return 0;
    return 3 * (p.x() / cel) + p.y() / cel + 1;
}

void troulettetafel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont f = font();
    f.setPixelSize(11);
    p.setFont(f);
    for (int n = 1; n <= 36; ++n) {
        const QRect c = celvan(n);
        QColor achter = Qt::white;
        QColor tekst = Qt::black;
        // During a run a worp outside 1..36, such as a zero, matches no cell and leaves the whole
        // table white. The covered numbers are not consulted then, even though they stay stored.
        if (actief) {
            if (n == worp)
                achter = limoen;
        } else if (gedekt.test(static_cast<std::size_t>(n))) {
            achter = Qt::magenta;
            tekst = Qt::white;
        }
        p.fillRect(c, achter);
        p.setPen(Qt::black);
        p.drawRect(c);
        p.setPen(tekst);
        p.drawText(c.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QString::number(n));
    }
}

void troulettetafel::mousePressEvent(QMouseEvent* e)
{
    // Zero means that no cell was hit, so a click on the outer border sends no signal.
    if (const int n = nummerbij(e->position().toPoint()))
        emit geklikt(n);
}

Tshowrouletteform::Tshowrouletteform(QWidget* parent) : tsimframe(simvenster("Tshowrouletteform"), parent)
{
    setObjectName(QStringLiteral("Tshowrouletteform"));
    setWindowTitle(QStringLiteral("Roulette"));
    resize(760, 700);

    wisbutton = new QToolButton(werkbalk);
    wisbutton->setObjectName(QStringLiteral("wisbutton"));
    wisbutton->setIcon(gumbeeld());
    wisbutton->setIconSize(QSize(28, 28));
    wisbutton->setAutoRaise(true);
    wisbutton->setToolTip(QStringLiteral("Clear"));
    // The eraser goes directly to the right of the stop button. The cast guards against a toolbar
    // with another kind of layout, in which case the button is simply not inserted.
    if (auto* rij = qobject_cast<QHBoxLayout*>(werkbalk->layout()))
        rij->insertWidget(rij->indexOf(Stopbutton) + 1, wisbutton);
    connect(wisbutton, &QToolButton::clicked, this, [this] { wisbuttonClick(); });

    auto* kolom = new QVBoxLayout(hoofdpaneel);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);

    bovenpaneel = new QWidget(hoofdpaneel);
    auto* boven = new QHBoxLayout(bovenpaneel);
    auto* titel = new QLabel(QStringLiteral("Roulette"), bovenpaneel);
    QFont tf = titel->font();
    tf.setPointSize(tf.pointSize() + 6);
    tf.setBold(true);
    titel->setFont(tf);
    boven->addWidget(titel);

    auto* tellers = new QGridLayout;
    tellers->addWidget(new QLabel(QStringLiteral("Thrown"), bovenpaneel), 0, 0);
    worplabel = new QLabel(bovenpaneel);
    tellers->addWidget(worplabel, 0, 1);
    tellers->addWidget(new QLabel(QStringLiteral("Number of games"), bovenpaneel), 1, 0);
    aantallabel = new QLabel(QStringLiteral("..."), bovenpaneel);
    tellers->addWidget(aantallabel, 1, 1);
    tellers->addWidget(new QLabel(QStringLiteral("Bank's profit"), bovenpaneel), 2, 0);
    banklabel = new QLabel(QStringLiteral("0"), bovenpaneel);
    // Room for a minus sign and seven digits is reserved beforehand, so the bar beside the number
    // does not shift while the amount grows.
    banklabel->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-0000000")));
    tellers->addWidget(banklabel, 2, 1);
    bankbalk = new QWidget(bovenpaneel);
    bankbalk->setFixedSize(0, 12);
    kleur(bankbalk, limoen);
    tellers->addWidget(bankbalk, 2, 2, Qt::AlignLeft);
    tellers->setColumnMinimumWidth(2, 120);
    boven->addLayout(tellers);

    auto* nullen = new QVBoxLayout;
    nullen->setSpacing(0);
    nullen->addStretch(1);
    nulcel = new QLabel(QStringLiteral("0"), bovenpaneel);
    dubbelnulcel = new QLabel(QStringLiteral("00"), bovenpaneel);
    for (QLabel* c : {nulcel, dubbelnulcel}) {
        c->setAlignment(Qt::AlignCenter);
        // Two zero cells of 30 pixels together are as high as the three table rows of 20 next to
        // them.
        c->setFixedSize(26, troulettetafel::cel * 3 / 2);
        c->setFrameShape(QFrame::Box);
        zetcel(c, false);
        nullen->addWidget(c);
    }
    nullen->addStretch(1);
    boven->addLayout(nullen);
    tafel = new troulettetafel(bovenpaneel);
    boven->addWidget(tafel);
    connect(tafel, &troulettetafel::geklikt, this, [this](int n) { tafelgeklikt(n); });

    auto* bedragen = new QGroupBox(QStringLiteral("Amounts"), bovenpaneel);
    auto* bl = new QGridLayout(bedragen);
    bl->addWidget(new QLabel(QStringLiteral("Assets"), bedragen), 0, 0);
    bezitedit = spin(bedragen, 100000, 100, 300);
    bl->addWidget(bezitedit, 0, 1);
    bl->addWidget(new QLabel(QStringLiteral("Stake"), bedragen), 1, 0);
    inzetedit = spin(bedragen, 100000, 10, 10);
    bl->addWidget(inzetedit, 1, 1);
    vulbutton = new QPushButton(QStringLiteral("Fill"), bedragen);
    bl->addWidget(vulbutton, 0, 2, 2, 1);
    connect(vulbutton, &QPushButton::clicked, this, [this] { vulbuttonClick(); });
    boven->addWidget(bedragen);
    boven->addStretch(1);
    kolom->addWidget(bovenpaneel);

    spelerpaneel = new QWidget(hoofdpaneel);
    spelerpaneel->setObjectName(QStringLiteral("spelerpaneel"));
    // The rows in this panel are not in a layout, so the filter has to report its size changes for
    // schikken to move them.
    spelerpaneel->installEventFilter(this);
    kolom->addWidget(spelerpaneel, 1);
    auto* kop1 = new QLabel(QStringLiteral("Stake"), spelerpaneel);
    kop1->setObjectName(QStringLiteral("kopinzet"));
    auto* kop2 = new QLabel(QStringLiteral("Assets"), spelerpaneel);
    kop2->setObjectName(QStringLiteral("kopbezit"));
    const QStringList soorten = roulettesoortnamen();
    // Players count from 1, so slot 0 of the widget arrays stays null. In model.bezit slot 0 is in
    // use: it holds the bank's profit.
    for (int i = 1; i <= roulettespelers; ++i) {
        spelerknop[i] = new QRadioButton(QStringLiteral("Player ") + QString::number(i), spelerpaneel);
        soortlijst[i] = new QComboBox(spelerpaneel);
        soortlijst[i]->addItems(soorten);
        // The start values come from the model and are set before the signals are connected, so
        // filling the row does not trigger the handlers below.
        soortlijst[i]->setCurrentIndex(model.soort[i]);
        spelerinzet[i] = spin(spelerpaneel, 1000000, 1, model.inzet[i]);
        spelerbezit[i] = spin(spelerpaneel, 1000000, 100, model.bezit[i]);
        spelerbalk[i] = new QWidget(spelerpaneel);
        kleur(spelerbalk[i], limoen);
        spelerlabel[i] = new QLabel(spelerpaneel);
        spelerlabel[i]->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{soortlijst[i], spelerinzet[i], spelerbezit[i]})
            w->installEventFilter(this);
        // The signal toggled also comes from the button that is switched off; without the test the
        // player being left would be selected again.
        connect(spelerknop[i], &QRadioButton::toggled, this, [this, i](bool aan) {
            if (aan)
                kiesspeler(i);
        });
        // The model must have the new kind first, because zethint and kiesspeler both compute the
        // covered numbers from it. The explicit kiesspeler is needed when this player was already
        // checked: setChecked then emits nothing and the table would keep the old numbers.
        connect(soortlijst[i], &QComboBox::currentIndexChanged, this, [this, i](int k) {
            model.soort[i] = k;
            zethint(i);
            spelerknop[i]->setChecked(true);
            kiesspeler(i);
        });
        connect(spelerinzet[i], &QSpinBox::valueChanged, this, [this, i](int v) { model.inzet[i] = v; });
        connect(spelerbezit[i], &QSpinBox::valueChanged, this, [this, i](int v) {
            model.bezit[i] = v;
            toonspeler(i);
        });
        zethint(i);
    }
    // Checking the button fires toggled, and through it kiesspeler(1), so the table starts with
    // the numbers of player 1.
    spelerknop[1]->setChecked(true);
}

Tshowrouletteform::~Tshowrouletteform() = default;

void Tshowrouletteform::prepareform()
{
    prepareframe();
    // The setting is inverted: when it is on, the double zero is out of play. When there is no
    // settings object the double zero takes part.
    model.dubbelnul = !(instelling && instelling->aan(sw::selbol_nul));
    dubbelnulcel->setVisible(model.dubbelnul);
    schikken();
}

// The tooltip of the player button is the name of the kind, a colon and the covered numbers from 1
// to 36. It must be rebuilt whenever soort or eerste changes, since nothing else updates it.
void Tshowrouletteform::zethint(int i)
{
    const int f = normaliseer(model.soort[i], model.eerste[i]);
    const tgedekt g = gedektenummers(model.soort[i], f);
    QStringList nummers;
    for (int n = 1; n <= 36; ++n)
        if (g.test(static_cast<std::size_t>(n)))
            nummers << QString::number(n);
    spelerknop[i]->setToolTip(soortlijst[i]->itemText(model.soort[i]) + ":" + nummers.join(QLatin1Char(',')));
}

// Makes player i the one whose bet the table shows and whom a click on the table affects. It does
// not check the radio button; callers that need that do it themselves.
void Tshowrouletteform::kiesspeler(int i)
{
    huidigespeler = i;
    gedekt = gedektenummers(model.soort[i], normaliseer(model.soort[i], model.eerste[i]));
    toontafel();
}

// The table draws from its own copies, so a change in the model or in gedekt stays unseen until
// this has run. The flag actief is left alone.
void Tshowrouletteform::toontafel()
{
    tafel->worp = model.worp;
    tafel->gedekt = gedekt;
    tafel->update();
}

// The clicked number becomes the starting point of the selected player's bet, after normaliseer
// has fitted it to the kind. The tooltip and the table are then derived again from the stored
// value.
void Tshowrouletteform::tafelgeklikt(int n)
{
    const int i = huidigespeler;
    model.eerste[i] = normaliseer(model.soort[i], n);
    zethint(i);
    kiesspeler(i);
}

void Tshowrouletteform::zetcel(QLabel* c, bool gegooid)
{
    kleur(c, gegooid ? limoen : QColor(Qt::white), gegooid ? QColor(Qt::white) : QColor(Qt::black));
}

// Locks the amounts during a run, because the spins themselves change bezit and a typed value
// would interfere with them.
void Tshowrouletteform::bewerkbaar(bool aan)
{
    for (int i = 1; i <= roulettespelers; ++i) {
        spelerinzet[i]->setEnabled(aan);
        spelerbezit[i]->setEnabled(aan);
    }
}

void Tshowrouletteform::toonspeler(int i)
{
    const std::int32_t b = model.bezit[i];
    if (spelerbezit[i]->value() != b) {
        // The signal is blocked because its handler would write the value back and call this
        // method again. That matters above the limit of the box: with 1200000 in the model the box
        // shows 1000000, and without the blocker that lower figure would replace the real balance.
        const QSignalBlocker stil(spelerbezit[i]);
        spelerbezit[i]->setValue(b);
    }
    QWidget* balk = spelerbalk[i];
    if (b >= 1) {
        // Only the width follows the balance; the height was set by schikken.
        balk->resize(balkbreedte(b, maxbreedte), balk->height());
        balk->show();
        spelerlabel[i]->hide();
    } else {
        balk->hide();
        // Below 1 the bar disappears, and the bankruptcy text appears once the model has a value
        // of at least 1 in failliet. If it has not, a label already on view is left as it is, so a
        // refill has to hide it first.
        if (model.failliet[i] >= 1) {
            spelerlabel[i]->setText(faillietlabel(model.failliet[i]));
            spelerlabel[i]->adjustSize();
            spelerlabel[i]->show();
        }
    }
}

// Shows the bank's result from slot 0 of bezit. A profit gets a green bar limited through
// maxbreedte; a loss gets a red one of a quarter pixel per unit, so -200 gives 50 pixels. At
// exactly zero there is no bar.
void Tshowrouletteform::toonbank()
{
    const std::int32_t winst = model.bezit[0];
    banklabel->setText(QString::number(winst));
    if (winst == 0) {
        bankbalk->hide();
        return;
    }
    kleur(bankbalk, winst > 0 ? limoen : QColor(Qt::red));
    bankbalk->setFixedWidth(winst > 0 ? balkbreedte(winst, maxbreedte) : -winst / 4);
    bankbalk->show();
}

void Tshowrouletteform::schikken()
{
    // Ten players take two strips each, one for the button and one for the fields, and one strip
    // is left over: 21 in all. With a height of 420, h is 20, so the fields of player 1 start at y
    // = 20 and those of player 10 at y = 380.
    const int h = spelerpaneel->height() / 21;
    const int xlijst = 10, xinzet = 150, xbezit = 230, xbalk = 330;
    const int rij = std::max(h - 2, 18);
    for (int i = 1; i <= roulettespelers; ++i) {
        const int y = (2 * i - 1) * h;
        const int rh = spelerknop[i]->sizeHint().height();
        spelerknop[i]->setGeometry(xlijst, y - rh, 120, rh);
        soortlijst[i]->setGeometry(xlijst, y, 130, rij);
        spelerinzet[i]->setGeometry(xinzet, y, 70, rij);
        spelerbezit[i]->setGeometry(xbezit, y, 90, rij);
        // The bar keeps its present width here; toonspeler corrects it below, once maxbreedte is
        // known.
        spelerbalk[i]->setGeometry(xbalk, y + 2, spelerbalk[i]->width(), rij - 4);
        spelerlabel[i]->move(xbalk, y + 2);
    }
    if (auto* k = spelerpaneel->findChild<QLabel*>(QStringLiteral("kopinzet")))
        k->move(xinzet, std::max(0, h - 20));
    if (auto* k = spelerpaneel->findChild<QLabel*>(QStringLiteral("kopbezit")))
        k->move(xbezit, std::max(0, h - 20));
    // The room to the right of the bar's starting point, less a margin of 10, times four. If the
    // bars start at x = 330 in a window of 760 this is 4 * 420 = 1680. Bars drawn earlier used the
    // old limit, so they are all redrawn afterwards.
    maxbreedte = 4 * (width() - spelerpaneel->mapTo(this, QPoint(xbalk, 0)).x() - 10);
    for (int i = 1; i <= roulettespelers; ++i)
        toonspeler(i);
    toonbank();
    kiesspeler(huidigespeler);
}

// The limit for the bars depends on the width of the window, so a new size calls for a new
// arrangement after the frame has handled the event.
void Tshowrouletteform::resizeEvent(QResizeEvent* event)
{
    tsimframe::resizeEvent(event);
    schikken();
}

bool Tshowrouletteform::eventFilter(QObject* object, QEvent* event)
{
    if (object == spelerpaneel && event->type() == QEvent::Resize) {
        schikken();
        // Returning false lets the panel still process its own resize.
        return false;
    }
    // Entering a field in a row, by mouse or by keyboard, selects that player, so the table
    // matches the row being edited.
    if (event->type() == QEvent::FocusIn) {
        for (int i = 1; i <= roulettespelers; ++i)
            if (object == soortlijst[i] || object == spelerinzet[i] || object == spelerbezit[i]) {
                spelerknop[i]->setChecked(true);
                kiesspeler(i);
            }
    }
    return tsimframe::eventFilter(object, event);
}

// Gives the players the amounts from the group box through the model and then copies the result to
// the rows. The stake is written with signals blocked since the model already has it; toonspeler
// takes care of the assets.
void Tshowrouletteform::vulbuttonClick()
{
    model.vul(bezitedit->value(), inzetedit->value());
    for (int i = 1; i <= roulettespelers; ++i) {
        const QSignalBlocker a(spelerinzet[i]);
        spelerinzet[i]->setValue(model.inzet[i]);
        spelerlabel[i]->hide();
        toonspeler(i);
    }
}

// Does what Fill does and also clears the number of games and the bank's profit. The closing
// schikken redraws the bank, which Fill leaves untouched on screen.
void Tshowrouletteform::wisbuttonClick()
{
    vulbuttonClick();
    model.aantalworpen = 0;
    model.bezit[0] = 0;
    aantallabel->setText(QStringLiteral("..."));
    schikken();
}

bool Tshowrouletteform::startsimuleren()
{
    zaaiuitklok();
    model.begin();
    bewerkbaar(false);
    vulbutton->setEnabled(false);
    // The first spin at once; the run only counts as started after this returns.
    tafel->actief = true;
    draai();
    // If the first spin already ends the game, the stop waits for the event loop. Called directly
    // it would come before the frame regards the run as started.
    if (model.afgelopen())
        QTimer::singleShot(0, this, [this] { StopbuttonClick(); });
    return true;
}

void Tshowrouletteform::volgendestap(bool)
{
    // A step that arrives while no run is busy is dropped, so no spin is added after a stop.
    if (!stand.bezig)
        return;
    draai();
    if (model.afgelopen())
        StopbuttonClick();
}

// One spin. The number r is -1 for the double zero, 0 for the single zero and otherwise the number
// on the table. The count, the balances and the bank are read after speel, because that call
// settles the bets.
void Tshowrouletteform::draai()
{
    const std::int32_t r = model.trek();
    worplabel->setText(r < 0 ? QStringLiteral("00") : QString::number(r));
    zetcel(nulcel, r == 0);
    if (model.dubbelnul)
        zetcel(dubbelnulcel, r == -1);
    model.speel(r);
    aantallabel->setText(QString::number(model.aantalworpen));
    toontafel();
    for (int i = 1; i <= roulettespelers; ++i)
        toonspeler(i);
    toonbank();
}

void Tshowrouletteform::stopsimuleren()
{
    Timer1->stop();
    bewerkbaar(true);
    // Noted before the model closes the run, so nothing that call changes can affect the answer.
    const bool opnieuw = model.spelersover() == 0;
    // A false result means the window is to be left: Fill is released and the form rejected, and
    // the rest of the clean-up is skipped.
    if (!model.afsluitensimulatie(bezitedit->value(), inzetedit->value())) {
        vulbutton->setEnabled(true);
        reject();
        return;
    }
    // With nobody left in the game the players get fresh amounts, so that a next run has something
    // to play with.
    if (opnieuw) {
        vulbuttonClick();
        aantallabel->setText(QStringLiteral("..."));
        schikken();
    }
    vulbutton->setEnabled(true);
    // Changing the flag does not repaint anything. The kiesspeler call for the checked player
    // does, and brings back the covered numbers in place of the last throw.
    tafel->actief = false;
    for (int i = 1; i <= roulettespelers; ++i)
        if (spelerknop[i]->isChecked())
            kiesspeler(i);
}

std::vector<tsimframe::tinfohint> Tshowrouletteform::infohints()
{
    // The hint points at the bar of player 7, or at the label in the same place when the bar is
    // hidden because the money is gone. The cast gives both branches one pointer type.
    QWidget* verloop = spelerbalk[7]->isVisible() ? spelerbalk[7] : static_cast<QWidget*>(spelerlabel[7]);
    return {{QStringLiteral("Roulette without risk.") + "\n" + "Choose your strategy, assets and stake." + "\n" +
                 "If you pause in the game, you can change your stake and/or strategy. You continue with the "
                 "amount you had before the pause." +
                 "\n" + "To start afresh, use the eraser.",
             nullptr, std::nullopt, false},
            {QStringLiteral("Choose a kind of game."), soortlijst[1], std::nullopt, false},
            {QStringLiteral("Give all players the same assets and stake."), vulbutton, std::nullopt, false},
            {QStringLiteral("Asset and stake for each player"), spelerbezit[10], std::nullopt, false},
            {QStringLiteral("The course of the game."), verloop, std::nullopt, true}};
}

} // namespace pm
