// The regression-to-the-mean page of the regression-lines window.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/formuletekst.h"
#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/scales.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "platform/tcolor.h"
#include "stattests/gui/regresptform.h"

namespace pm {

namespace {

// These values keep red in the lowest byte and blue in the highest: 0xFFFF00 is blue plus green,
// thus aqua, where an RGB reading would give yellow. Pass them through tcolorToQColor before
// handing them to Qt.
constexpr TColor aqua = 0xFFFF00;
constexpr TColor fuchsia = 0xFF00FF;
constexpr TColor zilver = 0xC0C0C0;
constexpr TColor groen = 0x008000;

// Columns 0 to 2 depend on the grouping: the grouped score comes first and the other one is split
// into lower and higher. The means in columns 4 and 5 stay in the order score 1, score 2 either
// way. The line breaks need the taller header set in bouwgemiddelde.
QString kop(std::int32_t kol, bool perscore1)
{
    const QString eerste = perscore1 ? QStringLiteral("score 1") : QStringLiteral("score 2");
    const QString ander = perscore1 ? QStringLiteral("score 2") : QStringLiteral("score 1");
    switch (kol) {
    case 0: return eerste;
    case 1: return ander + QStringLiteral("\nLower");
    case 2: return ander + QStringLiteral("\nHigher");
    case 3: return QStringLiteral("Total");
    case 4: return QStringLiteral("score 1\nMean");
    case 5: return QStringLiteral("score 2\nMean");
    default: return QStringLiteral("Difference\n(2) - (1)");
    }
}

} // namespace

// Controls get their texts and starting values first and their connections last, so that setValue
// and setChecked in here do not run handlers that expect a sample. Keep new connections at the end
// for the same reason.
void TregresptForm::bouwgemiddelde()
{
    auto* l = new QVBoxLayout(LMDTabSheet1);
    auto* boven = new QHBoxLayout;
    l->addLayout(boven);
    auto* model = new QGridLayout;
    boven->addLayout(model, 2);
    Label28 = new QLabel(LMDTabSheet1);
    Label29 = new QLabel(LMDTabSheet1);
    Label30 = new QLabel(QStringLiteral(" + "), LMDTabSheet1);
    Label31 = new QLabel(LMDTabSheet1);
    model->addWidget(Label28, 0, 0);
    model->addWidget(Label29, 0, 1);
    model->addWidget(Label30, 0, 2);
    model->addWidget(Label31, 0, 3);
    GroupBox4 = new QGroupBox(LMDTabSheet1);
    GroupBox3 = new QGroupBox(LMDTabSheet1);
    model->addWidget(GroupBox4, 1, 0, 1, 2);
    model->addWidget(GroupBox3, 1, 2, 1, 2);
    RVSpinEdit3 = new tkansedit(GroupBox4);
    RVSpinEdit4 = new tkansedit(GroupBox4);
    RVSpinEdit1 = new tkansedit(GroupBox3);
    RVSpinEdit2 = new tkansedit(GroupBox3);
    // Talent starts at mean 40 and deviation 10, luck at 40 and 15, which puts the mean success of
    // the model at 40 + 40 = 80. The list is used again below to connect the same four edits.
    const std::pair<tkansedit*, long double> velden[] = {
        {RVSpinEdit3, 40}, {RVSpinEdit4, 10}, {RVSpinEdit1, 40}, {RVSpinEdit2, 15}};
    for (auto [e, start] : velden) {
        e->setRange(-1000, 1000);
        e->setStep(1);
        e->setDecimals(2);
        e->setValue(start);
    }
    for (QGroupBox* g : {GroupBox4, GroupBox3}) {
        auto* gl = new QGridLayout(g);
        gl->addWidget(new QLabel(QStringLiteral("μ"), g), 0, 0);
        gl->addWidget(new QLabel(QStringLiteral("σ"), g), 1, 0);
        gl->addWidget(g == GroupBox4 ? RVSpinEdit3 : RVSpinEdit1, 0, 1);
        gl->addWidget(g == GroupBox4 ? RVSpinEdit4 : RVSpinEdit2, 1, 1);
    }
    Button2 = new QPushButton(LMDTabSheet1);
    model->addWidget(Button2, 2, 0, 1, 2);

    GroupBox7 = new QGroupBox(LMDTabSheet1);
    boven->addWidget(GroupBox7, 2);
    auto* vergelijking = new QVBoxLayout(GroupBox7);
    Label20 = new QLabel(GroupBox7);
    Label26 = new QLabel(GroupBox7);
    Label27 = new QLabel(GroupBox7);
    PaintBox6 = new tptvlak(GroupBox7);
    PaintBox6->setMinimumHeight(22);
    for (QWidget* w : std::initializer_list<QWidget*>{Label20, Label26, Label27, PaintBox6})
        vergelijking->addWidget(w);
    // paintEvent paints no background for a box with opteken, so the lambda first fills it with
    // the window colour. The formula stays empty until modelvergelijkingen has accepted a model.
    PaintBox6->opteken = [this](QPainter& c) {
        c.fillRect(PaintBox6->rect(), PaintBox6->palette().window());
        c.setPen(Qt::black);
        int xuit = 0;
        if (!modeltekst.rho2.isEmpty())
            tekenformule(0, 3, c, xuit, modeltekst.rho2);
    };

    // The view choices take a row of their own: beside the model they would not fit a small screen.
    GroupBox6 = new QGroupBox(LMDTabSheet1);
    l->addWidget(GroupBox6);
    auto* beeld = new QGridLayout(GroupBox6);
    Label32 = new QLabel(GroupBox6);
    Label33 = new QLabel(GroupBox6);
    // Pointers to the members let one loop create the buttons and store them in their named
    // fields; the connections below go through the same array.
    QRadioButton** radio[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5, &RadioButton6};
    beeld->addWidget(Label32, 0, 0);
    for (int i = 0; i < 6; ++i) {
        *radio[i] = new QRadioButton(GroupBox6);
        // Fills two columns of three below the heading: i = 4, RadioButton5, lands in row 1 + 1 =
        // 2 and column 1.
        beeld->addWidget(*radio[i], 1 + i % 3, i / 3);
    }
    CheckBox4 = new QCheckBox(GroupBox6);
    CheckBox5 = new QCheckBox(GroupBox6);
    CheckBox6 = new QCheckBox(GroupBox6);
    beeld->addWidget(CheckBox4, 1, 2);
    beeld->addWidget(CheckBox5, 2, 2);
    beeld->addWidget(CheckBox6, 3, 2);
    beeld->addWidget(Label33, 0, 3);
    LMDCheckBox1 = new QCheckBox(GroupBox6);
    LMDCheckBox2 = new QCheckBox(GroupBox6);
    beeld->addWidget(LMDCheckBox1, 1, 3);
    beeld->addWidget(LMDCheckBox2, 2, 3);

    auto* balk = new QVBoxLayout;
    boven->addLayout(balk);
    BitBtn11 = knop(LMDTabSheet1, QStringLiteral("Uitvoer"));
    BitBtn12 = knop(LMDTabSheet1, QStringLiteral("Info"));
    BitBtn13 = knop(LMDTabSheet1, QStringLiteral("Sluiten"));
    BitBtn14 = knop(LMDTabSheet1, QStringLiteral("Help"));
    editorbutton5 = new QToolButton(LMDTabSheet1);
    editorbutton5->setText(QStringLiteral("Lesson"));
    for (QToolButton* k : {BitBtn11, BitBtn12, BitBtn13, BitBtn14, editorbutton5})
        balk->addWidget(k);
    balk->addStretch(1);

    GroupBox5 = new QGroupBox(LMDTabSheet1);
    l->addWidget(GroupBox5, 1);
    auto* resultaat = new QVBoxLayout(GroupBox5);
    ScrollBox1 = new QScrollArea(GroupBox5);
    // The chart is given the height of the viewport, so there is nothing to scroll vertically.
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page sets the chart's size itself. A resizable widget would be fitted to the viewport,
    // and the horizontal scrolling would be lost.
    ScrollBox1->setWidgetResizable(false);
    // Created without a parent because setWidget takes ownership.
    PaintBox4 = new tptvlak(nullptr);
    ScrollBox1->setWidget(PaintBox4);
    resultaat->addWidget(ScrollBox1, 1);
    // Only the exposed slots are drawn: the chart is many screens wide.
    PaintBox4->opteken = [this](QPainter& c) { tekengemiddelde(c, PaintBox4->bloot); };

    auto* onder = new QHBoxLayout;
    resultaat->addLayout(onder, 1);
    PaintBox5 = new tptvlak(GroupBox5);
    onder->addWidget(PaintBox5, 2);
    SpeedButton5 = knop(GroupBox5, QStringLiteral("Volgorde wijzigen"));
    onder->addWidget(SpeedButton5, 0, Qt::AlignTop);
    // The four rows are the three thirds and the total. The column count is provisional:
    // vulgemiddeldetabel makes it 4 or 7.
    DrawGrid2 = new QTableWidget(4, 4, GroupBox5);
    DrawGrid2->verticalHeader()->hide();
    DrawGrid2->horizontalHeader()->setMinimumHeight(36);
    DrawGrid2->verticalHeader()->setDefaultSectionSize(24);
    DrawGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    onder->addWidget(DrawGrid2, 2);
    SpeedButton6 = knop(GroupBox5, QStringLiteral("Volgorde wijzigen"));
    onder->addWidget(SpeedButton6, 0, Qt::AlignTop);

    LMDTabSheet1->setWindowTitle(QStringLiteral("Regression to the mean"));
    Button2->setText(QStringLiteral("New Sample"));
    GroupBox4->setTitle(QStringLiteral("Talent"));
    GroupBox3->setTitle(QStringLiteral("Luck"));
    GroupBox7->setTitle(QStringLiteral("Equation regression lines model"));
    GroupBox5->setTitle(QStringLiteral("Result"));
    GroupBox6->setTitle(QStringLiteral("View"));
    Label32->setText(QStringLiteral("Graph"));
    Label33->setText(QStringLiteral("Table"));
    Label28->setText(QStringLiteral("Success = "));
    Label29->setText(QStringLiteral("Talent"));
    Label31->setText(QStringLiteral("Luck"));
    LMDCheckBox1->setText(QStringLiteral("Show regression line"));
    LMDCheckBox2->setText(QStringLiteral("Show mean"));
    RadioButton1->setText(QStringLiteral("In order number"));
    RadioButton2->setText(QStringLiteral("In order total first attempt"));
    RadioButton3->setText(QStringLiteral("In order total second attempt"));
    RadioButton4->setText(QStringLiteral("In order luck first attempt"));
    RadioButton5->setText(QStringLiteral("In order luck second attempt"));
    RadioButton6->setText(QStringLiteral("In order talent"));
    CheckBox4->setText(QStringLiteral("Show talent"));
    CheckBox5->setText(QStringLiteral("Show luck"));
    CheckBox6->setText(QStringLiteral("Show rank order\r\nper attempt"));
    RadioButton1->setChecked(true);

    // Redraws the plot when the box has changed size since the last picture. The update that
    // tekenplot requests leads to one more paint, which finds equal sizes and stops there. Changes
    // of data or choices do not alter the size, so their handlers call tekenplot themselves.
    PaintBox5->opverf = [this] {
        if (PaintBox5->scherm.size() != PaintBox5->size())
            tekenplot();
    };
    // Editing a parameter renews the equations at once, but the sample, chart and table wait for
    // Button2.
    for (auto [e, start] : velden)
        connect(e, &tkansedit::valueChanged, this, [this] { modelvergelijkingen(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(LMDCheckBox1, &QCheckBox::toggled, this, [this] { LMDCheckBox1Change(); });
    connect(LMDCheckBox2, &QCheckBox::toggled, this, [this] { LMDCheckBox1Change(); });
    // Switching the order toggles two buttons, one off and one on; testing aan leaves a single
    // repaint.
    for (QRadioButton** r : radio)
        connect(*r, &QRadioButton::toggled, this, [this](bool aan) {
            if (aan)
                RadioButton1Click();
        });
    for (QCheckBox* k : {CheckBox4, CheckBox5, CheckBox6})
        connect(k, &QCheckBox::toggled, this, [this] { RadioButton1Click(); });
    // The output button shares its handler with the Residual plot page.
    connect(BitBtn11, &QToolButton::clicked, this, [this] { BitBtn17Click(); });
    connect(BitBtn12, &QToolButton::clicked, this, [this] { BitBtn12Click(); });
    connect(BitBtn13, &QToolButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn14, &QToolButton::clicked, this, [this] { infobuttonClick(); });
}

// Prepares the first sample without drawing the plot, which follows when PaintBox5 first paints
// and finds no picture of its size.
void TregresptForm::regressiegemiddelde()
{
    // The first run of prepareform: grouping by score 1, axes in order.
    assenomgekeerd = false;
    groeperscore1 = true;
    tgemiddeldemodel m{RVSpinEdit3->value(), RVSpinEdit4->value(), RVSpinEdit1->value(), RVSpinEdit2->value()};
    // If the values in the edits are refused, a default tgemiddeldemodel is tried instead, without
    // a message to the user.
    if (!naarmidden.simuleer(m))
        naarmidden.simuleer({});
    vulgemiddeldetabel();
}

void TregresptForm::toongemiddeldemodel()
{
    modelvergelijkingen();
}

void TregresptForm::modelvergelijkingen()
{
    const tgemiddeldemodel m{RVSpinEdit3->value(), RVSpinEdit4->value(), RVSpinEdit1->value(), RVSpinEdit2->value()};
    // The pm:: is needed: inside this class the plain name finds the member function without
    // parameters, which hides the free function.
    const tmodelteksten t = pm::modelvergelijkingen(m);
    // With a σ of 0 or less the equations keep their texts.
    if (!t.ok)
        return;
    // The three labels and the formula of PaintBox6 are replaced together, so the texts on screen
    // belong to one model.
    modeltekst = t;
    Label20->setText(t.label20);
    Label26->setText(t.label26);
    Label27->setText(t.label27);
    PaintBox6->update();
}

// Translates a position in the chart into an index in personen, following the checked order
// button. If orders[sleutelscore1] began with 7, 2, then under RadioButton2 slot 0 would show
// person index 7, drawn as number 8. RadioButton1 is not in the list, so its slots keep the
// person's own number, as does a slot beyond the end of the chosen order.
std::int32_t TregresptForm::persooninslot(std::int32_t j) const
{
    const std::pair<QRadioButton*, std::int32_t> keuzes[] = {{RadioButton2, sleutelscore1},
                                                             {RadioButton3, sleutelscore2},
                                                             {RadioButton4, sleutelgeluk1},
                                                             {RadioButton5, sleutelgeluk2},
                                                             {RadioButton6, sleuteltalent}};
    for (auto [r, sleutel] : keuzes)
        if (r->isChecked() && j < std::int32_t(naarmidden.orders[sleutel].size()))
            return naarmidden.orders[sleutel][j];
    return j;
}

// Draws for each exposed slot one person's two attempts side by side, each as a black total line
// with optional talent and luck lines next to it. It runs inside the paint of PaintBox4 and
// therefore reads the sample without changing it.
void TregresptForm::tekengemiddelde(QPainter& c, const QRect& bloot)
{
    const std::int32_t n = std::int32_t(naarmidden.personen.size());
    const std::int32_t breedte = resultaatbreedte(gemiddelden, schermgrootte().width());
    const std::int32_t hoogte = std::max(ScrollBox1->viewport()->height(), 60);
    // The slot positions below assume the virtual size that RadioButton1Click computes in the same
    // way. If the box differs, for example after the viewport changed height, it is corrected
    // first; the next paint finds matching sizes and draws.
    if (PaintBox4->width() != breedte || PaintBox4->height() != hoogte) {
        PaintBox4->resize(breedte, hoogte);
        return; // the resize paints again
    }
    c.fillRect(bloot, Qt::white);
    if (n == 0)
        return;
    // The bottom 20 pixels are kept for the person numbers. Since y grows downward, heights are
    // subtracted from this base line, and a negative talent or luck extends below it.
    const std::int32_t y0 = hoogte - 20;
    const long double k = resultaatschaal(hoogte, naarmidden.grootste);
    const QFontMetrics fm(c.font());
    const bool talent = CheckBox4->isChecked(), geluk = CheckBox5->isChecked(), rang = CheckBox6->isChecked();
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to pass the edge after
    // it: left 100 and width 50 give right() = 149 and an edge of 150.
    const auto [eerste, laatste] = resultaatslots(bloot.left(), bloot.right() + 1, n, breedte);
    for (std::int32_t j = eerste; j <= laatste; ++j) {
        const tresultaatslot s = resultaatslot(j, n, breedte);
        c.setPen(QPen(tcolorToQColor(zilver), 1));
        c.drawLine(s.x2, 0, s.x2, hoogte);
        const std::int32_t p = persooninslot(j);
        const tproefpersoon& q = naarmidden.personen[p];
        // Talent and luck are rounded separately and the total line uses t + l1, so it is exactly
        // as long as the two parts together. Parts of 100.4 and 50.4 pixels give 100 + 50 = 150,
        // whereas rounding their sum of 100.8 + 50 would already differ by one.
        const int t = int(roundHalfEven(q.talent * k)), l1 = int(roundHalfEven(q.geluk1 * k)),
                  l2 = int(roundHalfEven(q.geluk2 * k));
        c.setPen(Qt::black);
        const QString nummer = QString::number(p + 1);
        // Centres the number in its slot: borders 100 and 140 with a text 12 wide give x = (240 -
        // 12) / 2 = 114. drawText takes the base line as y, hence the added ascent.
        c.drawText((s.x1 + s.x2 - fm.horizontalAdvance(nummer)) / 2, y0 + 2 + fm.ascent(), nummer);
        // Talent is drawn 3 pixels left of each attempt and luck 3 pixels right, which leaves the
        // middle free for the total. The talent height t is the same for both attempts, as the
        // person keeps one talent.
        if (talent) {
            c.setPen(QPen(tcolorToQColor(aqua), 2));
            c.drawLine(s.a - 3, y0, s.a - 3, y0 - t);
            c.drawLine(s.b - 3, y0, s.b - 3, y0 - t);
            // A small square on top marks the quantity by which the chart is ordered. Talent gets
            // it at both attempts; luck and total, further down, get it at the one attempt that
            // supplies the order.
            if (RadioButton6->isChecked()) {
                c.fillRect(s.a - 6, y0 - t - 3, 6, 6, tcolorToQColor(aqua));
                c.fillRect(s.b - 6, y0 - t - 3, 6, 6, tcolorToQColor(aqua));
            }
        }
        if (geluk) {
            c.setPen(QPen(tcolorToQColor(fuchsia), 2));
            c.drawLine(s.a + 3, y0, s.a + 3, y0 - l1);
            c.drawLine(s.b + 3, y0, s.b + 3, y0 - l2);
            if (RadioButton4->isChecked())
                c.fillRect(s.a + 4, y0 - l1 - 3, 6, 6, tcolorToQColor(fuchsia));
            if (RadioButton5->isChecked())
                c.fillRect(s.b + 4, y0 - l2 - 3, 6, 6, tcolorToQColor(fuchsia));
        }
        c.setPen(QPen(Qt::black, 2));
        c.drawLine(s.a, y0, s.a, y0 - t - l1);
        c.drawLine(s.b, y0, s.b, y0 - t - l2);
        if (RadioButton2->isChecked())
            c.fillRect(s.a - 3, y0 - t - l1 - 3, 6, 6, Qt::black);
        if (RadioButton3->isChecked())
            c.fillRect(s.b - 3, y0 - t - l2 - 3, 6, 6, Qt::black);
        if (rang) {
            // Subtracting from n reverses the stored rank: with 300 persons a stored 299 is shown
            // as 1 and a stored 0 as 300. The number is placed above the top of its total line.
            const QString r1 = QString::number(n - naarmidden.rang1[p]);
            const QString r2 = QString::number(n - naarmidden.rang2[p]);
            c.drawText(s.a - fm.horizontalAdvance(r1) / 2, y0 - t - l1 - 17 + fm.ascent(), r1);
            c.drawText(s.b - fm.horizontalAdvance(r2) / 2, y0 - t - l2 - 17 + fm.ascent(), r2);
        }
    }
}

// Draws the scatter plot of the two scores into a new picture and hands that to PaintBox5. It
// reads the sample, assenomgekeerd and LMDCheckBox1, so a handler that changes one of these has to
// call it.
void TregresptForm::tekenplot()
{
    // A box without area cannot hold a picture; the paint hook of PaintBox5 asks again once the
    // box has a size.
    if (PaintBox5->width() <= 0 || PaintBox5->height() <= 0)
        return;
    QImage beeld(PaintBox5->size(), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter c(&beeld);
    t_assen& a = gemiddeldeassen;
    // The axes are a member and outlive the local painter, so this pointer is cleared again before
    // the function ends.
    a.canvas = &c;
    a.horizontaal.aantalintervallen = 5;
    long double lo = 0, tweede = 0;
    std::int32_t aantal = 0;
    schaalbereik(0, 0, naarmidden.grootste, lo, tweede, aantal);
    // schaalbereik hands back the first tick, the second tick and the number of intervals, from
    // which the top follows: 0, 20 and 7 give 0 + 7 * 20 = 140.
    const long double hoogste = lo + aantal * (tweede - lo);
    // Both axes get the same range. That makes the corner-to-corner line the line of equal scores,
    // and lets the axes be swapped without a change of scale.
    for (t_as* as : {&a.horizontaal, &a.verticaal}) {
        as->minimum = lo;
        // With 0 intervals hoogste equals lo; the range then becomes lo to lo + 1 with one
        // interval, so that it does not have zero length.
        as->maximum = hoogste > lo ? hoogste : lo + 1;
        as->aantalintervallen = std::max(aantal, 1);
        as->gelijkeintervallen = 1;
    }
    a.horizontaal.horizontaal = 1;
    a.verticaal.horizontaal = 0;
    a.zethoogte();
    const int lh = a.teksthoogte;
    const int w = a.verticaal.labelbreedte(c);
    const QFontMetrics fm(c.font());
    // Three text lines are reserved below the axis: a text height of 15 in a picture 300 high puts
    // the axis at 300 - 45 = 255. The left margin is twice the width of the vertical labels.
    const int onder = beeld.height() - 3 * lh;
    const int rechts = beeld.width() - fm.horizontalAdvance(QStringLiteral("10000"));
    a.verticaal.links = a.verticaal.rechts = 2 * w;
    a.verticaal.boven = 10;
    a.verticaal.onder = onder;
    a.horizontaal.links = 2 * w;
    a.horizontaal.rechts = rechts;
    a.horizontaal.boven = a.horizontaal.onder = onder;
    const QString t1 = QStringLiteral("score 1"), t2 = QStringLiteral("score 2");
    c.setPen(Qt::black);
    a.horizontaal.teken(c, 1, 1, assenomgekeerd ? t2 : t1);
    a.verticaal.teken(c, 1, 1, assenomgekeerd ? t1 : t2);
    c.drawRect(QRect(QPoint(2 * w, 10), QPoint(rechts, onder)));
    // The line of equal scores. With the axes unswapped, a person above it did better at the
    // second attempt than at the first.
    c.drawLine(a.horizontaal.pixel(lo), a.verticaal.pixel(lo), a.horizontaal.pixel(a.horizontaal.maximum),
               a.verticaal.pixel(a.verticaal.maximum));
    // White filling lets a later circle cover an earlier one and the diagonal, so outlines stay
    // readable in a dense cloud. The regression line is drawn afterwards to lie on top.
    c.setBrush(Qt::white);
    for (const tproefpersoon& p : naarmidden.personen) {
        const long double x = assenomgekeerd ? p.score2 : p.score1, y = assenomgekeerd ? p.score1 : p.score2;
        c.drawEllipse(QPoint(a.horizontaal.pixel(x), a.verticaal.pixel(y)), 5, 5);
    }
    QFont vet = c.font();
    vet.setBold(true);
    c.setFont(vet);
    const QFontMetrics vm(vet);
    const int teksty = beeld.height() - (vm.height() + 5);
    QString tekst = naarmidden.tekstr;
    if (LMDCheckBox1->isChecked()) {
        // The line has to predict whichever score is vertical: b21 and a21 give score 2 from score
        // 1, b12 and a12 the reverse. These are two different lines, so swapping the axes cannot
        // reuse the same coefficients.
        const long double b = assenomgekeerd ? naarmidden.b12 : naarmidden.b21;
        const long double k = assenomgekeerd ? naarmidden.a12 : naarmidden.a21;
        c.setPen(QPen(tcolorToQColor(groen), 2));
        // Height of the line in pixels at score x: slope 0.3 and constant 56 give 0.3 * 80 + 56 =
        // 80 at a score of 80, which the vertical axis then converts.
        const auto py = [&](long double x) { return lijnpixel(a.verticaal.pixelreeel(b * x + k)); };
        tekenlijnbinnen(a.horizontaal.pixel(0), py(0), a.horizontaal.pixel(a.horizontaal.maximum),
                        py(a.horizontaal.maximum), 10, onder, c);
        // The equation of the line shown takes the place of the text tekstr under the plot.
        tekst = assenomgekeerd ? naarmidden.tekstscore1 : naarmidden.tekstscore2;
        c.setPen(Qt::black);
    }
    c.drawText(2 * w, teksty + vm.ascent(), tekst);
    a.canvas = nullptr;
    // End the painter before copying the image: QImage shares its pixels on a copy, but has to
    // duplicate them while a painter is still active on it.
    c.end();
    PaintBox5->scherm = beeld;
    PaintBox5->update();
}

void TregresptForm::vulgemiddeldetabel()
{
    // LMDCheckBox2 adds the three columns with the two means and their difference. Going back to 4
    // columns deletes the cells in the others, which is why zet below may have to create them
    // anew.
    const int kolommen = LMDCheckBox2->isChecked() ? 7 : 4;
    DrawGrid2->setColumnCount(kolommen);
    QStringList koppen;
    for (int k = 0; k < kolommen; ++k)
        koppen << kop(k, groeperscore1);
    DrawGrid2->setHorizontalHeaderLabels(koppen);
    const tderdetabel& t = groeperscore1 ? naarmidden.perscore1 : naarmidden.perscore2;
    // Whole division gives the size in the row titles: 300 persons make thirds of 100, and 301
    // would show 100 as well.
    const std::int32_t derde = std::int32_t(naarmidden.personen.size()) / 3;
    const QString rijen[] = {QStringLiteral("Lowest ") + QString::number(derde),
                             QStringLiteral("Middle ") + QString::number(derde),
                             QStringLiteral("Top ") + QString::number(derde), QStringLiteral("Total")};
    // Rows 0 to 2 of the chosen table are the lowest, middle and top third by the grouped score,
    // row 3 is the total; rijen must keep that order.
    for (int r = 0; r < 4; ++r) {
        const auto zet = [&](int kol, const QString& tekst, Qt::Alignment uitlijning) {
            auto* cel = DrawGrid2->item(r, kol);
            // Cells are reused between refills. A new one belongs to the table widget after
            // setItem, so it is not deleted here.
            if (!cel) {
                cel = new QTableWidgetItem;
                DrawGrid2->setItem(r, kol, cel);
            }
            cel->setText(tekst);
            cel->setTextAlignment(uitlijning | Qt::AlignTop);
        };
        zet(0, rijen[r], Qt::AlignLeft);
        zet(1, QString::number(t[r].lager), Qt::AlignRight);
        zet(2, QString::number(t[r].hoger), Qt::AlignRight);
        zet(3, QString::number(t[r].aantal), Qt::AlignRight);
        // Columns 4 to 6 do not exist in the short table and must not be written there.
        if (kolommen == 7) {
            zet(4, format(QStringLiteral("%.2f"), {t[r].gem1}), Qt::AlignRight);
            zet(5, format(QStringLiteral("%.2f"), {t[r].gem2}), Qt::AlignRight);
            zet(6, format(QStringLiteral("%.2f"), {t[r].verschil}), Qt::AlignRight);
        }
    }
}

void TregresptForm::Button2Click()
{
    const tgemiddeldemodel m{RVSpinEdit3->value(), RVSpinEdit4->value(), RVSpinEdit1->value(), RVSpinEdit2->value()};
    // When the model is refused the user gets the message and none of the three views is redrawn.
    if (!naarmidden.simuleer(m)) {
        melding(QStringLiteral("The standard deviations of talent and luck must be greater than 0"), QString(),
                mtWarning, mbOK);
        return;
    }
    // Chart, plot and table each show the sample in their own way, so all three are renewed after
    // a new one.
    RadioButton1Click();
    tekenplot();
    vulgemiddeldetabel();
}

void TregresptForm::SpeedButton5Click()
{
    // Swaps the axes of the plot; the grouping of the table has its own flag, so the two can
    // differ.
    assenomgekeerd = !assenomgekeerd;
    tekenplot();
    vulgemiddeldetabel();
}

void TregresptForm::SpeedButton6Click()
{
    // Changes which score divides the table into thirds, and with it the column heads; the axes of
    // the plot stay as they were.
    groeperscore1 = !groeperscore1;
    tekenplot();
    vulgemiddeldetabel();
}

// Serves both check boxes: LMDCheckBox1 decides on the regression line in the plot, LMDCheckBox2
// on the extra columns of the table. Both views are renewed whichever box was toggled.
void TregresptForm::LMDCheckBox1Change()
{
    vulgemiddeldetabel();
    tekenplot();
}

// The general refresh of the chart, used by the order buttons, the three check boxes beside them,
// a new sample and a switch to this page. Setting the size here gives the scroll area its range
// before the chart is painted.
void TregresptForm::RadioButton1Click()
{
    // The chart's virtual width: the scroll area scrolls over it, nothing of that size is allocated.
    const QSize maat(resultaatbreedte(gemiddelden, schermgrootte().width()),
                     std::max(ScrollBox1->viewport()->height(), 60));
    // The size must follow the same formula as in tekengemiddelde, or each paint there would
    // resize the box again.
    if (PaintBox4->size() != maat)
        PaintBox4->resize(maat);
    // Needed even when the size stays equal, since a new order or sample changes the contents
    // without a resize.
    PaintBox4->update();
}

void TregresptForm::BitBtn12Click()
{
    // The number 300 is fixed text here, while the table derives its thirds from the sample;
    // change both together if the sample size changes.
    shintalgemeen->toon(
        QStringLiteral("A model of regression to the mean.\r\nModel to explain \"Regression to the mean\".\r\n"
                       "Two times the same task has to be done.\r\n"
                       "An example of such a task is:  Throwing a coin to a pile\r\n"
                       "The model is:  Succes = Talent + Luck with Talent and Luck both normally distributed.\r\n"
                       "The simulation is done with 300 persons.\r\n"
                       "How well predicts the score of first attempt the score of the second attempt and vice versa?"),
        QPoint(200, 100));
}

} // namespace pm
