// "Descriptive statistics for frequency distributions" from the data-plot window: the lists,
// the grid, the status bar and both outputs.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/gui/besstafrekform.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/ppnform.h"
#include "output/gui/printselform.h"
#include "output/woordform.h"
#include "platform/zip/ziparchive.h"
#include "shell/startglobals.h"
#include "testsupport.h"

using namespace pm;

namespace {

template <class T>
void bij(std::function<void(T&)> f, int pogingen = 500)
{
    // Looks every 10 ms and gives up silently after about five seconds (500 retries). A step that
    // did not run therefore fails nothing by itself; the tests set a flag inside the step and
    // check it afterwards.
    QTimer::singleShot(10, [f, pogingen] {
        // A modal dialog of another class does not count as a match, so a step for a nested dialog
        // can wait while the outer one is still active.
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            f(*d);
            return;
        }
        if (pogingen > 0) bij<T>(f, pogingen - 1);
    });
}

// Opens the data window in plot mode on a set of three cases. A test schedules its dialog step
// with bij, then triggers the menu action, which returns once the step has closed the dialog.
class WeightedWindow : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        // Off means that the spread divides by N - 1: scores 1, 2, 3 give sqrt(2 / 2) = 1.000.
        instelling->zetschakelaar(sw::selboL_sdn, false);
        // score 1, 2, 3 (one decimal); count 1, 1, 2; half 1, 1.5, 2; a name; a column without
        // values. The third case is not selected: it counts all the same.
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        // The loop below addresses the variables by position, so this order must match its indices
        // 0 to 4.
        test::voegvariabeletoe(s, "score", soortNumber, 1);
        test::voegvariabeletoe(s, "count", soortInteger, 0);
        test::voegvariabeletoe(s, "half", soortNumber, 1);
        test::voegvariabeletoe(s, "name", soortText, 0);
        test::voegvariabeletoe(s, "empty", soortInteger, 0);
        const long double half[] = {1, 1.5L, 2};
        for (int i = 0; i < 3; ++i) {
            tpersoon& p = s.nieuwpersoon();
            test::zetreeel(s, s.variabelen()[0], p, i + 1);
            test::zetgeheel(s, s.variabelen()[1], p, i == 2 ? 2 : 1);
            test::zetreeel(s, s.variabelen()[2], p, half[i]);
            test::zettekst(s, s.variabelen()[3], p, QStringLiteral("row"));
            // Every case is missing here, which keeps this column out of both lists in the dialog.
            test::zetgeheel(s, s.variabelen()[4], p, ontbrekendint);
            p.geselecteerd = i < 2;
        }
        // The flag is written directly on the cases, so the set's count of unselected cases is
        // brought in line by hand: one, the third.
        s.nietgeselecteerd = 1;
        venster = std::make_unique<Tppnform>();
        venster->zetplotmodus();
        venster->prepareform();
        venster->show();
        venster->setWindowState(Qt::WindowNoState);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    }
    void TearDown() override
    {
        // The window is destroyed before woordform, and both before the base fixture is torn down.
        venster.reset();
        woordform.reset();
        test::StartTest::TearDown();
    }
    static void kies(QComboBox* c, const char* naam)
    {
        const int i = c->findText(QString::fromLatin1(naam));
        // Stops before setCurrentIndex(-1), which would clear the box instead of choosing
        // something. The assertion leaves this helper only; the calling test goes on.
        ASSERT_GE(i, 0) << naam;
        c->setCurrentIndex(i);
    }
    static QStringList waarden(const Tbesstafrekform& f)
    {
        QStringList r;
        // Joins the label in column 0 and the outcome in column 1 of each of the four rows, for
        // example "Number=3".
        for (int rij = 0; rij < 4; ++rij) r << f.celtekst(0, rij) + QStringLiteral("=") + f.celtekst(1, rij);
        return r;
    }
    static QStringList items(const QComboBox& c)
    {
        QStringList r;
        for (int i = 0; i < c.count(); ++i) r << c.itemText(i);
        return r;
    }

    std::unique_ptr<Tppnform> venster;
    test::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(WeightedWindow, TheGridFollowsBothChoicesAndTheStatusBarTellsTheLastProblem)
{
    bool gezien = false;
    // The step captures local variables by reference. That works because trigger() below returns
    // only after the dialog has closed, while those variables still exist.
    bij<Tbesstafrekform>([&](Tbesstafrekform& f) {
        gezien = true;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Descriptive statistics"));
        EXPECT_EQ(f.Label6->text(), QStringLiteral("Descriptive statistics for frequency distributions"));
        // The Text variable and the column without values are left out. The weight list has the
        // same names after "no weights", so its indices are one higher.
        EXPECT_EQ(items(*f.ComboBox1), (QStringList{"score", "count", "half"}));
        EXPECT_EQ(items(*f.ComboBox2), (QStringList{"no weights", "score", "count", "half"}));
        EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
        EXPECT_EQ(f.ComboBox2->currentIndex(), 0);
        // Without a value variable there is nothing to show, so the grid stays hidden until the
        // first choice.
        EXPECT_FALSE(f.DrawGrid1->isVisible());

        kies(f.ComboBox1, "score");
        EXPECT_TRUE(f.DrawGrid1->isVisible());
        // Number is 3 although the third case is not selected.
        EXPECT_EQ(waarden(f), (QStringList{"Number=3", "Median=2.000", "Mean=2.000", "Spread (SD)=1.000"}));
        kies(f.ComboBox2, "count");
        // 1, 2, 3 with weights 1, 1, 2: sum of squares 23, so sqrt(2.75 / 3).
        EXPECT_EQ(waarden(f), (QStringList{"Number=4", "Median{class}=2.500", "Mean=2.250", "Spread (SD)=0.957"}));
        EXPECT_TRUE(f.StatusBar1->currentMessage().isEmpty());
        // Lets the pending repaints happen before the window is grabbed.
        QApplication::processEvents();
        f.grab().save(test::renderFolder("datawindow") + "/besstafrekform.png");

        kies(f.ComboBox2, "half");
        // Weights 1, 1.5, 2: the middle case is refused and 1 + 2 = 3 remains as the number.
        EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("Only integers are allowed at Frequency"));
        EXPECT_EQ(f.celtekst(1, 0), QStringLiteral("3")) << "the case weighing 1.5 is left out";
        // Also shows that the message left by the previous choice is cleared and not carried over.
        kies(f.ComboBox2, "score");
        EXPECT_FALSE(f.DrawGrid1->isVisible()) << "the same variable in both boxes";
        EXPECT_TRUE(f.StatusBar1->currentMessage().isEmpty());
        kies(f.ComboBox2, "no weights");
        EXPECT_TRUE(f.DrawGrid1->isVisible());
        // Closing the dialog is what lets the triggering call return.
        f.okbtn->click();
    });
    venster->actie(QStringLiteral("Centrummaten3"))->trigger();
    EXPECT_TRUE(gezien);

    // The toolbar's statistics button opens the same window.
    gezien = false;
    bij<Tbesstafrekform>([&](Tbesstafrekform& f) {
        gezien = true;
        f.okbtn->click();
    });
    // The flag was reset above, so a true value now can only come from this second opening.
    venster->knop(QStringLiteral("SpeedButton6"))->click();
    EXPECT_TRUE(gezien);
}

TEST_F(WeightedWindow, OutputSendsTheSixLinesToTheChosenDestinationAndWordToTheDocument)
{
    // Holds the files written during the test and is removed with them at its end, so the document
    // must be read before then.
    QTemporaryDir map;
    bestandenmap = map.path();
    woordform = std::make_unique<TwoordForm>();
    QStringList geopend;
    // Takes the place of opening the document: it records the path and reports success, so no
    // other program starts.
    woordform->opener = [&](const QString& p) {
        geopend << p;
        return true;
    };
    // Compared literally, including the two spaces after Spread; the "(SD)" of the grid label is
    // absent here.
    const QString regels = QStringLiteral(
        "Variable score\nFrequency count\nNumber 4\nMean 2.250\nMedian{class} 2.500\nSpread  0.957");
    bool uitvoervenster = false;
    bij<Tbesstafrekform>([&](Tbesstafrekform& f) {
        kies(f.ComboBox1, "score");
        kies(f.ComboBox2, "count");
        EXPECT_EQ(f.uitvoerregels().join('\n'), regels);
        // Set before the button is clicked, so the destination dialog must come up with this
        // choice. Accepting it unchanged puts the text on the clipboard.
        uitvoernaar = 2;
        // Scheduled from inside the outer step and before the click, since the click blocks until
        // the destination dialog is closed.
        bij<Tprintselform>([&](Tprintselform& p) {
            uitvoervenster = true;
            EXPECT_EQ(p.itemindex(), 2) << "the destination shown on entry";
            p.accept();
        });
        f.BitBtn4->click();
        EXPECT_TRUE(uitvoervenster);
        EXPECT_EQ(QApplication::clipboard()->text(), regels);
        f.BitBtn1->click();
        // The Word button leaves its own destination behind, replacing the 2 set above.
        EXPECT_EQ(uitvoernaar, 3);
        f.okbtn->click();
    });
    venster->actie(QStringLiteral("Centrummaten3"))->trigger();
    // Exactly one document: the clipboard output opened none. The assertion also guards front(),
    // which needs a non-empty list.
    ASSERT_EQ(geopend.size(), 1);
    const QByteArray xml = readZipEntry(geopend.front(), "content.xml");
    EXPECT_TRUE(xml.contains("Mean 2.250")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("Frequency count"));
}
