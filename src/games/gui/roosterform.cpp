/*
 * Walks through the routes of a grid one by one and counts the nodes they pass. startsimuleren
 * lays and counts the first route, each volgendestap the next, until the model reports that there
 * are no more. The controls write the size and the view to the model and then call tekengalton.
 */
#include "games/gui/roosterform.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>


namespace pm {

namespace {

// With two choices at each step the number of routes doubles every time: 12 steps give 4096. The
// message in LMDSpinEdit2Change repeats this limit as text and must change with it.
constexpr std::int32_t maxstappen = 12;

} // namespace

TroosterForm::TroosterForm(QWidget* parent)
    : tgaltonvenster("TroosterForm", QStringLiteral("Grid"), QStringLiteral("Grid"), parent)
{
    model->roostermodus = 1;

    auto* instellingen = new QGroupBox(QStringLiteral("Settings"), hoofdpaneel);
    auto* gl = new QGridLayout(instellingen);
    Label1 = new QLabel(QStringLiteral("Probability of success"), instellingen);
    gl->addWidget(Label1, 0, 0);
    Edit4 = new QLineEdit(instellingen);
    gl->addWidget(Edit4, 1, 0);
    gl->addWidget(new QLabel(QStringLiteral("Number of steps"), instellingen), 2, 0);
    LMDSpinEdit2 = new trijenspin(instellingen);
    gl->addWidget(LMDSpinEdit2, 3, 0);
    hoofd->addWidget(instellingen, 1, 0);
    // Matches the start view, Routes, which works without a probability.
    Label1->setEnabled(false);
    Edit4->setEnabled(false);

    LMDRadioGroup1 = new QGroupBox(QStringLiteral("View"), hoofdpaneel);
    auto* wl = new QGridLayout(LMDRadioGroup1);
    LMDRadioGroup1Knoppen = new QButtonGroup(LMDRadioGroup1);
    const QString items[] = {QStringLiteral("Routes"), QStringLiteral("Routes table"), QStringLiteral("Prob. table"),
                             QStringLiteral("Bar chart")};
    for (int i = 0; i < 4; ++i) {
        auto* knop = new QRadioButton(items[i], LMDRadioGroup1);
        LMDRadioGroup1Knoppen->addButton(knop, i);
        wl->addWidget(knop, i % 2, i / 2); // two columns
    }
    LMDRadioGroup1Knoppen->button(0)->setChecked(true);
    hoofd->addWidget(LMDRadioGroup1, 2, 0);
    hoofd->setRowStretch(3, 1);

    voltooi(3);

    connect(LMDRadioGroup1Knoppen, &QButtonGroup::idClicked, this, [this] { LMDRadioGroup1Click(); });
}

TroosterForm::~TroosterForm() = default;

// The size without scroll bars, so that their coming and going cannot change the layout.
QSize TroosterForm::zichtmaat() const
{
    return ScrollBox1->maximumViewportSize();
}

void TroosterForm::LMDSpinEdit2Change()
{
    const int v = LMDSpinEdit2->value();
    // Input outside the range only marks the field; the model keeps its last good size and board.
    if (v < 1 || v > maxstappen) {
        markeerinvoer(*LMDSpinEdit2, QStringLiteral("The number of steps lies between 1 and 12"));
        return;
    }
    markeerinvoer(*LMDSpinEdit2, QString());
    if (v == model->n)
        return;
    model->n = v;
    // The board depends on n, so it is rebuilt after n is set and before drawing; routes counted
    // on the old board no longer apply.
    model->bouwbord();
    model->gedaan = 0;
    tekengalton();
}

void TroosterForm::LMDRadioGroup1Click()
{
    const int i = LMDRadioGroup1Knoppen->checkedId();
    model->roosterweergave = i;
    // Only views 2 and 3, the probability table and the bar chart, use the probability. During a
    // run the label may light up, but the field stays locked.
    Label1->setEnabled(i > 1);
    Edit4->setEnabled(i > 1 && !lopend);
    tekengalton();
}

bool TroosterForm::startsimuleren()
{
    beginrun({Edit4, LMDSpinEdit2});
    tgalton& g = *model;
    g.gedaan = 1;
    // The first route, all steps right; like every later route it counts each node it passes.
    g.eersteroute();
    // A route of n steps passes n + 1 nodes: 3 steps, 4 nodes. The bound on r keeps the walk
    // within the vector.
    g.route.assign(g.n + 1, nullptr);
    std::int32_t r = 0;
    for (tgat* k = g.start(); k && r <= g.n; k = k->volgende)
        g.route[r++] = k;
    // The first route is counted here, which is why gedaan starts at 1 and not at 0.
    g.start()->telroute();
    g.meerroutes = 1;
    // One letter for each step: n = 3 gives RRR.
    g.routetekst = QString(g.n, QLatin1Char('R'));
    g.aantalop = 0;
    tekengalton();
    return true;
}

void TroosterForm::stopsimuleren()
{
    // The probability is released only in a view that uses it, the same rule as in
    // LMDRadioGroup1Click.
    Edit4->setEnabled(model->roosterweergave >= 2);
    eindrun({LMDSpinEdit2});
}

void TroosterForm::volgendestap(bool)
{
    tgalton& g = *model;
    if (g.meerroutes) {
        // The result is kept while the route is counted, and tested afterwards. So the last route,
        // for which volgenderoute() returns false, is included in the counts before the run stops.
        const bool meer = g.volgenderoute();
        g.start()->telroute();
        ++g.gedaan;
        if (!meer) {
            // Stop redraws the final picture.
            stand.stop();
            return;
        }
    }
    // Every route is drawn, those of a Fast catch-up too.
    tekengalton();
}

std::vector<tsimframe::tinfohint> TroosterForm::infohints()
{
    return {
        {QStringLiteral("Grid diagrams are used with situations where there are two options/choices: yes-no, "
                        "for-against, success-failure. (They may be modelled by the binomial distribution).\r\nYou "
                        "can use the grid to count the number of routes and calculate probabilities.\r\np is the "
                        "probability of success.\r\nq is the probability of failure."),
         nullptr, std::nullopt, false},
        {QStringLiteral("You can show the routes taken through the table in several different ways.\r\nAs the "
                        "simulation progresses, the probabilities in the table, and the graphs, are modified."),
         LMDRadioGroup1, std::nullopt, true},
    };
}

} // namespace pm
