/*
 * Drives the author window on a two-item book saved to a temporary folder, and reads the results
 * back from the live items. Selecting an item has to fill the combo boxes, trees and path labels
 * without marking the book as changed, whereas a choice made in one of them goes into the selected
 * item and sets gewijzigd. Other tests compare the three catalogue trees with their records and
 * check where the code list is written.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <map>

#include "core/help.h"
#include "lessonbook/boektest.h"
#include "lessonbook/catalogi.h"
#include "lessonbook/gui/boomweergave.h"
#include "lessonbook/gui/catalogusbomen.h"
#include "lessonbook/gui/intfrm.h"
#include "lessonbook/gui/starterform.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;

namespace {

const QByteArray kWoordhash =
    "{PBKDF2-SHA256}100000$AAECAwQFBgcICQoLDA0ODw==$F0pyida7mO2hrcZT7Yag+FpcgXAUwiZ1/m4BBnS/1sc=";

// The first record with the title wins. An unknown title gives -99 and not -1, because -1 is what
// the tests store for "no record", and a misspelt title must not pass for that.
int recordvan(tcatalogus c, const QString& titel)
{
    const auto& r = catalogus(c);
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i].titel == titel) return int(i);
    return -99;
}

class AuthorPage : public ::testing::Test {
protected:
    // Global state is put back on both sides of a test: the settings before it, the help system
    // after it. The destructor body runs before the members are destroyed, so the help system is
    // gone before the window is.
    AuthorPage() { internationaal() = {}; }
    ~AuthorPage() override { pm::helpsysteem.reset(); }

    // An author window on a book of two items: "One" of the kind given, "Two" of kind 1.
    TstarterForm& open(int soort, const std::function<void(tstarter&)>& zet = {})
    {
        // The INI and the book are both on disk before the window is built, and the window gets
        // the book only as a path. What zet changes in "One" therefore passes through saving and
        // loading before a test sees it.
        schrijfbestand(programma_.pad(QStringLiteral("guide.INI")),
                       "[PATHBINDER]\r\nAUTEURWOORD=" + kWoordhash + "\r\n");
        auto b = tstartplanning::create();
        tstarter* een = b->wortel->kinderen[0];
        een->titel = QStringLiteral("One");
        een->soort = soort;
        if (zet) zet(*een);
        tstarter* twee = tstarter::create(*b);
        twee->titel = QStringLiteral("Two");
        twee->soort = 1;
        b->wortel->kinderen.push_back(twee);
        b->bestandsnaam = start_.filePath(QStringLiteral("b.pbd"));
        EXPECT_TRUE(b->bewaar());
        venster_ = std::make_unique<TstarterForm>();
        venster_->zetopdrachtregel({QStringLiteral("Teacher7"), b->bestandsnaam}, start_.path());
        venster_->setWindowState(Qt::WindowNoState);
        venster_->resize(1024, 720);
        venster_->show();
        QApplication::processEvents();
        EXPECT_TRUE(venster_->auteur());
        kies(0);
        return *venster_;
    }
    void kies(int rij) { venster_->TreeView1->setCurrentItem(venster_->TreeView1->topLevelItem(rij)); }
    // Goes through the node to the item the window is working on, not to the saved file. The row
    // counts top-level nodes: 0 is "One", 1 is "Two".
    tstarter& item(int rij) { return *itemvan(venster_->TreeView1->topLevelItem(rij)); }

    // Members are destroyed in reverse order, so the window, declared last, goes first, while the
    // scripted dialogs and both folders still exist.
    Programmamap programma_;
    QTemporaryDir start_;
    pm::test::ScriptedDialogs dialogen_;
    std::unique_ptr<TstarterForm> venster_;
};

TEST_F(AuthorPage, TheStatisticsCodeIsShownAndStored)
{
    TstarterForm& f = open(1, [](tstarter& s) { s.statistiekcode = 0; });
    // zet only reaches "One", so "Two" is set here. Row 0 is still selected, and the value shows
    // once kies(1) selects the other item.
    item(1).statistiekcode = -1;
    EXPECT_EQ(f.ComboBox2->parentWidget(), f.Notebook2->widget(1));
    EXPECT_EQ(f.ComboBox1->parentWidget(), f.Notebook2->widget(2));
    EXPECT_EQ(f.ComboBox2->currentText(), "Main menu");
    kies(1);
    EXPECT_EQ(f.ComboBox2->currentIndex(), -1) << "code -1 shows an empty box";
    EXPECT_EQ(f.planning().gewijzigd, 0) << "showing an item stores nothing";
    // Looked up by the code kept as the entry's data, so the test does not depend on the entry's
    // position in the list.
    f.ComboBox2->setCurrentIndex(f.ComboBox2->findData(13000));
    EXPECT_EQ(item(1).statistiekcode, 13000);
    EXPECT_EQ(f.planning().gewijzigd, 1);
    kies(0);
    EXPECT_EQ(f.ComboBox2->currentText(), "Main menu");
    kies(1);
    EXPECT_EQ(f.ComboBox2->currentText(), "     Economic applications");
    // A code no entry carries leaves the box as it was.
    item(0).statistiekcode = 4242;
    kies(0);
    EXPECT_EQ(f.ComboBox2->currentText(), "     Economic applications");
    EXPECT_EQ(item(0).statistiekcode, 4242);
    kies(1);
    f.ComboBox2->setCurrentIndex(0);
    EXPECT_EQ(item(1).statistiekcode, 0) << "the first entry is a choice too";
    // Without a selected item nothing is stored.
    f.TreeView1->setCurrentItem(nullptr);
    // Earlier choices have set the flag. Clearing it makes the check below cover just the two
    // changes that follow, one in a combo box and one in a tree.
    f.planning().gewijzigd = 0;
    f.ComboBox2->setCurrentIndex(3);
    f.TreeView3->setCurrentItem(catalogusnode(*f.TreeView3, 7));
    EXPECT_EQ(f.planning().gewijzigd, 0);
    EXPECT_EQ(item(1).statistiekcode, 0);
    // The box was left on entry 3 while nothing was selected; selecting the item brings back its
    // own code, 0.
    kies(1);
    EXPECT_EQ(f.ComboBox2->currentText(), "Main menu");
}

TEST_F(AuthorPage, TheGraphingCodeIsShownAndStored)
{
    TstarterForm& f = open(2, [](tstarter& s) { s.grafiekcode = 2000; });
    EXPECT_EQ(f.ComboBox1->currentText(), " Calculus");
    EXPECT_EQ(f.findChild<QComboBox*>("ComboBox1"), f.ComboBox1);
    EXPECT_EQ(f.findChild<QComboBox*>("ComboBox2"), f.ComboBox2);
    // findText matches the whole text by default, leading spaces included: " Calculus" above would
    // not be found as "Calculus".
    f.ComboBox1->setCurrentIndex(f.ComboBox1->findText("Complex functions"));
    EXPECT_EQ(item(0).grafiekcode, 2009);
    EXPECT_EQ(f.ComboBox1->count(), 22);
    EXPECT_EQ(f.ComboBox2->count(), 73);
}

TEST_F(AuthorPage, EachCatalogueTreeHoldsItsRecordsInOrder)
{
    TstarterForm& f = open(0);
    // pagina is the page of Notebook2 that holds the tree, and niveaus maps a level to its number
    // of nodes. The counts also fix the size of a tree: 4 + 26 + 101 makes 131 nodes for
    // TreeView3.
    struct {
        QTreeWidget* boom;
        int pagina;
        tcatalogus c;
        std::map<int, int> niveaus;
    } bomen[] = {{f.TreeView3, 11, tcatalogus::algebrawerk, {{1, 4}, {2, 26}, {3, 101}}},
                 {f.TreeView4, 10, tcatalogus::sommenhuis, {{1, 4}, {2, 17}, {3, 161}, {4, 252}}},
                 {f.TreeView5, 12, tcatalogus::wiskundeplein, {{1, 3}, {2, 22}, {3, 146}}}};
    for (const auto& b : bomen) {
        SCOPED_TRACE(b.boom->objectName().toStdString());
        EXPECT_EQ(b.boom->parentWidget(), f.Notebook2->widget(b.pagina));
        std::map<int, int> niveaus;
        // The iterator visits a parent before its children, so comparing n with the record number
        // requires the catalogue to be laid out in that same order.
        int n = 0;
        for (QTreeWidgetItemIterator it(b.boom); *it; ++it, ++n) {
            const auto obj = catalogusobj(*it);
            ASSERT_TRUE(obj);
            EXPECT_EQ(obj->record, n);
            EXPECT_EQ((*it)->text(0), catalogus(b.c)[std::size_t(n)].titel);
            EXPECT_EQ(obj->ouder, (*it)->parent());
            // The depth is counted from the widget itself, with 1 for a top-level node, as an
            // independent check on the stored niveau.
            int diepte = 1;
            for (QTreeWidgetItem* o = (*it)->parent(); o; o = o->parent())
                ++diepte;
            EXPECT_EQ(obj->niveau, diepte);
            ++niveaus[obj->niveau];
        }
        EXPECT_EQ(niveaus, b.niveaus);
    }
    const QTreeWidgetItem* decimaal =
        catalogusnode(*f.TreeView4, recordvan(tcatalogus::sommenhuis, "Decimale getallen"));
    ASSERT_NE(decimaal, nullptr);
    EXPECT_EQ(decimaal->text(0), "Decimale getallen") << "stored swapped, shown by its title";
    EXPECT_EQ(catalogusobj(decimaal)->identificatie, "Re00U.html");
}

TEST_F(AuthorPage, AnItemsChoiceShowsWithItsPathAndAChoiceIsStoredWhateverTheKind)
{
    const int optellen = recordvan(tcatalogus::algebrawerk, "Optellen");
    const int tabellen = recordvan(tcatalogus::sommenhuis, "Tabellen");
    // Kind 11 opens the page of TreeView3, yet the labels of the other two catalogues are filled
    // as well. The -1 stands for no record and leaves Label26 empty.
    TstarterForm& f = open(11, [&](tstarter& s) {
        s.algebrawerkindex = optellen;
        s.sommenhuisindex = tabellen;
        s.wiskundepleinindex = -1;
    });
    EXPECT_EQ(f.Notebook2->currentIndex(), 11);
    EXPECT_EQ(f.findChild<QLabel*>("Label9"), f.Label9);
    EXPECT_EQ(f.findChild<QTreeWidget*>("TreeView3"), f.TreeView3);
    EXPECT_GE(f.Label9->geometry().top(), f.TreeView3->geometry().bottom())
        << "the path shows under the tree";
    EXPECT_EQ(f.Label9->text(), " Onderbouw >Breukrekenen >Optellen");
    ASSERT_NE(f.TreeView3->currentItem(), nullptr);
    EXPECT_EQ(f.TreeView3->currentItem()->text(0), "Optellen");
    EXPECT_TRUE(f.TreeView3->currentItem()->parent()->isExpanded());
    EXPECT_TRUE(f.TreeView3->currentItem()->parent()->parent()->isExpanded());
    // Each level after the first adds one " >", so three of them put "Tabellen" on level 4, while
    // "Optellen" with two is on level 3.
    EXPECT_EQ(f.Label25->text().count(" >"), 3) << f.Label25->text().toStdString();
    EXPECT_TRUE(f.Label25->text().endsWith(" >Tabellen"));
    EXPECT_EQ(f.Label26->text(), "") << "no Wiskundeplein record";
    EXPECT_EQ(f.planning().gewijzigd, 0);
    f.grab().save(pm::test::renderFolder(QStringLiteral("lessonbook")) +
                  QStringLiteral("/starter-algebrawerk.png"));
    {
        const QImage boom = f.TreeView3->grab().toImage();
        const QRect r = f.TreeView3->visualItemRect(f.TreeView3->currentItem());
        EXPECT_EQ(boom.pixelColor(r.right() - 3, r.center().y()), QColor(0xC0, 0xC0, 0xC0))
            << "the choice stays visible without focus";
        EXPECT_EQ(boom.pixelColor(2, r.center().y()), QColor(0xC0, 0xC0, 0xC0)) << "the branch area too";
        // An unselected row serves as contrast: it has to stay white, so the grey comes from the
        // selection and not from the tree's background.
        const QRect ander = f.TreeView3->visualItemRect(f.TreeView3->topLevelItem(1));
        EXPECT_EQ(boom.pixelColor(ander.right() - 3, ander.center().y()), QColor(Qt::white));
        // A widget gets the keyboard focus only in an active window, and the change needs its
        // events processed. Without focus the colour comparison would say nothing, so the test
        // stops there.
        f.activateWindow();
        f.TreeView3->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(f.TreeView3->hasFocus());
        const QColor gefocust = f.TreeView3->grab().toImage().pixelColor(r.right() - 3, r.center().y());
        const QColor hoog = QApplication::palette(f.TreeView3).color(QPalette::Active, QPalette::Highlight);
        EXPECT_NEAR(gefocust.blue(), hoog.blue(), 8)
            << "with focus the system's highlight (the style shades it)";
        EXPECT_NEAR(gefocust.red(), hoog.red(), 8);
        // Focus returns to the item tree so that the rest of the test does not run with the
        // catalogue tree focused.
        f.TreeView1->setFocus();
        QApplication::processEvents();
    }

    // The second item is of kind 1; a catalogue choice is still stored.
    kies(1);
    EXPECT_EQ(f.Label9->text(), "");
    EXPECT_EQ(f.TreeView3->topLevelItem(0)->isExpanded(), false) << "collapsed for an item without a choice";
    f.TreeView3->setCurrentItem(catalogusnode(*f.TreeView3, 5));
    EXPECT_EQ(item(1).algebrawerkindex, 5);
    EXPECT_EQ(f.planning().gewijzigd, 1);
    EXPECT_EQ(f.Label9->text(), cataloguspad(catalogus(tcatalogus::algebrawerk), 5));
    EXPECT_EQ(f.Label26->text(), " HAVO-VWO leerjaar1") << "a new item's Wiskundeplein record is 0";
    // Record 0 is the top node, 1 its child and 2 the child of that, which gives the three-part
    // path below.
    f.TreeView5->setCurrentItem(catalogusnode(*f.TreeView5, 2));
    EXPECT_EQ(item(1).wiskundepleinindex, 2);
    EXPECT_EQ(f.Label26->text(), " HAVO-VWO leerjaar1 >Figuren >Lijn, lijnstuk, punt");
    kies(0);
    EXPECT_EQ(item(0).algebrawerkindex, optellen) << "showing another item stored nothing into it";
}

TEST_F(AuthorPage, TheCodeListFileGoesToTheBooksFolderOrTheProgramsFolder)
{
    TstarterForm& f = open(0);
    EXPECT_FALSE(f.Lijstcodes1->isVisible());
    f.Lijstcodes1->trigger();
    // Each line is a code, a tab and the entry's text, ended by CRLF. The statistics list comes
    // first, then an empty line and the graphing list. Code 1000 occurs in both, as "Stat" and as
    // "Main menu", so only the position tells them apart.
    const QByteArray bytes = leesbestand(start_.filePath("nummercodes.txt"));
    EXPECT_TRUE(bytes.startsWith("0\tMain menu\r\n1000\tStat\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n5021\t     The law of the small numbers\r\n"));
    EXPECT_TRUE(
        bytes.contains("\r\n9005\t     Chi-squared test\r\n\r\n1000\tMain menu\r\n2000\t Calculus\r\n"));
    f.Nieuw1->trigger();
    dialogen_.answer(pm::mrNo);
    f.Lijstcodes1->trigger();
    EXPECT_TRUE(QFile::exists(programma_.pad("nummercodes.txt")));
    // "plain" is a file, so no file can be created beneath it. The call has to return false and
    // name the full path it tried in a dialog.
    schrijfbestand(start_.filePath("plain"), "x");
    EXPECT_FALSE(f.Lijstcodes1Click(start_.filePath("plain")));
    EXPECT_TRUE(dialogen_.lastText().contains(start_.filePath("plain/nummercodes.txt")));
}

} // namespace
