// The spinner window offscreen, opened through menu code 5029: the set-up and its texts, the
// colour classes grid with its two editors, the number and distribution tabs, New, Save and Open
// with their failures, the start file (also as an address), the model's life, Info, Output and
// Help. Renders of the window and its discs go to build/renders/spinner.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/vars.h"
#include "games/varsbal.h"
#include "output/gui/printbmpform.h"
#include "random/gui/spinners.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "support/loopbackserver.h"
#include "support/scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Opens the window through the launcher; body stands in for the user. Returns whether the
// window was shown.
bool metvenster(const std::function<void(Tspinnerform&)>& body)
{
    // Stays false when no spinner window came up; the first test checks this result, so a launcher
    // that opens nothing fails there.
    bool gezien = false;
    // The hook takes the place of the modal loop, so the body runs synchronously inside
    // startmodule. The former hook is kept and put back after the call.
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<Tspinnerform*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            // The launcher asks for a maximised window. That is checked first, then undone,
            // because the fixed 1200 by 800 size that the renders and pixel checks work with needs
            // the normal state.
            EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
            f->setWindowState(Qt::WindowNoState);
            f->resize(1200, 800);
            f->show();
            // Activation lets a widget report keyboard focus, which the grid test checks. Running
            // the events then settles layout and first paint before the body reads anything.
            f->activateWindow();
            QApplication::processEvents();
            // A failed ASSERT in the body returns from the body alone, so the window is still
            // closed below and the hook is still restored.
            body(*f);
            gezien = true;
            // Closing goes through the window's own button so that its clean-up runs, unless the
            // body has already closed it.
            if (f->isVisible()) f->OKBtn->click();
        }
        return f ? f->result() : 0;
    });
    startmodule(5029);
    zetmodaaltoner(vorige);
    return gezien;
}

// Handles pending events first, so the picture shows the state after the last change. A failed
// save fails the test with the picture's name but does not stop it.
void bewaarbeeld(QWidget& w, const QString& naam)
{
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(test::renderFolder("spinner") + "/" + naam + ".png")) << naam.toStdString();
}

// Reads a pixel from the form's working image, not from the screen. fractie is the part of a full
// turn, from 0 to 1, and deel the part of the radius; the tests use 0.8, near the rim and well
// away from the hub in the centre.
QColor schijfkleur(const Tspinnerform& f, long double fractie, long double deel)
{
    const tschijfmaat m{f.straal, f.middenx, f.middeny};
    return f.werkbeeld.pixelColor(schijfpunt(m, f.straal * deel, hoekvan(fractie)));
}

// Clicks the middle of a cell with a real mouse event. Row 0 is the heading, so class i stands in
// row i + 1: row 2 is class 1.
void klik(tklassenraster* raster, int kolom, int rij)
{
    QTest::mouseClick(raster, Qt::LeftButton, Qt::NoModifier, raster->celrect(kolom, rij).center());
}

// A start file name that is put back after the test.
struct Startbestand {
    // Must be made before the window opens, since the start name is read during opening. Putting
    // it back in the destructor also covers a test that stops early on an ASSERT.
    explicit Startbestand(const QString& naam) : oud_(startbestandspinner) { startbestandspinner = naam; }
    ~Startbestand() { startbestandspinner = oud_; }
    QString oud_;
};

// Gets the bytes by saving the model and reading the file back, so tests feed the window exactly
// what bewaar writes. It leaves bron.spin behind in map, which the caller's temporary folder
// removes.
QByteArray spinbytes(const tspinner& m, const QTemporaryDir& map)
{
    const QString pad = map.filePath("bron.spin");
    EXPECT_TRUE(m.bewaar(pad));
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

// Opens without a start file or an earlier model, so each control must show the defaults of a
// fresh tspinner.
TEST(SpinnerWindow, OpensWithTheDefaultSpinnerAndItsTexts)
{
    // The model is global and could be left over from another test; without this the window might
    // not start from the default.
    huidigespinner.reset();
    for (const QColor& k : klassekleuren)
        EXPECT_EQ(k, QColor(Qt::black));
    EXPECT_TRUE(metvenster([](Tspinnerform& f) {
        EXPECT_EQ(f.windowTitle(), "Spinner");
        EXPECT_EQ(f.PageControl1->tabText(0), "Colour balls");
        EXPECT_EQ(f.PageControl1->tabText(1), "Number balls");
        EXPECT_EQ(f.PageControl1->tabText(2), "Distributions");
        EXPECT_EQ(f.LMDGroupBox1->title(), "Experiment ");
        EXPECT_EQ(f.Label1->text(), "Number of spins at a time");
        EXPECT_EQ(f.Label7->text(), "Prob.");
        EXPECT_EQ(f.Label13->text(), QString::fromUtf8("µ"));
        EXPECT_EQ(f.Label14->text(), QString::fromUtf8("σ"));
        EXPECT_EQ(f.SpeedButton6->toolTip(), "Fast");
        EXPECT_EQ(f.OKBtn->toolTip(), "Close");
        // Asserted, not expected, because the next lines index into the list.
        ASSERT_EQ(f.ComboBox2->count(), 4);
        EXPECT_EQ(f.ComboBox2->itemText(1), "Uniform discrete");

        const struct {
            const char* naam;
            QColor kleur;
        } kleuren[] = {{"Red", {255, 0, 0}},      {"Lime", {0, 255, 0}},  {"Blue", {0, 0, 255}},
                       {"Yellow", {255, 255, 0}}, {"Green", {0, 128, 0}}, {"Grey-40%", {128, 128, 128}},
                       {"Aqua", {0, 255, 255}}};
        ASSERT_EQ(f.ComboBox1->count(), 7);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(f.ComboBox1->itemText(i), kleuren[i].naam);
            EXPECT_EQ(f.ComboBox1->itemData(i).value<QColor>(), kleuren[i].kleur) << kleuren[i].naam;
        }

        // The default model in the controls.
        EXPECT_EQ(f.DrawGrid1->rijen, 5);
        EXPECT_EQ(f.LMDSpinEdit1->value(), 1);
        EXPECT_EQ(f.LMDSpinEdit2->value(), 10);
        EXPECT_EQ(f.Memo1->toPlainText(), "1 2 3 4 5 6 7 1 2");
        EXPECT_EQ(f.Edit1->text(), "0.5");
        EXPECT_EQ(f.Edit4->text(), "0");
        EXPECT_EQ(f.Edit6->text(), "1");
        EXPECT_EQ(f.vangeheel->value(), 1);
        EXPECT_EQ(f.totgeheel->value(), 6);
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);
        // -1 means that no class is chosen; the two cell editors stay hidden until a cell is
        // clicked.
        EXPECT_EQ(f.gekozenklasse, -1);
        EXPECT_FALSE(f.ComboBox1->isVisible());
        // The colour disc, the needle pointing up and no outcome box.
        EXPECT_EQ(f.schijf.sectoren.size(), 3u);
        EXPECT_EQ(f.werkbeeld.size(), f.PaintBox1->size());
        EXPECT_EQ(f.naaldpunten[3], QPoint(f.middenx, f.middeny - f.straal / 2 - 30));
        // Of 10 in total, Red covers 0 to 0.3 and Yellow 0.5 to 1, so 0.15 and 0.75 fall in the
        // middle of those sectors.
        EXPECT_EQ(schijfkleur(f, 0.15L, 0.8L), QColor(255, 0, 0));
        EXPECT_EQ(schijfkleur(f, 0.75L, 0.8L), QColor(255, 255, 0));
        // The text field inside the spin box is reached as a child object; its limit holds typed
        // input to six characters.
        EXPECT_EQ(f.LMDSpinEdit1->findChild<QLineEdit*>()->maxLength(), 6);
        EXPECT_FALSE(f.UpDown1->isVisible());
        bewaarbeeld(f, "venster-kleur");
    }));
    // Closing must have freed the global model.
    EXPECT_EQ(huidigespinner, nullptr);
}

// Follows a change from the cell editors to the model and on to the redrawn disc, without any call
// to getform in between.
TEST(SpinnerWindow, AClassColourAndCountChangeThroughTheGrid)
{
    huidigespinner.reset();
    metvenster([](Tspinnerform& f) {
        klik(f.DrawGrid1, 0, 2); // Lime
        EXPECT_EQ(f.gekozenklasse, 1);
        ASSERT_TRUE(f.ComboBox1->isVisible());
        // One click places both editors, whichever column was hit: colour over column 0 and count
        // over column 1, each 3 right and 2 down from the cell's corner.
        EXPECT_EQ(f.ComboBox1->pos(), f.DrawGrid1->celrect(0, 2).topLeft() + QPoint(3, 2));
        EXPECT_EQ(f.LMDSpinEdit3->pos(), f.DrawGrid1->celrect(1, 2).topLeft() + QPoint(3, 2));
        EXPECT_EQ(f.ComboBox1->currentIndex(), 1);
        EXPECT_EQ(f.LMDSpinEdit3->value(), 2);
        EXPECT_TRUE(f.LMDSpinEdit3->hasFocus());
        EXPECT_EQ(f.ComboBox1->width(), 136);
        EXPECT_EQ(f.LMDSpinEdit3->height(), 18);

        // Set from code, not by a user's pick, so the form has to react to the change of index
        // itself.
        f.ComboBox1->setCurrentIndex(6); // Aqua
        EXPECT_EQ(f.model().klassen[1].kleur, 6);
        // Lime's sector ran from 0.3 to 0.5, so 0.4 lies inside it and must now show the new
        // colour.
        EXPECT_EQ(schijfkleur(f, 0.4L, 0.8L), QColor(0, 255, 255));
        f.LMDSpinEdit3->setValue(5); // Red 3, Aqua 5, Blue 0, Yellow 5
        EXPECT_EQ(f.model().klassen[1].aantal, 5);
        EXPECT_EQ(f.model().totaal, 13);
        EXPECT_EQ(f.model().klassen[0].aantal, 3) << "only the chosen class changes";
        // The total is now 13: the sector runs from 3/13, about 0.23, to 8/13, about 0.62, and 0.5
        // lies inside.
        EXPECT_EQ(schijfkleur(f, 0.5L, 0.8L), QColor(0, 255, 255));
        bewaarbeeld(f, "venster-klassen");
    });
}

// Row 0 shows the editors but maps to class -1, so whatever is entered there must not reach a
// class.
TEST(SpinnerWindow, TheHeadingRowChoosesNoClass)
{
    huidigespinner.reset();
    metvenster([](Tspinnerform& f) {
        // A copy, not a reference, since it has to hold the values from before the edits.
        const tspinner voor = f.model();
        klik(f.DrawGrid1, 0, 0);
        EXPECT_TRUE(f.ComboBox1->isVisible());
        EXPECT_EQ(f.gekozenklasse, -1);
        f.ComboBox1->setCurrentIndex(5);
        f.LMDSpinEdit3->setValue(9);
        for (std::size_t i = 0; i < voor.klassen.size(); ++i) {
            EXPECT_EQ(f.model().klassen[i].kleur, voor.klassen[i].kleur) << i;
            EXPECT_EQ(f.model().klassen[i].aantal, voor.klassen[i].aantal) << i;
        }
    });
}

// Types into the list as a user would, so each keystroke passes through the form's own handling.
TEST(SpinnerWindow, NumberTabWithATypedList)
{
    huidigespinner.reset();
    metvenster([](Tspinnerform& f) {
        f.PageControl1->setCurrentIndex(1);
        // The colour tab uses page 0 of this notebook; the number and distribution tabs share page
        // 1.
        EXPECT_EQ(f.Notebook1->currentIndex(), 1);
        f.Memo1->setFocus();
        f.Memo1->selectAll();
        QTest::keyClicks(f.Memo1, "3 1 1");
        QTest::keyClick(f.Memo1, Qt::Key_Return);
        QTest::keyClicks(f.Memo1, "2,5");
        // Each line of the memo becomes one string, kept as typed: the decimal comma stays in the
        // model, and a point appears only in the disc's label.
        EXPECT_EQ(f.model().getallentekst, (QStringList{"3 1 1", "2,5"}));
        ASSERT_EQ(f.schijf.sectoren.size(), 3u);
        // The numbers 3, 1, 1 and 2.5 are sorted and equal ones merged. So 1 comes first with 2 of
        // 4, ending at 0.5, then 2.5 and 3.
        EXPECT_EQ(f.schijf.sectoren[0].tot, 0.5L) << "1 stands twice in four numbers";
        EXPECT_EQ(f.schijf.strepen[1].tekst, "2.5");
        EXPECT_TRUE(f.schijf.naaf);
        EXPECT_EQ(schijfkleur(f, 0.25L, 0.8L), QColor(255, 0, 0));
        bewaarbeeld(f, "venster-getallen");

        // The cursor is still at the end, so the last line becomes "2,5 4.4.4". One unreadable
        // number empties the whole disc, and the hub goes too.
        QTest::keyClicks(f.Memo1, " 4.4.4");
        EXPECT_TRUE(f.schijf.sectoren.empty());
        EXPECT_FALSE(f.schijf.naaf);
    });
}

// Walks through the four distributions in one window, changing a parameter on each. The values are
// checked after the loop, which shows that the model keeps those of all pages at once.
TEST(SpinnerWindow, DistributionTabOnEachPage)
{
    huidigespinner.reset();
    metvenster([](Tspinnerform& f) {
        f.PageControl1->setCurrentIndex(2);
        EXPECT_EQ(f.Notebook1->currentIndex(), 1);
        // The two continuous distributions have marks but no sectors. The discrete ones have a
        // sector and a mark for each value: 1 to 4 gives four, Bernoulli two.
        const struct {
            const char* naam;
            std::function<void(Tspinnerform&)> zet;
            std::size_t sectoren, strepen;
            QString uitkomst;
        } paginas[] = {
            {"uniform", [](Tspinnerform& g) { g.RVSpinEdittot->setValue(10); }, 0, 5, "7.241"},
            {"discreet", [](Tspinnerform& g) { g.totgeheel->setValue(4); }, 4, 4, "3"},
            {"bernoulli", [](Tspinnerform& g) { g.Edit1->setText("0.25"); }, 2, 2, "1"},
            {"normaal",
             [](Tspinnerform& g) {
                 g.Edit4->setText("10");
                 g.Edit6->setText("2");
             },
             0, 61, "9.1"},
        };
        for (int i = 0; i < 4; ++i) {
            const auto& p = paginas[i];
            f.ComboBox2->setCurrentIndex(i);
            // The page index equals the index in the distribution list, so the order of the table
            // above matters.
            EXPECT_EQ(f.Notebook2->currentIndex(), i) << p.naam;
            p.zet(f);
            EXPECT_EQ(f.schijf.sectoren.size(), p.sectoren) << p.naam;
            EXPECT_EQ(f.schijf.strepen.size(), p.strepen) << p.naam;
            // Draws the disc with an outcome box, which the repaint after the loop has to remove.
            f.tekenspin(true, p.uitkomst, 1.0L + i);
            bewaarbeeld(f, QStringLiteral("venster-") + p.naam);
            bewaarbeeld(*f.PaintBox1, QStringLiteral("schijf-venster-") + p.naam);
        }
        EXPECT_EQ(f.waardebereik, 10);
        // Both ends count: 1 to 4 is four values, whereas the uniform range above is the plain
        // difference 10 - 0.
        EXPECT_EQ(f.aantalwaarden, 4);
        EXPECT_EQ(f.model().tot, 10);
        EXPECT_EQ(f.model().totgeheel, 4);
        EXPECT_EQ(f.model().kans, 0.25L);
        EXPECT_EQ(f.model().mu, 10);
        // A repaint shows the needle up again, without the box.
        f.PaintBox1Paint();
        EXPECT_EQ(f.naaldpunten[0], QPoint(f.middenx, f.middeny - f.straal / 2));
        // Works out where the box for the last outcome, "9.1", stood. A pixel just inside its
        // corner must be white again once the box is gone.
        const QRect vak = uitkomstvak(f.werkbeeld.size(), "9.1", f.font());
        EXPECT_EQ(f.werkbeeld.pixelColor(vak.topLeft() + QPoint(1, 1)), QColor(Qt::white));
    });
}

// Changes settings on several tabs and chooses a class first, so that New has something to undo in
// each place.
TEST(SpinnerWindow, NewGivesEmptyClassesAndTheDefaultParameters)
{
    huidigespinner.reset();
    metvenster([](Tspinnerform& f) {
        f.ComboBox2->setCurrentIndex(3);
        f.Edit1->setText("0.9");
        f.RVSpinEdittot->setValue(7);
        klik(f.DrawGrid1, 0, 1);
        f.SpeedButton4->click();
        EXPECT_EQ(f.gekozenklasse, -1);
        // New keeps the four classes and only sets their counts to 0, unlike a fresh default model
        // with its 3, 2, 0 and 5.
        ASSERT_EQ(f.model().klassen.size(), 4u);
        for (const tbal& b : f.model().klassen)
            EXPECT_EQ(b.aantal, 0);
        EXPECT_EQ(f.model().kleurmodel, 1);
        EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
        EXPECT_TRUE(f.model().getallentekst.isEmpty());
        EXPECT_EQ(f.Edit1->text(), "0.5");
        EXPECT_EQ(f.Edit4->text(), "0");
        EXPECT_EQ(f.Edit6->text(), "1");
        EXPECT_EQ(f.RVSpinEditvan->value(), 0);
        EXPECT_EQ(f.RVSpinEdittot->value(), 1);
        EXPECT_EQ(f.ComboBox2->currentIndex(), 0);
        EXPECT_TRUE(f.schijf.sectoren.empty());
        // An empty colour disc still has its hub, whereas an unreadable number list loses it.
        EXPECT_TRUE(f.schijf.naaf);
        // Even with a total of 0 the cumulative row must end at 1.
        EXPECT_EQ(f.model().cumulatief.back(), 1);
        EXPECT_EQ(f.werkbeeld.pixelColor(f.middenx, f.middeny), QColor(Qt::black)) << "the hub";
        EXPECT_EQ(schijfkleur(f, 0.3L, 0.8L), QColor(Qt::white));

        // New on the number tab keeps that tab and clears the colour flag.
        f.PageControl1->setCurrentIndex(1);
        f.SpeedButton4->click();
        EXPECT_EQ(f.PageControl1->currentIndex(), 1);
        EXPECT_EQ(f.model().kleurmodel, 0);
    });
}

// Saves a changed spinner, wipes it with New on another tab and opens the file, so each value
// checked at the end must come from the file.
TEST(SpinnerWindow, SaveAddsTheExtensionAndOpenGivesBackTheModel)
{
    huidigespinner.reset();
    QTemporaryDir map;
    test::ScriptedFileDialogs dialogen;
    test::ScriptedDialogs meldingen;
    metvenster([&](Tspinnerform& f) {
        f.PageControl1->setCurrentIndex(2);
        f.ComboBox2->setCurrentIndex(2);
        f.Edit1->setText("0.3");
        f.LMDSpinEdit1->setValue(4);
        // Four spins at a time give five columns, one more than the number of spins.
        EXPECT_EQ(f.DrawGrid4->columnCount(), 5);
        f.LMDSpinEdit2->setValue(25);
        // The answer has to be ready before the click, because the dialog is asked for within it.
        // The name has no extension, so finding mijn.spin proves that it was added.
        dialogen.choose(map.filePath("mijn"));
        f.SpeedButton1->click();
        ASSERT_EQ(dialogen.asked().size(), 1u);
        EXPECT_EQ(dialogen.asked()[0].filter, "*.spin|*.spin");
        EXPECT_EQ(dialogen.asked()[0].standaardextensie, "spin");
        ASSERT_TRUE(QFile::exists(map.filePath("mijn.spin")));

        f.PageControl1->setCurrentIndex(0);
        f.SpeedButton4->click();
        // Shows that New really cleared the 4, otherwise the check after opening would prove
        // nothing.
        EXPECT_EQ(f.model().pertrekking, 1);
        dialogen.choose(map.filePath("mijn.spin"));
        f.SpeedButton5->click();
        EXPECT_EQ(f.model().pagina, 2);
        EXPECT_EQ(f.model().verdelingsoort, 2);
        // Compared exactly as long double. 0.3 has no exact binary form, so a detour through
        // double would show where long double is wider.
        EXPECT_EQ(f.model().kans, 0.3L);
        EXPECT_EQ(f.model().pertrekking, 4);
        EXPECT_EQ(f.model().aantalreeksen, 25);
        EXPECT_EQ(f.PageControl1->currentIndex(), 2);
        EXPECT_EQ(f.Notebook1->currentIndex(), 1);
        EXPECT_EQ(f.ComboBox2->currentIndex(), 2);
        EXPECT_EQ(f.Notebook2->currentIndex(), 2);
        EXPECT_EQ(f.Edit1->text(), "0.3");
        EXPECT_EQ(f.LMDSpinEdit1->value(), 4);
        EXPECT_EQ(f.schijf.sectoren.size(), 2u);
    });
    EXPECT_TRUE(meldingen.shown().empty());
}

// Opening must be all or nothing: a file that breaks off halfway may not change any part of the
// current model.
TEST(SpinnerWindow, ADamagedFileKeepsTheSpinnerAndSaysSoOnce)
{
    huidigespinner.reset();
    QTemporaryDir map;
    const QByteArray goed = spinbytes(tspinner(), map);
    const QString pad = map.filePath("kapot.spin");
    {
        // The block closes the file, and so writes it out, before the window reads it. The last 20
        // bytes are left off.
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(goed.left(goed.size() - 20));
    }
    test::ScriptedFileDialogs dialogen;
    test::ScriptedDialogs meldingen;
    metvenster([&](Tspinnerform& f) {
        klik(f.DrawGrid1, 0, 3);
        // Makes the current model differ from the one in the file, so a wrongly replaced model
        // would show. Blue now counts, which gives four sectors.
        f.LMDSpinEdit3->setValue(8); // Blue 8
        const tspinner* voor = huidigespinner.get();
        dialogen.choose(pad);
        f.SpeedButton5->click();
        // The same object, not an equal copy.
        EXPECT_EQ(huidigespinner.get(), voor);
        EXPECT_EQ(f.model().klassen[2].aantal, 8);
        EXPECT_EQ(f.schijf.sectoren.size(), 4u);
        // The choice of class is dropped even though opening failed.
        EXPECT_FALSE(f.ComboBox1->isVisible());
        EXPECT_EQ(f.gekozenklasse, -1);
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_TRUE(meldingen.lastText().contains("kapot.spin")) << meldingen.lastText().toStdString();
    });
}

// getform puts the default in place of an unreadable field and stays silent, while Save refuses
// and names the field.
TEST(SpinnerWindow, AnUnreadableProbabilityFallsBackButIsNotSaved)
{
    huidigespinner.reset();
    QTemporaryDir map;
    test::ScriptedFileDialogs dialogen;
    test::ScriptedDialogs meldingen;
    metvenster([&](Tspinnerform& f) {
        f.Edit1->setText("abc");
        f.Edit4->setText("12");
        f.getform();
        EXPECT_EQ(f.model().kans, 0.5L);
        // The bad probability does not stop the fields after it from being read.
        EXPECT_EQ(f.model().mu, 12);
        EXPECT_FALSE(foutmelding.isEmpty());
        EXPECT_TRUE(meldingen.shown().empty());

        dialogen.choose(map.filePath("nee.spin"));
        f.SpeedButton1->click();
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_TRUE(meldingen.lastText().startsWith("Prob.")) << meldingen.lastText().toStdString();
        EXPECT_TRUE(meldingen.lastText().contains("abc"));
        // The fields are checked before a file name is asked for, so the prepared answer is still
        // unused at the second Save.
        EXPECT_TRUE(dialogen.asked().empty());
        EXPECT_FALSE(QFile::exists(map.filePath("nee.spin")));

        f.Edit1->setText("0.5");
        // Empty counts as unreadable too; the probability is made good first so that this field is
        // the one reported.
        f.Edit6->setText("");
        f.SpeedButton1->click();
        ASSERT_EQ(meldingen.shown().size(), 2u);
        EXPECT_TRUE(meldingen.lastText().startsWith("Standard deviation"));
        EXPECT_FALSE(QFile::exists(map.filePath("nee.spin")));
        f.Edit1->setText("abc"); // closing keeps the fallback without a message
    });
    // Checked after the window has closed, to show that closing with "abc" added no third message.
    EXPECT_EQ(meldingen.shown().size(), 2u);
}

TEST(SpinnerWindow, AStartFileGivenAsAnAddressIsReadThroughTheLoader)
{
    huidigespinner.reset();
    QTemporaryDir map;
    tspinner bron;
    // Values unlike the defaults, so the checks can only pass if the served file was read. Values
    // 1 to 12 give twelve sectors.
    bron.pagina = 2;
    bron.verdelingsoort = 1;
    bron.totgeheel = 12;
    test::LoopbackServer server;
    server.route("/les/wiel.spin", test::LoopbackServer::ok(spinbytes(bron, map)));
    // Declared after the server, so the start name is put back before the server stops.
    const Startbestand start(server.url("/les/wiel.spin"));
    test::ScriptedDialogs meldingen;
    metvenster([](Tspinnerform& f) {
        EXPECT_EQ(f.model().totgeheel, 12);
        EXPECT_EQ(f.PageControl1->currentIndex(), 2);
        EXPECT_EQ(f.Notebook2->currentIndex(), 1);
        EXPECT_EQ(f.schijf.sectoren.size(), 12u);
    });
    EXPECT_TRUE(meldingen.shown().empty());
    EXPECT_TRUE(server.lastRequest().startsWith("GET /les/wiel.spin"));
    EXPECT_EQ(startbestandspinner, server.url("/les/wiel.spin")) << "the pending name stays";
}

// The window sets the user's global data set aside while open and hands it back on closing; its
// own model does not outlive it.
TEST(SpinnerWindow, ClosingFreesTheModelAndRestoresTheDataSet)
{
    huidigespinner.reset();
    auto eigen = std::make_unique<tsetup>();
    // The plain pointer remembers which object it was after ownership has moved on, so the check
    // after closing can compare identity.
    tsetup* gebruiker = eigen.get();
    huidigesetup = std::move(eigen);
    metvenster([](Tspinnerform& f) {
        EXPECT_EQ(huidigesetup, nullptr);
        EXPECT_NE(f.bewaardesetup, nullptr);
        // Empties the counts, so the 3 found at the next opening can only come from a new default
        // model.
        f.SpeedButton4->click();
    });
    EXPECT_EQ(huidigespinner, nullptr);
    EXPECT_EQ(huidigesetup.get(), gebruiker);
    metvenster([](Tspinnerform& f) { EXPECT_EQ(f.model().klassen[0].aantal, 3) << "the default again"; });
    // Leaves no data set behind for later tests.
    huidigesetup.reset();

    // With a start file the next opening shows that file's spinner, not the edits of the last.
    QTemporaryDir map;
    tspinner bron;
    bron.klassen[0].aantal = 9;
    const QString pad = map.filePath("start.spin");
    ASSERT_TRUE(bron.bewaar(pad));
    const Startbestand start(pad);
    metvenster([](Tspinnerform& f) {
        EXPECT_EQ(f.model().klassen[0].aantal, 9);
        f.SpeedButton4->click();
    });
    // New set the count to 0 in the last window, so 9 means that the start file was read again.
    metvenster([](Tspinnerform& f) { EXPECT_EQ(f.model().klassen[0].aantal, 9); });
}

TEST(SpinnerWindow, InfoOutputAndHelp)
{
    huidigespinner.reset();
    const QString oudadres = hulpadres;
    hulpadres = "https://help.example/pellimor/";
    QStringList geopend;
    // Records the target instead of opening it. These hooks refer to local variables, so they must
    // be replaced before the test ends.
    const thulpopener oudopener = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    QImage uitvoer;
    // Keeps the image meant for the output window, without that window being shown.
    const auto oudtoner = zetuitvoerbeeldtoner([&](Tprintbmpform& v) { uitvoer = v.beeldbron; });
    metvenster([&](Tspinnerform& f) {
        f.inforbutton->click();
        ASSERT_NE(f.shintanalyse, nullptr);
        for (tballonhint* h : {f.shintalgemeen, f.shinttabel, f.shintanalyse})
            EXPECT_TRUE(h->isVisible());
        EXPECT_TRUE(f.shintalgemeen->tekst().startsWith("The spinner is a random generator.\nYou create"));
        EXPECT_FALSE(f.shintalgemeen->tekst().contains('\r'));
        const QLabel* tekst = f.shintalgemeen->findChild<QLabel*>();
        ASSERT_NE(tekst, nullptr);
        EXPECT_EQ(tekst->font().pointSize(), 15);
        EXPECT_TRUE(tekst->font().bold());
        EXPECT_EQ(tekst->font().family(), "Arial");
        EXPECT_EQ(f.shinttabel->tekst(), "Here you enter the number of turns that should be taken each "
                                         "time.\nAnd how often this has to be "
                                         "done.");
        // The balloons are windows of their own, so each is saved apart.
        bewaarbeeld(*f.shintalgemeen, "info-algemeen");
        bewaarbeeld(*f.shinttabel, "info-tabel");
        // A click on one balloon closes all three.
        QTest::mouseClick(f.shintanalyse, Qt::LeftButton);
        for (tballonhint* h : {f.shintalgemeen, f.shinttabel, f.shintanalyse})
            EXPECT_FALSE(h->isVisible());

        f.BitBtn1->click();
        // The output is a picture of the whole window, not of the disc alone.
        EXPECT_EQ(uitvoer.size(), f.size());

        f.infobutton->click();
        ASSERT_EQ(geopend.size(), 1);
        // Asks for the topic directly and compares the two targets, so the test need not spell out
        // how an address is built.
        toonhulp(108);
        ASSERT_EQ(geopend.size(), 2);
        EXPECT_EQ(geopend[0], geopend[1]);
    });
    zetuitvoerbeeldtoner(oudtoner);
    zethulpopener(oudopener);
    hulpadres = oudadres;
}
