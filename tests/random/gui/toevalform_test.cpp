// The random-numbers window offscreen, opened through menu code 5015: defaults, the kind pages,
// the settings transfer through Save and Open, failed opens, the Info balloons, the separators,
// the preview's own parameters and the closing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "maths/functietabel.h"
#include "maths/simulatievars.h"
#include "platform/random.h"
#include "random/gui/toevalform.h"
#include "random/simulatie.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "support/scriptedfiledialogs.h"
#include "testsupport.h"
#include "venstervakken.h"

using namespace pm;

namespace {

// Opens the window by its menu code and runs the body on it while startmodule is still on the
// stack. The replaced modal shower receives the finished dialog and returns at once, so no event
// loop waits for a user. What the window does on closing has happened when this function returns,
// which is why tests check the restored state after the call. An ASSERT in the body leaves only
// the body; the rest of the test still runs.
void metvenster(const std::function<void(Ttoevalform&)>& body)
{
    bool gezien = false;
    // The shower is global. The earlier one is kept and put back after the module returns,
    // otherwise a later dialog would call a lambda whose captured locals are gone.
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<Ttoevalform*>(&d);
        // EXPECT rather than ASSERT, because this lambda returns a value and the plain return
        // inside ASSERT does not compile there.
        EXPECT_NE(f, nullptr);
        if (f) {
            programRandom().seed(103); // the window seeds from the clock
            EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
            // Once the maximized state is checked it is dropped, so the window gets a fixed 1280
            // by 860 and the positions tested later do not depend on the screen.
            f->setWindowState(Qt::WindowNoState);
            f->resize(1280, 860);
            f->show();
            // Handles the pending show and layout events, so that visibility and geometry are
            // settled before the body reads them.
            QApplication::processEvents();
            body(*f);
            gezien = true;
        }
        // Ends the modal show with 1, the value of QDialog::Accepted.
        return 1;
    });
    startmodule(5015);
    zetmodaaltoner(vorige);
    // Without this check a menu code that opens nothing, or another dialog, would skip the whole
    // body and could let the test pass.
    EXPECT_TRUE(gezien);
}

// Sends a mouse move without a button straight to the widget, at 3,3 in its own coordinates.
// sendEvent is synchronous, so the handlers have run when this returns and the result can be
// checked on the next line; no real pointer is needed.
void beweeg(QWidget* w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The switches that show the window's optional controls.
void allesaan(test::WithProfile& profiel)
{
    // The switches go into the test's own profile, before the window is opened. A test that wants
    // one of them off has to clear it after this call.
    for (int s : {sw::selbol_toeval_som, sw::selbol_toeval_gemiddelde, sw::selbol_toeval_spreiding,
                  sw::selbol_toeval_verdeling, sw::selbol_toeval_normaal, sw::selbol_toeval_aantalintervallen})
        profiel.profile().zetschakelaar(s, true);
}

// Searches the live table from front to back, so the answer holds for the moment of the call: the
// same name can be known while the window is open and gone after it.
bool kentfunctie(const QString& naam)
{
    const TNameTable& t = naamtabelstat();
    for (int i = 0; i < t.Count(); ++i)
        if (t[i].naam == naam)
            return true;
    return false;
}

// If the file does not open, the test is marked as failed but goes on, and an empty array comes
// back.
QByteArray bestandsbytes(const QString& pad)
{
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Every control of the transfer a value of its own.
void vulbijzonder(Ttoevalform& f)
{
    // The values differ from the ones the window opens with, for example -4 and 12 against 1 and
    // 6, or 20 against 10. A control that the transfer forgets then keeps its default and is
    // noticed. A new control in the transfer needs a line here and one in verwachtbijzonder.
    f.ComboBox1->setCurrentIndex(kRuis);
    f.Memo1->setPlainText("sum(v)\nmean(v)");
    // Edit fields are compared as text later on, so 0.3 has to come back as exactly these
    // characters, however it is stored in between.
    f.Edit1->setText("0.3");
    f.vangeheel->setValue(-4);
    f.totgeheel->setValue(12);
    // Halves and quarters such as -1.5 and 8.25 are exact in binary, so the check can compare them
    // without a tolerance.
    f.RVSpinEditvan->setValue(-1.5L);
    f.RVSpinEdittot->setValue(8.25L);
    f.Edit4->setText("100");
    f.Edit6->setText("15");
    f.Editkansp->setText("0.35");
    f.binaantal->setValue(20);
    f.maxirandom->setValue(40);
    f.minirandom->setValue(5);
    f.RVSpinEditexp->setValue(2.5L);
    f.RVSpinEditpoisson->setValue(3.5L);
    f.Aantalkeertrekken->setValue(5);
    f.LMDSpinEdit4->setValue(23000);
    f.CheckBox8->setChecked(false);
    f.CheckBox9->setChecked(true);
    f.SpinEdit1->setValue(12);
    f.CheckBox3->setChecked(true);
    f.CheckBox5->setChecked(false);
    f.CheckBox6->setChecked(true);
    f.CheckBox7->setChecked(true);
    f.keereen->setValue(5);
    f.LMDSpinEdit3->setValue(2);
    f.LMDSpinEdit5->setValue(9);
    f.totdespinedit->setValue(3);
    // Semicolons, a line end and a space are mixed on purpose of the check: the text must return
    // as typed, not merely as the same numbers.
    f.Memo2->setPlainText("1;2;3.5\n4 5");
    f.LMDSpinEdit2->setValue(3);
    f.LMDSpinEdit6->setValue(8);
    f.LMDSpinEdit7->setValue(4);
    f.Edit2->setText("-1.5");
    f.Edit3->setText("0.75");
    f.Edit8->setText("4.25");
    f.Edit7->setText("2.5");
    // Only this one of the two complementary fields is filled. Edit10 follows by itself: 1 - 0.625
    // = 0.375, which verwachtbijzonder checks.
    f.Edit9->setText("0.625");
    f.RVSpinEdit6->setValue(-1);
    f.RVSpinEdit7->setValue(0.5L);
    f.RVSpinEdit8->setValue(6);
    f.RVSpinEdit1->setValue(50);
    f.RVSpinEdit2->setValue(12);
    f.RVSpinEdit5->setValue(9);
}

// The counterpart of vulbijzonder, in the same order. Three checks have no line of their own
// there, because they follow from another control: the page from the kind, aantalkeer from
// LMDSpinEdit4 and Edit10 from Edit9.
void verwachtbijzonder(Ttoevalform& f)
{
    EXPECT_EQ(f.ComboBox1->currentIndex(), kRuis);
    EXPECT_EQ(f.notebook1->currentIndex(), 11);
    EXPECT_EQ(f.Memo1->toPlainText(), "sum(v)\nmean(v)");
    EXPECT_EQ(f.Edit1->text(), "0.3");
    EXPECT_EQ(f.vangeheel->value(), -4);
    EXPECT_EQ(f.totgeheel->value(), 12);
    EXPECT_EQ(f.RVSpinEditvan->value(), -1.5L);
    EXPECT_EQ(f.RVSpinEdittot->value(), 8.25L);
    EXPECT_EQ(f.Edit4->text(), "100");
    EXPECT_EQ(f.Edit6->text(), "15");
    EXPECT_EQ(f.Editkansp->text(), "0.35");
    EXPECT_EQ(f.binaantal->value(), 20);
    EXPECT_EQ(f.maxirandom->value(), 40);
    EXPECT_EQ(f.minirandom->value(), 5);
    EXPECT_EQ(f.RVSpinEditexp->value(), 2.5L);
    EXPECT_EQ(f.RVSpinEditpoisson->value(), 3.5L);
    EXPECT_EQ(f.Aantalkeertrekken->value(), 5);
    EXPECT_EQ(f.LMDSpinEdit4->value(), 23000);
    EXPECT_EQ(f.aantalkeer, 23000);
    EXPECT_FALSE(f.CheckBox8->isChecked());
    EXPECT_TRUE(f.CheckBox9->isChecked());
    EXPECT_EQ(f.SpinEdit1->value(), 12);
    EXPECT_TRUE(f.CheckBox3->isChecked());
    EXPECT_FALSE(f.CheckBox5->isChecked());
    EXPECT_TRUE(f.CheckBox6->isChecked());
    EXPECT_TRUE(f.CheckBox7->isChecked());
    EXPECT_EQ(f.keereen->value(), 5);
    EXPECT_EQ(f.LMDSpinEdit3->value(), 2);
    EXPECT_EQ(f.LMDSpinEdit5->value(), 9);
    EXPECT_EQ(f.totdespinedit->value(), 3);
    EXPECT_EQ(f.Memo2->toPlainText(), "1;2;3.5\n4 5");
    EXPECT_EQ(f.LMDSpinEdit2->value(), 3);
    EXPECT_EQ(f.LMDSpinEdit6->value(), 8);
    EXPECT_EQ(f.LMDSpinEdit7->value(), 4);
    EXPECT_EQ(f.Edit2->text(), "-1.5");
    EXPECT_EQ(f.Edit3->text(), "0.75");
    EXPECT_EQ(f.Edit8->text(), "4.25");
    EXPECT_EQ(f.Edit7->text(), "2.5");
    EXPECT_EQ(f.Edit9->text(), "0.625");
    EXPECT_EQ(f.Edit10->text(), "0.375");
    EXPECT_EQ(f.RVSpinEdit6->value(), -1);
    EXPECT_EQ(f.RVSpinEdit7->value(), 0.5L);
    EXPECT_EQ(f.RVSpinEdit8->value(), 6);
    EXPECT_EQ(f.RVSpinEdit1->value(), 50);
    EXPECT_EQ(f.RVSpinEdit2->value(), 12);
    EXPECT_EQ(f.RVSpinEdit5->value(), 9);
}

} // namespace

TEST(RandomNumbersWindow, EveryControlFitsA1024By768ScreenWithNoTextCut)
{
    metvenster([](Ttoevalform& f) {
        f.CheckBox1->setChecked(true); // the separator row shows all its controls
        // The smallest size the layout accepts has to fit the screen, otherwise the window could
        // not be made small enough whatever size is asked for.
        EXPECT_LE(f.minimumSizeHint().width(), 1024);
        EXPECT_LE(f.minimumSizeHint().height(), 768);
        // The checks are handed over with two sizes, the full small screen and the layout's own
        // minimum, where the room is tightest.
        test::opelkemaat(f, {QSize(1024, 768), f.minimumSizeHint()}, [&f] {
            EXPECT_LE(f.height(), 768);
            // The settings scroll: their texts fit inside the column, which shows at its full width.
            const auto* vak = f.findChild<QScrollArea*>(QStringLiteral("linkervak"));
            ASSERT_NE(vak, nullptr);
            EXPECT_TRUE(test::vensterteksten(*vak->widget()));
            // A viewport at least as wide as the smallest width of its contents means that the
            // column needs to scroll only up and down.
            EXPECT_GE(vak->viewport()->width(), vak->widget()->minimumSizeHint().width());
            // Maps a widget's rectangle to window coordinates. The compared widgets may have
            // different parents, and their own geometry would then count from different corners.
            const auto plek = [&f](const QWidget* w) { return QRect(w->mapTo(&f, QPoint(0, 0)), w->size()); };
            EXPECT_TRUE(f.rect().contains(plek(vak)));
            for (const QWidget* w : std::initializer_list<const QWidget*>{f.Panel1, f.DrawGrid1, f.PaintBox1, f.CheckBox1})
                EXPECT_FALSE(plek(vak).intersects(plek(w))) << "the settings beside the results, not over them";
            // The size is part of the name, for example window-1024x768.png, so the picture of one
            // size does not overwrite that of another.
            EXPECT_TRUE(f.grab().toImage().save(
                test::renderFolder("random") + QStringLiteral("/window-%1x%2.png").arg(f.width()).arg(f.height())));
        });
    });
}

TEST(RandomNumbersWindow, OpensWithTheDefaults)
{
    test::WithProfile profiel;
    allesaan(profiel);
    // Without a current simulation the window opens with its defaults; with one it takes over the
    // settings of that document, and the values below would not hold.
    huidigesimulatie.reset();
    metvenster([](Ttoevalform& f) {
        EXPECT_EQ(f.windowTitle(), "Simulations");
        EXPECT_EQ(f.titellabel->text(), "Random numbers");
        EXPECT_EQ(f.ComboBox1->count(), 15);
        EXPECT_EQ(f.ComboBox1->currentText(), "Integers");
        EXPECT_EQ(f.notebook1->currentIndex(), 1);
        EXPECT_EQ(f.vangeheel->value(), 1);
        EXPECT_EQ(f.totgeheel->value(), 6);
        EXPECT_EQ(f.Aantalkeertrekken->value(), 1);
        EXPECT_EQ(f.LMDSpinEdit4->value(), 10000);
        EXPECT_EQ(f.aantalkeer, 10000);
        EXPECT_EQ(f.snelheid, 0);
        EXPECT_TRUE(f.SpeedButton[0]->isChecked());
        // The switches for these boxes are on, yet they stay hidden as long as one number at a
        // time is drawn. The end of this test raises that number and sees the first of them
        // appear.
        for (QCheckBox* c : {f.CheckBox5, f.CheckBox6, f.CheckBox7})
            EXPECT_FALSE(c->isVisible()) << c->text().toStdString();
        EXPECT_EQ(f.ComboBox3->count(), 1);
        EXPECT_EQ(f.ComboBox3->currentText(), "V1");
        EXPECT_TRUE(f.Label10->isVisible()) << "the class count starts automatic";
        EXPECT_FALSE(f.Panel9->isVisible());
        EXPECT_TRUE(f.Startbutton->isEnabled());
        for (QWidget* k : std::initializer_list<QWidget*>{f.Stopbutton, f.onderbrbutton, f.doorgaanbutton})
            EXPECT_FALSE(k->isEnabled()) << "nothing runs yet: " << k->objectName().toStdString();
        for (QWidget* k : std::initializer_list<QWidget*>{f.SpeedButton3, f.SpeedButton7, f.BitBtn15, f.BitBtn7,
                                                          f.BitBtn5, f.BitBtn3})
            EXPECT_FALSE(k->isEnabled()) << "no results to analyse yet: " << k->objectName().toStdString();
        // Design captions that keep their Dutch-era symbols.
        for (const char* t : {"µ", "s", "Lambda", "m1", "m2", "s1", "s2", "p"}) {
            // The flag gathers over all labels, and the check comes after the loop, so a missing
            // caption is reported once and by its own text. fromUtf8 is needed for the µ, which
            // takes two bytes in the source string.
            bool gevonden = false;
            for (QLabel* l : f.findChildren<QLabel*>())
                gevonden = gevonden || l->text() == QString::fromUtf8(t);
            EXPECT_TRUE(gevonden) << t;
        }

        // More than one at a time shows the extra columns and their quantities.
        f.Aantalkeertrekken->setValue(3);
        EXPECT_TRUE(f.CheckBox5->isVisible());
        // From one number to three the list grows from one quantity to four, and the choice moves
        // to the last: index 3 of 4.
        EXPECT_EQ(f.ComboBox3->count(), 4);
        EXPECT_EQ(f.ComboBox3->currentIndex(), 3);
    });
}

TEST(RandomNumbersWindow, ThrowUntilAndStopUntilDifferentHideNumberAtATime)
{
    test::WithProfile profiel;
    allesaan(profiel);
    huidigesimulatie.reset();
    metvenster([](Ttoevalform& f) {
        // More than one at a time, so that CheckBox5 would be visible for an ordinary kind. When
        // it is hidden below, the kind is the cause and not the count.
        f.Aantalkeertrekken->setValue(4);
        EXPECT_EQ(f.LMDSpinEdit4->y(), 44);
        for (int soort : {kGooitot, kUniek}) {
            f.ComboBox1->setCurrentIndex(soort);
            EXPECT_FALSE(f.Aantalkeertrekken->isVisible()) << soort;
            EXPECT_FALSE(f.Label2->isVisible()) << soort;
            // The row moves up into the place of the hidden one: from 44 to 19, which is 25
            // pixels.
            EXPECT_EQ(f.LMDSpinEdit4->y(), 19) << soort;
            EXPECT_EQ(f.Label18->y(), 21) << soort;
            EXPECT_FALSE(f.CheckBox5->isVisible()) << soort;
        }
        // Going back to an ordinary kind has to undo both the hiding and the move; the window
        // keeps no trace of the two kinds before.
        f.ComboBox1->setCurrentIndex(kNormaal);
        EXPECT_TRUE(f.Aantalkeertrekken->isVisible());
        EXPECT_EQ(f.LMDSpinEdit4->y(), 44);
        EXPECT_TRUE(f.CheckBox5->isVisible());

        // The Throw until line: each control 10 pixels right of the one before.
        auto* voor = f.findChild<QLabel*>("Label20");
        EXPECT_EQ(f.keereen->x(), voor->x() + voor->width() + 10);
        // The top of the spin edit lies above the bottom of the label, so the two overlap in
        // height and stand on one line.
        EXPECT_EQ(f.keereen->geometry().top() < voor->geometry().bottom(), true);
    });
}

TEST(RandomNumbersWindow, TheDocumentsKindSelectsItsPage)
{
    test::WithProfile profiel;
    allesaan(profiel);
    // Kind and page number are not the same thing: both list kinds share page 9. The last pair
    // covers kind 0 with page 0.
    const std::pair<int, int> gevallen[] = {{kRuis, 11}, {kLijstmet, 9}, {kLijstzonder, 9}, {kDriehoek, 13}, {0, 0}};
    for (auto [soort, pagina] : gevallen) {
        // The document has to be in place before the window opens, because the window reads it
        // while opening. Each case gets a fresh one.
        huidigesimulatie = std::make_unique<tsimulatie>();
        huidigesimulatie->soort = soort;
        // Differs from the 10000 of a window without a document, so the check shows where the
        // value came from.
        huidigesimulatie->aantalkeer = 500;
        metvenster([&](Ttoevalform& f) {
            EXPECT_EQ(f.ComboBox1->currentIndex(), soort);
            EXPECT_EQ(f.notebook1->currentIndex(), pagina) << soort;
            EXPECT_EQ(f.LMDSpinEdit4->value(), 500) << "the document's Number of times";
        });
    }
    // The simulation is global and outlives the window; cleared here so that the next test does
    // not open with this document.
    huidigesimulatie.reset();
}

TEST(RandomNumbersWindow, WithoutTheNormalSwitchTheApproximationStaysOffAndHidden)
{
    test::WithProfile profiel;
    allesaan(profiel);
    // Has to come after allesaan, which turns this switch on.
    profiel.profile().zetschakelaar(sw::selbol_toeval_normaal, false);
    huidigesimulatie = std::make_unique<tsimulatie>();
    // The document asks for the approximation while the switch forbids it. The switch wins: the
    // box is hidden and also unchecked, so no invisible setting remains active.
    huidigesimulatie->normaalbenadering = true;
    metvenster([](Ttoevalform& f) {
        EXPECT_FALSE(f.CheckBox3->isVisible());
        EXPECT_FALSE(f.CheckBox3->isChecked());
        EXPECT_FALSE(f.BitBtn3->isVisible());
    });
    huidigesimulatie.reset();
}

TEST(RandomNumbersWindow, SaveAndOpenGiveBackEveryControl)
{
    test::WithProfile profiel;
    allesaan(profiel);
    QTemporaryDir map;
    const QString pad = map.filePath("alles.sim");
    huidigesimulatie.reset();
    test::ScriptedFileDialogs dialogen;
    test::ScriptedDialogs meldingen;
    metvenster([&](Ttoevalform& f) {
        vulbijzonder(f);
        // Serves two checks: the quantity has to be written to the file as 1, and after Open it
        // must still not be put back.
        f.ComboBox3->setCurrentIndex(1);
        // The answer is laid ready before the click, because the file dialog is asked for during
        // the click itself.
        dialogen.choose(pad);
        f.BitBtn10->click();
        // Calling back() on an empty list is undefined, so the body stops here when no dialog was
        // asked for.
        ASSERT_FALSE(dialogen.asked().empty());
        EXPECT_EQ(dialogen.asked().back().filter, "*.SIM|*.SIM");
        EXPECT_EQ(dialogen.asked().back().standaardextensie, "SIM");
    });
    ASSERT_TRUE(QFile::exists(pad));
    tleesuitkomst u{};
    // Reads the file without the window, so an error in saving can be told from an error in
    // putting the settings back.
    const auto opgeslagen = tsimulatie::laadvanbestand(pad, u);
    ASSERT_NE(opgeslagen, nullptr);
    EXPECT_EQ(opgeslagen->grootheid, 1) << "the chosen quantity is stored";
    EXPECT_EQ(opgeslagen->weergave, 0) << "Table only";
    EXPECT_EQ(opgeslagen->klassen, 12);
    EXPECT_EQ(opgeslagen->binomiaaln, 20);

    // The second window must not inherit the document of the first, or the settings could come
    // back without the file being read.
    huidigesimulatie.reset();
    metvenster([&](Ttoevalform& f) {
        // Proves that this window starts from the default 10; the 20 found after Open can then
        // only come from the file.
        EXPECT_EQ(f.binaantal->value(), 10);
        dialogen.choose(pad);
        f.BitBtn9->click();
        verwachtbijzonder(f);
        EXPECT_EQ(f.ComboBox3->currentIndex(), f.ComboBox3->count() - 1) << "the quantity is not put back";
        EXPECT_TRUE(f.DrawGrid1->isVisible());
        EXPECT_FALSE(f.PaintBox1->isVisible());
    });
    // Neither saving nor opening may have shown a message.
    EXPECT_TRUE(meldingen.shown().empty());
    huidigesimulatie.reset();
}

TEST(RandomNumbersWindow, AFileOfTheOriginalProgramLeavesTheBinomialCount)
{
    test::WithProfile profiel;
    allesaan(profiel);
    QTemporaryDir map;
    const QString pad = map.filePath("oud.sim");
    tsimulatie d;
    d.soort = kBinomiaal;
    d.binomiaaln = 0; // written as 0 in the reserved slot
    ASSERT_TRUE(d.bewaar(pad));
    huidigesimulatie.reset();
    test::ScriptedFileDialogs dialogen;
    metvenster([&](Ttoevalform& f) {
        // 37 is neither the default 10 nor the 0 in the file, so finding it again shows that the
        // control was left alone rather than refilled.
        f.binaantal->setValue(37);
        dialogen.choose(pad);
        f.BitBtn9->click();
        EXPECT_EQ(f.ComboBox1->currentIndex(), kBinomiaal);
        EXPECT_EQ(f.binaantal->value(), 37);
    });
    huidigesimulatie.reset();
}

TEST(RandomNumbersWindow, AFileThatCannotBeReadKeepsTheSettingsAndTheResults)
{
    test::WithProfile profiel;
    allesaan(profiel);
    QTemporaryDir map;
    tsimulatie d;
    d.soort = kNormaal;
    const QString goed = map.filePath("goed.sim");
    ASSERT_TRUE(d.bewaar(goed));
    QByteArray b = bestandsbytes(goed);
    // Both damaged versions are copies of a file that reads well, each with one byte changed, so
    // that byte is the reason for the refusal.
    QByteArray nieuwer = b;
    nieuwer[0] = 7;
    QByteArray kapot = b;
    kapot[8] = '\x40'; // a formula count beyond the bytes left
    // A text file's first bytes read as a version of hundreds of millions: damaged, not newer.
    const std::pair<const char*, QByteArray> gevallen[] = {
        {"nieuwer.sim", nieuwer}, {"kapot.sim", kapot}, {"tekst.sim", QByteArray("Results of 3B\r\n12 14 9\r\n")}};

    huidigesimulatie = std::make_unique<tsimulatie>();
    huidigesimulatie->soort = kExponentieel;
    test::ScriptedFileDialogs dialogen;
    metvenster([&](Ttoevalform& f) {
        // A data set with a recognizable name takes the place of the results of a run, so that a
        // failed open can be seen to leave it alone.
        auto resultaat = std::make_unique<tsetup>();
        resultaat->bestandsnaam = "resultaten";
        huidigesetup = std::move(resultaat);
        // Kept for its address only: the same pointer afterwards means that the document was not
        // replaced, not even by an equal one.
        tsimulatie* document = huidigesimulatie.get();
        f.RVSpinEditexp->setValue(4.5L);
        for (const auto& [naam, bytes] : gevallen) {
            const QString pad = map.filePath(naam);
            QFile uit(pad);
            ASSERT_TRUE(uit.open(QIODevice::WriteOnly));
            uit.write(bytes);
            // Closing writes out the buffered bytes; the window opens the same file a few lines
            // further on.
            uit.close();
            // New for each file, so the count of one message covers this file alone.
            test::ScriptedDialogs meldingen;
            dialogen.choose(pad);
            f.BitBtn9->click();
            ASSERT_EQ(meldingen.shown().size(), 1u) << naam;
            if (QByteArray(naam) == "nieuwer.sim")
                EXPECT_EQ(meldingen.lastText(), "File is made with a more recent version of quorvel");
            else
                EXPECT_EQ(meldingen.lastText(), "Cannot read " + pad + ": the file is damaged");
            EXPECT_EQ(huidigesimulatie.get(), document) << naam;
            ASSERT_NE(huidigesetup, nullptr) << naam << ": the results stay";
            EXPECT_EQ(huidigesetup->bestandsnaam, "resultaten");
            EXPECT_EQ(f.ComboBox1->currentIndex(), kExponentieel) << naam;
            EXPECT_EQ(f.RVSpinEditexp->value(), 4.5L) << naam;
        }
        // A file that reads replaces both.
        dialogen.choose(goed);
        // Done in the same window after three refusals, which also shows that a failed open does
        // not block the next one.
        f.BitBtn9->click();
        EXPECT_EQ(f.ComboBox1->currentIndex(), kNormaal);
        EXPECT_EQ(huidigesetup, nullptr);
        EXPECT_NE(huidigesimulatie.get(), document);
    });
    huidigesimulatie.reset();
}

// Open throws the results away, and with them the picture and its analyses: the window is as
// before its first run, with the settings of the file.
TEST(RandomNumbersWindow, LoadSimulationEmptiesThePictureAndDisablesTheAnalyses)
{
    test::WithProfile profiel;
    allesaan(profiel);
    QTemporaryDir map;
    tsimulatie d;
    d.soort = kNormaal;
    const QString pad = map.filePath("normaal.sim");
    ASSERT_TRUE(d.bewaar(pad));
    huidigesimulatie.reset();
    test::ScriptedFileDialogs dialogen;
    test::ScriptedDialogs meldingen;
    metvenster([&](Ttoevalform& f) {
        const std::initializer_list<QWidget*> analyses = {f.SpeedButton3, f.SpeedButton7, f.BitBtn15,
                                                          f.BitBtn7,      f.BitBtn5,      f.BitBtn3};
        f.ComboBox1->setCurrentIndex(kGeheel);
        f.Aantalkeertrekken->setValue(2);
        f.SpeedButton[1]->click();
        // Does a run of 60 without waiting for the clock: it starts the run and then calls the
        // timer handler directly until the run is over. The limit of 100 calls turns a run that
        // never ends into a failure instead of a hanging test. The ASSERT leaves only this lambda,
        // so the caller checks the results again.
        const auto draai = [&f] {
            f.LMDSpinEdit4->setValue(60);
            f.Startbutton->click();
            for (int i = 0; i < 100 && f.run.bezig; ++i)
                f.Timer1Timer();
            ASSERT_FALSE(f.run.bezig);
        };
        draai();
        ASSERT_NE(huidigesetup, nullptr);
        for (QWidget* k : analyses)
            EXPECT_TRUE(k->isEnabled()) << k->objectName().toStdString();
        // The caption, the separators' texts and the scrolled table are first shown to be there.
        // Without these preconditions the checks for emptiness after Open would also pass when
        // nothing had ever been filled.
        ASSERT_FALSE(f.bijschrift.isEmpty());
        f.CheckBox1->click();
        ASSERT_FALSE(f.schuifteksten.isEmpty()) << "the separators' texts";
        f.DrawGrid1->scrollToBottom();
        ASSERT_GT(f.DrawGrid1->verticalScrollBar()->value(), 0);
        const QString renders = test::renderFolder("random");
        EXPECT_TRUE(f.grab().save(renders + "/random-numbers-before-load.png"));

        dialogen.choose(pad);
        f.BitBtn9->click();
        EXPECT_EQ(f.ComboBox1->currentIndex(), kNormaal);
        EXPECT_EQ(huidigesetup, nullptr);
        for (QWidget* k : analyses)
            EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
        EXPECT_TRUE(f.bijschrift.isEmpty());
        EXPECT_TRUE(f.schuifteksten.isEmpty());
        EXPECT_EQ(f.DrawGrid1->verticalScrollBar()->value(), 0) << "the emptied table from its top";
        // Lets the repaint caused by Open take place before the picture is taken.
        QApplication::processEvents();
        // In this format each pixel reads as fully opaque, so it can be compared directly with
        // qRgb, which also gives an opaque colour.
        const QImage beeld = f.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int anders = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                anders += beeld.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(anders, 0) << "the picture is empty";
        EXPECT_TRUE(f.grab().save(renders + "/random-numbers-after-load.png"));
        // A new run gives them back.
        draai();
        EXPECT_TRUE(f.SpeedButton3->isEnabled());
    });
    EXPECT_TRUE(meldingen.shown().empty());
    huidigesimulatie.reset();
}

TEST(RandomNumbersWindow, InfoShowsThreeBalloonsAndClosingTheLastClosesAll)
{
    test::WithProfile profiel;
    allesaan(profiel);
    huidigesimulatie.reset();
    metvenster([](Ttoevalform& f) {
        f.inforbutton->click();
        // The balloon pointers are used from here on, so the body stops if the click has made
        // none.
        ASSERT_NE(f.shintaantal, nullptr);
        for (tballonhint* h : {f.shintalgemeen, f.shintverdeling, f.shintaantal})
            EXPECT_TRUE(h->isVisible());
        EXPECT_EQ(f.shintverdeling->tekst(), "Choose the kind of number and the way the numbers should be distributed.");
        EXPECT_EQ(f.shintaantal->tekst(), "Each experiment consists of drawing a number of random numbers.");
        EXPECT_TRUE(f.shintalgemeen->tekst().startsWith("Random numbers are truly hazardous numbers."));
        // The first balloon is an ellipse: its corners are not the balloon, its middle and the
        // ends of its axes are; the others are rectangles.
        const QImage ovaal = f.shintalgemeen->grab().toImage();
        ovaal.save(test::renderFolder(QStringLiteral("random")) + QStringLiteral("/info-ellipse.png"));
        const QColor geel(0xFF, 0xFF, 0xE1);
        const int w = ovaal.width(), h = ovaal.height();
        // Points two pixels in from each edge; w - 3 mirrors 2, since the last column is w - 1.
        // With a width of 200 that gives 2 and 197.
        for (const QPoint& hoek : {QPoint(2, 2), QPoint(w - 3, 2), QPoint(2, h - 3), QPoint(w - 3, h - 3)})
            EXPECT_NE(ovaal.pixelColor(hoek), geel) << hoek.x() << "," << hoek.y();
        // The top, left and right ends of the axes, 6 pixels inward to stay clear of the outline;
        // w - 7 mirrors 6.
        for (const QPoint& binnen : {QPoint(w / 2, 6), QPoint(6, h / 2), QPoint(w - 7, h / 2)})
            EXPECT_EQ(ovaal.pixelColor(binnen), geel) << binnen.x() << "," << binnen.y();
        const QImage hoekig = f.shintverdeling->grab().toImage();
        EXPECT_NE(hoekig.pixelColor(hoekig.width() / 2, hoekig.height() / 2), QColor(Qt::red));
        EXPECT_EQ(hoekig.pixelColor(4, 4), geel) << "a rectangle is filled to its corners";
        f.shintverdeling->close();
        EXPECT_TRUE(f.shintalgemeen->isVisible()) << "another balloon closes only itself";
        // Asks for the balloons again after one was closed by itself; closing shintaantal then has
        // to leave none of the three visible.
        f.inforbutton->click();
        f.shintaantal->close();
        for (tballonhint* h : {f.shintalgemeen, f.shintverdeling, f.shintaantal})
            EXPECT_FALSE(h->isVisible());
    });
}

TEST(RandomNumbersWindow, HelpOpensItsContextAndHandsTheFocusToTheTable)
{
    test::WithProfile profiel;
    huidigesimulatie.reset();
    // The help address and the opener are global. Both are kept here and put back after the window
    // has closed; the opener also captures the local list, so it may not outlive this test.
    const QString oudadres = hulpadres;
    hulpadres = "https://help.example/pellimor/";
    QStringList geopend;
    const thulpopener oud = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    metvenster([&](Ttoevalform& f) {
        f.activateWindow();
        f.infobutton->click();
        ASSERT_EQ(geopend.size(), 1);
        // Asks for context 1415 directly, as a yardstick: the button is right when both calls led
        // to the same target, so the test need not know how an address is built.
        toonhulp(1415);
        ASSERT_EQ(geopend.size(), 2);
        EXPECT_EQ(geopend[0], geopend[1]);
        // focusWidget looks inside this window, so the check does not depend on the window really
        // being the active one offscreen.
        EXPECT_EQ(f.focusWidget(), f.DrawGrid1);
    });
    zethulpopener(oud);
    hulpadres = oudadres;
}

TEST(RandomNumbersWindow, TheWildShotProbabilitiesStayComplementary)
{
    test::WithProfile profiel;
    allesaan(profiel);
    huidigesimulatie.reset();
    metvenster([](Ttoevalform& f) {
        f.ComboBox1->setCurrentIndex(kRuis);
        f.Edit9->setText("0.3");
        EXPECT_EQ(f.Edit10->text(), "0.7");
        // A decimal comma is understood too: 1 - 0.25 = 0.75 appears in the other field with a
        // point. The typed text itself stays as it is, comma included, as the last check shows.
        f.Edit10->setText("0,25");
        EXPECT_EQ(f.Edit9->text(), "0.75");
        f.Edit9->setText("x");
        EXPECT_EQ(f.Edit10->text(), "0,25") << "no number leaves the other";
    });
}

TEST(RandomNumbersWindow, SeparatorsFollowTheirSpinEditsWithinTheAxis)
{
    test::WithProfile profiel;
    allesaan(profiel);
    huidigesimulatie.reset();
    metvenster([](Ttoevalform& f) {
        // Before a run the axis runs over 1 .. 10.
        f.CheckBox1->click();
        // The separators start a tenth of the axis from its ends: the length is 9, so 1 + 0.9 =
        // 1.9 and 10 - 0.9 = 9.1. These have no exact binary form, hence the tolerance.
        EXPECT_NEAR(static_cast<double>(f.RVSpinEdit3->value()), 1.9, 1e-12);
        EXPECT_NEAR(static_cast<double>(f.RVSpinEdit4->value()), 9.1, 1e-12);
        EXPECT_NEAR(static_cast<double>(f.linkerschuif.waarde), 1.9, 1e-12);
        // Beyond the right separator at 9.1 but still on the axis, so the left one takes the value
        // and pushes the right one along.
        f.RVSpinEdit3->setValue(9.5L);
        EXPECT_EQ(f.linkerschuif.waarde, 9.5L);
        EXPECT_EQ(f.rechterschuif.waarde, 9.5L) << "the right one follows when they cross";
        EXPECT_EQ(f.RVSpinEdit4->value(), 9.5L);
        f.RVSpinEdit4->setValue(20);
        EXPECT_EQ(f.rechterschuif.waarde, 9.5L) << "outside the axis is ignored";
        // The same crossing from the other side: 3 lies below the left separator at 9.5, which is
        // pulled down with it.
        f.RVSpinEdit4->setValue(3);
        EXPECT_EQ(f.rechterschuif.waarde, 3);
        EXPECT_EQ(f.linkerschuif.waarde, 3);
        EXPECT_EQ(f.RVSpinEdit3->value(), 3);
        f.RVSpinEdit3->setValue(1);
        EXPECT_EQ(f.linkerschuif.waarde, 1) << "the ends of the axis are on it";
        f.RVSpinEdit4->setValue(10);
        EXPECT_EQ(f.rechterschuif.waarde, 10);
    });
}

TEST(RandomNumbersWindow, APreviewDuringARunNoLongerChangesTheRunsParameters)
{
    test::WithProfile profiel;
    allesaan(profiel);
    huidigesimulatie.reset();
    metvenster([](Ttoevalform& f) {
        f.ComboBox1->setCurrentIndex(kGooitot);
        QString reden;
        // Checks the settings and fills the run's parameters without pressing Start, so the rest
        // compares two records and needs no running timer.
        ASSERT_TRUE(f.startcontrole(reden)) << reden.toStdString();
        EXPECT_EQ(herhalingen, 1);
        EXPECT_EQ(f.runparameters().gooigetal, 4);

        // The user types another awaited number and moves the mouse over it while the run goes on.
        f.keereen->setValue(2);
        // The mouse move is what makes the preview; changing the value alone would not show that
        // the preview keeps to its own record.
        beweeg(f.keereen);
        EXPECT_EQ(f.voorbeeldparameters().gooigetal, 2) << "the preview checked its own record";
        EXPECT_EQ(f.runparameters().gooigetal, 4);
        EXPECT_TRUE(f.Panel9->isVisible());

        f.ComboBox1->setCurrentIndex(kUniform);
        f.Aantalkeertrekken->setValue(3);
        // A second start replaces the run's parameters by those of the uniform kind with 3 at a
        // time, the values that the following preview must leave alone.
        ASSERT_TRUE(f.startcontrole(reden));
        EXPECT_EQ(herhalingen, 3);
        f.Aantalkeertrekken->setValue(8);
        f.RVSpinEdittot->setValue(4);
        beweeg(f.RVSpinEdittot);
        EXPECT_EQ(f.voorbeeldparameters().herhalingen, 8);
        EXPECT_EQ(f.voorbeeldparameters().totreeel, 4);
        // The preview holds 8 and 4 now, while the run still has its 3 numbers, its upper bound 1
        // and the range end near 1.1 that was worked out at the start.
        EXPECT_EQ(herhalingen, 3);
        EXPECT_EQ(f.runparameters().totreeel, 1);
        EXPECT_NEAR(static_cast<double>(f.runparameters().bereikmax), 1.1, 1e-12);

        // Moving over a control without a preview hides the panel again.
        beweeg(f.Memo1);
        EXPECT_FALSE(f.Panel9->isVisible());
    });
}

TEST(RandomNumbersWindow, ClosingPutsTheEarlierDataSetBackAndRemovesTheFunctions)
{
    test::WithProfile profiel;
    allesaan(profiel);
    huidigesimulatie.reset();
    auto eerder = std::make_unique<tsetup>();
    eerder->bestandsnaam = "eerder.kws";
    // The ownership moves on to the global and then to the window; this bare pointer is kept to
    // recognize the same object afterwards.
    tsetup* bewaard = eerder.get();
    huidigesetup = std::move(eerder);
    metvenster([&](Ttoevalform& f) {
        EXPECT_EQ(huidigesetup, nullptr) << "the window's results are current while it is open";
        EXPECT_EQ(f.bewaardesetup.get(), bewaard);
        EXPECT_TRUE(kentfunctie("countpart"));
        huidigesetup = std::make_unique<tsetup>(); // results of a run
        // Any value but -1 would do: the check after closing sees it set back.
        eerstesimulatievariabele = 3;
        f.okbtn->click();
    });
    // The very same object has to return, not a copy, and the data set made inside the window must
    // be gone.
    EXPECT_EQ(huidigesetup.get(), bewaard);
    EXPECT_EQ(huidigesetup->bestandsnaam, "eerder.kws");
    EXPECT_EQ(huidigesetup->variabelen().Count(), 0);
    EXPECT_FALSE(kentfunctie("countpart"));
    EXPECT_EQ(eerstesimulatievariabele, -1);
    huidigesetup.reset();
}

TEST(RandomNumbersWindow, RenderOfTheWildShotPage)
{
    test::WithProfile profiel;
    allesaan(profiel);
    huidigesimulatie.reset();
    metvenster([](Ttoevalform& f) {
        f.ComboBox1->setCurrentIndex(kRuis);
        f.Aantalkeertrekken->setValue(2);
        QApplication::processEvents();
        QImage beeld(f.size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it is filled before the window is drawn over it.
        beeld.fill(Qt::white);
        f.render(&beeld);
        EXPECT_TRUE(beeld.save(test::renderFolder("random") + "/random-numbers-wild-shot.png"));
    });
}
