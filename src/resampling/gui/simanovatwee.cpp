// The two-factor page of the ANOVA simulation window: its controls, the sample picture with the
// shift buttons of columns, rows and cells, the table, the cell-means plot and its handlers.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/format.h"
#include "core/gui/maakwidget.h"
#include "core/numbers.h"
#include "core/taal.h"
#include "platform/symbolfont.h"
#include "resampling/anovatwee.h"
#include "resampling/gui/anovaformules.h"
#include "resampling/gui/anovasetup2.h"
#include "resampling/gui/simanova.h"
#include "core/gui/modaal.h"

namespace pm {

// Builds the widgets of the second page without texts or connections: zettekstenpagina1 fills in
// the texts and verbindpagina1 wires the handlers, and both need the widgets made here. The column
// of controls is filled first and hung in the right half of the splitter later, when that half
// exists.
void TsimanovaForm::maakpagina1()
{
    auto* hoofd = new QHBoxLayout(TabSheet1);
    hoofd->setContentsMargins(2, 2, 2, 2);
    // As on the first page, the controls stand above the table, right of the picture.
    auto* kolom = new QVBoxLayout;

    auto* balk = new QHBoxLayout;
    BitBtn10 = balkknop(TabSheet1, balk, "BitBtn10");
    BitBtn9 = balkknop(TabSheet1, balk, "BitBtn9");
    BitBtn12 = balkknop(TabSheet1, balk, "BitBtn12");
    helpbtn = balkknop(TabSheet1, balk, "helpbtn");
    SpeedButton1 = balkknop(TabSheet1, balk, "SpeedButton1");
    BitBtn8 = balkknop(TabSheet1, balk, "BitBtn8");
    balk->addStretch();
    kolom->addLayout(balk);

    // This box gets no layout of its own. Its labels and buttons are placed by legwaardenuit,
    // called at the end of zettekstenpagina1.
    GroupBox7 = maak<QGroupBox>(TabSheet1, "GroupBox7");
    for (auto [l, naam] : {std::pair{&Label2, "Label2"},
                           {&Label18, "Label18"},
                           {&Label25, "Label25"},
                           {&Label26, "Label26"},
                           {&Label5, "Label5"},
                           {&Label19, "Label19"},
                           {&Label20, "Label20"},
                           {&Label15, "Label15"},
                           {&Label21, "Label21"},
                           {&Label16, "Label16"}})
        *l = maak<QLabel>(GroupBox7, naam);
    BitBtn6 = tagknop(GroupBox7, "BitBtn6");
    BitBtn7 = tagknop(GroupBox7, "BitBtn7");
    Button2 = tagknop(GroupBox7, "Button2");
    kolom->addWidget(GroupBox7);

    GroupBox8 = maak<QGroupBox>(TabSheet1, "GroupBox8");
    auto* sim2 = new QGridLayout(GroupBox8);
    // The last argument is the number of samples the button asks for: 1 here, 1000 for Button1 and
    // 100 for Button6. verbindpagina1 reads it back from the "Tag" property.
    BitBtn2 = tagknop(GroupBox8, "BitBtn2", 1);
    SpeedButton3 = maak<QToolButton>(GroupBox8, "SpeedButton3");
    // Checkable, because the button's toggled signal starts and stops Timer1; a plain click button
    // would have no state to run by.
    SpeedButton3->setCheckable(true);
    Button1 = tagknop(GroupBox8, "Button1", 1000);
    Button6 = tagknop(GroupBox8, "Button6", 100);
    wisbuttontwo = tagknop(GroupBox8, "wisbuttontwo");
    Label11 = maak<QLabel>(GroupBox8, "Label11");
    Label8 = maak<QLabel>(GroupBox8, "Label8");
    Label11->setAlignment(Qt::AlignCenter);
    Label8->setAlignment(Qt::AlignCenter);
    sim2->addWidget(BitBtn2, 0, 0, 2, 1);
    sim2->addWidget(SpeedButton3, 0, 1);
    sim2->addWidget(Button1, 0, 2);
    sim2->addWidget(Button6, 1, 2);
    sim2->addWidget(wisbuttontwo, 1, 1);
    auto* teller = new QVBoxLayout;
    teller->addWidget(Label11);
    teller->addWidget(Label8);
    sim2->addLayout(teller, 0, 3, 2, 1);
    // This row holds the simulate box and, further down, the view box beside it.
    auto* simzicht = new QHBoxLayout;
    simzicht->addWidget(GroupBox8);
    kolom->addLayout(simzicht);

    GroupBox9 = maak<QGroupBox>(TabSheet1, "GroupBox9");
    auto* zicht = new QVBoxLayout(GroupBox9);
    CheckBox1 = maak<QCheckBox>(GroupBox9, "CheckBox1");
    CheckBox2 = maak<QCheckBox>(GroupBox9, "CheckBox2");
    Button7 = tagknop(GroupBox9, "Button7");
    // Hidden along with GroupBox6 until CheckBox1Click shows the two together.
    Button7->hide();
    zicht->addWidget(CheckBox1);
    zicht->addWidget(CheckBox2);
    zicht->addWidget(Button7, 0, Qt::AlignLeft);
    simzicht->addWidget(GroupBox9);

    Splitter2 = maak<QSplitter>(TabSheet1, "Splitter2");
    PaintBox5 = maak<tanovavak>(Splitter2, "PaintBox5");
    PaintBox5->setMinimumWidth(300);
    Splitter2->addWidget(PaintBox5);
    auto* rechts = new QWidget(Splitter2);
    auto* rk = new QVBoxLayout(rechts);
    rk->setContentsMargins(0, 0, 0, 0);
    // Adding the column to a layout that already belongs to a widget makes Qt move the column's
    // widgets from TabSheet1 to that widget, so the parents given above are only temporary.
    rk->addLayout(kolom);
    GroupBox1 = maak<QGroupBox>(rechts, "GroupBox1");
    auto* g1 = new QVBoxLayout(GroupBox1);
    // Six rows, the same number vulgrid2 fills, and six column widths in pixels, 498 together.
    DrawGrid2 = maakgrid(GroupBox1, "DrawGrid2", 6, {97, 38, 114, 129, 56, 64});
    g1->addWidget(DrawGrid2);
    rk->addWidget(GroupBox1, 0, Qt::AlignLeft);
    GroupBox6 = maak<QGroupBox>(rechts, "GroupBox6");
    auto* g6 = new QVBoxLayout(GroupBox6);
    PaintBox6 = maak<tanovavak>(GroupBox6, "PaintBox6");
    g6->addWidget(PaintBox6, 1);
    // The means plot starts hidden, and tekenmeans draws nothing as long as it is.
    GroupBox6->hide();
    rk->addWidget(GroupBox6, 1);

    GroupBox2 = maak<QGroupBox>(rechts, "GroupBox2");
    auto* g2 = new QVBoxLayout(GroupBox2);
    auto* kop = new QHBoxLayout;
    ComboBox2 = maak<QComboBox>(GroupBox2, "ComboBox2");
    CheckBox3 = maak<QCheckBox>(GroupBox2, "CheckBox3");
    Label24 = maak<QLabel>(GroupBox2, "Label24");
    kop->addWidget(ComboBox2);
    kop->addWidget(CheckBox3);
    kop->addStretch();
    kop->addWidget(Label24);
    g2->addLayout(kop);
    PaintBox3 = maak<tanovavak>(GroupBox2, "PaintBox3");
    g2->addWidget(PaintBox3, 1);
    rk->addWidget(GroupBox2, 1);
    Splitter2->addWidget(rechts);
    // The indexes follow the order in the splitter: 0 is the sample picture, 1 the half with
    // controls, table and plots. Equal factors share extra width evenly, while the sizes below set
    // the starting proportion of 700 to 600.
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 1);
    Splitter2->setSizes({700, 600});
    hoofd->addWidget(Splitter2, 1);

    // UpDown11 .. UpDown35, row by row; the shift buttons of columns and rows join them when the
    // page is drawn.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            // The stride is 5 whatever the number of columns in the model, so a cell keeps its tag
            // when the design changes. Counting from zero, row 2 and column 3 give tag 100 + 10 +
            // 3 = 113 and the name UpDown24. Code that turns a tag back into a cell has to use the
            // same 100 and 5.
            auto* c = new tupdown(PaintBox5, 100 + 5 * i + j);
            c->setObjectName(QStringLiteral("UpDown%1").arg(11 + 5 * i + j));
            c->hide();
            celknoppen[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = c;
        }
}

// Sets the fixed texts only; the values beside the captions come from toontwoanova.
void TsimanovaForm::zettekstenpagina1()
{
    GroupBox7->setTitle(QStringLiteral("Settings"));
    Label2->setText(QStringLiteral("Number of rows"));
    Label25->setText(QStringLiteral("Number of columns"));
    Label5->setText(QStringLiteral("Number of observations\nfor each cell"));
    Label20->setText(QString(QChar(0x03BC)) + QStringLiteral(" ="));
    // In the Symbol font the letter s is the small sigma; the conversion gives the Unicode
    // character, so the label can keep its normal font.
    Label21->setText(symbolToUnicode(QStringLiteral("s")) + QStringLiteral(" ="));
    BitBtn6->setText(QStringLiteral("Settings"));
    BitBtn7->setText(QStringLiteral("Shifts 0"));
    Button2->setText(QStringLiteral("Formulas"));
    GroupBox8->setTitle(QStringLiteral("Simulate"));
    BitBtn2->setText(QStringLiteral("Random\nnumbers"));
    SpeedButton3->setText(QStringLiteral("Run"));
    SpeedButton3->setToolTip(QStringLiteral("Run"));
    Button1->setText(QStringLiteral("1000 X"));
    Button6->setText(QStringLiteral("100 X"));
    wisbuttontwo->setText(QStringLiteral("Clear"));
    Label11->setText(QStringLiteral("Sample"));
    GroupBox9->setTitle(QStringLiteral("View"));
    CheckBox1->setText(QStringLiteral("Draw means"));
    CheckBox2->setText(QStringLiteral("Interaction"));
    Button7->setText(QStringLiteral("Switch"));
    GroupBox1->setTitle(QStringLiteral("ANOVA Table"));
    GroupBox6->setTitle(QStringLiteral("Means"));
    GroupBox2->setTitle(QStringLiteral("Distribution of statistic (F-Distribution)"));
    // The order matters: ComboBox2Change passes the index straight to kieseffect, so 0 is rows, 1
    // columns and 2 interaction. Adding the first items to an empty box also emits
    // currentIndexChanged, which runs that handler if the box is already connected.
    ComboBox2->addItems(
        {QStringLiteral("No row effect"), QStringLiteral("No column effect"), QStringLiteral("No interaction")});
    CheckBox3->setText(QStringLiteral("Separators"));
    // Must follow the captions above, since the place of the values depends on the widest of them.
    legwaardenuit(GroupBox7, {{Label2, Label18}, {Label25, Label26}, {Label5, Label19}}, Label20, Label15, Label21,
                  Label16, {BitBtn6, BitBtn7, Button2});
}

void TsimanovaForm::verbindpagina1()
{
    // One handler serves the three buttons; the tag is read at the moment of the click.
    for (QPushButton* k : {BitBtn2, Button1, Button6})
        connect(k, &QPushButton::clicked, this, [this, k] { BitBtn2Click(k->property("Tag").toInt()); });
    // Uses toggled and not clicked, so the timer also stops when code, and not the user, releases
    // the button.
    connect(SpeedButton3, &QToolButton::toggled, this, [this](bool aan) { aan ? Timer1->start() : Timer1->stop(); });
    connect(wisbuttontwo, &QPushButton::clicked, this, [this] { wisbuttontwoClick(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { tekentwoanovas(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    // Connects the 25 cell buttons, including those outside the current design, so a larger design
    // needs no new connections. The tag tells the handler which cell was meant.
    for (auto& rij : celknoppen)
        for (tupdown* k : rij)
            connect(k, &tupdown::geklikt, this, [this](int tag, bool r) { UpDown1Click(tag, r); });
    PaintBox5->opnieuw = [this] { tekentwoanova(); };
    PaintBox6->opnieuw = [this] { tekenmeans(); };
    PaintBox3->opnieuw = [this] { tekentwoanovas(); };
    PaintBox3->muisneer = [this](QMouseEvent* e) { PaintBox3MouseDown(e->position().toPoint().x()); };
    PaintBox3->muisbeweeg = [this](QMouseEvent* e) { PaintBox3MouseMove(e->position().toPoint().x()); };
    PaintBox3->muisop = [this](QMouseEvent*) { schuifloslaten(); };
    PaintBox5->muisbeweeg = [this](QMouseEvent*) { PaintBox5->unsetCursor(); };
}

// Brings the whole page in line with the model and the collected outcomes. Handlers that change
// more than one panel end here.
void TsimanovaForm::toontwoanova()
{
    const t_twoanova& m = sim.model2();
    Label18->setText(QString::number(m.rijen));
    Label26->setText(QString::number(m.kolommen));
    Label19->setText(QString::number(m.percel));
    Label15->setText(geefgetal(-1, m.mu));
    Label16->setText(geefgetal(-1, m.sigma));
    Label8->setText(QString::number(sim.uitkomsten2.size()));
    vulgrid2();
    tekentwoanova();
    // Comes after the sample picture, so with the means plot visible its picture replaces the
    // sample picture in uitvoerbeeld.
    tekenmeans();
    tekentwoanovas();
}

void TsimanovaForm::vulgrid2()
{
    const t_twoanova& m = sim.model2();
    vulanovagrid(DrawGrid2, 6, [&m](int k, int r) { return geefcel2(m, k, r, false); });
}

// Shows the shift buttons that fit the design, draws the sample picture and then moves the buttons
// to the places the drawing reports. The buttons can only be moved after drawing, because the grid
// comes out of it.
void TsimanovaForm::tekentwoanova()
{
    if (!twoanovamodel)
        return;
    t_twoanova& m = sim.model2();
    zetknoppenop(PaintBox5);
    const std::int32_t r = m.rijen, c = m.kolommen;
    // The ten buttons are shared out as columns first, then rows. With 2 rows and 3 columns, 0 to
    // 2 belong to the columns, 3 and 4 to the rows, and 5 to 9 are hidden.
    for (int i = 0; i < 10; ++i)
        groepknoppen[static_cast<std::size_t>(i)]->setVisible(i < r + c);
    // Cell shifts are offered only while the interaction box is ticked, and only for cells inside
    // the design.
    const bool interactie = CheckBox2->isChecked();
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            celknoppen[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]->setVisible(interactie && i < r &&
                                                                                             j < c);
    if (PaintBox5->width() < 2)
        return;
    // The pm:: is needed: inside the class the bare name finds this method, which takes no
    // arguments, and hides the free function.
    rooster2 = pm::tekentwoanova(PaintBox5->beeld, PaintBox5->size(), m);
    const tanova2rooster& g = rooster2;
    letterhoogte = QFontMetrics(anovabeeldfont(), &PaintBox5->beeld).height();
    for (std::int32_t j = 0; j < c && j < static_cast<std::int32_t>(g.kolomknoppen.size()); ++j)
        groepknoppen[static_cast<std::size_t>(j)]->move(g.kolomknoppen[static_cast<std::size_t>(j)]);
    for (std::int32_t i = 0; i < r && c + i < 10; ++i) {
        tupdown* k = groepknoppen[static_cast<std::size_t>(c + i)];
        const QPoint p = g.rijknoppen[static_cast<std::size_t>(i)];
        // The reported point is the button's top right corner, so the width is taken off: x = 50
        // with a button 30 wide puts its left side at 20.
        k->move(p.x() - k->width(), p.y());
    }
    for (std::int32_t i = 0; i < r; ++i)
        for (std::int32_t j = 0; j < c; ++j) {
            tupdown* k = celknoppen[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            // The cells lie in one flat list; m.cel turns row and column into the index.
            const QPoint p = g.cellen[m.cel(i, j)].knop;
            k->move(p.x() - k->width(), p.y());
        }
    // QImage shares its pixels until one side is written to, so this copy costs little and keeps
    // its content when the box is drawn again.
    uitvoerbeeld = PaintBox5->beeld;
    PaintBox5->update();
}

void TsimanovaForm::tekenmeans()
{
    // isVisible is also false when a parent is hidden, so nothing is drawn, and uitvoerbeeld stays
    // as it is, while another tab is in front.
    if (!twoanovamodel || !GroupBox6->isVisible() || PaintBox6->width() < 2)
        return;
    pm::tekenmeans(PaintBox6->beeld, PaintBox6->size(), sim.model2());
    uitvoerbeeld = PaintBox6->beeld;
    PaintBox6->update();
}

void TsimanovaForm::BitBtn2Click(std::int32_t tag)
{
    maaktwoanova(tag);
}

// Does nothing during a burst. Otherwise it stops the timer before clearing the outcomes and then
// asks for one new sample, so the page does not stay empty.
void TsimanovaForm::wisbuttontwoClick()
{
    if (stootbezig())
        return;
    stoptimer();
    sim.wis2();
    maaktwoanova(1);
}

void TsimanovaForm::BitBtn7Click()
{
    if (stootbezig())
        return;
    sim.verschuivingennultwee();
    toontwoanova();
}

void TsimanovaForm::BitBtn6Click()
{
    if (stootbezig())
        return;
    // The dialog deletes itself when it closes.
    QPointer<Tanovasetup2form> venster = new Tanovasetup2form(sim, this);
    venster->prepareform();
    if (toonmodaal(*venster) == mrOk)
        toontwoanova();
}

// Hands the sums of squares of the current sample to the formula window as text with four
// decimals: rows, columns, interaction, error and total. The window lives on the stack and is gone
// when the method ends.
void TsimanovaForm::Button2Click()
{
    const t_twoanova& m = sim.model2();
    Tanovaformulesform venster(this);
    venster.soort = 2;
    const auto getal = [](long double x) { return format(QStringLiteral("%.4f"), {x}); };
    venster.tekstssa = getal(m.ssrijen);
    venster.tekstssb = getal(m.sskolommen);
    venster.tekstssab = getal(m.ssinteractie);
    venster.tekstsse = getal(m.ssfout);
    venster.tekstsst = getal(m.sstotaal);
    toonmodaal(venster);
}

void TsimanovaForm::ComboBox2Change()
{
    sim.kieseffect(ComboBox2->currentIndex());
    toontwoanova();
}

void TsimanovaForm::CheckBox1Click()
{
    const bool aan = CheckBox1->isChecked();
    GroupBox6->setVisible(aan);
    // Both visibilities are set before the drawing call, because tekenmeans returns at once when
    // its box is hidden.
    Button7->setVisible(aan);
    tekenmeans();
}

void TsimanovaForm::CheckBox2Click()
{
    // A full refresh, since it is tekentwoanova that shows or hides the cell buttons according to
    // this box.
    toontwoanova();
}

void TsimanovaForm::Button7Click()
{
    t_twoanova& m = sim.model2();
    // The choice is kept in the model and not in the window. No sample changes, so redrawing the
    // means plot is enough.
    m.kleurlijnen = !m.kleurlijnen;
    tekenmeans();
}

} // namespace pm
