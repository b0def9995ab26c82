/*
 * Shows the frequency tree of a grid as a picture, with line edits lying over it for the category
 * names. prepareform does the central work: it registers the window with the grid, computes the
 * layout, and draws the tree into boombeeld. A new order, the percentage switch and a resized
 * viewport all come back to it. Edits with the same tag stand for the same category and are kept
 * equal while one of them is typed in. The handlers that need the grid do nothing as long as
 * rooster is null.
 */
#include "probability/gui/frekboomform.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "core/gui/grafiekvak.h"
#include "core/help.h"
#include "core/tekenen.h"
#include "output/gui/printbmpform.h"
#include "probability/gui/rasterkruisform.h"
#include "probability/rastertekening.h"

namespace pm {

namespace {

constexpr int helpcontext = 515;

QToolButton* knop(QWidget* ouder, const QString& tekst, const QString& hint)
{
    auto* k = new QToolButton(ouder);
    k->setText(tekst);
    k->setToolTip(hint);
    k->setFixedHeight(28);
    return k;
}

} // namespace

Tfrekboomform::Tfrekboomform(QWidget* eigenaar) : QDialog(eigenaar)
{
    setWindowTitle(QStringLiteral("Frequentie Boom"));
    resize(585, 491);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* balk = new QWidget(this);
    balk->setFixedHeight(35);
    auto* knoppen = new QHBoxLayout(balk);
    knoppen->setContentsMargins(4, 3, 4, 3);
    // The tool buttons carry their hints as captions: there are no design glyphs.
    uitvoerknop = knop(balk, QStringLiteral("Output"), QStringLiteral("Output"));
    volgordeknop = knop(balk, QStringLiteral("Change order"), QStringLiteral("Change order"));
    procentknop = knop(balk, QStringLiteral("%"), QStringLiteral("Percentage"));
    procentknop->setCheckable(true);
    tabelknop = knop(balk, QStringLiteral("Contingency table"), QString());
    hulpknop = knop(balk, QStringLiteral("Help"), QStringLiteral("Help"));
    sluitknop = knop(balk, QStringLiteral("Close"), QStringLiteral("Close"));
    for (QToolButton* k : {uitvoerknop, volgordeknop, procentknop, tabelknop, hulpknop, sluitknop})
        knoppen->addWidget(k);
    knoppen->addStretch();

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // The panel keeps the size prepareform gives it, so a picture larger than the viewport is
    // scrolled instead of squeezed.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    Panel1 = new QWidget;
    auto* vlak = new tgrafiekvak(Panel1, true, false);
    vlak->volg(boombeeld);
    PaintBox1 = vlak;
    // Edits are numbered from 1 and the number is also the index in edits_. As children of Panel1
    // they scroll along with the picture.
    for (std::int32_t i = 1; i <= aantalnaameditors; ++i) {
        auto* e = new QLineEdit(Panel1);
        e->setObjectName(QStringLiteral("Edit%1").arg(i));
        e->hide();
        edits_[static_cast<std::size_t>(i)] = e;
        connect(e, &QLineEdit::textChanged, this, [this, i] { editgewijzigd(i); });
    }
    ScrollBox1->setWidget(Panel1);
    ScrollBox1->viewport()->installEventFilter(this);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    hoofd->addWidget(balk);
    hoofd->addWidget(ScrollBox1, 1);

    connect(uitvoerknop, &QToolButton::clicked, this, &Tfrekboomform::uitvoerklik);
    connect(volgordeknop, &QToolButton::clicked, this, &Tfrekboomform::volgordeklik);
    connect(procentknop, &QToolButton::clicked, this, &Tfrekboomform::procentklik);
    connect(tabelknop, &QToolButton::clicked, this, &Tfrekboomform::tabelklik);
    connect(hulpknop, &QToolButton::clicked, this, &Tfrekboomform::hulpklik);
    connect(sluitknop, &QToolButton::clicked, this, &QDialog::close);
}

// The pointer is cleared only if it is still this window, so a window that registered later keeps
// its place.
Tfrekboomform::~Tfrekboomform()
{
    // The grid outlives this window; it must not keep pointing at its edits.
    if (rooster && rooster->editors == this)
        rooster->editors = nullptr;
}

// Guards the calls below that take an edit number: a number outside the range is silently ignored
// instead of indexing past the array.
bool Tfrekboomform::bestaat(std::int32_t nummer) const
{
    return nummer >= 1 && nummer <= aantalnaameditors;
}

void Tfrekboomform::verberg(std::int32_t nummer)
{
    if (bestaat(nummer))
        edit(nummer)->hide();
}

void Tfrekboomform::zettag(std::int32_t nummer, std::int32_t tag)
{
    if (bestaat(nummer))
        tags_[static_cast<std::size_t>(nummer)] = tag;
}

void Tfrekboomform::plaats(std::int32_t nummer, std::int32_t links, std::int32_t boven, std::int32_t breedte,
                           std::int32_t hoogte)
{
    if (bestaat(nummer))
        edit(nummer)->setGeometry(links, boven, std::max(breedte, 1), std::max(hoogte, 1));
}

// setText emits textChanged, so vullend_ keeps editgewijzigd from taking a filled-in text for
// typing and writing it back to the grid. An equal text is skipped because setting it again would
// move the cursor of someone typing.
void Tfrekboomform::vul(std::int32_t nummer, const QString& tekst)
{
    if (!bestaat(nummer) || edit(nummer)->text() == tekst)
        return;
    vullend_ = true;
    edit(nummer)->setText(tekst);
    vullend_ = false;
}

void Tfrekboomform::toon(std::int32_t nummer)
{
    if (bestaat(nummer))
        edit(nummer)->show();
}

// Passes a typed name to the other edits of the category. With tag 2 on edits 3 and 5, typing in 3
// also fills 5, and the grid gets the name once. vullend_ stops the change in 5 from starting the
// same round again.
void Tfrekboomform::editgewijzigd(std::int32_t nummer)
{
    if (vullend_ || !rooster)
        return;
    const std::int32_t t = tag(nummer);
    const QString tekst = edit(nummer)->text();
    vullend_ = true;
    for (std::int32_t i = 1; i <= aantalnaameditors; ++i)
        if (i != nummer && tag(i) == t && edit(i)->text() != tekst)
            edit(i)->setText(tekst);
    vullend_ = false;
    zetcategorienaam(*rooster, t, tekst);
}

void Tfrekboomform::prepareform()
{
    if (!rooster)
        return;
    rooster->editors = this;
    // This is the size without scroll bars, so the layout does not depend on bars left from the
    // previous drawing. Setting the policies below can resize the viewport and come back here
    // through eventFilter; that run measures the same size, so the bars do not keep switching.
    const QSize vak = ScrollBox1->maximumViewportSize();
    indeling = frekboomindeling(*rooster, canvas, vak.width(), vak.height());
    ScrollBox1->setHorizontalScrollBarPolicy(indeling.horizontaal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(indeling.verticaal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // At least one pixel each way, because a painter cannot start on an empty image.
    boombeeld = maakbitmap(std::max(indeling.beeldbreedte, 1), std::max(indeling.beeldhoogte, 1));
    boombeeld.fill(Qt::white);
    Panel1->resize(boombeeld.size());
    PaintBox1->setGeometry(0, 0, boombeeld.width(), boombeeld.height());
    // The picture shares its parent with the edits and must lie beneath them, or it would cover
    // them.
    PaintBox1->lower();
    const tfrektekening stappen = tekenfrekboom(*rooster, canvas, indeling);
    {
        // The block ends the painter before the paint box is asked to show the image.
        QPainter p(&boombeeld);
        schilderfrekboom(p, stappen, canvas);
    }
    PaintBox1->update();
}

// Resizes are ignored until there is a grid with a tree. The event is still passed on, as the
// scroll area needs it too.
bool Tfrekboomform::eventFilter(QObject* object, QEvent* event)
{
    if (object == ScrollBox1->viewport() && event->type() == QEvent::Resize && rooster && rooster->wortel)
        prepareform();
    return QDialog::eventFilter(object, event);
}

// With depth 2, alternating the two swaps visits all six orders and returns to the start: ABC,
// BAC, BCA, CBA, CAB, ACB, ABC. volgordestap remembers which swap is next.
void Tfrekboomform::volgordeklik()
{
    if (!rooster)
        return;
    auto& v = rooster->volgorde;
    if (rooster->boomdiepte == 1) {
        std::swap(v[0], v[1]);
    } else if (rooster->boomdiepte == 2) {
        if (volgordestap % 2 == 0)
            std::swap(v[0], v[1]);
        else
            std::swap(v[1], v[2]);
        volgordestap = (volgordestap + 1) % 6;
    }
    // The tree and its counts follow the order, so they are made again before the drawing, which
    // reads them.
    rooster->telbladeren();
    rooster->maakboom();
    rooster->telboom();
    prepareform();
}

void Tfrekboomform::procentklik()
{
    if (!rooster)
        return;
    // The button has already switched when clicked arrives, so isChecked gives the new state. Only
    // the display changes; nothing is counted again.
    rooster->takpercentages = procentknop->isChecked();
    prepareform();
}

void Tfrekboomform::tabelklik()
{
    if (!rooster)
        return;
    // Owned by this window, so every table opened here closes with it.
    auto* k = new Trasterkruisform(this);
    // The table window works on the same grid, not a copy, and gets it before its prepare, fill
    // and draw calls. show does not block, so several tables can be open beside the tree.
    k->rooster = rooster;
    for (const auto& [tekst, code] : kruiskenmerken(*rooster))
        k->beschikbaar.push_back({tekst, code});
    k->prepareform();
    k->vultabel();
    k->naarcanvas();
    k->show();
}

void Tfrekboomform::uitvoerklik()
{
    // Hands over the picture as last drawn, so its layout is the one made for the current window
    // size.
    toonuitvoerbeeld(boombeeld);
}

void Tfrekboomform::hulpklik()
{
    toonhulp(helpcontext);
}

} // namespace pm
