/*
 * Shows a game for two players with two strategies each and lets the user change its names,
 * payoffs and probabilities. The game lives in huidigemixed, outside the window. The draw methods
 * turn it into three images, which the panes paint, and into a text with the calculation. A click
 * in the table is turned into a code, kept in the game's actief, and that code decides whether an
 * arrow is dragged or which value the one shared editor will change. After a payoff or probability
 * is typed, the game is recalculated before the views are drawn again. The window draws nothing
 * until prepareform has given it a game.
 */
#include "decisions/gui/mixed.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/breuk.h"
#include "core/format.h"
#include "core/gui/ballonhint.h"
#include "core/gui/fontdialoog.h"
#include "core/help.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "core/werkopgeven.h"
#include "decisions/gui/weigering.h"
#include "decisions/mixedtekening.h"
#include "decisions/varsmixed.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "platform/richtext/richdocument.h"
#include "probability/gui/boomvenster.h"

namespace pm {

namespace {

constexpr int mixedhulp = 1035;
// Fixed width of the editor, also subtracted from a box's right edge to let the two end at the
// same place.
constexpr int editbreedte = 73;
const QString mixedfilter = QStringLiteral("*.mixed|*.mixed");
const QString mixedextensie = QStringLiteral("mixed");

// Meant for an outcome other than gelezen. A damaged file still yields a game to show, so it gets
// its own text; the remaining outcomes are reported as a file that did not open.
QString leesfout(const QString& naam, tleesuitkomst uitkomst)
{
    return uitkomst == tleesuitkomst::beschadigd
               ? naam + QStringLiteral(" could not be read whole: the game shows what was read")
               : QStringLiteral("Cannot open ") + naam;
}

// Both coordinates must be present before their geldig may be read, so the order of the tests
// matters. One valid coordinate alone does not count as an equilibrium.
bool evenwichtgeldig(const tmixed& m)
{
    return m.evenwichtx && m.evenwichty && m.evenwichtx->geldig && m.evenwichty->geldig;
}

// Left and top belong to the box, right and bottom do not: with left 10 and right 20 the x values
// 10 to 19 hit. Adjoining boxes therefore share no point, and an empty box is never hit.
bool binnen(const tbreukrechthoek& r, QPoint p)
{
    return p.x() >= r.left && p.x() < r.right && p.y() >= r.top && p.y() < r.bottom;
}

QTextCharFormat arial(qreal punten)
{
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(punten);
    f.setForeground(QColor(0, 0, 0));
    return f;
}

std::unique_ptr<RichStyleSheet> uitwerkingstijlen()
{
    auto s = std::make_unique<RichStyleSheet>();
    QTextCharFormat kop = arial(10);
    kop.setFontWeight(QFont::Bold);
    kop.setForeground(QColor(0, 0, 255));
    QTextCharFormat sub = arial(8);
    sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    sub.setForeground(QColor(0, 0, 0x80));
    QTextCharFormat sup = arial(8);
    sup.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    QTextCharFormat sprong = arial(10);
    sprong.setFontUnderline(true);
    sprong.setForeground(QColor(0, 0x80, 0));
    QTextCharFormat vet = arial(12);
    vet.setFontWeight(QFont::Bold);
    // The styles are used by position: voegformuletoe takes 0 for normal text, 2 for low and 3 for
    // high text, and tekenuitwerking takes 6 for its heading. A new style goes at the end, or
    // those numbers must change too.
    s->textStyles = {{QStringLiteral("Normal text"), arial(10)},
                     {QStringLiteral("Heading"), kop},
                     {QStringLiteral("Subheading"), sub},
                     {QStringLiteral("Keywords"), sup},
                     {QStringLiteral("Jump 1"), sprong},
                     {QStringLiteral("Jump 2"), sprong},
                     {QStringLiteral("Bold"), vet}};
    QTextBlockFormat links;
    links.setAlignment(Qt::AlignLeft);
    QTextBlockFormat midden;
    midden.setAlignment(Qt::AlignHCenter);
    s->paraStyles = {{QStringLiteral("Paragraph Style"), links}, {QStringLiteral("Centered"), midden}};
    return s;
}

// The splitter then keeps each pane wide enough for its pictures; a game read from a file may
// hold a number whose text alone is wider than any screen, which is then cut.
void zetminimum(QWidget* vlak, int breedte)
{
    breedte = std::min(breedte, 900);
    // A new minimum can resize the pane, and a resize draws again and comes back here. Leaving an
    // equal width alone lets that round end.
    if (vlak->minimumWidth() != breedte)
        vlak->setMinimumWidth(breedte);
}

// Replaces the image by a fresh one of the pane's size and measures the text on that same image,
// so that layout and drawing agree. The callers' indeling also keeps the layout in a member, from
// which they read the needed width afterwards.
void tekenop(QImage& bitmap, const QWidget* vlak, const std::function<tmixedbeeld(const ttekstmaat&)>& indeling)
{
    // A pane that has no size yet still gets an image of 1 by 1, because a painter cannot work on
    // an empty one.
    bitmap = maakbitmap(std::max(1, vlak->width()), std::max(1, vlak->height()));
    bitmap.fill(Qt::white);
    const tapparaatmaat maat(&bitmap);
    const tmixedbeeld beeld = indeling(maat);
    QPainter p(&bitmap);
    tekenmixedbeeld(p, beeld);
}

} // namespace

Tmixedvlak::Tmixedvlak(QWidget* ouder, const QImage& beeld, std::function<void()> opnieuw)
    : QWidget(ouder), beeld_(beeld), opnieuw_(std::move(opnieuw))
{
    // Qt no longer clears the background, so paintEvent must cover the whole pane itself; its
    // white fill does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves now arrive without a pressed button too, which the table needs to change the cursor
    // above its fields.
    setMouseTracking(true);
}

void Tmixedvlak::paintEvent(QPaintEvent*)
{
    // An image of another size is drawn anew before it is shown. Without a game opnieuw_ returns
    // at once, and the pane stays white.
    if (beeld_.size() != size())
        opnieuw_();
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, beeld_);
}

void Tmixedvlak::resizeEvent(QResizeEvent*)
{
    opnieuw_();
}

void Tmixedvlak::mousePressEvent(QMouseEvent* e)
{
    if (muisneer)
        muisneer(e);
}

void Tmixedvlak::mouseMoveEvent(QMouseEvent* e)
{
    if (muisbeweeg)
        muisbeweeg(e);
}

void Tmixedvlak::mouseReleaseEvent(QMouseEvent* e)
{
    if (muisop)
        muisop(e);
}

// Builds the window without a game; the caller runs prepareform before showing it. The mouse
// handlers and button signals are connected last, so setting SpeedButton2 to checked here does not
// yet start a drawing.
Tmixedform::Tmixedform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("mixedform"));
    resize(856, 528);
    setWindowState(Qt::WindowMaximized);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10); // 13 pixels on a 96 dpi screen
    setFont(f);

    SpeedButton2 = boomknop(this, QStyle::SP_DialogApplyButton, QStringLiteral("Equilibrium points"));
    SpeedButton2->setCheckable(true);
    SpeedButton2->setChecked(true);
    SpeedButton1 = boomknop(this, QStyle::SP_ArrowRight, QStringLiteral("Equilibrium arrows"));
    SpeedButton3 = boomknop(this, QStyle::SP_FileDialogDetailedView, QStringLiteral("Font"));
    BitBtn9 = boomknop(this, QStyle::SP_DialogOpenButton, QStringLiteral("Openen simulatie bestand"));
    BitBtn10 = boomknop(this, QStyle::SP_DialogSaveButton, QStringLiteral("Opslaan simulatie bestand"));
    inforbutton = boomknop(this, QStyle::SP_MessageBoxInformation, QStringLiteral("Info"));
    infobutton = boomknop(this, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    OKBtn = boomknop(this, QStyle::SP_DialogCloseButton, QStringLiteral("Verlaten"));
    auto* Panel1 = new QWidget(this);
    Panel1->setFixedHeight(41);
    auto* ToolBar1 = new QHBoxLayout(Panel1);
    ToolBar1->setContentsMargins(4, 2, 4, 2);
    ToolBar1->addStretch();
    for (QToolButton* k : {SpeedButton2, SpeedButton1, SpeedButton3, BitBtn9, BitBtn10, inforbutton, infobutton, OKBtn})
        ToolBar1->addWidget(k);

    LMDSplitterPanel1 = new QSplitter(Qt::Horizontal, this);
    auto* linkerdeel = new QWidget(LMDSplitterPanel1);
    auto* links = new QVBoxLayout(linkerdeel);
    links->setContentsMargins(0, 0, 0, 0);
    links->setSpacing(0);
    Panel2 = new QWidget(linkerdeel);
    Panel2->setFixedHeight(241);
    PaintBox3 = new Tmixedvlak(Panel2, boombitmap, [this] { Tekenboom(); });
    (new QVBoxLayout(Panel2))->addWidget(PaintBox3);
    Panel2->layout()->setContentsMargins(0, 0, 0, 0);
    Panel3 = new QWidget(linkerdeel);
    PaintBox1 = new Tmixedvlak(Panel3, tabelbitmap, [this] { tekenen(); });
    (new QVBoxLayout(Panel3))->addWidget(PaintBox1);
    Panel3->layout()->setContentsMargins(0, 0, 0, 0);
    links->addWidget(Panel2);
    links->addWidget(Panel3, 1);
    // As a child of the table pane the editor shares its coordinates, so the boxes stored in the
    // game can be used for its position unchanged.
    Edit1 = new QLineEdit(PaintBox1);
    Edit1->setFixedWidth(editbreedte);
    Edit1->hide();
    Edit1->installEventFilter(this);

    auto* rechterdeel = new QWidget(LMDSplitterPanel1);
    auto* rechts = new QVBoxLayout(rechterdeel);
    rechts->setContentsMargins(0, 0, 0, 0);
    rechts->setSpacing(0);
    PaintBox2 = new Tmixedvlak(rechterdeel, algebrabitmap, [this] { tekenenalgebra(); });
    PaintBox2->setFixedHeight(353);
    RichView1 = new RichTextViewer(rechterdeel);
    rechts->addWidget(PaintBox2);
    rechts->addWidget(RichView1, 1);
    LMDSplitterPanel1->addWidget(linkerdeel);
    LMDSplitterPanel1->addWidget(rechterdeel);
    // The bar starts at 418 of 856 and keeps that share when the window grows.
    LMDSplitterPanel1->setStretchFactor(0, 1);
    LMDSplitterPanel1->setStretchFactor(1, 1);
    LMDSplitterPanel1->setSizes({418, 438});

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    hoofd->addWidget(Panel1);
    hoofd->addWidget(LMDSplitterPanel1, 1);

    shintalgemeen = new tballonhint(this);
    QFont vet(QStringLiteral("Arial"));
    vet.setPixelSize(15);
    vet.setBold(true);
    shintalgemeen->setFont(vet);
    shintformules = new tballonhint(this);
    if (auto* l = shintformules->findChild<QLabel*>())
        l->setMaximumWidth(150);
    shintoplossen = new tballonhint(this);
    RVStyle1 = uitwerkingstijlen();

    // Comes after setFont, because the tree's font is derived from the window's font.
    FormCreate();

    PaintBox1->muisneer = [this](QMouseEvent* e) { PaintBox1MouseDown(e->position().toPoint()); };
    PaintBox1->muisbeweeg = [this](QMouseEvent* e) { PaintBox1MouseMove(e->position().toPoint()); };
    PaintBox1->muisop = [this](QMouseEvent*) { PaintBox1MouseUp(); };
    connect(SpeedButton1, &QToolButton::clicked, this, &Tmixedform::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::toggled, this, &Tmixedform::tekenen);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tmixedform::SpeedButton3Click);
    connect(BitBtn9, &QToolButton::clicked, this, &Tmixedform::BitBtn9Click);
    connect(BitBtn10, &QToolButton::clicked, this, &Tmixedform::BitBtn10Click);
    connect(inforbutton, &QToolButton::clicked, this, &Tmixedform::inforbuttonClick);
    connect(infobutton, &QToolButton::clicked, this, [] { toonhulp(mixedhulp); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { done(1); });
    // Closing the balloon at the formulas takes the general one with it, so the two explanations
    // go together.
    connect(shintformules, &tballonhint::gesloten, this, [this] {
        if (shintalgemeen->isVisible())
            shintalgemeen->hide();
    });
}

// The game stays in huidigemixed for the next opening. An editor still open is not committed by
// the focus it loses while the window goes.
Tmixedform::~Tmixedform()
{
    Edit1->removeEventFilter(this);
}

void Tmixedform::FormCreate()
{
    setWindowTitle(QStringLiteral("Mixed games"));
    // The tree is drawn two points larger than the rest: 12 at the starting size of 10.
    boomfont = font();
    boomfont.setPointSize(font().pointSize() + 2);
}

// Chooses the game in order: the start file if it is wanted and named, otherwise the game still in
// huidigemixed, otherwise the built-in example. The example also steps in when loading yields no
// game.
void Tmixedform::prepareform(bool startbestand)
{
    QString naam;
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    if (startbestand && !startbestandmixed.isEmpty()) {
        naam = startbestandmixed;
        // Emptied so that the file is read once. A later opening then continues with the game in
        // memory instead of replacing it by the file's contents.
        startbestandmixed.clear();
        huidigemixed = tmixed::laadvanbestand(naam, uitkomst);
        opennaam = bewaarnaam = naam;
    }
    if (!huidigemixed) {
        huidigemixed = tmixed::create();
        huidigemixed->voorbeeld();
    }
    // The views read the equilibrium and the formulas from the game, so the calculation comes
    // before the drawing.
    huidigemixed->bereken();
    Edit1->setFont(font());
    allestekenen();
    // Without a start file uitkomst keeps its first value, and no warning appears.
    if (uitkomst != tleesuitkomst::gelezen)
        melding(leesfout(naam, uitkomst), QString(), mtWarning, mbOK);
}

// The tree has no call of its own here, because tekenen ends by drawing it.
void Tmixedform::allestekenen()
{
    tekenen();
    tekenenalgebra();
    tekenuitwerking();
}

// ----------------------------------------------------------------------------- the views

void Tmixedform::tekenen()
{
    if (!huidigemixed)
        return;
    tmixed& m = *huidigemixed;
    const bool geldig = evenwichtgeldig(m);
    // Without a valid equilibrium both buttons are disabled. SpeedButton2 keeps its checked state
    // meanwhile, so the squares come back by themselves once a change of payoffs gives an
    // equilibrium again.
    SpeedButton1->setEnabled(geldig);
    SpeedButton2->setEnabled(geldig);
    const bool vierkanten = geldig && SpeedButton2->isChecked();
    tekenop(tabelbitmap, PaintBox1, [&](const ttekstmaat& maat) {
        tabelinhoud = tabelbeeld(m, maat, font(), PaintBox1->width(), PaintBox1->height(), vierkanten);
        return tabelinhoud;
    });
    zetminimum(PaintBox1, tabelinhoud.nodigebreedte);
    PaintBox1->update();
    Tekenboom();
}

void Tmixedform::tekenenalgebra()
{
    if (!huidigemixed)
        return;
    tekenop(algebrabitmap, PaintBox2, [&](const ttekstmaat& maat) {
        algebrainhoud = algebrabeeld(*huidigemixed, maat, font(), PaintBox2->width(), PaintBox2->height());
        return algebrainhoud;
    });
    zetminimum(PaintBox2, algebrainhoud.nodigebreedte);
    PaintBox2->update();
}

void Tmixedform::Tekenboom()
{
    if (!huidigemixed)
        return;
    tekenop(boombitmap, PaintBox3, [&](const ttekstmaat& maat) {
        boominhoud = boombeeld(*huidigemixed, maat, boomfont, PaintBox3->width(), PaintBox3->height());
        return boominhoud;
    });
    zetminimum(PaintBox3, boominhoud.nodigebreedte);
    PaintBox3->update();
}

// Adds one paragraph at the end of the calculation. For "a{\\sub 1}b" it writes "a" in the normal
// style, cuts out "sub 1", writes "1" in style 2, and goes on after the brace with "b".
void Tmixedform::voegformuletoe(const QString& regel)
{
    QTextCursor c(RichView1->document());
    c.movePosition(QTextCursor::End);
    c.insertBlock(RVStyle1->paraFormat(0), RVStyle1->textFormat(0));
    // "{\sub text}" and "{\sup text}" are set lower and higher.
    int i = 0;
    while (i < regel.size()) {
        const int k = regel.indexOf(QStringLiteral("{\\"), i);
        if (k < 0) {
            c.insertText(regel.mid(i), RVStyle1->textFormat(0));
            break;
        }
        c.insertText(regel.mid(i, k - i), RVStyle1->textFormat(0));
        int e = regel.indexOf(QLatin1Char('}'), k);
        // A mark without a closing brace runs to the end of the line; i then lies past the end and
        // the loop stops.
        if (e < 0)
            e = static_cast<int>(regel.size());
        const QString deel = regel.mid(k + 2, e - k - 2);
        // The mark and the character after it take four places, which mid(4) drops. An unknown
        // mark loses them as well, and its text stays in the normal style.
        const int stijl = deel.startsWith(QStringLiteral("sub ")) ? 2 : deel.startsWith(QStringLiteral("sup")) ? 3 : 0;
        c.insertText(deel.mid(4), RVStyle1->textFormat(stijl));
        i = e + 1;
    }
}

// Writes the whole calculation anew from the results that bereken left in the game, so it must run
// after that.
void Tmixedform::tekenuitwerking()
{
    if (!huidigemixed)
        return;
    tmixed& m = *huidigemixed;
    // This image serves only to measure text; nothing is drawn on it.
    QImage meetbeeld = maakbitmap(1, 1);
    const tapparaatmaat maat(&meetbeeld);
    // The tab lies at eleven eighths of the width of this label: a label of 160 pixels puts it at
    // 220. It must be set before the paragraphs are written, since they take their format from
    // paraStyles[0].
    const int tab = 11 * maat.breedte(font(), QStringLiteral("With the second player Payoff2(y=0)")) / 8;
    RVStyle1->paraStyles[0].format.setTabPositions({QTextOption::Tab(tab, QTextOption::LeftTab)});

    QTextDocument* doc = RichView1->document();
    doc->clear();
    QTextCursor c(doc);
    // A cleared document still has one empty paragraph. The heading fills it, so that one is given
    // its format here instead of being inserted.
    c.setBlockFormat(RVStyle1->paraFormat(0));
    c.insertText(QStringLiteral("Calculation equilibrium point"), RVStyle1->textFormat(6));
    c.insertBlock(RVStyle1->paraFormat(0), RVStyle1->textFormat(0));

    // Joins the terms in the order given, passing the text so far to termmetfactor. Missing
    // coefficients are skipped, and if none is left the side reads "0" instead of staying empty.
    auto termen = [](std::initializer_list<std::pair<const std::optional<tbreuk>*, const char*>> lijst) {
        QString t;
        for (const auto& [b, naam] : lijst)
            if (*b)
                t = termmetfactor(**b, t, QString::fromLatin1(naam));
        return t.isEmpty() ? QStringLiteral("0") : t;
    };
    // A missing solution and an invalid one read the same to the user.
    auto oplossing = [](const std::optional<tbreuk>& b) {
        return b && b->geldig ? b->toontekst : QStringLiteral("No solution");
    };
    auto leeg = [&] {
        QTextCursor e(doc);
        e.movePosition(QTextCursor::End);
        e.insertBlock(RVStyle1->paraFormat(0), RVStyle1->textFormat(0));
    };

    voegformuletoe(format(QStringLiteral("EP1(x,y) %s"), {m.vereenvoudigdetekst(1)}));
    // Player 1 gets the same from both strategies where EP1 at x = 0 equals EP1 at x = 1. At x = 1
    // the xy term becomes a y term and the x term a constant. With 4xy - 2x + y + 3 this gives y +
    // 3 = 4y - 2 + y + 3, so y = 1/2. That is why the first player's formula yields y.
    voegformuletoe(QStringLiteral("EP1(0,y) = EP1(1,y) implies") + termen({{&m.coefy[0], "y"}, {&m.constante[0], ""}}) +
                   QStringLiteral(" = ") +
                   termen({{&m.coefxy[0], "y"}, {&m.coefx[0], ""}, {&m.coefy[0], "y"}, {&m.constante[0], ""}}));
    voegformuletoe(format(QStringLiteral("This means y = %s"), {oplossing(m.evenwichty)}));
    leeg();
    voegformuletoe(format(QStringLiteral("EP2(x,y) %s"), {m.vereenvoudigdetekst(2)}));
    // The mirror image for player 2: y is set to 0 and to 1, the xy term becomes an x term, the y
    // term a constant, and the equation yields x.
    voegformuletoe(QStringLiteral("EP2(x,0) = EP2(x,1) implies") + termen({{&m.coefx[1], "x"}, {&m.constante[1], ""}}) +
                   QStringLiteral(" = ") +
                   termen({{&m.coefxy[1], "x"}, {&m.coefx[1], "x"}, {&m.coefy[1], ""}, {&m.constante[1], ""}}));
    voegformuletoe(format(QStringLiteral("This means x = %s"), {oplossing(m.evenwichtx)}));
    leeg();
    if (evenwichtgeldig(m)) {
        voegformuletoe(QStringLiteral("The equilibrium point is  (") + m.evenwichtx->toontekst + QStringLiteral(" ; ") +
                       m.evenwichty->toontekst + QStringLiteral(")"));
        voegformuletoe(QStringLiteral("Expected value is  ( ") + m.evenwichtwaarde[0] + QStringLiteral(" ; ") +
                       m.evenwichtwaarde[1] + QStringLiteral(" )"));
    }
}

// Gives the calculation as plain text, one entry per paragraph; low and high text lose their
// position.
QStringList Tmixedform::uitwerkingsregels() const
{
    QStringList r;
    for (QTextBlock b = RichView1->document()->begin(); b.isValid(); b = b.next())
        r << b.text();
    return r;
}

// ------------------------------------------------------------------------ mouse and editor

int Tmixedform::isactief(QPoint punt)
{
    int code = -1;
    if (huidigemixed) {
        tmixed& m = *huidigemixed;
        if (binnen(m.pijlrij, punt))
            code = 10;
        if (binnen(m.pijlkolom, punt))
            code = 11;
        // The code counts through the three indices of u with the last one fastest: code 6 is u(2,
        // 1, 2). PaintBox1MouseDown uses the same formula to find the payoff, so the two must
        // change together.
        for (int c = 1; c <= 8; ++c)
            if (binnen(m.u((c - 1) / 4 + 1, (c - 1) / 2 % 2 + 1, (c - 1) % 2 + 1).vak, punt))
                code = c;
        // The order fixes codes 12 to 15 and must equal that of the array in PaintBox1MouseDown,
        // or a click would edit another probability than the one hit.
        const tbreuk* kansen[4] = {&m.kansx, &m.kanseenminx, &m.kansy, &m.kanseenminy};
        for (int k = 0; k < 4; ++k)
            if (binnen(kansen[k]->vak, punt))
                code = 12 + k;
        for (int k = 0; k < 4; ++k)
            if (binnen(m.naamvak[static_cast<std::size_t>(k)], punt))
                code = 16 + k;
    }
    PaintBox1->setCursor(code < 0                   ? Qt::ArrowCursor
                         : code == 10 || code == 11 ? Qt::PointingHandCursor
                                                    : Qt::IBeamCursor);
    return code;
}

void Tmixedform::openedit(int links, int boven, const QString& tekst)
{
    wisweigering(*Edit1);
    // Kept so that edit1afsluiten can tell whether the text was really changed; leaving a field
    // untouched does not mark the game as changed.
    editbegin_ = tekst;
    Edit1->setText(tekst);
    // A box near the edge could put the editor outside the pane: a right edge of 50 gives 50 - 73
    // = -23, which becomes 0.
    Edit1->setGeometry(std::max(0, links), std::max(0, boven), editbreedte, Edit1->sizeHint().height());
    Edit1->show();
    Edit1->raise();
    Edit1->setFocus();
    Edit1->selectAll();
}

// Closes the editor without taking over its text. It also drops the pointer into the game and sets
// actief to 0, which lets the cursor follow the mouse again.
void Tmixedform::verbergedit()
{
    // Hiding the editor can take its focus away, which leads through eventFilter to
    // edit1afsluiten. The flag makes that call return, so that Escape does not commit the text
    // after all.
    sluitend_ = true;
    wisweigering(*Edit1);
    Edit1->hide();
    sluitend_ = false;
    bewerkbreuk = nullptr;
    if (huidigemixed)
        huidigemixed->actief = 0;
}

void Tmixedform::PaintBox1MouseDown(QPoint punt)
{
    if (!huidigemixed)
        return;
    if (Edit1->isVisible()) {
        // The open editor is finished before the point is looked up: committing redraws the table
        // and ends with actief at 0, which would wipe out a code set earlier.
        edit1afsluiten();
        // A refused text stays in its box, and the click does nothing else.
        if (Edit1->isVisible())
            return;
    }
    tmixed& m = *huidigemixed;
    const int code = isactief(punt);
    // A click beside the fields gives -1 and is stored as 0, the value for nothing active.
    m.actief = std::max(code, 0);
    if (code >= 1 && code <= 8) {
        tbreuk& u = m.u((code - 1) / 4 + 1, (code - 1) / 2 % 2 + 1, (code - 1) % 2 + 1);
        // Points into the current game and is valid only as long as that game exists.
        bewerkbreuk = &u;
        // Codes 1 and 5 start at the pane's left edge, 2 and 6 at their box, and the other four
        // end at the right edge of their box.
        const int links = code == 1 || code == 5 ? 0 : code == 2 || code == 6 ? u.vak.left : u.vak.right - editbreedte;
        openedit(links, u.vak.top, u.toontekst);
    } else if (code == 10 || code == 11) {
        PaintBox1->setCursor(Qt::ClosedHandCursor);
    } else if (code >= 12 && code <= 15) {
        tbreuk* kansen[4] = {&m.kansx, &m.kanseenminx, &m.kansy, &m.kanseenminy};
        bewerkbreuk = kansen[code - 12];
        const tbreukrechthoek& v = bewerkbreuk->vak;
        const int links = code <= 13 ? 0 : code == 14 ? v.right - editbreedte : v.left;
        openedit(links, code == 12 ? v.top - 3 : v.top, bewerkbreuk->toontekst);
    } else if (code >= 16) {
        bewerkbreuk = nullptr;
        const tbreukrechthoek& v = m.naamvak[static_cast<std::size_t>(code - 16)];
        openedit(code <= 17 ? 0 : v.left, v.top, m.strategienaam[static_cast<std::size_t>(code - 16)]);
    }
}

void Tmixedform::PaintBox1MouseMove(QPoint punt)
{
    if (!huidigemixed)
        return;
    tmixed& m = *huidigemixed;
    const int links = m.kader[0], onder = m.kader[1], rechts = m.kader[2], boven = m.kader[3];
    // The test also guards the division below against a frame without height.
    if (m.actief == 10 && onder > boven) {
        const int y = std::clamp(punt.y(), boven, onder);
        // The probability runs from 0 at the bottom to 1 at the top: with onder 220, boven 20 and
        // the mouse at 70 it is 150 / 200 = 0.75. The clamp keeps it between 0 and 1 when the
        // mouse leaves the frame.
        const double x = static_cast<double>(onder - y) / (onder - boven);
        // The shortest text that reads back as the same number, so 0.75 does not turn into a long
        // row of digits.
        m.kansx.zettekst(QString::number(x, 'g', QLocale::FloatingPointShortest));
        zetcomplement(m.kanseenminx, m.kansx);
        gewijzigd_ = true;
        tekenen();
    } else if (m.actief == 11 && rechts > links) {
        const int x = std::clamp(punt.x(), links, rechts);
        // Here 1 lies at the left and 0 at the right: with links 100, rechts 300 and the mouse at
        // 250 it is 50 / 200 = 0.25.
        const double y = static_cast<double>(rechts - x) / (rechts - links);
        m.kansy.zettekst(QString::number(y, 'g', QLocale::FloatingPointShortest));
        zetcomplement(m.kanseenminy, m.kansy);
        gewijzigd_ = true;
        tekenen();
    } else if (m.actief == 0) {
        isactief(punt);
    }
}

void Tmixedform::PaintBox1MouseUp()
{
    // Ends a drag only. The release after a click that opened the editor also comes here, and its
    // code must stay, because edit1afsluiten needs it to know what is being edited.
    if (huidigemixed && (huidigemixed->actief == 10 || huidigemixed->actief == 11))
        huidigemixed->actief = 0;
    PaintBox1->setCursor(Qt::ArrowCursor);
}

// Commits the editor after Enter, loss of focus or a click in the table. A refused text leaves the
// editor open and the game unchanged; callers see this from its visibility.
void Tmixedform::edit1afsluiten()
{
    if (sluitend_ || !Edit1->isVisible() || !huidigemixed)
        return;
    tmixed& m = *huidigemixed;
    const int a = m.actief;
    const QString tekst = Edit1->text();
    // A name may be any text and takes no part in the calculation, so it is stored without a check
    // and without bereken.
    if (a >= 16 && a <= 19) {
        m.strategienaam[static_cast<std::size_t>(a - 16)] = tekst;
        if (tekst != editbegin_)
            gewijzigd_ = true;
        verbergedit();
        tekenen();
        tekenenalgebra();
        return;
    }
    if (!bewerkbreuk || a < 1 || a > 15 || a == 10 || a == 11) {
        verbergedit();
        return;
    }
    long double waarde = 0;
    std::int32_t teller = 0, noemer = 0;
    QString zonder;
    bool procent = false, exact = false;
    // Cleared first, so that a refusal does not show a message left by an earlier reading.
    foutmelding.clear();
    if (!leesbreuk(tekst, waarde, teller, noemer, zonder, procent, exact)) {
        toonweigering(*Edit1, foutmelding, QStringLiteral("\"") + tekst + QStringLiteral("\" is no number"));
        return;
    }
    // Payoffs have no limits, the probabilities from code 12 on do. Written as a negation, the
    // test also refuses a value that is not a number.
    if (a >= 12 && !(waarde >= 0 && waarde <= 1)) {
        toonweigering(*Edit1, QString(), QStringLiteral("A probability lies between 0 and 1"));
        return;
    }
    bewerkbreuk->zettekst(tekst);
    if (tekst != editbegin_)
        gewijzigd_ = true;
    // The typed probability stands and its partner follows: 1/4 typed for code 13 sets kansx to
    // 3/4. Thus the two stay together at 1.
    if (a == 12)
        zetcomplement(m.kanseenminx, m.kansx);
    else if (a == 13)
        zetcomplement(m.kansx, m.kanseenminx);
    else if (a == 14)
        zetcomplement(m.kanseenminy, m.kansy);
    else if (a == 15)
        zetcomplement(m.kansy, m.kanseenminy);
    // Results first, then the editor away, then the views. The editor cannot be closed before the
    // value is stored, since verbergedit clears bewerkbreuk.
    m.bereken();
    verbergedit();
    allestekenen();
}

bool Tmixedform::eventFilter(QObject* object, QEvent* event)
{
    if (object == Edit1) {
        if (event->type() == QEvent::KeyPress) {
            const int toets = static_cast<QKeyEvent*>(event)->key();
            if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
                edit1afsluiten();
                // Enter and Escape stop here. Passed on, they would reach the dialog, where Enter
                // can press a default button and Escape closes the window. Loss of focus is passed
                // on, as the editor has its own work to do then.
                return true;
            }
            if (toets == Qt::Key_Escape) {
                verbergedit();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            edit1afsluiten();
        }
    }
    return QDialog::eventFilter(object, event);
}

// -------------------------------------------------------------------------------- buttons

void Tmixedform::SpeedButton1Click()
{
    if (!huidigemixed || !evenwichtgeldig(*huidigemixed))
        return;
    tmixed& m = *huidigemixed;
    m.kansx = tbreuk::kopie(*m.evenwichtx);
    zetcomplement(m.kanseenminx, m.kansx);
    m.kansy = tbreuk::kopie(*m.evenwichty);
    zetcomplement(m.kanseenminy, m.kansy);
    gewijzigd_ = true;
    tekenen();
}

void Tmixedform::SpeedButton3Click()
{
    verbergedit();
    QFont f = font();
    if (!fontdialoog(f, this))
        return;
    setFont(f);
    // The tree keeps the font from FormCreate, and the calculation has its own styles, so the
    // choice shows in the table, the algebra and the editor.
    Edit1->setFont(f);
    tekenen();
    tekenenalgebra();
}

// Takes ownership, and the old game is destroyed at the assignment. The editor must be closed
// beforehand, because bewerkbreuk may point into that old game. The new game is used at once and
// may not be null.
void Tmixedform::nieuwspel(std::unique_ptr<tmixed> spel)
{
    huidigemixed = std::move(spel);
    huidigemixed->bereken();
    allestekenen();
}

void Tmixedform::BitBtn9Click()
{
    verbergedit();
    // Without an earlier file the dialog starts from the general folder. The same variable then
    // receives the chosen name.
    QString naam = opennaam.isEmpty() ? bestandenmap : opennaam;
    if (!openbestandsdialoog(naam, mixedextensie, mixedfilter))
        return;
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    nieuwspel(tmixed::laadvanbestand(naam, uitkomst));
    gewijzigd_ = false;
    opennaam = bewaarnaam = naam;
    if (uitkomst != tleesuitkomst::gelezen)
        melding(leesfout(naam, uitkomst), QString(), mtWarning, mbOK);
}

void Tmixedform::BitBtn10Click()
{
    bewaren();
}

// True means that the game has been written. A cancelled dialog or a failed write gives false and
// leaves the changed mark and the remembered names as they were; done relies on this answer when
// it asks about saving.
bool Tmixedform::bewaren()
{
    verbergedit();
    if (!huidigemixed)
        return false;
    QString naam = bewaarnaam.isEmpty() ? bestandenmap : bewaarnaam;
    if (!bewaarbestandsdialoog(naam, mixedextensie, mixedfilter, true))
        return false;
    if (!huidigemixed->bewaar(naam)) {
        melding(QStringLiteral("Cannot save ") + naam, QString(), mtWarning, mbOK);
        return false;
    }
    opennaam = bewaarnaam = naam;
    gewijzigd_ = false;
    return true;
}

void Tmixedform::done(int result)
{
    // Escape, Close and the window's own close button all end here.
    if (gewijzigd_ && !magwerkopgeven(QStringLiteral("Mixed game has changed\rSave game?"), [this] { return bewaren(); }))
        return;
    QDialog::done(result);
}

void Tmixedform::inforbuttonClick()
{
    shintalgemeen->toon(QStringLiteral("A mixed strategy is an assignment of a probability to each pure strategy. "
                                       "\r\nThe probabilities are indicated with arrows.\r\nYou can change the names "
                                       "of the strategies and the values of the payoffs at the bottom-left window."
                                       "\r\nYou can drag the arrows and change the assigned probabilities."),
                        QPoint(150, 450));
    shintformules->toonbij(QStringLiteral("The expected payoffs are calculated.\r\nThese resulting formulas are used "
                                          "in the calculation of the equilibrium point."),
                           PaintBox2);
}

// Shows a given game in a window of its own and puts the earlier one back afterwards. bewaard is
// declared before venster and so is destroyed after it: the window has its own game until it is
// gone.
int toonmixedspel(std::unique_ptr<tmixed> spel, const std::function<int(QDialog&)>& toon, QWidget* ouder)
{
    // The previous game comes back also when the window ends in an error.
    struct terugzetten {
        std::unique_ptr<tmixed> vorig = std::move(huidigemixed);
        ~terugzetten() { huidigemixed = std::move(vorig); }
    } bewaard;
    huidigemixed = std::move(spel);
    Tmixedform venster(ouder);
    // With false a waiting start file is left alone, so it cannot take the place of the game given
    // here.
    venster.prepareform(false);
    return toon(venster);
}

} // namespace pm
