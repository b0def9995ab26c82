// The regular tree window offscreen, opened through menu code 6001 with scripted file dialogs,
// fonts and messages: the default tree, the probability modes, editing on the drawing, refused
// entries and trees, files and addresses, the start file, the hand-out, the hints and a render.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/gui/ballonhint.h"
#include "core/gui/fontdialoog.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "output/gui/printbmpform.h"
#include "core/vars.h"
#include "loopbackserver.h"
#include "probability/gui/kansboom.h"
#include "probability/gui/printkans.h"
#include "probability/varsboom.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"

namespace pm {
namespace {

// Opens code 6001 and runs the test body on the window while the launcher shows it.
void metvenster(const std::function<void(Tkansboomform&)>& test)
{
    // Set after the body has run. Without it a launcher that never showed the window would let the
    // whole test pass unnoticed. A failed ASSERT in the body returns from the body alone, so the
    // flag is still set then.
    bool gezien = false;
    // Takes the place of the modal loop: the launcher hands over the dialog, the body runs on it
    // at once, and the 1 returned serves as the dialog's result. The previous function is kept and
    // put back afterwards.
    auto oud = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<Tkansboomform*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            // A fixed size makes the drawing 800 by 600 whatever the screen or style, and it has
            // to be set before the window is shown.
            f->ScrollBox1->setFixedSize(800, 600);
            f->show();
            QApplication::processEvents();
            test(*f);
            gezien = true;
        }
        return 1;
    });
    startmodule(6001);
    zetmodaaltoner(oud);
    EXPECT_TRUE(gezien);
    // The tree is global but must not outlive its window, or the next test would start with the
    // tree of this one.
    EXPECT_EQ(huidigeboom, nullptr);
}

// The click boxes are compared with the mouse after scrolling is taken off, so the scroll offset
// is added here to get a point on PaintBox1. A box from 10 to 50 with scrollx 100 gives x = 30 +
// 100 = 130.
QPoint midden(const tklikvak& v, const Tkansboomform& f)
{
    return QPoint((v.left + v.right) / 2 + f.scrollx(), (v.top + v.bottom) / 2 + f.scrolly());
}

void klik(Tkansboomform& f, const tklikvak& v)
{
    QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, midden(v, f));
}

// Types into the editor that a click on the box opened, and commits with Enter.
void typ(Tkansboomform& f, const tklikvak& v, const QString& tekst)
{
    // The box is often a reference into the live tree, and a commit may lay that tree out again.
    // It is read here, before the text is entered, and not afterwards.
    klik(f, v);
    // A failed ASSERT leaves this helper but not the test that called it; the test goes on with
    // its own checks.
    ASSERT_TRUE(f.Edit3->isVisible());
    f.Edit3->setText(tekst);
    QTest::keyClick(f.Edit3, Qt::Key_Return);
}

void kiesmodus(Tkansboomform& f, int m)
{
    // Goes through a real click on the button, so the window's own handlers run as they do for a
    // user. The tests use modes 0, 1 and 2.
    f.LMDRadioGroup1Knoppen->button(m)->click();
}

// Looks the branch up anew on each call, so a test can use it after the number of branches has
// changed. A reference kept from before such a change may no longer be valid. An index beyond the
// last branch throws.
ttak& eerste(int i)
{
    return *huidigeboom->wortel->kinderen.at(static_cast<std::size_t>(i));
}

QString bewaarplaatje(QWidget& w, const char* naam)
{
    // Lets pending repaints finish first, so the picture shows the last change.
    QApplication::processEvents();
    const QString pad = test::renderFolder("probability") + "/" + naam;
    EXPECT_TRUE(w.grab().save(pad));
    return pad;
}

TEST(Kansboomvenster, OpensOnTheDefaultTreeAndTheModesDriveNumbers)
{
    test::ScriptedDialogs meldingen;
    metvenster([](Tkansboomform& f) {
        ASSERT_NE(huidigeboom, nullptr);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Regular tree"));
        EXPECT_EQ(f.SpinEdit1->value(), 2);
        EXPECT_EQ(f.SpinEdit2->value(), 2);
        EXPECT_EQ(f.modus(), 0);
        EXPECT_FALSE(f.CheckBox2->isEnabled());
        EXPECT_TRUE(f.PaintBox1->isVisible());
        EXPECT_FALSE(f.faltbutton->isVisible());

        kiesmodus(f, 1);
        EXPECT_TRUE(f.CheckBox2->isEnabled());
        EXPECT_FALSE(huidigeboom->geenkansen);
        // Ticked on purpose before going back to mode 0: that mode must not just disable the box
        // but also clear it and the tree's aantallen, or numbers would stay on without a way to
        // turn them off.
        f.CheckBox2->setChecked(true);
        EXPECT_TRUE(huidigeboom->aantallen);
        kiesmodus(f, 0);
        EXPECT_FALSE(f.CheckBox2->isEnabled());
        EXPECT_FALSE(f.CheckBox2->isChecked());
        EXPECT_FALSE(huidigeboom->aantallen);
        EXPECT_TRUE(huidigeboom->geenkansen);
    });
    EXPECT_TRUE(meldingen.shown().empty());
}

TEST(Kansboomvenster, ModeNoneOpensOnlyNames)
{
    test::ScriptedDialogs meldingen;
    metvenster([](Tkansboomform& f) {
        const tklikvak kans = eerste(0).kansrechthoek;
        // If the two boxes overlapped at this point, the click would open the name editor and the
        // check below would fail for the wrong reason.
        ASSERT_FALSE(eerste(0).naamrechthoek.binnen(midden(kans, f).x(), midden(kans, f).y()));
        klik(f, kans);
        EXPECT_FALSE(f.Edit3->isVisible());
        klik(f, eerste(1).naamrechthoek);
        ASSERT_TRUE(f.Edit3->isVisible());
        EXPECT_EQ(f.Edit3->text(), eerste(1).naam);
        // The editor lies exactly over the name it replaces, and its width is that of the text
        // plus one hokjesbreedte.
        EXPECT_EQ(f.Edit3->pos(), QPoint(eerste(1).naamrechthoek.left, eerste(1).naamrechthoek.top));
        EXPECT_EQ(f.Edit3->width(), huidigeboom->canvas.breedte(eerste(1).naam) + huidigeboom->hokjesbreedte);
        // Escape leaves the name as it was; Enter commits, and later levels take the first letter.
        QTest::keyClick(f.Edit3, Qt::Key_Escape);
        EXPECT_FALSE(f.Edit3->isVisible());
        // Renames the second branch of the first step. The first branch has a second child at the
        // same place one level deeper, which now shows T, the first letter of Tails.
        typ(f, eerste(1).naamrechthoek, QStringLiteral("Tails"));
        EXPECT_EQ(eerste(1).naam, QStringLiteral("Tails"));
        EXPECT_EQ(eerste(0).kinderen.at(1)->naam, QStringLiteral("T"));
    });
    EXPECT_TRUE(meldingen.shown().empty());
}

TEST(Kansboomvenster, CountsAndStepLabelsAreEditedOnTheDrawing)
{
    test::ScriptedDialogs meldingen;
    metvenster([&](Tkansboomform& f) {
        kiesmodus(f, 1);
        f.CheckBox2->setChecked(true);
        typ(f, huidigeboom->aantalrechthoek, QStringLiteral("400"));
        EXPECT_EQ(huidigeboom->aantal, 400);
        // Two steps of two equal branches divide 400 into 400 x 1/2 x 1/2 = 100 for each of the
        // four ends.
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                EXPECT_EQ(eerste(i).kinderen.at(j)->aantaltekst, QStringLiteral("100"));

        // A refused entry gives one message, closes the editor and leaves both the count and the
        // numbers worked out from it as they were.
        typ(f, huidigeboom->aantalrechthoek, QStringLiteral("12.5"));
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_EQ(meldingen.lastText(), QStringLiteral("12.5 is not a whole number"));
        EXPECT_FALSE(f.Edit3->isVisible());
        EXPECT_EQ(huidigeboom->aantal, 400);
        EXPECT_EQ(eerste(1).kinderen.at(1)->aantaltekst, QStringLiteral("100"));

        typ(f, huidigeboom->staprechthoek, QStringLiteral("Roll"));
        // The typed word is the stem for all steps; the label adds the step number, which is one
        // more than the index.
        EXPECT_EQ(huidigeboom->staplabel(0), QStringLiteral("Roll 1"));
        EXPECT_EQ(huidigeboom->staplabel(1), QStringLiteral("Roll 2"));
    });
    // Still the one message from 12.5, so the step label was accepted without any.
    EXPECT_EQ(meldingen.shown().size(), 1u);
}

TEST(Kansboomvenster, ProbabilitiesTypedOnTheDrawingAreComplemented)
{
    test::ScriptedDialogs meldingen;
    metvenster([&](Tkansboomform& f) {
        kiesmodus(f, 1);
        f.SpinEdit2->setValue(3);
        ASSERT_EQ(huidigeboom->wortel->kinderen.size(), 3u);
        // Three branches start at 1/3 each. With 1/4 typed on the first, the second keeps 1/3 and
        // the last takes what is left: 1 - 1/4 - 1/3 = 12/12 - 3/12 - 4/12 = 5/12.
        typ(f, eerste(0).kansrechthoek, QStringLiteral("1/4"));
        EXPECT_TRUE(meldingen.shown().empty());
        EXPECT_EQ(eerste(2).kansweergave, QStringLiteral("5/12"));

        // Copies of the texts, not references, so they still hold the old values after the refused
        // entry.
        const QString voor[] = {eerste(0).kansweergave, eerste(1).kansweergave, eerste(2).kansweergave};
        // A zero denominator has to be refused before anything is divided by it. The branches keep
        // their texts and stay valid, so one bad entry does not make the tree unusable.
        typ(f, eerste(2).kansrechthoek, QStringLiteral("3/0"));
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_EQ(meldingen.lastText(), QStringLiteral("3/0 is not a probability between 0 and 1"));
        EXPECT_FALSE(f.Edit3->isVisible());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(eerste(i).kansweergave, voor[i]);
            EXPECT_TRUE(eerste(i).geldig);
        }
        // Leaving the editor for a press elsewhere commits too.
        klik(f, eerste(1).kansrechthoek);
        f.Edit3->setText(QStringLiteral("1/3"));
        // No Enter is pressed here: the mouse press near the corner is what ends the edit.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_FALSE(f.Edit3->isVisible());
        EXPECT_EQ(eerste(1).kansweergave, QStringLiteral("1/3"));
    });
    EXPECT_EQ(meldingen.shown().size(), 1u);
}

TEST(Kansboomvenster, ARefusedTreeIsNeitherDrawnNorSaved)
{
    QTemporaryDir map;
    const QString pad = map.filePath("bestaand.TRE");
    {
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        // The file gets known contents, and the block closes it before the window comes near it,
        // so any later difference must come from the save.
        bestand.write("oud");
    }
    test::ScriptedDialogs meldingen;
    metvenster([&](Tkansboomform& f) {
        f.SpinEdit1->setValue(3);
        // Three steps of five branches make 5 x 5 x 5 = 125 ends, which is refused; the 4 x 4 x 4
        // = 64 further down is accepted. The refusal shows as text in place of the drawing, not as
        // a message.
        f.SpinEdit2->setValue(5);
        EXPECT_TRUE(f.faltbutton->isVisible());
        EXPECT_EQ(f.faltbutton->text(), QStringLiteral("Too many branches"));
        EXPECT_FALSE(f.PaintBox1->isVisible());

        test::ScriptedFileDialogs b;
        b.choose(pad);
        f.SpeedButton1->click();
        ASSERT_EQ(meldingen.shown().size(), 1u);
        // The save must be turned down before the chosen file is opened for writing, because
        // opening it would already wipe the old contents.
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
        EXPECT_EQ(bestand.readAll(), QByteArray("oud"));

        // Going back to an allowed size is enough to bring the drawing back; nothing else has to
        // be reset.
        f.SpinEdit2->setValue(4);
        EXPECT_FALSE(f.faltbutton->isVisible());
        EXPECT_TRUE(f.PaintBox1->isVisible());
        EXPECT_EQ(huidigeboom->wortel->kinderen.size(), 4u);
    });
}

TEST(Kansboomvenster, TheCaptionAfterASaveFollowsTheLongNameSwitch)
{
    QTemporaryDir map;
    const QString pad = map.filePath("munt.TRE");
    test::WithProfile profiel;
    test::ScriptedDialogs meldingen;
    // Both rounds save to the same path, so the second one writes over the file of the first, and
    // that must not raise a message either.
    for (const bool lang : {false, true}) {
        SCOPED_TRACE(lang);
        // Set before the window opens, so the switch holds for the window's whole life.
        profiel.profile().zetschakelaar(sw::selbol_longnaam, lang);
        metvenster([&](Tkansboomform& f) {
            test::ScriptedFileDialogs b;
            b.choose(pad);
            f.SpeedButton1->click();
            EXPECT_EQ(f.windowTitle(), lang ? QStringLiteral("Regular tree File ") + pad
                                            : QStringLiteral("Regular tree File  munt.TRE"));
        });
    }
    EXPECT_TRUE(meldingen.shown().empty());
    EXPECT_TRUE(QFile::exists(pad));
}

TEST(Kansboomvenster, AFailedOpenKeepsTheTreeOnScreen)
{
    QTemporaryDir map;
    const QString kapot = map.filePath("kapot.TRE");
    {
        QFile f(kapot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is given because the data contains zero bytes; without it the write would
        // stop at the first one.
        f.write("\x03\x00\x00\x00\x07", 5);
    }
    test::LoopbackServer server;
    // Three ways for an open to fail: a file that does not exist, a file with unusable contents,
    // and an address at which the local server has nothing.
    const QString namen[] = {map.filePath("missing.TRE"), kapot, server.url("/trees/none.TRE")};
    metvenster([&](Tkansboomform& f) {
        kiesmodus(f, 1);
        // Three branches instead of the default two, so a fall back to the default tree would be
        // noticed.
        f.SpinEdit2->setValue(3);
        // Kept only to compare addresses: the same pointer after a failed open means the tree was
        // not replaced by a new one, not even by an equal one.
        const tboom* boom = huidigeboom.get();
        for (const QString& naam : namen) {
            SCOPED_TRACE(naam.toStdString());
            // A new recorder for each name, so each failure has to give exactly one message of its
            // own.
            test::ScriptedDialogs meldingen;
            test::ScriptedFileDialogs b;
            b.choose(naam);
            f.SpeedButton5->click();
            ASSERT_EQ(meldingen.shown().size(), 1u);
            EXPECT_TRUE(meldingen.lastText().contains(naam));
            EXPECT_EQ(huidigeboom.get(), boom);
            EXPECT_EQ(huidigeboom->takken, 3);
            EXPECT_EQ(f.SpinEdit2->value(), 3);
            EXPECT_TRUE(f.PaintBox1->isVisible());
        }
    });
}

TEST(Kansboomvenster, AStartFileIsShownOnceAndASavedTreeOpensAgain)
{
    QTemporaryDir map;
    const QString pad = map.filePath("dobbel.TRE");
    test::ScriptedDialogs meldingen;
    metvenster([&](Tkansboomform& f) {
        // Mode 2, three steps and four branches all differ from the defaults 0, 2 and 2, so
        // finding them again later proves that they came from the file.
        kiesmodus(f, 2);
        f.SpinEdit1->setValue(3);
        f.SpinEdit2->setValue(4);
        test::ScriptedFileDialogs b;
        b.choose(pad);
        f.SpeedButton1->click();
    });
    // The window takes this global when it opens and empties it. The window after that must
    // therefore show the default tree again, without a file name.
    startbestandkansboom = pad;
    metvenster([&](Tkansboomform& f) {
        EXPECT_TRUE(startbestandkansboom.isEmpty());
        EXPECT_EQ(huidigeboom->bestandsnaam, pad);
        EXPECT_EQ(f.SpinEdit1->value(), 3);
        EXPECT_EQ(f.SpinEdit2->value(), 4);
        EXPECT_EQ(f.modus(), 2);
        EXPECT_TRUE(f.CheckBox2->isEnabled());
    });
    metvenster([&](Tkansboomform& f) {
        EXPECT_TRUE(huidigeboom->bestandsnaam.isEmpty());
        EXPECT_EQ(f.SpinEdit1->value(), 2);
    });
    EXPECT_TRUE(meldingen.shown().empty());

    // A start file that is missing gives one message and the default tree. The name is cleared
    // here too, or the same message would come back at the next opening.
    startbestandkansboom = map.filePath("weg.TRE");
    metvenster([&](Tkansboomform& f) {
        EXPECT_EQ(f.SpinEdit1->value(), 2);
        EXPECT_TRUE(f.PaintBox1->isVisible());
    });
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_TRUE(meldingen.lastText().contains(QStringLiteral("weg.TRE")));
    EXPECT_TRUE(startbestandkansboom.isEmpty());
}

TEST(Kansboomvenster, HandOutOffersNumbersInCellsOnlyWithNumbersShown)
{
    struct geval {
        int modus;
        bool aantallen;
        bool aangeboden;
    };
    // Mode 0 has no numbers to show, so the option cannot be on there. In the other modes the
    // hand-out offers it exactly when the numbers are ticked.
    const geval gevallen[] = {{1, false, false}, {1, true, true}, {0, false, false}, {2, true, true}};
    for (const geval& g : gevallen) {
        // Packs the case into one number for the failure text: mode 1 with numbers gives 11, mode
        // 2 with numbers 21.
        SCOPED_TRACE(g.modus * 10 + g.aantallen);
        metvenster([&](Tkansboomform& f) {
            kiesmodus(f, g.modus);
            if (g.modus != 0)
                f.CheckBox2->setChecked(g.aantallen);
            bool gezien = false;
            // The click on BitBtn3 does not return while the hand-out dialog is open. The timer
            // has to be set before it, so that its body runs inside the dialog's own event loop.
            QTimer::singleShot(0, [&] {
                auto* d = dynamic_cast<Tprintkansform*>(QApplication::activeModalWidget());
                ASSERT_NE(d, nullptr);
                gezien = true;
                EXPECT_EQ(d->LMDCheckBox1->isEnabled(), g.aangeboden);
                EXPECT_EQ(d->LMDCheckBox1->isChecked(), g.aangeboden);
                ASSERT_NE(d->regulierboom, nullptr);
                // The dialog works on a tree of its own. It may set nietwissen there, while the
                // tree in the window must still have it off after the dialog has closed.
                EXPECT_NE(d->regulierboom, huidigeboom.get());
                EXPECT_TRUE(d->regulierboom->nietwissen);
                // Ends the dialog's loop; without it the click below would never return.
                d->reject();
            });
            f.BitBtn3->click();
            EXPECT_TRUE(gezien);
            EXPECT_FALSE(huidigeboom->nietwissen);
        });
    }
}

TEST(Kansboomvenster, InfoShowsFourHintsThatGoWithTheHandOutHint)
{
    metvenster([](Tkansboomform& f) {
        f.inforbutton->click();
        tballonhint* hints[] = {f.shintalgemeen, f.shintprocent, f.shintbeeld, f.shintprinten};
        for (tballonhint* h : hints)
            EXPECT_TRUE(h->isVisible());
        EXPECT_TRUE(f.shintprinten->tekst().startsWith(QStringLiteral("Drawing a tree is boring.")));
        EXPECT_TRUE(f.shintalgemeen->tekst().contains(QStringLiteral("steps and branches")));
        // A click on this one hint must take the other three away as well.
        QTest::mouseClick(f.shintprinten, Qt::LeftButton);
        for (tballonhint* h : hints)
            EXPECT_FALSE(h->isVisible());
    });
}

TEST(Kansboomvenster, AChosenFontChangesTheTextHeightAndLayout)
{
    metvenster([](Tkansboomform& f) {
        // Plain numbers taken beforehand, since the same fields of the tree are overwritten when
        // the font changes.
        const int hoogte = huidigeboom->teksthoogte;
        const int boven = huidigeboom->bovenmarge;
        // Answers for the font dialog: it fills in the font and returns true for OK. The previous
        // responder goes back right after the click.
        auto vorige = zetfontresponder([](QFont& font) {
            font = QFont(QStringLiteral("DejaVu Sans"), 20);
            return true;
        });
        f.SpeedButton2->click();
        zetfontresponder(vorige);
        EXPECT_GT(huidigeboom->teksthoogte, hoogte + 10);
        EXPECT_NE(huidigeboom->bovenmarge, boven);
        // The editor takes the same font as the drawing, so a name being typed looks like the one
        // it covers.
        EXPECT_EQ(f.Edit3->font().pointSize(), 20);
    });
}

TEST(Kansboomvenster, OutputHelpAndClose)
{
    const QString oudadres = hulpadres;
    // Moved out and later moved back, so the rest of the test program finds its help system as it
    // was.
    auto oudsysteem = std::move(helpsysteem);
    hulpadres = QStringLiteral("https://help.example/pages/");
    QStringList geopend;
    auto oudopener = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    // Asks for the topic directly first, to record where it leads. The window's help button must
    // then open the same target, so the test need not spell out the address.
    toonhulp(1025);
    int getoond = 0;
    QImage uitvoer;
    // Catches the output window before it is shown and keeps a copy of its picture, which must
    // equal the drawing in the window.
    auto oudtoner = zetuitvoerbeeldtoner([&](Tprintbmpform& v) {
        ++getoond;
        uitvoer = v.beeldbron;
    });
    metvenster([&](Tkansboomform& f) {
        EXPECT_EQ(f.beeld.size(), QSize(800, 600));
        f.BitBtn2->click();
        EXPECT_EQ(uitvoer, f.beeld);
        f.infobutton->click();
        f.OKBtn->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), 1);
    });
    // The replacements refer to variables of this test, so they must be gone before it ends. They
    // are put back ahead of the ASSERT below, which could otherwise leave early and skip this.
    zetuitvoerbeeldtoner(oudtoner);
    zethulpopener(oudopener);
    hulpadres = oudadres;
    helpsysteem = std::move(oudsysteem);
    EXPECT_EQ(getoond, 1);
    ASSERT_EQ(geopend.size(), 2);
    EXPECT_FALSE(geopend[0].isEmpty());
    EXPECT_EQ(geopend[1], geopend[0]);
}

TEST(Kansboomvenster, RenderOfThreeBranchesWithNumbersAndTable)
{
    test::ScriptedDialogs meldingen;
    metvenster([&](Tkansboomform& f) {
        kiesmodus(f, 1);
        f.CheckBox2->setChecked(true);
        f.CheckBox1->setChecked(true);
        f.SpinEdit2->setValue(3);
        // The same sum as in the test of typed probabilities, now with numbers on: the last branch
        // again gets 5/12.
        typ(f, eerste(0).kansrechthoek, QStringLiteral("1/4"));
        EXPECT_EQ(eerste(2).kansweergave, QStringLiteral("5/12"));
        bewaarplaatje(f, "kansboomform-numbers-table.png");
    });
    EXPECT_TRUE(meldingen.shown().empty());
}

} // namespace
} // namespace pm
