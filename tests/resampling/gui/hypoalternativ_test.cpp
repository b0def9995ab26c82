// The alternative-test window offscreen, opened through menu code 3008: the defaults, the line
// typed and dragged, the inputs it cannot draw, the view boxes, Info and Output, and renders of
// a right-sided and a turned-round decision.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QToolButton>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "maths/gui/numberedit.h"
#include "output/gui/printbmpform.h"
#include "resampling/gui/hypoalternativ.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Runs one test body inside the real start path: the modal shower is swapped for a lambda, menu
// code 3008 is started, and the lambda receives the dialog instead of a modal loop. The body
// therefore runs while startmodule is still on the stack, and the window reference it gets must
// not be kept after it returns. An ASSERT that fails in a body leaves only that body, so the
// window is still closed and the old shower still put back.
void metvenster(const std::function<void(Talternativform&)>& body)
{
    // Set only after the body has run, so a menu code that opens nothing, or another dialog, fails
    // the test at the end instead of passing with no checks done.
    bool gezien = false;
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        auto* f = qobject_cast<Talternativform*>(&d);
        // This lambda returns an int, and ASSERT macros need a void function, hence EXPECT
        // followed by an explicit return.
        EXPECT_NE(f, nullptr);
        if (!f)
            return int(QDialog::Rejected);
        f->show();
        EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
        // The window opens maximized, which would make its size depend on the screen. A fixed 1100
        // by 720 gives the pixel checks the same room on each machine, and the events are handled
        // before the body looks at anything.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1100, 720);
        QApplication::processEvents();
        body(*f);
        gezien = true;
        f->BitBtn1->click();
        return f->result();
    });
    startmodule(3008);
    // The lambda refers to locals of this function, so the earlier shower has to be back before
    // they go out of scope.
    zetmodaaltoner(vorige);
    EXPECT_TRUE(gezien);
}

// n 50, p0 0.3, p1 0.45: the counts 2 .. 36; the line first at 20.
void vijftig(Talternativform& f, const char* p0 = "0.3", const char* p1 = "0.45")
{
    // The line is set last because a line outside the counts drawn is moved to the middle. The
    // default line of 58 does not fit n 50, so a line typed before n and the probabilities could
    // be judged against a range that is about to change.
    f.SpinEdit2->setValue(50);
    f.tnumberedit1->setText(QString::fromLatin1(p0));
    f.tnumberedit2->setText(QString::fromLatin1(p1));
    f.SpinEdit1->setValue(20);
    QApplication::processEvents();
}

// Sends a mouse event at a horizontal position, halfway down the widget. `knoppen` is the state of
// the buttons after the event: the left button for a press or a drag, none for a release or a
// plain move. sendEvent delivers at once, so the caller can check the result on its next line.
void muis(QWidget* w, QEvent::Type soort, int x, Qt::MouseButtons knoppen)
{
    const QPointF plek(x, w->height() / 2);
    // In Qt a move is not caused by a button, so it carries NoButton here even during a drag; the
    // held button goes in the next argument.
    QMouseEvent e(soort, plek, w->mapToGlobal(plek), soort == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  knoppen, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QColor pixel(const QImage& beeld, QPoint p) { return beeld.pixelColor(p); }
QColor kleur(TColor c) { return tcolorToQColor(c); }
QPoint midden(const QRect& r) { return QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2); }

// The fill of a cell of the decision grid as painted.
QColor celkleur(Talternativform& f, int c, int r)
{
    // grab() paints the grid anew into a pixmap, so the colour read is the current one even when
    // no paint event has been handled yet.
    const QImage rooster = f.DrawGrid1->grab().toImage();
    return rooster.pixelColor(f.DrawGrid1->celrect(c, r).topLeft() + QPoint(3, 3));
}

// The four probabilities read row by row: first the row for p0, then the row for p1, each from
// left to right. The two values of a row add up to 1, as 0.93339 and 0.06661 do.
QStringList tabelteksten(const Talternativform& f)
{
    const tbeslistabel t = f.tabel();
    return {besliscel(1, 1, t).waarde, besliscel(2, 1, t).waarde, besliscel(1, 2, t).waarde,
            besliscel(2, 2, t).waarde};
}

} // namespace

TEST(AlternativeWindow, TheDefaultsDrawBothDistributionsTheLineAndTheTable)
{
    test::WithProfile profiel;
    metvenster([](Talternativform& f) {
        EXPECT_EQ(f.windowTitle(), "Alternative test");
        EXPECT_EQ(f.titellabel->text(), "Alternative test");
        EXPECT_EQ(f.property("helpcontext").toInt(), 1650);
        EXPECT_EQ(f.GroupBox1->title(), "Hypothesis");
        EXPECT_EQ(f.LMDGroupBox1->title(), "Parameters");
        EXPECT_EQ(f.LMDGroupBox2->title(), "View");
        EXPECT_EQ(f.LMDGroupBox3->title(), "Decision table");
        EXPECT_EQ(f.Label1->text(), "Decision line");
        for (QCheckBox* c : {f.CheckBox1, f.CheckBox2, f.CheckBox3, f.CheckBox4})
            EXPECT_TRUE(c->isChecked()) << c->text().toStdString();
        EXPECT_EQ(f.tnumberedit1->text(), "0.5");
        EXPECT_EQ(f.tnumberedit2->text(), "0.6");
        EXPECT_TRUE(f.tnumberedit1->kans());
        EXPECT_TRUE(f.tnumberedit2->correct());
        EXPECT_EQ(f.SpinEdit2->value(), 100);
        EXPECT_EQ(f.SpinEdit2->minimum(), 1);
        EXPECT_EQ(f.SpinEdit2->maximum(), 1000);
        EXPECT_EQ(f.SpinEdit1->value(), 58);
        EXPECT_EQ(f.DrawGrid1->breedtes, (std::vector<int>{88, 122, 111}));
        EXPECT_EQ(f.DrawGrid1->hoogtes, (std::vector<int>{27, 37, 38}));
        EXPECT_FALSE(f.faltbutton->isVisible());
        EXPECT_FALSE(f.editorbutton->isVisible()) << "no lesson task";

        EXPECT_GT(f.tekeningen, 0);
        // The counts drawn run from 30 to 79 at the defaults. The same pair is handed to
        // staafparen below, and its lower end is what turns a count into an index.
        EXPECT_EQ(f.ondergrens, 30);
        EXPECT_EQ(f.bovengrens, 79);
        EXPECT_EQ(f.beeld.size(), f.PaintBox1->size());
        // R: P(X >= 58 | 0.5) = 0.0666053, P(X <= 57 | 0.6) = 0.3032601.
        EXPECT_EQ(tabelteksten(f), (QStringList{"0.93339", "0.06661", "0.30326", "0.69674"}));
        EXPECT_EQ(celkleur(f, 1, 1), kleur(kleurlimoen));
        EXPECT_EQ(celkleur(f, 2, 1), kleur(kleurrood));
        EXPECT_EQ(celkleur(f, 1, 2), kleur(kleuroranje));
        EXPECT_EQ(celkleur(f, 2, 2), kleur(kleurlimoen));

        // The line at 58, black from the axis to the top; the bars on either side of it.
        EXPECT_EQ(f.grenspixel, f.kaart.pixel(58));
        EXPECT_EQ(pixel(f.beeld, {f.grenspixel, (f.kaart.boven + f.kaart.onder) / 2}), QColor(Qt::black));
        // The bars are computed again from the window's own scale, so their rectangles should
        // match what was painted. Element 0 belongs to count 30, so count 59 is at index 29. With
        // the line at 58, counts 50 and 55 lie on the accepting side and 59 and 62 on the
        // rejecting side.
        const std::vector<tstaafpaar> staven = staafparen(100, 0.5L, 0.6L, 58, {30, 79}, f.kaart, true);
        EXPECT_EQ(pixel(f.beeld, midden(staven[50 - 30].nul)), kleur(alternatiefblauw)) << "P(X = 50 | 0.5) accepted";
        EXPECT_EQ(pixel(f.beeld, midden(staven[59 - 30].nul)), kleur(kleurrood)) << "P(X = 59 | 0.5): Type I";
        EXPECT_EQ(pixel(f.beeld, midden(staven[55 - 30].alt)), kleur(kleuroranje)) << "P(X = 55 | 0.6): Type II";
        EXPECT_EQ(pixel(f.beeld, midden(staven[62 - 30].alt)), kleur(kleurolijf));
    });
}

TEST(AlternativeWindow, ALineOutsideTheRangeMovesWithoutANestedRedraw)
{
    test::WithProfile profiel;
    metvenster([](Talternativform& f) {
        vijftig(f);
        ASSERT_EQ(f.ondergrens, 2);
        ASSERT_EQ(f.bovengrens, 36);
        ASSERT_EQ(f.beslissingsgrens, 20);
        const int voor = f.tekeningen;
        // 40 lies above the upper count 36, so the line goes to the middle of the range: (2 + 36)
        // / 2 = 19. The spin box is changed by the window itself here, and that change must not
        // count as a second drawing.
        f.SpinEdit1->setValue(40);
        EXPECT_EQ(f.tekeningen, voor + 1) << "the move to the middle must not draw from inside the drawing";
        EXPECT_EQ(f.beslissingsgrens, 19);
        EXPECT_EQ(f.SpinEdit1->value(), 19);
        EXPECT_EQ(f.grenspixel, f.kaart.pixel(19));

        // 0 is ignored and marked; the next good line draws and clears the mark.
        f.SpinEdit1->setValue(0);
        EXPECT_EQ(f.tekeningen, voor + 1);
        EXPECT_EQ(f.beslissingsgrens, 19);
        EXPECT_FALSE(f.grensweigering().isEmpty());
        EXPECT_EQ(f.SpinEdit1->palette().color(QPalette::Base), QColor(Qt::red));
        // The spin box still holds the refused 0 at this point, so the drawing has to take its
        // line from beslissingsgrens and not from the box.
        f.tnumberedit2->setText(QStringLiteral("0.46"));
        EXPECT_EQ(f.tekeningen, voor + 2) << "a new probability still draws, with the last line used";
        EXPECT_EQ(f.beslissingsgrens, 19);
        f.SpinEdit1->setValue(20);
        EXPECT_EQ(f.tekeningen, voor + 3);
        EXPECT_EQ(f.beslissingsgrens, 20);
        EXPECT_EQ(f.grenspixel, f.kaart.pixel(20));
        EXPECT_TRUE(f.grensweigering().isEmpty());
        EXPECT_NE(f.SpinEdit1->palette().color(QPalette::Base), QColor(Qt::red));
    });
}

TEST(AlternativeWindow, InputsThatCannotBeDrawnShowFailedToPlotUntilTheNextGoodOne)
{
    test::WithProfile profiel;
    // Each case spoils one input and then puts the same input back to what vijftig set, so the
    // next case starts from a window that draws again.
    struct Geval {
        const char* naam;
        std::function<void(Talternativform&)> fout, herstel;
    };
    const Geval gevallen[] = {
        {"n 1", [](Talternativform& f) { f.SpinEdit2->setValue(1); },
         [](Talternativform& f) { f.SpinEdit2->setValue(50); }},
        {"p0 1", [](Talternativform& f) { f.tnumberedit1->setText(QStringLiteral("1")); },
         [](Talternativform& f) { f.tnumberedit1->setText(QStringLiteral("0.3")); }},
        {"p1 0", [](Talternativform& f) { f.tnumberedit2->setText(QStringLiteral("0")); },
         [](Talternativform& f) { f.tnumberedit2->setText(QStringLiteral("0.45")); }},
        {"p0 abc", [](Talternativform& f) { f.tnumberedit1->setText(QStringLiteral("abc")); },
         [](Talternativform& f) { f.tnumberedit1->setText(QStringLiteral("0.3")); }},
    };
    metvenster([&](Talternativform& f) {
        vijftig(f);
        const QStringList goed = tabelteksten(f);
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(g.naam);
            // Taken anew for each case, because every recovery adds one drawing.
            const int voor = f.tekeningen;
            g.fout(f);
            EXPECT_TRUE(f.faltbutton->isVisible());
            EXPECT_EQ(f.faltbutton->text(), "failed to plot");
            EXPECT_TRUE(f.PaintBox1->geometry().contains(f.faltbutton->geometry().center()));
            EXPECT_EQ(f.tekeningen, voor) << "nothing is drawn";
            EXPECT_EQ(tabelteksten(f), goed) << "the table keeps the inputs last drawn";
            // Matters most for the case "n 1": the spin box then shows 1 while the window keeps
            // the 50 it last drew with.
            EXPECT_EQ(f.n, 50);
            g.herstel(f);
            EXPECT_FALSE(f.faltbutton->isVisible());
            EXPECT_EQ(f.tekeningen, voor + 1);
            EXPECT_EQ(tabelteksten(f), goed);
        }
    });
}

TEST(AlternativeWindow, TheLineIsDraggedWithinTheAxis)
{
    test::WithProfile profiel;
    metvenster([](Talternativform& f) {
        vijftig(f);
        QWidget* vak = f.PaintBox1;
        // The hand shows within 10 pixels of the line.
        muis(vak, QEvent::MouseMove, f.grenspixel + 9, Qt::NoButton);
        EXPECT_EQ(vak->cursor().shape(), Qt::PointingHandCursor);
        muis(vak, QEvent::MouseMove, f.grenspixel + 10, Qt::NoButton);
        EXPECT_EQ(vak->cursor().shape(), Qt::ArrowCursor);

        // A press follows the same limit as the hand: 9 pixels from the line takes hold of it, 10
        // does not, and the press below tries the 9 on the other side.
        muis(vak, QEvent::MouseButtonPress, f.grenspixel + 10, Qt::LeftButton);
        EXPECT_FALSE(f.slepend()) << "10 pixels away is too far";
        muis(vak, QEvent::MouseButtonRelease, f.grenspixel + 10, Qt::NoButton);

        muis(vak, QEvent::MouseButtonPress, f.grenspixel - 9, Qt::LeftButton);
        EXPECT_TRUE(f.slepend());
        // The pixel of count 25 is turned back into that count, and the line, the spin box and the
        // drawing all follow during the move, before the button is let go.
        muis(vak, QEvent::MouseMove, f.kaart.pixel(25), Qt::LeftButton);
        EXPECT_EQ(f.beslissingsgrens, 25);
        EXPECT_EQ(f.SpinEdit1->value(), 25);
        EXPECT_EQ(f.grenspixel, f.kaart.pixel(25));
        // Counted after the move to 25, so the two refused moves must add nothing and the release
        // alone accounts for the one extra drawing.
        const int voor = f.tekeningen;
        muis(vak, QEvent::MouseMove, f.kaart.rechts + 5, Qt::LeftButton);
        EXPECT_EQ(f.beslissingsgrens, 25) << "beyond the axis' right end the drag is refused";
        EXPECT_EQ(f.tekeningen, voor);
        muis(vak, QEvent::MouseMove, f.kaart.links, Qt::LeftButton);
        EXPECT_EQ(f.beslissingsgrens, 25) << "the left end itself is refused too";
        // The release carries its own position: the line jumps from 25 to 22 without a move in
        // between. Count 22 itself falls on the rejecting side, which is why the table below sums
        // up to 21.
        muis(vak, QEvent::MouseButtonRelease, f.kaart.pixel(22), Qt::NoButton);
        EXPECT_FALSE(f.slepend());
        EXPECT_EQ(f.beslissingsgrens, 22);
        EXPECT_EQ(f.SpinEdit1->value(), 22);
        EXPECT_EQ(f.tekeningen, voor + 1) << "one drawing for the drop";
        // R: pbinom(21, 50, 0.3) = 0.9749130, pbinom(21, 50, 0.45) = 0.3899638.
        EXPECT_EQ(tabelteksten(f), QStringList({"0.97491", "0.02509", "0.38996", "0.61004"}));

        // Without the line nothing can be dragged, and the hand goes.
        muis(vak, QEvent::MouseMove, f.grenspixel, Qt::NoButton);
        EXPECT_EQ(vak->cursor().shape(), Qt::PointingHandCursor);
        // The cursor has to change on the click itself, as no mouse move is sent between this and
        // the check.
        f.CheckBox1->click();
        EXPECT_EQ(vak->cursor().shape(), Qt::ArrowCursor);
        muis(vak, QEvent::MouseMove, f.grenspixel, Qt::NoButton);
        EXPECT_EQ(vak->cursor().shape(), Qt::ArrowCursor);
        muis(vak, QEvent::MouseButtonPress, f.grenspixel, Qt::LeftButton);
        EXPECT_FALSE(f.slepend());
    });
}

TEST(AlternativeWindow, TheViewBoxesHangOnTheDecisionLine)
{
    test::WithProfile profiel;
    metvenster([](Talternativform& f) {
        vijftig(f);
        const int h = f.assen.teksthoogte;
        EXPECT_EQ(f.kaart.onder, f.PaintBox1->height() - 6 * h);
        // Each box is clicked twice in this part, off and on again, so that the next check starts
        // with all four boxes on.
        f.CheckBox3->click();
        EXPECT_EQ(f.kaart.onder, f.PaintBox1->height() - 3 * h) << "3 label heights without the regions";
        f.CheckBox3->click();

        // Without "Errors" the Type I bars are blue.
        const auto nul20 = [&f] {
            // Computed at each call, since the scale may have changed after a click. Count 20 is
            // the line itself and already belongs to the rejecting side; with the range starting
            // at 2 its index is 18.
            return pixel(f.beeld, midden(staafparen(50, 0.3L, 0.45L, 20, {2, 36}, f.kaart, true)[20 - 2].nul));
        };
        EXPECT_EQ(nul20(), kleur(kleurrood));
        f.CheckBox2->click();
        EXPECT_EQ(nul20(), kleur(alternatiefblauw));
        f.CheckBox2->click();

        f.CheckBox1->click();
        for (QCheckBox* c : {f.CheckBox1, f.CheckBox2, f.CheckBox3, f.CheckBox4})
            EXPECT_FALSE(c->isChecked()) << c->text().toStdString();
        f.CheckBox2->click();
        EXPECT_FALSE(f.CheckBox2->isChecked()) << "checking Errors is undone while the line is off";
        EXPECT_EQ(celkleur(f, 2, 1), QColor(Qt::white)) << "no decision table";
        EXPECT_NE(pixel(f.beeld, {f.grenspixel, (f.kaart.boven + f.kaart.onder) / 2}), QColor(Qt::black));
        f.CheckBox1->click();
        // One click leaves this box checked, which shows that putting the line back on does not
        // check the table's box by itself.
        f.CheckBox4->click();
        EXPECT_TRUE(f.CheckBox4->isChecked());
        EXPECT_EQ(celkleur(f, 2, 1), kleur(kleurrood));
    });
}

TEST(AlternativeWindow, InfoShowsBothBalloonsAndOutputHidesTheToolBar)
{
    test::WithProfile profiel;
    metvenster([](Talternativform& f) {
        f.inforbutton->click();
        ASSERT_TRUE(f.shintalgemeen->isVisible());
        EXPECT_TRUE(f.shintalgemeen->tekst().startsWith("The alternative test is an introduction"));
        EXPECT_EQ(f.shintalgemeen->pos(), f.mapToGlobal(QPoint(100, 200)));
        ASSERT_TRUE(f.shintslepen->isVisible());
        EXPECT_EQ(f.shintslepen->tekst(), "Decision Line.");
        // The balloon's x is the line's pixel, carried from the paint box to the window and then
        // to the screen; its y is half the window's height.
        EXPECT_EQ(f.shintslepen->pos(),
                  f.mapToGlobal(QPoint(f.PaintBox1->mapTo(&f, QPoint(f.grenspixel, 0)).x(), f.height() / 2)));
        f.shintslepen->hide();
        EXPECT_FALSE(f.shintalgemeen->isVisible()) << "closing the line's balloon closes the other";

        bool getoond = false;
        // Puts in a shower that inspects the print window while Output is at work, and keeps the
        // old one. The tool bar can only be seen hidden from in here, as it is back once the click
        // returns.
        const tuitvoerbeeldtoner vorige = std::exchange(Talternativform::uitvoertoner, [&](Tprintbmpform& b) {
            getoond = true;
            EXPECT_FALSE(f.ToolBar1->isVisible());
            EXPECT_EQ(b.beeldbron.width(), f.width() + 1);
            EXPECT_TRUE(b.middenhandvatten);
        });
        f.BitBtn4->click();
        // Restored at once because the lambda refers to locals of this test and the shower is
        // static, so it would outlive them.
        Talternativform::uitvoertoner = vorige;
        EXPECT_TRUE(getoond);
        EXPECT_TRUE(f.ToolBar1->isVisible());
    });
}

TEST(AlternativeWindow, RendersOfARightSidedAndATurnedRoundDecision)
{
    test::WithProfile profiel;
    // The two cases swap p0 and p1 with the line at 20. For 0.3 against 0.45 the accepting side is
    // the left one: P(X <= 19 | 0.3) = 0.91520. Turned round it is the right one, so the first
    // cell becomes P(X >= 20 | 0.45) = 0.80263. The same four numbers return in reverse order, and
    // the colours left and right of the line change places.
    struct Geval {
        const char *p0, *p1, *bestand;
        TColor links, rechts;
        QStringList tabel;
    };
    const Geval gevallen[] = {
        {"0.3", "0.45", "/alternative-right.png", kleuroranje, kleurrood,
         {"0.91520", "0.08480", "0.19737", "0.80263"}},
        {"0.45", "0.3", "/alternative-turned.png", kleurrood, kleuroranje,
         {"0.80263", "0.19737", "0.08480", "0.91520"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.bestand);
        metvenster([&](Talternativform& f) {
            vijftig(f, g.p0, g.p1);
            EXPECT_EQ(tabelteksten(f), g.tabel);
            // The arrows' shafts halfway along each region.
            const int y = f.kaart.onder + (5 * f.assen.teksthoogte) / 2;
            // Halfway between the axis' left end and the line, and below between the line and the
            // right end. The height is two and a half label heights under the axis, within the six
            // kept free while the regions are shown.
            EXPECT_EQ(pixel(f.beeld, {(f.kaart.links + f.grenspixel) / 2, y}), kleur(g.links));
            EXPECT_EQ(pixel(f.beeld, {(f.grenspixel + f.kaart.rechts) / 2, y}), kleur(g.rechts));
            QApplication::processEvents();
            // The picture is written for looking at; the checks are the ones above.
            f.grab().save(test::renderFolder("resampling") + g.bestand);
        });
    }
}
