/*
 * Checks the editing of items in the author window: the tree, the fields of the chosen item, its
 * text, its files and the starting of programs. ItemEditing::open() saves a book made by the test
 * and shows it; kies() then chooses a node by title, and item() gives the data behind it. While a
 * book is shown the tree holds titles and structure and the child lists are empty, so vorm() reads
 * the structure from the tree. Starts and opens can be recorded through neemop(), and dialogs are
 * answered by scripts.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/help.h"
#include "core/taal.h"
#include "lessonbook/boektest.h"
#include "lessonbook/gui/boomweergave.h"
#include "lessonbook/gui/intfrm.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/startregels.h"
#include "platform/richtext/gui/richeditoractions.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;
using pm::tleesuitkomst;
using pm::zetinvoerresponder;

namespace {

// open() writes this as AUTEURWOORD and expects author rights for the first argument of its
// command line, so the two belong together.
const QByteArray kWoordhash =
    "{PBKDF2-SHA256}100000$AAECAwQFBgcICQoLDA0ODw==$F0pyida7mO2hrcZT7Yag+FpcgXAUwiZ1/m4BBnS/1sc=";

// Typing text the keyboard table of the test library lacks (Cyrillic, an emoji).
void tik(QWidget* w, const QString& tekst)
{
    QKeyEvent druk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &druk);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &los);
}

// The window is declared last and so destroyed first: the functions that neemop() gives it write
// to the lists declared above it.
class ItemEditing : public ::testing::Test {
protected:
    ItemEditing() { internationaal() = {}; }
    ~ItemEditing() override { pm::helpsysteem.reset(); }

    // An author window on a book whose top-level items the function makes (titled by the caller).
    TstarterForm& open(const std::function<void(tstartplanning&)>& maak, const QByteArray& guide = {})
    {
        schrijfbestand(programma_.pad(QStringLiteral("guide.INI")),
                       "[PATHBINDER]\r\nAUTEURWOORD=" + kWoordhash + "\r\n" + guide);
        auto b = tstartplanning::create();
        // Removes what create() put under the root, so that the tree holds just what `maak` adds.
        b->wortel->kinderen.clear();
        maak(*b);
        b->bestandsnaam = start_.filePath(QStringLiteral("b.pbd"));
        EXPECT_TRUE(b->bewaar());
        venster_ = std::make_unique<TstarterForm>();
        venster_->zetopdrachtregel({QStringLiteral("Teacher7"), b->bestandsnaam}, start_.path());
        venster_->setWindowState(Qt::WindowNoState);
        venster_->resize(1100, 760);
        venster_->show();
        QApplication::processEvents();
        EXPECT_TRUE(venster_->auteur());
        return *venster_;
    }
    // Adds the item at the end of the parent's list, or under the root when `ouder` is null. This
    // is for building a book before it is shown; afterwards the tree is the place for the
    // structure.
    static tstarter* voegtoe(tstartplanning& b, tstarter* ouder, const QString& titel, int soort = 0)
    {
        tstarter* s = tstarter::create(b);
        s->titel = titel;
        s->soort = soort;
        (ouder ? ouder : b.wortel)->kinderen.push_back(s);
        return s;
    }
    // Searches all levels for the exact title and gives the first match, or null when there is
    // none. Tests therefore use unique titles wherever they look a node up.
    QTreeWidgetItem* node(const QString& titel) const
    {
        const auto gevonden = venster_->TreeView1->findItems(titel, Qt::MatchExactly | Qt::MatchRecursive);
        return gevonden.isEmpty() ? nullptr : gevonden.front();
    }
    void kies(const QString& titel) { venster_->TreeView1->setCurrentItem(node(titel)); }
    // The title must be in the tree, because the result is dereferenced without a check.
    tstarter& item(const QString& titel) const { return *itemvan(node(titel)); }
    // The tree as text: "A(A1,A2),B".
    QString vorm(QTreeWidgetItem* ouder = nullptr) const
    {
        QStringList delen;
        QTreeWidget* t = venster_->TreeView1;
        const int n = ouder ? ouder->childCount() : t->topLevelItemCount();
        for (int i = 0; i < n; ++i) {
            QTreeWidgetItem* k = ouder ? ouder->child(i) : t->topLevelItem(i);
            delen << k->text(0) +
                         (k->childCount() ? QStringLiteral("(") + vorm(k) + QStringLiteral(")") : QString());
        }
        return delen.join(u',');
    }
    // The kind box as a user picks an entry: the keyboard moves onto it.
    void kiessoort(const QString& tekst)
    {
        QComboBox* box = venster_->ComboBox4;
        const int i = box->findText(tekst);
        ASSERT_GT(i, 0);
        box->setCurrentIndex(i - 1);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), i);
    }

    QString map() const { return start_.path() + QChar('/'); }
    // Starts and opens are recorded instead of made.
    void neemop()
    {
        venster_->zetstarter({[this](const topdracht& o) {
                                  gestart_.push_back(o);
                                  return pm::StartResult{true, 1, {}};
                              },
                              [this](const QString& p) {
                                  documenten_ << p;
                                  return pm::OpenResult::Opened;
                              },
                              {}});
    }

    Programmamap programma_;
    QTemporaryDir start_;
    std::vector<topdracht> gestart_;
    QStringList documenten_;
    pm::test::ScriptedDialogs dialogen_;
    std::unique_ptr<TstarterForm> venster_;
};

TEST_F(ItemEditing, ShowingItemsNeverMarksTheBookChangedAndEveryControlStoresItsField)
{
    TstarterForm& f = open([](tstartplanning& b) {
        // One item for each of these kinds. The remainders spread the values over the range of
        // each control: K9 gets links 9 % 7 = 2, and K11 gets algebrawerkmodus 11 % 3 = 2.
        for (int soort : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 100}) {
            tstarter* s = voegtoe(b, nullptr, QStringLiteral("K%1").arg(soort), soort);
            s->statdata = QStringLiteral("d%1.KWS").arg(soort);
            s->mindmap = QStringLiteral("m%1.brm").arg(soort);
            s->links = soort % 7;
            s->toonvenster = soort % 2;
            s->hoofdprogramma = soort == 1 ? 1 : 0;
            s->kaartmodus = 4;
            s->algebrawerkmodus = soort % 3;
        }
    });
    // Filling the controls changes their values, just as typing does. The flag is checked after
    // each item, so a control that takes its own filling for an edit is found at the item that
    // caused it.
    for (int i = 0; i < f.TreeView1->topLevelItemCount(); ++i) {
        f.TreeView1->setCurrentItem(f.TreeView1->topLevelItem(i));
        const tstarter& s = *itemvan(f.TreeView1->topLevelItem(i));
        EXPECT_EQ(f.bestandveld(QStringLiteral("bestandquorvel"))->text(), s.statdata);
        EXPECT_EQ(f.bestandveld(QStringLiteral("bestandthoughtweb"))->text(), s.mindmap);
        EXPECT_EQ(f.LMDSpinEdits[0]->value(), s.links);
        // The box is the reverse of the field: checked means hoofdprogramma 0.
        EXPECT_EQ(f.pellimor->isChecked(), s.hoofdprogramma == 0);
        EXPECT_TRUE(f.RadioGroup1knoppen[s.algebrawerkmodus]->isChecked());
        EXPECT_EQ(f.planning().gewijzigd, 0) << "showing " << s.titel.toStdString();
    }
    // Read after the walk over all items, so this also shows that leaving an item does not write
    // the state of the controls back wrongly.
    EXPECT_EQ(item(QStringLiteral("K1")).hoofdprogramma, 1) << "an older item keeps its main program 1";
    EXPECT_EQ(item(QStringLiteral("K11")).algebrawerkmodus, 2);

    kies(QStringLiteral("K1"));
    // Pairs the name of each edit with a pointer to the member it must fill, so one loop can test
    // them all and name the edit that fails.
    struct {
        const char* edit;
        QString tstarter::*veld;
    } const velden[] = {
        {"bestandquorvel", &tstarter::statdata},
        {"iniquorvel", &tstarter::statinstellingen},
        {"QUORVELRTFbestand", &tstarter::stattekst1},
        {"quorvelrtf2bestand", &tstarter::stattekst2},
        {"Quorvellesbestand", &tstarter::statles},
        {"CRbestand", &tstarter::grafiekbestand},
        {"CRinifile", &tstarter::grafiekinstellingen},
        {"CRRTFbestand", &tstarter::grafiektekst1},
        {"crrtf2bestand", &tstarter::grafiektekst2},
        {"crlesbestand", &tstarter::grafiekles},
        {"LMDFileOpenEdit2", &tstarter::associatiebestand},
        {"LMDFileOpenEdit3", &tstarter::plaatjebestand},
        {"LMDFileOpenEdit4", &tstarter::extraprogramma},
        {"LMDFileOpenEdit1", &tstarter::extrabestand},
        {"bestandstarter", &tstarter::subboek},
        {"bestandthoughtweb", &tstarter::mindmap},
        {"ThoughtwebRVFbestand", &tstarter::mindmaptekst},
        {"bestandvragen", &tstarter::lessen},
        {"bestandkaart", &tstarter::kaart},
        {"kaartRVFbestand", &tstarter::kaarttekst},
    };
    for (const auto& v : velden) {
        // Set back to 0 for each edit, so that one edit cannot hide another that fails to mark the
        // book.
        f.planning().gewijzigd = 0;
        QLineEdit* e = f.bestandveld(QString::fromLatin1(v.edit));
        ASSERT_NE(e, nullptr) << v.edit;
        e->clear();
        tik(e, QStringLiteral("x/Ё😀.dat"));
        EXPECT_EQ(item(QStringLiteral("K1")).*v.veld, QStringLiteral("x/Ё😀.dat")) << v.edit;
        EXPECT_EQ(f.planning().gewijzigd, 1) << v.edit;
    }
    tstarter& k1 = item(QStringLiteral("K1"));
    // K1 began with main program 1, so the box was unchecked and this click checks it.
    f.pellimor->click();
    EXPECT_EQ(k1.hoofdprogramma, 0);
    // The spin boxes stand in the order links, breedte, boven, hoogte. The value -1 has to be
    // accepted and stored as it is.
    f.LMDSpinEdits[1]->setValue(-1);
    f.LMDSpinEdits[2]->setValue(77);
    f.LMDSpinEdits[3]->setValue(5);
    f.LMDCheckBox1->click();
    EXPECT_EQ(k1.breedte, -1);
    EXPECT_EQ(k1.boven, 77);
    EXPECT_EQ(k1.hoogte, 5);
    EXPECT_EQ(k1.toonvenster, 0);
    f.planning().gewijzigd = 0;
    // K1 is not a map item, yet the map controls store in it as well: they work on the chosen
    // item, whatever its kind.
    f.SpinEdit1->setValue(12);
    EXPECT_EQ(f.planning().gewijzigd, 1);
    f.ComboBox5->setCurrentIndex(2);
    f.ComboBox3->setCurrentIndex(5);
    f.RadioGroup1knoppen[1]->click();
    EXPECT_EQ(k1.kaartwaarde, 12);
    EXPECT_EQ(k1.kaartmodus, 2);
    EXPECT_EQ(k1.kaartniveau, 5);
    EXPECT_EQ(k1.algebrawerkmodus, 1);

    // Saved and read back, the texts outside the code page come back as typed.
    ASSERT_TRUE(f.Bewaar1Click());
    tleesuitkomst u{};
    auto terug = tstartplanning::createuitbestand(f.planning().bestandsnaam, u);
    ASSERT_EQ(u, tleesuitkomst::gelezen);
    // The book's texts are Windows-1252: what the code page lacks comes back as "?". While shown
    // the child lists are empty: the saved copy is the one to look in.
    const tstarter* gelezen = nullptr;
    for (const tstarter* s : terug->wortel->kinderen)
        if (s->titel == QStringLiteral("K1")) gelezen = s;
    ASSERT_NE(gelezen, nullptr);
    // Both characters outside the code page turn into one question mark each, also the emoji,
    // which takes two units in a QString.
    EXPECT_EQ(gelezen->mindmap, QStringLiteral("x/??.dat"));
    EXPECT_EQ(gelezen->breedte, -1);
    EXPECT_EQ(gelezen->kaartniveau, 5);
}

TEST_F(ItemEditing, AnEndItemAndAnOldMapItemShowTheirPages)
{
    TstarterForm& f = open([](tstartplanning& b) {
        voegtoe(b, nullptr, QStringLiteral("End"), 100);
        tstarter* kaart = voegtoe(b, nullptr, QStringLiteral("Map"), 9);
        kaart->kaartwaarde = 31;
        kaart->kaartmodus = 2;
        kaart->kaartniveau = 4;
        voegtoe(b, nullptr, QStringLiteral("Plain"), 0);
    });
    kies(QStringLiteral("End"));
    EXPECT_EQ(f.ComboBox4->currentText(), "End");
    // Kind 100 has page 13, whereas kind 9 has page 9: the page number equals the kind only for
    // the lower kinds.
    EXPECT_EQ(f.Notebook2->currentIndex(), 13);
    EXPECT_FALSE(f.GroupBox2->isVisible());
    kies(QStringLiteral("Map"));
    // Checked after moving on, because leaving an item is a moment at which a wrong kind could be
    // written back.
    EXPECT_EQ(item(QStringLiteral("End")).soort, 100);
    EXPECT_EQ(f.Notebook2->currentIndex(), 9);
    EXPECT_TRUE(f.GroupBox2->isVisible());
    EXPECT_EQ(f.SpinEdit1->value(), 31);
    EXPECT_EQ(f.ComboBox5->currentText(), "Table");
    EXPECT_EQ(f.ComboBox3->currentText(), "Nuts 1");
    // The box cannot show kind 9, so it has no entry to give back. The item must nevertheless
    // still be of kind 9 after another one is chosen, as checked below.
    EXPECT_EQ(f.ComboBox4->findData(9), -1) << "the kind list offers no map entry";
    kies(QStringLiteral("Plain"));
    EXPECT_EQ(f.SpinEdit1->value(), -1) << "no map value";
    EXPECT_EQ(f.ComboBox3->currentText(), "Default");
    EXPECT_EQ(item(QStringLiteral("Map")).soort, 9);
    EXPECT_EQ(f.planning().gewijzigd, 0);
}

// Goes from kind 1 to 6, 12 and 100 through the keyboard. The last step shows that the stored kind
// comes from the data of the entry and not from its position in the list.
TEST_F(ItemEditing, TheKindBoxStoresTheKindAndShowsItsPage)
{
    TstarterForm& f = open([](tstartplanning& b) { voegtoe(b, nullptr, QStringLiteral("A"), 1); });
    kies(QStringLiteral("A"));
    EXPECT_TRUE(f.GroupBox2->isVisible());
    kiessoort(QStringLiteral("Coursefolio"));
    EXPECT_EQ(item(QStringLiteral("A")).soort, 6);
    EXPECT_EQ(f.Notebook2->currentIndex(), 6);
    EXPECT_EQ(f.planning().gewijzigd, 1);
    EXPECT_TRUE(f.bestandveld(QStringLiteral("bestandstarter"))->isVisible());
    kiessoort(QStringLiteral("Wiskundeplein"));
    EXPECT_EQ(item(QStringLiteral("A")).soort, 12);
    EXPECT_FALSE(f.GroupBox2->isVisible());
    kiessoort(QStringLiteral("End"));
    EXPECT_EQ(item(QStringLiteral("A")).soort, 100);
}

TEST_F(ItemEditing, NewItemsAskWithTheirCaptionAndLandWhereAsked)
{
    TstarterForm& f = open([](tstartplanning& b) {
        tstarter* d = voegtoe(b, nullptr, QStringLiteral("Dice"), 1);
        voegtoe(b, d, QStringLiteral("D1"));
        voegtoe(b, nullptr, QStringLiteral("Coins"));
    });
    std::vector<QString> koppen;
    std::deque<QString> antwoorden;
    // Stands in for the question for a name. It keeps the caption, takes the next answer from the
    // queue and returns false when the queue is empty, which counts as Cancel.
    const auto vorig = zetinvoerresponder([&](const QString& kop, const QString& vraag, QString& waarde) {
        EXPECT_EQ(vraag, "Enter name");
        koppen.push_back(kop);
        if (antwoorden.empty()) return false;
        waarde = antwoorden.front();
        antwoorden.pop_front();
        return true;
    });
    // With no node chosen, BitBtn4 has nothing to add under and makes a top-level item; with Dice
    // chosen, the same button makes a sub item.
    f.TreeView1->setCurrentItem(nullptr);
    antwoorden = {QStringLiteral("Top")};
    f.BitBtn4->click();
    EXPECT_EQ(koppen.back(), "New Item");
    EXPECT_EQ(vorm(), "Dice(D1),Coins,Top");
    ASSERT_NE(f.TreeView1->currentItem(), nullptr);
    EXPECT_EQ(f.TreeView1->currentItem()->text(0), "Top");
    EXPECT_EQ(f.planning().gewijzigd, 1);
    EXPECT_TRUE(f.pellimor->isChecked()) << "a new item starts Pellimor";
    EXPECT_EQ(f.gekozenitem()->hoofdprogramma, 0);

    kies(QStringLiteral("Dice"));
    antwoorden = {QStringLiteral("D2")};
    f.BitBtn4->click();
    EXPECT_EQ(koppen.back(), "New sub item of itemDice");
    EXPECT_EQ(vorm(), "Dice(D1,D2),Coins,Top");

    kies(QStringLiteral("D1"));
    antwoorden = {QStringLiteral("D3")};
    // BitBtn1 adds on the level of the chosen node, at the end: with D1 chosen, D3 comes after D2
    // and not directly after D1.
    f.BitBtn1->click();
    EXPECT_EQ(koppen.back(), "New Item");
    EXPECT_EQ(vorm(), "Dice(D1,D2,D3),Coins,Top");

    f.planning().gewijzigd = 0;
    // The queue of answers is empty now, so the question is cancelled: no node is added and the
    // book stays unmarked.
    f.BitBtn1->click(); // cancelled
    EXPECT_EQ(vorm(), "Dice(D1,D2,D3),Coins,Top");
    EXPECT_EQ(f.planning().gewijzigd, 0);
    // The responder refers to local variables, so the previous one has to be back before the test
    // ends.
    zetinvoerresponder(vorig);
}

TEST_F(ItemEditing, DeletingAskedYesRemovesTheBranchAndNoKeepsIt)
{
    TstarterForm& f = open([](tstartplanning& b) {
        tstarter* a = voegtoe(b, nullptr, QStringLiteral("A"), 2);
        tstarter* a1 = voegtoe(b, a, QStringLiteral("A1"));
        voegtoe(b, a1, QStringLiteral("A11"));
        voegtoe(b, nullptr, QStringLiteral("B"), 7);
    });
    // Counted in the book and not in the tree, so that items left behind without a node would be
    // noticed: A, A1 and A11 make the difference of three.
    const std::size_t voor = f.planning().aantalitems();
    kies(QStringLiteral("A"));
    dialogen_.answer(pm::mrNo);
    f.BitBtn7->click();
    EXPECT_EQ(dialogen_.lastText(), "Do you wish to delete item A ?");
    EXPECT_EQ(dialogen_.shown().back().soort, pm::mtConfirmation);
    EXPECT_EQ(dialogen_.shown().back().knoppen, pm::mbYes | pm::mbNo);
    EXPECT_EQ(vorm(), "A(A1(A11)),B");
    EXPECT_EQ(f.planning().gewijzigd, 0);
    dialogen_.answer(pm::mrYes);
    f.BitBtn7->click();
    EXPECT_EQ(vorm(), "B");
    EXPECT_EQ(f.planning().aantalitems(), voor - 3) << "the item and its descendants are freed";
    EXPECT_EQ(f.planning().gewijzigd, 1);
    ASSERT_NE(f.gekozenitem(), nullptr);
    // Deleting moves the choice to B while the controls still show A. The kind of A, 2, must not
    // end up in B, which keeps 7.
    EXPECT_EQ(f.gekozenitem()->soort, 7) << "the item shown next keeps its own kind";
    EXPECT_EQ(f.Notebook2->currentIndex(), 7);
}

// SpeedButton1 moves a node out to just after its parent, SpeedButton2 up, SpeedButton3 down, and
// SpeedButton4 in under the sibling before it. A move without a target leaves the tree as it was:
// A1 has no sibling before it, so SpeedButton4 does nothing. Down is no plain swap inside a
// parent: A1 leaves A and lands between A and B, although A2 stood below it, and A2 lands after B.
TEST_F(ItemEditing, MovesFollowTheSiblingsAndAncestors)
{
    const auto boek = [](tstartplanning& b) {
        tstarter* a = voegtoe(b, nullptr, QStringLiteral("A"));
        voegtoe(b, a, QStringLiteral("A1"));
        voegtoe(b, a, QStringLiteral("A2"));
        voegtoe(b, nullptr, QStringLiteral("B"));
    };
    struct {
        const char* wie;
        QToolButton* TstarterForm::*knop;
        const char* daarna;
    } const gevallen[] = {
        {"B", &TstarterForm::SpeedButton4, "A(A1,A2,B)"},  {"A2", &TstarterForm::SpeedButton1, "A(A1),A2,B"},
        {"A", &TstarterForm::SpeedButton2, "A(A1,A2),B"},  {"A", &TstarterForm::SpeedButton1, "A(A1,A2),B"},
        {"A1", &TstarterForm::SpeedButton4, "A(A1,A2),B"}, {"A2", &TstarterForm::SpeedButton4, "A(A1(A2)),B"},
        {"A2", &TstarterForm::SpeedButton2, "A(A2,A1),B"}, {"A1", &TstarterForm::SpeedButton2, "A(A1,A2),B"},
        {"A", &TstarterForm::SpeedButton3, "B,A(A1,A2)"},  {"B", &TstarterForm::SpeedButton3, "A(A1,A2),B"},
        {"A1", &TstarterForm::SpeedButton3, "A(A2),A1,B"}, {"A2", &TstarterForm::SpeedButton3, "A(A1),B,A2"},
        {"B", &TstarterForm::SpeedButton2, "B,A(A1,A2)"},
    };
    // Each row opens a new window on the same book, so the rows do not depend on each other.
    for (const auto& g : gevallen) {
        TstarterForm& f = open(boek);
        kies(QString::fromLatin1(g.wie));
        (f.*g.knop)->click();
        EXPECT_EQ(vorm(), g.daarna) << g.wie << " " << (f.*g.knop)->toolTip().toStdString();
        ASSERT_NE(f.TreeView1->currentItem(), nullptr);
        EXPECT_EQ(f.TreeView1->currentItem()->text(0), g.wie) << "the moved node stays chosen";
        // A move on its own leaves the changed flag at 0.
        EXPECT_EQ(f.planning().gewijzigd, 0);
    }
}

TEST_F(ItemEditing, CollapseAndExpandTheWholeTree)
{
    TstarterForm& f = open([](tstartplanning& b) {
        tstarter* a = voegtoe(b, nullptr, QStringLiteral("A"));
        // The inner call returns A1, which becomes the parent of A11.
        voegtoe(b, voegtoe(b, a, QStringLiteral("A1")), QStringLiteral("A11"));
    });
    f.Button5->click();
    EXPECT_TRUE(node(QStringLiteral("A"))->isExpanded());
    EXPECT_TRUE(node(QStringLiteral("A1"))->isExpanded());
    kies(QStringLiteral("A"));
    f.SpeedButton3->click(); // nowhere to go down to: the top level's end
    f.SpeedButton4->click(); // nowhere to the right either
    kies(QStringLiteral("A1"));
    // A1 leaves A and takes A11 along. It was open before the move and has to be open after it,
    // since moving a node in a tree widget can lose that state.
    f.SpeedButton1->click();
    EXPECT_EQ(vorm(), "A,A1(A11)");
    EXPECT_TRUE(node(QStringLiteral("A1"))->isExpanded()) << "a moved node stays open";
    f.SpeedButton4->click();
    EXPECT_TRUE(node(QStringLiteral("A1"))->isExpanded());
    f.Button4->click();
    EXPECT_FALSE(node(QStringLiteral("A"))->isExpanded());
    EXPECT_FALSE(node(QStringLiteral("A1"))->isExpanded());
}

TEST_F(ItemEditing, PasteGivesTheStateOfTheMomentOfCopyingAgainAndAgain)
{
    TstarterForm& f = open([](tstartplanning& b) {
        tstarter* a = voegtoe(b, nullptr, QStringLiteral("A"), 1);
        a->statdata = QStringLiteral("voor.KWS");
        voegtoe(b, a, QStringLiteral("A1"), 2);
        voegtoe(b, nullptr, QStringLiteral("B"));
    });
    kies(QStringLiteral("A"));
    // The menu entry is switched on or off when the menu is about to open, so the test calls that
    // handler before it reads the state.
    f.PopupMenu1Popup();
    EXPECT_FALSE(f.Paste1->isEnabled()) << "nothing to paste yet";
    f.Copy1->trigger();
    f.PopupMenu1Popup();
    EXPECT_TRUE(f.Paste1->isEnabled());
    // Changes the item and the title of its child after the copy. The pasted branches must still
    // show voor.KWS and A1, which proves that the copy holds its own data and not references to
    // the items.
    f.bestandveld(QStringLiteral("bestandquorvel"))->setText(QStringLiteral("na.KWS"));
    node(QStringLiteral("A1"))->setText(0, QStringLiteral("A1 renamed"));
    kies(QStringLiteral("B"));
    f.Paste1->trigger();
    // The second paste lands under B as well, so pasting leaves B chosen and does not use up the
    // copy.
    f.Paste1->trigger();
    EXPECT_EQ(vorm(), "A(A1 renamed),B(A(A1),A(A1))");
    QTreeWidgetItem* b = node(QStringLiteral("B"));
    for (int i = 0; i < 2; ++i) {
        const tstarter& kopie = *itemvan(b->child(i));
        EXPECT_EQ(kopie.statdata, "voor.KWS");
        EXPECT_EQ(kopie.soort, 1);
        // The book has to know a pasted item as its own, just like one it was made with.
        EXPECT_TRUE(f.planning().bezit(&kopie));
        EXPECT_EQ(itemvan(b->child(i)->child(0))->soort, 2);
        EXPECT_TRUE(kopie.kinderen.empty()) << "the child lists stay empty while the book is shown";
    }
    // Two pastes must give two separate items, or editing one would change the other.
    EXPECT_NE(itemvan(b->child(0)), itemvan(b->child(1)));
    EXPECT_EQ(item(QStringLiteral("A")).statdata, "na.KWS");
    EXPECT_EQ(f.planning().gewijzigd, 1);
}

TEST_F(ItemEditing, EditingANodeRenamesItsItemAtTheNextWalk)
{
    TstarterForm& f = open([](tstartplanning& b) { voegtoe(b, nullptr, QStringLiteral("A")); });
    kies(QStringLiteral("A"));
    f.Edit1->trigger();
    QApplication::processEvents();
    // The editor of a tree cell is a child of the viewport, and it exists only while the cell is
    // being edited.
    auto* regel = f.TreeView1->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(regel, nullptr) << "in-place editing started";
    regel->selectAll();
    tik(regel, QStringLiteral("Кубики"));
    EXPECT_EQ(regel->text(), "Кубики");
    QTest::keyClick(regel, Qt::Key_Return);
    QApplication::processEvents(); // the delegate commits through a queued call
    EXPECT_EQ(f.TreeView1->topLevelItem(0)->text(0), "Кубики");
    // Rebuilds the child lists and titles from the tree, which until then is the only place with
    // the new title. The lists are emptied again afterwards, because they have to be empty while
    // the book is shown.
    f.lijstenuitboom();
    EXPECT_EQ(f.planning().wortel->kinderen.front()->titel, "Кубики");
    leeglijsten(f.planning().wortel);
}

TEST_F(ItemEditing, TypedTextIsStoredAndAnEmptiedEditorFreesIt)
{
    TstarterForm& f = open([](tstartplanning& b) {
        voegtoe(b, nullptr, QStringLiteral("A"), 1);
        voegtoe(b, nullptr, QStringLiteral("B"));
    });
    kies(QStringLiteral("A"));
    f.editor->setFocus();
    // The key events go to the viewport, the part of a text editor that receives input. Choosing B
    // then makes the window store the text in A.
    tik(f.editor->viewport(), QStringLiteral("Ёлка 😀"));
    kies(QStringLiteral("B"));
    // The reference is used to the end of the test: choosing other nodes does not replace the item
    // behind a node.
    tstarter& a = item(QStringLiteral("A"));
    EXPECT_EQ(a.heefttekst, 1);
    EXPECT_EQ(a.tekstisrtf, 0);
    ASSERT_NE(a.tekst, nullptr);
    EXPECT_EQ(f.planning().gewijzigd, 1);
    kies(QStringLiteral("A"));
    EXPECT_TRUE(f.editor->toPlainText().contains(QStringLiteral("Ёлка 😀")));
    f.grab().save(pm::test::renderFolder(QStringLiteral("lessonbook")) +
                  QStringLiteral("/starter-itemfields.png"));
    // The font boxes apply to the selection and follow the caret.
    f.editor->selectAll();
    // Empties the size box first, so that the 24 typed next is a real change. Return applies it to
    // the selection.
    f.acties->sizeBox()->setCurrentIndex(-1);
    f.acties->sizeBox()->setFocus();
    f.acties->sizeBox()->lineEdit()->setText(QStringLiteral("24"));
    QTest::keyClick(f.acties->sizeBox()->lineEdit(), Qt::Key_Return);
    QTextCursor c = f.editor->textCursor();
    // Moving the caret ends the selection, so the format read next belongs to the text and the
    // size box has to follow the caret.
    c.setPosition(2);
    f.editor->setTextCursor(c);
    EXPECT_EQ(f.editor->currentCharFormat().fontPointSize(), 24);
    EXPECT_EQ(f.acties->sizeBox()->currentText(), "24");
    EXPECT_EQ(f.acties->action(QStringLiteral("Font..."))->text(), "Font... (Standard)");
    EXPECT_EQ(f.acties->action(QStringLiteral("Font and Effects..."))->text(),
              "Font and Effects... (Advanced)");
    // Deleting the text is not enough: the item drops its stored text when another item is chosen,
    // and then both the pointer and the flag are cleared.
    f.editor->selectAll();
    QTest::keyClick(f.editor, Qt::Key_Delete);
    kies(QStringLiteral("B"));
    EXPECT_EQ(a.heefttekst, 0);
    EXPECT_EQ(a.tekst, nullptr);
}

// Starts a real program that leaves the arguments it got in args.txt. It is found through the POLL
// line of guide.INI.
TEST_F(ItemEditing, TheTestButtonStartsTheCommandInTheBooksFolderAndWithCodeZero)
{
    TstarterForm& f = open(
        [](tstartplanning& b) {
            tstarter* s = voegtoe(b, nullptr, QStringLiteral("Stat"), 1);
            s->statistiekcode = 6013;
            s->statdata = QStringLiteral("data file.KWS");
        },
        "POLL=" + QByteArray(PM_ARGDUMP) + "\r\n");
    kies(QStringLiteral("Stat"));
    f.Speedstatnaamfile->click();
    // The relative name becomes a full path in the folder of the book and stays one argument
    // despite its space. The last four come from the position of the item, which the test did not
    // set.
    EXPECT_EQ(ontvangen(map()), (QStringList{"6013", map() + "data file.KWS", "L23", "W40", "T15", "H35"}));
    // Removed so that the second reading cannot pick up the arguments of the first start.
    QFile::remove(map() + QStringLiteral("args.txt"));
    f.Speedstatnaamini->click();
    // The second button sends 0 in place of the code 6013, but only in the command: the item keeps
    // its own code.
    EXPECT_EQ(ontvangen(map()), (QStringList{"0", map() + "data file.KWS", "L23", "W40", "T15", "H35"}));
    EXPECT_EQ(item(QStringLiteral("Stat")).statistiekcode, 6013);
    EXPECT_EQ(f.planning().gewijzigd, 0);
    EXPECT_TRUE(dialogen_.shown().empty());
}

// Uses the real starter, without neemop(), because the failure to start has to come from the
// missing file itself.
TEST_F(ItemEditing, AMissingProgramIsNamedInAMessage)
{
    TstarterForm& f = open([](tstartplanning& b) { voegtoe(b, nullptr, QStringLiteral("Stat"), 1); },
                           "POLL=/nonexistent/pellimor\r\n");
    kies(QStringLiteral("Stat"));
    f.Speedstatnaamfile->click();
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    EXPECT_TRUE(dialogen_.lastText().contains(QStringLiteral("/nonexistent/pellimor")))
        << dialogen_.lastText().toStdString();
    EXPECT_EQ(dialogen_.shown().back().soort, pm::mtError);
}

TEST_F(ItemEditing, UncheckingPellimorStartsTheOldProgramWhenItIsThere)
{
    TstarterForm& f = open([](tstartplanning& b) { voegtoe(b, nullptr, QStringLiteral("Stat"), 1); },
                           "QUORVEL=" + QByteArray(PM_ARGDUMP) + "\r\nPOLL=/nonexistent/pellimor\r\n");
    neemop();
    kies(QStringLiteral("Stat"));
    EXPECT_TRUE(f.pellimor->isChecked());
    f.pellimor->click();
    EXPECT_EQ(item(QStringLiteral("Stat")).hoofdprogramma, 1);
    EXPECT_EQ(f.planning().gewijzigd, 1);
    f.Speedstatnaamfile->click();
    ASSERT_EQ(gestart_.size(), 1u);
    EXPECT_EQ(gestart_[0].programma, PM_ARGDUMP);
    EXPECT_EQ(gestart_[0].werkmap, map());
}

// The three buttons use three different fields, and the recorded starts come in the order of the
// clicks. The program for lessons does not have to exist, because nothing is really started.
TEST_F(ItemEditing, TextAndLessonButtonsStartTheirPrograms)
{
    TstarterForm& f = open(
        [](tstartplanning& b) {
            tstarter* s = voegtoe(b, nullptr, QStringLiteral("Stat"), 1);
            s->stattekst1 = QStringLiteral("een.rtf");
            s->stattekst2 = QStringLiteral("sub\\twee.rtf");
            s->statles = QStringLiteral("my les.les");
        },
        "VRAGEN=/opt/q/vragen\r\n");
    neemop();
    kies(QStringLiteral("Stat"));
    f.Speedstatnaamontop1->click();
    f.Speedstatnaamontop2->click();
    f.Speedstatnaamlessen->click();
    ASSERT_EQ(gestart_.size(), 3u);
    EXPECT_TRUE(gestart_[0].argumenten.contains(map() + "een.rtf")) << gestart_[0].tekst.toStdString();
    // A backslash in a stored name counts as a folder separator, so sub\twee.rtf becomes
    // sub/twee.rtf in the folder of the book.
    EXPECT_TRUE(gestart_[1].argumenten.contains(map() + "sub/twee.rtf")) << gestart_[1].tekst.toStdString();
    EXPECT_EQ(gestart_[2].programma, "/opt/q/vragen");
    EXPECT_EQ(gestart_[2].argumenten, QStringList{map() + "my les.les"});
    // The readable command line puts quotes around the name because of its space, while the
    // argument list holds it without quotes.
    EXPECT_EQ(gestart_[2].tekst, "/opt/q/vragen \"" + map() + "my les.les\"");
    EXPECT_EQ(gestart_[2].werkmap, map());
}

// What happens depends on the text in the edit: empty starts the program that goes with it, an
// existing document is opened, and a missing file or a script gives a message.
TEST_F(ItemEditing, DoubleClickOnAFileEditOpensDocumentsStartsProgramsAndRefusesScripts)
{
    TstarterForm& f = open([](tstartplanning& b) { voegtoe(b, nullptr, QStringLiteral("Stat"), 1); });
    neemop();
    schrijfbestand(map() + QStringLiteral("data.KWS"), "KWS");
    schrijfbestand(map() + QStringLiteral("run.sh"), "#!/bin/sh\necho hi\n");
    QFile::setPermissions(map() + QStringLiteral("run.sh"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Makes an executable file in the program folder, where the window looks for installed
    // programs.
    const auto programmabestand = [this](const QString& naam) {
        schrijfbestand(programma_.pad(naam), "#!/bin/sh\n");
        QFile::setPermissions(programma_.pad(naam), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    programmabestand(QStringLiteral("pellimor"));
    kies(QStringLiteral("Stat"));
    QLineEdit* data = f.bestandveld(QStringLiteral("bestandquorvel"));
    QTest::mouseDClick(data, Qt::LeftButton);
    ASSERT_EQ(gestart_.size(), 1u);
    EXPECT_EQ(gestart_[0].programma, programma_.pad(QStringLiteral("pellimor")));
    // The edit is empty at this point, so the program starts without arguments.
    EXPECT_TRUE(gestart_[0].argumenten.isEmpty());

    data->setText(QStringLiteral("data.KWS"));
    QTest::mouseDClick(data, Qt::LeftButton);
    EXPECT_EQ(documenten_, QStringList{map() + "data.KWS"});

    data->setText(QStringLiteral("gone.KWS"));
    QTest::mouseDClick(data, Qt::LeftButton);
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    EXPECT_EQ(dialogen_.lastText(), "The file " + map() + "gone.KWS does not exist");
    data->setText(QStringLiteral("run.sh"));
    QTest::mouseDClick(data, Qt::LeftButton);
    // Still one opened document: the script exists and may be executed, yet it is answered with a
    // message only.
    EXPECT_EQ(documenten_.size(), 1);
    ASSERT_EQ(dialogen_.shown().size(), 2u);
    EXPECT_TRUE(dialogen_.lastText().contains(map() + "run.sh")) << dialogen_.lastText().toStdString();

    // The lesson edit: the question-making program is not installed; then its fallback setting.
    QLineEdit* les = f.bestandveld(QStringLiteral("Quorvellesbestand"));
    QTest::mouseDClick(les, Qt::LeftButton);
    EXPECT_EQ(gestart_.size(), 1u);
    ASSERT_EQ(dialogen_.shown().size(), 3u);
    EXPECT_TRUE(dialogen_.lastText().contains(pm::lessonbook::paden.volledig[pVRAGEN]))
        << dialogen_.lastText().toStdString();
    programmabestand(QStringLiteral("ask"));
    // The file is written again as a whole, so the word has to be in it too. Changing the file has
    // no effect by itself: leespadenini() must read it before the next double click.
    schrijfbestand(programma_.pad(QStringLiteral("guide.INI")),
                   "[PATHBINDER]\r\nAUTEURWOORD=" + kWoordhash + "\r\nVRAGENBESTAND=ask\r\n");
    leespadenini();
    QTest::mouseDClick(les, Qt::LeftButton);
    ASSERT_EQ(gestart_.size(), 2u);
    EXPECT_EQ(gestart_[1].programma, programma_.pad(QStringLiteral("ask")));
    EXPECT_EQ(gestart_[1].werkmap, map());
}

// A launch file holds the code, the data file and the four position values, one to a line with CR
// LF. The name of the data file is written as stored in the item, f.crv, and not as a full path.
TEST_F(ItemEditing, LaunchFilesAreWrittenThroughTheDialogAndTheirNamesKept)
{
    TstarterForm& f = open([](tstartplanning& b) {
        tstarter* g = voegtoe(b, nullptr, QStringLiteral("Graph"), 2);
        g->grafiekcode = 2101;
        g->grafiekbestand = QStringLiteral("f.crv");
        tstarter* s = voegtoe(b, nullptr, QStringLiteral("Stat"), 1);
        s->statistiekcode = 6013;
        s->statdata = QStringLiteral("d.KWS");
    });
    pm::test::ScriptedFileDialogs bestanden;
    kies(QStringLiteral("Graph"));
    bestanden.choose(map() + QStringLiteral("graph.wncrv"));
    f.Button6->click();
    ASSERT_EQ(bestanden.asked().size(), 1u);
    EXPECT_EQ(bestanden.asked()[0].filter, "*.wncrv|*.wncrv");
    EXPECT_EQ(bestanden.asked()[0].standaardextensie, "wncrv");
    EXPECT_EQ(item(QStringLiteral("Graph")).grafiekstartbestand, map() + "graph.wncrv");
    EXPECT_EQ(leesbestand(map() + QStringLiteral("graph.wncrv")),
              "2101\r\nf.crv\r\nL23\r\nW40\r\nT15\r\nH35\r\n");
    EXPECT_EQ(f.planning().gewijzigd, 1);
    bestanden.cancel();
    f.Button6->click();
    // asked() keeps all earlier dialogs, so the index rises through the test. The cancelled dialog
    // is the second, and it starts with the name that was kept.
    EXPECT_EQ(bestanden.asked()[1].begin, map() + "graph.wncrv") << "the kept name is offered again";

    kies(QStringLiteral("Stat"));
    bestanden.choose(map() + QStringLiteral("stat.wnkws"));
    f.ButtonWNKWS->click();
    EXPECT_EQ(bestanden.asked()[2].filter, "*.wnkws|*.wnkws");
    EXPECT_EQ(item(QStringLiteral("Stat")).statstartbestand, map() + "stat.wnkws");
    EXPECT_EQ(leesbestand(map() + QStringLiteral("stat.wnkws")),
              "6013\r\nd.KWS\r\nL23\r\nW40\r\nT15\r\nH35\r\n");
}

TEST_F(ItemEditing, EveryPageShowsItsControlsByTheirNames)
{
    TstarterForm& f = open([](tstartplanning& b) {
        voegtoe(b, nullptr, QStringLiteral("Stat"), 1);
        voegtoe(b, nullptr, QStringLiteral("Graph"), 2);
        voegtoe(b, nullptr, QStringLiteral("Map"), 9);
        voegtoe(b, nullptr, QStringLiteral("Algebra"), 11);
    });
    const std::vector<std::pair<const char*, std::vector<const char*>>> paginas = {
        {"Stat",
         {"bestandquorvel", "iniquorvel", "QUORVELRTFbestand", "quorvelrtf2bestand", "Quorvellesbestand",
          "pellimor", "Speedstatnaamfile", "Speedstatnaamini", "Speedstatnaamontop1", "Speedstatnaamontop2",
          "Speedstatnaamlessen", "ButtonWNKWS", "bestandquorvelBrowse"}},
        {"Graph", {"CRbestand", "CRinifile", "CRRTFbestand", "crrtf2bestand", "crlesbestand", "Button6"}},
        {"Map", {"bestandkaart", "kaartRVFbestand", "SpinEdit1", "ComboBox5", "ComboBox3"}},
        {"Algebra", {"RadioGroup1", "TreeView3"}},
    };
    for (const auto& [titel, namen] : paginas) {
        kies(QString::fromLatin1(titel));
        for (const char* naam : namen) {
            // Searches inside the current page only, so a control that exists on another page does
            // not count. isVisible() also needs the page and the window around it to be shown.
            auto* w = f.Notebook2->currentWidget()->findChild<QWidget*>(QString::fromLatin1(naam));
            ASSERT_NE(w, nullptr) << titel << " " << naam;
            EXPECT_TRUE(w->isVisible()) << titel << " " << naam;
        }
    }
    // The loop ended on the algebra item, so its page with the radio buttons is the current one
    // here.
    for (QRadioButton* r : f.RadioGroup1knoppen)
        EXPECT_TRUE(r->isVisible()) << r->text().toStdString();
}

TEST_F(ItemEditing, BrowsingOffersTheFiltersOfTheFileKindAndFillsTheEdit)
{
    TstarterForm& f = open([](tstartplanning& b) {
        voegtoe(b, nullptr, QStringLiteral("Stat"), 1);
        voegtoe(b, nullptr, QStringLiteral("Graph"), 2);
    });
    pm::test::ScriptedFileDialogs bestanden;
    kies(QStringLiteral("Graph"));
    bestanden.choose(map() + QStringLiteral("f.crv"));
    // A browse button has the name of its edit with Browse added. The chosen name goes through the
    // edit into the item and marks the book as changed.
    f.findChild<QToolButton*>(QStringLiteral("CRbestandBrowse"))->click();
    ASSERT_EQ(bestanden.asked().size(), 1u);
    EXPECT_TRUE(bestanden.asked()[0].filter.startsWith(
        QStringLiteral("*.crv;*.grp;*.GRX|*.crv;*.grp;*.GRX|*.dvg|*.dvg")))
        << bestanden.asked()[0].filter.toStdString();
    EXPECT_EQ(item(QStringLiteral("Graph")).grafiekbestand, map() + "f.crv");
    EXPECT_EQ(f.planning().gewijzigd, 1);
    kies(QStringLiteral("Stat"));
    bestanden.cancel();
    f.findChild<QToolButton*>(QStringLiteral("bestandquorvelBrowse"))->click();
    // Checks only the beginning and the end of the long list of filters, so what lies between them
    // can change without breaking this test.
    EXPECT_TRUE(bestanden.asked()[1].filter.startsWith(QStringLiteral("Pellimor|*.KWS;*.poll;*.TRE")))
        << bestanden.asked()[1].filter.toStdString();
    EXPECT_TRUE(bestanden.asked()[1].filter.endsWith(QStringLiteral("|*.SAMPLE|*.SAMPLE")));
    EXPECT_EQ(item(QStringLiteral("Stat")).statdata, "") << "Cancel keeps the field";
}

TEST_F(ItemEditing, PasteNeedsASelectedNodeAndACopyAndANewItemKeepsTheChosenSize)
{
    TstarterForm& f = open([](tstartplanning& b) { voegtoe(b, nullptr, QStringLiteral("A")); });
    kies(QStringLiteral("A"));
    // Triggers the action directly and not through the menu, so the action itself must refuse when
    // there is no copy or no chosen node.
    f.Paste1->trigger();
    EXPECT_EQ(vorm(), "A") << "nothing copied yet";
    f.Copy1->trigger();
    f.TreeView1->setCurrentItem(nullptr);
    f.Paste1->trigger();
    EXPECT_EQ(vorm(), "A") << "no node to paste under";
    EXPECT_EQ(f.planning().gewijzigd, 0);

    kies(QStringLiteral("A"));
    // Choosing the new item fills the controls again. The size box must keep entry 3 through that,
    // though the new item has no text of its own yet.
    f.acties->sizeBox()->setCurrentIndex(3);
    dialogen_.type(QStringLiteral("B"));
    f.BitBtn1->click();
    EXPECT_EQ(vorm(), "A,B");
    EXPECT_EQ(f.acties->sizeBox()->currentIndex(), 3) << "the size chosen before stays chosen";
}

} // namespace
