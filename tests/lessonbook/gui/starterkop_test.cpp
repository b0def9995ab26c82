/*
 * Drives the window of a lesson book through its own actions and buttons, and checks that an edit
 * to the header, pictures, fonts, colours, sizes or restrictions reaches both the book and the
 * screen. Most tests use a fixture that saves a book in a temporary folder, opens it through a
 * command line and returns the window, so they inspect the book that was read back. No dialog
 * waits for a user: global hooks run a script in the dialog's place or answer its question. Many
 * tests run a command with Cancel first, comparing the serialized book, and then with OK. The
 * others call a geometry function or build a dialog directly.
 */
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/gui/fontdialoog.h"
#include "core/gui/modaal.h"
#include "core/help.h"
#include "core/taal.h"
#include "lessonbook/boektest.h"
#include "lessonbook/gui/aanpassenform.h"
#include "lessonbook/gui/boomweergave.h"
#include "lessonbook/gui/form2.h"
#include "lessonbook/gui/intfrm.h"
#include "lessonbook/gui/pictureform.h"
#include "lessonbook/gui/rechtenform.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/gui/starterkop.h"
#include "lessonbook/gui/startervlakken.h"
#include "platform/picture/picture.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;

namespace {

// Belongs to the author word that open() puts on the command line. The two have to change
// together, otherwise the window starts in pupil mode and the auteur() check in open() fails.
const QByteArray kWoordhash =
    "{PBKDF2-SHA256}100000$AAECAwQFBgcICQoLDA0ODw==$F0pyida7mO2hrcZT7Yag+FpcgXAUwiZ1/m4BBnS/1sc=";

// Reads the colour from the palette and not from painted pixels, so the answer does not depend on
// what has been drawn or what covers the widget.
QColor achtergrondvan(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

// Runs opdracht while a modal window of type V is expected, and lets script play the user: it
// works on the window and returns the dialog's result code. V has to be named at the call, because
// it cannot be deduced from a lambda.
template <typename V> void speel(const std::function<void()>& opdracht, const std::function<int(V&)>& script)
{
    int keer = 0;
    pm::zetmodaaltoner([&](QDialog& d) {
        ++keer;
        // The hook receives whichever dialog opens. One of another type fails the test and is
        // answered with Rejected, so the command under test still comes to an end.
        auto* f = dynamic_cast<V*>(&d);
        EXPECT_NE(f, nullptr);
        return f ? script(*f) : int(QDialog::Rejected);
    });
    opdracht();
    // The hook refers to keer and script, which live no longer than this call, so it has to be
    // taken out before returning.
    pm::zetmodaaltoner({});
    EXPECT_EQ(keer, 1) << "the window opened once";
}

// Gives a test its own program folder, book folder and window, and takes the global hooks out
// again afterwards. Call open() first in a test that needs the window; the reference it returns
// stays valid until venster_ is reset or open() is called again.
class Header : public ::testing::Test {
protected:
    // The international settings are global, so they go back to their defaults here and a test
    // does not inherit what an earlier one left.
    Header() { internationaal() = {}; }
    ~Header() override
    {
        // These hooks outlive a test, while the lambdas put in them refer to locals of the test
        // body. Without this clearing the next test could call into variables that no longer
        // exist.
        pm::zetmodaaltoner({});
        pm::zetfontresponder({});
        pm::zetkleurresponder({});
        pm::zetbestandsresponder({});
        pm::helpsysteem.reset();
    }

    // The book saved and opened in author mode (or as a pupil).
    TstarterForm& open(std::unique_ptr<tstartplanning> b = nullptr, bool auteur = true)
    {
        // The INI file has to be there before the window handles its command line, since the
        // author word given there is checked against it.
        schrijfbestand(programma_.pad(QStringLiteral("guide.INI")),
                       "[PATHBINDER]\r\nAUTEURWOORD=" + kWoordhash + "\r\n");
        if (!b) {
            b = tstartplanning::create();
            b->wortel->kinderen[0]->titel = QStringLiteral("One");
        }
        // The window receives a path and not this object. The book passed in is written to disk
        // and then dropped, so a test has to go through planning() afterwards: changes to the
        // original would have no effect, and pointers into it would dangle.
        b->bestandsnaam = start_.filePath(QStringLiteral("b.pbd"));
        EXPECT_TRUE(b->bewaar());
        venster_ = std::make_unique<TstarterForm>();
        QStringList argumenten{b->bestandsnaam};
        // The author word goes in front of the book's path. Without it the same book opens in
        // pupil mode.
        if (auteur) argumenten.prepend(QStringLiteral("Teacher7"));
        venster_->zetopdrachtregel(argumenten, start_.path());
        // A fixed size in the normal window state keeps the layout the same for each test.
        // Processing the events after show() lets the layout settle, so that positions and widths
        // can be compared.
        venster_->setWindowState(Qt::WindowNoState);
        venster_->resize(1100, 720);
        venster_->show();
        QApplication::processEvents();
        EXPECT_EQ(venster_->auteur(), auteur);
        // Tests count on starting from 0: a later value of 1 then shows that their own command
        // marked the book as changed.
        EXPECT_EQ(venster_->planning().gewijzigd, 0);
        return *venster_;
    }
    QString bestand(const QString& naam, const QByteArray& bytes)
    {
        // The file lands in the book's temporary folder and disappears with it. The full path is
        // returned, ready to be given as the answer to a file question.
        const QString pad = start_.filePath(naam);
        schrijfbestand(pad, bytes);
        return pad;
    }
    // The restrictions window closed with OK after clearing the given flags.
    void beperk(std::initializer_list<int> vlaggen)
    {
        // Boxes outside the list are checked, so a call replaces the whole set of flags instead of
        // adding to it. After beperk({1}) and then beperk({2}), flag 1 is free again and flag 2 is
        // the one that is cleared.
        speel<Trechtenform>([&] { venster_->Beperkingmogelijkheden1->trigger(); }, [&](Trechtenform& f) {
            for (std::size_t i = 0; i < f.vakjes.size(); ++i)
                f.vakjes[i]->setChecked(std::find(vlaggen.begin(), vlaggen.end(), Trechtenform::vlaggen[i]) ==
                                        vlaggen.end());
            return int(QDialog::Accepted);
        });
    }

    Programmamap programma_;
    QTemporaryDir start_;
    pm::test::ScriptedDialogs dialogen_;
    // Declared last and therefore destroyed first, while the folders and the scripted dialogs it
    // may still use are there.
    std::unique_ptr<TstarterForm> venster_;
};

// Returns the captions in menu order, leaving out separators. A submenu counts as one entry under
// its own title, which is why "Clock" appears in the list of the header menu.
QStringList teksten(const QMenu* m)
{
    QStringList t;
    for (const QAction* a : m->actions())
        if (!a->isSeparator()) t << a->text();
    return t;
}

} // namespace

// kopmidden() gives the x of the middle, and taking off half the line's width gives the left edge
// that the table lists. With a clock of 100 in a panel of 800 the middle is (800 - 100) / 2 = 350,
// so a line of 100 starts at 300. With a left picture of 80 and a right one of 40 it is 400 + 40 -
// 20 = 420, so the line starts at 370. A centre picture of 300 after a left one of 60 gives 60 +
// 150 = 210, so 160.
TEST(HeaderLines, CentreOnThePartsTheHeaderShows)
{
    struct {
        const char* wat;
        int paneel, klok, links, midden, rechts, regel, verwacht;
    } const gevallen[] = {
        {"800 wide, nothing else: a line 100 wide at 350", 800, 0, 0, 0, 0, 100, 350},
        {"only a centre picture: half its width", 800, 0, 0, 300, 0, 100, 100},
        {"the centre picture wins over the clock and the right side", 800, 92, 0, 300, 40, 100, 100},
        {"a left picture: the middle of the centre picture after it", 800, 92, 60, 300, 40, 100, 160},
        {"the clock: the middle of the width left of it", 800, 100, 0, 0, 0, 100, 300},
        {"a left picture moves the middle right, a right one left", 800, 0, 80, 0, 40, 100, 370},
        {"halves truncate", 801, 0, 5, 0, 3, 51, 400 + 2 - 1 - 25},
    };
    // Each half is truncated on its own before the sum is made. In the last case 801, 5, 3 and 51
    // give 400 + 2 - 1 - 25 = 376; adding first and halving afterwards could end up a pixel away.
    for (const auto& g : gevallen)
        EXPECT_EQ(kopmidden(g.paneel, g.klok, g.links, g.midden, g.rechts) - g.regel / 2, g.verwacht) << g.wat;
}

// Repeats the rule of kopmidden() on a real window, working out the expected middle from the
// widths the widgets really have. A change in how pictures are scaled therefore does not break
// this test, but a line that is off the middle does.
TEST_F(Header, TheLinesCentreInTheWindowOnWhatItShows)
{
    struct {
        const char* wat;
        std::uint8_t klok;
        bool links, midden, rechts;
    } const gevallen[] = {
        {"no pictures, no clock", 0, false, false, false},
        {"left and right pictures", 0, true, false, true},
        {"only a centre picture", 0, false, true, false},
        {"all three pictures and the clock", 1, true, true, true},
        {"no centre picture, the clock shown", 1, false, false, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        auto b = tstartplanning::create();
        b->toonklok = g.klok;
        if (g.links) b->plaatjes[plLinks].bitmap = bmpbytes(vlak(60, 40, Qt::red));
        if (g.midden) b->plaatjes[plMidden].bitmap = bmpbytes(vlak(60, 40, Qt::green));
        if (g.rechts) b->plaatjes[plRechts].bitmap = bmpbytes(vlak(20, 40, Qt::blue));
        TstarterForm& w = open(std::move(b));
        // A hidden clock takes no room in the header, so its width counts as 0 then.
        const int klok = g.klok ? w.Notebook3->width() : 0;
        EXPECT_EQ(klok > 0, g.klok != 0);
        // The flags act as factors 0 or 1: half the left picture pushes the middle to the right,
        // half the right picture pulls it to the left. The halving comes before the
        // multiplication, which keeps the truncation equal to that of the layout.
        int midden = (w.Panel7->width() - klok) / 2 + w.Image1->width() / 2 * g.links - w.Image3->width() / 2 * g.rechts;
        // A centre picture overrules the sum above: the lines then stand on its middle, whatever
        // the clock and the side pictures take.
        if (g.midden) midden = w.Image2->x() + w.Image2->width() / 2;
        if (g.links) EXPECT_GT(w.Image1->width(), 0);
        for (QLabel* l : {w.Label18, w.Label19, w.Label20}) EXPECT_EQ(l->x(), midden - l->width() / 2);
        // Closes this window before the next round. Otherwise open() would build the new window
        // while the old one still exists.
        venster_.reset();
    }
}

TEST_F(Header, TheMenusCarryTheirCaptionsAndOpenOverTheirParts)
{
    TstarterForm& w = open();
    // The lists are compared whole, so an added, removed, renamed or moved entry has to be changed
    // here as well. The carriage return in the first caption is part of the text.
    EXPECT_EQ(teksten(w.PopupMenu3),
              (QStringList{"Color\rbackground", "Image Left", "Image Center", "Image Right", "Clock", "Text first line",
                           "Text second line", "Text third line", "Font first line", "Font second line",
                           "Font third line", "Center text in title"}));
    EXPECT_EQ(teksten(w.Klok1), (QStringList{"Show clock", "Color hour", "Color minute hand", "Color second hand"}));
    EXPECT_EQ(teksten(w.PopupMenu2), (QStringList{"Achtergrondkleur", "Text heading 1", "Text heading 2",
                                                  "Font heading 1", "Font heading 2"}));
    EXPECT_EQ(teksten(w.PopupMenu1), (QStringList{"Edit", "Font itemlist", "Color", "Copy", "Paste"}));
    EXPECT_EQ(teksten(w.PopupMenu5), QStringList{"Background bitmap"});
    EXPECT_TRUE(w.tekstencentreren1->isChecked()) << "a new book centres its lines";

    const std::pair<QWidget*, QMenu*> plekken[] = {{w.Label19, w.PopupMenu3}, {w.Image2, w.PopupMenu3},
                                                   {w.Panel7, w.PopupMenu3}, {w.Label21, w.PopupMenu2},
                                                   {w.Label1, w.PopupMenu2}, {w.PaintBox8, w.PopupMenu5},
                                                   {w.TreeView1, w.PopupMenu1}};
    for (const auto& [widget, menu] : plekken) {
        // Emitting the signal stands in for a right click, so no mouse position or focus is
        // involved.
        emit widget->customContextMenuRequested(QPoint(2, 2));
        EXPECT_TRUE(menu->isVisible()) << widget->objectName().toStdString();
        // The same menu serves several parts. It has to be hidden before the next round, or it
        // would still be visible from the previous part and the check would prove nothing.
        menu->hide();
    }
    // For an action, isVisible() tells whether the menu offers it and not whether the menu is on
    // screen, so it can be asked after the hide. The last part in the table was TreeView1, the
    // author's tree, which does offer editing.
    EXPECT_TRUE(w.Edit1->isVisible());
    emit w.TreeView2->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(w.PopupMenu1->isVisible());
    EXPECT_FALSE(w.Edit1->isVisible()) << "the viewer tree offers only the look of the list";
    EXPECT_TRUE(w.Font10->isVisible());
    w.PopupMenu1->hide();
}

TEST_F(Header, APupilGetsOnlyTheListMenu)
{
    TstarterForm& w = open(nullptr, false);
    // Both requests open a menu in author mode, as the previous test shows, so a menu that stays
    // away here is due to the pupil mode.
    for (QWidget* widget : {static_cast<QWidget*>(w.Label19), static_cast<QWidget*>(w.PaintBox8)}) {
        emit widget->customContextMenuRequested(QPoint(2, 2));
        EXPECT_FALSE(w.PopupMenu3->isVisible());
        EXPECT_FALSE(w.PopupMenu5->isVisible());
    }
    emit w.TreeView2->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(w.PopupMenu1->isVisible());
    w.PopupMenu1->hide();

    // "Font itemlist" works in both modes.
    pm::zetfontresponder([](QFont& f) {
        f = QFont(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(19);
        return true;
    });
    w.Font10->trigger();
    EXPECT_EQ(w.planning().lijstfont.naam, "DejaVu Serif");
    // The size is set in pixels by the responder and read back in pixels, so the screen resolution
    // plays no part in the comparison.
    EXPECT_EQ(w.TreeView2->font().pixelSize(), 19);
}

// Each text command runs twice, first with Cancel and then with OK. The member pointer in the
// table leads to the field of the book, and the labels are the places that have to show it; the
// title and the subtitle each stand on two labels.
TEST_F(Header, TextsThroughTheInputDialogShowAtOnceAndCancelChangesNothing)
{
    TstarterForm& w = open();
    struct {
        QAction* opdracht;
        QString tstartplanning::*veld;
        std::vector<QLabel*> labels;
    } const gevallen[] = {
        {w.teksteersteregel1[0], &tstartplanning::regel1, {w.Label18}},
        {w.teksteersteregel1[1], &tstartplanning::regel2, {w.Label19}},
        {w.teksteersteregel1[2], &tstartplanning::regel3, {w.Label20}},
        {w.eksttitel1, &tstartplanning::titel, {w.Label21, w.Label35}},
        {w.ekstsubtitel1, &tstartplanning::subtitel, {w.Label1, w.Label36}},
    };
    // Five Cyrillic letters, a space and an emoji. A QString stores the emoji as two units, so the
    // text is 8 units long, which matters for the check after reading back.
    const QString nieuw = QStringLiteral("\u0428\u043a\u043e\u043b\u0430 \U0001F600");
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.opdracht->text().toStdString());
        tstartplanning& b = w.planning();
        const QByteArray voor = bytesvan(b);
        const QString oud = b.*g.veld;
        QString kop, vraag, begin;
        // Returning false is Cancel. The title and the question are kept, to check that the input
        // dialog carries the action's own caption.
        pm::zetinvoerresponder([&](const QString& k, const QString& v, QString&) {
            kop = k;
            vraag = v;
            return false;
        });
        g.opdracht->trigger();
        EXPECT_EQ(kop, g.opdracht->text());
        EXPECT_EQ(vraag, "Enter name");
        EXPECT_EQ(b.gewijzigd, 0);
        EXPECT_EQ(bytesvan(b), voor);
        for (QLabel* l : g.labels) EXPECT_EQ(l->text(), oud);

        // The last parameter works both ways: it brings in the text the dialog starts with and
        // takes out the text that was entered.
        pm::zetinvoerresponder([&](const QString&, const QString&, QString& waarde) {
            begin = waarde;
            waarde = nieuw;
            return true;
        });
        g.opdracht->trigger();
        EXPECT_EQ(begin, oud) << "the dialog starts at the current text";
        EXPECT_EQ(b.*g.veld, nieuw);
        EXPECT_EQ(b.gewijzigd, 1);
        for (QLabel* l : g.labels) EXPECT_EQ(l->text(), nieuw);
        // Back to unchanged, so that the next row can again expect 0 after Cancel and 1 after OK.
        b.gewijzigd = 0;
    }
    // The responder still refers to strings declared inside the loop, and the fixture's destructor
    // does not clear this hook, so it has to be done here.
    pm::zetinvoerresponder({});
    // A centred line stays centred with its new width.
    const int midden = w.Label18->x() + w.Label18->width() / 2;
    EXPECT_NEAR(midden, w.Label20->x() + w.Label20->width() / 2, 1);

    // Saved and read back: the code page lacks the letters, the rest comes back.
    ASSERT_TRUE(w.Bewaar1Click());
    pm::tleesuitkomst u;
    auto terug = tstartplanning::createuitbestand(w.planning().bestandsnaam, u);
    ASSERT_TRUE(terug && terug->wortel);
    EXPECT_EQ(terug->regel2, terug->titel);
    // One question mark stands for the emoji, so the 8 units in memory come back as 7. A
    // conversion per unit would give 8 and fail here.
    EXPECT_EQ(terug->regel2.size(), QStringLiteral("????? ?").size());
}

// Each row has one test for the book and one for the screen. The screen test has to be false after
// Cancel and true after OK, so a row cannot pass because the look was already there. The edits
// pile up from row to row, which means a screen test has to look at something that no earlier row
// has changed.
TEST_F(Header, FontAndColourEditsTakeEffectAtOnceOnlyOnOk)
{
    TstarterForm& w = open();
    const QColor gekozen(0x20, 0x60, 0xA0);
    // The same colour as gekozen in the order the book uses, with red in the lowest byte: 0x20,
    // 0x60, 0xA0 becomes 0xA06020.
    const std::int32_t tgekozen = 0xA06020;
    // Gives the family that was asked for and not the one the system found for it, so this
    // comparison also holds where the font is not installed.
    const auto fontvan = [](const QWidget* l) { return l->font().family(); };
    struct {
        const char* wat;
        QAction* opdracht;
        std::function<bool(const tstartplanning&)> inboek;
        std::function<bool()> getoond;
    } const gevallen[] = {
        {"header colour", w.Kleurkop1, [&](auto& b) { return b.kopkleur == tgekozen; },
         [&] { return achtergrondvan(w.Panel7) == gekozen && w.LMDClock1->gezicht == gekozen; }},
        {"hour hand", w.klokkleur1[0], [&](auto& b) { return b.klokkleuren[0] == tgekozen; },
         [&] { return w.LMDClock1->uurwijzer == gekozen; }},
        {"minute hand", w.klokkleur1[1], [&](auto& b) { return b.klokkleuren[1] == tgekozen; },
         [&] { return w.LMDClock1->minuutwijzer == gekozen; }},
        {"second hand", w.klokkleur1[2], [&](auto& b) { return b.klokkleuren[2] == tgekozen; },
         [&] { return w.LMDClock1->secondewijzer == gekozen; }},
        {"background colour", w.Achtergrondkleur1, [&](auto& b) { return b.achtergrondkleur == tgekozen; },
         [&] { return achtergrondvan(w.Label21) == gekozen && achtergrondvan(w.Label11) == gekozen; }},
        {"item-list colour", w.Kleur1, [&](auto& b) { return b.lijstkleur == tgekozen; },
         [&] {
             return achtergrondvan(w.TreeView1->viewport()) == gekozen &&
                    w.TreeView1->palette().color(QPalette::Base) == gekozen;
         }},
        {"second line font", w.Fonteersteregel1[1], [](auto& b) { return b.regel2font.naam == "DejaVu Serif"; },
         [&] { return fontvan(w.Label19) == "DejaVu Serif" && fontvan(w.Label18) != "DejaVu Serif"; }},
        {"third line font", w.Fonteersteregel1[2], [](auto& b) { return b.regel3font.naam == "DejaVu Serif"; },
         [&] { return fontvan(w.Label20) == "DejaVu Serif"; }},
        {"title font", w.Fonttitel1, [](auto& b) { return b.titelfont.naam == "DejaVu Serif"; },
         [&] { return fontvan(w.Label21) == "DejaVu Serif" && fontvan(w.Label35) == "DejaVu Serif"; }},
        {"subtitle font", w.Fontsubtitel1, [](auto& b) { return b.subtitelfont.naam == "DejaVu Serif"; },
         [&] { return fontvan(w.Label1) == "DejaVu Serif" && fontvan(w.Label36) == "DejaVu Serif"; }},
        {"item-list font", w.Font10, [](auto& b) { return b.lijstfont.naam == "DejaVu Serif"; },
         [&] { return fontvan(w.TreeView1) == "DejaVu Serif"; }},
    };
    // Shared by the two responders below and switched by the loop. While it is false they leave
    // the value as it was and report Cancel.
    bool ok = false;
    pm::zetkleurresponder([&](QColor& c) {
        if (ok) c = gekozen;
        return ok;
    });
    pm::zetfontresponder([&](QFont& f) {
        if (ok) f = QFont(QStringLiteral("DejaVu Serif"), 14);
        return ok;
    });
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        tstartplanning& b = w.planning();
        const QByteArray voor = bytesvan(b);
        ok = false;
        g.opdracht->trigger();
        EXPECT_EQ(bytesvan(b), voor);
        EXPECT_EQ(b.gewijzigd, 0);
        EXPECT_FALSE(g.getoond());
        ok = true;
        g.opdracht->trigger();
        EXPECT_TRUE(g.inboek(b));
        EXPECT_TRUE(g.getoond());
        EXPECT_EQ(b.gewijzigd, 1);
        b.gewijzigd = 0;
    }
    // The chosen font keeps the colour the book gave it.
    EXPECT_EQ(w.planning().regel2font.kleur, tstartplanning::create()->regel2font.kleur);
}

// Toggles the clock and the centring both ways, looking after each step at the book and at the
// header. The positions set at the start do not show while centring is on; they come into use once
// it is switched off.
TEST_F(Header, ClockAndCentringToggleAndShow)
{
    TstarterForm& w = open();
    w.planning().regelpositie = {QPoint(30, 5), QPoint(40, 50), QPoint(50, 80)};
    ASSERT_TRUE(w.Notebook3->isVisible());
    w.Toonklok1->trigger();
    EXPECT_EQ(w.planning().toonklok, 0);
    EXPECT_FALSE(w.Notebook3->isVisible());
    EXPECT_EQ(w.planning().gewijzigd, 1);
    EXPECT_EQ(w.Label18->x(), w.Panel7->width() / 2 - w.Label18->width() / 2) << "without the clock the lines centre on the panel";
    w.Toonklok1->trigger();
    EXPECT_EQ(w.planning().toonklok, 1);
    EXPECT_TRUE(w.Notebook3->isVisible());

    // The clock toggles have marked the book as changed, so the mark is cleared to let the next
    // check speak for the centring alone.
    w.planning().gewijzigd = 0;
    w.tekstencentreren1->trigger();
    EXPECT_EQ(w.planning().centreerkop, 0);
    EXPECT_EQ(w.planning().gewijzigd, 1);
    EXPECT_EQ(w.Label19->pos(), QPoint(40, 50)) << "the lines stand where the book puts them";
    w.tekstencentreren1->trigger();
    EXPECT_EQ(w.planning().centreerkop, 1);
    EXPECT_NE(w.Label19->x(), 40);
}

TEST(PictureEditor, ShowsThePictureItsSizesAndThoseOfThePlace)
{
    pm::test::ScriptedDialogs dialogen;
    Tpictureform f;
    EXPECT_EQ(f.windowTitle(), "Picture editor");
    // The first argument is the picture and the second the size of the place it is meant for.
    // Without a picture its own width and height read "...", while those of the place are filled
    // in.
    f.zet(tplaatje{}, QSize(120, 51));
    EXPECT_EQ(f.Label1->text(), "...");
    EXPECT_EQ(f.Label2->text(), "...");
    EXPECT_EQ(f.Label3->text(), "120");
    EXPECT_EQ(f.Label4->text(), "51");
    EXPECT_TRUE(f.PaintBox1->isHidden()) << "no drawing area without a picture";

    tplaatje p;
    p.jpeg = pm::encodeJpeg(vlak(150, 40, Qt::red), 95);
    // The bytes were assigned by hand and did not come in through a book file, so they are decoded
    // here before the editor gets the picture.
    p.decodeer();
    f.zet(p, QSize(120, 51));
    EXPECT_EQ(f.Label1->text(), "150");
    EXPECT_EQ(f.Label2->text(), "40");
    EXPECT_FALSE(f.PaintBox1->isHidden());

    // The drawing stands where bepaalafmetingen puts it.
    f.resize(f.sizeHint());
    f.show();
    QApplication::processEvents();
    const QImage beeld = f.PaintBox1->grab().toImage();
    const QRect waar = bepaalafmetingen({150, 40}, f.PaintBox1->size());
    ASSERT_FALSE(waar.isEmpty());
    // Limits instead of exact values, because JPEG compression may shift the colours a little.
    EXPECT_GT(beeld.pixelColor(waar.center()).red(), 200);
    EXPECT_LT(beeld.pixelColor(waar.center()).green(), 60);
    // A point three pixels above the picture's top edge has to differ from the red inside it,
    // which shows that the picture does not run on past its rectangle.
    EXPECT_NE(beeld.pixelColor(waar.left() + 1, waar.top() - 3), beeld.pixelColor(waar.center()));
    // Written for a person to look at. No check depends on this file.
    f.grab().save(pm::test::renderFolder(QStringLiteral("lessonbook")) + QStringLiteral("/picture-editor.png"));
    f.hide();

    f.ClearBtn->click();
    EXPECT_FALSE(f.plaatje().bitmap || f.plaatje().jpeg);
    EXPECT_EQ(f.Label1->text(), "...");
    EXPECT_TRUE(f.PaintBox1->isHidden());
    EXPECT_TRUE(dialogen.shown().empty());
}

TEST_F(Header, OpenInThePictureEditorLoadsByTheExtension)
{
    open();
    Tpictureform f;
    // The responder refers to both strings, so giving antwoord another value is enough to choose
    // the file for the next click, and gevraagd shows which filter the window asked with.
    QString gevraagd;
    QString antwoord;
    pm::zetbestandsresponder([&](pm::tbestandsvraag& v, QString& naam) {
        gevraagd = v.filter;
        naam = antwoord;
        return true;
    });
    // The extension is in capitals on purpose: the choice between bitmap and JPEG must not depend
    // on upper or lower case.
    antwoord = bestand(QStringLiteral("groot.BMP"), bmpbytes(vlak(30, 20, Qt::blue)));
    f.OpenBtn->click();
    EXPECT_EQ(gevraagd, "*.bmp;*.jpg|*.bmp;*.jpg");
    EXPECT_TRUE(f.plaatje().bitmap && !f.plaatje().jpeg);
    EXPECT_EQ(f.Label1->text(), "30");

    antwoord = bestand(QStringLiteral("klein.jpg"), pm::encodeJpeg(vlak(9, 7, Qt::white), 90));
    f.OpenBtn->click();
    // Loading fills one format and empties the other, so nothing of the bitmap loaded before stays
    // behind.
    EXPECT_TRUE(f.plaatje().jpeg && !f.plaatje().bitmap);
    EXPECT_EQ(f.Label2->text(), "7");

    const tplaatje voor = f.plaatje();
    // Two files that must be refused: plain text named .jpg, and real JPEG data named .bmp. The
    // second shows that the extension decides how a file is read, even when its contents would fit
    // the other format.
    for (const auto& [naam, inhoud] : {std::pair<const char*, QByteArray>{"tekst.jpg", "no picture here\n"},
                                       {"jpeg.bmp", pm::encodeJpeg(vlak(4, 4, Qt::black), 90)}}) {
        const std::size_t eerder = dialogen_.shown().size();
        antwoord = bestand(QString::fromLatin1(naam), inhoud);
        f.OpenBtn->click();
        ASSERT_EQ(dialogen_.shown().size(), eerder + 1) << naam;
        EXPECT_TRUE(dialogen_.lastText().contains(antwoord));
        // A refused file leaves the previous picture in place, here the JPEG of 9 by 7, and
        // produces one message that names the file.
        EXPECT_TRUE(f.plaatje() == voor) << naam;
        EXPECT_EQ(f.Label1->text(), "9");
    }
}

// Follows pictures between the book, the picture window and the header: a JPEG that is shown, a
// bitmap that takes its place, a place that is cleared and a new background. The window works on
// its own copy, and the book takes it over on OK.
TEST_F(Header, AJpegShowsWithoutABitmapAndABitmapFromThePictureWindowReplacesIt)
{
    auto b = tstartplanning::create();
    b->plaatjes[plLinks].jpeg = pm::encodeJpeg(vlak(50, 25, Qt::yellow), 90);
    TstarterForm& w = open(std::move(b));
    ASSERT_FALSE(w.Image1->isHidden());
    EXPECT_EQ(w.Image1->pixmap().size(), QSize(50, 25));

    const QString bmp = bestand(QStringLiteral("links.Bmp"), bmpbytes(vlak(16, 32, Qt::magenta)));
    // Cancel after loading changes nothing.
    const QByteArray voor = bytesvan(w.planning());
    speel<Tpictureform>([&] { w.BeeldLinks1->trigger(); }, [&](Tpictureform& f) {
        EXPECT_EQ(f.scherm(), w.Image1->size()) << "the target is the picture box";
        EXPECT_EQ(f.Label1->text(), "50");
        EXPECT_TRUE(f.plaatje().jpeg.has_value());
        EXPECT_TRUE(f.laad(bmp));
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(bytesvan(w.planning()), voor);
    EXPECT_EQ(w.planning().gewijzigd, 0);

    speel<Tpictureform>([&] { w.BeeldLinks1->trigger(); }, [&](Tpictureform& f) {
        EXPECT_TRUE(f.laad(bmp));
        return int(QDialog::Accepted);
    });
    const tplaatje& links = w.planning().plaatjes[plLinks];
    EXPECT_TRUE(links.bitmap.has_value());
    EXPECT_FALSE(links.jpeg.has_value()) << "the bitmap replaces the JPEG";
    EXPECT_EQ(w.Image1->pixmap().size(), QSize(16, 32));
    EXPECT_EQ(w.planning().gewijzigd, 1);
    // The bitmap is 16 by 32, half as wide as it is high. Filling the height of the panel
    // therefore makes the box half that height in width.
    EXPECT_EQ(w.Image1->width(), w.Panel7->height() / 2) << "the header is laid out again for the new shape";

    // A place holding both shows the bitmap, and that is what the window gets.
    w.planning().plaatjes[plRechts].bitmap = bmpbytes(vlak(8, 8, Qt::cyan));
    w.planning().plaatjes[plRechts].jpeg = pm::encodeJpeg(vlak(5, 5, Qt::black), 90);
    // The bytes went straight into the open book, without being read from a file, so they have to
    // be decoded before the window can show them.
    w.planning().plaatjes[plRechts].decodeer();
    speel<Tpictureform>([&] { w.BeeldRechts1->trigger(); }, [&](Tpictureform& f) {
        EXPECT_TRUE(f.plaatje().bitmap && !f.plaatje().jpeg);
        EXPECT_EQ(f.scherm(), w.Image3->size());
        // Clear followed by OK empties the place completely: the JPEG that was hidden behind the
        // bitmap must not come up in its stead.
        f.ClearBtn->click();
        return int(QDialog::Accepted);
    });
    EXPECT_FALSE(w.planning().plaatjes[plRechts].bitmap || w.planning().plaatjes[plRechts].jpeg);
    EXPECT_TRUE(w.Image3->isHidden());

    // The background: the page notebook is the target; the viewer page's background follows.
    const QString achter = bestand(QStringLiteral("achter.bmp"), bmpbytes(vlak(10, 10, QColor(0, 128, 0))));
    speel<Tpictureform>([&] { w.Achtergrondbitmap2->trigger(); }, [&](Tpictureform& f) {
        EXPECT_EQ(f.scherm(), w.Notebook1->size());
        EXPECT_EQ(f.Label1->text(), "...");
        EXPECT_TRUE(f.laad(achter));
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(w.planning().plaatjes[plAchtergrond].bitmap.has_value());
    // The point lies inside the 10 by 10 picture, and a bitmap keeps its colours exactly, so the
    // pixel can be compared without a margin.
    EXPECT_EQ(w.achtergrond.pixelColor(3, 3), QColor(0, 128, 0));
}

// Starts from a book whose sizes all differ from the design, so that an unchanged value cannot
// pass for a restored one.
TEST_F(Header, ResetPositionsGivesTheDesignsSizes)
{
    auto b = tstartplanning::create();
    EXPECT_EQ(b->lijstbreedte, 220);
    b->lijstbreedte = 150;
    b->hoogte9 = 77;
    b->tekstbreedte = 300;
    b->regelpositie = {QPoint(1, 2), QPoint(3, 4), QPoint(5, 6)};
    b->centreerkop = 0;
    TstarterForm& w = open(std::move(b));
    EXPECT_EQ(w.Panel4->width(), 150);
    w.TabSet1->setCurrentIndex(1);
    ASSERT_NE(w.gekozenleerlingitem(), nullptr);
    // The sizes of the item itself are spoilt too, since the command has to restore them along
    // with those of the book. The item is reached through the second tab, and the book is marked
    // unchanged after switching back.
    w.gekozenleerlingitem()->layout = {1, 2, 3};
    w.TabSet1->setCurrentIndex(0);
    w.planning().gewijzigd = 0;

    w.Origineleposities1->trigger();
    const tstartplanning& r = w.planning();
    EXPECT_EQ(r.gewijzigd, 1);
    EXPECT_EQ(w.Panel4->width(), 320) << "not the 220 of a new book";
    EXPECT_EQ(w.Panel10->width(), 320);
    // The ten sizes are put in one array, so that a failure prints them together. They follow the
    // order of the literal below, from maat1 to hoogte10.
    const std::array<std::int32_t, 10> maten{r.maat1, r.kophoogte, r.maat3, r.maat4, r.maat5,
                                             r.tekstbreedte, r.paneelhoogte, r.rechterbreedte, r.hoogte9, r.hoogte10};
    EXPECT_EQ(maten, (std::array<std::int32_t, 10>{79, 51, 79, 91, 105, 105, 49, 301, 40, 40}));
    EXPECT_EQ(r.regelpositie, (std::array<QPoint, 3>{QPoint(201, 11), QPoint(201, 41), QPoint(201, 74)}));
    EXPECT_EQ(w.Label19->pos(), QPoint(201, 41));
    EXPECT_EQ(w.planning().wortel->kinderen.size(), 0u) << "the lists stay empty while the tree holds the items";
    tstarter* item = itemvan(w.TreeView2->currentItem());
    ASSERT_NE(item, nullptr);
    // The item ends with the same numbers as the book: 105 from tekstbreedte, 301 from
    // rechterbreedte and 49 from paneelhoogte.
    EXPECT_EQ(item->layout, (std::array<std::int32_t, 3>{105, 301, 49}));
}

// Clears flags through the restrictions window, by writing them into the book and by switching the
// restrictions on and off, checking each time which commands are locked. Flags are numbered from 1
// while beperkingen is indexed from 0, so flag 13 is beperkingen[12].
TEST_F(Header, RestrictionsLockTheirCommandsAndUncheckingReleasesThem)
{
    auto b = tstartplanning::create();
    b->wortel->kinderen[0]->titel = QStringLiteral("One");
    QTextDocument d;
    QTextCursor(&d).insertText(QStringLiteral("Read me"));
    b->wortel->kinderen[0]->tekst = std::make_unique<tRVF>(tRVF{pm::writeRtf(d)});
    TstarterForm& w = open(std::move(b));
    ASSERT_EQ(w.editor->toPlainText(), "Read me");
    EXPECT_FALSE(w.Beperkingenactief1->isChecked());
    QLineEdit* data = w.bestandveld(QStringLiteral("bestandquorvel"));
    ASSERT_NE(data, nullptr);
    auto* bladeren = data->parentWidget()->findChild<QToolButton*>(QStringLiteral("bestandquorvelBrowse"));
    ASSERT_NE(bladeren, nullptr);

    // A row gives the number of one flag with the actions and widgets that have to be disabled
    // while it is cleared. A new command that falls under a flag belongs in its row.
    struct {
        int vlag;
        std::vector<QAction*> acties;
        std::vector<QWidget*> widgets;
    } const gevallen[] = {
        {1, {w.Kleurkop1, w.BeeldLinks1, w.BeeldMidden1, w.BeeldRechts1, w.Klok1->menuAction()}, {}},
        {2, {w.Fonteersteregel1[0], w.Fonteersteregel1[2]}, {}},
        {3, {w.teksteersteregel1[0], w.teksteersteregel1[1]}, {}},
        {6, {w.eksttitel1, w.ekstsubtitel1}, {}},
        {8, {w.Achtergrondkleur1, w.Fonttitel1, w.Fontsubtitel1, w.Font10, w.Kleur1}, {}},
        {10, {w.Edit1}, {static_cast<QWidget*>(w.BitBtn1), w.BitBtn7, w.SpeedButton4}},
        {11, {w.Kopieeruitander1}, {}},
        {12, {}, {static_cast<QWidget*>(w.ComboBox4), w.ComboBox2, w.LMDSpinEdits[0], w.LMDCheckBox1, data, bladeren, w.SpinEdit1}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.vlag);
        // This also releases the lock of the previous row, because beperk() checks the flags it is
        // not given.
        beperk({g.vlag});
        // Nothing has switched the restrictions on by hand: closing the window with OK does so.
        EXPECT_TRUE(w.Beperkingenactief1->isChecked());
        for (QAction* a : g.acties) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        for (QWidget* x : g.widgets) EXPECT_FALSE(x->isEnabled()) << x->objectName().toStdString();
        // Only the cleared flag locks.
        EXPECT_TRUE(w.tekstencentreren1->isEnabled());
        // These three are locked by flags 1, 10 and 12 respectively, so in the other rows they
        // have to be free. That shows both that a lock does not spread and that the previous one
        // was lifted.
        EXPECT_EQ(w.Kleurkop1->isEnabled(), g.vlag != 1);
        EXPECT_EQ(w.Edit1->isEnabled(), g.vlag != 10);
        EXPECT_EQ(data->isEnabled(), g.vlag != 12);
        EXPECT_FALSE(w.editor->isReadOnly());
    }

    beperk({10, 13});
    EXPECT_TRUE(w.editor->isReadOnly()) << "flag 13: the item text cannot be edited";
    EXPECT_EQ(w.editor->toPlainText(), "Read me") << "but it can still be read";
    EXPECT_EQ(w.TreeView1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(w.TreeView1->dragDropMode(), QAbstractItemView::NoDragDrop);
    // Copies an item first, so that Paste is disabled because of the lock and not for want of
    // something to paste.
    w.Copy1->trigger();
    w.PopupMenu1->popup(QPoint(5, 5));
    EXPECT_FALSE(w.Paste1->isEnabled()) << "a locked tree takes no paste";
    w.PopupMenu1->hide();
    const std::size_t items = w.TreeView1->topLevelItemCount();
    // A click on a disabled button does nothing in Qt, so the number of items has to stay the
    // same.
    w.BitBtn1->click();
    EXPECT_EQ(std::size_t(w.TreeView1->topLevelItemCount()), items);

    // A book opened while the restrictions are active shows with its own flags.
    w.planning().beperkingen.fill(1);
    // Writing a flag into the book does not touch the widgets. prepareform() sets the window up
    // again from the book, and here the restrictions stay active while it does.
    w.prepareform();
    EXPECT_FALSE(w.editor->isReadOnly());
    w.planning().beperkingen[12] = 0;
    w.prepareform();
    EXPECT_TRUE(w.editor->isReadOnly());

    // With flag 10 and flag 13 both cleared, releasing the restrictions has to free the tree and
    // the editor in spite of what the flags say.
    w.planning().beperkingen[9] = 0;
    w.Beperkingenactief1->trigger();
    EXPECT_FALSE(w.Beperkingenactief1->isChecked());
    w.PopupMenu1->popup(QPoint(5, 5));
    EXPECT_TRUE(w.Paste1->isEnabled()) << "released, the tree takes the paste again";
    w.PopupMenu1->hide();
    EXPECT_FALSE(w.editor->isReadOnly());
    for (QAction* a : {w.Edit1, w.Kleurkop1, w.Font10, w.Kopieeruitander1}) EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(data->isEnabled());
    EXPECT_EQ(w.TreeView1->dragDropMode(), QAbstractItemView::InternalMove);
    EXPECT_EQ(w.planning().beperkingen[12], 0) << "releasing changes no flag";
    // Switching the restrictions on again locks the editor from the flag that was kept, without a
    // visit to the restrictions window.
    w.Beperkingenactief1->trigger();
    EXPECT_TRUE(w.editor->isReadOnly());
}

TEST_F(Header, TitleAndLayoutWithFlag1ClearedStillChangesTheTexts)
{
    TstarterForm& w = open();
    // The flag goes straight into the book and the restrictions are not switched on here. The
    // window has to disable its picture buttons, CheckBox2 and the hour colour by looking at the
    // flag itself.
    w.planning().beperkingen[0] = 0;
    speel<TForm2>([&] { w.Button8->click(); }, [](TForm2& f) {
        for (int p : {plLinks, plMidden, plRechts}) {
            EXPECT_FALSE(f.plaatjeknoppen[std::size_t(p)]->isEnabled());
            EXPECT_FALSE(f.wisknoppen[std::size_t(p)]->isEnabled());
        }
        EXPECT_FALSE(f.CheckBox2->isEnabled());
        EXPECT_FALSE(f.kleurknoppen[TForm2::kUur]->isEnabled());
        EXPECT_TRUE(f.Edit1->isEnabled());
        EXPECT_TRUE(f.Edit4->isEnabled());
        f.Edit1->setText(QStringLiteral("Our school"));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(w.planning().regel1, "Our school");
    EXPECT_EQ(w.Label18->text(), "Our school");
}

// Plays the same window twice, first with Cancel and then with OK, while the editor holds text
// that was typed just before. Neither ending may lose that text.
TEST_F(Header, TitleAndLayoutOkChangesLineAndCentrePictureCancelNothing)
{
    TstarterForm& w = open();
    const QString midden = bestand(QStringLiteral("m.BMP"), bmpbytes(vlak(40, 20, Qt::darkGreen)));
    // An edit of the shown item's text survives the window.
    QTextCursor(w.editor->document()).insertText(QStringLiteral("typed before"));
    // Taken after the typing, so the comparison at the end concerns what OK changed and not the
    // typed words.
    const QByteArray voor = bytesvan(w.planning());
    speel<TForm2>([&] { w.Plek1->trigger(); }, [&](TForm2& f) {
        f.Edit2->setText(QStringLiteral("not this"));
        EXPECT_TRUE(f.laadplaatje(plMidden, midden));
        return int(QDialog::Rejected);
    });
    // "Class" is the second line of a new book, so the rejected text did not reach the label.
    EXPECT_EQ(w.Label19->text(), "Class");
    EXPECT_TRUE(w.Image2->isHidden());
    EXPECT_EQ(w.editor->toPlainText(), "typed before");

    speel<TForm2>([&] { w.Plek1->trigger(); }, [&](TForm2& f) {
        f.Edit2->setText(QStringLiteral("4B"));
        EXPECT_TRUE(f.laadplaatje(plMidden, midden));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(w.planning().regel2, "4B");
    EXPECT_EQ(w.Label19->text(), "4B");
    EXPECT_TRUE(w.planning().plaatjes[plMidden].bitmap.has_value());
    EXPECT_FALSE(w.Image2->isHidden());
    EXPECT_EQ(w.Image2->pixmap().size(), QSize(40, 20));
    // Without a left picture the centre picture starts at the left edge, so its middle is half its
    // own width and the line hangs around that point.
    EXPECT_EQ(w.Label19->x(), w.Image2->width() / 2 - w.Label19->width() / 2);
    EXPECT_EQ(w.editor->toPlainText(), "typed before");
    EXPECT_NE(bytesvan(w.planning()), voor);
}

// Runs the font window three times: Cancel, OK with None, and OK with a font and a letter colour.
// One item is shown in the editor and another is not, and both must be changed, because the
// command covers the whole book.
TEST_F(Header, NoneInTheFontWindowChangesTheColoursOnly)
{
    auto b = tstartplanning::create();
    QTextDocument d;
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("DejaVu Sans Mono")});
    QTextCursor(&d).insertText(QStringLiteral("Item text"), f);
    b->wortel->kinderen[0]->tekst = std::make_unique<tRVF>(tRVF{pm::writeRtf(d)});
    // The second item is not shown: only the walk over the book reaches it.
    tstarter* tweede = tstarter::create(*b);
    tweede->titel = QStringLiteral("Two");
    tweede->tekst = std::make_unique<tRVF>(tRVF{pm::writeRtf(d)});
    b->wortel->kinderen.push_back(tweede);
    TstarterForm& w = open(std::move(b));
    const auto itemdocument = [&](QTextDocument& doc, int welk = 0) {
        // The shown item is closed first, so that what stands in the editor is in the item's own
        // text by the time it is read here.
        w.afsluitenstarter();
        tstarter* item = itemvan(w.TreeView1->topLevelItem(welk));
        ASSERT_TRUE(item && item->tekst);
        pm::readRtf(item->tekst->inhoud, doc);
    };
    const auto familie = [](QTextDocument& doc) {
        // Looks at the first piece of text in the first block, which is enough because each item
        // consists of one run with one format. Without a family the answer is an empty string.
        return doc.begin().begin().fragment().charFormat().fontFamilies().toStringList().value(0);
    };
    const QColor achter(0xF0, 0xE0, 0x10);
    pm::zetkleurresponder([&](QColor& c) {
        c = achter;
        return true;
    });
    // Cancel: nothing.
    const QByteArray voor = bytesvan(w.planning());
    speel<Taanpassenform>([&] { w.Vervangfont1->trigger(); }, [](Taanpassenform& a) {
        a.resize(460, 320);
        a.show();
        QApplication::processEvents();
        a.grab().save(pm::test::renderFolder(QStringLiteral("lessonbook")) + QStringLiteral("/font-window.png"));
        a.hide();
        a.CheckBox1->setChecked(true);
        a.achtergrondknop->click();
        // Picks a row other than None, so that Cancel has a font as well as a background to throw
        // away.
        a.ListBox1->setCurrentRow(1);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(bytesvan(w.planning()), voor);
    EXPECT_EQ(w.planning().gewijzigd, 0);

    speel<Taanpassenform>([&] { w.Vervangfont1->trigger(); }, [&](Taanpassenform& a) {
        EXPECT_EQ(a.windowTitle(), "Aanpassen font en achtergrond");
        EXPECT_EQ(a.ListBox1->item(0)->text(), "None");
        EXPECT_EQ(a.ListBox1->currentRow(), 0);
        EXPECT_GT(a.ListBox1->count(), 1);
        EXPECT_EQ(a.beginkleur(), QApplication::palette().color(QPalette::Window));
        a.CheckBox1->setChecked(true);
        a.achtergrondknop->click();
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(w.planning().gewijzigd, 1);
    QTextDocument na;
    itemdocument(na);
    EXPECT_EQ(familie(na), "DejaVu Sans Mono") << "None keeps the fonts";
    // The background of an item text sits in the format of its root frame and not in that of the
    // characters, so it can change while the letters keep theirs.
    EXPECT_EQ(na.rootFrame()->frameFormat().background().color(), achter);
    QTextDocument tweedena;
    itemdocument(tweedena, 1);
    EXPECT_EQ(familie(tweedena), "DejaVu Sans Mono");
    EXPECT_EQ(tweedena.rootFrame()->frameFormat().background().color(), achter);
    EXPECT_EQ(w.editor->document()->rootFrame()->frameFormat().background().color(), achter);

    // A font and a font colour: the item text and the editor take them.
    const QColor letter(0x80, 0x00, 0x20);
    speel<Taanpassenform>([&] { w.Vervangfont1->trigger(); }, [&](Taanpassenform& a) {
        a.CheckBox1->setChecked(true);
        // The font has to be installed, since it is looked up in the list by its exact name. The
        // test on an empty result keeps a missing font from crashing the run after it has been
        // reported.
        const auto gevonden = a.ListBox1->findItems(QStringLiteral("DejaVu Serif"), Qt::MatchExactly);
        EXPECT_FALSE(gevonden.isEmpty());
        if (!gevonden.isEmpty()) a.ListBox1->setCurrentItem(gevonden.first());
        // Replaces the responder that gave the background colour, because the same hook answers
        // the font colour button.
        pm::zetkleurresponder([&](QColor& c) {
            c = letter;
            return true;
        });
        a.fontkleurknop->click();
        return int(QDialog::Accepted);
    });
    QTextCursor c(w.editor->document());
    // A cursor reports the format of the character before it, so moving one place makes it speak
    // for the first letter.
    c.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(c.charFormat().foreground().color(), letter);
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList().value(0), "DejaVu Serif");
    QTextDocument daarna;
    itemdocument(daarna);
    EXPECT_EQ(familie(daarna), "DejaVu Serif");
    QTextDocument tweededaarna;
    itemdocument(tweededaarna, 1);
    EXPECT_EQ(familie(tweededaarna), "DejaVu Serif");
}

// Fills the header with everything it can show and checks that the parts do not run into each
// other. The pictures it saves are meant for the eye.
TEST_F(Header, RendersTheHeaderWithThreePicturesTheClockAndCentredLines)
{
    auto b = tstartplanning::create();
    b->plaatjes[plLinks].bitmap = bmpbytes(vlak(60, 40, QColor(200, 60, 60)));
    QImage midden(300, 40, QImage::Format_RGB32);
    {
        QLinearGradient g(0, 0, 300, 0);
        g.setColorAt(0, QColor(255, 255, 200));
        g.setColorAt(1, QColor(120, 200, 255));
        // The painter ends with this block. The image has to be free of it before encodeJpeg()
        // reads the pixels.
        QPainter p(&midden);
        p.fillRect(midden.rect(), g);
    }
    b->plaatjes[plMidden].jpeg = pm::encodeJpeg(midden, 90);
    b->plaatjes[plRechts].bitmap = bmpbytes(vlak(40, 40, QColor(60, 60, 200)));
    b->regel1 = QStringLiteral("Coursefolio \u00e9\u00e8");
    b->regel2 = QStringLiteral("Class 4B");
    b->regel3 = QStringLiteral("Probability");
    b->toonklok = 1;
    TstarterForm& w = open(std::move(b));
    EXPECT_FALSE(w.Image1->isHidden());
    EXPECT_FALSE(w.Image2->isHidden());
    EXPECT_FALSE(w.Image3->isHidden());
    EXPECT_TRUE(w.Notebook3->isVisible());
    // The right picture has to stop before the clock begins. QRect::right() is the last column
    // inside the rectangle, so it may at most equal the clock's x.
    EXPECT_LE(w.Image3->geometry().right(), w.Notebook3->x());
    for (QLabel* l : {w.Label18, w.Label19, w.Label20}) {
        EXPECT_EQ(l->x() + l->width() / 2, w.Image2->x() + w.Image2->width() / 2);
        EXPECT_GE(l->x(), 0);
        EXPECT_LE(l->geometry().bottom(), w.Panel7->height() + 30);
    }
    const QString map = pm::test::renderFolder(QStringLiteral("lessonbook"));
    w.grab().save(map + QStringLiteral("/starter-header.png"));
    w.Panel6->grab().save(map + QStringLiteral("/starter-header-panel.png"));
}

TEST_F(Header, TheHelpButtonsOpenTheCompanionsHelp)
{
    open();
    Tpictureform plaatjes;
    Taanpassenform fonts;
    for (QPushButton* k : {plaatjes.HelpBtn, fonts.HelpBtn}) {
        // Counting before the click shows that each button brings one message of its own; looking
        // at the last text alone could find the one left by the previous button.
        const std::size_t eerder = dialogen_.shown().size();
        k->click();
        ASSERT_EQ(dialogen_.shown().size(), eerder + 1);
        EXPECT_EQ(dialogen_.lastText(), "No help is available") << "no help file beside the program";
    }
}

// A side of 0 in the picture or the panel gives an empty rectangle. Smaller pictures keep their
// size and are centred with truncation: 3 by 1 in 30 by 20 stands at (30 - 3) / 2 = 13 and (20 -
// 1) / 2 = 9. Larger ones are scaled down in proportion: 1 by 400 in 200 by 200 is halved, so its
// width of 0.5 becomes 0 and x is 200 / 2 = 100.
TEST(PicturePreview, PanelsAndPicturesWithoutSizeOrOfOnePixel)
{
    struct {
        QSize beeld, paneel;
        QRect verwacht;
    } const gevallen[] = {
        {{10, 10}, {0, 200}, {}},
        {{10, 10}, {200, 0}, {}},
        {{10, 0}, {200, 200}, {}},
        {{1, 1}, {200, 200}, {99, 99, 1, 1}},
        {{1, 400}, {200, 200}, {100, 0, 0, 200}}, // 0.5 rounds to the even 0
        {{2, 2}, {1, 1}, {0, 0, 1, 1}},
        {{3, 1}, {30, 20}, {13, 9, 3, 1}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(bepaalafmetingen(g.beeld, g.paneel), g.verwacht)
            << g.beeld.width() << "x" << g.beeld.height() << " in " << g.paneel.width() << "x" << g.paneel.height();
}

TEST(BookWindows, OkAcceptsCancelRejectsAndButtonsShowTheirColour)
{
    Tpictureform plaatjes;
    Taanpassenform fonts;
    Trechtenform rechten;
    TForm2 titels;
    // One row for each window, with its three standard buttons, so that the same checks cover them
    // all.
    struct {
        QDialog* venster;
        QPushButton *ok, *annuleer, *hulp;
    } const vensters[] = {{&plaatjes, plaatjes.OKBtn, plaatjes.CancelBtn, plaatjes.HelpBtn},
                          {&fonts, fonts.OKBtn, fonts.CancelBtn, fonts.HelpBtn},
                          {&rechten, rechten.OKBtn, rechten.CancelBtn, rechten.HelpBtn},
                          {&titels, titels.OKBtn, titels.CancelBtn, titels.HelpBtn}};
    for (const auto& v : vensters) {
        SCOPED_TRACE(v.venster->objectName().toStdString());
        EXPECT_EQ(v.ok->text(), "OK");
        EXPECT_EQ(v.annuleer->text(), "Cancel");
        EXPECT_EQ(v.hulp->text(), "Help");
        for (auto [knop, uitkomst] : {std::pair{v.ok, int(QDialog::Accepted)}, {v.annuleer, int(QDialog::Rejected)}}) {
            // Starts from a value that is neither Accepted nor Rejected. Rejected is 0, also the
            // result of a fresh dialog, so without this a Cancel button that did nothing could
            // pass.
            v.venster->setResult(-1);
            v.venster->show();
            knop->click();
            EXPECT_EQ(v.venster->result(), uitkomst);
            EXPECT_FALSE(v.venster->isVisible());
        }
    }
    // Buttons inside a window do not take Enter from its OK.
    EXPECT_FALSE(plaatjes.OpenBtn->autoDefault());
    EXPECT_FALSE(fonts.achtergrondknop->autoDefault());

    // The letters turn black on a light colour and white on a dark one. The greys of 110 and 109
    // lie on either side of the limit, so moving it by one step makes a row fail.
    struct {
        QColor staal, tekst;
    } const stalen[] = {{Qt::black, Qt::white}, {Qt::yellow, Qt::black}, {QColor(110, 110, 110), Qt::black},
                        {QColor(109, 109, 109), Qt::white}};
    for (const auto& g : stalen) {
        QPushButton k;
        kleurstaal(&k, g.staal);
        EXPECT_EQ(k.palette().color(QPalette::Button), g.staal);
        EXPECT_EQ(k.palette().color(QPalette::ButtonText), g.tekst) << g.staal.name().toStdString();
    }
}
