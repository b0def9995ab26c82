// The plots page: its controls, adding and deleting distributions, the owner-drawn list box, the
// table of P(X <= x), the axes dialog and the chart. The numbers come from plotsgrafiek.h.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "distributions/gui/assenform.h"
#include "distributions/gui/kleurcombo.h"
#include "distributions/plotsgrafiek.h"
#include "distributions/gui/paginabouw.h"
#include "distributions/gui/verdelingsform.h"
#include "platform/symbolfont.h"

namespace pm {

namespace {

QLineEdit* maakedit(QWidget* ouder, const QString& tekst, int x, int y)
{
    auto* e = new QLineEdit(tekst, ouder);
    e->setGeometry(x, y, 80, 26);
    return e;
}

// The range goes in before the value: a new QSpinBox runs from 0 to 99 and would cut a larger
// start value down to 99.
QSpinBox* maakspin(QWidget* ouder, int min, int max, int waarde, int x, int y)
{
    auto* s = new QSpinBox(ouder);
    s->setRange(min, max);
    s->setValue(waarde);
    s->setGeometry(x, y, 80, 26);
    return s;
}

QCheckBox* maakvinkje(QWidget* ouder, int y)
{
    auto* c = new QCheckBox(QStringLiteral("Filled rectangle"), ouder);
    c->adjustSize();
    c->move(4, y);
    return c;
}

// ListBox1's items: a swatch in the item's colour, then the kind's name above its parameters.
class tlijstboxtekenaar : public QStyledItemDelegate {
public:
    // The delegate keeps a reference to the form and reads its list at each painting, so the form
    // must stay alive as long as items can be painted.
    tlijstboxtekenaar(const Tverdelingsform& venster, QObject* ouder) : QStyledItemDelegate(ouder), venster_(venster) {}

    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex&) const override
    {
        return QSize(optie.rect.width(), 26);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override
    {
        const int i = index.row();
        if (i < 0 || i >= venster_.lijst().count())
            return;
        const tverdeling& v = venster_.lijst().item(i);
        const QRect r = optie.rect;
        const bool gekozen = optie.state & QStyle::State_Selected;
        p->save();
        p->fillRect(r, Qt::white);
        p->setPen(Qt::black);
        p->setBrush(tcolorToQColor(static_cast<TColor>(v.kleur)));
        // Integer division keeps the swatch in the middle half of the row: at a height of 26 it
        // runs from top + 6 to top + 19, as 78 / 4 gives 19.
        p->drawRect(QRect(QPoint(r.left() + 10, r.top() + r.height() / 4),
                          QPoint(r.left() + 20, r.top() + 3 * r.height() / 4)));
        const QRect tekst(QPoint(r.left() + 30, r.top()), r.bottomRight());
        p->fillRect(tekst, gekozen ? QColor(Qt::blue) : QColor(Qt::white));
        QFont f = optie.font;
        f.setBold(gekozen);
        p->setFont(f);
        p->setPen(gekozen ? Qt::white : Qt::black);
        // Splits the row into two lines of text. A row of 26 has its middle at top + 13 and its
        // bottom() at top + 25, so the name gets 13 pixels and the parameters get 12.
        const int m = r.top() + r.height() / 2;
        p->drawText(QRect(tekst.left() + 2, r.top(), tekst.width() - 2, m - r.top()), Qt::AlignLeft | Qt::AlignVCenter,
                    v.naam());
        p->drawText(QRect(tekst.left() + 2, m, tekst.width() - 2, r.bottom() - m), Qt::AlignLeft | Qt::AlignVCenter,
                    v.parameters());
        p->restore();
    }

private:
    const Tverdelingsform& venster_;
};

bool schakelaan(int nr)
{
    return instelling && instelling->aan(nr);
}

} // namespace

// The connections to the handlers come last, after the starting values are set and all controls
// exist. Made earlier, a handler such as vultabel1 could run while the grid it fills is still
// missing.
void Tverdelingsform::bouwplots(QWidget* pagina)
{
    auto* l = new QHBoxLayout(pagina);
    auto* links = new QVBoxLayout;

    GroupBox2 = new QGroupBox(QStringLiteral("Choose distribution"), pagina);
    auto* gl = new QVBoxLayout(GroupBox2);
    ComboBox1 = new QComboBox(GroupBox2);
    // The position of a name counts twice: it picks the page of Notebook2, and Button1Click stores
    // it as the kind of the new item. A name added or moved here has to move along in the pages
    // below and in the values of verdelingsoort.
    ComboBox1->addItems({QStringLiteral("Normal"), QStringLiteral("Binomial"), QStringLiteral("Hypergeometric"),
                         QStringLiteral("Geometric"), QStringLiteral("Poisson"), QStringLiteral("Exponential"),
                         QStringLiteral("Student's t distribution"), QStringLiteral("Chi-square"),
                         QStringLiteral("F distribution")});
    gl->addWidget(ComboBox1);

    // One page of parameter inputs per kind, in the order of the kinds.
    Notebook2 = new QStackedWidget(GroupBox2);
    auto blad = [this] {
        auto* w = new QWidget(Notebook2);
        Notebook2->addWidget(w);
        return w;
    };
    const int ex = 150;  // the inputs' column, right of the longest caption
    QWidget* b = blad(); // normal
    maaklabel(b, symbolToUnicode(QStringLiteral("m")), 4, 8);
    Edit4 = maakedit(b, QStringLiteral("0"), ex, 4);
    maaklabel(b, symbolToUnicode(QStringLiteral("s")), 4, 38);
    Edit6 = maakedit(b, QStringLiteral("1"), ex, 34);

    b = blad(); // binomial
    Label15 = maaklabel(b, QStringLiteral("Prob."), 4, 8);
    Edit7 = maakedit(b, QStringLiteral("0.5"), ex, 4);
    Label16 = maaklabel(b, QStringLiteral("Count n"), 4, 38);
    SpinEdit5 = maakspin(b, 1, 100, 10, ex, 34);
    CheckBox11 = maakvinkje(b, 66);

    b = blad(); // hypergeometric; the captions take their edits' heights when the window is made
    Label18 = maaklabel(b, QStringLiteral("Population of size N"), 4, 0);
    SpinEdit6 = maakspin(b, 0, 1000, 30, ex, 4);
    Label19 = maaklabel(b, QStringLiteral("Size of subgroup D"), 4, 0);
    SpinEdit7 = maakspin(b, 1, 1000, 10, ex, 34);
    Label20 = maaklabel(b, QStringLiteral("Sample of size n"), 4, 0);
    SpinEdit8 = maakspin(b, 0, 1000, 15, ex, 64);
    CheckBox10 = maakvinkje(b, 96);

    b = blad(); // geometric
    Label21 = maaklabel(b, QStringLiteral("Prob."), 4, 8);
    Edit24 = maakedit(b, QStringLiteral("0,5"), ex, 4);
    CheckBox5 = maakvinkje(b, 36);

    b = blad(); // Poisson
    Label22 = maaklabel(b, QStringLiteral("Lambda"), 4, 4);
    Label41 = maaklabel(b, QStringLiteral("(Mean)"), 4, 20);
    Edit8 = maakedit(b, QStringLiteral("1"), ex, 4);
    CheckBox9 = maakvinkje(b, 42);

    b = blad(); // exponential
    Label42 = maaklabel(b, QStringLiteral("Mean"), 4, 8);
    Edit25 = maakedit(b, QStringLiteral("1"), ex, 4);

    b = blad(); // Student's t
    Label23 = maaklabel(b, QStringLiteral("Degrees of freedom"), 4, 8);
    SpinEdit9 = maakspin(b, 1, 1000, 2, ex, 4);

    b = blad(); // chi-square
    Label24 = maaklabel(b, QStringLiteral("Degrees of freedom"), 4, 8);
    Spinedit10 = maakspin(b, 1, 1000, 2, ex, 4);

    b = blad(); // F
    Label25 = maaklabel(b, QStringLiteral("Degrees of freedom"), 4, 4);
    Label26 = maaklabel(b, QStringLiteral("Numerator"), 4, 30);
    SpinEdit11 = maakspin(b, 1, 500, 5, ex, 26);
    Label27 = maaklabel(b, QStringLiteral("Denominator"), 4, 60);
    SpinEdit12 = maakspin(b, 1, 500, 2, ex, 56);
    // The pages place their controls by position and have no layout, so they report no height of
    // their own. The 130 has to hold the tallest one, the hypergeometric page, whose tick box
    // starts at y = 96.
    Notebook2->setFixedHeight(130);
    gl->addWidget(Notebook2);
    connect(ComboBox1, &QComboBox::currentIndexChanged, Notebook2, &QStackedWidget::setCurrentIndex);

    auto* rij = new QHBoxLayout;
    LMDColorComboBox1 = new tkleurcombo(GroupBox2);
    rij->addWidget(LMDColorComboBox1);
    Button1 = new QPushButton(QStringLiteral(">>> Add"), GroupBox2);
    rij->addWidget(Button1);
    gl->addLayout(rij);
    links->addWidget(GroupBox2);

    ListBox1 = new QListWidget(pagina);
    ListBox1->setMinimumHeight(4 * 26);
    links->addWidget(ListBox1, 1);
    auto* knoppen = new QHBoxLayout;
    BitBtn5 = new QPushButton(QStringLiteral("Delete"), pagina);
    BitBtn5->setToolTip(QStringLiteral("Delete distributions"));
    Button2 = new QPushButton(QStringLiteral("Axes"), pagina);
    knoppen->addWidget(BitBtn5);
    knoppen->addWidget(Button2);
    links->addLayout(knoppen);

    auto* xrij = new QHBoxLayout;
    Label48 = new QLabel(QStringLiteral("x-value"), pagina);
    Edit26 = new QLineEdit(QStringLiteral("1"), pagina);
    Label49 = new QLabel(QStringLiteral("Decimals"), pagina);
    SpinEdit14 = new QSpinBox(pagina);
    SpinEdit14->setRange(0, 8);
    SpinEdit14->setValue(4);
    for (QWidget* w : std::initializer_list<QWidget*>{Label48, Edit26, Label49, SpinEdit14})
        xrij->addWidget(w);
    links->addLayout(xrij);
    DrawGrid1 = maakgrid(pagina, {QStringLiteral("Distribution"), QStringLiteral("P( X <= %1)").arg(Edit26->text())},
                         {170, 110}, 1);
    links->addWidget(DrawGrid1, 1);
    auto* linkerkant = new QWidget(pagina);
    linkerkant->setLayout(links);
    linkerkant->setFixedWidth(320);
    l->addWidget(linkerkant);

    PaintBox4 = maakverfvak(pagina);
    l->addWidget(PaintBox4, 1);

    ListBox1->setItemDelegate(new tlijstboxtekenaar(*this, ListBox1));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PaintBox4->opverf = [this] { PaintBox4Paint(); };
    // Button2Click runs the axes dialog through this function instead of calling exec itself, so
    // another function can be put in its place to answer without a modal window.
    toonassen = [](Tassenform& d) { return d.exec(); };
    connect(Button1, &QPushButton::clicked, this, &Tverdelingsform::Button1Click);
    connect(BitBtn5, &QPushButton::clicked, this, &Tverdelingsform::BitBtn5Click);
    connect(Button2, &QPushButton::clicked, this, &Tverdelingsform::Button2Click);
    // The x-value and the decimals enter the table but not the chart, so these signals leave
    // plotsveranderd alone and cause no new drawing.
    connect(Edit26, &QLineEdit::textChanged, this, &Tverdelingsform::vultabel1);
    connect(SpinEdit14, &QSpinBox::valueChanged, this, &Tverdelingsform::vultabel1);
}

// Rebuilds the box and the table from the whole list. Adding or deleting one item does not come
// through here: those click handlers change a single row, which leaves the other rows and the
// selection in place.
void Tverdelingsform::vullijstbox()
{
    // Entry i carries item i of the list.
    ListBox1->clear();
    for (int i = 0; i < functielijst->count(); ++i)
        ListBox1->addItem(functielijst->item(i).naam());
    vultabel1();
    plotsveranderd = true;
    PaintBox4->update();
}

// Existing cells are reused; after the row count has grown the new ones are still null and are
// made here. An empty list keeps one row: with n = 0, row 0 meets r >= n and is blanked instead of
// asking the list for an item it does not have.
void Tverdelingsform::vultabel1()
{
    const QString x = Edit26->text();
    DrawGrid1->setHorizontalHeaderItem(1, new QTableWidgetItem(plotskop(x)));
    const int n = functielijst->count();
    DrawGrid1->setRowCount(std::max(n, 1));
    for (int r = 0; r < DrawGrid1->rowCount(); ++r)
        for (int c = 0; c < 2; ++c) {
            auto* cel = DrawGrid1->item(r, c);
            if (!cel) {
                cel = new QTableWidgetItem;
                cel->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
                DrawGrid1->setItem(r, c, cel);
            }
            if (r >= n)
                cel->setText(QString());
            else
                cel->setText(c == 0 ? functielijst->item(r).omschrijving()
                                    : plotscel(functielijst->item(r), x, SpinEdit14->value()));
        }
    DrawGrid1->viewport()->update();
}

// The width is read after adjustSize, so the centring fits the new text: a chart 400 wide and a
// button 100 wide give an offset of 150 from the chart's left edge, counted in the form's
// coordinates.
void Tverdelingsform::toonfalt(QWidget* vak, const QString& tekst)
{
    faltbutton->setText(tekst);
    faltbutton->adjustSize();
    const QPoint o = vak->mapTo(this, QPoint(0, 0));
    faltbutton->move(o.x() + (vak->width() - faltbutton->width()) / 2,
                     o.y() + (vak->height() - faltbutton->height()) / 2);
    faltbutton->show();
    faltbutton->raise();
}

// Builds an item from the inputs of the chosen kind and adds it once they have been read and
// plotsfout has no objection. On an error the banner shows the reason and the list, the box and
// the table stay as they were.
void Tverdelingsform::Button1Click()
{
    faltbutton->hide();
    tverdeling v;
    v.soort = ComboBox1->currentIndex();
    v.kleur = static_cast<std::int32_t>(LMDColorComboBox1->kleur());
    QString fout;
    // The first error wins: once fout is filled, later calls return without reading. With both
    // normal inputs unreadable, the message is therefore about Edit4, not Edit6.
    auto lees = [&](QLineEdit* e, long double& w) {
        if (!fout.isEmpty())
            return;
        QString m;
        if (!leesreeel(e->text(), w, m))
            fout = m.isEmpty() ? QStringLiteral("A number is needed") : m;
    };
    // The number fields change meaning with the kind: geheel1 is the count n of a binomial, the
    // population size N of a hypergeometric and the degrees of freedom of Student's t. Code that
    // reads an item must look at soort first.
    switch (v.soort) {
    case verdelingsoort::normaal:
        lees(Edit4, v.reeel1);
        lees(Edit6, v.reeel2);
        break;
    case verdelingsoort::binomiaal:
        v.geheel1 = SpinEdit5->value();
        lees(Edit7, v.reeel1);
        v.dichtestaven = CheckBox11->isChecked();
        break;
    case verdelingsoort::hypergeometrisch:
        v.geheel1 = SpinEdit6->value();
        v.geheel2 = SpinEdit7->value();
        v.geheel3 = SpinEdit8->value();
        v.dichtestaven = CheckBox10->isChecked();
        break;
    case verdelingsoort::geometrisch:
        lees(Edit24, v.reeel1);
        v.dichtestaven = CheckBox5->isChecked();
        break;
    case verdelingsoort::poisson:
        lees(Edit8, v.reeel1);
        v.dichtestaven = CheckBox9->isChecked();
        break;
    case verdelingsoort::exponentieel: lees(Edit25, v.reeel1); break;
    case verdelingsoort::student: v.geheel1 = SpinEdit9->value(); break;
    case verdelingsoort::chikwadraat: v.geheel1 = Spinedit10->value(); break;
    case verdelingsoort::fverdeling:
        v.geheel1 = SpinEdit11->value();
        v.geheel2 = SpinEdit12->value();
        break;
    default: return;
    }
    // plotsfout judges the item only when its inputs were read, because after a failed read the
    // fields of v are not complete.
    if (!fout.isEmpty())
        fouttekst = fout;
    else
        fout = plotsfout(v);
    if (!fout.isEmpty()) {
        toonfalt(PaintBox4, fout);
        return;
    }
    functielijst->add(v);
    plotsveranderd = true;
    PaintBox4->update();
    vultabel1();
    ListBox1->addItem(v.naam());
    LMDColorComboBox1->zetkleur(volgendekleur(*functielijst, LMDColorComboBox1->kleur()));
}

void Tverdelingsform::BitBtn5Click()
{
    // A list widget can keep a current row that is no longer selected, so the selection is tested
    // too; otherwise the button would delete an item that is not highlighted.
    const int i = ListBox1->currentRow();
    if (i < 0 || i >= functielijst->count() || !ListBox1->currentItem() || !ListBox1->currentItem()->isSelected())
        return;
    functielijst->remove(i);
    // takeItem hands the entry over to the caller, hence the delete. List and box drop the same
    // index, which keeps row i on item i for the delegate.
    delete ListBox1->takeItem(i);
    plotsveranderd = true;
    PaintBox4->update();
    vultabel1();
    LMDColorComboBox1->zetkleur(volgendekleur(*functielijst, LMDColorComboBox1->kleur()));
}

// The dialog is given the list, but just the five axis fields are taken back from its result, so
// the items stay those of functielijst. A cancelled dialog changes nothing and causes no new
// drawing.
void Tverdelingsform::Button2Click()
{
    Tassenform d(this);
    d.zetlijst(*functielijst);
    if (toonassen(d) != QDialog::Accepted)
        return;
    const tfunctielijst& u = d.uitkomst();
    functielijst->xvan = u.xvan;
    functielijst->xtot = u.xtot;
    functielijst->ytot = u.ytot;
    functielijst->eerstestreep = u.eerstestreep;
    functielijst->afstandstrepen = u.afstandstrepen;
    plotsveranderd = true;
    PaintBox4->update();
}

// The picture in uitvoerbitmap is shared between pages: beeldpagina 5 marks it as this page's,
// while the Poisson page sets 2. Coming back from there leads to a new drawing even when the list
// is the same.
void Tverdelingsform::PaintBox4Paint()
{
    // Redrawn when the list or the axes changed, or the picture holds something else; an expose
    // only copies it, so the banner of the last drawing stays.
    if (plotsveranderd || beeldpagina != 5 || uitvoerbitmap.size() != PaintBox4->size())
        tekenverdelingen(0xFFFFFF);
    QPainter p(PaintBox4);
    p.drawImage(0, 0, uitvoerbitmap);
}

// Draws the axes and then the items into the shared picture. It returns false when the axes cannot
// be made; items that fail are named in the banner while the others are still drawn, and the
// result is then true.
bool Tverdelingsform::tekenverdelingen(TColor achtergrond)
{
    uitvoerbitmap = maakbitmap(std::max(PaintBox4->width(), 1), std::max(PaintBox4->height(), 1));
    uitvoerbitmap.fill(tcolorToQColor(achtergrond));
    // Both are set before the drawing starts, so a drawing that fails is not tried again at the
    // next expose of the same size, and its banner stays up.
    beeldpagina = 5;
    plotsveranderd = false;
    faltbutton->hide();
    const tplotsassen a = plotsassen(*functielijst);
    QPainter p(&uitvoerbitmap);
    p.setPen(Qt::black);
    p.setFont(kleinfont);
    t_as& x = assen->horizontaal;
    t_as& y = assen->verticaal;
    // The shared axes now point at a painter that lives on this stack. Both ways out below set
    // canvas back to null before p is gone, and a new return has to do the same.
    assen->canvas = &p;
    QStringList slecht;
    try {
        const QFontMetrics fm(asfont(), &uitvoerbitmap);
        const int regel = fm.height() + fm.leading();
        x.minimum = a.xvan;
        x.maximum = a.xtot;
        y.minimum = 0;
        y.maximum = a.ytot;
        y.boven = 10;
        y.onder = uitvoerbitmap.height() - 3 * regel;
        y.labelhoogte = x.labelhoogte = regel;
        y.gelijkeintervallen = 0;
        // The y scale comes first, because the width of its labels fixes the left edge of the plot
        // and the x axis starts there. Labels 30 pixels wide put both at 70.
        y.tekenschaal(p, 1);
        const int links = y.labelbreedte(p) + 40;
        y.links = y.rechts = links;
        x.links = links;
        x.rechts = uitvoerbitmap.width() - fm.horizontalAdvance(QStringLiteral("1000"));
        x.boven = x.onder = y.onder;
        // A plot needs at least 11 pixels in both directions. The throw leads to the same catch as
        // a failing axis, which clears canvas and shows the banner.
        if (x.rechts <= x.links + 10 || y.onder <= y.boven + 10)
            throw std::runtime_error("too small");
        x.gelijkeintervallen = 0;
        if (a.zelfgekozen)
            x.tekenschaal(p, 1);
        else {
            x.eerstestreep = a.eerste;
            x.stap = a.stap;
        }
        y.teken(p, 1, 1, QString());
        x.teken(p, 1, 1, QString());
        p.setBrush(Qt::white);
        assen->zetklip();
        p.setBrush(Qt::NoBrush);
    } catch (...) {
        assen->canvas = nullptr;
        toonfalt(PaintBox4, QStringLiteral("failed to plot"));
        return false;
    }
    // One index walks through a.overgeslagen alongside the items, which works if the skipped
    // numbers are in rising order. With 1 and 3 skipped out of four, item 1 moves the index on to
    // 3, item 2 is drawn and item 3 is skipped; a number out of order would not be matched.
    std::size_t volgende = 0;
    for (int i = 0; i < functielijst->count(); ++i) {
        const tverdeling& v = functielijst->item(i);
        if (volgende < a.overgeslagen.size() && a.overgeslagen[volgende] == i) {
            ++volgende;
            slecht << v.omschrijving();
            continue;
        }
        // The restore stands after the catch, so the clip and pen of an item are undone even when
        // its drawing throws, and do not carry over to the next.
        p.save();
        p.setClipRect(QRect(QPoint(x.links, y.boven), QPoint(x.rechts, y.onder)));
        try {
            tekenverdeling(p, v);
        } catch (...) {
            // One item that no curve can take hides none of the others.
            slecht << v.omschrijving();
        }
        p.restore();
    }
    // The base line is drawn again at the end, since bars and curves reach down to it and can
    // paint over it.
    p.setPen(Qt::black);
    p.drawLine(x.links, x.onder, x.rechts, x.onder);
    assen->canvas = nullptr;
    if (!slecht.isEmpty())
        toonfalt(PaintBox4, QStringLiteral("failed to plot ") + slecht.join(QStringLiteral("; ")));
    return true;
}

void Tverdelingsform::tekenverdeling(QPainter& p, const tverdeling& v)
{
    const t_as& x = assen->horizontaal;
    const t_as& y = assen->verticaal;
    const QColor kleur = tcolorToQColor(static_cast<TColor>(v.kleur));
    // Heights far above the plot stay within what the painter can take; the clip cuts them.
    auto ypix = [&](long double w) {
        // The clamp is done in long double before the cast, because turning a value outside the
        // range of int into an int is undefined. With y.boven = 10 the highest point becomes
        // -9990, and the other bound stops anything from passing below the base line.
        return static_cast<int>(
            std::clamp(y.pixelreeel(w), static_cast<long double>(y.boven - 10000), static_cast<long double>(y.onder)));
    };
    p.setPen(kleur);
    p.setBrush(Qt::NoBrush);
    switch (v.soort) {
    case verdelingsoort::normaal:
        assen->tekennormaalkromme(0, static_cast<TColor>(v.kleur), v.reeel1, v.reeel2, 0);
        return;
    case verdelingsoort::binomiaal:
    case verdelingsoort::hypergeometrisch:
    case verdelingsoort::geometrisch:
    case verdelingsoort::poisson: {
        const bool balken = schakelaan(sw::selbol_balken);
        for (const tplotsbalk& b : plotsbalken(v, x.minimum, x.maximum)) {
            const int x0 = x.pixel(b.van), x1 = x.pixel(b.tot), top = ypix(b.kans);
            if (balken) {
                if (v.dichtestaven) {
                    p.setPen(Qt::black);
                    p.setBrush(kleur);
                    p.drawRect(QRect(QPoint(x0, top), QPoint(x1, y.onder)));
                    p.setBrush(Qt::NoBrush);
                } else if (top < y.onder) {
                    // Pixels count downwards, so this branch holds bars at least one pixel high. A
                    // bar of height zero would otherwise leave a coloured line on the axis.
                    p.setPen(kleur);
                    p.drawPolyline(
                        QPolygon({QPoint(x0, y.onder), QPoint(x0, top), QPoint(x1, top), QPoint(x1, y.onder)}));
                }
            } else if (b.k >= x.minimum && b.k <= x.maximum) {
                // A stick stands at k itself, so it is drawn when k lies on the axis; the bars
                // above have no such test and leave the cutting to the clip.
                const int xm = x.pixel(static_cast<long double>(b.k));
                p.setPen(kleur);
                p.drawLine(xm, y.onder, xm, top);
                p.setBrush(kleur);
                p.drawEllipse(QPoint(xm, top), 4, 4);
                p.setBrush(Qt::NoBrush);
            }
        }
        return;
    }
    default: {
        QPolygon lijn;
        for (const auto& [wx, wy] : plotskromme(v, x.minimum, x.maximum))
            lijn << QPoint(x.pixel(wx), ypix(wy));
        p.setPen(kleur);
        p.drawPolyline(lijn);
        return;
    }
    }
}

} // namespace pm
