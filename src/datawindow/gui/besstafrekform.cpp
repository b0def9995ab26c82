/*
 * Shows weighted statistics for a chosen value variable and an optional frequency variable. A
 * change in either combo box stores the variable and runs bereken, which replaces uitkomst_ and
 * shows or hides the grid. The grid cells and the output lines are both made from that stored
 * result, so they agree until the next change. The caller sets gegevens before vul. Output goes
 * through a print selection window, and the Word button skips its dialog.
 */
#include "datawindow/gui/besstafrekform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <memory>

#include "core/format.h"
#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/weergaven.h"
#include "output/gui/printselform.h"

namespace pm {

Tbesstafrekform::Tbesstafrekform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tbesstafrekform"));
    auto* hoofd = new QVBoxLayout(this);
    Label6 = new QLabel(this);
    QFont kop = Label6->font();
    kop.setBold(true);
    Label6->setFont(kop);
    hoofd->addWidget(Label6);
    auto* keuze = new QGridLayout;
    Label4 = new QLabel(this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Label5 = new QLabel(this);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    for (QComboBox* c : {ComboBox1, ComboBox2})
        c->setMinimumWidth(180);
    keuze->addWidget(Label4, 0, 0);
    keuze->addWidget(ComboBox1, 0, 1);
    keuze->addWidget(Label5, 1, 0);
    keuze->addWidget(ComboBox2, 1, 1);
    keuze->setColumnStretch(2, 1);
    hoofd->addLayout(keuze);

    DrawGrid1 = new TDrawGrid(this);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->setFixedRows(0);
    DrawGrid1->setFixedCols(1);
    DrawGrid1->setColCount(2);
    DrawGrid1->setRowCount(4);
    DrawGrid1->setTopRow(0);
    DrawGrid1->setColWidth(0, 120);
    DrawGrid1->setColWidth(1, 120);
    DrawGrid1->setEditing(false);
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Four rows and two columns of 120 pixels plus the frame on both sides fit exactly, so the
    // grid can do without its scroll bars.
    const int rand = 2 * DrawGrid1->frameWidth();
    DrawGrid1->setFixedSize(240 + rand, 4 * DrawGrid1->DefaultRowHeight() + rand);
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, QPainter& p) { DrawGrid1DrawCell(c, r, rect, p); };
    // Stays hidden until bereken finds a total weight above 0.
    DrawGrid1->hide();
    hoofd->addWidget(DrawGrid1);
    hoofd->addStretch(1);

    auto* knoppen = new QHBoxLayout;
    BitBtn4 = new QPushButton(this);
    BitBtn1 = new QPushButton(this);
    helpbtn = new QPushButton(this);
    okbtn = new QPushButton(this);
    for (QPushButton* b : {BitBtn4, BitBtn1, helpbtn})
        knoppen->addWidget(b);
    knoppen->addStretch();
    knoppen->addWidget(okbtn);
    hoofd->addLayout(knoppen);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    hoofd->addWidget(StatusBar1);
    resize(420, 300);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(helpbtn, &QPushButton::clicked, this, [this] { helpbtnClick(); });
    connect(okbtn, &QPushButton::clicked, this, [this] { okbtnClick(); });
    // Runs last because it sets the texts of widgets created above.
    FormCreate();
}

Tbesstafrekform::~Tbesstafrekform()
{
    // The grid is a child widget and is destroyed only after this class's members are gone.
    // Dropping the callback, which captures this, keeps a late paint from reaching them.
    DrawGrid1->OnDrawCell = {};
}

void Tbesstafrekform::FormCreate()
{
    setWindowTitle(QStringLiteral("Descriptive statistics"));
    Label6->setText(QStringLiteral("Descriptive statistics for frequency distributions"));
    Label4->setText(QStringLiteral("Variable"));
    Label5->setText(QStringLiteral("Frequency"));
    BitBtn4->setText(QStringLiteral("Output"));
    BitBtn4->setToolTip(QStringLiteral("Output"));
    BitBtn1->setText(QStringLiteral("Word"));
    BitBtn1->setToolTip(QStringLiteral("Word"));
    helpbtn->setText(QStringLiteral("Help"));
    helpbtn->setToolTip(QStringLiteral("Help"));
    okbtn->setText(QStringLiteral("Close"));
    okbtn->setToolTip(QStringLiteral("Close"));
}

void Tbesstafrekform::vul(const tnaamlijst& lijst)
{
    vulcombo(*ComboBox1, lijst);
    vulcombo(*ComboBox2, lijst);
    // Blocks the signals of the second box until the end of the function, so adding and choosing
    // the first entry does not start a calculation.
    const QSignalBlocker stil(ComboBox2);
    // The null pointer stored with this entry matches the value gewichtvariabele has when no
    // weights are used.
    ComboBox2->insertItem(0, QStringLiteral("no weights"), QVariant::fromValue(static_cast<void*>(nullptr)));
    ComboBox2->setCurrentIndex(0);
}

void Tbesstafrekform::ComboBox1Change()
{
    waardevariabele = comboobject(*ComboBox1, ComboBox1->currentIndex());
    bereken();
}

void Tbesstafrekform::ComboBox2Change()
{
    gewichtvariabele = comboobject(*ComboBox2, ComboBox2->currentIndex());
    bereken();
}

// Without a data set a default result is used, with N = 0, which hides the grid. The public sums
// are copies of uitkomst_; display and output read uitkomst_ itself, so writing to the copies does
// not change what is shown.
void Tbesstafrekform::bereken()
{
    uitkomst_ = gegevens ? berekengewogen(*gegevens, waardevariabele, gewichtvariabele) : tgewogenstatistiek{};
    totaalgewicht = uitkomst_.totaalgewicht;
    somwx = uitkomst_.somwx;
    somwx2 = uitkomst_.somwx2;
    mediaan = uitkomst_.mediaan;
    // Written on each run, even when empty, so that a message about an earlier choice does not
    // linger.
    StatusBar1->showMessage(uitkomst_.probleem);
    DrawGrid1->setVisible(uitkomst_.toonbaar());
    // A new result can leave the grid visible as it was, so the repaint has to be requested
    // explicitly.
    DrawGrid1->viewport()->update();
}

// Two decimals more than the variable itself has: a variable with 1 decimal shows a mean as 3.250.
// Needs a value variable; celtekst checks that before calling.
QString Tbesstafrekform::getal(long double x) const
{
    // A deviation of too few observations has no value; it shows as a missing number does.
    if (x == ongedefinieerd)
        return QStringLiteral("**");
    return format(QStringLiteral("%.*f"), {waardevariabele->decimalen() + 2, x});
}

QString Tbesstafrekform::mediaantitel() const
{
    return gewichtvariabele ? QStringLiteral("Median{class}") : QStringLiteral("Median");
}

// The labels in column 0 do not depend on the result. Column 1 is empty without a value variable
// or when N is not above 0, and that test also protects the division by N in gemiddelde.
QString Tbesstafrekform::celtekst(int col, int row) const
{
    if (col == 0) {
        switch (row) {
        case 0: return QStringLiteral("Number");
        case 1: return mediaantitel();
        case 2: return QStringLiteral("Mean");
        case 3: return QStringLiteral("Spread (SD)");
        default: return {};
        }
    }
    if (col != 1 || !uitkomst_.toonbaar() || !waardevariabele)
        return {};
    switch (row) {
    case 0: return QString::number(uitkomst_.totaalgewicht);
    case 1: return getal(uitkomst_.mediaan);
    case 2: return getal(uitkomst_.gemiddelde());
    case 3: return getal(uitkomst_.standaardafwijking());
    default: return {};
    }
}

// Five pixels of margin are kept on the outer side: labels start at the left, numbers end at the
// right.
void Tbesstafrekform::DrawGrid1DrawCell(int col, int row, const QRect& rect, QPainter& p)
{
    const QString t = celtekst(col, row);
    if (col == 0)
        p.drawText(rect.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, t);
    else
        p.drawText(rect.adjusted(0, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, t);
}

// The same guard as in celtekst, since the lines use the variable's name and divide by N. The mean
// comes before the median here, while the grid has them the other way round.
QStringList Tbesstafrekform::uitvoerregels() const
{
    if (!waardevariabele || !uitkomst_.toonbaar())
        return {};
    const int d = waardevariabele->decimalen() + 2;
    const long double sd = uitkomst_.standaardafwijking();
    return {
        QStringLiteral("Variable") + QStringLiteral(" ") + waardevariabele->naam,
        QStringLiteral("Frequency") + QStringLiteral(" ") +
            (gewichtvariabele ? gewichtvariabele->naam : QStringLiteral("no weights")),
        QStringLiteral("Number ") + QString::number(uitkomst_.totaalgewicht),
        QStringLiteral("Mean ") + format(QStringLiteral("%.*f"), {d, uitkomst_.gemiddelde()}),
        mediaantitel() + QStringLiteral(" ") + format(QStringLiteral("%.*f"), {d, uitkomst_.mediaan}),
        QStringLiteral("Spread  ") +
            (sd == ongedefinieerd ? QStringLiteral("**") : format(QStringLiteral("%1.*f"), {d, sd})),
    };
}

// An empty list means there is nothing to output, so no window is opened or created.
void Tbesstafrekform::uitvoer(bool word)
{
    const QStringList regels = uitvoerregels();
    if (regels.isEmpty())
        return;
    // The shared window holds the lines doit writes; a run without one uses its own.
    std::unique_ptr<Tprintselform> eigen;
    // The window made here lives until the function returns; the shared one is only borrowed.
    if (!printselform)
        eigen = std::make_unique<Tprintselform>(this);
    Tprintselform& kiezer = printselform ? *printselform : *eigen;
    // Has to be set before exec or doit, and it replaces the lines a shared window held before.
    kiezer.Memo1.Lines = regels;
    if (word) {
        // Word output fixes the destination and writes at once. Otherwise the user confirms the
        // dialog first, and Cancel writes nothing.
        uitvoernaar = 3;
        kiezer.doit(true);
    } else if (kiezer.exec() == QDialog::Accepted) {
        kiezer.doit(true);
    }
}

void Tbesstafrekform::BitBtn4Click()
{
    uitvoer(false);
}
void Tbesstafrekform::BitBtn1Click()
{
    uitvoer(true);
}
void Tbesstafrekform::okbtnClick()
{
    accept();
}
void Tbesstafrekform::helpbtnClick()
{
    toonhulp(helpcontext);
}

int besstafrekstart(toverdracht& o)
{
    if (!huidigesetup)
        return mrNone;
    Tbesstafrekform f(o.venster);
    // Set before vul, because a change signal during the filling runs bereken, which needs the
    // data set.
    f.gegevens = huidigesetup.get();
    f.vul(o.bronlijst);
    return f.exec();
}

} // namespace pm
