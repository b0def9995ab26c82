/*
 * Runs the task window, which shows up to two texts and a test page behind a strip of tabs. Qt's
 * show, hide, close and resize events are passed on to the Form methods, which load the current
 * task into the window and save its state back. huidigeopdracht is the shared state: it holds the
 * page, window rectangle, scroll position and question, so the window can be hidden and shown
 * again without losing its place. Most methods therefore first check that there is a task.
 */
#include "output/gui/editorform.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/linkopener.h"
#include "core/taal.h"
#include "core/vars.h"
#include "output/opdracht.h"
#include "platform/richtext/gui/richtextviewer.h"

namespace pm {

namespace {

// A lesson without questions (one that failed to load, or an empty one) gets no test page.
bool heefttest()
{
    return huidigeopdracht && huidigeopdracht->les && !huidigeopdracht->les->vragenlijst.empty();
}

std::int32_t procent(int deel, int geheel)
{
    // Truncates: 333 of 1920 is 17.3 and gives 17. An empty whole gives 0 instead of a division by
    // zero.
    return geheel > 0 ? static_cast<std::int32_t>(std::trunc(100.0 * deel / geheel)) : 0;
}

} // namespace

Teditorform::Teditorform(QWidget* eigenaar) : QWidget(eigenaar, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    // Closing this window must not count as closing the program's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    Notebook1 = new QStackedWidget(this);
    Richedit1 = new RichTextViewer(Notebook1);
    Richedit2 = new RichTextViewer(Notebook1);
    testpagina = new QWidget(Notebook1);
    // The order fixes the page numbers 0, 1 and 2 that the tab data and the task's pagina use.
    Notebook1->addWidget(Richedit1);
    Notebook1->addWidget(Richedit2);
    Notebook1->addWidget(testpagina);
    maaktoetspagina();
    TabSet1 = new QTabBar(this);
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setDrawBase(false);
    TabSet1->setExpanding(false);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Notebook1, 1);
    layout->addWidget(TabSet1);

    connect(TabSet1, &QTabBar::currentChanged, this, &Teditorform::TabSet1Change);
    connect(Timer1, &QTimer::timeout, this, &Teditorform::Timer1Timer);
    connect(Richedit1->verticalScrollBar(), &QScrollBar::valueChanged, this, &Teditorform::Richedit1VScrolled);
    // Only a followed link opens anything, and only through the program's link rules.
    connect(Richedit1, &RichTextViewer::linkActivated, this, &Teditorform::Richedit1Jump);
    FormCreate();
}

void Teditorform::FormCreate()
{
    setWindowTitle(QStringLiteral("Task"));
    LMDShapeButton2->setText(QStringLiteral("Check"));
    vraagtabellen.clear();
    // The title then shows place and size, and the timer refreshes it each second.
    if (tooninfo)
        Timer1->start();
}

void Teditorform::FormShow()
{
    if (!huidigeopdracht)
        return;
    topdracht& o = *huidigeopdracht;
    const bool test = heefttest();
    // A strip is of use only when there is something to switch to besides the first text.
    const bool strook = o.tekst1 && (test || o.tekst2);
    TabSet1->setVisible(strook);

    {
        // Without this, adding and selecting tabs would run TabSet1Change, which overwrites the
        // page remembered in the task.
        const QSignalBlocker stil(TabSet1);
        // The tabs are made once, while the strip is empty; later shows reuse them.
        if (TabSet1->count() == 0) {
            // Each tab goes in front of the earlier ones, so they are added last first: Test, Text
            // 2, Text 1 ends up as Text 1, Text 2, Test.
            const auto vooraan = [this](const QString& tekst, int pagina) {
                TabSet1->insertTab(0, tekst);
                TabSet1->setTabData(0, pagina);
            };
            if (strook) {
                if (test)
                    vooraan(QStringLiteral("Test"), 2);
                if (o.tekst2)
                    vooraan(QStringLiteral("Text 2"), 1);
                vooraan(o.tekst2 ? QStringLiteral("Text") + QStringLiteral(" 1") : QStringLiteral("Text"), 0);
            } else {
                if (o.tekst1)
                    vooraan(QStringLiteral("Text"), 0);
                if (test)
                    vooraan(QStringLiteral("Test"), 2);
            }
        }
        // A lesson that has no questions has no test page to return to.
        if (o.pagina == 2 && !test && o.tekst1)
            o.pagina = 0;
        if (o.pagina == 1 && TabSet1->count() > 1) {
            TabSet1->setCurrentIndex(1);
        } else if (o.pagina == 2 && TabSet1->count() > 0) {
            TabSet1->setCurrentIndex(TabSet1->count() - 1);
        } else if (o.pagina == -1) {
            if (o.tekst1) {
                o.pagina = 0;
                TabSet1->setCurrentIndex(0);
            } else {
                o.pagina = 2;
            }
        }
    }
    // Set by hand, since the blocked signals did not switch the page.
    Notebook1->setCurrentIndex(o.pagina);

    // The layer keeps RTF as its stored form, so a ".rvf" text is read the same way.
    const auto laad = [](RichTextViewer* viewer, trtf* tekst) {
        viewer->clear();
        if (!tekst)
            return;
        // An empty text is no error, and getoondfout keeps the warning to one for each text,
        // however often the window is shown.
        if (!viewer->loadRtf(tekst->inhoud) && !tekst->inhoud.isEmpty() && !tekst->getoondfout) {
            tekst->getoondfout = true;
            melding(QStringLiteral("The assignment text ") + tekst->naam + QStringLiteral(" cannot be shown"),
                    QString(), mtWarning);
        }
    };
    laad(Richedit1, o.tekst1.get());
    laad(Richedit2, o.tekst2.get());

    if (test) {
        tles& l = *o.les;
        Panel3->setVisible(l.vragenlijst.size() > 1);
        // A remembered number outside the question list falls back to the first question, so the
        // index below stays in range.
        if (o.vraagnummer < 0 || o.vraagnummer >= std::int32_t(l.vragenlijst.size()))
            o.vraagnummer = 0;
        huidigevraag = l.vragenlijst[size_t(o.vraagnummer)];
        toontellers();
        toonshow();
    } else {
        Panel3->hide();
        LMDShapeButton2->setEnabled(false);
    }

    // The strip may have come or gone: lay out now, so the page has its size before it is measured.
    layout()->activate();
    o.toontaak = true;
    tooncaption();
}

void Teditorform::TabSet1Change(int tab)
{
    // Qt reports -1 when the strip has no current tab.
    if (tab < 0 || !huidigeopdracht)
        return;
    // The tab's place is not the page number: with only Text and Test, Test is tab 1 but page 2.
    const int pagina = TabSet1->tabData(tab).toInt();
    Notebook1->setCurrentIndex(pagina);
    huidigeopdracht->pagina = pagina;
    tooncaption();
}

void Teditorform::bewaarpositie()
{
    if (!huidigeopdracht)
        return;
    trect& v = huidigeopdracht->venster;
    const QRect g = geometry();
    // Where a window cannot know its position the stored corner is kept, and only the size is
    // updated.
    if (vensterskunnenplaatsen()) {
        v.left = g.left();
        v.top = g.top();
    }
    // right and bottom are exclusive, unlike QRect's: left 100 and width 400 give 500, where
    // QRect::right gives 499.
    v.right = v.left + g.width();
    v.bottom = v.top + g.height();
    huidigeopdracht->scrollpositie = Richedit1->verticalScrollBar()->value();
}

void Teditorform::tooncaption()
{
    // Saved first, because the percentages below are read from the stored rectangle.
    bewaarpositie();
    QString kop = QStringLiteral("Task");
    // The question's name is the title only while the test page is in front.
    if (huidigevraag && Notebook1->currentIndex() == 2 && !huidigevraag->naam.isEmpty())
        kop = huidigevraag->naam;
    if (tooninfo && huidigeopdracht) {
        const trect& v = huidigeopdracht->venster;
        const QSize scherm = schermgrootte();
        kop += QStringLiteral(" L%1 T%2 W%3 H%4")
                   .arg(procent(v.left, scherm.width()))
                   .arg(procent(v.top, scherm.height()))
                   .arg(procent(v.right - v.left, scherm.width()))
                   .arg(procent(v.bottom - v.top, scherm.height()));
    }
    setWindowTitle(kop);
}

void Teditorform::Timer1Timer()
{
    tooncaption();
}

void Teditorform::FormHide()
{
    bewaarpositie();
    bewaarvraag();
}

bool Teditorform::FormCloseQuery()
{
    bewaarpositie();
    return true;
}

void Teditorform::Richedit1VScrolled(int positie)
{
    if (huidigeopdracht)
        huidigeopdracht->scrollpositie = positie;
}

void Teditorform::FormResize()
{
    tooncaption();
}

void Teditorform::FormClose()
{
    // Runs from the close event, before Qt hides the window, so FormHide still follows and saves
    // the position and question.
    if (heefttest())
        afsluitenvraag();
    if (editorknop)
        editorknop->setChecked(false);
    if (huidigeopdracht)
        huidigeopdracht->toontaak = false;
}

void Teditorform::Richedit1Jump(const QString& doel)
{
    const trtf* tekst = huidigeopdracht ? huidigeopdracht->tekst1.get() : nullptr;
    // linkbasis goes along so that openLink has the text's own base; without a text it is empty.
    openLink(doel, tekst ? tekst->linkbasis : QString());
}

void Teditorform::plaats(const QRect& rechthoek)
{
    QList<QRect> schermen;
    // The available area leaves out task bars and docks, so the window does not end up behind
    // them.
    for (const QScreen* s : QGuiApplication::screens())
        schermen << s->availableGeometry();
    setGeometry(binnenscherm(rechthoek, schermen));
}

int Teditorform::documenthoogte() const
{
    return static_cast<int>(std::ceil(Richedit1->document()->size().height()));
}

void Teditorform::scrollnaar(int positie)
{
    (void)Richedit1->document()->size(); // lays the page out, so the scroll range is known
    // The scroll bar limits the value to its range, and a change comes back through
    // Richedit1VScrolled into the task.
    Richedit1->verticalScrollBar()->setValue(positie);
}

void Teditorform::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window. Reloading the texts then would lose the reader's place.
    if (!event->spontaneous())
        FormShow();
}

void Teditorform::hideEvent(QHideEvent* event)
{
    // Runs before the base class, and skips a minimise, which is no real hide.
    if (!event->spontaneous())
        FormHide();
    QWidget::hideEvent(event);
}

void Teditorform::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void Teditorform::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize before the first show must not overwrite the rectangle stored in the task.
    if (isVisible())
        FormResize();
}

QRect binnenscherm(const QRect& rechthoek, const QList<QRect>& schermen)
{
    if (schermen.isEmpty())
        return rechthoek;
    // The screen that shows most of the rectangle wins. Without overlap it is the first one, and
    // on a tie the earlier one.
    QRect scherm = schermen.front();
    qint64 meeste = 0;
    for (const QRect& s : schermen) {
        const QRect deel = s.intersected(rechthoek);
        const qint64 oppervlak = deel.isEmpty() ? 0 : qint64(deel.width()) * deel.height();
        if (oppervlak > meeste) {
            meeste = oppervlak;
            scherm = s;
        }
    }
    QRect r = rechthoek;
    // Right and bottom are corrected before left and top, so a window larger than the screen keeps
    // its top left corner in view. On a screen 1920 wide, a window at 1800 with width 400 moves to
    // 1520.
    if (r.right() > scherm.right())
        r.moveRight(scherm.right());
    if (r.bottom() > scherm.bottom())
        r.moveBottom(scherm.bottom());
    if (r.left() < scherm.left())
        r.moveLeft(scherm.left());
    if (r.top() < scherm.top())
        r.moveTop(scherm.top());
    return r;
}

bool vensterskunnenplaatsen()
{
    // Wayland does not let a program read or set the place of its own windows. The prefix also
    // covers platform names such as "wayland-egl".
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace pm
