/*
 * Shows the combinatorics window with three pages: a tree of sequences, a tree of variations
 * numbered by group, and tables of factorials, variations and combinations. A change of the input
 * first computes the counts in telling or groeptelling; tekenboom or tekenboomgroep then makes the
 * nodes and paints them into one picture beside a list. Start sets running and puts the budget at
 * 0, the step buttons and Timer1 raise or lower it, and each redraw shows the part of the tree
 * that fits the budget. Stop returns to the idle picture. The ready flag keeps the spin-box
 * handlers quiet until prepareform has filled everything.
 */
#include "games/gui/slimform.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/format.h"
#include "core/instellingen.h"
#include "core/tekstmaat.h"
#include "platform/tcolor.h"

namespace pm {

namespace {

// The window's own row: no run controls, no keys; Info's first hint at (350, 200).
const tsimvensterregel& slimregel()
{
    // The row is static because tsimframe keeps a reference to it for the whole life of the
    // window. Mode geen also keeps the frame from installing its key filter on the application.
    static const tsimvensterregel r = [] {
        tsimvensterregel regel{"Tslimform", 6011, 1510, 0, tsimsnelheden{}, QPoint(350, 200), false, std::nullopt};
        regel.toetsen = ttoetsmodus::geen;
        return regel;
    }();
    return r;
}

const QColor zilver(0xC0, 0xC0, 0xC0);

// The trees are measured on a picture like the one they are drawn on.
QImage& meetbeeld()
{
    static QImage beeld(1, 1, QImage::Format_RGB32);
    return beeld;
}

// Cells painted by the window, as the grids of the design draw theirs.
class tceltekenaar : public QStyledItemDelegate {
public:
    using tteken = std::function<void(QPainter&, const QRect&, int, int, bool)>;
    tceltekenaar(QObject* ouder, tteken teken) : QStyledItemDelegate(ouder), teken_(std::move(teken)) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The teken_ functions change pen, brush, font and render hints. Without save and restore
        // these would carry over into the cells painted next.
        p->save();
        p->fillRect(o.rect, o.state & QStyle::State_Selected ? QColor(0xCC, 0xE0, 0xFF) : QColor(Qt::white));
        p->setPen(Qt::black);
        teken_(*p, o.rect, i.row(), i.column(), o.state & QStyle::State_Selected);
        p->restore();
    }

private:
    tteken teken_;
};

// The delegate is a child of the grid, but setModel takes no ownership: the models are made with
// the window as parent and outlive the grid. Rows are selected whole and one at a time, as the
// handlers work with row numbers only.
QTableView* maakgrid(QWidget* ouder, const char* naam, tslimraster* model, tceltekenaar::tteken teken)
{
    auto* g = new QTableView(ouder);
    g->setObjectName(QLatin1String(naam));
    g->setModel(model);
    g->setItemDelegate(new tceltekenaar(g, std::move(teken)));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(24);
    return g;
}

QToolButton* telknop(QWidget* ouder, QHBoxLayout* rij, const char* naam, const QString& tekst, const QString& hint)
{
    auto* k = new QToolButton(ouder);
    k->setObjectName(QLatin1String(naam));
    k->setText(tekst);
    k->setToolTip(hint);
    k->setMinimumSize(32, 28);
    rij->addWidget(k);
    return k;
}

QLabel* label(QWidget* ouder, const QString& tekst, const char* naam = nullptr)
{
    auto* l = new QLabel(tekst, ouder);
    if (naam)
        l->setObjectName(QLatin1String(naam));
    return l;
}

// dx moves the text inwards from the side it is aligned to and does nothing for centred text; dy
// is the distance from the top. AlignRight with 5 and 2 thus ends 5 pixels before the right edge
// and starts 2 below the top.
void tekstin(QPainter& p, const QRect& r, const QString& tekst, Qt::Alignment a, int dx, int dy)
{
    p.drawText(r.adjusted(a & Qt::AlignLeft ? dx : 0, dy, a & Qt::AlignRight ? -dx : 0, 0), a | Qt::AlignTop, tekst);
}

} // namespace

// Builds all widgets first, then sets the texts and start values, and connects its own signals
// last, so the values set on the way do not reach the handlers. Drawing waits for prepareform.
Tslimform::Tslimform(QWidget* parent) : tsimframe(slimregel(), parent)
{
    setObjectName(QStringLiteral("Tslimform"));
    alleenuitvoer();
    // The frame has connected this button to reject. That connection is removed first, so that a
    // click closes the window once, with result 1.
    QObject::disconnect(sluitbutton, &QToolButton::clicked, nullptr, nullptr);
    connect(sluitbutton, &QToolButton::clicked, this, [this] { done(1); });
    sluitbutton->setToolTip(QStringLiteral("OK"));
    setWindowState(Qt::WindowMaximized);

    // The top strip, before the frame's buttons.
    auto* strip = static_cast<QHBoxLayout*>(werkbalk->layout());
    // plek counts the insert position up from 0, which puts these controls in this order before
    // the frame's own buttons.
    int plek = 0;
    Label1 = label(werkbalk, QString(), "Label1");
    QFont titelfont = Label1->font();
    titelfont.setBold(true);
    titelfont.setPointSize(12);
    Label1->setFont(titelfont);
    Label1->setMinimumWidth(110);
    strip->insertWidget(plek++, Label1);
    kleurknop = new QRadioButton(werkbalk);
    letterknop = new QRadioButton(werkbalk);
    kleurknop->setChecked(true);
    strip->insertWidget(plek++, kleurknop);
    strip->insertWidget(plek++, letterknop);
    CheckBox1 = new QCheckBox(werkbalk);
    strip->insertWidget(plek++, CheckBox1);
    aantallabel = label(werkbalk, QString(), "aantallabel");
    strip->insertWidget(plek++, aantallabel);
    tabelspin = new QSpinBox(werkbalk);
    tabelspin->setObjectName(QStringLiteral("tabelspin"));
    strip->insertWidget(plek++, tabelspin);
    strip->insertSpacing(plek++, 20);

    auto* kolom = new QVBoxLayout(hoofdpaneel);
    kolom->setContentsMargins(4, 2, 4, 4);
    TabControl1 = new QTabBar(hoofdpaneel);
    // The tab numbers 0, 1 and 2 are also the page numbers of Notebook1, so the pages below must
    // be added in the same order: sequences, groups, tables.
    TabControl1->addTab(QString());
    TabControl1->addTab(QString());
    TabControl1->addTab(QString());
    kolom->addWidget(TabControl1);
    Notebook1 = new QStackedWidget(hoofdpaneel);
    kolom->addWidget(Notebook1, 1);

    // Takes the addresses of the button members, so that one function fills both pages' sets. Both
    // sets carry the same object names, so a search by name has to start from the panel of one
    // page.
    const auto telknoppen = [](QWidget* ouder, std::array<QToolButton**, 6> knoppen) {
        auto* balk = new QWidget(ouder);
        auto* rij = new QHBoxLayout(balk);
        rij->setContentsMargins(0, 0, 0, 0);
        *knoppen[0] = telknop(balk, rij, "start", QStringLiteral("Start"), QStringLiteral("Start"));
        *knoppen[1] = telknop(balk, rij, "begin", QStringLiteral("|<"), QStringLiteral("Back to the beginning"));
        *knoppen[2] = telknop(balk, rij, "terug", QStringLiteral("<"), QStringLiteral("Step back"));
        *knoppen[3] = telknop(balk, rij, "vooruit", QStringLiteral(">"), QStringLiteral("Step forward"));
        *knoppen[4] = telknop(balk, rij, "alles", QStringLiteral(">|"), QStringLiteral("All at once"));
        *knoppen[5] = telknop(balk, rij, "stop", QStringLiteral("Stop"), QStringLiteral("Stop"));
        rij->addStretch(1);
        return balk;
    };

    // Sequences.
    auto* pagina0 = new QWidget(Notebook1);
    auto* p0 = new QVBoxLayout(pagina0);
    p0->setContentsMargins(0, 0, 0, 0);
    bovenpaneel = new QWidget(pagina0);
    bovenpaneel->setObjectName(QStringLiteral("bovenpaneel"));
    auto* boven = new QHBoxLayout(bovenpaneel);
    {
        auto* invoer = new QVBoxLayout;
        kleurlabel = label(bovenpaneel, QString(), "kleurlabel");
        nspin = new QSpinBox(bovenpaneel);
        nspin->setObjectName(QStringLiteral("nspin"));
        nspin->setRange(0, 16);
        nspin->setValue(3);
        lengtelabel = label(bovenpaneel, QString(), "lengtelabel");
        kspin = new QSpinBox(bovenpaneel);
        kspin->setObjectName(QStringLiteral("kspin"));
        // Longer sequences have a tree only with one object and repetition; 1000 levels are
        // still drawn at once, and 16 objects' count still fits the extended range.
        kspin->setRange(0, 1000);
        kspin->setValue(3);
        metherhaling = new QRadioButton(bovenpaneel);
        zonderherhaling = new QRadioButton(bovenpaneel);
        zonderherhaling->setChecked(true);
        invoer->addWidget(kleurlabel);
        invoer->addWidget(nspin);
        invoer->addWidget(lengtelabel);
        invoer->addWidget(kspin);
        invoer->addWidget(metherhaling);
        invoer->addWidget(zonderherhaling);
        invoer->addWidget(
            telknoppen(bovenpaneel, {&startknop, &beginknop, &terugknop, &vooruitknop, &allesknop, &stopknop}));
        invoer->addStretch(1);
        boven->addLayout(invoer);
    }
    // The palette gets functions instead of values and so asks for the current number and style
    // itself. That is why the handlers only call palet->update() after a change.
    palet = new tpalet(
        bovenpaneel, [this] { return nspin->value(); }, [this] { return letters(); });
    boven->addWidget(palet, 0, Qt::AlignTop);
    resultaatbox = new QGroupBox(bovenpaneel);
    {
        auto* r = new QVBoxLayout(resultaatbox);
        eerstelabel = label(resultaatbox, QString(), "eerstelabel");
        keuzelabel = label(resultaatbox, QString(), "keuzelabel");
        berekeninglabel = label(resultaatbox, QString(), "berekeninglabel");
        notatielabel = label(resultaatbox, QString(), "notatielabel");
        machtlabel = label(resultaatbox, QString(), "machtlabel");
        QFont klein = machtlabel->font();
        klein.setPointSize(std::max(6, klein.pointSize() - 2));
        machtlabel->setFont(klein);
        machtlabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        r->addWidget(eerstelabel);
        r->addWidget(keuzelabel);
        auto* regel = new QHBoxLayout;
        regel->setSpacing(0);
        regel->addWidget(berekeninglabel);
        // The spacer belongs to the layout, but a pointer to it is kept because tekenboom makes it
        // 0 wide when there is no calculation to separate from the notation.
        notatieruimte_ = new QSpacerItem(20, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        regel->addSpacerItem(notatieruimte_);
        notatieregel_ = regel;
        regel->addWidget(notatielabel);
        regel->addSpacing(2);
        regel->addWidget(machtlabel, 0, Qt::AlignTop);
        regel->addStretch(1);
        r->addLayout(regel);
        r->addStretch(1);
    }
    boven->addWidget(resultaatbox, 1);
    p0->addWidget(bovenpaneel);
    auto* splitter0 = new QSplitter(pagina0);
    boomdeel = splitter0;
    boomvak = new QScrollArea(splitter0);
    boomvak->setObjectName(QStringLiteral("boomvak"));
    boombeeld = new tbeeldvlak(boomvak);
    boomvak->setWidget(boombeeld);
    boomvak->setWidgetResizable(false);
    boomvak->setBackgroundRole(QPalette::Base);
    // Column 0 holds the sequence number and column c the object at place c - 1. During a run,
    // rows from bladteller - 1 on stay blank: with bladteller at 4, rows 0 to 2 are filled. With
    // colours the text is empty and the painter draws circles instead.
    lijstmodel_ = new tslimraster(this, [this](int r, int c) -> QString {
        if (telling.N > 1000)
            return {};
        if (c == 0)
            return QString::number(r + 1);
        if (r >= static_cast<int>(rijtjes.size()) || (running && r >= bladteller - 1))
            return {};
        const auto& rij = rijtjes[static_cast<std::size_t>(r)];
        if (c - 1 >= static_cast<int>(rij.size()) || !letters())
            return {};
        return objectletter(rij[static_cast<std::size_t>(c - 1)]);
    });
    // The painter reads rijtjes directly, because it needs the object number for the colour. It
    // therefore repeats the model's limits on the row, the column and bladteller; a change to one
    // has to be made in the other too.
    lijstgrid = maakgrid(splitter0, "lijstgrid", lijstmodel_,
                         [this](QPainter& p, const QRect& cel, int r, int c, bool) {
        if (telling.N > 1000)
            return;
        if (c == 0) {
            p.drawText(cel, Qt::AlignCenter, QString::number(r + 1));
            return;
        }
        if (r >= static_cast<int>(rijtjes.size()) || (running && r >= bladteller - 1))
            return;
        const auto& rij = rijtjes[static_cast<std::size_t>(r)];
        if (c - 1 >= static_cast<int>(rij.size()))
            return;
        const int o = rij[static_cast<std::size_t>(c - 1)];
        if (letters()) {
            tekstin(p, cel, objectletter(o), Qt::AlignHCenter, 0, 2);
        } else {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::white, 4));
            p.setBrush(objectkleur(o));
            p.drawEllipse(cel.adjusted(3, 3, -3, -3));
        }
    });
    splitter0->addWidget(boomvak);
    splitter0->addWidget(lijstgrid);
    splitter0->setStretchFactor(0, 3);
    splitter0->setStretchFactor(1, 1);
    splitter0->setSizes({600, 200});
    p0->addWidget(splitter0, 1);
    Notebook1->addWidget(pagina0);

    // Group.
    auto* pagina1 = new QWidget(Notebook1);
    auto* p1 = new QVBoxLayout(pagina1);
    p1->setContentsMargins(0, 0, 0, 0);
    auto* gboven = new QWidget(pagina1);
    auto* gb = new QHBoxLayout(gboven);
    {
        auto* invoer = new QVBoxLayout;
        gkleurlabel = label(gboven, QString(), "gkleurlabel");
        gnspin = new QSpinBox(gboven);
        gnspin->setObjectName(QStringLiteral("gnspin"));
        gnspin->setRange(1, 16);
        gnspin->setValue(4);
        groottelabel = label(gboven, QString(), "groottelabel");
        gkspin = new QSpinBox(gboven);
        gkspin->setObjectName(QStringLiteral("gkspin"));
        gkspin->setRange(0, 99);
        gkspin->setValue(3);
        invoer->addWidget(gkleurlabel);
        invoer->addWidget(gnspin);
        invoer->addWidget(groottelabel);
        invoer->addWidget(gkspin);
        invoer->addWidget(
            telknoppen(gboven, {&gstartknop, &gbeginknop, &gterugknop, &gvooruitknop, &gallesknop, &gstopknop}));
        invoer->addStretch(1);
        gb->addLayout(invoer);
    }
    gpalet = new tpalet(
        gboven, [this] { return gnspin->value(); }, [this] { return letters(); });
    gb->addWidget(gpalet, 0, Qt::AlignTop);
    combinatiebox = new QGroupBox(gboven);
    {
        auto* r = new QVBoxLayout(combinatiebox);
        geerstelabel = label(combinatiebox, QString(), "geerstelabel");
        gkeuzelabel = label(combinatiebox, QString(), "gkeuzelabel");
        r->addWidget(geerstelabel);
        r->addWidget(gkeuzelabel);
        gberekening = new QWidget(combinatiebox);
        auto* regel = new QHBoxLayout(gberekening);
        regel->setContentsMargins(0, 0, 0, 0);
        regel->addWidget(label(gberekening, QStringLiteral("Calculation:"), "gberekeningwoord"));
        woordbreuk = new tbreukvak(gberekening, false);
        woordbreuk->zet(QStringLiteral("Variations"), QStringLiteral("Permutations"));
        regel->addWidget(woordbreuk);
        regel->addWidget(label(gberekening, QStringLiteral("=")));
        getalbreuk = new tbreukvak(gberekening, false);
        regel->addWidget(getalbreuk);
        guitkomstlabel = label(gberekening, QString(), "guitkomstlabel");
        regel->addWidget(guitkomstlabel);
        regel->addStretch(1);
        r->addWidget(gberekening);
        gnotatie = new QWidget(combinatiebox);
        auto* nregel = new QHBoxLayout(gnotatie);
        nregel->setContentsMargins(0, 0, 0, 0);
        nregel->addWidget(label(gnotatie, QStringLiteral("Notation:"), "gnotatiewoord"));
        gnotatiebreuk = new tbreukvak(gnotatie, true);
        nregel->addWidget(gnotatiebreuk);
        nregel->addStretch(1);
        r->addWidget(gnotatie);
        r->addStretch(1);
    }
    gb->addWidget(combinatiebox, 1);
    p1->addWidget(gboven);
    auto* splitter1 = new QSplitter(pagina1);
    groepvak = new QScrollArea(splitter1);
    groepvak->setObjectName(QStringLiteral("groepvak"));
    groepbeeld = new tbeeldvlak(groepvak);
    groepvak->setWidget(groepbeeld);
    groepvak->setBackgroundRole(QPalette::Base);
    auto* lijstvak = new QWidget(splitter1);
    auto* lv = new QVBoxLayout(lijstvak);
    lv->setContentsMargins(0, 0, 0, 0);
    groeplijsttitel = label(lijstvak, QString(), "groeplijsttitel");
    lv->addWidget(groeplijsttitel);
    // A whole group is one text in column 1, with a space before each object. The test of gk
    // against gn comes first, since groepen still holds the groups of an earlier choice when the
    // size is too large.
    groepmodel_ = new tslimraster(this, [this](int r, int c) -> QString {
        if (c == 0)
            return QString::number(r + 1);
        if (gk > gn)
            return QStringLiteral(" ");
        if (r >= static_cast<int>(groepen.size()) || !letters())
            return {};
        QString t;
        for (std::int32_t o : groepen[static_cast<std::size_t>(r)])
            t += QLatin1Char(' ') + objectletter(o);
        return t;
    });
    groeplijst = maakgrid(lijstvak, "groeplijst", groepmodel_,
                          [this](QPainter& p, const QRect& cel, int r, int c, bool) {
        if (c == 0) {
            tekstin(p, cel, QString::number(r + 1), Qt::AlignHCenter, 0, 2);
            return;
        }
        // The grey row follows geselecteerd, not the selection state of the grid, and covers the
        // blue that the delegate painted. It therefore agrees with the silver leaves, which
        // tekengroep marks for the same number.
        const bool gekozen = r == geselecteerd;
        p.fillRect(cel, gekozen ? zilver : QColor(Qt::white));
        if (letters()) {
            tekstin(p, cel, groepmodel_->index(r, 1).data().toString(), Qt::AlignHCenter, 0, 2);
        } else if (gk <= gn && r < static_cast<int>(groepen.size())) {
            // Each circle takes 18 pixels, 15 for itself and 3 for the gap, and the row of circles
            // is centred in the cell. With cell edges at 64 and 263 and gk = 3, x starts at (327 -
            // 54) / 2 = 136, and the circles stand at 136, 154 and 172.
            int x = (cel.left() + cel.right() - 18 * gk) / 2;
            p.setRenderHint(QPainter::Antialiasing);
            for (std::int32_t o : groepen[static_cast<std::size_t>(r)]) {
                p.setPen(objectkleur(o));
                p.setBrush(objectkleur(o));
                p.drawEllipse(QRect(x, cel.top() + 5, 15, cel.height() - 10));
                x += 18;
            }
        }
    });
    groeplijst->horizontalHeader()->setStretchLastSection(true);
    lv->addWidget(groeplijst, 1);
    splitter1->addWidget(groepvak);
    splitter1->addWidget(lijstvak);
    splitter1->setStretchFactor(0, 3);
    splitter1->setStretchFactor(1, 1);
    splitter1->setSizes({600, 200});
    p1->addWidget(splitter1, 1);
    Notebook1->addWidget(pagina1);

    // Tables.
    auto* pagina2 = new QWidget(Notebook1);
    auto* p2 = new QVBoxLayout(pagina2);
    p2->setContentsMargins(0, 0, 0, 0);
    TabControl2 = new QTabWidget(pagina2);
    p2->addWidget(TabControl2);
    auto* permpagina = new QWidget(TabControl2);
    auto* pp = new QHBoxLayout(permpagina);
    // Row 0 is the heading, so row r stands for n = r - 1: row 4 shows 3 and its factorial, 6. The
    // last part uses permgrid for font and width, so those cells cannot be read before permgrid
    // has been assigned.
    permmodel_ = new tslimraster(this, [this](int r, int c) -> QString {
        if (r == 0)
            return c == 0 ? QStringLiteral("n") : QStringLiteral("n!");
        if (c == 0)
            return QString::number(r - 1);
        const QString t = faculteiten().at(static_cast<std::size_t>(r - 1)).alstekst();
        return pasttekst(t, permgrid->fontMetrics().horizontalAdvance(t), permgrid->columnWidth(1));
    });
    permgrid = maakgrid(permpagina, "permgrid", permmodel_, [this](QPainter& p, const QRect& cel, int r, int c, bool) {
        const QString t = permmodel_->index(r, c).data().toString();
        if (r == 0) {
            QFont f = p.font();
            f.setBold(true);
            p.setFont(f);
            tekstin(p, cel, t, Qt::AlignLeft, 10, 5);
        } else {
            tekstin(p, cel, t, Qt::AlignRight, 5, 2);
        }
    });
    permmodel_->zetkolommen(2);
    permmodel_->kopregel();
    pp->addWidget(permgrid, 1);
    auto* permbox = new QGroupBox(permpagina);
    permbox->setObjectName(QStringLiteral("permbox"));
    {
        auto* r = new QVBoxLayout(permbox);
        pobjectlabel = label(permbox, QString(), "pobjectlabel");
        paantallabel = label(permbox, QString(), "paantallabel");
        pberekeninglabel = label(permbox, QString(), "pberekeninglabel");
        pnotatielabel = label(permbox, QString(), "pnotatielabel");
        paantallabel->setWordWrap(true);
        pberekeninglabel->setWordWrap(true);
        r->addWidget(pobjectlabel);
        r->addWidget(paantallabel);
        auto* regel = new QHBoxLayout;
        regel->addWidget(pberekeninglabel, 1);
        regel->addSpacing(20);
        regel->addWidget(pnotatielabel);
        r->addLayout(regel);
        r->addStretch(1);
    }
    pp->addWidget(permbox, 1);
    TabControl2->addTab(permpagina, QString());

    auto* vcpagina = new QWidget(TabControl2);
    auto* vc = new QHBoxLayout(vcpagina);
    // Makes either table; comb selects the list, the heading and the grid. The text function reads
    // tabelspin at each call, so the first column follows a new value at once, and the size test
    // covers the moment when the lists have not been recomputed yet.
    const auto vctabel = [this](QWidget* ouder, const char* naam, tslimraster*& model, bool comb) {
        model = new tslimraster(this, [this, comb](int r, int c) -> QString {
            const int tn = tabelspin->value();
            if (r == 0)
                return c == 0 ? QStringLiteral("Choice")
                       : comb ? QStringLiteral("Number of combinations")
                              : QStringLiteral("Number of variations");
            // Row 1 is the choice of 0 objects. With tabelspin at 5, row 4 reads 3 out of 5 and
            // takes entry 3 of the list.
            if (c == 0)
                return format(QStringLiteral("%d  out of  %d "), {r - 1, tn});
            const std::vector<QString>& lijst = comb ? combinaties : variaties;
            if (r - 1 >= static_cast<int>(lijst.size()))
                return {};
            const QString& t = lijst[static_cast<std::size_t>(r - 1)];
            QTableView* g = comb ? combgrid : varigrid;
            return pasttekst(t, g->fontMetrics().horizontalAdvance(t), g->columnWidth(1));
        });
        // The painter captures this local copy of the pointer, as the parameter model is a
        // reference to a member of the window.
        tslimraster* m = model;
        auto* g = maakgrid(ouder, naam, m, [m](QPainter& p, const QRect& cel, int r, int c, bool) {
            const QString t = m->index(r, c).data().toString();
            if (r == 0)
                p.drawText(cel, Qt::AlignCenter, t);
            else if (c == 0)
                tekstin(p, cel, t, Qt::AlignHCenter, 0, 2);
            else
                tekstin(p, cel, t, Qt::AlignRight, 10, 2);
        });
        m->zetkolommen(2);
        m->kopregel();
        g->setColumnWidth(0, 100);
        return g;
    };
    auto* varibox = new QGroupBox(vcpagina);
    varibox->setObjectName(QStringLiteral("varibox"));
    {
        auto* r = new QVBoxLayout(varibox);
        varigrid = vctabel(varibox, "varigrid", varimodel_, false);
        r->addWidget(varigrid, 1);
        vkeuzelabel = label(varibox, QString(), "vkeuzelabel");
        vaantallabel = label(varibox, QString(), "vaantallabel");
        vberekeninglabel = label(varibox, QString(), "vberekeninglabel");
        vnotatielabel = label(varibox, QString(), "vnotatielabel");
        vnotatielabel->setTextFormat(Qt::RichText);
        for (QLabel* l : {vaantallabel, vberekeninglabel})
            l->setWordWrap(true);
        r->addWidget(vkeuzelabel);
        r->addWidget(vaantallabel);
        r->addWidget(vberekeninglabel);
        r->addWidget(vnotatielabel);
    }
    auto* combbox = new QGroupBox(vcpagina);
    combbox->setObjectName(QStringLiteral("combbox"));
    {
        auto* r = new QVBoxLayout(combbox);
        combgrid = vctabel(combbox, "combgrid", combmodel_, true);
        r->addWidget(combgrid, 1);
        ckeuzelabel = label(combbox, QString(), "ckeuzelabel");
        caantallabel = label(combbox, QString(), "caantallabel");
        caantallabel->setWordWrap(true);
        r->addWidget(ckeuzelabel);
        r->addWidget(caantallabel);
        auto* regel = new QHBoxLayout;
        regel->addWidget(label(combbox, QStringLiteral("Calculation"), "cberekeningwoord"));
        regel->addSpacing(10);
        cbreuk = new tbreukvak(combbox, false);
        regel->addWidget(cbreuk);
        regel->addSpacing(20);
        cuitkomstlabel = label(combbox, QString(), "cuitkomstlabel");
        regel->addWidget(cuitkomstlabel);
        regel->addStretch(1);
        r->addLayout(regel);
        auto* nregel = new QHBoxLayout;
        nregel->addWidget(label(combbox, QStringLiteral("Notations:")));
        nregel->addSpacing(15);
        cnotatiebreuk = new tbreukvak(combbox, true);
        nregel->addWidget(cnotatiebreuk);
        nregel->addSpacing(30);
        cnotatielabel = label(combbox, QString(), "cnotatielabel");
        cnotatielabel->setTextFormat(Qt::RichText);
        nregel->addWidget(cnotatielabel);
        nregel->addStretch(1);
        r->addLayout(nregel);
    }
    vc->addWidget(varibox, 1);
    vc->addWidget(combbox, 1);
    TabControl2->addTab(vcpagina, QString());
    Notebook1->addWidget(pagina2);

    // The panel is a child of the window and in no layout, because it has to lie over different
    // areas. plaatsgrootpaneel gives it its place, and resizeEvent has to repeat that.
    grootpaneel = new QLabel(this);
    grootpaneel->setObjectName(QStringLiteral("grootpaneel"));
    grootpaneel->setAlignment(Qt::AlignCenter);
    grootpaneel->setAutoFillBackground(true);
    grootpaneel->setFrameShape(QFrame::Panel);
    QFont grootfont = grootpaneel->font();
    grootfont.setPointSize(16);
    grootfont.setBold(true);
    grootpaneel->setFont(grootfont);
    grootpaneel->hide();

    // The tree font is set on the picture widgets, and both the measuring and the drawing read it
    // from there. If they used different fonts, the labels would not fit the computed sizes.
    QFont boomfont(QStringLiteral("Arial"), 8);
    boomfont.setBold(true);
    boombeeld->setFont(boomfont);
    groepbeeld->setFont(boomfont);

    // FormCreate.
    ready = false;
    TabControl1->setCurrentIndex(0);
    Notebook1->setCurrentIndex(0);
    // Comes before maxfaculteit() is read, for the row count here and for the range of tabelspin
    // below.
    bouwfaculteiten(*instelling);
    permmodel_->zetrijen(maxfaculteit());
    setWindowTitle(QStringLiteral("Combinatorics"));
    Label1->setText(QStringLiteral("Sequences"));
    grootpaneel->setText(QStringLiteral("Sequences too large"));
    groeplijsttitel->setText(QStringLiteral("All possible groups"));
    aantallabel->setText(QStringLiteral(" Number of objects"));
    CheckBox1->setText(QStringLiteral("Show tree"));
    kleurknop->setText(QStringLiteral("Colours"));
    letterknop->setText(QStringLiteral("Characters"));
    kleurlabel->setText(QStringLiteral("Number of colours"));
    gkleurlabel->setText(QStringLiteral("Number of colours"));
    TabControl1->setTabText(0, QStringLiteral("Sequences"));
    TabControl1->setTabText(1, QStringLiteral("Group"));
    TabControl1->setTabText(2, QStringLiteral("Tables"));
    metherhaling->setText(QStringLiteral("Sequences with repetition"));
    zonderherhaling->setText(QStringLiteral("Sequences without repetition"));
    lengtelabel->setText(QStringLiteral("Length sequence"));
    groottelabel->setText(QStringLiteral("Size of group"));
    combinatiebox->setTitle(QStringLiteral("Combinations"));
    TabControl2->setTabText(0, QStringLiteral("Permutations"));
    TabControl2->setTabText(1, QStringLiteral("Variations/Combinations"));
    permbox->setTitle(QStringLiteral("Permutations"));
    varibox->setTitle(QStringLiteral("Variations"));
    combbox->setTitle(QStringLiteral("Combinations"));
    tabelspin->setRange(0, maxfaculteit());
    tabelspin->setValue(3);
    aantallabel->hide();
    tabelspin->hide();

    // Wiring.
    connect(nspin, &QSpinBox::valueChanged, this, [this] { rijtjesgewijzigd(); });
    connect(kspin, &QSpinBox::valueChanged, this, [this] { rijtjesgewijzigd(); });
    // A switch toggles both radio buttons, one off and one on. Reacting only to the one that goes
    // on gives one recalculation instead of two.
    connect(metherhaling, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            rijtjesgewijzigd();
    });
    connect(zonderherhaling, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            rijtjesgewijzigd();
    });
    // The two buttons exclude each other, so the toggled signal of this one reports a change in
    // either direction.
    connect(kleurknop, &QRadioButton::toggled, this, [this] { kleurenClick(); });
    // clicked comes from the user only, not from setChecked. For that reason prepareform calls
    // CheckBox1Click itself after setting the box.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(TabControl1, &QTabBar::currentChanged, this, [this] { TabControl1Change(); });
    connect(TabControl2, &QTabWidget::currentChanged, this, [this] { TabControl2Change(); });
    connect(gnspin, &QSpinBox::valueChanged, this, [this] { gnspinChange(); });
    connect(gkspin, &QSpinBox::valueChanged, this, [this] { gkspinChange(); });
    connect(tabelspin, &QSpinBox::valueChanged, this, [this] { tabelspinChange(); });
    const std::array<std::array<QToolButton*, 6>, 2> knoppen = {
        std::array<QToolButton*, 6>{startknop, beginknop, terugknop, vooruitknop, allesknop, stopknop},
        std::array<QToolButton*, 6>{gstartknop, gbeginknop, gterugknop, gvooruitknop, gallesknop, gstopknop}};
    for (int pagina = 0; pagina < 2; ++pagina) {
        const auto& k6 = knoppen[static_cast<std::size_t>(pagina)];
        connect(k6[0], &QToolButton::clicked, this, [this, pagina] { startknopClick(pagina); });
        connect(k6[1], &QToolButton::clicked, this, [this, pagina] { beginknopClick(pagina); });
        // A press is one step. Held down, the button repeats its click and the timer steps too;
        // the button's repeats come as release-press pairs while it stays down.
        k6[2]->setProperty("tag", 0);
        // The tag is the direction that stapknopDown puts in richting: 0 goes back and 1 goes
        // forward.
        k6[3]->setProperty("tag", 1);
        for (QToolButton* s : {k6[2], k6[3]}) {
            s->setAutoRepeat(true); // the control's own delay and interval: 300 and 100 ms
            // stapvast_ tells the first press from the repeats. Only the first sets the direction
            // and the page and starts Timer1; if the repeats did so too, they would restart its
            // wait of 600 ms over and over and it would not run out.
            connect(s, &QToolButton::pressed, this, [this, pagina, s] {
                if (stapvast_)
                    stap(pagina);
                else
                    stapknopDown(pagina, s->property("tag").toInt());
                stapvast_ = true;
            });
            connect(s, &QToolButton::released, this, [this, s] {
                if (!s->isDown())
                    stapknopUp();
            });
        }
        connect(k6[4], &QToolButton::clicked, this, [this, pagina] { allesknopClick(pagina); });
        connect(k6[5], &QToolButton::clicked, this, [this] { stopknopClick(); });
    }
    // These signals also come when the code itself selects a row. naarrijnul blocks them for that
    // reason, and combineergrids looks at labelsgemaakt.
    connect(groeplijst->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { groeplijstSelect(i.row()); });
    connect(permgrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { permgridSelect(i.row()); });
    connect(varigrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { combineergrids(varigrid, i.row()); });
    connect(combgrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { combineergrids(combgrid, i.row()); });
    // A resized scroll box lays its tree out again, once the resizing has settled.
    boomvak->viewport()->installEventFilter(this);
    groepvak->viewport()->installEventFilter(this);
    knoppenstand();
}

// Several resize events in a row lead to one redraw: the flag holds back the later ones until the
// queued call runs. That call lowers the flag before drawing, so a resize caused by the redraw can
// queue a new one. The tables page needs no redraw.
bool Tslimform::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Resize && (object == boomvak->viewport() || object == groepvak->viewport()) &&
        !hertekenen_) {
        hertekenen_ = true;
        QTimer::singleShot(0, this, [this] {
            hertekenen_ = false;
            if (!ready)
                return;
            if (TabControl1->currentIndex() == 0)
                tekenboom(false);
            else if (TabControl1->currentIndex() == 1)
                tekengroep(geselecteerd);
        });
    }
    return tsimframe::eventFilter(object, event);
}

// A deleted child takes itself off its parent's list, so the base class does not delete these
// grids a second time.
Tslimform::~Tslimform()
{
    Timer1->stop();
    // The grids' painters read this window; they go first.
    delete lijstgrid;
    delete groeplijst;
    delete permgrid;
    delete varigrid;
    delete combgrid;
}

bool Tslimform::letters() const
{
    return letterknop->isChecked();
}
bool Tslimform::toonboom() const
{
    return CheckBox1->isChecked();
}

// Copies the inputs into n, k, gn and gk, then computes the counts, then draws; the drawing relies
// on both earlier steps. ready goes up at the very end, so on first use a spin box cannot start a
// redraw halfway.
void Tslimform::prepareform()
{
    prepareframe();
    const std::int32_t m = maxfaculteit();
    if (m >= 5 && m <= 110)
        permmodel_->zetrijen(m);
    const int standaard = varigrid->verticalHeader()->defaultSectionSize();
    n = nspin->value();
    k = kspin->value();
    gn = gnspin->value();
    gk = gkspin->value();
    // When idle, tekenboom only looks whether budget is at least 1 and then draws the whole tree.
    // The length k does for that: at k = 0 there is no branch to draw.
    budget = k;
    running = false;
    telling = berekenrijtjes(n, k, metherhaling->isChecked());
    lijstmodel_->zetrijen(std::min(telling.N, 1000));
    tekenboom(true);
    tekengroep(0);
    maakvctabellen();
    lijstgrid->setColumnWidth(0, 64);
    groeplijst->setColumnWidth(0, 64);
    permgrid->setColumnWidth(1, 150);
    CheckBox1->setChecked(instelling->aan(sw::selbol_toonperm));
    CheckBox1Click();
    varimodel_->zetrijen(tabelspin->value() + 2);
    combmodel_->zetrijen(tabelspin->value() + 2);
    varigrid->horizontalHeader()->setFixedHeight(2 * standaard);
    combgrid->horizontalHeader()->setFixedHeight(2 * standaard);
    QFont vet = permgrid->horizontalHeader()->font();
    vet.setBold(true);
    permgrid->horizontalHeader()->setFont(vet);
    for (QTableView* g : {permgrid, varigrid, combgrid}) {
        // The real header takes the place of heading row 0, which is hidden but stays in the
        // model. Row numbers therefore remain one higher than the n or k they stand for.
        g->horizontalHeader()->show();
        g->setRowHidden(0, true);
    }
    maakbreed();
    labelsgemaakt = false;
    permgrid->selectRow(4);
    labelsgemaakt = true;
    // Row 4 stands for the value 3. With the flag up this selection passes through combineergrids,
    // which selects the same row in combgrid.
    varigrid->selectRow(4);
    maaklabels(4 - 1, 4 - 1);
    ready = true;
}

// There is one running flag for both pages, so both sets of buttons change together: Start is
// available when idle, the other five during a run.
void Tslimform::knoppenstand()
{
    for (QToolButton* s : {startknop, gstartknop})
        s->setEnabled(!running);
    for (QToolButton* b : {beginknop, terugknop, vooruitknop, allesknop, stopknop, gbeginknop, gterugknop, gvooruitknop,
                           gallesknop, gstopknop})
        b->setEnabled(running);
}

// Translates the area to window coordinates, since the panel is a child of the window and not of
// vak. The area is remembered so that resizeEvent can lay the panel over it again.
void Tslimform::plaatsgrootpaneel(QWidget* vak)
{
    grootvak_ = vak;
    grootpaneel->setGeometry(QRect(vak->mapTo(this, QPoint(0, 0)), vak->size()));
    grootpaneel->show();
    grootpaneel->raise();
}

void Tslimform::resizeEvent(QResizeEvent* event)
{
    tsimframe::resizeEvent(event);
    if (grootpaneel->isVisible() && grootvak_)
        plaatsgrootpaneel(grootvak_);
}

// Sequences --------------------------------------------------------------------------------

void Tslimform::rijtjesgewijzigd()
{
    if (!ready)
        return;
    // A run is stopped before n and k are read, because stopknopClick draws once more and needs n,
    // k and telling to belong together.
    if (running)
        stopknopClick();
    n = nspin->value();
    k = kspin->value();
    // Idle, the tree is drawn in full again, also after a stop at k = 0.
    budget = k;
    telling = berekenrijtjes(n, k, metherhaling->isChecked());
    // The list has at most 1000 rows. Three objects at length 3 with repetition give 3 x 3 x 3 =
    // 27 sequences and so 27 rows.
    lijstmodel_->zetrijen(std::min(telling.N, 1000));
    tekenboom(true);
    palet->update();
}

// Sets the labels, handles the two cases in which a panel replaces the tree, and otherwise draws
// into a new picture. bouwlijst is true after a change of input: it rebuilds rijtjes and centres
// the view. With false the sequences and the scroll position stay, as steps and resizes need.
void Tslimform::tekenboom(bool bouwlijst)
{
    const bool herhaling = metherhaling->isChecked();
    resultaatbox->setTitle(telling.titel);
    eerstelabel->setText(telling.eerste);
    berekeninglabel->setText(telling.berekening);
    notatielabel->setText(telling.notatie);
    machtlabel->setText(telling.macht);
    notatieruimte_->changeSize(telling.berekening.isEmpty() ? 0 : 20, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // The layout does not notice changeSize by itself; it uses the new width only after being
    // invalidated.
    notatieregel_->invalidate();
    keuzelabel->setText(keuzeregel(n, k, letters()));
    if (!herhaling && k > n) {
        // No sequence at all: the panel covers the tree and the empty list.
        boombeeld->hide();
        plaatsgrootpaneel(boomdeel);
        // The count is 0: the list holds nothing.
        if (bouwlijst)
            rijtjes.clear();
        return;
    }
    // The results are visible with the tree switched on, or in a run once the budget has reached
    // the total. With the tree off, an unfinished run thus keeps the answer hidden.
    const bool toon = toonboom() || (running && budget == telling.T);
    for (QLabel* l : {eerstelabel, berekeninglabel, notatielabel, machtlabel})
        l->setVisible(toon);
    // Comes after the loop, which would otherwise show the calculation for lengths 0 and 1 as
    // well.
    berekeninglabel->setVisible(toon && k >= 2);
    boombeeld->show();
    if (!bouwlijst)
        lijstmodel_->ververs();
    lijstmodel_->zetkolommen(k + 1);
    for (int c = 1; c <= k; ++c)
        lijstgrid->setColumnWidth(c, 25);
    lijstgrid->setColumnWidth(0, 64);
    const tapparaatmaat meter(&meetbeeld());
    // The sizes depend on the visible area of the scroll box, which is why eventFilter asks for a
    // new drawing after a resize.
    maat = maatboom(meter, boombeeld->font(), k, telling.N, boomvak->viewport()->size());
    getekend.clear();
    // From 1000 sequences on no tree is made: 10 objects at length 3 with repetition give exactly
    // 1000 and end here. The panel covers only the tree, over a white picture as large as the
    // visible area.
    if (telling.N >= 1000) {
        QImage leeg(boomvak->viewport()->size(), QImage::Format_RGB32);
        leeg.fill(Qt::white);
        boombeeld->zetbeeld(leeg);
        if (bouwlijst)
            rijtjes.clear();
        plaatsgrootpaneel(boomvak);
        lijstmodel_->ververs();
        return;
    }
    grootpaneel->hide();
    QImage beeld(boomgrootte(k, telling.N, maat), QImage::Format_RGB32);
    // The root lies halfway down a picture counted as N + 2 rows of height H. With N = 6 and H =
    // 20 that is 8 x 20 / 2 = 80. The product is taken in 64 bits and narrowed only after the
    // division.
    const QPoint wortel(maat.W / 2, static_cast<int>((telling.N + 2) * static_cast<std::int64_t>(maat.H) / 2));
    const int x = wortel.x() + 5;
    if (budget >= 1) {
        if (!running) {
            lijstgrid->setVisible(toonboom());
            lijstmodel_->zetrijen(std::min(telling.N, 1000));
            const int hh = meter.hoogte(boombeeld->font());
            // One pass gives both the sequences and the nodes. The sequences are needed for the
            // list even if the tree is off; the nodes are kept only when it is on.
            theleboom heel = tekentak(n, k, herhaling, maat, telling.N, hh);
            if (bouwlijst)
                rijtjes = std::move(heel.paden);
            if (toonboom())
                getekend = std::move(heel.knopen);
        } else {
            // Makes the tree only as far as budget allows and reports how far it came. Each step
            // starts again from the root, so going back needs no undoing: it is the same call with
            // a smaller budget.
            tboomlaag laag = tekenlagen(n, k, herhaling, maat, telling.N, x, budget, 10);
            bladteller = laag.bladteller;
            getekend = std::move(laag.knopen);
            if (!laag.af) {
                // The list appears only when teller has passed telling.boven + 1. While it shows,
                // its row count does not shrink: after a step back the rows from bladteller - 1 on
                // are merely left blank by the model.
                const bool zichtbaar = laag.teller > telling.boven + 1;
                lijstgrid->setVisible(zichtbaar);
                if (!zichtbaar)
                    lijstmodel_->zetrijen(1);
                else
                    lijstmodel_->zetrijen(std::max(lijstmodel_->rowCount(), bladteller - 1));
            } else if (laag.teller >= telling.boven) {
                lijstgrid->setVisible(true);
                lijstmodel_->zetrijen(std::min(telling.N, 1000));
            }
        }
    } else if (bouwlijst) {
        // Callers pass bouwlijst as true only when idle with budget equal to k, so this is the
        // case k = 0. The list still gets its sequences, but no nodes are kept.
        rijtjes = tekentak(n, k, herhaling, maat, telling.N, 0).paden;
    }
    tekenboombeeld(beeld, boombeeld->font(), getekend, letters(), wortel);
    boombeeld->zetbeeld(beeld);
    if (bouwlijst) {
        QScrollBar* s = boomvak->verticalScrollBar();
        const int box = boomvak->viewport()->height();
        // Brings the root, at half height, into the middle of the view. A picture of 1000 in a box
        // of 400 scrolls to 300; one that fits stays at 0.
        s->setValue(beeld.height() <= box ? 0 : (beeld.height() - box) / 2);
    }
    lijstmodel_->ververs();
}

// Group ------------------------------------------------------------------------------------

void Tslimform::gnspinChange()
{
    if (!ready)
        return;
    if (running)
        stopknopClick();
    gpalet->update();
    groepmodel_->ververs();
    naarrijnul();
}

void Tslimform::gkspinChange()
{
    if (!ready)
        return;
    if (running)
        stopknopClick();
    naarrijnul();
}

// A new number or size makes another list of groups, in which the old row may not exist, so the
// selection returns to the first one. geselecteerd is set before drawing and the grid follows
// afterwards.
void Tslimform::naarrijnul()
{
    geselecteerd = 0;
    tekengroep(0);
    // The list's selection follows without drawing the page a second time.
    const QSignalBlocker stil(groeplijst->selectionModel());
    groeplijst->setCurrentIndex(groepmodel_->index(0, 0));
    groeplijst->selectRow(0);
    // Blocking the selection model also keeps its changes from the view, so the repaint has to be
    // asked for here.
    groeplijst->viewport()->update();
}

void Tslimform::groeplijstSelect(int rij)
{
    if (rij < 0 || !ready)
        return;
    geselecteerd = rij;
    tekengroep(rij);
}

// Recomputes everything for the group page and then has the tree drawn. The group number passed in
// is the one whose leaves become silver.
void Tslimform::tekengroep(int groep)
{
    gn = gnspin->value();
    gk = gkspin->value();
    // Returns before groepen and groeptelling are renewed, so these still belong to an earlier
    // choice. The model and the painter compare gk with gn before they use them.
    if (gn < gk) {
        groepbeeld->hide();
        plaatsgrootpaneel(groepvak);
        return;
    }
    groepbeeld->show();
    // The variations divided by the permutations give the number of groups: for 4 objects and size
    // 3 that is 24 / 6 = 4.
    groeptelling = telgroepen(gn, gk);
    getalbreuk->zet(groeptelling.teller, groeptelling.noemer);
    guitkomstlabel->setText(QStringLiteral(" = ") + QString::number(groeptelling.C));
    gnotatiebreuk->zet(QString::number(gn), QString::number(gk));
    gkeuzelabel->setText(keuzeregel(gn, gk, letters()));
    geerstelabel->setText(
        format(QStringLiteral("The number of different groups is %s"), {QString::number(groeptelling.C)}));
    groepen = allegroepen(gn, gk);
    groepmodel_->zetkolommen(2);
    groepmodel_->zetrijen(groeptelling.C);
    groepmodel_->ververs();
    // With Show tree on, the tree is drawn up to the last step. With it off, the budget keeps the
    // value that the run had reached.
    if (toonboom())
        groepbudget = groeptelling.T;
    tekenboomgroep(true, groep);
}

// The tree holds variations, not groups, so a group of 3 turns up at 3! = 6 leaves, all with the
// same number. scrollen centres the view; the step and start buttons pass false, so the position
// stays put.
void Tslimform::tekenboomgroep(bool scrollen, int groep)
{
    groepmodel_->ververs();
    const tapparaatmaat meter(&meetbeeld());
    groepmaat = maatboom(meter, groepbeeld->font(), gk, groeptelling.V, groepvak->viewport()->size());
    groepgetekend.clear();
    // The limit applies to the variations, not to the groups. Size 3 out of 11 objects gives 11 x
    // 10 x 9 = 990 and is still drawn; out of 12 it gives 1320 and the panel appears.
    if (groeptelling.V >= 1000) {
        QImage leeg(groepvak->viewport()->size(), QImage::Format_RGB32);
        leeg.fill(Qt::white);
        groepbeeld->zetbeeld(leeg);
        plaatsgrootpaneel(groepvak);
        return;
    }
    const bool toon = toonboom() || (running && groepbudget == groeptelling.T);
    for (QWidget* w : std::initializer_list<QWidget*>{geerstelabel, gberekening, gnotatie})
        w->setVisible(toon);
    QImage beeld(boomgrootte(gk, groeptelling.V, groepmaat), QImage::Format_RGB32);
    const QPoint wortel(groepmaat.W / 2, static_cast<int>((groeptelling.V + 2) * groepmaat.H / 2));
    grootpaneel->hide();
    if ((running || toonboom()) && gk >= 1 && gk <= gn) {
        tboomlaag laag = tekenlagen(gn, gk, false, groepmaat, groeptelling.V, wortel.x() + 5, groepbudget, 5);
        for (tknoop& knoop : laag.knopen) {
            if (!knoop.blad)
                continue;
            // The index in groepen starts at 0 and the label at 1. The list grows as soon as a
            // leaf of a later group is reached, so the group has its row from then on.
            const int i = zoeknummertak(groepen, knoop.pad);
            if (i + 1 > groepmodel_->rowCount())
                groepmodel_->zetrijen(i + 1);
            knoop.label = QLatin1Char(' ') + QString::number(i + 1) + QLatin1Char(' ');
            knoop.zilver = i == groep;
        }
        if (!laag.af) {
            // As on the first page, the list waits in a run until teller is past boven + 1. Until
            // then it is hidden and set back to one row, undoing what the loop above may have
            // added.
            if (laag.teller > groeptelling.boven + 1) {
                groeplijst->setVisible(true);
            } else if (running) {
                groeplijst->setVisible(false);
                groepmodel_->zetrijen(1);
            } else {
                groeplijst->setVisible(true);
            }
        }
        groepgetekend = std::move(laag.knopen);
    }
    // Outside a run the tick box alone decides whether the list shows, and then it holds all
    // groups.
    if (!running) {
        groeplijst->setVisible(toonboom());
        if (toonboom())
            groepmodel_->zetrijen(groeptelling.C);
    }
    tekenboombeeld(beeld, groepbeeld->font(), groepgetekend, letters(), wortel,
                   QStringLiteral("All possible variations"));
    groepbeeld->zetbeeld(beeld);
    if (scrollen) {
        QScrollBar* s = groepvak->verticalScrollBar();
        const int box = groepvak->viewport()->height();
        s->setValue(beeld.height() <= box ? 0 : (beeld.height() - box) / 2);
    }
}

// Tables -----------------------------------------------------------------------------------

void Tslimform::maakvctabellen()
{
    const int tn = tabelspin->value();
    const QFontMetrics fm(varigrid->font());
    variaties = berekenvariaties(tn);
    combinaties = berekencombinaties(tn);
    // The wanted width is that of the widest entry plus 20. A heading of 100 counts as 110; with a
    // longest number of 130 the column becomes 150. maakbreed later fits this to the panel.
    const auto breedte = [&](const QString& kop, const std::vector<QString>& lijst) {
        int b = fm.horizontalAdvance(kop) + 10;
        for (const QString& t : lijst)
            b = std::max(b, fm.horizontalAdvance(t));
        return b + 20;
    };
    varibreedte = breedte(QStringLiteral("Number of variations"), variaties);
    combbreedte = breedte(QStringLiteral("Number of combinations"), combinaties);
}

void Tslimform::maakbreed()
{
    const auto zet = [](QTableView* g, int breedte) {
        const QWidget* paneel = g->parentWidget();
        // The column takes its wanted width as far as the panel leaves room, but at least 20. In a
        // panel of 300 with a first column of 100 the limit is 180, so 150 stays and 220 becomes
        // 180.
        g->setColumnWidth(1, std::max(20, std::min(breedte, paneel->width() - 20 - g->columnWidth(0))));
    };
    zet(varigrid, varibreedte);
    zet(combgrid, combbreedte);
}

void Tslimform::tabelspinChange()
{
    if (!ready)
        return;
    // The lists and widths are renewed before the rows and columns that use them.
    maakvctabellen();
    const int tn = tabelspin->value();
    varimodel_->zetrijen(tn + 2);
    combmodel_->zetrijen(tn + 2);
    maakbreed();
    varimodel_->ververs();
    combmodel_->ververs();
    int rij = varigrid->currentIndex().row();
    // Valid rows run from 1 to tn + 1, as row 0 is the heading. With tn at 3 a current row 6
    // becomes 4, the choice 3 out of 3, and no current row, which is -1, becomes 1. Lowering the
    // flag keeps combineergrids out of both selections.
    if (rij < 1 || rij > tn + 1) {
        rij = std::clamp(rij, 1, tn + 1);
        labelsgemaakt = false;
        varigrid->selectRow(rij);
        combgrid->selectRow(rij);
    }
    maaklabels(std::max(permgrid->currentIndex().row(), 1) - 1, rij - 1);
}

// The heading row and an empty selection are ignored. The other half of the labels is filled again
// from the current row of varigrid, where no row counts as choice 0.
void Tslimform::permgridSelect(int rij)
{
    if (rij < 1)
        return;
    maaklabels(rij - 1, std::max(varigrid->currentIndex().row(), 1) - 1);
}

// Keeps the two tables on the same row. Selecting a row in the other grid calls this method again;
// that inner call finds labelsgemaakt false and returns. maaklabels puts the flag up again at the
// end, so the next click works.
void Tslimform::combineergrids(QTableView* bron, int rij)
{
    if (!labelsgemaakt || rij < 0)
        return;
    labelsgemaakt = false;
    QTableView* ander = bron == varigrid ? combgrid : varigrid;
    if (ander->currentIndex().row() != rij)
        ander->selectRow(rij);
    const int kk = std::max(rij, 1) - 1;
    maaklabels(std::max(permgrid->currentIndex().row(), 1) - 1, kk);
}

// np is the n of the factorials and kk the number chosen out of tn; both are values, so one less
// than the row in the grid. Out-of-range values are clamped. The flag at the end must be reached
// on each path, since callers lower it and rely on this method to raise it.
void Tslimform::maaklabels(int np, int kk)
{
    np = std::clamp(np, 0, maxfaculteit());
    const tpermlabels p = permutatielabels(np);
    pobjectlabel->setText(p.objecten);
    paantallabel->setText(p.aantal);
    pberekeninglabel->setText(p.berekening);
    pnotatielabel->setText(p.notatie);
    const int tn = tabelspin->value();
    kk = std::clamp(kk, 0, tn);
    // The labels are changed only if both lists reach entry kk, which takes kk + 1 entries as they
    // start at 0.
    if (static_cast<int>(variaties.size()) > kk && static_cast<int>(combinaties.size()) > kk) {
        const tvclabels l = vclabels(tn, kk, variaties, combinaties);
        vkeuzelabel->setText(l.keuze);
        ckeuzelabel->setText(l.keuze);
        caantallabel->setText(l.combaantal);
        cbreuk->zet(l.teller, l.noemer);
        cuitkomstlabel->setText(l.combuitkomst);
        cnotatiebreuk->zet(QString::number(tn), QString::number(kk));
        cnotatielabel->setText(
            QStringLiteral("C<sup>%1</sup><sub>%2</sub> &nbsp;&nbsp;&nbsp; %1 C %2").arg(tn).arg(kk));
        vaantallabel->setText(l.variaantal);
        vberekeninglabel->setText(l.variberekening);
        vnotatielabel->setText(
            QStringLiteral("Notations: V<sup>%1</sup><sub>%2</sub> &nbsp;&nbsp;&nbsp; %1 V %2").arg(tn).arg(kk));
    }
    labelsgemaakt = true;
}

void Tslimform::TabControl2Change()
{
    // tabelspin belongs to the second tab of the tables page alone. Both tab controls are tested,
    // because a change of either one can lead here.
    const bool vc = TabControl1->currentIndex() == 2 && TabControl2->currentIndex() == 1;
    aantallabel->setVisible(vc);
    tabelspin->setVisible(vc);
}

// The window -------------------------------------------------------------------------------

void Tslimform::kleurenClick()
{
    palet->update();
    gpalet->update();
    lijstmodel_->ververs();
    groepmodel_->ververs();
    const QString woord = letters() ? QStringLiteral("Number of characters") : QStringLiteral("Number of colours");
    kleurlabel->setText(woord);
    gkleurlabel->setText(woord);
    // The palettes, lists and words can change at any time, but the redraws below need the counts
    // that prepareform computes.
    if (!ready)
        return;
    tekengroep(geselecteerd);
    tekenboom(false);
    maaklabels(std::max(permgrid->currentIndex().row(), 1) - 1, std::max(varigrid->currentIndex().row(), 1) - 1);
}

// Redraws the page in view and then sets the lists of both pages, so the other page is right when
// it is opened. During a run the drawing methods decide about the lists themselves.
void Tslimform::CheckBox1Click()
{
    if (TabControl1->currentIndex() == 0)
        tekenboom(false);
    else
        tekengroep(geselecteerd);
    if (!running) {
        lijstgrid->setVisible(toonboom());
        groeplijst->setVisible(toonboom());
    }
}

void Tslimform::TabControl1Change()
{
    // The panel may still lie over an area of the page being left. It is hidden first, and the
    // drawing of the new page brings it back where needed.
    grootpaneel->hide();
    // The tab has already changed at this point, so stopknopClick redraws the new page, not the
    // one on which the run was started.
    if (running)
        stopknopClick();
    const int tab = TabControl1->currentIndex();
    Notebook1->setCurrentIndex(tab);
    for (QWidget* w : std::initializer_list<QWidget*>{kleurknop, letterknop, CheckBox1})
        w->setVisible(tab != 2);
    if (tab == 0) {
        aantallabel->hide();
        tabelspin->hide();
        Label1->setText(QStringLiteral("Sequences"));
        tekenboom(false);
        inforbutton->show();
    } else if (tab == 1) {
        aantallabel->hide();
        tabelspin->hide();
        Label1->setText(QStringLiteral("Group"));
        tekengroep(geselecteerd);
        inforbutton->show();
    } else {
        // Shows or hides the number of objects according to the inner tab. Info is hidden on this
        // page because its hints point at the step buttons of the other two.
        TabControl2Change();
        Label1->setText(QStringLiteral("Tables"));
        inforbutton->hide();
    }
}

void Tslimform::naargroepen()
{
    {
        // With the signal blocked, TabControl1Change runs exactly once, through the call below. It
        // also runs when tab 1 was already current and no signal would have come.
        const QSignalBlocker stil(TabControl1);
        TabControl1->setCurrentIndex(1);
    }
    Notebook1->setCurrentIndex(1);
    TabControl1Change();
}

std::int64_t Tslimform::paginatotaal(int pagina) const
{
    return pagina == 0 ? telling.T : groeptelling.T;
}

// Starts counting with an empty tree. running has to be set before drawing, since the drawing
// methods then follow the budget instead of showing the full tree.
void Tslimform::startknopClick(int pagina)
{
    budget = 0;
    groepbudget = 0;
    Timer1->stop();
    running = true;
    knoppenstand();
    if (pagina == 0) {
        lijstmodel_->zetrijen(0);
        tekenboom(false);
    } else {
        groeplijst->setVisible(toonboom());
        groepmodel_->zetrijen(0);
        tekenboomgroep(false, geselecteerd);
    }
}

void Tslimform::stap(int pagina)
{
    std::int64_t& b = pagina == 0 ? budget : groepbudget;
    // The budget stays between 0 and the page's total: a step forward at the end or back at the
    // start draws the same picture again. With a total of 15, going forward from 15 gives 15.
    b = richting == 1 ? std::min(b + 1, paginatotaal(pagina)) : std::max<std::int64_t>(b - 1, 0);
    if (pagina == 0)
        tekenboom(false);
    else
        tekenboomgroep(false, geselecteerd);
}

void Tslimform::stapknopDown(int pagina, int tag)
{
    // The first wait is 600 ms; Timer1Timer shortens it to 100 ms after that. The step below is
    // made at once, so a short press gives one step.
    Timer1->start(600);
    richting = tag;
    stappagina_ = pagina;
    stap(pagina);
}

void Tslimform::stapknopUp()
{
    stapvast_ = false;
    Timer1->stop();
}

// Replaces the frame's tick, so this timer moves the budget and leaves stand alone. It steps on
// the page where the button was pressed, in the direction stored at that time.
void Tslimform::Timer1Timer()
{
    if (!running) {
        Timer1->stop();
        return;
    }
    Timer1->setInterval(100);
    stap(stappagina_);
}

// Goes back to an empty tree without ending the run: running stays true, so the step buttons
// remain available.
void Tslimform::beginknopClick(int pagina)
{
    if (pagina == 0) {
        budget = 0;
        lijstmodel_->zetrijen(0);
        tekenboom(false);
    } else {
        groepbudget = 0;
        groepmodel_->zetrijen(0);
        tekenboomgroep(false, geselecteerd);
    }
}

// Jumps to the last step but leaves the run going, so that stepping back from the full tree is
// possible.
void Tslimform::allesknopClick(int pagina)
{
    if (pagina == 0) {
        budget = telling.T;
        lijstgrid->show();
        lijstmodel_->zetrijen(std::min(telling.N, 1000));
        tekenboom(false);
    } else {
        groepbudget = groeptelling.T;
        groeplijst->show();
        groepmodel_->zetrijen(groeptelling.C);
        tekenboomgroep(false, geselecteerd);
    }
}

// Ends the run and returns to the idle display. running goes down first, because the redraw below
// depends on it. The sequences in rijtjes are still those of the current n and k, so they need not
// be built again.
void Tslimform::stopknopClick()
{
    running = false;
    Timer1->stop();
    knoppenstand();
    bladteller = telling.N;
    budget = telling.T;
    lijstgrid->setVisible(toonboom());
    groeplijst->setVisible(toonboom());
    lijstmodel_->zetrijen(std::min(telling.N, 1000));
    groepmodel_->zetrijen(groeptelling.C);
    lijstmodel_->ververs();
    if (TabControl1->currentIndex() == 0) {
        // Idle, the sequence page works with the length as budget, as in prepareform; at k = 0 no
        // branch is drawn.
        budget = k;
        tekenboom(false);
    } else if (TabControl1->currentIndex() == 1) {
        groepbudget = groeptelling.T;
        tekenboomgroep(false, geselecteerd);
    }
}

// For the trees the full picture is handed on, including what is scrolled out of view. The tables
// have no picture of their own, so part of the window is grabbed.
QImage Tslimform::uitvoerbeeld()
{
    switch (Notebook1->currentIndex()) {
    case 0: return boombeeld->beeld();
    case 1: return groepbeeld->beeld();
    default: {
        const int h = bovenpaneel->height();
        return grab(QRect(0, h, width(), height() - h)).toImage();
    }
    }
}

std::vector<Tslimform::tinfohint> Tslimform::infohints()
{
    std::vector<tinfohint> h(3);
    h[0].tekst =
        QStringLiteral("Select the type of row, color or character.\nChoose the option of sequence or group.\n\n"
                       "Start the \"count\".");
    h[0].punt = QPoint(350, 200);
    // At the buttons of the page shown; the third below the second where they would overlap.
    const bool groep = TabControl1->currentIndex() == 1;
    h[1].tekst = QStringLiteral("It is step by step.\nHold down a bit faster.");
    // Both pages have their own set of buttons, and the hint has to point at the set that is on
    // screen.
    h[1].bij = groep ? gvooruitknop : vooruitknop;
    h[2].tekst = QStringLiteral("Show all at once.\nYou can also \"count back\".");
    h[2].bij = groep ? gallesknop : allesknop;
    h[2].ondervorige = true;
    h[2].sluitalles = true;
    return h;
}

// Ends a run before the frame closes the window, so that no step is made afterwards.
void Tslimform::done(int result)
{
    Timer1->stop();
    running = false;
    tsimframe::done(result);
}

} // namespace pm
