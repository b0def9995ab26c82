/*
 * Exercises the pane that shows the texts of an assignment beside a module window. Each test first
 * fills the global `huidigeopdracht`, then builds a `Modulevenster` and shows it, and reads the
 * pane through `paneel()`. What the user does in the pane, such as choosing a tab, scrolling or
 * moving it, is expected back in `huidigeopdracht`, so that a later window can pick it up. The
 * fixture resets that global state before and after each test. Links are followed through a
 * recording seam, so no browser or program starts.
 */
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "core/linkopener.h"
#include "paneel.h"
#include "platform/richtext/gui/richtextviewer.h"

using namespace pm;
using test::Modulevenster;

namespace {

QStringList tabs(const Teditorform& p)
{
    QStringList out;
    for (int i = 0; i < p.TabSet1->count(); ++i) out << p.TabSet1->tabText(i);
    return out;
}

QString zichtbaretekst(const Teditorform& p)
{
    // An empty result means either that the viewer is empty or that the current page is no
    // `RichTextViewer`. The trimming drops the line end that the closing `\par` can leave.
    const auto* viewer = qobject_cast<const RichTextViewer*>(p.Notebook1->currentWidget());
    return viewer ? viewer->toPlainText().trimmed() : QString();
}

void klikTab(Teditorform& p, int tab)
{
    // A real mouse click on the middle of the tab, so the tab bar's own handling and signals are
    // part of what is tested.
    QTest::mouseClick(p.TabSet1, Qt::LeftButton, {}, p.TabSet1->tabRect(tab).center());
}

QByteArray langeTekst()
{
    QByteArray r = "{\\rtf1\\ansi ";
    // 120 paragraphs make the text far longer than the pane, which gives the scroll bar a range to
    // test with.
    for (int i = 1; i <= 120; ++i) r += "Regel " + QByteArray::number(i) + " van de opdracht\\par ";
    return r + "}";
}

// Records what would have been opened instead of opening it.
class OpenerSeam {
public:
    OpenerSeam()
    {
        // `setLinkDesktop` hands back the handlers it replaces, and the destructor restores them.
        // Both new handlers capture `this`, so they must not outlive the object. Addresses and
        // file paths land in one list, in the order they were opened.
        previous_ = setLinkDesktop({[this](const QString& a) {
                                        geopend << a;
                                        return OpenResult::Opened;
                                    },
                                    [this](const QString& p) {
                                        geopend << p;
                                        return OpenResult::Opened;
                                    }});
    }
    ~OpenerSeam() { setLinkDesktop(previous_); }
    QStringList geopend;

private:
    LinkDesktop previous_;
};

QByteArray koppeling(const char* doel, const char* tekst)
{
    // Each link ends its own paragraph, so the first link of a text is block 0, the second block
    // 1. `overBlok` relies on that to find them.
    return QByteArray("{\\field{\\*\\fldinst{HYPERLINK \"") + doel + "\"}}{\\fldrslt{" + tekst + "}}}\\par ";
}

// The point in the viewer's viewport over the text of the block.
QPoint overBlok(RichTextViewer& v, int blok)
{
    QTextCursor c(v.document()->findBlockByNumber(blok));
    // Two characters in, the point lies inside the link text and not on its left edge, where a
    // click could miss it.
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
    return v.cursorRect(c).center();
}

QString renderMap()
{
    return pm::test::renderFolder();
}

} // namespace

using Lessonpane = test::PaneelTest;

TEST_F(Lessonpane, TwoTextsHaveATabEachAndTheChoiceIsKept)
{
    test::opdracht(2, true);
    Modulevenster w(1);
    w.show();
    Teditorform* p = w.paneel();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Task"));
    EXPECT_TRUE(p->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(p->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(p->parentWidget(), &w);
    EXPECT_TRUE(p->TabSet1->isVisible());
    EXPECT_EQ(tabs(*p), (QStringList{"Text 1", "Text 2"}));
    // The page is zero-based: 0 stands for "Text 1", and clicking the second tab makes it 1.
    EXPECT_EQ(huidigeopdracht->pagina, 0) << "nothing chosen yet opens the first text";
    EXPECT_EQ(zichtbaretekst(*p), QStringLiteral("Eerste opdracht"));

    klikTab(*p, 1);
    EXPECT_EQ(zichtbaretekst(*p), QStringLiteral("Tweede opdracht"));
    EXPECT_EQ(huidigeopdracht->pagina, 1);
    klikTab(*p, 0);
    EXPECT_EQ(zichtbaretekst(*p), QStringLiteral("Eerste opdracht"));
    EXPECT_EQ(huidigeopdracht->pagina, 0);
}

TEST_F(Lessonpane, OneTextShowsNoTabStrip)
{
    test::opdracht(1, true);
    Modulevenster w(1);
    w.show();
    Teditorform* p = w.paneel();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->TabSet1->isVisible());
    EXPECT_EQ(tabs(*p), QStringList{"Text"});
    EXPECT_EQ(zichtbaretekst(*p), QStringLiteral("Eerste opdracht"));
}

TEST_F(Lessonpane, ATextThatIsNoRtfShowsEmptyAndIsReportedOnce)
{
    test::opdracht(1, true);
    // The content does not start as RTF does. The name is given because the message has to mention
    // it.
    huidigeopdracht->tekst1 = test::tekst("RVF\x01\x02 not a document", QStringLiteral("/lessen/oud.rvf"));
    opdracht1rvf = true;
    test::ScriptedDialogs dialogs;
    // Two windows in a row show the same unreadable text, and one message is expected in total.
    // What has been reported must therefore be remembered beyond the life of a window.
    for (int venster = 0; venster < 2; ++venster) {
        Modulevenster w(1);
        w.show();
        ASSERT_TRUE(w.paneel());
        EXPECT_TRUE(w.paneel()->Richedit1->toPlainText().isEmpty());
        w.reject();
    }
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("/lessen/oud.rvf")));
}

TEST_F(Lessonpane, AnEmptyTextIsNotReportedAgain)
{
    test::opdracht(1, true);
    huidigeopdracht->tekst1->inhoud.clear(); // its load already told the user
    test::ScriptedDialogs dialogs;
    Modulevenster w(1);
    w.show();
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Lessonpane, TheScrollPositionReturnsInTheNextWindow)
{
    test::opdracht(1, true);
    huidigeopdracht->tekst1->inhoud = langeTekst();
    int positie = 0;
    {
        Modulevenster w(1);
        w.show();
        QScrollBar* balk = w.paneel()->Richedit1->verticalScrollBar();
        // Guards the next step: a scroll bar clamps its value to its range, so with a maximum
        // below 180 the test would store another position than it meant to.
        ASSERT_GT(balk->maximum(), 200);
        balk->setValue(180);
        positie = balk->value();
        // The position is already stored while scrolling, before the window closes.
        EXPECT_EQ(huidigeopdracht->scrollpositie, positie);
        w.reject();
    }
    EXPECT_EQ(huidigeopdracht->scrollpositie, positie);
    Modulevenster w(1);
    w.show();
    EXPECT_EQ(w.paneel()->Richedit1->verticalScrollBar()->value(), positie);
}

TEST_F(Lessonpane, TooninfoPutsThePlaceInTheCaption)
{
    tooninfo = true;
    // A fixed screen size makes the percentages in the caption predictable. Of 1000 by 600, left
    // 100 gives L10, top 60 gives T10, width 300 gives W30 and height 240 gives H40.
    zetschermgrootte(QSize(1000, 600));
    test::opdracht(1, true, QRect(100, 60, 300, 240));
    Modulevenster w(1);
    w.show();
    ASSERT_TRUE(w.paneel());
    EXPECT_TRUE(w.paneel()->Timer1->isActive());
    EXPECT_EQ(w.paneel()->windowTitle(), QStringLiteral("Task L10 T10 W30 H40"));
    w.paneel()->setGeometry(250, 90, 200, 150);
    // Called directly, so the test need not wait for the timer to fire. The new place gives
    // 250/1000 = 25, 90/600 = 15, 200/1000 = 20 and 150/600 = 25.
    w.paneel()->Timer1Timer();
    EXPECT_EQ(w.paneel()->windowTitle(), QStringLiteral("Task L25 T15 W20 H25"));
    // Right and bottom are left plus width and top plus height: 250 + 200 = 450 and 90 + 150 =
    // 240.
    EXPECT_EQ(huidigeopdracht->venster, (trect{250, 90, 450, 240}));
}

TEST_F(Lessonpane, ShowingAPageFullOfLinksOpensNothingAndAFollowedLinkGoesToTheOpener)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    {
        // The file is closed at the end of this scope, so it is complete on disk before a link
        // points to it.
        QFile f(map.filePath(QStringLiteral("blad.pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    test::opdracht(2, true);
    huidigeopdracht->tekst1->inhoud = "{\\rtf1\\ansi " + koppeling("https://example.org/les", "Website")
                                      + koppeling("blad.pdf", "Werkblad") + koppeling("mailto:juf@school.nl", "Juf")
                                      + koppeling("javascript:alert(1)", "Script") + koppeling("start.sh", "Start") + "}";
    // The folder against which the relative target "blad.pdf" is resolved. The message further on
    // must show the resulting full path.
    huidigeopdracht->tekst1->linkbasis = map.path();
    huidigeopdracht->tekst2->inhoud = huidigeopdracht->tekst1->inhoud;

    OpenerSeam seam;
    test::ScriptedDialogs dialogs;
    Modulevenster w(1);
    w.show();
    Teditorform* p = w.paneel();
    ASSERT_TRUE(p);
    // Switching there and back shows both texts, each with all five links, and still nothing may
    // open or ask.
    klikTab(*p, 1);
    klikTab(*p, 0);
    EXPECT_TRUE(seam.geopend.isEmpty());
    EXPECT_TRUE(dialogs.shown().empty());

    // Block 0 holds the web address. It opens without a question: the count of one message below
    // belongs to the file link alone.
    QTest::mouseClick(p->Richedit1->viewport(), Qt::LeftButton, {}, overBlok(*p->Richedit1, 0));
    EXPECT_EQ(seam.geopend, QStringList{"https://example.org/les"});

    // The answer has to be ready before the click, because the question is asked while the click
    // is handled.
    dialogs.answer(mrNo);
    QTest::mouseClick(p->Richedit1->viewport(), Qt::LeftButton, {}, overBlok(*p->Richedit1, 1));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().contains(QDir(map.path()).filePath(QStringLiteral("blad.pdf"))));
    EXPECT_EQ(seam.geopend.size(), 1) << "No opens nothing";

    dialogs.answer(mrYes);
    QTest::mouseClick(p->Richedit1->viewport(), Qt::LeftButton, {}, overBlok(*p->Richedit1, 1));
    EXPECT_EQ(seam.geopend.size(), 2);
}

TEST_F(Lessonpane, RendersBesideItsModuleWindow)
{
    // Left edge 380 puts the pane to the right of the module window, which is 360 wide and moved
    // to 0, 0.
    test::opdracht(2, true, QRect(380, 0, 260, 240));
    huidigeopdracht->tekst1->inhoud =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 {\\b Opdracht 1}\\par Bekijk de tabel en bereken het "
        "gemiddelde van de lengtes.\\par " + koppeling("https://example.org/uitleg", "Uitleg") + "}";
    Modulevenster w(1);
    w.move(0, 0);
    w.show();
    Teditorform* p = w.paneel();
    ASSERT_TRUE(p);

    // Wide enough for both: the pane runs from 380 to 640.
    QImage beeld(660, 260, QImage::Format_ARGB32);
    beeld.fill(Qt::darkGray);
    QPainter schilder(&beeld);
    schilder.drawPixmap(10, 10, w.grab());
    schilder.drawPixmap(p->geometry().left(), 10, p->grab());
    schilder.end();
    const QString pad = QDir(renderMap()).filePath(QStringLiteral("lesson-pane.png"));
    ASSERT_TRUE(beeld.save(pad));

    const QImage paneel = p->grab().toImage();
    int donker = 0;
    for (int y = 0; y < paneel.height(); y += 2)
        for (int x = 0; x < paneel.width(); x += 2) donker += qGray(paneel.pixel(x, y)) < 100;
    EXPECT_GT(donker, 20) << "the text is drawn";
}
