// The derived frequency columns from the data-plot window: the Options commands with their
// chooser and the column pop-up on the clicked column.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "shell/startglobals.h"
#include "testsupport.h"

using namespace pm;

namespace {

class FrequencyColumns : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        // Made without an owner, so TearDown has to delete the chooser itself.
        maakeenvarform(nullptr);
    }
    void TearDown() override
    {
        venster.reset();
        delete eenvarform.data();
        test::StartTest::TearDown();
    }
    // One column of the test set, with a value for each record. Every column needs at least as
    // many values as the first, which sets the number of records; a text column carries filler
    // numbers, because its records all get the text x.
    struct Kolom {
        const char* naam;
        std::int16_t soort;
        std::vector<long double> waarden;
        std::int16_t decimalen = 0;
    };
    Tppnform& open(std::vector<Kolom> kolommen)
    {
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        // All variables are added before the first record, and in the order given, so position c
        // means the same column in kolommen and in the variable list.
        for (const Kolom& k : kolommen) test::voegvariabeletoe(s, QString::fromLatin1(k.naam), k.soort, k.decimalen);
        for (std::size_t i = 0; i < kolommen.front().waarden.size(); ++i) {
            tpersoon& p = s.nieuwpersoon();
            for (int c = 0; c < static_cast<int>(kolommen.size()); ++c) {
                const Kolom& k = kolommen[static_cast<std::size_t>(c)];
                tvariabele& v = s.variabelen()[c];
                if (k.soort == soortNumber) test::zetreeel(s, v, p, k.waarden[i]);
                else if (k.soort == soortInteger) test::zetgeheel(s, v, p, static_cast<std::int32_t>(k.waarden[i]));
                else test::zettekst(s, v, p, QStringLiteral("x"));
            }
        }
        // Building the set may count as a change; starting from 0 lets a test see what the command
        // itself did.
        s.gewijzigd = 0;
        venster = std::make_unique<Tppnform>();
        // The plot mode is set before the window is prepared and shown.
        venster->zetplotmodus();
        venster->prepareform();
        venster->show();
        venster->setWindowState(Qt::WindowNoState);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    // The shown column of the variable named, its texts as the grid shows them.
    QStringList kolom(const QString& naam) const
    {
        // Searches the shown columns only, so a variable that exists but is not shown gives an
        // empty list and fails the comparison.
        QStringList r;
        for (const tvariabele* v : venster->toonvars())
            if (v->naam == naam)
                for (const tpersoon& p : huidigesetup->personen()) r << test::toon(*huidigesetup, *v, p);
        return r;
    }
    QString laatstekolom() const { return venster->toonvars().empty() ? QString() : venster->toonvars().back()->naam; }
    // Runs the item; a chooser that opens meanwhile is handed to opkiezer, or noted and cancelled.
    void kies(const char* item, std::function<void(Teenvarform&)> opkiezer = {})
    {
        kiezer = false;
        // Queued before the trigger, because a chooser blocks it until closed. When none opens,
        // the lambda leaves kiezer false without failing, as some tests expect just that.
        QTimer::singleShot(0, [this, opkiezer] {
            auto* d = qobject_cast<Teenvarform*>(QApplication::activeModalWidget());
            if (!d) return;
            kiezer = true;
            if (opkiezer) opkiezer(*d);
            if (d->isVisible()) d->reject();
        });
        venster->actie(QString::fromLatin1(item))->trigger();
        // Without a chooser the timer may still be waiting. Running it here keeps it from acting
        // on a window opened by a later step.
        QApplication::processEvents();
    }
    static QStringList items(const QListWidget& l)
    {
        QStringList t;
        for (int i = 0; i < l.count(); ++i) t << l.item(i)->text();
        return t;
    }

    std::unique_ptr<Tppnform> venster;
    bool kiezer = false;
    test::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(FrequencyColumns, OneSuitableVariableIsTakenAtOnceAndTheNewColumnShowsAtTheFarRight)
{
    // The text column and the one with -1 are unsuitable, which leaves count alone.
    open({{"count", soortInteger, {2, 3, 5}}, {"name", soortText, {0, 0, 0}}, {"change", soortNumber, {-1, 2, 4}}});
    // Starts on row 3, so that row 1 afterwards proves a move.
    venster->DrawGrid1->setCell(2, 3);
    kies("Kolompercentage1");
    EXPECT_FALSE(kiezer) << "one suitable variable: no chooser";
    EXPECT_EQ(laatstekolom(), QStringLiteral("% count"));
    // The total is 10, so 2, 3 and 5 become 20, 30 and 50 percent.
    EXPECT_EQ(kolom("% count"), (QStringList{"20.00", "30.00", "50.00"}));
    EXPECT_EQ(venster->DrawGrid1->Row(), 1) << "the first data row becomes current";
    EXPECT_EQ(huidigesetup->gewijzigd, 1);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FrequencyColumns, TheChooserOffersNoVariableWithANegativeValue)
{
    open({{"count", soortInteger, {2, 3, 5}}, {"weight", soortNumber, {1.5L, 1, 2}, 1}, {"change", soortNumber, {-1, 2, 4}}});
    for (const char* item : {"Cumulatievefrequentie1", "Cumulatievefrequentie3", "Kolompercentage1"}) {
        SCOPED_TRACE(item);
        const bool cumulatief = QLatin1String(item).startsWith(QLatin1String("Cumul"));
        kies(item, [cumulatief](Teenvarform& f) {
            EXPECT_EQ(f.windowTitle(), cumulatief ? QStringLiteral("Cumulative") : QStringLiteral("Relative frequency"));
            EXPECT_EQ(f.helpcontext, 315);
            const QStringList lijst = items(*f.ListBox1);
            EXPECT_FALSE(lijst.contains("change"));
            EXPECT_TRUE(lijst.contains("count") && lijst.contains("weight"));
            f.ListBox1->setCurrentRow(static_cast<int>(lijst.indexOf("count")));
            f.OKBtn->click();
        });
        EXPECT_TRUE(kiezer);
    }
    const tvarlist& lijst = huidigesetup->variabelen();
    // The first command adds behind the three given columns, so its result is at index 3.
    const tvariabele& cumul = lijst[3];
    EXPECT_EQ(cumul.naam, QStringLiteral("Cumul. count"));
    EXPECT_EQ(cumul.soort, soortInteger) << "an Integer source gives an Integer variable";
    // Running sums: 2, 2 + 3 = 5, 5 + 5 = 10. The next check has them as percentages of the total
    // 10.
    EXPECT_EQ(kolom("Cumul. count"), (QStringList{"2", "5", "10"}));
    EXPECT_EQ(kolom("Cumul.% count"), (QStringList{"20.00", "50.00", "100.00"}));
    EXPECT_EQ(kolom("% count"), (QStringList{"20.00", "30.00", "50.00"}));
    EXPECT_EQ(laatstekolom(), QStringLiteral("% count"));

    // Cancel adds nothing.
    kies("Cumulatievefrequentie1");
    // Without steps of its own, kies cancels the chooser. The list keeps its three given and three
    // added variables.
    EXPECT_TRUE(kiezer);
    EXPECT_EQ(lijst.Count(), 6);
}

TEST_F(FrequencyColumns, ThePopUpWorksOnTheClickedColumnWithoutAnyCheck)
{
    open({{"count", soortInteger, {2, 3, 5}}, {"change", soortNumber, {-1, 2, 4}, 1}});
    TDrawGrid& g = *venster->DrawGrid1;
    // The values -1, 2 and 4 add up to 5: the shares are -20, 40 and 80 percent, the running sums
    // -1, 1 and 5, and those sums in percent -20, 20 and 100. The sums show the one decimal of the
    // source, the percentages two.
    const struct {
        const char* item;
        const char* nieuw;
        QStringList waarden;
    } gevallen[] = {
        {"Relatievefrequentie1", "% change", {"-20.00", "40.00", "80.00"}},
        {"Cumulatievefrequentie2", "Cumul. change", {"-1.0", "1.0", "5.0"}},
        {"Cumfrequentie1", "Cumul.% change", {"-20.00", "20.00", "100.00"}},
    };
    for (const auto& g2 : gevallen) {
        SCOPED_TRACE(g2.item);
        // Row 0 is the heading, and grid column 2 holds the second variable. New columns come at
        // the far right, so change stays in this place on every round.
        QTest::mouseClick(g.viewport(), Qt::RightButton, {}, g.CellRect(2, 0).center());
        ASSERT_TRUE(venster->PopupMenu1->isVisible());
        QAction* a = venster->actie(QString::fromLatin1(g2.item));
        EXPECT_TRUE(a->isVisible());
        a->trigger();
        // Triggering an action from code does not close the menu it belongs to.
        venster->PopupMenu1->hide();
        QApplication::processEvents();
        EXPECT_EQ(laatstekolom(), QString::fromLatin1(g2.nieuw));
        EXPECT_EQ(kolom(QString::fromLatin1(g2.nieuw)), g2.waarden);
        // Each command brings a new variable list, so the reference is resolved against the
        // present one and has to name change there, not the added column.
        const tvariabele* k = venster->kolomvar.in(huidigesetup->variabelen());
        ASSERT_NE(k, nullptr) << "the clicked column names the source's copy";
        EXPECT_EQ(k, &huidigesetup->variabelen()[1]);
    }
    EXPECT_FALSE(kiezer);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FrequencyColumns, NoSuitableVariableWarnsAndAddsNothing)
{
    // Text is unsuitable, and so is a column with a negative value, so nothing is left to offer.
    open({{"name", soortText, {0, 0}}, {"change", soortNumber, {-1, 2}}});
    for (const char* item : {"Kolompercentage1", "Cumulatievefrequentie1", "Cumulatievefrequentie3"}) {
        SCOPED_TRACE(item);
        kies(item);
        EXPECT_FALSE(kiezer);
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("variables not suitable"));
        EXPECT_EQ(dialogs.shown().back().soort, mtWarning);
    }
    EXPECT_EQ(huidigesetup->variabelen().Count(), 2);
    // A refused command must not mark the set as changed.
    EXPECT_EQ(huidigesetup->gewijzigd, 0);
}
