/*
 * Checks the window in which the user enters where the programs are installed. The global `paden`
 * fills the fields when a TForm3 is made, so a test changes it before that; the answers are then
 * read from the window through veld(), paden() and the boxes. Mouse clicks and key presses do the
 * work of the user, while scripted dialogs and a recording help opener replace what would leave
 * the window. The fixture also hides the programs of the machine itself.
 */
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "core/help.h"
#include "lessonbook/boektest.h"
#include "lessonbook/gui/form3.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;

namespace {

// The file is not run; it has to exist with execute rights, so that it can pass for an installed
// program.
void maakprogramma(const QString& naam)
{
    schrijfbestand(naam, "#!/bin/sh\n");
    QFile(naam).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                               QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser |
                               QFileDevice::ReadGroup | QFileDevice::ExeGroup);
}

class Form3 : public ::testing::Test {
protected:
    // Points PATH at an empty folder, so that a program installed on the machine cannot be found
    // and change a result. The old value is saved in the initialiser, before the body overwrites
    // it. The variable belongs to the whole process, so the destructor has to restore it for later
    // tests.
    Form3() : vorigpath_(qgetenv("PATH")) { qputenv("PATH", leeg_.path().toLocal8Bit()); }
    ~Form3() override { qputenv("PATH", vorigpath_); }
    Programmamap programma_;
    QTemporaryDir leeg_;
    QByteArray vorigpath_;
};

TEST_F(Form3, FillAutomaticSearchesOnlyEmptyOrMissingFields)
{
    maakprogramma(programma_.pad(QStringLiteral("CR.EXE")));
    maakprogramma(programma_.pad(QStringLiteral("Atlaslook")));
    maakprogramma(programma_.pad(QStringLiteral("Thoughtweb")));
    const QString eigen = programma_.pad(QStringLiteral("my-mindmap"));
    maakprogramma(eigen);
    // Each field gets another starting state: empty, naming an existing file, or naming a missing
    // one. For pTHOUGHTWEB a findable Thoughtweb exists too, so keeping `eigen` shows that the
    // field was not searched.
    paden.opgeslagen[pCC].clear();
    paden.opgeslagen[pTHOUGHTWEB] = eigen;
    paden.opgeslagen[pKAART] = QStringLiteral("missing/Atlaslook");
    paden.opgeslagen[pRVF] = QStringLiteral("missing/Textloom.exe");
    TForm3 f;
    f.show();
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_EQ(f.veld(pCC)->text(), programma_.pad(QStringLiteral("CR.EXE"))) << "no CC.EXE: the other name";
    EXPECT_EQ(f.veld(pTHOUGHTWEB)->text(), eigen) << "a field naming an existing file stays";
    EXPECT_EQ(f.veld(pKAART)->text(), programma_.pad(QStringLiteral("Atlaslook")))
        << "a missing file is searched";
    EXPECT_EQ(f.veld(pRVF)->text(), "missing/Textloom.exe") << "not a searched field";
    EXPECT_EQ(f.veld(pQUORVEL)->text(), "QUORVEL.EXE") << "nothing found: unchanged";
    // A null override cursor means that each cursor set during the search was also taken off.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor is gone";
}

TEST_F(Form3, OkGivesBackThePathsAndTheBoxes)
{
    paden.menu = 0;
    TForm3 f;
    f.setWindowTitle(QStringLiteral("Position Basic software"));
    f.show();
    EXPECT_EQ(f.Label9->text(), "Enter the map where the program is placed");
    EXPECT_FALSE(f.CheckBox1->isChecked()) << "filled from the menu flag";
    const char* const labels[] = {"Quorvel", "Curvecraft", "Thoughtweb", "Atlaslook",
                                  "Lessons", "Textloom",   "Quizforge",  "pellimor"};
    for (int i = 0; i < TForm3::aantalvelden; ++i) {
        EXPECT_EQ(f.labels[i]->text(), labels[i]);
        EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("FilenameEdit%1").arg(i + 1)), f.FilenameEdits[i]);
        // Positions are known only after show() has laid out the window.
        EXPECT_LT(f.labels[i]->geometry().right(), f.FilenameEdits[i]->geometry().left())
            << "each label before its field";
    }
    EXPECT_EQ(f.veld(pQUORVEL), f.FilenameEdits[0]);
    EXPECT_EQ(f.veld(pPOLL), f.FilenameEdits[7]);
    EXPECT_EQ(f.CheckBox1->text(), "Show menu Coursefolio");
    EXPECT_EQ(f.CheckBox2->text(), "Associaties Windows");
    EXPECT_EQ(f.CheckBox3->text(), "Verwijder Associaties Windows");
    EXPECT_EQ(f.Button1->text(), "Fill automatic");
    std::array<QString, aantalprogrammas> getypt;
    for (int i = 0; i < aantalprogrammas; ++i) {
        // Gives each program its own path, starting with /opt/p0/ for the first, so that two
        // swapped fields would show up in the comparison with paden().
        getypt[i] = QStringLiteral("/opt/p%1/%2").arg(i).arg(QString::fromLatin1(sleutelnaam(tprogramma(i))));
        QLineEdit* e = f.veld(tprogramma(i));
        e->clear();
        QTest::keyClicks(e, getypt[i]);
    }
    // Clicks six pixels from the left edge, on the box itself, because the middle of a wide check
    // box can lie outside the part that reacts. The second box is left alone and must stay off.
    for (QCheckBox* c : {f.CheckBox1, f.CheckBox3})
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    f.grab().save(pm::test::renderFolder(QStringLiteral("lessonbook")) + QStringLiteral("/form3.png"));
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.paden(), getypt);
    EXPECT_TRUE(f.CheckBox1->isChecked());
    EXPECT_FALSE(f.CheckBox2->isChecked());
    EXPECT_TRUE(f.CheckBox3->isChecked());
    EXPECT_EQ(paden.opgeslagen[pCC], "CC.EXE") << "the window stores nothing itself";
}

TEST_F(Form3, BrowsingOffersTheProgramAndEveryFile)
{
    pm::test::ScriptedFileDialogs dialogen;
    // Installed programs have no ".exe": the user leaves the filter of every file chosen.
    dialogen.choose(QStringLiteral("/usr/local/bin/pellimor"), 2);
    TForm3 f;
    f.show();
    // The eighth browse button belongs to the eighth field, which is the one of pPOLL.
    QPushButton* blader = f.findChild<QPushButton*>(QStringLiteral("blader8"));
    ASSERT_NE(blader, nullptr);
    QTest::mouseClick(blader, Qt::LeftButton);
    ASSERT_EQ(dialogen.asked().size(), 1u);
    EXPECT_EQ(dialogen.asked()[0].filter, "pellimor.exe|*.exe|All files|*");
    EXPECT_EQ(dialogen.asked()[0].begin, "pellimor");
    EXPECT_EQ(f.veld(pPOLL)->text(), "/usr/local/bin/pellimor");
    dialogen.cancel();
    QTest::mouseClick(blader, Qt::LeftButton);
    EXPECT_EQ(f.veld(pPOLL)->text(), "/usr/local/bin/pellimor") << "Cancel changes nothing";
}

TEST_F(Form3, HelpOpensTheFileBesideTheProgramOrSaysThereIsNone)
{
    std::vector<QString> geopend;
    // Records the target instead of opening it. The lambda refers to the local `geopend`, so the
    // previous opener has to be put back before the test ends.
    const pm::thulpopener vorig =
        pm::zethulpopener([&](const QString& doel, bool) { geopend.push_back(doel); });
    pm::test::ScriptedDialogs dialogen;
    TForm3 f;
    f.show();
    QTest::mouseClick(f.HelpBtn, Qt::LeftButton);
    EXPECT_EQ(dialogen.lastText(), "No help is available");
    EXPECT_TRUE(geopend.empty());

    schrijfbestand(programma_.pad(QStringLiteral("coursefolio.hlp")), "help");
    // The same window now finds the file, so the lookup happens at the click and not when the
    // window is made. The count of messages stays at one.
    QTest::mouseClick(f.HelpBtn, Qt::LeftButton);
    EXPECT_EQ(geopend, std::vector<QString>{programma_.pad(QStringLiteral("coursefolio.hlp"))});
    EXPECT_EQ(dialogen.shown().size(), 1u);
    pm::zethulpopener(vorig);
    pm::helpsysteem.reset();
}

} // namespace
