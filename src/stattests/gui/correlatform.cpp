/*
 * Shows the correlations of the chosen variables on one page and the reliability figures on
 * another, both from the shared variabelen and resultaat. maakuitvoer computes the matrix and
 * sizes the grid, which fetches its texts through a callback to geefcel. A click on the second tab
 * runs reliability, which fills the labels and the list; the list's delegate then draws straight
 * from the form's data. The output follows the page in view, so the tab bar and the stacked pages
 * have to be kept at the same index.
 */
#include "stattests/gui/correlatform.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/format.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "output/gui/printselform.h"
#include "output/tabel.h"
#include "platform/tcolor.h"

namespace pm {

namespace {

// The alpha list: white, the name 5 pixels in and the value at naambreedte.
class talphadelegate : public QStyledItemDelegate {
public:
    // The delegate keeps a reference to the form and reads its data at paint time, so the form has
    // to outlive the list; here the list is one of the form's own child widgets.
    talphadelegate(QObject* ouder, const Tcorrelatform& f) : QStyledItemDelegate(ouder), f_(f) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        p->fillRect(o.rect, Qt::white);
        p->setPen(Qt::black);
        // alphazonder is numbered from 1 and variabelen from 0: list row 0 becomes rij 1 and shows
        // variabelen[0] beside alphazonder[1].
        const int rij = i.row() + 1;
        // Without a matching variable or without computed alphas the row stays blank white, as
        // there is nothing to index.
        if (rij > static_cast<int>(f_.variabelen.size()) || !f_.resultaat.alphazonder)
            return;
        const QRect r = o.rect;
        p->drawText(r.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    f_.variabelen[static_cast<std::size_t>(rij - 1)]->naam);
        p->drawText(r.adjusted(f_.naambreedte, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    format(QStringLiteral("%.4f"), {(*f_.resultaat.alphazonder)[rij]}));
    }

private:
    const Tcorrelatform& f_;
};

} // namespace

tcorrelatierooster::tcorrelatierooster(QWidget* parent, std::function<QString(int, int)> t)
    : QWidget(parent), tekst(std::move(t))
{
}

// Fits the columns to their texts and fixes the widget's size. It has to run after every change of
// rijen, because paintEvent indexes kolombreedtes up to rijen without a check.
void tcorrelatierooster::pasaan()
{
    const QFontMetrics fm(font());
    // standaardbreedte is the lower limit: a text of 40 pixels leaves the column at 80, one of 95
    // widens it to 105.
    kolombreedtes.assign(static_cast<std::size_t>(rijen), standaardbreedte);
    for (int k = 0; k < rijen; ++k)
        for (int r = 0; r < rijen; ++r)
            kolombreedtes[static_cast<std::size_t>(k)] =
                std::max(kolombreedtes[static_cast<std::size_t>(k)], fm.horizontalAdvance(tekst(k, r)) + 10);
    // The first pixel is the left border, and each column adds its width and one border line:
    // three columns of 80 give 1 + 3 × 81 = 244.
    int breedte = 1;
    for (int w : kolombreedtes)
        breedte += w + 1;
    setFixedSize(breedte, 1 + rijen * (rijhoogte + 1));
    update();
}

void tcorrelatierooster::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    int y = 0;
    for (int r = 0; r < rijen; ++r) {
        int x = 0;
        for (int k = 0; k < rijen; ++k) {
            const int w = kolombreedtes[static_cast<std::size_t>(k)];
            const QRect cel(x + 1, y + 1, w, rijhoogte);
            // Headers are tested before the diagonal, otherwise the corner cell, where r and k are
            // both 0, would turn yellow too.
            if (r == 0 || k == 0)
                p.fillRect(cel, palette().button());
            else if (r == k)
                p.fillRect(cel, tcolorToQColor(0x00FFFF));
            p.setPen(Qt::lightGray);
            // The outline reaches one pixel past the rectangle's size, so a cell's right and
            // bottom lines fall on the left and top lines of its neighbours and the grid lines
            // stay one pixel thick.
            p.drawRect(cel.adjusted(-1, -1, 0, 0));
            p.setPen(Qt::black);
            const QString t = tekst(k, r);
            if (k == 0)
                p.drawText(cel.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, t);
            else
                p.drawText(cel.adjusted(0, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, t);
            x += w + 1;
        }
        y += rijhoogte + 1;
    }
}

Tcorrelatform::Tcorrelatform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Correlation matrix"));
    auto* hoofd = new QVBoxLayout(this);
    TabSet1 = new QTabBar(this);
    TabSet1->addTab(QStringLiteral("Correlation matrix"));
    TabSet1->addTab(QStringLiteral("Cronbach's alpha"));
    Notebook1 = new QStackedWidget(this);
    auto* pagina0 = new QWidget;
    auto* l0 = new QVBoxLayout(pagina0);
    DrawGrid1 = new tcorrelatierooster(pagina0, [this](int k, int r) { return geefcel(k, r); });
    l0->addWidget(DrawGrid1, 0, Qt::AlignLeft | Qt::AlignTop);
    l0->addStretch();
    auto* pagina1 = new QWidget;
    auto* l1 = new QVBoxLayout(pagina1);
    Label1 = new QLabel(QStringLiteral("Confidence analysis"), pagina1);
    QFont vet = Label1->font();
    vet.setBold(true);
    Label1->setFont(vet);
    Label2 = new QLabel(pagina1);
    Label3 = new QLabel(pagina1);
    Label4 = new QLabel(QStringLiteral("Alpha if variable is removed"), pagina1);
    ListBox1 = new QListWidget(pagina1);
    // The delegate is owned by the list but also needs the form, for the names, the alphas and
    // naambreedte.
    ListBox1->setItemDelegate(new talphadelegate(ListBox1, *this));
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, ListBox1})
        l1->addWidget(w);
    Notebook1->addWidget(pagina0);
    Notebook1->addWidget(pagina1);
    hoofd->addWidget(TabSet1);
    hoofd->addWidget(Notebook1, 1);
    auto* knoppen = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Variables"), this);
    BitBtn4 = new QPushButton(QStringLiteral("Output"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    OKBtn = new QPushButton(QStringLiteral("Close"), this);
    for (QPushButton* k : {Button1, BitBtn4, HelpBtn, OKBtn})
        knoppen->addWidget(k);
    hoofd->addLayout(knoppen);
    // tabBarClicked comes from the mouse only, so the setCurrentIndex calls in this class do not
    // start TabSet1Click again. It also comes for the tab already in front, which recomputes the
    // alpha page.
    connect(TabSet1, &QTabBar::tabBarClicked, this, [this](int i) { TabSet1Click(i); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    resize(560, 400);
}

// Computes the matrix for variabelen and shows it. When the computation fails the grid is hidden,
// and uitvoerregels takes that as a sign that the page has no lines.
void Tcorrelatform::maakuitvoer()
{
    if (!huidigesetup)
        return;
    if (!maakcorrelaties(*huidigesetup, resultaat, variabelen)) {
        DrawGrid1->hide();
        return;
    }
    // One row and column more than there are variables, for the headers: three variables make a 4
    // × 4 grid.
    DrawGrid1->rijen = static_cast<int>(variabelen.size()) + 1;
    DrawGrid1->pasaan();
    DrawGrid1->show();
}

QString Tcorrelatform::geefcel(int kolom, int rij) const
{
    return correlatiecel(resultaat, variabelen, kolom, rij);
}

// Fills the alpha page. On failure it reports this and goes back to the matrix, so the page does
// not stay in view with figures of an earlier choice.
void Tcorrelatform::reliability()
{
    // The pm:: is needed: inside the class the plain name means this method, which hides the free
    // function.
    if (!huidigesetup || !pm::reliability(*huidigesetup, resultaat, variabelen)) {
        melding(QStringLiteral("The calculations could not be done"), QString(), mtWarning, mbOK);
        Notebook1->setCurrentIndex(0);
        TabSet1->setCurrentIndex(0);
        return;
    }
    Label2->setText(alphatekst(resultaat));
    Label3->setText(standaardalphatekst(resultaat));
    ListBox1->clear();
    const QFontMetrics fm(ListBox1->font());
    int breedst = 0;
    for (int i = 1; i <= static_cast<int>(variabelen.size()); ++i) {
        // The delegate does not draw this text; it paints from the form's data, while the item
        // supplies the row and the size hint.
        ListBox1->addItem(alphalijstregel(resultaat, variabelen, i));
        breedst = std::max(breedst, fm.horizontalAdvance(variabelen[static_cast<std::size_t>(i - 1)]->naam));
    }
    // The values start here, right of the longest name. With a widest name of 90 pixels, begun at
    // 5 and ending at 95, the values start at 110 and 15 pixels stay free.
    naambreedte = breedst + 20;
}

void Tcorrelatform::TabSet1Click(int tab)
{
    // A click beside the tabs arrives as -1.
    if (tab < 0)
        return;
    TabSet1->setCurrentIndex(tab);
    Notebook1->setCurrentIndex(tab);
    // Called after the page switch, because reliability sets both indexes back to 0 when it fails
    // and a later switch would undo that.
    if (tab == 1)
        reliability();
}

void Tcorrelatform::Button1Click()
{
    if (!veelvarform)
        return;
    veelvarform->helpcontext = helpcontext;
    if (veelvarform->exec() != mrOk)
        return;
    std::vector<tvariabele*> keuze = veelvarform->selectie();
    // Confirming without a choice keeps the former variables and their matrix.
    if (keuze.empty())
        return;
    variabelen = std::move(keuze);
    DrawGrid1->standaardbreedte = 80;
    // Back to the matrix, as the alpha page still shows the former variables; it is filled anew
    // when its tab is clicked.
    Notebook1->setCurrentIndex(0);
    TabSet1->setCurrentIndex(0);
    maakuitvoer();
}

QStringList Tcorrelatform::uitvoerregels() const
{
    QStringList l;
    if (Notebook1->currentIndex() == 0) {
        // isHidden tells whether the grid itself was hidden by maakuitvoer; isVisible would also
        // be false while the window is not on screen.
        if (!DrawGrid1->isHidden())
            for (int r = 0; r < DrawGrid1->rijen; ++r) {
                QStringList cellen;
                for (int k = 0; k < DrawGrid1->rijen; ++k)
                    cellen << geefcel(k, r);
                l << cellen.join(' ');
            }
        return l;
    }
    l << QStringLiteral("Confidence analysis") << alphatekst(resultaat) << standaardalphatekst(resultaat) << QString()
      << QStringLiteral("Alpha if variable is removed");
    for (int i = 1; i <= static_cast<int>(variabelen.size()); ++i)
        l << variabelen[static_cast<std::size_t>(i - 1)]->naam + QChar(' ') +
                 format(QStringLiteral("%.4f"), {resultaat.alphazonder ? (*resultaat.alphazonder)[i] : 0.0L});
    return l;
}

void Tcorrelatform::BitBtn4Click()
{
    if (!printselform)
        return;
    // The lines are handed over before the dialog opens, so they are there while the user chooses
    // the output.
    printselform->Memo1.Lines = uitvoerregels();
    if (printselform->exec() != mrOk)
        return;
    // uitvoernaar is read after the dialog has closed. For 3 the matrix goes out as a table with
    // real cells and the text route through doit is skipped; the alpha page has no table and goes
    // by doit.
    if (uitvoernaar == 3 && Notebook1->currentIndex() == 0) {
        const int n = DrawGrid1->rijen;
        ttabel t(n, n);
        for (int r = 0; r < n; ++r)
            for (int k = 0; k < n; ++k) {
                t.cel(r, k).tekst = geefcel(k, r);
                t.cel(r, k).uitlijning = uitlijninglinks;
            }
        t.naarword();
        return;
    }
    printselform->doit(true);
}

void Tcorrelatform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

// Runs the window modally and returns its result, or mrNone without opening it when no variables
// were passed.
int starttcorrelatform(toverdracht& o)
{
    if (o.variabelen.empty())
        return mrNone;
    Tcorrelatform f;
    f.setWindowTitle(o.venstercaption.isEmpty() ? QStringLiteral("Correlation matrix") : o.venstercaption);
    f.variabelen = o.variabelen;
    f.maakuitvoer();
    return f.exec();
}

} // namespace pm
