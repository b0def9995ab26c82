/*
 * Lets the user build a contingency table from three lists, beschikbaar, rijen and kolommen, and
 * shows it as a picture. A press in the placement list moves an item out of beschikbaar, and a
 * press in the table's top-left cell puts the last one back; both end in tekenen. That rebuilds
 * the table with prepareform, works out its place and lets naarcanvas draw it into tabelbeeld. The
 * paint box only copies that picture, so a change shows after naarcanvas has run. The opener has
 * to set rooster first, because without it no table is built and an empty frame is drawn.
 */
#include "probability/gui/rasterkruisform.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/vars.h"
#include "output/gui/printselform.h"

namespace pm {

namespace {

constexpr int helpcontext = 515;

// The placement list: the characteristics still to be placed, with an arrow to the rows and one
// to the columns.
class tplaatsingslijst : public QWidget {
public:
    // The window is both parent and source of the lists. Its column widths have their initial
    // values before the constructor body runs, so the first size is 131 + 32 + 30 + 4 = 197 by 3 *
    // 24 + 4 = 76 pixels.
    explicit tplaatsingslijst(Trasterkruisform* vorm) : QWidget(vorm), vorm_(vorm)
    {
        const int* b = vorm->lijstkolombreedte;
        setFixedSize(b[0] + b[1] + b[2] + 4, 3 * Trasterkruisform::lijstrijhoogte + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const int* b = vorm_->lijstkolombreedte;
        const int h = Trasterkruisform::lijstrijhoogte;
        for (int i = 0; i < 3; ++i) {
            // Rows start at 2, 26 and 50; DrawGrid1MouseDown takes off the same 2 pixels and
            // divides by the same height, so both must change together.
            const int boven = 2 + i * h;
            if (i >= static_cast<int>(vorm_->beschikbaar.size()))
                continue;
            p.setPen(Qt::black);
            p.drawText(QRect(2 + 5, boven + 2, b[0] - 5, h - 2), Qt::AlignLeft | Qt::AlignTop,
                       vorm_->beschikbaar[static_cast<std::size_t>(i)].tekst);
            // The arrow down sends the item to the rows, the arrow right to the columns. With the
            // initial widths they start at x = 138 and x = 175, inside the ranges that
            // DrawGrid1MouseDown takes as columns 1 and 2.
            Trasterkruisform::tekendriehoek(2 + b[0] + 5, boven + 6, Qt::black, p, true);
            Trasterkruisform::tekendriehoek(2 + b[0] + b[1] + 10, boven + 4, Qt::black, p, false);
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        vorm_->DrawGrid1MouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    }

private:
    Trasterkruisform* vorm_;
};

// Shows tabelbeeld and passes presses on in its own coordinates. These are also the picture's
// coordinates, so scrolling needs no correction in PaintBox1MouseDown.
class tkruisvlak : public QWidget {
public:
    explicit tkruisvlak(Trasterkruisform* vorm) : vorm_(vorm) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawImage(0, 0, vorm_->tabelbeeld);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        vorm_->PaintBox1MouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    }

private:
    Trasterkruisform* vorm_;
};

QToolButton* knop(QWidget* ouder, const QString& tekst)
{
    auto* k = new QToolButton(ouder);
    k->setText(tekst);
    k->setToolTip(tekst);
    k->setAutoRaise(true);
    return k;
}

} // namespace

Trasterkruisform::Trasterkruisform(QWidget* eigenaar) : QDialog(eigenaar)
{
    // Closing also destroys the window, so whoever keeps a pointer to it must notice that, as a
    // QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Contingency table"));
    resize(853, 332);

    auto* links = new QWidget(this);
    linkerpaneel = links;
    links->setFixedWidth(216);
    auto* knoppen = new QHBoxLayout;
    uitvoerknop = knop(links, QStringLiteral("Output"));
    woordknop = knop(links, QStringLiteral("Word"));
    hulpknop = knop(links, QStringLiteral("Help"));
    sluitknop = knop(links, QStringLiteral("Close"));
    for (QToolButton* k : {uitvoerknop, woordknop, hulpknop, sluitknop})
        knoppen->addWidget(k);
    knoppen->addStretch();
    DrawGrid1 = new tplaatsingslijst(this);
    // The constructor made the window its parent; the list belongs in the left panel, whose layout
    // places it.
    DrawGrid1->setParent(links);
    RadioGroup1 = new QGroupBox(links);
    auto* radio = new QVBoxLayout(RadioGroup1);
    auto* groep = new QButtonGroup(this);
    const char* teksten[4] = {"Counts", "Row percentages", "Column percentages", "Total percentages"};
    for (int i = 0; i < 4; ++i) {
        items[i] = new QRadioButton(QString::fromLatin1(teksten[i]), RadioGroup1);
        radio->addWidget(items[i]);
        // The button ids 0 to 3 are the same numbers that weergave returns and vulkruistabel
        // receives.
        groep->addButton(items[i], i);
    }
    items[0]->setChecked(true);
    auto* kolom = new QVBoxLayout(links);
    kolom->setContentsMargins(4, 4, 4, 4);
    kolom->addLayout(knoppen);
    kolom->addWidget(DrawGrid1);
    kolom->addWidget(RadioGroup1);
    kolom->addStretch();

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    ScrollBox1->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    PaintBox1 = new tkruisvlak(this);
    ScrollBox1->setWidget(PaintBox1);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->viewport()->installEventFilter(this);
    auto* hoofd = new QHBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    hoofd->addWidget(links);
    hoofd->addWidget(ScrollBox1, 1);

    // Measuring and drawing both set this font on their painter, so that the measured cells fit
    // the text drawn in them.
    beeldfont_ = font();
    beeldfont_.setPointSize(10);

    connect(groep, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(uitvoerknop, &QToolButton::clicked, this, &Trasterkruisform::uitvoerklik);
    connect(woordknop, &QToolButton::clicked, this, &Trasterkruisform::woordklik);
    connect(hulpknop, &QToolButton::clicked, this, &Trasterkruisform::hulpklik);
    connect(sluitknop, &QToolButton::clicked, this, &QDialog::close);
}

Trasterkruisform::~Trasterkruisform() = default;

int Trasterkruisform::weergave() const
{
    for (int i = 0; i < 4; ++i)
        if (items[i]->isChecked())
            return i;
    return 0;
}

// Measures the table with a painter on the picture, which gives the font its screen size. A
// painter cannot work on a null image, hence the test.
void Trasterkruisform::metentabel()
{
    if (!tabel || tabelbeeld.isNull())
        return;
    QPainter p(&tabelbeeld);
    p.setFont(beeldfont_);
    tabel->meten(p);
}

// Takes the larger of the visible area and the table with its offset, per direction. With a
// viewport of 637 pixels, a table 900 wide at tabellinks 20 gives a width of 921, and the scroll
// area then scrolls. tabellinks and tabelboven must be settled before the call.
void Trasterkruisform::zetbeeldgrootte()
{
    QSize zicht = ScrollBox1->viewport()->size();
    if (tabel)
        zicht = zicht.expandedTo(QSize(tabellinks + tabel->totalebreedte + 1, tabelboven + tabel->totalehoogte + 1));
    PaintBox1->resize(zicht);
    // A new image replaces the old one, so no painter may be open on tabelbeeld here; naarcanvas
    // opens its painter afterwards.
    if (tabelbeeld.size() != zicht) {
        tabelbeeld = QImage(zicht, QImage::Format_RGB32);
        tabelbeeld.fill(Qt::white);
    }
}

// Measures the texts of all three lists, not just those still to be placed, so the panel keeps its
// width while items move. A widest text of 150 gives a column of 160, a list of 160 + 32 + 30 + 4
// = 226 and a panel of 234 pixels.
void Trasterkruisform::pasplaatsingslijstaan()
{
    int breedst = 0;
    const QFontMetrics m(DrawGrid1->font());
    for (const auto* lijst : {&beschikbaar, &rijen, &kolommen})
        for (const tkenmerkitem& k : *lijst)
            breedst = std::max(breedst, m.horizontalAdvance(k.tekst));
    const int tekst = std::max(131, breedst + 5 + 5);
    if (tekst == lijstkolombreedte[0])
        return;
    lijstkolombreedte[0] = tekst;
    const int lijst = tekst + lijstkolombreedte[1] + lijstkolombreedte[2] + 4;
    DrawGrid1->setFixedWidth(lijst);
    linkerpaneel->setFixedWidth(std::max(216, lijst + 8));
}

// Builds the table anew from rijen and kolommen, fills it and measures it. The old table goes
// first, so after an early return tabel is null, which the other methods take as "no table".
void Trasterkruisform::prepareform()
{
    tabel.reset();
    if (!rooster)
        return;
    pasplaatsingslijstaan();
    std::vector<std::int32_t> r, k;
    // At most three codes go to each side, in the order in which the user placed them.
    for (std::size_t i = 0; i < rijen.size() && i < 3; ++i)
        r.push_back(rijen[i].code);
    for (std::size_t i = 0; i < kolommen.size() && i < 3; ++i)
        k.push_back(kolommen[i].code);
    tabel = bouwkruistabel(*rooster, r, k);
    if (!tabel)
        return;
    // metentabel needs an image that is not null, even while the paint box still has no size;
    // hence the minimum of 1 by 1.
    if (tabelbeeld.size() != PaintBox1->size()) {
        tabelbeeld = QImage(PaintBox1->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        tabelbeeld.fill(Qt::white);
    }
    vultabel();
    metentabel();
}

void Trasterkruisform::vultabel()
{
    if (tabel && rooster)
        vulkruistabel(*tabel, *rooster, weergave(), kubus);
}

// The point (x, y) is the top-left corner of the triangle's box: 16 wide and 12 high pointing
// down, 12 wide and 16 high pointing right. The caller's pen and brush are put back, so it can be
// used in the middle of other drawing.
void Trasterkruisform::tekendriehoek(int x, int y, QColor kleur, QPainter& canvas, bool omlaag)
{
    const QBrush oud = canvas.brush();
    const QPen oudepen = canvas.pen();
    canvas.setPen(kleur);
    canvas.setBrush(kleur);
    const QPoint omlaagpunten[3] = {{x, y}, {x + 16, y}, {x + 8, y + 12}};
    const QPoint rechtspunten[3] = {{x, y}, {x + 12, y + 8}, {x, y + 16}};
    canvas.drawPolygon(omlaag ? omlaagpunten : rechtspunten, 3);
    canvas.setBrush(oud);
    canvas.setPen(oudepen);
}

// Draws the whole picture again, either the table at tabellinks and tabelboven or, without a
// table, an empty frame of three by three cells. It does not measure, so metentabel must have run
// on the present contents.
void Trasterkruisform::naarcanvas()
{
    const QColor grijs(0x80, 0x80, 0x80);
    if (tabel) {
        zetbeeldgrootte();
        QPainter p(&tabelbeeld);
        p.fillRect(tabelbeeld.rect(), Qt::white);
        p.setFont(beeldfont_);
        // The pens are set at each drawing because voeruit leaves the thick one at 2 after
        // printing.
        tabel->dikkepen = 3;
        tabel->dunnepen = 1;
        tabel->tekenen(tabellinks, tabelboven, p);
        const int b0 = tabel->kolompositie[1] - tabel->kolompositie[0];
        const int h0 = tabel->rijpositie[1] - tabel->rijpositie[0];
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(tabellinks, tabelboven, tabellinks + b0, tabelboven + h0);
        // The diagonal splits the top-left cell: the arrow down stands in the left half for the
        // rows, the arrow right in the right half for the columns. PaintBox1MouseDown divides the
        // cell in the same way.
        tekendriehoek(tabellinks + 3, tabelboven + h0 - 15, grijs, p, true);
        tekendriehoek(tabellinks + b0 - 15, tabelboven + h0 / 2 - 9, grijs, p, false);
    } else {
        PaintBox1->resize(ScrollBox1->viewport()->size());
        tabelbeeld = QImage(PaintBox1->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        tabelbeeld.fill(Qt::white);
        QPainter p(&tabelbeeld);
        p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
        for (int y : {50, 80, 110, 140})
            p.drawLine(50, y, 290, y);
        for (int x : {50, 130, 210, 290})
            p.drawLine(x, 50, x, 140);
        tabellinks = tabelboven = 50;
        p.drawLine(50, 50, 130, 80);
        // These are the places the table's formulas give for a cell of 80 by 30 at 50: 50 + 3 and
        // 50 + 30 - 15, then 50 + 80 - 15 and 50 + 15 - 9.
        tekendriehoek(53, 65, grijs, p, true);
        tekendriehoek(115, 56, grijs, p, false);
        p.setPen(Qt::black);
    }
    PaintBox1->update();
}

// The one redraw to call after the lists change. The place is worked out between measuring and
// naarcanvas, because it needs the total size and the picture's size depends on it.
void Trasterkruisform::tekenen()
{
    DrawGrid1->update();
    prepareform();
    if (tabel) {
        metentabel();
        const QSize zicht = ScrollBox1->viewport()->size();
        // Centred across, and centred down to at most 50 from the top. In a viewport 637 wide a
        // table of 400 starts at 118; one of 700 would start at -31 and is moved to 20 below.
        tabellinks = (zicht.width() - tabel->totalebreedte) / 2;
        tabelboven = std::min((zicht.height() - tabel->totalehoogte) / 2, 50);
        // A table wider or taller than the visible area starts at the margin and scrolls.
        tabellinks = std::max(tabellinks, 20);
        tabelboven = std::max(tabelboven, 20);
    }
    naarcanvas();
}

// Does the work of tekenen for a new viewport size, with the same limits of 20 and 50; the
// placement list needs no repaint then.
void Trasterkruisform::FormResize()
{
    prepareform();
    if (tabel) {
        metentabel();
        const QSize zicht = ScrollBox1->viewport()->size();
        tabellinks = std::max((zicht.width() - tabel->totalebreedte) / 2, 20);
        tabelboven = std::max(std::min((zicht.height() - tabel->totalehoogte) / 2, 50), 20);
    }
    naarcanvas();
}

bool Trasterkruisform::eventFilter(QObject* o, QEvent* e)
{
    if (o == ScrollBox1->viewport() && e->type() == QEvent::Resize)
        FormResize();
    // The event is passed on, so the scroll area still handles its own resize.
    return QDialog::eventFilter(o, e);
}

// Another view changes only the cell contents, so the same table is filled again and its place is
// kept. Measuring follows because the new texts can have other widths.
void Trasterkruisform::RadioGroup1Click()
{
    if (!tabel)
        return;
    vultabel();
    metentabel();
    naarcanvas();
}

// Finds the column from the widths and the row from the height: with the initial widths x = 140
// gives 138, which is column 1, and y = 30 gives 28 / 24 = row 1, the second item.
void Trasterkruisform::DrawGrid1MouseDown(int x, int y)
{
    const int kolom = x - 2 < lijstkolombreedte[0]                                                 ? 0
                      : x - 2 < lijstkolombreedte[0] + lijstkolombreedte[1]                        ? 1
                      : x - 2 < lijstkolombreedte[0] + lijstkolombreedte[1] + lijstkolombreedte[2] ? 2
                                                                                                   : -1;
    const int rij = (y - 2) / lijstrijhoogte;
    // The test on y is needed because integer division rounds towards zero, so y = 0 would
    // otherwise count as row 0.
    if (y < 2 || rij >= static_cast<int>(beschikbaar.size()) || (kolom != 1 && kolom != 2))
        return;
    // A copy, since erase would leave a reference pointing at another item or past the end.
    const tkenmerkitem item = beschikbaar[static_cast<std::size_t>(rij)];
    beschikbaar.erase(beschikbaar.begin() + rij);
    (kolom == 1 ? rijen : kolommen).push_back(item);
    tekenen();
}

// Takes back the item placed last on one side. For a cell 80 wide at tabellinks 50, x from 51 to
// 89 takes a row item and 91 to 129 a column item; the middle, the edges and a side without items
// do nothing.
void Trasterkruisform::PaintBox1MouseDown(int x, int y)
{
    if (!tabel)
        return;
    const int b0 = tabel->kolompositie[1] - tabel->kolompositie[0];
    const int h0 = tabel->rijpositie[1] - tabel->rijpositie[0];
    if (!(y > tabelboven && y < tabelboven + h0))
        return;
    if (x > tabellinks + b0 / 2 && x < tabellinks + b0 && !kolommen.empty()) {
        beschikbaar.push_back(kolommen.back());
        kolommen.pop_back();
    } else if (!rijen.empty() && x > tabellinks && x < tabellinks + b0 / 2) {
        beschikbaar.push_back(rijen.back());
        rijen.pop_back();
    } else {
        return;
    }
    tekenen();
}

void Trasterkruisform::uitvoerklik()
{
    Tprintselform kiezer(this);
    if (kiezer.exec() == QDialog::Accepted)
        voeruit(kiezer);
    PaintBox1->update();
}

// Without a table nothing is sent out, even after OK. The destination comes from uitvoernaar, not
// from the chooser passed in.
void Trasterkruisform::voeruit(Tprintselform& kiezer)
{
    if (!tabel)
        return;
    switch (uitvoernaar) {
    case 0:
        tabel->afdrukken(); // refuses with "Printing not allowed" while the profile forbids it
        tabel->dikkepen = 2;
        tabel->dunnepen = 1;
        // Measures against the picture again, so that the cell sizes used for drawing and for
        // presses are those of the screen.
        metentabel();
        break;
    case 1:
    case 2: {
        tabel->naartekst();
        // The lines go into the shared chooser when there is one, otherwise into the one just
        // shown, with an empty line ahead of the table.
        QStringList& regels = (printselform ? printselform : &kiezer)->Memo1.Lines;
        regels = QStringList{QString()} + tabel->regels;
        kiezer.doit(true);
        break;
    }
    case 3: tabel->naarword(); break;
    default: break;
    }
}

void Trasterkruisform::woordklik()
{
    if (tabel)
        tabel->naarword();
}

void Trasterkruisform::hulpklik()
{
    toonhulp(helpcontext);
}

void Trasterkruisform::closeEvent(QCloseEvent* e)
{
    // Emitted before the base class handles the close, so listeners still find the window and its
    // lists intact.
    emit gesloten();
    QDialog::closeEvent(e);
}

} // namespace pm
