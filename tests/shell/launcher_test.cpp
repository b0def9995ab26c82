/*
 * Runs the start of the program without its real windows: choosing a profile, switching between
 * the two data windows and saving a changed data set. The tests set the shared globals, call one
 * launcher function and then look at what the globals hold. A callback given to
 * zetdatavensterstart stands in for the data window and returns its result, while message boxes
 * and file dialogs get their answers in advance. Much of the checking is about which data set sits
 * in huidigesetup and which in tweedesetup, during a window and after it.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#include "core/dialogform.h"
#include "gewonegebruiker.h"
#include "platform/desktop/folders.h"
#include "scriptedfiledialogs.h"
#include "shell/parameters.h"
#include "startglobals.h"

using namespace pm;

namespace {

// Gives each test a temporary folder of its own, which is removed with its files when the fixture
// is destroyed.
class Launcher : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // folder that could not be made.
        ASSERT_TRUE(map.isValid());
    }
    void TearDown() override
    {
        // The callbacks set by the tests capture local variables by reference, which are gone once
        // the test body ends, so the callback is cleared here.
        zetdatavensterstart({});
        test::StartTest::TearDown();
    }
    QString databestand(const QString& naam)
    {
        const QString pad = map.filePath(naam);
        test::maakdatabestand(pad);
        return pad;
    }
    QTemporaryDir map;
};

} // namespace

TEST_F(Launcher, KiesprofielChoosesTheFolderForOwnFiles)
{
    struct Geval {
        const char* naam;
        const char* plek;
        const char* document;
        QString verwacht;
    };
    // Shows the order of preference: the profile's folder wins even when a document folder is set,
    // and the program's folder comes last. A relative path is kept as it is.
    const Geval gevallen[] = {
        {"the profile's folder, as written", "eigen/map", "/elders/", QStringLiteral("eigen/map")},
        {"else the document's folder", "", "/elders/", QStringLiteral("/elders/")},
        {"else the program's folder", "", "", programmamap()},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        instellijst->items(0)->set_plekbestanden = QString::fromUtf8(g.plek);
        documentmap = QString::fromUtf8(g.document);
        kiesprofiel(0);
        EXPECT_EQ(bestandenmap, g.verwacht);
    }
}

// Installed, the program's folder cannot be written: the own files and the four shared dialogs
// start in the user's documents folder instead.
TEST_F(Launcher, AProgramFolderThatCannotBeWrittenGivesTheUsersDocuments)
{
    QTemporaryDir thuis;
    test::openvooranderen(thuis.path(), true);
    // With both of these empty the choice falls through to the program's folder, the case this
    // test needs.
    instellijst->items(0)->set_plekbestanden.clear();
    documentmap.clear();
    // The work inside returns a single string, either the marker or the five folders joined by a
    // bar, and the checks are made on it afterwards.
    const QString gezien = test::alsgewonegebruiker([&] { return test::metthuis(thuis.path(), [&] {
        if (folderWritable(programmamap()))
            return QStringLiteral("(writable)");
        kiesprofiel(0);
        leesparameters();
        QStringList uit{bestandenmap};
        for (const tgedeeldedialoog* d : {&dialogform->kwsOpenDialog, &dialogform->kwsSaveDialog,
                                          &dialogform->txtOpenDialog, &dialogform->txtSaveDialog})
            uit << d->InitialDir;
        return uit.join('|');
    }); });
    if (gezien == QLatin1String("(writable)"))
        GTEST_SKIP() << "the test's own program folder can be written by the user who runs it";
    const QString eigen = QDir::cleanPath(thuis.path()) + "/Documents";
    // Five copies, for bestandenmap and the four dialogs, so one folder that differs is enough to
    // fail.
    EXPECT_EQ(gezien.toStdString(), QStringList(5, eigen).join('|').toStdString());
}

TEST_F(Launcher, KiesprofielReadsTheProfilesDataSets)
{
    // Added behind the profile that is already there, which makes it number 1.
    auto tweede = tinstelobject::create();
    tweede->bestand = databestand(QStringLiteral("analyse.kws"));
    tweede->bestanddataplot = databestand(QStringLiteral("plot.kws"));
    instellijst->add(tweede);

    kiesprofiel(1);
    EXPECT_EQ(instelling, tweede);
    ASSERT_TRUE(huidigesetup && tweedesetup);
    EXPECT_EQ(huidigesetup->bestandsnaam, QStringLiteral("analyse.kws"));
    EXPECT_EQ(tweedesetup->bestandsnaam, QStringLiteral("plot.kws"));
    EXPECT_TRUE(startbestandengeladen);

    // A data set from the command line is kept; the data-plot file is read again.
    const tsetup* eerder = huidigesetup.get();
    tweedesetup.reset();
    kiesprofiel(1);
    EXPECT_EQ(huidigesetup.get(), eerder);
    EXPECT_TRUE(tweedesetup);
}

TEST_F(Launcher, KiesprofielPassesOverMissingFilesAndReportsDamagedOnes)
{
    auto p = instellijst->items(0);
    // Neither file is ever created, so both paths lead nowhere.
    p->bestand = map.filePath(QStringLiteral("weg.kws"));
    p->bestanddataplot = map.filePath(QStringLiteral("weg2.kws"));
    {
        // The inner block ends this recorder before the next one is made, so the messages of the
        // two parts are counted apart.
        test::ScriptedDialogs dialogs;
        kiesprofiel(0);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_FALSE(huidigesetup || tweedesetup || startbestandengeladen);
    }
    QFile kapot(map.filePath(QStringLiteral("kapot.kws")));
    kapot.open(QIODevice::WriteOnly);
    kapot.write("rubbish");
    kapot.close();
    p->bestand = kapot.fileName();
    test::ScriptedDialogs dialogs;
    kiesprofiel(0);
    // The data-plot file is still missing, and that is passed over silently, so the one message
    // comes from the damaged file.
    EXPECT_EQ(dialogs.shown().size(), 1u);
    // Unlike a missing file, a damaged one does leave a data set behind, but one without
    // variables.
    ASSERT_TRUE(huidigesetup);
    EXPECT_EQ(huidigesetup->variabelen().Count(), 0);
}

namespace {
// What the data window saw each time it was shown.
struct Opening {
    bool dataplot;
    // Kept only to compare addresses; the set itself belongs to the launcher's globals.
    const tsetup* set;
    bool multipunt, labels, indeling;
};
} // namespace

TEST_F(Launcher, DataWindowsSwitchOnResult30AndPutTheSetsBack)
{
    std::vector<Opening> gezien;
    // One result for each opening: analysis, data plot, analysis again, and then mrOk ends the
    // round. A fourth opening would find the list empty.
    std::vector<int> resultaten = {mrAnderedataset, mrAnderedataset, mrOk};
    // Moved into huidigesetup during the data-plot opening, so its address is noted first to
    // recognise it at the end.
    auto vervanger = std::make_unique<tsetup>();
    const tsetup* vervangen = vervanger.get();
    zetdatavensterstart([&](bool dataplot) {
        gezien.push_back({dataplot, huidigesetup.get(), instelling->aan(sw::selbol_multipunt),
                          instelling->aan(sw::selbol_labels), instelling->aan(sw::selbol_indeling)});
        if (dataplot) huidigesetup = std::move(vervanger); // a file opened in the data-plot window
        const int r = resultaten.front();
        resultaten.erase(resultaten.begin());
        return r;
    });
    instelling->zetschakelaar(sw::selbol_multipunt, true);
    instelling->zetschakelaar(sw::selbol_labels, true);
    instelling->zetschakelaar(sw::selbol_indeling, false);

    startenppn();

    ASSERT_EQ(gezien.size(), 3u);
    const tsetup* analyse = gezien[0].set;
    ASSERT_NE(analyse, nullptr) << "an empty data set is made";
    EXPECT_TRUE(geopendesetup.is(analyse));
    EXPECT_FALSE(gezien[0].dataplot);
    EXPECT_TRUE(gezien[0].multipunt);

    EXPECT_TRUE(gezien[1].dataplot);
    EXPECT_NE(gezien[1].set, nullptr);
    EXPECT_NE(gezien[1].set, analyse);
    // All three are off in the data-plot window, although two of them were switched on before the
    // start.
    EXPECT_FALSE(gezien[1].multipunt || gezien[1].labels || gezien[1].indeling);

    EXPECT_FALSE(gezien[2].dataplot);
    EXPECT_EQ(gezien[2].set, analyse) << "back on the data-analysis set as it was";
    EXPECT_TRUE(gezien[2].multipunt) << "restored before the next window";

    EXPECT_EQ(huidigesetup.get(), analyse);
    // The set opened inside the data-plot window is the one that is kept, not the one that window
    // started with.
    EXPECT_EQ(tweedesetup.get(), vervangen);
    EXPECT_TRUE(dataplotmodus);
    // Only multipunt comes back as it was set. The other two end opposite to their values before
    // the start: labels from on to off, indeling from off to on.
    EXPECT_TRUE(instelling->aan(sw::selbol_multipunt));
    EXPECT_FALSE(instelling->aan(sw::selbol_labels));
    EXPECT_TRUE(instelling->aan(sw::selbol_indeling));
}

TEST_F(Launcher, TheDataPlotStartEndsOnAnyOtherResult)
{
    std::vector<bool> modus;
    zetdatavensterstart([&](bool dataplot) {
        modus.push_back(dataplot);
        // The size is taken after the push, so it is 1 in the first call: that one asks for the
        // other window, and the second ends the loop.
        return modus.size() == 1 ? mrAnderedataset : mrCancel;
    });
    startendataplot();
    EXPECT_EQ(modus, (std::vector<bool>{true, false}));
    EXPECT_TRUE(huidigesetup && tweedesetup);
    EXPECT_NE(huidigesetup.get(), tweedesetup.get());
}

TEST_F(Launcher, SetsArePutBackWhenTheDataPlotWindowThrows)
{
    huidigesetup = std::make_unique<tsetup>();
    const tsetup* analyse = huidigesetup.get();
    // The return type is written out because a body that only throws would be taken as returning
    // nothing.
    zetdatavensterstart([](bool) -> int { throw std::runtime_error("kapot"); });
    // The exception has to reach the caller, with the sets already back in their places by then.
    EXPECT_THROW(startendataplot(), std::runtime_error);
    EXPECT_EQ(huidigesetup.get(), analyse);
    EXPECT_TRUE(tweedesetup);
    EXPECT_TRUE(instelling->aan(sw::selbol_indeling));
}

TEST_F(Launcher, ManyPlotModulesRunOnTheDataPlotSet)
{
    huidigesetup = std::make_unique<tsetup>();
    tweedesetup = std::make_unique<tsetup>();
    const tsetup* analyse = huidigesetup.get();
    const tsetup* plot = tweedesetup.get();
    // Stays null if the callback is never run, and the first check then fails.
    const tsetup* tijdens = nullptr;
    metdataplotset([&] { tijdens = huidigesetup.get(); });
    EXPECT_EQ(tijdens, plot);
    EXPECT_EQ(huidigesetup.get(), analyse);
    EXPECT_EQ(tweedesetup.get(), plot);
}

namespace {
enum class Dialoog { geen, kies, annuleer };
// One row of the save test. The last three fields are what should follow: the returned value,
// whether the pointer was emptied, and whether the file exists.
struct Bewaargeval {
    const char* naam;
    bool gewijzigd;
    bool metpad;
    int antwoord; // to the question; 0 when none is expected
    Dialoog dialoog;
    bool verwacht;
    bool vrijgegeven;
    bool bewaard;
};
// The returned value tells whether the caller may go on, which is not the same as freed: an
// unchanged set gives true and stays. Cancelling, in the question or in the file dialog, gives
// false and keeps the set.
const Bewaargeval kBewaren[] = {
    {"unchanged: nothing asked", false, true, 0, Dialoog::geen, true, false, false},
    {"Cancel keeps it", true, true, mrCancel, Dialoog::geen, false, false, false},
    {"No frees it unsaved", true, true, mrNo, Dialoog::geen, true, true, false},
    {"Yes saves under its name", true, true, mrYes, Dialoog::geen, true, true, true},
    {"Yes without a name asks for one", true, false, mrYes, Dialoog::kies, true, true, true},
    {"Yes, then Cancel in the dialog", true, false, mrYes, Dialoog::annuleer, false, false, false},
};
} // namespace

TEST_F(Launcher, SetupbewarenAsksAndSaves)
{
    for (const Bewaargeval& g : kBewaren) {
        SCOPED_TRACE(g.naam);
        // The loop variable refers into the table, so the subtraction gives the row number, as in
        // 0.kws for the first. With a name for each row, a file saved by an earlier row cannot
        // upset the check on existence.
        const QString pad = map.filePath(QStringLiteral("%1.kws").arg(&g - kBewaren));
        bestandenmap = map.path();
        auto set = std::make_unique<tsetup>();
        set->gewijzigd = g.gewijzigd;
        if (g.metpad) set->volledigpad = pad;
        const tsetup* origineel = set.get();
        test::ScriptedDialogs dialogs;
        if (g.antwoord) dialogs.answer(g.antwoord);
        test::ScriptedFileDialogs bestanden;
        if (g.dialoog == Dialoog::kies)
            bestanden.choose(pad);
        else if (g.dialoog == Dialoog::annuleer)
            bestanden.cancel();

        EXPECT_EQ(setupbewaren(set), g.verwacht);
        EXPECT_EQ(set == nullptr, g.vrijgegeven);
        if (!g.vrijgegeven) {
            EXPECT_EQ(set.get(), origineel);
        }
        EXPECT_EQ(QFile::exists(pad), g.bewaard);
        if (g.antwoord) {
            ASSERT_FALSE(dialogs.shown().empty());
            const tmelding& vraag = dialogs.shown().front();
            // Without a name the path in the question is simply empty, leaving only the spaces
            // around it.
            EXPECT_EQ(vraag.tekst, QStringLiteral("File ") + (g.metpad ? pad : QString()) +
                                       QStringLiteral("  has changed.\nSave?"));
            EXPECT_EQ(vraag.kop, QStringLiteral("Warning"));
            EXPECT_EQ(vraag.knoppen, mbYesNoCancel);
        } else {
            EXPECT_TRUE(dialogs.shown().empty());
        }
        if (g.dialoog != Dialoog::geen) {
            ASSERT_EQ(bestanden.asked().size(), 1u);
            EXPECT_EQ(bestanden.asked().front().soort, tbestandsdialoog::bewaren);
            EXPECT_EQ(bestanden.asked().front().begin, map.path()) << "an empty name in bestandenmap";
        } else {
            EXPECT_TRUE(bestanden.asked().empty());
        }
    }
    // An empty pointer counts as nothing to save and gives true.
    std::unique_ptr<tsetup> geen;
    EXPECT_TRUE(setupbewaren(geen));
}

TEST_F(Launcher, SetupbewarenKeepsAChangedSetThatCannotBeSaved)
{
    auto set = std::make_unique<tsetup>();
    set->gewijzigd = 1;
    // The folders in this path do not exist, so the file cannot be created.
    set->volledigpad = map.filePath(QStringLiteral("geen/map/x.kws"));
    test::ScriptedDialogs dialogs;
    dialogs.answer(mrYes);
    EXPECT_FALSE(setupbewaren(set));
    // The set must survive a failed save, still marked as changed, or the data would be lost
    // although the user answered Yes.
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->gewijzigd);
    // First the question, then the error; fatal because the second one is read by its index.
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].soort, mtError);
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Cannot create file")));
}
