/*
 * Lets balls fall through rows of pins, choosing left or right at each pin by a random draw and
 * counting the visits. The controls write to the model, which is rebuilt or redrawn at once,
 * except for the number of balls, which is only stored. startsimuleren() clears the counts and
 * locks the inputs, each volgendestap() drops one ball, and stopsimuleren() unlocks them and draws
 * the final picture. While the model is not valid, its error text replaces the redraw and no run
 * can start.
 */
#include "games/gui/galtonform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <algorithm>

#include "platform/random.h"

namespace pm {

Tgaltonform::Tgaltonform(QWidget* parent)
    : tgaltonvenster("Tgaltonform", QStringLiteral("Probability"), QStringLiteral("Galton board"), parent)
{
    auto* rooster = new QGroupBox(QStringLiteral("Grid"), hoofdpaneel);
    auto* gl = new QGridLayout(rooster);
    gl->addWidget(new QLabel(QStringLiteral("Number of rows"), rooster), 0, 0);
    LMDSpinEdit2 = new trijenspin(rooster);
    gl->addWidget(LMDSpinEdit2, 1, 0);
    gl->addWidget(new QLabel(QStringLiteral("Probability of\nfalling to the right"), rooster), 2, 0);
    Edit4 = new QLineEdit(rooster);
    gl->addWidget(Edit4, 3, 0);
    gl->addWidget(new QLabel(QStringLiteral("Number of balls"), rooster), 4, 0);
    LMDSpinEdit1 = new QSpinBox(rooster);
    LMDSpinEdit1->setRange(1, 100000);
    gl->addWidget(LMDSpinEdit1, 5, 0);
    hoofd->addWidget(rooster, 1, 0);

    auto* weergave = new QGroupBox(QStringLiteral("View"), hoofdpaneel);
    auto* wl = new QGridLayout(weergave);
    RadioButton1 = new QRadioButton(QStringLiteral("Count"), weergave);
    RadioButton2 = new QRadioButton(QStringLiteral("Graph"), weergave);
    RadioButton1->setChecked(true);
    CheckBox1 = new QCheckBox(QStringLiteral("Theory"), weergave);
    wl->addWidget(RadioButton1, 0, 0);
    wl->addWidget(RadioButton2, 1, 0);
    wl->addWidget(CheckBox1, 2, 0);
    hoofd->addWidget(weergave, 2, 0);

    foutbutton = new QPushButton(hoofdpaneel);
    foutbutton->setStyleSheet(QStringLiteral("background: red; color: white;"));
    foutbutton->hide();
    hoofd->addWidget(foutbutton, 3, 0);
    hoofd->setRowStretch(4, 1);

    // Comes after all the controls are made: it fills and connects LMDSpinEdit2 and Edit4, and its
    // redraw uses foutbutton. Called from this constructor rather than the base one, its virtual
    // calls reach the overrides here. The scroll box spans rows 1 to 4, beside the groups.
    voltooi(4);

    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit1Change(); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
}

Tgaltonform::~Tgaltonform() = default;

void Tgaltonform::updategalton()
{
    // Keeps setValue() from running LMDSpinEdit1Change() and writing back to the model.
    const QSignalBlocker b(LMDSpinEdit1);
    LMDSpinEdit1->setValue(model->ballen);
    tgaltonvenster::updategalton();
}

// An invalid model isn't laid out or drawn, so the last picture stays beside the red button with
// the reason.
void Tgaltonform::tekengalton()
{
    foutbutton->setVisible(!model->geldig);
    foutbutton->setText(model->fouttekst);
    Startbutton->setEnabled(model->geldig && !stand.bezig);
    if (model->geldig)
        tgaltonvenster::tekengalton();
}

// The board sizes from the viewport as it stands and sets its scroll bars after each layout.
QSize Tgaltonform::zichtmaat() const
{
    return ScrollBox1->viewport()->size();
}

void Tgaltonform::nagrootte()
{
    // Compares with the view size stored at layout, since the viewport itself shrinks once a bar
    // appears. A picture 700 wide in a view of 600 gets a bar; an equal width gets none.
    ScrollBox1->setHorizontalScrollBarPolicy(bitmap.width() > model->zichtbreedte ? Qt::ScrollBarAlwaysOn
                                                                                  : Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(bitmap.height() > model->zichthoogte ? Qt::ScrollBarAlwaysOn
                                                                                : Qt::ScrollBarAlwaysOff);
}

// The board stores the chance of falling to the left; the edit shows that of falling to the right.
long double Tgaltonform::kansvan(long double getoond) const
{
    // This is its own inverse, so the base class can use it both ways: 0.3 in the edit gives p =
    // 0.7, and 0.7 gives 0.3 again.
    return 1 - getoond;
}

void Tgaltonform::LMDSpinEdit2Change()
{
    // An unchanged number is skipped only while the model is valid; otherwise the board is built
    // again.
    if (LMDSpinEdit2->value() == model->n && model->geldig)
        return;
    model->n = LMDSpinEdit2->value();
    model->bouwbord();
    tekengalton();
}

void Tgaltonform::LMDSpinEdit1Change()
{
    model->ballen = LMDSpinEdit1->value();
}

void Tgaltonform::RadioButton1Click()
{
    // Both radio buttons come here, so the state is read from RadioButton2 rather than from the
    // sender.
    model->grafiekweergave = RadioButton2->isChecked();
    tekengalton();
}

void Tgaltonform::CheckBox1Click()
{
    model->theorie = CheckBox1->isChecked();
    tekengalton();
}

bool Tgaltonform::startsimuleren()
{
    if (!model->geldig)
        return false;
    beginrun({Edit4, LMDSpinEdit1, LMDSpinEdit2});
    model->gedaan = 0;
    model->route.assign(model->n + 1, nullptr);
    zaaiuitklok();
    tekengalton();
    return true;
}

void Tgaltonform::stopsimuleren()
{
    eindrun({Edit4, LMDSpinEdit1, LMDSpinEdit2});
}

void Tgaltonform::volgendestap(bool getekend)
{
    // Drops one ball. With n = 3 it makes three draws and fills four route entries, the start and
    // one pin per row, adding 1 to the count of each.
    tgalton& g = *model;
    if (g.gedaan >= g.ballen) {
        tekengalton();
        return;
    }
    ++g.gedaan;
    // Done before the loop below sets new volgende links for this ball.
    g.start()->wisroute();
    g.route.assign(g.n + 1, nullptr);
    g.route[0] = g.start();
    ++g.route[0]->aantal;
    for (std::int32_t r = 1; r <= g.n; ++r) {
        const long double u = programRandom().uniform();
        tgat* vorige = g.route[r - 1];
        // kind1 is the left side, as p is the chance of falling left. With p = 0.7 a draw of 0.65
        // goes left and one of 0.7 goes right.
        tgat* kind = g.p > u ? vorige->kind1 : vorige->kind2;
        vorige->volgende = kind;
        g.route[r] = kind;
        ++kind->aantal;
    }
    if (getekend)
        tekengalton();
    if (g.gedaan >= g.ballen)
        stand.stop();
}

std::vector<tsimframe::tinfohint> Tgaltonform::infohints()
{
    return {
        {QStringLiteral("Balls come from \"start\" and fall on a pin in the first row, then on one in the second "
                        "row, etc.\nThe balls can go to the same end position by different routes.\nThe maximum "
                        "number of rows is 12.\nThe speed of the simulation can be changed by using the arrow "
                        "buttons."),
         nullptr, QPoint(200, 400), false},
        {QStringLiteral("Normally the probability of falling to the right is the same as that of falling to the "
                        "left.\nIf you keep the grid skewed, the probabilities change."),
         Edit4, std::nullopt, false},
        {QStringLiteral("The theoretical value is presented in yellow."), CheckBox1, std::nullopt, true},
    };
}

} // namespace pm
