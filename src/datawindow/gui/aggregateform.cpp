/*
 * Lets the user pick an aggregation variable and tick, per candidate variable, which summaries to
 * make. The grid draws and edits the form's own candidate list through a reference, each tick
 * being one bit of aggregatiekeuze, so nothing has to be copied back before building. prepareform
 * must run before the dialog is shown, as it fills that list, the drop-down list and the grid's
 * size. OK hands the list to aggregeer, and the dialog closes only when a result was built.
 */
#include "datawindow/gui/aggregateform.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/gui/knoppenrij.h"
#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "datawindow/gui/splitsenform.h"
#include "core/datasetwissel.h"

namespace pm {

namespace {
constexpr int breedtes[7] = {34, 102, 70, 70, 70, 70, 70};
const char* const koppen[7] = {"No.", "Variable", "Mean", "Sum", "Count", "Count Cat.", "% Cat."};
} // namespace

TAggregateGrid::TAggregateGrid(std::vector<tkandidaat>& kandidaten, QWidget* parent)
    : QWidget(parent), kandidaten_(kandidaten)
{
    setObjectName(QStringLiteral("DrawGrid1"));
}

// Row 0 is the header, so candidate i sits in row i + 1. A gap of one pixel follows each column
// and row: column 2 starts at 34 + 1 + 102 + 1 = 138, row 3 at 3 * 25 = 75. Painting, mouse hits
// and the size hint share this geometry.
QRect TAggregateGrid::celrect(int col, int row) const
{
    int x = 0;
    for (int c = 0; c < col; ++c)
        x += breedtes[c] + 1;
    return QRect(x, row * (rijhoogte + 1), breedtes[col], rijhoogte);
}

// The last cell fixes the size. The candidate count is also the last row's index, because of the
// header; with no candidates just the header row remains.
QSize TAggregateGrid::sizeHint() const
{
    const QRect r = celrect(6, static_cast<int>(kandidaten_.size()));
    return QSize(r.right() + 1, r.bottom() + 1);
}

void TAggregateGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QColor knopkleur = palette().color(QPalette::Button);
    for (int row = 0; row <= static_cast<int>(kandidaten_.size()); ++row)
        for (int col = 0; col < 7; ++col) {
            const QRect r = celrect(col, row);
            if (row == 0 || col < 2)
                p.fillRect(r, knopkleur);
            p.setPen(Qt::lightGray);
            // A one-pixel pen draws the right and bottom edges just outside the rectangle, which
            // puts them in the gaps between the cells.
            p.drawRect(r.adjusted(0, 0, 0, 0));
            p.setPen(Qt::black);
            const QPoint tekst(r.left() + 5, r.top() + 4 + p.fontMetrics().ascent());
            if (row == 0) {
                p.drawText(tekst, QString::fromLatin1(koppen[col]));
                continue;
            }
            const tkandidaat& k = kandidaten_[static_cast<std::size_t>(row - 1)];
            if (col == 0)
                p.drawText(tekst, QString::number(row));
            else if (col == 1)
                p.drawText(tekst, k.variabele->naam);
            else {
                // Columns 2 to 6 map to bits 1, 2, 4, 8 and 16; DrawGrid1MouseDown uses the same
                // mapping, so the two must change together.
                const std::uint32_t bit = 1u << (col - 2);
                const QRect vak(QPoint(r.left() + 5, r.top() + 2), QPoint(r.left() + 23, r.top() + 20));
                p.setPen(QPen(Qt::black, 2));
                // A box that cannot be used for this variable is greyed, but a bit already set in
                // it would still show its cross.
                if (!keuzebruikbaar(*k.variabele, bit))
                    p.fillRect(vak, knopkleur);
                p.drawRect(vak);
                if (k.aggregatiekeuze & bit) {
                    p.drawLine(vak.topLeft(), vak.bottomRight());
                    p.drawLine(vak.topRight(), vak.bottomLeft());
                }
            }
        }
}

// A click in a gap between cells or outside the grid hits no cell and changes nothing.
void TAggregateGrid::mousePressEvent(QMouseEvent* e)
{
    const QPoint q = e->position().toPoint();
    for (int col = 0; col < 7; ++col)
        for (int row = 0; row <= static_cast<int>(kandidaten_.size()); ++row)
            if (celrect(col, row).contains(q)) {
                DrawGrid1MouseDown(col, row);
                return;
            }
}

void TAggregateGrid::DrawGrid1MouseDown(int col, int row)
{
    if (col < 2 || col > 6)
        return;
    const std::uint32_t bit = 1u << (col - 2);
    if (row == 0) {
        // The header sets the column, or clears it when its first usable box is ticked.
        bool zet = true;
        // Only the first usable box decides. If it is empty while others are ticked, the click
        // ticks all usable ones; the next click then clears the column.
        for (const tkandidaat& k : kandidaten_)
            if (keuzebruikbaar(*k.variabele, bit)) {
                zet = !(k.aggregatiekeuze & bit);
                break;
            }
        // Clearing drops the bit from every candidate, but setting it passes over those for which
        // the choice is not usable.
        for (tkandidaat& k : kandidaten_) {
            if (!zet)
                k.aggregatiekeuze &= ~bit;
            else if (keuzebruikbaar(*k.variabele, bit))
                k.aggregatiekeuze |= bit;
        }
    } else if (row <= static_cast<int>(kandidaten_.size())) {
        tkandidaat& k = kandidaten_[static_cast<std::size_t>(row - 1)];
        if (keuzebruikbaar(*k.variabele, bit))
            k.aggregatiekeuze ^= bit;
    }
    update();
}

Taggregateform::Taggregateform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Taggregateform"));
    setWindowTitle(QStringLiteral("Aggregation of the data"));
    auto* hoofd = new QVBoxLayout(this);
    auto* boven = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Aggregation variable"), this);
    ComboBox1 = new QComboBox(this);
    Button1 = new QPushButton(QStringLiteral("Divide"), this);
    boven->addWidget(Label1);
    boven->addWidget(ComboBox1, 1);
    boven->addWidget(Button1);
    hoofd->addLayout(boven);
    auto* rol = new QScrollArea(this);
    // The grid keeps a reference to the member vector, so prepareform may assign new contents to
    // it, but the vector itself must stay the same object.
    DrawGrid1 = new TAggregateGrid(kandidaten, rol);
    rol->setWidget(DrawGrid1);
    // The scroll area leaves the grid at its own size, which is why prepareform has to resize it
    // after loading the candidates.
    rol->setWidgetResizable(false);
    hoofd->addWidget(rol, 1);
    hoofd->addLayout(okrij(this, OKBtn, CancelBtn, HelpBtn));
    OKBtn->setEnabled(false);
    resize(560, 400);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhulp(105); });
}

void Taggregateform::prepareform()
{
    if (!huidigesetup)
        return;
    kandidaten = aggregatiekandidaten(*huidigesetup);
    tnaamlijst lijst;
    for (const tkandidaat& k : kandidaten)
        lijst.AddObject(k.variabele->naam, k.variabele);
    vulcombo(*ComboBox1, lijst);
    // Reset after the combo box is filled, so that a change signal sent during the filling cannot
    // leave a variable chosen or OK enabled.
    aggregatievariabele = nullptr;
    OKBtn->setEnabled(false);
    DrawGrid1->resize(DrawGrid1->sizeHint());
    DrawGrid1->update();
}

void Taggregateform::ComboBox1Change()
{
    tvariabele* v = comboobject(*ComboBox1, ComboBox1->currentIndex());
    if (!v)
        return;
    aggregatievariabele = v;
    OKBtn->setEnabled(true);
}

void Taggregateform::Button1Click()
{
    if (!huidigesetup)
        return;
    if (toonsplitsen(this) == mrOk)
        setWindowTitle(QStringLiteral("Aggregation | ") + huidigesetup->geefcaption());
    DrawGrid1->update();
}

// Everything that can refuse comes before the assignment, so on false the data set in tweedesetup
// has not been replaced by a result.
bool Taggregateform::bouw()
{
    if (!huidigesetup || !aggregatievariabele)
        return false;
    // The result replaces the data-plot set: unsaved edits there are asked about first.
    if (tweedesetup && !setupbewaren(tweedesetup))
        return false;
    tweedesetup = aggregeer(*huidigesetup, *aggregatievariabele, kandidaten);
    return true;
}

void Taggregateform::OKBtnClick()
{
    if (bouw())
        accept();
}

int toonaggregatie(QWidget* parent)
{
    Taggregateform f(parent);
    f.prepareform();
    if (f.exec() != mrOk)
        return mrCancel;
    if (melding(QStringLiteral("Done. You can now look at the aggregated dataset in Data plot. Do you wish to do so?"),
                QString(), mtConfirmation, mbYesNo) == mrYes)
        return mrAnderedataset;
    return mrOk;
}

} // namespace pm
