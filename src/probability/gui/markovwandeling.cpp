// The Markov window's recomputation, its three grids, the token walk and the graph.
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include "core/numbers.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "platform/random.h"
#include "probability/gui/bayesvlak.h"
#include "probability/gui/markovdiagram.h"
#include "probability/gui/markovform.h"
#include "probability/gui/markovgrid.h"
#include "probability/markovtekening.h"

namespace pm {

using namespace varsmarkov;

namespace {

// Turns a 1-based or grid index into a container index. A negative i would wrap to a huge value,
// so callers test their lower bound first.
std::size_t z(std::int32_t i)
{
    return static_cast<std::size_t>(i);
}

// Page numbers of PageControl1. hertekenpagina has no case for machtpagina: the powers grid is its
// default.
enum { machtpagina = 0, diagrampagina = 1, graafpagina = 2 };

// A text in a cell: left at x, centred (x < 0), or right-aligned 10 pixels from the right
// edge (x == -2); `onder` pixels below the top.
void celtekst(QPainter& p, const QRect& r, const QString& tekst, int x, int onder)
{
    // The metrics come from the painter's current font, so a bold font must be set before the call
    // or the centring and right alignment are measured too narrow.
    const QFontMetrics fm = p.fontMetrics();
    // Apart from -1 and -2, x is a plain offset from the left edge. Take a cell with left 100 and
    // width 80 and a text 30 wide: links5 gives 105, centred gives 100 + 50 / 2 = 125.
    // Right-aligned gives 140, because QRect::right() is 179 and the + 1 makes it the real edge,
    // 180.
    int links = r.left() + x;
    if (x == -1)
        links = r.left() + (r.width() - fm.horizontalAdvance(tekst)) / 2;
    else if (x == -2)
        links = r.right() + 1 - 10 - fm.horizontalAdvance(tekst);
    // drawText places the baseline, so the ascent is added to make `onder` count from the top of
    // the letters.
    p.drawText(QPoint(links, r.top() + onder + fm.ascent()), tekst);
}

// Values for the x of celtekst: the first is a real distance in pixels, the other two are markers.
constexpr int links5 = 5, gecentreerd = -1, rechts10 = -2;

// Paints a header cell with its own right and bottom line, and leaves the pen black for the text
// that follows.
void vastvak(QPainter& p, const QRect& r)
{
    p.fillRect(r, knopvlak());
    p.setPen(Qt::gray);
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.setPen(Qt::black);
}

} // namespace

// Brings the whole window in line with huidigematrix: first the numbers, then the list and the
// tokens, then the grid sizes, and the drawing last. Without a matrix nothing changes.
void Tmarkovform::start()
{
    tmatrix* m = huidigematrix;
    if (!m)
        return;
    // While this is false the cell painters stop after the background, so a repaint during the
    // switch does not read names or numbers that do not fit the old grid sizes.
    tekenenmag = false;
    dimensie = m->dimensie;
    // The left side is the form's own member; the qualified name on the right is the shared
    // setting that also sizes the powers grid below.
    aantalmachten = varsmarkov::aantalmachten;
    stap = 0;
    berekenmachten(*m, machten);
    berekentoestanden(*m);
    // The running maximum starts at the start vector's and is raised by volgendestap as later
    // vectors come into view.
    lopendmaximum = m->eerstevector->maximum;
    vectorsom = m->eerstevector->som;
    vullijst();
    m->bereid();
    if (m->vectorbruikbaar)
        trekstarttoestanden(*m, programRandom());
    // A walk that is under way goes on with the new matrix. With 3 states now, a token in state 5
    // returns to its start state while one in state 2 stays put. This indexes tokenstarttoestanden
    // with the positions of tokentoestanden, so it must be at least as long.
    if (lopen) {
        // Tokens of a matrix with more states start again where this one placed them.
        for (std::size_t t = 0; t < tokentoestanden.size(); ++t)
            if (tokentoestanden[t] < 1 || tokentoestanden[t] > m->dimensie)
                tokentoestanden[t] = tokenstarttoestanden[t];
    }
    const int n = m->dimensie;
    Label1->setText(QString::number(n) + QStringLiteral(" x ") + QString::number(n));
    // One header row, n states and, when CheckBox1 is ticked, the sum row: 5 rows for n = 3, else
    // 4. The two columns are the names and the start vector; volgendestap adds the rest.
    DrawGrid3->zetgrootte(CheckBox1->isChecked() ? n + 2 : n + 1, 2);
    DrawGrid1->zetgrootte(n + 1, n + 1);
    // Each power takes n + 1 columns after the one header column: for n = 3 and 4 powers that is 4
    // * 4 + 1 = 17 columns, in 6 rows.
    DrawGrid6->zetgrootte(n + 3, (n + 1) * varsmarkov::aantalmachten + 1);
    tekenenmag = true;
    hertekendiagram();
    DrawGrid1->herteken();
    DrawGrid3->herteken();
    DrawGrid6->herteken();
    if (PageControl1->currentIndex() == graafpagina)
        tekengraaf();
}

// Fills the list with one entry per state and a last one for the sum, so state i is at list
// position i - 1. PaintBox2Paint relies on this order and on the count being n + 1.
void Tmarkovform::vullijst()
{
    // Without the blocker, clearing the list and setting check states would send signals while the
    // list is half filled.
    const QSignalBlocker stil(CheckListBox1);
    CheckListBox1->clear();
    if (!huidigematrix)
        return;
    const int n = huidigematrix->dimensie;
    for (int i = 1; i <= n + 1; ++i) {
        auto* item = new QListWidgetItem(i <= n ? huidigematrix->toestandnamen[i] : CheckBox1->text(), CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setForeground(tcolorToQColor(tokenkleur(i)));
        item->setBackground(Qt::white);
        // States start ticked; the sum entry copies CheckBox1.
        item->setCheckState(i <= n || CheckBox1->isChecked() ? Qt::Checked : Qt::Unchecked);
    }
}

void Tmarkovform::zetdiagramparameters()
{
    tdiagramparameters p;
    // Row and column are grid positions, so 0 is a header. Without a current cell the defaults of
    // tdiagramparameters stand.
    const QModelIndex cel = DrawGrid1->currentIndex();
    if (cel.isValid()) {
        p.geselecteerdekolom = cel.column();
        p.geselecteerderij = cel.row();
    }
    p.stap = stap;
    p.lopen = lopen;
    // Tokens are shown only with a usable start vector. The test on huidigematrix must come before
    // the one that reads through it.
    p.tokenweergave = CheckBox2->isChecked() && CheckBox2->isEnabled() && huidigematrix &&
                      huidigematrix->vectorbruikbaar;
    PaintBox1->zetparameters(p);
}

void Tmarkovform::hertekendiagram()
{
    zetdiagramparameters();
    PaintBox1->herteken();
}

// Redraws just the page in view, as the others are not visible.
void Tmarkovform::hertekenpagina()
{
    switch (PageControl1->currentIndex()) {
    case diagrampagina: hertekendiagram(); break;
    case graafpagina: tekengraaf(); break;
    default: DrawGrid6->herteken(); break;
    }
}

// The matrix grid.

void Tmarkovform::tekencel1(QPainter& p, const QRect& r, int rij, int kolom) const
{
    const tmatrix* m = huidigematrix;
    if (rij == 0 || kolom == 0)
        vastvak(p, r);
    else
        p.fillRect(r, Qt::white);
    // The grid can briefly have more cells than the matrix, for instance before start has resized
    // it, so the bounds are tested here before names or cells are read.
    if (!tekenenmag || !m || rij > m->dimensie || kolom > m->dimensie)
        return;
    p.setPen(Qt::black);
    // Row and column headers use the same names. The corner cell matches none of the three
    // branches and stays blank.
    if (kolom == 0 && rij >= 1)
        celtekst(p, r, m->toestandnamen[rij], links5, 3);
    else if (rij == 0 && kolom >= 1)
        celtekst(p, r, m->toestandnamen[kolom], gecentreerd, 3);
    else if (rij >= 1 && kolom >= 1)
        celtekst(p, r, geefgetal(-1, m->cel(rij, kolom)), rechts10, 3);
}

QString Tmarkovform::DrawGrid1GetEditText(int rij, int kolom) const
{
    const tmatrix* m = huidigematrix;
    if (!m || rij < 1 || kolom < 1 || rij > m->dimensie || kolom > m->dimensie)
        return QString();
    return geefgetal(-1, m->cel(rij, kolom));
}

// Takes a typed transition value. The result is the message to show: empty when the value was
// accepted, was unchanged, or was left blank, in which case the old value stays.
QString Tmarkovform::DrawGrid1SetEditText(int rij, int kolom, const QString& tekst)
{
    tmatrix* m = huidigematrix;
    if (!m || rij < 1 || kolom < 1 || rij > m->dimensie || kolom > m->dimensie)
        return QString();
    long double x = 0;
    QString fout;
    if (!leesreeel(tekst, x, fout))
        return tekst.trimmed().isEmpty() ? QString() : fout;
    // Leaving a cell without changing it returns here, before a running walk is stopped and
    // everything is recomputed.
    if (x == m->cel(rij, kolom))
        return QString();
    if (lopen)
        stopsimuleren();
    // The order matters: the cell is stored and the matrix prepared before the powers and vectors
    // are computed from it, and the redraws read those results.
    m->zetcel(rij, kolom, x);
    m->bereid();
    // Goes back to the start vector alone, since the later columns were made with the old matrix.
    DrawGrid3->zetgrootte(DrawGrid3->rijen(), 2);
    berekenmachten(*m, machten);
    DrawGrid6->herteken();
    berekentoestanden(*m);
    lopendmaximum = m->eerstevector->maximum;
    vectorsom = m->eerstevector->som;
    DrawGrid3->herteken();
    hertekenpagina();
    return QString();
}

// The vector grid.

QString Tmarkovform::DrawGrid3tekst(int rij, int kolom) const
{
    // Column 0 holds the names, and column k from 1 on holds vector k - 1, so column 1 is headed
    // by the vector's name and 0. The sum sits in the vector itself, at index dimensie + 1.
    const tmatrix* m = huidigematrix;
    if (!m || rij > m->dimensie + 1)
        return QString();
    if (kolom == 0)
        return rij == 0 ? QString() : rij <= m->dimensie ? m->toestandnamen[rij] : QStringLiteral("Sum");
    if (rij == 0)
        return m->vectornaam + QString::number(kolom - 1);
    // A column without a computed vector stays blank instead of reading past the series.
    if (z(kolom - 1) >= toestandsreeks.size())
        return QString();
    // The number is fitted to the column width, so it must be measured in the font the grid draws
    // with.
    const QFontMetrics fm(DrawGrid3->font());
    return pastekst(toestandsreeks[z(kolom - 1)].w[z(rij)], DrawGrid3->columnWidth(kolom),
                    [&fm](const QString& t) { return fm.horizontalAdvance(t); });
}

void Tmarkovform::tekencel3(QPainter& p, const QRect& r, int rij, int kolom) const
{
    // Column 1, the start vector, is white because it can be edited; the computed vectors from
    // column 2 on are grey.
    if (rij == 0 || kolom == 0)
        vastvak(p, r);
    else if (kolom >= 2)
        p.fillRect(r, tcolorToQColor(12632256));
    else
        p.fillRect(r, Qt::white);
    if (kolom >= 2 && rij >= 1) {
        p.setPen(Qt::black);
        p.drawLine(r.topRight(), r.bottomRight());
    }
    if (!tekenenmag || !huidigematrix)
        return;
    p.setPen(Qt::black);
    celtekst(p, r, DrawGrid3tekst(rij, kolom), rij == 0 || kolom == 0 ? gecentreerd : rechts10, 4);
}

// Only the start vector can be edited, its sum row included. The text comes from the vector itself
// and not from the width-fitted text in the cell.
QString Tmarkovform::DrawGrid3GetEditText(int rij, int kolom) const
{
    const tmatrix* m = huidigematrix;
    if (!m || kolom != 1 || rij < 1 || rij > m->dimensie + 1)
        return QString();
    return geefgetal(-1, m->eerstevector->w[z(rij)]);
}

// Takes a typed start value, with the same results as DrawGrid1SetEditText. A change also sends
// the walk back to step 0.
QString Tmarkovform::DrawGrid3SetEditText(int rij, int kolom, const QString& tekst)
{
    tmatrix* m = huidigematrix;
    if (!m || kolom != 1 || rij < 1 || rij > m->dimensie + 1)
        return QString();
    long double x = 0;
    QString fout;
    if (!leesreeel(tekst, x, fout))
        return tekst.trimmed().isEmpty() ? QString() : fout;
    // A reference into the start vector, so the assignment below changes the matrix's own data.
    long double& slot = m->eerstevector->w[z(rij)];
    if (x == slot)
        return QString();
    slot = x;
    // The series holds this value as its vector 0 too, so both are updated together. The series
    // can still be empty here.
    if (!toestandsreeks.empty())
        toestandsreeks[0].w[z(rij)] = x;
    if (lopen)
        stopsimuleren();
    stap = 0;
    lopen = false;
    DrawGrid3->zetgrootte(DrawGrid3->rijen(), 2);
    // bereid comes before the test on vectorbruikbaar, so the test sees the new vector. The tokens
    // then get new start states, as the old ones were drawn from the old distribution.
    m->bereid();
    if (m->vectorbruikbaar)
        trekstarttoestanden(*m, programRandom());
    berekentoestanden(*m);
    lopendmaximum = m->eerstevector->maximum;
    vectorsom = m->eerstevector->som;
    // After the vectors, so that the graph shows the new ones.
    hertekenpagina();
    DrawGrid3->herteken();
    return QString();
}

// The powers grid.

tmachtcel Tmarkovform::DrawGrid6cel(int rij, int kolom) const
{
    // Gives an empty cell until there is a matrix and its powers have been computed.
    if (!huidigematrix || machten.empty())
        return {};
    const QFontMetrics fm(DrawGrid6->font());
    return machtcel(*huidigematrix, machten, rij, kolom, DrawGrid6->columnWidth(kolom),
                    [&fm](const QString& t) { return fm.horizontalAdvance(t); });
}

void Tmarkovform::tekencel6(QPainter& p, const QRect& r, int rij, int kolom) const
{
    if (rij == 0 || kolom == 0)
        vastvak(p, r);
    else
        p.fillRect(r, Qt::white);
    if (!tekenenmag)
        return;
    // The cell's own colour goes over the white or header background, and the text comes last. A
    // coloured cell without text still gets its colour.
    const tmachtcel c = DrawGrid6cel(rij, kolom);
    if (c.gekleurd)
        p.fillRect(r, tcolorToQColor(c.kleur));
    if (c.tekst.isEmpty())
        return;
    QFont f = p.font();
    // Bold is set both ways, so a bold cell does not carry over to the next text drawn with the
    // same painter.
    f.setBold(c.vet);
    p.setFont(f);
    p.setPen(Qt::black);
    celtekst(p, r, c.tekst, c.uitlijning == 1 ? rechts10 : gecentreerd, 4);
}

// The token walk.

void Tmarkovform::startsimuleren()
{
    if (!huidigematrix)
        return;
    stap = 0;
    DrawGrid3->zetgrootte(DrawGrid3->rijen(), 2);
    // Each walk starts from the stored start states, so a restart without a changed start vector
    // begins at the same places.
    tokentoestanden = tokenstarttoestanden;
    // Must be set before zetwachttellen, because onderbreken enables its buttons only while a walk
    // runs.
    lopen = true;
    zetwachttellen();
    Startbutton->setEnabled(false);
    Stopbutton->setEnabled(true);
    if (snelheid != 0)
        onderbrbutton->setEnabled(true);
    else
        doorgaanbutton->setEnabled(true);
    // The first step is taken at once, without waiting for the timer.
    volgendestap();
}

// Ends the walk but keeps stap, so the last vectors stay in view. lopen is cleared before the
// redraw because the diagram gets it as a parameter.
void Tmarkovform::stopsimuleren()
{
    Startbutton->setEnabled(true);
    Stopbutton->setEnabled(false);
    lopen = false;
    hertekendiagram();
    Timer1->stop();
    onderbrbutton->setEnabled(false);
    doorgaanbutton->setEnabled(false);
}

// Applies snelheid: 0 steps by hand with the timer off, 1 steps once a second, and other values
// step every 10 ms. The timer may also run without a walk; Timer1Timer ignores those ticks.
void Tmarkovform::zetwachttellen()
{
    if (snelheid == 0) {
        onderbreken(1);
        Timer1->stop();
        return;
    }
    Timer1->setInterval(snelheid == 1 ? 1000 : 10);
    onderbreken(0);
    Timer1->start();
}

// Sets the pause state: 0 runs on the timer, 1 waits for a click per step, other values mean
// paused. Buttons are switched off at any time but switched on only during a walk.
void Tmarkovform::onderbreken(std::int32_t m)
{
    if (m == 0) {
        if (lopen)
            onderbrbutton->setEnabled(true);
        doorgaanbutton->setEnabled(false);
    } else {
        doorgaanbutton->setToolTip(m == 1 ? QStringLiteral("Next") : QStringLiteral("Continue"));
        if (lopen)
            doorgaanbutton->setEnabled(true);
        onderbrbutton->setEnabled(false);
    }
    onderbroken = m;
}

void Tmarkovform::volgendestap()
{
    tmatrix* m = huidigematrix;
    // After the last step the next call ends the walk, whether it came from the timer or a click.
    if (!m || stap >= aantalstappen) {
        stopsimuleren();
        return;
    }
    ++stap;
    // Step 1 needs 3 columns: names, vector 0 and vector 1. The new column is then at index stap +
    // 1 = 2, which is the one scrolled into view.
    DrawGrid3->zetgrootte(DrawGrid3->rijen(), stap + 2);
    DrawGrid3->scrollTo(DrawGrid3->model()->index(0, stap + 1));
    // Reads vector stap, so the series must reach up to index aantalstappen.
    lopendmaximum = std::max(toestandsreeks[z(stap)].maximum, lopendmaximum);
    verplaatstokens(*m, programRandom());
    if (PageControl1->currentIndex() == diagrampagina)
        hertekendiagram();
    else if (PageControl1->currentIndex() == graafpagina)
        tekengraaf();
}

void Tmarkovform::onderbrbuttonClick()
{
    // One click handler for all three states: a running walk is paused, a walk by hand takes one
    // step, and a paused walk goes on.
    switch (onderbroken) {
    case 0: onderbreken(2); break;
    case 1: volgendestap(); break;
    default: onderbreken(0); break;
    }
}

void Tmarkovform::SpeedButton0Click(std::int32_t tag)
{
    QToolButton* const knoppen[] = {SpeedButton0, SpeedButton1, SpeedButton2};
    // Sets all three buttons, so the one of the chosen speed stays pressed even when it is clicked
    // again.
    for (int i = 0; i < 3; ++i)
        knoppen[i]->setChecked(i == tag);
    // A new speed also lifts a pause, as zetwachttellen sets the state again. A click on the
    // current speed acts as the interrupt button: at speed 0 it takes a step, at the others it
    // pauses or resumes.
    if (tag != snelheid) {
        snelheid = tag;
        zetwachttellen();
    } else if (lopen) {
        // Idle, the interrupt and continue buttons are off, and so is this.
        onderbrbuttonClick();
    }
}

void Tmarkovform::Timer1Timer()
{
    // A pause leaves the timer running, so its ticks are dropped here.
    if (lopen && onderbroken == 0)
        volgendestap();
}

// The graph.

void Tmarkovform::PaintBox2Paint()
{
    const QSize maat = PaintBox2->size();
    if (maat.isEmpty())
        return;
    nieuwblad(bitmap, maat);
    tgraafinvoer in;
    in.matrix = huidigematrix;
    in.reeks = &toestandsreeks;
    in.stap = stap;
    in.lopendmaximum = lopendmaximum;
    in.vectorsom = vectorsom;
    // The flags count from 1 like the states, hence one extra: for n = 3 there are 5, with 1 to 3
    // for the states, 4 for the sum and 0 unused.
    in.aangevinkt.assign(z(CheckListBox1->count() + 1), false);
    for (int i = 0; i < CheckListBox1->count(); ++i)
        in.aangevinkt[z(i + 1)] = CheckListBox1->item(i)->checkState() == Qt::Checked;
    // When the list does not belong to this matrix, the flags would point at the wrong states, so
    // the graph is laid out without a matrix.
    if (huidigematrix && CheckListBox1->count() != huidigematrix->dimensie + 1)
        in.matrix = nullptr;
    QPainter p(&bitmap);
    const tapparaatmaat maatvan(&bitmap);
    // The layout is measured on the bitmap it will be drawn on and kept in graafbeeld. The
    // qualified call below is needed because the form has a member of the same name.
    graafbeeld = graafvorm(assen, in, maat.width(), maat.height(), asfont(), maatvan);
    varsmarkov::tekengraaf(p, assen, graafbeeld);
}

// Draws the graph into the bitmap first and then asks the widget to repaint.
void Tmarkovform::tekengraaf()
{
    PaintBox2Paint();
    PaintBox2->update();
}

} // namespace pm
