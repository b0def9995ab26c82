/*
 * Runs the two-way ANOVA dialog on the current data set: the user picks a row factor, a column
 * factor and a dependent variable, and the other pages show the means and two analyses. Each
 * choice ends in prepareform, which brings the screen in line with the data set and recalculates
 * resultaat, the state that the result grids read when they draw. The two factors live in the data
 * set itself as its first and second division. vul therefore sets the existing divisions aside
 * before use, and sluit gives them back or drops them at the end.
 */
#include "stattests/gui/anova2form.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/gui/naamlijstitems.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "datawindow/gui/weergaven.h"
#include "stattests/gui/groupform.h"

namespace pm {

namespace {

using P = tanovarooster::tplaats;

// Headers are centred, the class name in column 1 goes left and the two number columns go right.
P klasseplaats(int k, int r)
{
    return r == 0 ? P::midden : k == 1 ? P::links : P::rechts;
}

P anovaplaats(int k, int r)
{
    return r == 0 ? P::midden : k == 0 ? P::links : P::rechts;
}

} // namespace

// The base class gets an empty text function and a fixed place because paintEvent here draws the
// cells itself, asking regels_ for up to two lines per cell.
tmiddelrooster::tmiddelrooster(QWidget* parent, std::function<QStringList(int, int)> regels)
    : tanovarooster(
          parent, [](int, int) { return QString(); }, [](int, int) { return tplaats::midden; }, 2),
      regels_(std::move(regels))
{
}

void tmiddelrooster::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QFontMetrics fm(font());
    int y = 0;
    for (int r = 0; r < rijen; ++r) {
        const int h = r == 0 ? kophoogte : rijhoogte;
        int x = 0;
        for (int k = 0; k < kolommen(); ++k) {
            const int w = kolombreedtes[static_cast<std::size_t>(k)];
            // A cell takes one pixel more than its width. With columns of 80 the cells start at 1
            // and 82, and the frame, drawn one pixel up and left, makes neighbours share the line
            // at 81.
            const QRect cel(x + 1, y + 1, w, h);
            if (r == 0 || k == 0)
                p.fillRect(cel, palette().button());
            p.setPen(Qt::lightGray);
            p.drawRect(cel.adjusted(-1, -1, 0, 0));
            p.setPen(Qt::black);
            const QStringList t = regels_(k, r);
            if (r == 0 && k == 0) {
                // The corner holds two captions, one at the upper right and one at the lower left.
                // value() gives an empty text when the list is shorter, so a cell may have one
                // line or none.
                p.drawText(cel.adjusted(5, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, t.value(0));
                p.drawText(cel.adjusted(5, 20, -5, 0), Qt::AlignLeft | Qt::AlignTop, t.value(1));
            } else if (r == 0 || k == 0) {
                p.drawText(cel.adjusted(5, 10, -5, 0), Qt::AlignLeft | Qt::AlignTop, t.value(0));
            } else {
                p.drawText(cel.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, t.value(0));
                p.drawText(cel.adjusted(0, 20, 0, 0), Qt::AlignHCenter | Qt::AlignTop, t.value(1));
            }
            x += w + 1;
        }
        y += h + 1;
    }
}

// Without a current data set set_ is null; the methods that use it test for that, so the window
// can still open and close. FormCreate comes last because it sets texts on widgets made here.
Tanova2form::Tanova2form(QWidget* parent) : QDialog(parent), set_(huidigesetup.get())
{
    setObjectName(QStringLiteral("Tanova2form"));
    auto* hoofd = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    hoofd->addWidget(PageControl1, 1);

    TabSheet1 = new QWidget(PageControl1);
    auto* l1 = new QHBoxLayout(TabSheet1);
    // Builds one selection box and stores the widgets in the members passed by reference. A null
    // rooster means a variable without classes to list, as for the dependent variable.
    auto maakgroep = [this](QGroupBox*& box, QComboBox*& combo, tanovarooster** rooster, bool rijen) {
        box = new QGroupBox(TabSheet1);
        auto* g = new QVBoxLayout(box);
        combo = new QComboBox(box);
        g->addWidget(combo);
        // The cell function copies rijen, since it is called long after this helper has returned.
        if (rooster) {
            *rooster = new tanovarooster(
                box, [this, rijen](int k, int r) { return klassecel(rijen, k, r); }, klasseplaats, 2);
            (*rooster)->kolombreedtes = {64, 127, 64};
            (*rooster)->hide();
            QScrollArea* vak = omhul(box, *rooster);
            // The three columns take 255 pixels; with 4 more and the width of the scroll bar they
            // fit without scrolling sideways.
            vak->setMinimumWidth(64 + 127 + 64 + 4 + vak->verticalScrollBar()->sizeHint().width());
            g->addWidget(vak, 1);
        } else {
            g->addStretch(1);
        }
    };
    // The numbering crosses over: ComboBox2 with DrawGrid2 is the row factor, ComboBox1 with
    // DrawGrid3 the column factor.
    maakgroep(GroupBox1, ComboBox2, &DrawGrid2, true);
    maakgroep(GroupBox2, ComboBox1, &DrawGrid3, false);
    maakgroep(GroupBox3, ComboBox3, nullptr, false);
    l1->addWidget(GroupBox1, 1);
    l1->addWidget(GroupBox2, 1);
    l1->addWidget(GroupBox3, 1);

    TabSheet2 = new QWidget(PageControl1);
    auto* l2 = new QVBoxLayout(TabSheet2);
    // The function reads resultaat at the moment of drawing, so after a recalculation a new size
    // and a repaint are enough.
    DrawGrid1 = new tmiddelrooster(TabSheet2, [this](int k, int r) { return gemiddeldecel(resultaat, k, r); });
    // Two text lines, the second starting 20 pixels down, need this height of 40.
    DrawGrid1->kophoogte = DrawGrid1->rijhoogte = 40;
    DrawGrid1->kolombreedtes = {80, 80};
    DrawGrid1->rijen = 2;
    l2->addWidget(omhul(TabSheet2, DrawGrid1), 1);

    // Builds a page of the analysis with interaction (met true) or without it. met is copied into
    // the cell functions, which thus keep choosing the right tables afterwards.
    auto maakanalyse = [this](QWidget*& pagina, QLabel*& label, tanovarooster*& levene, tanovarooster*& anova,
                              QPushButton*& knop, tanovavlak*& vlak, bool met) {
        pagina = new QWidget(PageControl1);
        auto* l = new QVBoxLayout(pagina);
        label = new QLabel(pagina);
        levene = new tanovarooster(
            pagina, [this, met](int k, int r) { return met ? geefcel6(k, r) : geefcel7(k, r); },
            [](int, int) { return P::midden; }, 2);
        levene->kolombreedtes = {110, 80, 50, 50};
        levene->rijen = 2;
        anova = new tanovarooster(
            pagina, [this, met](int k, int r) { return met ? geefcelgrid4(k, r) : geefcelgrid5(k, r); }, anovaplaats,
            2);
        anova->kolombreedtes = {120, 40, 100, 130, 70, 70};
        // The table without interaction has one row fewer.
        anova->rijen = met ? 6 : 5;
        anova->kophoogte = 30;
        knop = new QPushButton(pagina);
        l->addWidget(label);
        l->addWidget(levene);
        l->addSpacing(8);
        l->addWidget(anova);
        l->addWidget(knop, 0, Qt::AlignLeft);
        vlak = new tanovavlak(pagina, met ? std::function<void()>([this] { PaintBox1Paint(); })
                                          : std::function<void()>([this] { PaintBox2Paint(); }));
        vlak->setMinimumSize(300, 200);
        l->addWidget(vlak, 1);
        for (tanovarooster* g : {levene, anova})
            g->pasaan();
    };
    maakanalyse(TabSheet3, Label4, DrawGrid6, DrawGrid4, Button1, PaintBox1, true);
    maakanalyse(TabSheet4, Label1, DrawGrid7, DrawGrid5, Button2, PaintBox2, false);

    // The tabs get their texts by index in FormCreate, so this order has to match the captions
    // there.
    for (QWidget* p : {TabSheet1, TabSheet2, TabSheet3, TabSheet4})
        PageControl1->addTab(p, QString());

    auto* onder = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("&Sluiten"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    BitBtn1 = new QPushButton(QStringLiteral("&Uitvoer"), this);
    onder->addStretch(1);
    onder->addWidget(BitBtn1);
    onder->addWidget(HelpBtn);
    onder->addWidget(OKBtn);
    hoofd->addLayout(onder);
    setWindowState(Qt::WindowMaximized);

    // activated comes from a choice by the user, also when the same item is chosen again, so a
    // factor's classes can be redefined by picking it once more. Setting the index from code does
    // not trigger it.
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    // Its pages are never disabled, so every page, the variables page too, stays put until all is chosen.
    bewaakpaginas(PageControl1, vorigepagina_, [this](int i) { return i == vorigepagina_ || PageControl1Changing(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    FormCreate();
}

Tanova2form::~Tanova2form()
{
    // Covers a form that is destroyed without having passed through done; after done this call
    // does nothing.
    sluit();
}

void Tanova2form::FormCreate()
{
    uitkomstvariabele = nullptr;
    rijenlijnen = 1;
    PageControl1->setCurrentIndex(0);
    vorigepagina_ = 0;
    gemiddeldeas = t_as();
    gemiddeldeas.aantalintervallen = 4;
    gemiddeldeas.horizontaal = 0;
    // The design captions are what the user sees; only the pages get English texts.
    setWindowTitle(QStringLiteral("ANOVA (Twee factoren)"));
    GroupBox1->setTitle(QStringLiteral("Groepsindeling rijen"));
    GroupBox2->setTitle(QStringLiteral("Groepsindeling kolommen"));
    GroupBox3->setTitle(QStringLiteral("Afhankelijke variabele"));
    PageControl1->setTabText(0, QStringLiteral("Variables"));
    PageControl1->setTabText(1, QStringLiteral("Means"));
    PageControl1->setTabText(2, QStringLiteral("ANOVA with interaction"));
    PageControl1->setTabText(3, QStringLiteral("ANOVA without interaction"));
    Label4->setText(QStringLiteral("Levene's test for equality of variances"));
    Label1->setText(QStringLiteral("Levene's test for equality of variances"));
    Button1->setText(QStringLiteral("Switch"));
    Button2->setText(QStringLiteral("Switch"));
}

// All three lists offer the same variables, so nothing here stops the user from choosing one
// variable twice.
void Tanova2form::vulcombos(const tnaamlijst& lijst)
{
    vulcombo(*ComboBox1, lijst);
    vulcombo(*ComboBox2, lijst);
    vulcombo(*ComboBox3, lijst);
}

// An unsplit data set's first division is kept as well, so that closing without a row factor
// gives the data set everything back.
void Tanova2form::vul()
{
    if (!set_)
        return;
    // The split state is read before it is set to 0. The validity flags go down too, because the
    // statistics describe divisions that have just been moved out of the data set.
    bewaardgesplitst = set_->gesplitst;
    bewaardeindeling1 = std::move(set_->indeling1);
    set_->gesplitst = 0;
    set_->statistiekgeldig1 = 0;
    bewaardeindeling2 = std::move(set_->indeling2);
    set_->statistiekgeldig2 = 0;
}

void Tanova2form::zetrooster(tanovarooster* g, const tindeling* d, bool zichtbaar)
{
    g->setVisible(zichtbaar);
    // One row per class and one for the header: 3 classes give 4 rows. Without a division the row
    // count stays as it was, which does no harm while the grid is hidden.
    if (zichtbaar && d) {
        g->rijen = static_cast<int>(d->titels.size()) + 1;
        g->pasaan();
    }
}

// Can be called again after any change. It takes the factors from the data set rather than from
// the lists, so a choice that did not lead to a division falls back to what the data set holds.
void Tanova2form::prepareform()
{
    if (!set_)
        return;
    // Looks up the entry by pointer, not by name. A null variable or one that is not in the list
    // gives -1, an empty selection; the blocker keeps the list from sending signals meanwhile.
    auto kies = [](QComboBox* c, const tvariabele* v) {
        const QSignalBlocker stil(c);
        int index = -1;
        for (int i = 0; v && i < c->count(); ++i)
            if (comboobject(*c, i) == v)
                index = i;
        c->setCurrentIndex(index);
    };
    kies(ComboBox3, uitkomstvariabele);
    kies(ComboBox2, set_->gesplitst && set_->indeling1 ? set_->indeling1->eigenaar : nullptr);
    // A division that the list cannot show is removed from the data set as well. Otherwise the
    // analysis could use a factor that the screen presents as not chosen.
    if (ComboBox2->currentIndex() < 0) {
        set_->gesplitst = 0;
        set_->indeling1.reset();
    }
    kies(ComboBox1, set_->indeling2 ? set_->indeling2->eigenaar : nullptr);
    if (ComboBox1->currentIndex() < 0)
        set_->indeling2.reset();
    zetrooster(DrawGrid2, set_->indeling1.get(), ComboBox2->currentIndex() >= 0);
    zetrooster(DrawGrid3, set_->indeling2.get(), ComboBox1->currentIndex() >= 0);

    allesgekozen = 0;
    // The old result is dropped before the test, so that the tables do not keep numbers of an
    // earlier choice when a variable is missing.
    resultaat = tanova2resultaat();
    if (ComboBox2->currentIndex() >= 0 && ComboBox1->currentIndex() >= 0 && uitkomstvariabele) {
        // Set before the calculation and left at 1 if that fails, so the pages can then be opened
        // all the same.
        allesgekozen = 1;
        const bool gelukt = calculate();
        // The table of means is sized after a stop too, so that it shows the empty class.
        DrawGrid1->rijen = resultaat.R + 2;
        // One column for each column class and two besides: R = 2 and C = 3 give 4 rows and 5
        // columns.
        DrawGrid1->kolombreedtes.assign(static_cast<std::size_t>(resultaat.C) + 2, 80);
        // The message is for a calculation that ran but produced neither analysis. When calculate
        // returns false, nothing is reported here.
        if (gelukt && !resultaat.metgeldig && !resultaat.zondergeldig)
            melding(QStringLiteral("The calculations could not be done"), QString(), mtWarning, mbOK);
    }
    DrawGrid1->pasaan();
    // These grids have a fixed number of rows, so a repaint will do; the table of means above
    // needs a new size as well.
    for (tanovarooster* g : {DrawGrid4, DrawGrid5, DrawGrid6, DrawGrid7})
        g->update();
    PaintBox1->update();
    PaintBox2->update();
}

// Dereferences the data set and the dependent variable without a test; prepareform calls it after
// checking both. Without loaded settings the median option counts as off.
bool Tanova2form::calculate()
{
    const bool mediaan = instelling && instelling->aan(sw::selbol_levene);
    return berekenanova2(*set_, *uitkomstvariabele, mediaan, resultaat);
}

void Tanova2form::ComboBox2Change()
{
    tvariabele* v = comboobject(*ComboBox2, ComboBox2->currentIndex());
    if (!v || !set_)
        return;
    // The outcome of the choice is not inspected here: prepareform reads it back from the data
    // set, and does so after a cancelled choice too.
    kiesindeling1(this, *set_, *v);
    prepareform();
}

// The group dialog works on the first division, so it is lent to the dialog and put back.
void Tanova2form::ComboBox1Change()
{
    tvariabele* v = comboobject(*ComboBox1, ComboBox1->currentIndex());
    if (!v || !set_)
        return;
    // The present second division waits outside the data set while the user works in the dialog. A
    // null answer puts it back and prepareform then selects its variable again; a new division
    // takes its place and the old one is destroyed on return.
    std::unique_ptr<tindeling> onthouden2 = std::move(set_->indeling2);
    std::unique_ptr<tindeling> gemaakt = vraagindeling(this, *set_, *v);
    const bool ok = gemaakt != nullptr;
    set_->indeling2 = ok ? std::move(gemaakt) : std::move(onthouden2);
    if (ok) {
        // The old statistics belong to the replaced division, so they are declared invalid before
        // the cases are grouped anew.
        set_->statistiekgeldig2 = 0;
        set_->maakgroepen2();
    }
    prepareform();
}

void Tanova2form::ComboBox3Change()
{
    // The dependent variable needs no division and is kept in the form, not in the data set.
    uitkomstvariabele = comboobject(*ComboBox3, ComboBox3->currentIndex());
    prepareform();
}

bool Tanova2form::PageControl1Changing() const
{
    return allesgekozen != 0;
}

void Tanova2form::Button1Click()
{
    // Both buttons turn the same flag, so a switch on one page holds for the other too. This one
    // repaints just the box on its own page.
    rijenlijnen = !rijenlijnen;
    PaintBox1->update();
}

void Tanova2form::Button2Click()
{
    rijenlijnen = !rijenlijnen;
    PaintBox2->update();
}

// Serves both class lists; rijen selects the first or the second division together with the
// statistics and the flag that belong to it. Row n shows class n, stored at index n - 1, because
// row 0 is the header.
QString Tanova2form::klassecel(bool rijen, int kolom, int rij) const
{
    static const QStringList kop = {QStringLiteral("Number"), QStringLiteral("Name class"), QStringLiteral("Count")};
    if (rij == 0)
        return kop.value(kolom);
    if (!set_)
        return QString();
    const tindeling* d = rijen ? set_->indeling1.get() : set_->indeling2.get();
    const auto& statistiek = rijen ? set_->statistiek1 : set_->statistiek2;
    const bool geldig = rijen ? set_->statistiekgeldig1 : set_->statistiekgeldig2;
    // Rows only while the data set has that division's per-class statistics.
    if (!d || !geldig || rij > static_cast<int>(statistiek.size()))
        return QString();
    switch (kolom) {
    case 0: return QString::number(rij);
    case 1: return d->titels.value(rij - 1);
    case 2: return QString::number(statistiek[static_cast<std::size_t>(rij - 1)]->aantal);
    default: return QString();
    }
}

QString Tanova2form::geefcelgrid4(int kolom, int rij) const
{
    // The pm:: is needed: inside the class the plain name finds this member, which hides the free
    // function with the extra argument.
    return pm::geefcelgrid4(resultaat, kolom, rij);
}

QString Tanova2form::geefcelgrid5(int kolom, int rij) const
{
    return pm::geefcelgrid5(resultaat, kolom, rij);
}

QString Tanova2form::geefcel6(int kolom, int rij) const
{
    return pm::geefcel6(resultaat, kolom, rij);
}

QString Tanova2form::geefcel7(int kolom, int rij) const
{
    return pm::geefcel7(resultaat, kolom, rij);
}

void Tanova2form::OKBtnClick()
{
    done(mrOk);
}

// Closing with the button, with Escape or through the window frame all pass through here, so the
// data set is in order again before exec returns to the caller.
void Tanova2form::done(int r)
{
    sluit();
    QDialog::done(r);
}

// Without a row factor the data set gets back what vul took; otherwise the chosen factors stay
// and the remembered divisions go. Either way every case's classes and groups, and the counts
// that readers of the crossed groups take, are made again for the divisions that stay.
void Tanova2form::sluit()
{
    // A second pass would do damage: without a row factor it would move the emptied
    // bewaardeindeling1 over the division that the first pass had just given back. done and the
    // destructor both call this, hence the flag.
    if (gesloten_ || !set_)
        return;
    gesloten_ = true;
    // The row factor alone decides. If only a column factor was chosen, that one is overwritten by
    // the remembered second division.
    const bool rijgekozen = set_->gesplitst && set_->indeling1;
    if (!rijgekozen) {
        set_->indeling1 = std::move(bewaardeindeling1);
        set_->indeling2 = std::move(bewaardeindeling2);
        set_->gesplitst = bewaardgesplitst;
    }
    bewaardeindeling1.reset();
    bewaardeindeling2.reset();
    set_->vernieuwsplitsing();
}

// The order matters: the lists must be filled before prepareform searches them, and vul must have
// set the old divisions aside or they would appear as choices already made. The returned value is
// the dialog's result code.
int starttanova2form(toverdracht& o)
{
    Tanova2form f(QApplication::activeWindow());
    f.vulcombos(o.bronlijst);
    f.vul();
    f.prepareform();
    return f.exec();
}

} // namespace pm
