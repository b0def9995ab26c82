/*
 * Drives the small lesson book windows directly, without the main window: adapting paths, copying
 * from another book, zipping, the overview options, the results list and the about box. Modal
 * windows are run through klikmodaal, which queues the button click before exec() starts, so a
 * test gets the dialog result as a plain return value. The zip tests also work on real files in a
 * temporary folder and read the finished archive back. The last test stores pictures of the
 * windows and fails just when one cannot be written.
 */
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "lessonbook/boektest.h"
#include "lessonbook/gui/boekgereedschap.h"
#include "platform/zip/ziparchive.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;

namespace {

// Clicks the button once the window runs modally.
int klikmodaal(QDialog& d, QPushButton* knop)
{
    // exec() blocks until the window closes, so the click has to be queued first; the zero timer
    // fires once the event loop of exec() runs. The button is the context object, so the call is
    // dropped if the button is gone by then.
    QTimer::singleShot(0, knop, [knop] { QTest::mouseClick(knop, Qt::LeftButton); });
    return d.exec();
}

TEST(BookTools, AdaptPathsGivesTheOperationOrNoneForAnnuleren)
{
    TadaptForm f;
    // The dialog result is the operation itself, counted from 1: button 0 gives 1 and button 3
    // gives 4.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(klikmodaal(f, f.Buttons[i]), i + 1);
    const int r = klikmodaal(f, f.CancelBtn);
    // The value for cancelling is left open on purpose of the check: it just has to lie outside
    // the range of operations, because callers tell the two apart by that range.
    EXPECT_TRUE(r < pbToevoegen || r > pbKleineletters) << r;
    EXPECT_EQ(f.CancelBtn->text(), QStringLiteral("Annuleren"));
    EXPECT_EQ(f.Buttons[2]->text(), QStringLiteral("Verwijder info\nwebsite of directory"));
}

TEST(BookTools, CopyWindowFollowsTheRestrictionFlags)
{
    auto boek = tstartplanning::create();
    boek->beperkingen.fill(1);
    // Flags are counted from 1 and stored from index 0, so flag 10 is element 9. It governs the
    // box at index 8, "Items"; the other boxes keep their flag at 1 and stay available.
    boek->beperkingen[9] = 0; // flag 10
    TKopieerform f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Copy from other Coursefolio"));
    f.prepareform(*boek);
    EXPECT_EQ(f.CheckBoxes[8]->text(), QStringLiteral("Items"));
    EXPECT_FALSE(f.CheckBoxes[8]->isEnabled());
    EXPECT_FALSE(f.CheckBoxes[8]->isChecked());
    EXPECT_TRUE(f.CheckBoxes[0]->isEnabled());
    EXPECT_TRUE(f.CheckBoxes[0]->isChecked());
    EXPECT_FALSE(f.OKBtn->isEnabled());
    // The OK button follows the file name while it is typed. A name of just spaces counts as no
    // name, so the button goes off again.
    QTest::keyClicks(f.FilenameEdit1, QStringLiteral("other.pbd"));
    EXPECT_TRUE(f.OKBtn->isEnabled());
    f.FilenameEdit1->setText(QStringLiteral("  "));
    EXPECT_FALSE(f.OKBtn->isEnabled());
    EXPECT_EQ(klikmodaal(f, f.CancelBtn), QDialog::Rejected);
    f.FilenameEdit1->setText(QStringLiteral("other.pbd"));
    EXPECT_EQ(klikmodaal(f, f.OKBtn), QDialog::Accepted);
}

TEST(BookTools, ZipWindowListsTheBookAndZipsOnlyWhatLiesInItsFolder)
{
    const Programmamap programma;
    pm::test::ScriptedDialogs meldingen;
    QTemporaryDir r;
    const QString F = r.path() + QStringLiteral("/book");
    QDir(r.path()).mkpath(QStringLiteral("book/data"));
    QDir(r.path()).mkpath(QStringLiteral("shared"));
    schrijfbestand(F + QStringLiteral("/data/x.KWS"), "x data");
    schrijfbestand(r.path() + QStringLiteral("/shared/y.KWS"), "y data");
    auto boek = tstartplanning::create();
    boek->bestandsnaam = F + QStringLiteral("/Week 1.pbd");
    // The book's folder carries a closing slash, unlike F, which is used to build file names.
    boek->map = F + QChar('/');
    // A fresh book already has one item, which serves as the first; the second is created and
    // appended by hand.
    tstarter* x = boek->wortel->kinderen.front();
    x->soort = 1;
    x->statdata = QStringLiteral("data/x.KWS");
    tstarter* y = tstarter::create(*boek);
    y->soort = 1;
    // An absolute name outside the book's folder. The window shows its folder relative to the
    // book, as "../shared/", and refuses to tick it.
    y->statdata = r.path() + QStringLiteral("/shared/y.KWS");
    boek->wortel->kinderen.push_back(y);
    // The book lists itself as the first file to zip, so it must exist on disk before the archive
    // is made.
    ASSERT_TRUE(boek->bewaar());

    Tmaakzipform f(*boek, zipbestanden(*boek));
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 3);
    const auto rij = [&](int i) { return f.ListView1->topLevelItem(i); };
    EXPECT_EQ(rij(0)->text(0), QStringLiteral("Week 1.pbd"));
    EXPECT_EQ(rij(1)->text(0), QStringLiteral("x.KWS"));
    EXPECT_EQ(rij(1)->text(1), QStringLiteral("data/"));
    EXPECT_EQ(rij(2)->text(0), QStringLiteral("y.KWS"));
    EXPECT_EQ(rij(2)->text(1), QStringLiteral("../shared/"));
    EXPECT_EQ(rij(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(rij(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(rij(2)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(rij(2)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(rij(2)->toolTip(0).isEmpty());
    // The archive takes the book's name in lower case: "Week 1.pbd" gives "week 1.zip". The exact
    // case matters when the file is opened again below on a case-sensitive file system.
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Zip file %1/week 1.zip will be created.").arg(F));
    f.resize(620, 260);
    f.show();
    f.grab().save(pm::test::renderFolder(QStringLiteral("lessonbook")) + QStringLiteral("/maakzipform.png"));
    // Checking it anyway changes nothing: the row is not enabled.
    rij(2)->setCheckState(0, Qt::Checked);

    // The handler is called directly and its return value tells whether the archive was made. The
    // entries are named relative to the book's folder, and y.KWS is missing in spite of its tick,
    // which also gives the count of 2 in the message.
    ASSERT_TRUE(f.ZipBtnClick());
    QStringList namen;
    for (const pm::ZipEntryInfo& e : pm::listZip(F + QStringLiteral("/week 1.zip"))) namen << e.name;
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Week 1.pbd"), QStringLiteral("data/x.KWS")}));
    EXPECT_EQ(meldingen.lastText(), QStringLiteral("Number of zipped files 2"));
}

TEST(BookTools, AFailedZipIsReportedAndLeavesNoArchive)
{
    pm::test::ScriptedDialogs meldingen;
    QTemporaryDir r;
    auto boek = tstartplanning::create();
    boek->bestandsnaam = r.path() + QStringLiteral("/Week 1.pbd");
    boek->map = r.path() + QChar('/');
    ASSERT_TRUE(boek->bewaar());
    // The list is drawn up while the book still exists, so the window opens with a file it cannot
    // read by the time of the click. One message and no half-written archive must be the result.
    std::vector<tbestand> lijst = zipbestanden(*boek);
    QFile::remove(boek->bestandsnaam); // gone between the list and the click
    Tmaakzipform f(*boek, lijst);
    EXPECT_FALSE(f.ZipBtnClick());
    EXPECT_EQ(meldingen.shown().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(r.path() + QStringLiteral("/week 1.zip")));
}

TEST(BookTools, OverviewResultsAndAboutWindows)
{
    Toverzichtform o;
    EXPECT_EQ(o.Label1->text(), QStringLiteral("Add to overview"));
    o.CheckBox1->setChecked(true);
    o.CheckBox4->setChecked(true);
    // Cancelling leaves the ticks as they are, and opties() reads the boxes whatever the dialog
    // result was; the caller has to look at that result before using the options.
    EXPECT_EQ(klikmodaal(o, o.CancelBtn), QDialog::Rejected);
    const toverzichtopties k = o.opties();
    EXPECT_TRUE(k.teksten && k.subboeken && !k.bestandsnamen && !k.tekstbestanden);

    TForm5 r;
    // Each call replaces the earlier lines rather than adding to them, which the second call with
    // "c" shows.
    r.toon({QStringLiteral("a"), QStringLiteral("b ☺ Привет")});
    EXPECT_EQ(r.Memo1->toPlainText(), QStringLiteral("a\nb ☺ Привет"));
    r.toon({QStringLiteral("c")});
    EXPECT_EQ(r.Memo1->toPlainText(), QStringLiteral("c"));

    TAboutBox a;
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Information"));
    EXPECT_EQ(a.ProductName->text(), QStringLiteral("Coursefolio"));
    EXPECT_EQ(a.Version->text(), QStringLiteral("Version 1.00"));
    EXPECT_EQ(klikmodaal(a, a.OKButton), QDialog::Accepted);
}

} // namespace

namespace {

// The windows are filled with sample content first, so the pictures show disabled boxes and long
// lines as well.
TEST(BookTools, RendersOfTheSmallWindows)
{
    auto boek = tstartplanning::create();
    boek->beperkingen.fill(1);
    boek->beperkingen[9] = 0; // flag 10
    TKopieerform kopieer;
    kopieer.prepareform(*boek);
    TForm5 resultaten;
    resultaten.toon({QStringLiteral("Week 1.pbd  Dice      /home/pupil/dice.KWS"), QStringLiteral("Photo Missing information")});
    TadaptForm aanpassen;
    Toverzichtform overzicht;
    TAboutBox over;
    const QString map = pm::test::renderFolder(QStringLiteral("lessonbook"));
    // Holds plain pointers to the windows above, which stay alive until the end of the test.
    const std::vector<std::pair<QDialog*, const char*>> vensters{
        {&kopieer, "kopieerform"}, {&resultaten, "form5"}, {&aanpassen, "adaptform"},
        {&overzicht, "overzichtform"}, {&over, "aboutbox"}};
    for (const auto& [v, naam] : vensters) {
        v->show();
        // Shown without exec(), so no click is needed to go on; grab() draws the window into a
        // picture at once.
        EXPECT_TRUE(v->grab().save(map + QChar('/') + QString::fromLatin1(naam) + QStringLiteral(".png")));
        v->hide();
    }
}

} // namespace
