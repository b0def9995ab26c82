// The Bayes window offscreen, opened through menu code 6015 with scripted file dialogs and
// messages: the frame (pages, tool bar, files, info, reopening) and the categories table
// (editing as the user types, insertion and deletion, what may be selected) and a render.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/help.h"
#include "core/vars.h"
#include "probability/bayescat.h"
#include "probability/gui/bayesform.h"
#include "scriptedfiledialogs.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"
#include "bayesvenster.h"

namespace pm {
namespace {

// Opens code 6015 and runs the test body on the window while the launcher shows it; the run's
// category list and distribution object stay.
void metvenster(const std::function<void(Tbayesform&)>& test) { bayestest::metvenster({1000, 700}, false, test); }
// A fresh run: no list and no distribution object yet.
void nieuwerun()
{
    // With both objects gone the window makes its own defaults on opening. A test that wants other
    // categories puts its list in after this call and before the window opens, because an existing
    // list is kept.
    bayescategorieen.reset();
    bayesverdeling.reset();
}

// Prior and likelihood are given as texts, as a user would type them, so "1/4" stays a fraction.
// berekenen runs before the list is handed out, so sums and posteriors are already filled in when
// the window or a file gets it.
std::unique_ptr<tbayescatlist> lijst(std::initializer_list<std::tuple<const char*, const char*, const char*>> rijen)
{
    auto l = tbayescatlist::leeg();
    for (const auto& [naam, prior, likelihood] : rijen) {
        auto c = std::make_unique<tbayescat>();
        c->prior.zettekst(QString::fromUtf8(prior));
        c->likelihood.zettekst(QString::fromUtf8(likelihood));
        l->namen.push_back({QString::fromUtf8(naam), std::move(c)});
    }
    l->berekenen();
    return l;
}

QString cel(Tbayesform& f, int rij, int kolom)
{
    // The headings are row 0 of the model, so the first category is row 1 and the sums stand in
    // row aantal() + 1. Note the order, row before column.
    return f.DrawGrid1->model()->index(rij, kolom).data().toString();
}

QStringList rijtekst(Tbayesform& f, int rij)
{
    QStringList r;
    for (int k = 0; k < 6; ++k)
        r << cel(f, rij, k);
    return r;
}

void naarcategorieen(Tbayesform& f)
{
    f.PageControl1->setCurrentIndex(1);
    // The page has to be laid out before midden can ask for the place of a cell.
    QApplication::processEvents();
}

QPoint midden(Tbayesform& f, int rij, int kolom)
{
    // visualRect is in coordinates of the viewport, so clicks at this point must be sent to the
    // viewport and not to the grid itself.
    return f.DrawGrid1->visualRect(f.DrawGrid1->model()->index(rij, kolom)).center();
}

// Starts the cell editor on (rij, kolom) as a click and a key would.
QLineEdit* bewerk(Tbayesform& f, int rij, int kolom)
{
    QTest::mouseClick(f.DrawGrid1->viewport(), Qt::LeftButton, {}, midden(f, rij, kolom));
    QTest::keyClick(f.DrawGrid1, Qt::Key_F2);
    QApplication::processEvents();
    // An open cell editor is a child of the viewport. The result is null when no editor opened, so
    // callers check it before typing.
    return f.DrawGrid1->viewport()->findChild<QLineEdit*>();
}

TEST(BayesVenster, FirstOpeningAndToolBar)
{
    nieuwerun();
    metvenster([](Tbayesform& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Bayes"));
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        const QStringList tabs = {"Proportion", "Categories", "Discrete", "Decide under uncertainty", "Two sided",
                                  "Normal distribution"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(f.PageControl1->tabText(i), tabs[i]);
        EXPECT_FALSE(f.openButton11->isEnabled());
        EXPECT_FALSE(f.SpeedButton4->isEnabled());
        // Page 1 occurs twice, so the buttons must come on again after having gone off. The list
        // ends at 0, the page the window opened on.
        for (int k : {1, 2, 3, 1, 4, 5, 0}) {
            SCOPED_TRACE(k);
            f.PageControl1->setCurrentIndex(k);
            EXPECT_EQ(f.openButton11->isEnabled(), k == 1);
            EXPECT_EQ(f.SpeedButton4->isEnabled(), k == 1);
        }
        EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("'Normal'"));
        EXPECT_EQ(f.ComboBox2->currentIndex(), 1);
        EXPECT_EQ(f.Label20->text(), QStringLiteral("Linear "));
        EXPECT_EQ(f.studentverdeling.soort, 6);
        EXPECT_EQ(f.chikwadraatverdeling.soort, 7);
        EXPECT_EQ(f.priorexponentieel1.soort, 5);
        EXPECT_EQ(f.schuifdiscreethoog.waarde, 35.0L);
        EXPECT_EQ(f.schuifproportielaag.waarde, 0.05L);
        EXPECT_TRUE(f.voorbereid);

        const QString oudadres = hulpadres;
        // The help settings are globals shared by all tests, so they are set aside here and put
        // back below.
        auto oudsysteem = std::move(helpsysteem);
        hulpadres = QStringLiteral("https://help.example/pages/");
        QStringList geopend;
        // The opener records the target instead of opening a browser. It refers to the local
        // geopend, so it must be taken out again before this body ends.
        auto oud = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
        f.infobutton->click();
        zethulpopener(oud);
        hulpadres = oudadres;
        helpsysteem = std::move(oudsysteem);
        // The ASSERT comes after everything has been restored; placed earlier, a failure would
        // return and leave the changed globals to the next test.
        ASSERT_EQ(geopend.size(), 1);
        EXPECT_TRUE(geopend[0].contains(QStringLiteral("bayes"))) << geopend[0].toStdString();
    });
}

TEST(BayesVenster, InfoShowsTheThreeLinesAtTheClientPoint)
{
    nieuwerun();
    metvenster([](Tbayesform& f) {
        // A different button from the infobutton of the previous test: that one opens the help
        // page, this one shows the balloon.
        f.inforbutton->click();
        QApplication::processEvents();
        const QStringList regels = f.shintalgemeen->tekst().split(QChar('\n'));
        ASSERT_EQ(regels.size(), 3);
        EXPECT_TRUE(regels[0].startsWith(QStringLiteral("Bayesian statistics uses a different paradigm")));
        EXPECT_TRUE(regels[1].endsWith(QStringLiteral("for each value of the parameter. ")));
        EXPECT_EQ(regels[2], QStringLiteral("The a priori distribution together with the likelihood function gives the "
                                            "a posteriori distribution. The law of Bayes is used here."));
        EXPECT_TRUE(f.shintalgemeen->isVisible());
        // The balloon is a window of its own with a position on the screen, so the point in the
        // Bayes window has to be mapped to the screen first.
        EXPECT_EQ(f.shintalgemeen->pos(), f.mapToGlobal(QPoint(350, 350)));
    });
}

TEST(BayesVenster, OpenAndSaveDialogs)
{
    nieuwerun();
    QTemporaryDir map;
    const QString naam = map.filePath(QStringLiteral("ziek"));
    const QString oudemap = bestandenmap;
    // Both dialogs should start in this folder until a file name is known. The old folder is put
    // back after the window has closed, also when an ASSERT ends the body early.
    bestandenmap = map.path();
    metvenster([&](Tbayesform& f) {
        naarcategorieen(f);
        test::ScriptedDialogs meldingen;
        test::ScriptedFileDialogs dialogen;
        tbayescatlist* voor = bayescategorieen.get();
        // Each answer has to be queued before the click that asks for it, because the click runs
        // the dialog to its end.
        dialogen.cancel();
        f.openButton11->click();
        dialogen.cancel();
        f.SpeedButton4->click();
        EXPECT_EQ(bayescategorieen.get(), voor);
        EXPECT_TRUE(f.OpenDialog1naam.isEmpty());
        EXPECT_TRUE(f.SaveDialog1naam.isEmpty());
        EXPECT_EQ(dialogen.asked()[0].begin, map.path());
        EXPECT_EQ(dialogen.asked()[1].begin, map.path());

        // The name is given without an extension and the file must still appear as ziek.bayes.
        dialogen.choose(naam);
        f.SpeedButton4->click();
        ASSERT_TRUE(QFile::exists(naam + QStringLiteral(".bayes")));
        dialogen.choose(naam + QStringLiteral(".bayes"));
        f.openButton11->click();
        // Two cancelled dialogs, one save and one open. The last, number 3, must begin at the file
        // that was just saved.
        ASSERT_EQ(dialogen.asked().size(), 4u);
        for (const tbestandsvraag& v : dialogen.asked()) {
            EXPECT_EQ(v.standaardextensie, QStringLiteral("bayes"));
            EXPECT_TRUE(v.filter.isEmpty());
        }
        EXPECT_EQ(dialogen.asked()[3].begin, naam + QStringLiteral(".bayes"));
        // Opening puts a new list object in place of the old one. The name "Disease" shows that
        // the default table survived being written and read back.
        EXPECT_NE(bayescategorieen.get(), voor);
        EXPECT_EQ(cel(f, 1, 1), QStringLiteral("Disease"));

        // A list opened from elsewhere is proposed for saving.
        const QString ander = map.filePath(QStringLiteral("ander.bayes"));
        ASSERT_TRUE(lijst({{"A", "1/2", "1"}, {"B", "1/2", "0"}})->schrijf(ander));
        dialogen.choose(ander);
        f.openButton11->click();
        dialogen.cancel();
        f.SpeedButton4->click();
        EXPECT_EQ(dialogen.asked().back().begin, ander);
        EXPECT_EQ(cel(f, 2, 1), QStringLiteral("B"));
        EXPECT_TRUE(meldingen.shown().empty());
    });
    bestandenmap = oudemap;
}

TEST(BayesVenster, DamagedOrMissingFileKeepsTheList)
{
    nieuwerun();
    QTemporaryDir map;
    const QString kapot = map.filePath(QStringLiteral("kapot.bayes"));
    {
        QFile f(kapot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray b;
        // The length is passed because the text holds zero bytes; without it the copy would stop
        // at the first one. With the 92 zeros after it the file is 100 bytes long.
        b.append("\x02\x00\x00\x00\xe8\x03\x00\x00", 8);
        b.append(92, '\0');
        f.write(b);
    }
    // The second name was never written, so it stands for a missing file. Both passes use the list
    // made by the first window, since nieuwerun is called only once.
    for (const QString& naam : {kapot, map.filePath(QStringLiteral("weg.bayes"))}) {
        SCOPED_TRACE(naam.toStdString());
        metvenster([&](Tbayesform& f) {
            naarcategorieen(f);
            const QStringList voor = rijtekst(f, 1);
            tbayescatlist* lijstvoor = bayescategorieen.get();
            test::ScriptedDialogs meldingen;
            test::ScriptedFileDialogs dialogen;
            dialogen.choose(naam);
            f.openButton11->click();
            ASSERT_EQ(meldingen.shown().size(), 1u);
            EXPECT_TRUE(meldingen.lastText().contains(naam));
            EXPECT_EQ(bayescategorieen.get(), lijstvoor);
            EXPECT_EQ(rijtekst(f, 1), voor);
            // A file that could not be read must not be proposed as the name to save under.
            EXPECT_TRUE(f.SaveDialog1naam.isEmpty());
        });
    }
}

TEST(BayesVenster, FailedSaveNamesTheFile)
{
    nieuwerun();
    QTemporaryDir map;
    // The folders geen/map do not exist, so the file cannot be created.
    const QString naam = map.filePath(QStringLiteral("geen/map/x.bayes"));
    metvenster([&](Tbayesform& f) {
        naarcategorieen(f);
        test::ScriptedDialogs meldingen;
        test::ScriptedFileDialogs dialogen;
        dialogen.choose(naam);
        f.SpeedButton4->click();
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_TRUE(meldingen.lastText().contains(naam));
        // The failed name must not turn up in the open dialog either, and the two default
        // categories are still there.
        EXPECT_TRUE(f.OpenDialog1naam.isEmpty());
        EXPECT_EQ(bayescategorieen->aantal(), 2);
    });
}

TEST(BayesVenster, ReopeningKeepsModelsAndGetsTheDefaults)
{
    nieuwerun();
    tbayescatlist* lijst1 = nullptr;
    tbayesdist* dist1 = nullptr;
    long double vorm = 0;
    // The list and the distribution live outside the window, so they and the changes made in them
    // must outlast it. What is set in the spin edits and combo boxes belongs to the window and has
    // to be back at its default the second time.
    metvenster([&](Tbayesform& f) {
        lijst1 = bayescategorieen.get();
        dist1 = bayesverdeling.get();
        // 99 is only a mark, to be recognised after reopening.
        bayesverdeling->eigenprior[3] = 99;
        // The index is negative because this table also runs to the left of zero. The value is
        // only remembered here, to be compared later.
        vorm = bayesverdeling->eigenlikelihood[-80];
        naarcategorieen(f);
        f.DrawGrid1SetEditText(1, 1, QStringLiteral("Flu"));
        f.PageControl1->setCurrentIndex(3);
        f.RVSpinEditprior->setValue(2.5L);
        f.ComboBox1->setCurrentIndex(5);
    });
    metvenster([&](Tbayesform& f) {
        EXPECT_EQ(bayescategorieen.get(), lijst1);
        EXPECT_EQ(bayesverdeling.get(), dist1);
        EXPECT_EQ(bayesverdeling->eigenprior[3], 99);
        EXPECT_EQ(bayesverdeling->eigenlikelihood[-80], vorm);
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        EXPECT_EQ(f.RVSpinEditprior->value(), 0.1L);
        EXPECT_EQ(f.RVSpinEditprior1->value(), 0.1L);
        EXPECT_EQ(f.RVSpinEditprior2->value(), 0.08L);
        EXPECT_EQ(f.ComboBox1->currentIndex(), 1);
        EXPECT_FALSE(f.openButton11->isEnabled());
        naarcategorieen(f);
        EXPECT_EQ(cel(f, 1, 1), QStringLiteral("Flu"));
    });
}

TEST(BayesCategorieen, DefaultTable)
{
    nieuwerun();
    metvenster([](Tbayesform& f) {
        naarcategorieen(f);
        EXPECT_EQ(f.DrawGrid1->model()->rowCount(), 4);
        EXPECT_EQ(rijtekst(f, 0), (QStringList{"No.", "Categorie", "Priror", "Likelihood", "Product", "Posterior"}));
        // 0.01 * 0.9 = 0.009 and 0.99 * 0.09 = 0.0891, together 0.0981. The posteriors are 0.009 /
        // 0.0981 = 0.092 and 0.0891 / 0.0981 = 0.908, all shown to three decimals. Likelihoods
        // have no meaningful sum, so that cell in the last row is empty.
        EXPECT_EQ(rijtekst(f, 1), (QStringList{"1", "Disease", "0.01", "0.9", "0.009", "0.092"}));
        EXPECT_EQ(rijtekst(f, 2), (QStringList{"2", "No disease", "0.99", "0.09", "0.089", "0.908"}));
        EXPECT_EQ(rijtekst(f, 3), (QStringList{"", "Sum", "1", "", "0.098", "1"}));
        const int breedtes[] = {89, 128, 128, 128, 128, 128};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(f.DrawGrid1->columnWidth(k), breedtes[k]);
    });
}

TEST(BayesCategorieen, TypingRecomputesAfterEveryKey)
{
    nieuwerun();
    bayescategorieen = lijst({{"a", "1/4", "2/5"}, {"b", "3/4", "1/5"}});
    metvenster([](Tbayesform& f) {
        naarcategorieen(f);
        QLineEdit* e = bewerk(f, 1, 2);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text(), QStringLiteral("1/4"));
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        struct stap {
            char toets;
            const char* som;
            bool getoond;
        };
        // "0." may read as a whole or a decimal; either way the sum is 3/4 in value.
        const stap stappen[] = {{'0', "3/4", false}, {'.', nullptr, false}, {'2', "0.95", false}, {'5', "1", true}};
        for (const stap& s : stappen) {
            SCOPED_TRACE(s.toets);
            QTest::keyClick(e, s.toets);
            if (s.som) {
                EXPECT_EQ(cel(f, 3, 2), QString::fromLatin1(s.som));
            }
            for (int rij : {1, 2, 3}) {
                for (int k : {4, 5}) {
                    EXPECT_EQ(cel(f, rij, k).isEmpty(), !s.getoond);
                }
            }
        }
        EXPECT_EQ(cel(f, 1, 4), QStringLiteral("0.1"));
        // The table is recomputed while the editor is open, and that must not change what the user
        // is typing.
        EXPECT_EQ(e->text(), QStringLiteral("0.25"));
    });
}

TEST(BayesCategorieen, NameChangeRecomputesNothing)
{
    nieuwerun();
    bayescategorieen = lijst({{"a", "1/4", "2/5"}, {"b", "3/4", "1/5"}});
    metvenster([](Tbayesform& f) {
        naarcategorieen(f);
        // A stale text would be remade by any computation.
        bayescategorieen->productsom.toontekst = QStringLiteral("stale");
        QLineEdit* e = bewerk(f, 2, 1);
        ASSERT_NE(e, nullptr);
        // The editor may open with its text selected, and typing would then replace the "b".
        // Moving to the end without selecting makes the key add to it.
        e->end(false);
        QTest::keyClicks(e, QStringLiteral("x"));
        EXPECT_EQ(bayescategorieen->namen[1].naam, QStringLiteral("bx"));
        // Row 3 is the sums row and column 4 the product, so this cell shows the planted text for
        // as long as nothing is computed.
        EXPECT_EQ(cel(f, 3, 4), QStringLiteral("stale"));
    });
}

TEST(BayesCategorieen, InsertAndDelete)
{
    nieuwerun();
    bayescategorieen = lijst({{"a", "1/4", "2/5"}, {"b", "3/4", "1/5"}});
    metvenster([](Tbayesform& f) {
        naarcategorieen(f);
        QTest::mouseClick(f.DrawGrid1->viewport(), Qt::LeftButton, {}, midden(f, 2, 1));
        f.BitBtn1->click();
        ASSERT_EQ(bayescategorieen->aantal(), 3);
        // An empty prior counts as 0: the row's product and posterior are 0, the sum of the priors
        // stays 1 and the results stay visible. The posterior of "a" is 0.1 / 0.25 = 0.4.
        EXPECT_EQ(rijtekst(f, 3), (QStringList{"3", "", "", "", "0", "0"}));
        EXPECT_EQ(cel(f, 4, 2), QStringLiteral("1"));
        EXPECT_EQ(cel(f, 1, 5), QStringLiteral("0.4"));

        QTest::mouseClick(f.DrawGrid1->viewport(), Qt::LeftButton, {}, midden(f, 2, 1));
        // This button inserts in front of the selected row, so "b" moves from row 2 to row 3.
        f.BitBtn2->click();
        ASSERT_EQ(bayescategorieen->aantal(), 4);
        EXPECT_EQ(cel(f, 1, 1), QStringLiteral("a"));
        EXPECT_EQ(cel(f, 2, 1), QString());
        EXPECT_EQ(cel(f, 3, 1), QStringLiteral("b"));

        // Deleting the last category row leaves the selection on a category.
        QTest::mouseClick(f.DrawGrid1->viewport(), Qt::LeftButton, {}, midden(f, 4, 2));
        f.BitBtn3->click();
        ASSERT_EQ(bayescategorieen->aantal(), 3);
        // The selected row 4 is gone, and row 4 is now the sums row, which may not be selected; so
        // the selection goes to row 3. The insertion that follows relies on it.
        EXPECT_EQ(f.DrawGrid1->currentIndex().row(), 3);
        f.BitBtn1->click();
        ASSERT_EQ(bayescategorieen->aantal(), 4);
        EXPECT_EQ(cel(f, 4, 0), QStringLiteral("4"));
        EXPECT_EQ(cel(f, 5, 1), QStringLiteral("Sum"));
    });
}

TEST(BayesCategorieen, DeleteKeepsTheLastCategory)
{
    nieuwerun();
    bayescategorieen = lijst({{"only", "1", "1/2"}});
    metvenster([](Tbayesform& f) {
        naarcategorieen(f);
        QTest::mouseClick(f.DrawGrid1->viewport(), Qt::LeftButton, {}, midden(f, 1, 1));
        // The button has no effect on a single category, so the list cannot become empty this way.
        f.BitBtn3->click();
        ASSERT_EQ(bayescategorieen->aantal(), 1);
        EXPECT_EQ(cel(f, 1, 1), QStringLiteral("only"));
    });
}

TEST(BayesCategorieen, InvalidPriorShowsRedWithItsTooltip)
{
    nieuwerun();
    bayescategorieen = lijst({{"a", "1/4", "2/5"}, {"b", "3/4", "1/5"}});
    metvenster([](Tbayesform& f) {
        naarcategorieen(f);
        test::ScriptedDialogs meldingen;
        QLineEdit* e = bewerk(f, 1, 2);
        ASSERT_NE(e, nullptr);
        e->selectAll();
        // The keys arrive one by one, so the prior passes through "1", a valid number, and "1/",
        // which is not, before it ends as "1/x".
        QTest::keyClicks(e, QStringLiteral("1/x"));
        // "1/" and "1/x" do not read: the prior holds no number, not the 1 typed first, so
        // there is no sum of the priors and nothing is computed from them.
        EXPECT_EQ(cel(f, 3, 2), QString());
        EXPECT_FALSE(bayescategorieen->priorsomeen);
        EXPECT_EQ(cel(f, 1, 4), QString());
        EXPECT_EQ(cel(f, 1, 2), QStringLiteral("1/x"));
        EXPECT_EQ(f.DrawGrid1->model()->index(1, 2).data(Qt::ToolTipRole).toString(),
                  QStringLiteral("1/x is not a valid number"));
        // Only the cell that is wrong has a tooltip, and no message box may interrupt the typing.
        EXPECT_FALSE(f.DrawGrid1->model()->index(1, 3).data(Qt::ToolTipRole).isValid());
        EXPECT_TRUE(meldingen.shown().empty());
        f.DrawGrid1->setFocus();
        // Moving to another cell closes the editor and takes the selection away, so that the
        // picture shows the cell as the grid itself paints it.
        f.DrawGrid1->setCurrentIndex(f.DrawGrid1->model()->index(2, 1));
        QApplication::processEvents();
        const QRect vak = f.DrawGrid1->visualRect(f.DrawGrid1->model()->index(1, 2));
        const QImage beeld = f.DrawGrid1->viewport()->grab(vak).toImage();
        int rood = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x) {
                const QColor c = beeld.pixelColor(x, y);
                // Smoothed letters also have paler pixels at their edges, so only clearly red ones
                // are counted and a handful is enough.
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    ++rood;
            }
        EXPECT_GT(rood, 5);
    });
}

TEST(BayesCategorieen, OnlyNamePriorAndLikelihoodCanBeSelected)
{
    nieuwerun();
    metvenster([](Tbayesform& f) {
        naarcategorieen(f);
        // This cell may be selected, and it is the state every refused click must leave as it was.
        // The check on its row makes sure that the starting click worked.
        QTest::mouseClick(f.DrawGrid1->viewport(), Qt::LeftButton, {}, midden(f, 2, 3));
        const QModelIndex was = f.DrawGrid1->currentIndex();
        ASSERT_EQ(was.row(), 2);
        // In order: the number, product and posterior columns, two headings and two cells of the
        // sums row.
        const std::pair<int, int> cellen[] = {{1, 0}, {1, 4}, {2, 5}, {0, 1}, {0, 2}, {3, 1}, {3, 2}};
        for (const auto& [rij, kolom] : cellen) {
            // The trace shows row and column as two digits: 31 is row 3, column 1.
            SCOPED_TRACE(rij * 10 + kolom);
            QTest::mouseClick(f.DrawGrid1->viewport(), Qt::LeftButton, {}, midden(f, rij, kolom));
            // A double click is tried as well, because it could open an editor where a single
            // click only selects.
            QTest::mouseDClick(f.DrawGrid1->viewport(), Qt::LeftButton, {}, midden(f, rij, kolom));
            EXPECT_EQ(f.DrawGrid1->currentIndex(), was);
            EXPECT_EQ(f.DrawGrid1->viewport()->findChild<QLineEdit*>(), nullptr);
        }
        // Nor by the keys: down from the last category stays off the sums row.
        QTest::keyClick(f.DrawGrid1, Qt::Key_Down);
        EXPECT_EQ(f.DrawGrid1->currentIndex(), was);
    });
}

TEST(BayesCategorieen, Render)
{
    nieuwerun();
    bayescategorieen = lijst({{"Red", "1/4", "2/5"}, {"Blue", "3/4", "1/5"}});
    metvenster([](Tbayesform& f) {
        naarcategorieen(f);
        // Clearing the current cell keeps the selection colour out of the picture.
        f.DrawGrid1->setCurrentIndex(QModelIndex());
        QApplication::processEvents();
        const QImage beeld = f.TabSheet6->grab().toImage();
        EXPECT_TRUE(beeld.save(test::renderFolder(QStringLiteral("probability")) + QStringLiteral("/bayes-categories.png")));
        // With only fractions as input the results are fractions too: 1/4 * 2/5 + 3/4 * 1/5 = 1/10
        // + 3/20 = 1/4, and the posterior of Blue is 3/20 divided by 1/4, which is 3/5.
        EXPECT_EQ(cel(f, 3, 4), QStringLiteral("1/4"));
        EXPECT_EQ(cel(f, 2, 5), QStringLiteral("3/5"));
    });
}

} // namespace
} // namespace pm
