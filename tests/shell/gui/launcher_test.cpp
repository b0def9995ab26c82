/*
 * Drives the launcher window, its menus, the settings editor and the start form without a user at
 * the screen. A test queues answers in scripted windows, dialogs or passwords, then starts a
 * module by code, a menu loop or one timer event, and reads back which windows were shown. The
 * scripted objects must exist before the call that opens a window. Callbacks that run while a
 * window is open copy its state into local flags for checking after the call. Much of the state is
 * global, such as the profile list, the current data set and the main form, so tests set it first.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QFrame>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "../startglobals.h"
#include "core/help.h"
#include "output/gui/abortexcelform.h"
#include "output/gui/abortform.h"
#include "output/gui/printbmpform.h"
#include "output/gui/schalen.h"
#include "platform/chart/gui/charteditor.h"
#include "output/gui/printselform.h"
#include "output/gui/richviewform.h"
#include "core/gui/modaal.h"
#include "survey/gui/enqmaak.h"
#include "survey/gui/toonenquete.h"
#include "survey/enqvars.h"
#include "output/woordform.h"
#include "scriptedpassword.h"
#include "scriptedwindows.h"
#include "core/gui/info.h"
#include "shell/gui/mainform.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/mysources.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "datawindow/tabeluitvoer/gui/printppnform.h"
#include "stattests/gui/tweevar.h"

using namespace pm;

namespace {

class Shell : public test::StartTest {
protected:
    void TearDown() override
    {
        // A test may have installed a callback that refers to its own local variables; it is
        // cleared here because those are gone when the next test starts a module.
        zetdatavensterstart({});
        test::StartTest::TearDown();
    }
    // As a member it is built before SetUp runs and destroyed after TearDown.
    TresourcesForm launcher;
};

} // namespace

TEST_F(Shell, DistributionCodesShowTheDistributionsWindow)
{
    for (std::int32_t code : {2001, 2002, 2003, 2005, 2006, 2007}) {
        SCOPED_TRACE(code);
        test::ScriptedWindows vensters;
        test::ScriptedDialogs dialogs;
        launcher.startmodule(code);
        ASSERT_EQ(vensters.shown().size(), 1u);
        EXPECT_EQ(vensters.shown()[0].klasse, "pm::Tverdelingsform");
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

TEST_F(Shell, DataCodesOpenTheDataWindowOnTheirSet)
{
    std::vector<bool> modus;
    // The callback takes the place of the data window and records its flag: 1000 must pass false
    // and 7000 true, each once and in that order.
    zetdatavensterstart([&](bool dataplot) {
        modus.push_back(dataplot);
        return mrOk;
    });
    launcher.startmodule(1000);
    launcher.startmodule(7000);
    EXPECT_EQ(modus, (std::vector<bool>{false, true}));

    // The many-plot modules run with the data-plot set current.
    const tsetup* plot = tweedesetup.get();
    // Both pointers serve only to compare identity: while the window is open the second set itself
    // must be the current one, not a copy, and the analysis set must be back afterwards.
    const tsetup* analyse = huidigesetup.get();
    const tsetup* tijdens = nullptr;
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog&) {
        tijdens = huidigesetup.get();
        return mrCancel;
    });
    launcher.startmodule(5052);
    zetmodaaltoner(vorige);
    EXPECT_EQ(tijdens, plot);
    EXPECT_EQ(huidigesetup.get(), analyse);
}

namespace {
// One scenario: the number of profiles, the menu that is started, what is picked in turn and what
// must follow. Each entry of keuzes answers one opening of the menu, so keuzes and niveaus have
// equal length.
struct Menuloop {
    const char* naam;
    int profielen;
    bool quit;
    std::int32_t submenu; // 0: the main menu
    // The chosen code and the level on which the menu was left; a next opening starts on that
    // level.
    std::vector<std::pair<int, int>> keuzes;
    std::vector<std::int32_t> niveaus; // the levels the menus opened on
    std::size_t meldingen;
};
} // namespace

TEST_F(Shell, MenuLoopsShowTheMenuUntilItIsLeft)
{
    // In the fourth row the menu opens on 0, 5019 is picked on level 5000 and starts nothing, so
    // the menu opens again on 5000, where -1 ends the loop. In the survey group a 0 ends it too.
    const Menuloop gevallen[] = {
        {"two profiles: the profile choice first", 2, false, 0, {{-1, -1}}, {-1}, 0},
        {"one profile: the main menu", 1, false, 0, {{-1, 0}}, {0}, 0},
        {"one profile, quit: the start screen", 1, true, 0, {{-1, -2}}, {-2}, 0},
        {"nothing opens for 5019 and the menu returns on its level",
         1,
         false,
         0,
         {{5019, 5000}, {-1, 5000}},
         {0, 5000},
         0},
        {"a code of the group that starts nothing", 1, false, 0, {{6014, 6000}, {-1, 6000}}, {0, 6000}, 0},
        {"the survey group reopens after a module",
         1,
         false,
         15000,
         {{8002, 15000}, {0, 15000}},
         {15000, 15000},
         0},
        {"the survey group ends on quit", 1, false, 15000, {{-1, 15000}}, {15000}, 0},
        {"a group of the submenu opens nothing", 1, false, 15000, {{5000, 15000}, {0, 0}}, {15000, 15000}, 0},
    };
    for (const Menuloop& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A new list for each row keeps the profile count exact. instelling refers to an entry of
        // the list and is set again below, or it would still refer to the list just replaced.
        instellijst = std::make_unique<tinstellijst>();
        for (int i = 0; i < g.profielen; ++i)
            instellijst->add(tinstelobject::create());
        instelling = instellijst->items(0);
        test::ScriptedWindows vensters;
        for (const auto& [code, niveau] : g.keuzes)
            vensters.choose(code, niveau);
        test::ScriptedDialogs dialogs;
        if (g.submenu)
            launcher.submenu(g.submenu);
        else
            launcher.hoofdmenu(g.quit);
        EXPECT_EQ(vensters.menuLevels(), g.niveaus);
        EXPECT_EQ(dialogs.shown().size(), g.meldingen);
        EXPECT_EQ(launcher.menuvenster, nullptr);
    }
}

namespace {
struct Wachtwoordgeval {
    const char* naam;
    const char* wachtwoord;            // the settings password; empty: none
    std::vector<const char*> pogingen; // typed in turn; nullptr presses Cancel
    bool editor;
};
} // namespace

TEST_F(Shell, TheSettingsEditorOpensOnlyBehindThePassword)
{
    // The third row shows that case counts: geheim is refused for Geheim and the question comes
    // back. Without a password no attempt is scripted, so nothing may be asked.
    const Wachtwoordgeval gevallen[] = {
        {"no password: at once", "", {}, true},
        {"right at once", "Geheim", {"Geheim"}, true},
        {"wrong, then right", "Geheim", {"geheim", "Geheim"}, true},
        {"wrong, then Cancel", "Geheim", {"x", nullptr}, false},
        {"Cancel", "Geheim", {nullptr}, false},
    };
    for (const Wachtwoordgeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        instellijst->zetwachtwoord(QString::fromUtf8(g.wachtwoord));
        instellingenbestand = QStringLiteral("/prog/pellimor.ini");
        test::ScriptedPasswords wachtwoorden;
        for (const char* p : g.pogingen) {
            if (p)
                wachtwoorden.type(QString::fromUtf8(p));
            else
                wachtwoorden.cancel();
        }
        test::ScriptedWindows vensters;
        test::ScriptedDialogs dialogs;
        launcher.instellingenmetwachtwoord();
        ASSERT_EQ(vensters.shown().size(), g.editor ? 1u : 0u);
        if (g.editor) {
            EXPECT_EQ(vensters.shown()[0].klasse, QStringLiteral("pm::Tsettingsform1"));
        }
        // One element per question asked, each false because the password is typed once, without a
        // field to repeat it. The length also proves the number of questions.
        EXPECT_EQ(wachtwoorden.secondShown(), std::vector<bool>(g.pogingen.size(), false))
            << "asked with one entry";
        EXPECT_TRUE(wachtwoorden.exhausted());
    }
}

TEST_F(Shell, ASettingsFileAtAnAddressIsLeftWhileTheEditorIsOpen)
{
    for (int resultaat : {mrOk, mrCancel}) {
        instellingenbestand = QStringLiteral("https://school.example/pellimor.ini");
        bewerkinstellingenbestand = QStringLiteral("/oud.ini");
        test::ScriptedWindows vensters;
        // Differs from the text expected below, so the check fails if the window never opens and
        // the callback does not run.
        QString tijdens = QStringLiteral("(not shown)");
        // Acts as a user who saves under another name while the editor is open. On OK that name
        // becomes the settings file; on Cancel it is not taken over and instellingenbestand stays
        // empty.
        vensters.whileShown([&](QDialog&) {
            tijdens = instellingenbestand;
            bewerkinstellingenbestand = QStringLiteral("/home/juf/nieuw.ini");
        });
        vensters.result(resultaat);
        launcher.instellingenmetwachtwoord();
        EXPECT_EQ(tijdens, QString());
        EXPECT_EQ(instellingenbestand, resultaat == mrOk ? QStringLiteral("/home/juf/nieuw.ini") : QString());
    }
    // With a local file the editor must start from that file: bewerkinstellingenbestand still
    // holds the name from the loop and has to be replaced, even though the window is cancelled.
    instellingenbestand = QStringLiteral("/prog/pellimor.ini");
    test::ScriptedWindows vensters;
    vensters.result(mrCancel);
    launcher.instellingenmetwachtwoord();
    EXPECT_EQ(bewerkinstellingenbestand, QStringLiteral("/prog/pellimor.ini"));
}

TEST_F(Shell, TheSettingsEditorsHelpReachesTheHelpOpener)
{
    std::vector<QString> geopend;
    // Records the target instead of opening it. The lambda refers to geopend, so the former opener
    // is put back as soon as the window has closed.
    thulpopener vorige = zethulpopener([&](const QString& doel, bool) { geopend.push_back(doel); });
    hulpadres = QStringLiteral("https://help.example/pellimor/");
    // Without a help file the help goes to the web address set above.
    helpsysteem.reset();
    test::ScriptedWindows vensters;
    vensters.whileShown([](QDialog& d) {
        auto* hulp = d.findChild<QPushButton*>(QStringLiteral("BitBtn3"));
        // A failing ASSERT leaves only this lambda, not the test: the click on a missing button is
        // skipped and the checks below still run.
        ASSERT_TRUE(hulp);
        EXPECT_EQ(hulp->text(), QStringLiteral("Help"));
        hulp->click();
    });
    launcher.instellingenmetwachtwoord();
    zethulpopener(std::move(vorige));
    hulpadres.clear();
    ASSERT_EQ(vensters.shown().size(), 1u);
    // 830 is the settings topic.
    EXPECT_EQ(geopend, std::vector<QString>{QStringLiteral("https://help.example/pellimor/index.html?instellingen.htm")});
}

TEST_F(Shell, TheMenuReachesTheLauncher)
{
    const tmenudiensten& d = menudiensten();
    ASSERT_TRUE(d.huidigesetupgewijzigd && d.tweedesetupgewijzigd && d.toonover && d.toonhulp &&
                d.instellingenmetwachtwoord);
    EXPECT_FALSE(d.huidigesetupgewijzigd());
    tweedesetup = std::make_unique<tsetup>();
    tweedesetup->gewijzigd = 1;
    // Only the second set is marked as changed, so the answer for the current set must stay false.
    EXPECT_FALSE(d.huidigesetupgewijzigd());
    EXPECT_TRUE(d.tweedesetupgewijzigd());

    test::ScriptedWindows vensters;
    d.toonover();
    ASSERT_EQ(vensters.shown().size(), 1u);
    EXPECT_EQ(vensters.shown()[0].klasse, QStringLiteral("pm::TAboutBox"));
}

TEST(TAboutBox, OpensOnItsSecondPageWithNeutralTexts)
{
    TAboutBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(box.Notebook1->currentIndex(), 1);
    EXPECT_EQ(box.Notebook1->currentWidget()->objectName(), QStringLiteral("extra"));
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("Pellimor"));
    EXPECT_EQ(box.Version->text(), QStringLiteral("Beta versie 1.0"));
    EXPECT_EQ(box.OKButton->text(), QStringLiteral("Close"));
    EXPECT_EQ(box.GroupBox1->title(), QStringLiteral("Preferred system"));
    EXPECT_EQ(box.Label7->text(),
              QStringLiteral("- Windows XP, Vista, Windows 7\n- Screen resolution 1024 *768"));
    // show() does not wait, unlike exec(), so the test can press the button itself and see the
    // window close.
    box.show();
    box.OKButton->click();
    EXPECT_FALSE(box.isVisible());
}

namespace {
// Sets the program up as it is just before the first timer event: settings loaded, main form and
// launcher made. The main form deletes itself after closing, so it is held through a QPointer,
// which then becomes null.
class Start : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        instellingengeladen = true;
        dialogform = std::make_unique<Tdialogform>();
        vorm = new TmainForm;
        mainform = vorm;
        resourcesform = new TresourcesForm(vorm);
    }
    void TearDown() override
    {
        // The pointer is null when the form has already freed itself, and deleting null does
        // nothing. Otherwise the launcher goes with it as its child.
        delete vorm.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        instellingengeladen = false;
        test::StartTest::TearDown();
    }
    // Runs the timer event and lets the closed form free itself.
    void tik()
    {
        // Called directly, so no test waits for the clock. No event loop is running to carry out a
        // deferred delete, so the next line sends it explicitly.
        vorm->Timer1Timer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPointer<TmainForm> vorm;
};
} // namespace

TEST_F(Start, TheTimerWaitsForTheSettings)
{
    instellingengeladen = false;
    test::ScriptedWindows vensters;
    tik();
    EXPECT_TRUE(vorm);
    // The timer must keep running, so that the form looks again 100 ms later.
    EXPECT_TRUE(vorm->Timer1->isActive());
    EXPECT_TRUE(vensters.shown().empty());
    EXPECT_EQ(vorm->Timer1->interval(), 100);
}

TEST_F(Start, WithoutArgumentsTheSurveyGroupOpensOnProfileZero)
{
    // The second profile is made current, so that the check on items(0) proves the start went back
    // to the first.
    instellijst->add(tinstelobject::create());
    instelling = instellijst->items(1);
    test::ScriptedWindows vensters;
    vensters.choose(-1, 15000);
    tik();
    EXPECT_EQ(vensters.menuLevels(), std::vector<std::int32_t>{15000});
    EXPECT_EQ(instelling, instellijst->items(0));
    EXPECT_EQ(startcodekopie, 15000);
    EXPECT_FALSE(vorm) << "the start form closed and freed itself";
    EXPECT_EQ(menukeuze, -1);
}

TEST_F(Start, TheSurveyDesignerCodeOpensItDirectly)
{
    test::zetparameters({QStringLiteral("8002")});
    test::ScriptedWindows vensters;
    test::ScriptedDialogs dialogs;
    bool startpaneel = false;
    vensters.whileShown([&](QDialog& d) {
        // isHidden() tells whether the widget itself was hidden, even if its window is not on
        // screen; isVisible() would be false in that case.
        if (auto* f = qobject_cast<Tenqmaakform*>(&d))
            startpaneel = !f->Panel5->isHidden() && f->Splitter1->isHidden();
    });
    tik();
    EXPECT_TRUE(vensters.menuLevels().empty());
    ASSERT_EQ(vensters.shown().size(), 1u);
    EXPECT_EQ(vensters.shown()[0].klasse, QStringLiteral("pm::Tenqmaakform"));
    EXPECT_TRUE(startpaneel) << "no survey named: the designer opens on its start panel";
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(vorm);
}

TEST_F(Start, TheSurveyFillInCodeOpensItDirectly)
{
    test::zetparameters({QStringLiteral("8006")});
    test::ScriptedWindows vensters;
    test::ScriptedDialogs dialogs;
    bool startpagina = false;
    vensters.whileShown([&](QDialog& d) {
        if (auto* f = qobject_cast<Ttoonenqueteform*>(&d))
            startpagina = f->Notebook1->currentIndex() == 1 && !f->LMDShapeButton5->isEnabled() && !f->webmodus;
    });
    tik();
    ASSERT_EQ(vensters.shown().size(), 1u);
    EXPECT_EQ(vensters.shown()[0].klasse, QStringLiteral("pm::Ttoonenqueteform"));
    EXPECT_TRUE(startpagina) << "no survey named: only Open works";
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Shell, FillInCodesOpenTheWindowThroughTheModalSeam)
{
    struct Geval {
        std::int32_t code;
        bool web;
    };
    for (const Geval g : {Geval{8006, false}, Geval{8007, true}}) {
        SCOPED_TRACE(g.code);
        huidigeenquete = std::make_unique<tenquete>();
        test::ScriptedWindows vensters;
        test::ScriptedDialogs dialogs;
        bool goed = false;
        vensters.whileShown([&](QDialog& d) {
            auto* f = qobject_cast<Ttoonenqueteform*>(&d);
            // f is tested first because the cast gives null for another window. The comparison
            // with g.web works both ways: the import text must be there in web mode and absent
            // otherwise.
            goed = f && f->webmodus == g.web && f->LMDShapeButton5->isEnabled() &&
                   (f->LMDShapeButton5->text() == QStringLiteral("Import web-based\r\ndata")) == g.web &&
                   huidigeenquete->gegevens != nullptr;
        });
        const tmodulestart* m = zoekmodulestart(g.code);
        ASSERT_TRUE(m && m->start);
        m->start(g.code);
        ASSERT_EQ(vensters.shown().size(), 1u);
        EXPECT_TRUE(goed) << "the window on the survey, its data set built";
        EXPECT_TRUE(dialogs.shown().empty()) << "closed by the seam without a save question";
        huidigeenquete.reset();
    }
}

TEST_F(Shell, TrySurveyInTheDesignerOpensTheFillInWindowInTrialMode)
{
    huidigeenquete = std::make_unique<tenquete>();
    test::ScriptedWindows vensters;
    test::ScriptedDialogs dialogs;
    bool proef = false;
    vensters.whileShown([&](QDialog& d) {
        // The callback runs for both windows. Pressing BitBtn8 in the designer shows the fill-in
        // window, which runs the callback again, nested inside the first call, before the designer
        // closes.
        if (auto* o = qobject_cast<Tenqmaakform*>(&d))
            o->BitBtn8Click();
        else if (auto* f = qobject_cast<Ttoonenqueteform*>(&d))
            proef = f->proefmodus && huidigeenquete->gegevens != nullptr;
    });
    zoekmodulestart(8002)->start(8002);
    ASSERT_EQ(vensters.shown().size(), 2u);
    EXPECT_EQ(vensters.shown()[0].klasse, QStringLiteral("pm::Tenqmaakform"));
    EXPECT_EQ(vensters.shown()[1].klasse, QStringLiteral("pm::Ttoonenqueteform"));
    EXPECT_TRUE(proef);
    EXPECT_FALSE(huidigeenquete->gegevens) << "the trial's data set is gone";
    huidigeenquete.reset();
}

TEST_F(Start, StartWindowsComeInTheirOrderWithTheMainFormFirst)
{
    const char* volgorde[] = {"TmainForm",      "Tdialogform",     "Tformuleform",      "Teenvarform",
                              "Tveelvarform",   "Ttweevarform",    "Tselsplitsform",    "Tselmultiform",
                              "Tprintppnform",  "TAbortForm",      "Tprintbmpform",     "Tprintselform",
                              "Thercodeform",   "Tabortexcelform", "Tdatumformuleform", "Tasciiform",
                              "TresourcesForm", "TwoordForm",      "Tschalen",          "TrvActionsResource",
                              "Trichviewform"};
    const auto& lijst = startvensters();
    ASSERT_EQ(lijst.size(), std::size(volgorde));
    for (std::size_t i = 0; i < lijst.size(); ++i)
        EXPECT_STREQ(lijst[i].klasse, volgorde[i]);

    // The fixture's forms go first, so those found afterwards come from maakstartvensters. vorm
    // then takes the new main form, so that TearDown deletes it together with its children.
    delete vorm.data();
    dialogform.reset();
    maakstartvensters();
    vorm = mainform;
    ASSERT_TRUE(vorm && dialogform && resourcesform);
    EXPECT_EQ(resourcesform->parent(), vorm.data());
    ASSERT_TRUE(printselform && abortexcelform && woordform);
    EXPECT_EQ(printselform->parent(), vorm.data());
    EXPECT_EQ(abortexcelform->parent(), vorm.data());
    ASSERT_TRUE(AbortForm);
    EXPECT_EQ(AbortForm->parent(), vorm.data());
    EXPECT_FALSE(AbortForm->isVisible());
    EXPECT_FALSE(printselform->isVisible());
    ASSERT_TRUE(printbmpform && richviewform);
    EXPECT_EQ(printbmpform->parent(), vorm.data());
    EXPECT_EQ(richviewform->parent(), vorm.data());
    EXPECT_FALSE(richviewform->isModal()) << "shown without blocking its caller";
    ASSERT_TRUE(eenvarform && veelvarform && tweevarform);
    EXPECT_EQ(eenvarform->parent(), vorm.data());
    EXPECT_EQ(veelvarform->parent(), vorm.data());
    EXPECT_EQ(tweevarform->parent(), vorm.data());
    ASSERT_TRUE(printppnform);
    EXPECT_EQ(printppnform->parent(), vorm.data());
    ASSERT_TRUE(schalen);
    EXPECT_EQ(schalen->parent(), vorm.data());
    EXPECT_TRUE(ChartEditor::hasScaleEditor()) << "the chart editor's Change... button works";
    // The scale editor is set for the whole program; it is emptied so that a later test cannot
    // reach forms that are gone.
    ChartEditor::setScaleEditor({});
    woordform.reset();
}

TEST_F(Start, TheHelpFileIsUsedWhenItLiesInTheCurrentFolder)
{
    QTemporaryDir map;
    const QString eerder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(map.path()));
    {
        // The constructor looks for the help file, so each block makes a form of its own: the
        // first before the file exists, the second after.
        TmainForm zonder;
        EXPECT_FALSE(helpsysteem) << "help falls back to the web";
    }
    QFile f(hulpbestandsnaam());
    f.open(QIODevice::WriteOnly);
    f.close();
    {
        TmainForm met;
        ASSERT_TRUE(helpsysteem);
        EXPECT_EQ(helpsysteem->bestand, QDir(map.path()).absoluteFilePath(hulpbestandsnaam()));
    }
    // The help is cleared again when the form that set it up is destroyed at the end of its block.
    EXPECT_FALSE(helpsysteem);
    // map deletes its folder when the test ends, so the program leaves that folder first; some
    // systems will not remove the current folder.
    QDir::setCurrent(eerder);
}
