/*
 * Drives the main window of the lesson book through its dialogs for titles and layout,
 * restrictions and end date, and checks what reaches the book in memory and on disk.
 * TitlesWindow::open() saves a book in a temporary folder and opens it as author. titelsenopmaak()
 * and speel() then put a function in place of the modal loop, trigger a menu action and let a
 * script act on the dialog and choose its result. That function and the responders for fonts,
 * colours and files are global, so they are set before the trigger and cleared afterwards. The
 * last test checks preview sizes without a window.
 */
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/gui/fontdialoog.h"
#include "core/gui/modaal.h"
#include "core/help.h"
#include "lessonbook/boektest.h"
#include "lessonbook/gui/form2.h"
#include "lessonbook/gui/intfrm.h"
#include "lessonbook/gui/pictureform.h"
#include "lessonbook/gui/rechtenform.h"
#include "lessonbook/gui/starterform.h"
#include "platform/picture/picture.h"
#include "testsupport.h"

using namespace pm::lessonbook;
using namespace pm::lessonbook::test;

namespace {

// Goes into guide.INI as AUTEURWOORD. open() expects auteur() to be true for the first argument of
// its command line, so this value and that argument have to change together.
const QByteArray kWoordhash =
    "{PBKDF2-SHA256}100000$AAECAwQFBgcICQoLDA0ODw==$F0pyida7mO2hrcZT7Yag+FpcgXAUwiZ1/m4BBnS/1sc=";

// Gives each test its own program folder, start folder and author window. A test calls open()
// first, because titelsenopmaak() uses the window that open() makes.
class TitlesWindow : public ::testing::Test {
protected:
    TitlesWindow() { internationaal() = {}; }
    // Clears the global hooks, because lambdas installed by a test may refer to its local
    // variables, which are gone by now. The members go after this body in reverse order: the
    // window first, then the scripted dialogs, then the folders it worked in.
    ~TitlesWindow() override
    {
        pm::zetmodaaltoner({});
        pm::zetfontresponder({});
        pm::zetkleurresponder({});
        pm::zetbestandsresponder({});
        pm::helpsysteem.reset();
    }

    // Builds the starting state in a fixed order: guide.INI and the saved book have to exist
    // before the window gets its command line. The expectations at the end give the tests their
    // base: author rights and a book not yet marked as changed.
    TstarterForm& open()
    {
        schrijfbestand(programma_.pad(QStringLiteral("guide.INI")),
                       "[PATHBINDER]\r\nAUTEURWOORD=" + kWoordhash + "\r\n");
        auto b = tstartplanning::create();
        b->wortel->kinderen[0]->titel = QStringLiteral("One");
        b->bestandsnaam = start_.filePath(QStringLiteral("b.pbd"));
        EXPECT_TRUE(b->bewaar());
        venster_ = std::make_unique<TstarterForm>();
        venster_->zetopdrachtregel({QStringLiteral("Teacher7"), b->bestandsnaam}, start_.path());
        // Leaves a maximised state, if there is one, so that the size set next holds.
        venster_->setWindowState(Qt::WindowNoState);
        venster_->resize(1024, 720);
        venster_->show();
        QApplication::processEvents();
        EXPECT_TRUE(venster_->auteur());
        EXPECT_EQ(venster_->planning().gewijzigd, 0);
        return *venster_;
    }
    // Opens "Title and layout" through the menu; `script` plays the user and gives the result.
    void titelsenopmaak(const std::function<int(TForm2&)>& script)
    {
        pm::zetmodaaltoner([&](QDialog& d) {
            // A dialog of another type fails the expectation and is closed as cancelled, so the
            // script is not called on a null pointer.
            auto* f = dynamic_cast<TForm2*>(&d);
            EXPECT_NE(f, nullptr);
            return f ? script(*f) : int(QDialog::Rejected);
        });
        // The trigger returns only after the dialog, the script and the handling of its result are
        // over. The runner has to go then, as it refers to `script`, which lives no longer than
        // this call.
        venster_->Plek1->trigger();
        pm::zetmodaaltoner({});
    }
    QString bestand(const QString& naam, const QByteArray& bytes)
    {
        const QString pad = start_.filePath(naam);
        schrijfbestand(pad, bytes);
        return pad;
    }

    Programmamap programma_;
    QTemporaryDir start_;
    pm::test::ScriptedDialogs dialogen_;
    std::unique_ptr<TstarterForm> venster_;
};

TEST_F(TitlesWindow, OkGivesEverythingBackMarksTheBookChangedAndShowsIt)
{
    TstarterForm& w = open();
    const QString plaatje = bestand(QStringLiteral("mid.BMP"), bmpbytes(40, 30, Qt::red));
    pm::zetfontresponder([](QFont& f) {
        f = QFont(QStringLiteral("DejaVu Serif"));
        f.setPixelSize(20);
        f.setItalic(true);
        return true;
    });
    pm::zetkleurresponder([](QColor& c) {
        c = QColor(0x10, 0x20, 0x30);
        return true;
    });
    pm::zetbestandsresponder([&](pm::tbestandsvraag& v, QString& naam) {
        EXPECT_EQ(v.filter, "BMP bestanden|*.BMP|JPEG bestanden|*.JPG");
        naam = plaatje;
        return true;
    });
    titelsenopmaak([&](TForm2& f) {
        EXPECT_EQ(f.windowTitle(), "Title and layout");
        const QStringList gevuld{f.Edit1->text(), f.Edit2->text(), f.Edit3->text(), f.Edit4->text(), f.Edit5->text()};
        EXPECT_EQ(gevuld, (QStringList{"Coursefolio", "Class", "Subtitle", "Heading 1", "Heading 2"}));
        // isVisibleTo() tells whether the button would show once its window does, so the check
        // does not need the dialog on screen.
        EXPECT_FALSE(f.wisknoppen[plMidden]->isVisibleTo(&f)) << "no centre picture yet";
        EXPECT_TRUE(f.CheckBox1->isChecked());
        EXPECT_TRUE(f.CheckBox2->isChecked());
        // Five Cyrillic letters, a letter the code page has, and an emoji: the book in memory must
        // keep them all, while the saved file cannot.
        f.Edit2->setText(QStringLiteral("\u041a\u043b\u0430\u0441\u0441 \u00fc \U0001F600"));
        f.Edit4->setText(QStringLiteral("Chapters"));
        f.fontknoppen[TForm2::fRegel2]->click();
        f.kleurknoppen[TForm2::kKop]->click();
        f.plaatjeknoppen[plMidden]->click();
        EXPECT_TRUE(f.wisknoppen[plMidden]->isVisibleTo(&f));
        f.CheckBox2->setChecked(false);
        f.Edit6->setText(QStringLiteral("https://example.org/upd"));
        return int(QDialog::Accepted);
    });
    const tstartplanning& b = w.planning();
    EXPECT_EQ(b.gewijzigd, 1);
    EXPECT_EQ(b.regel2, QStringLiteral("\u041a\u043b\u0430\u0441\u0441 \u00fc \U0001F600"));
    EXPECT_EQ(w.Label19->text(), b.regel2) << "the header shows the new line at once";
    EXPECT_EQ(b.titel, "Chapters");
    EXPECT_EQ(b.regel2font.naam, "DejaVu Serif");
    // A pixel size is stored as a negative height, so 20 becomes -20, and italic alone gives style
    // 2.
    EXPECT_EQ(b.regel2font.hoogte, -20);
    EXPECT_EQ(b.regel2font.stijl, 2);
    EXPECT_EQ(b.regel1font.naam, "MS Sans Serif") << "only the chosen button's font changes";
    // Red sits in the low byte: the parts 0x10, 0x20, 0x30 come out as 0x302010. The background
    // colour was not clicked and keeps its starting value.
    EXPECT_EQ(b.kopkleur, 0x302010);
    EXPECT_EQ(b.achtergrondkleur, 0xDFFEFF);
    ASSERT_TRUE(b.plaatjes[plMidden].bitmap.has_value());
    EXPECT_FALSE(b.plaatjes[plMidden].jpeg.has_value());
    EXPECT_EQ(b.plaatjes[plMidden].beeld.size(), QSize(40, 30));
    EXPECT_EQ(b.toonklok, 0);
    EXPECT_EQ(b.centreerkop, 1);
    EXPECT_EQ(b.updateadres, "https://example.org/upd");

    // The file holds the code page: letters it lacks come back as question marks.
    ASSERT_TRUE(w.Bewaar1Click());
    pm::tleesuitkomst u;
    auto terug = tstartplanning::createuitbestand(b.bestandsnaam, u);
    ASSERT_TRUE(terug && terug->wortel);
    // The five Cyrillic letters become five question marks and the next letter survives. The
    // comparison stops before the emoji, so it does not depend on how that one is replaced.
    EXPECT_TRUE(terug->regel2.startsWith(QStringLiteral("????? \u00fc ")));
    EXPECT_FALSE(terug->regel2.contains(QChar(0x041a)));
    EXPECT_EQ(terug->titel, "Chapters");
    EXPECT_EQ(terug->regel2font, b.regel2font);
    EXPECT_EQ(terug->kopkleur, 0x302010);
    EXPECT_EQ(terug->plaatjes[plMidden].beeld.size(), QSize(40, 30));
}

TEST_F(TitlesWindow, CancelChangesNothingEvenAfterEveryButton)
{
    TstarterForm& w = open();
    // Comparing the serialised book also catches a change in a field that no expectation names.
    const QByteArray voor = bytesvan(w.planning());
    const QString plaatje = bestand(QStringLiteral("l.bmp"), bmpbytes(8, 8, Qt::green));
    pm::zetfontresponder([](QFont& f) {
        f.setPixelSize(40);
        return true;
    });
    pm::zetkleurresponder([](QColor& c) {
        c = Qt::black;
        return true;
    });
    pm::zetbestandsresponder([&](pm::tbestandsvraag&, QString& naam) {
        naam = plaatje;
        return true;
    });
    titelsenopmaak([](TForm2& f) {
        f.Edit1->setText(QStringLiteral("changed"));
        // The three responders accept, so the clicks do change what the window holds. The bytes
        // can stay equal only if those changes wait in the window for OK.
        for (QPushButton* k : f.fontknoppen) k->click();
        for (QPushButton* k : f.kleurknoppen) k->click();
        for (QPushButton* k : f.plaatjeknoppen) k->click();
        f.CheckBox1->setChecked(false);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(w.planning().gewijzigd, 0);
    EXPECT_EQ(bytesvan(w.planning()), voor);
    EXPECT_EQ(w.Label18->text(), "Coursefolio");

    // The first test saw both boxes checked. With the fields at 0 they must come up unchecked,
    // which shows that opening fills them from the book.
    w.planning().toonklok = 0;
    w.planning().centreerkop = 0;
    titelsenopmaak([](TForm2& f) {
        EXPECT_FALSE(f.CheckBox1->isChecked());
        EXPECT_FALSE(f.CheckBox2->isChecked());
        return int(QDialog::Rejected);
    });
}

// Uses a TForm2 directly instead of through the menu: vul() takes the book in, laadplaatje()
// replaces the picture of one place, and neemover() writes the result back.
TEST_F(TitlesWindow, PicturesLoadByTheirExtensionAndABadFileLeavesThePlace)
{
    open();
    TForm2 f;
    tstartplanning& b = venster_->planning();
    b.plaatjes[plLinks].jpeg = pm::encodeJpeg(QImage(5, 5, QImage::Format_RGB32), 80);
    b.plaatjes[plLinks].decodeer();
    f.vul(b);
    EXPECT_TRUE(f.wisknoppen[plLinks]->isVisibleTo(&f));

    // The extension in capitals must be recognised as well as the small one further on.
    EXPECT_TRUE(f.laadplaatje(plLinks, bestand(QStringLiteral("a.BMP"), bmpbytes(6, 4, Qt::blue))));
    EXPECT_TRUE(f.plaatje(plLinks).bitmap.has_value());
    EXPECT_FALSE(f.plaatje(plLinks).jpeg.has_value()) << "a bitmap replaces the JPEG of the place";

    QImage j(7, 3, QImage::Format_RGB32);
    j.fill(Qt::white);
    EXPECT_TRUE(f.laadplaatje(plRechts, bestand(QStringLiteral("r.jpg"), pm::encodeJpeg(j, 80))));
    EXPECT_TRUE(f.plaatje(plRechts).jpeg.has_value());
    EXPECT_EQ(f.plaatje(plRechts).beeld.size(), QSize(7, 3));

    // Kept for comparison: text under a .jpg name gives false and one message naming the file, and
    // the place still holds the 7 by 3 picture.
    const tplaatje voor = f.plaatje(plRechts);
    const QString tekst = bestand(QStringLiteral("t.jpg"), "just some text\n");
    EXPECT_FALSE(f.laadplaatje(plRechts, tekst));
    ASSERT_EQ(dialogen_.shown().size(), 1u);
    EXPECT_TRUE(dialogen_.lastText().contains(tekst));
    EXPECT_TRUE(f.plaatje(plRechts) == voor);

    f.wisknoppen[plRechts]->click();
    EXPECT_FALSE(f.wisknoppen[plRechts]->isVisibleTo(&f));
    tstartplanning& doel = b;
    f.neemover(doel);
    EXPECT_FALSE(doel.plaatjes[plRechts].bitmap || doel.plaatjes[plRechts].jpeg);
}

// Flag n is stored at r[n - 1]. Each part starts again from all ones, so only the flags it sets to
// 0 can explain a disabled control.
TEST_F(TitlesWindow, RestrictionsEnableTheirControls)
{
    TForm2 f;
    std::array<std::uint8_t, 17> r;
    r.fill(1);
    r[0] = 0; // pictures and clock
    f.verwerkrechten(r);
    for (int p : {plLinks, plMidden, plRechts}) EXPECT_FALSE(f.plaatjeknoppen[std::size_t(p)]->isEnabled());
    EXPECT_FALSE(f.CheckBox2->isEnabled());
    for (int k : {TForm2::kUur, TForm2::kMinuut, TForm2::kSeconde})
        EXPECT_FALSE(f.kleurknoppen[std::size_t(k)]->isEnabled());
    EXPECT_TRUE(f.plaatjeknoppen[plAchtergrond]->isEnabled());
    for (QLineEdit* e : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6}) EXPECT_TRUE(e->isEnabled());

    // Flag 8 decides the item-list font, whatever flag 5 says.
    struct {
        std::uint8_t vlag5, vlag8;
        bool lijstfont, titelfont;
    } gevallen[] = {{0, 1, true, false}, {1, 0, false, true}, {0, 0, false, false}};
    // Row {0, 1} closes the title font but leaves the list font open, row {1, 0} does the reverse,
    // and {0, 0} closes both. The list font thus follows flag 8 and the title font flag 5.
    for (const auto& g : gevallen) {
        r.fill(1);
        r[4] = g.vlag5;
        r[7] = g.vlag8;
        f.verwerkrechten(r);
        EXPECT_EQ(f.fontknoppen[TForm2::fLijst]->isEnabled(), g.lijstfont) << int(g.vlag5) << int(g.vlag8);
        EXPECT_EQ(f.fontknoppen[TForm2::fTitel]->isEnabled(), g.titelfont);
    }
    r.fill(1);
    // Flags 3 and 6 go off together; as a pair they close the five text edits and leave the update
    // address open.
    r[2] = 0;
    r[5] = 0;
    f.verwerkrechten(r);
    for (QLineEdit* e : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5}) EXPECT_FALSE(e->isEnabled());
    EXPECT_TRUE(f.Edit6->isEnabled());
    r.fill(1);
    r[3] = 0;
    f.verwerkrechten(r);
    EXPECT_FALSE(f.Edit6->isEnabled()) << "flag 4: the update address";
}

TEST_F(TitlesWindow, RendersBothPages)
{
    TstarterForm& w = open();
    w.planning().plaatjes[plAchtergrond].bitmap = bmpbytes(30, 20, QColor(200, 120, 40));
    w.planning().plaatjes[plAchtergrond].decodeer();
    // Makes images of both tabs to look at and expects nothing of them. The script shows the
    // window and runs the events itself, so that the layout is settled before each grab.
    titelsenopmaak([](TForm2& f) {
        f.resize(620, 520);
        f.show();
        QApplication::processEvents();
        const QString map = pm::test::renderFolder(QStringLiteral("lessonbook"));
        f.grab().save(map + QStringLiteral("/form2-header.png"));
        f.PageControl1->setCurrentIndex(1);
        QApplication::processEvents();
        f.grab().save(map + QStringLiteral("/form2-content.png"));
        f.hide();
        return int(QDialog::Rejected);
    });
}

} // namespace

namespace {

// Does for any dialog type and action what titelsenopmaak() does for one. The caller has to name
// V, since it cannot be deduced from a lambda.
template <typename V> void speel(QAction* opdracht, const std::function<int(V&)>& script)
{
    pm::zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<V*>(&d);
        EXPECT_NE(f, nullptr);
        return f ? script(*f) : int(QDialog::Rejected);
    });
    opdracht->trigger();
    pm::zetmodaaltoner({});
}

TEST_F(TitlesWindow, TheRestrictionsWindowWritesItsFourteenBoxesOnOkOnly)
{
    TstarterForm& w = open();
    EXPECT_TRUE(w.Beperkingen1->menuAction()->isVisible()) << "the author reaches the flags";
    std::array<std::uint8_t, 17>& r = w.planning().beperkingen;
    r.fill(1);
    // Flags 15 and 17 start at 0 to show what OK does with flags that have no box.
    r[14] = 0;
    r[16] = 0;
    const auto voor = r;
    speel<Trechtenform>(w.Beperkingmogelijkheden1, [](Trechtenform& f) {
        EXPECT_EQ(f.windowTitle(), "Beperking wijzigingsmogelijkheden");
        for (QCheckBox* v : f.vakjes) v->setChecked(false);
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(r, voor);
    EXPECT_EQ(w.planning().gewijzigd, 0);

    // Box i holds the flag the window lists at i; uncheck only "Items" (flag 10) and
    // "Positie lijst en item tekst" (flag 9).
    speel<Trechtenform>(w.Beperkingmogelijkheden1, [](Trechtenform& f) {
        // The boxes are all checked again although the cancelled run cleared them, so the window
        // is filled anew from the book. Flags 15 and 17 are 0 at this moment, so no box stands for
        // them.
        for (QCheckBox* v : f.vakjes) EXPECT_TRUE(v->isChecked());
        EXPECT_EQ(f.vakjes[8]->text(), "Items");
        EXPECT_EQ(f.vakjes[10]->text(), "Positie lijst en item tekst");
        f.vakjes[8]->setChecked(false);
        f.vakjes[10]->setChecked(false);
        return int(QDialog::Accepted);
    });
    for (int vlag = 1; vlag <= 17; ++vlag) {
        // Flags 9 and 10 were unchecked in the window; 15 and 17 were 0 beforehand and must come
        // through OK untouched.
        const int verwacht = (vlag == 9 || vlag == 10 || vlag == 15 || vlag == 17) ? 0 : 1;
        EXPECT_EQ(r[std::size_t(vlag - 1)], verwacht) << "flag " << vlag;
    }
    EXPECT_EQ(w.planning().gewijzigd, 1);
}

TEST_F(TitlesWindow, AnEndDateInThePastIsStoredAndTheBookReadsBackAsOutOfDate)
{
    TstarterForm& w = open();
    speel<Teinddatumform>(w.Eindatum1, [](Teinddatumform& f) {
        EXPECT_EQ(f.windowTitle(), "End date");
        f.DateTimePicker1->setDateTime(QDateTime::currentDateTime().addSecs(3600));
        return int(QDialog::Rejected);
    });
    // The end date is a number of days with the time as its fraction. The starting value 50000 is
    // the day that the picker shows as 21 November 2036 in the next run.
    EXPECT_EQ(w.planning().einddatum, 50000.0);
    EXPECT_EQ(w.planning().gewijzigd, 0);

    const QDateTime verleden = QDateTime::currentDateTime().addSecs(-60);
    speel<Teinddatumform>(w.Eindatum1, [&](Teinddatumform& f) {
        EXPECT_EQ(f.DateTimePicker1->dateTime().date(), QDate(2036, 11, 21));
        f.DateTimePicker1->setDateTime(verleden);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(w.planning().gewijzigd, 1);
    // The unit is a day, so 1/1440 allows a difference of one minute.
    EXPECT_NEAR(w.planning().einddatum, naardatumtijd(verleden), 1.0 / 1440.0);
    ASSERT_TRUE(w.Bewaar1Click());
    pm::tleesuitkomst u;
    auto terug = tstartplanning::createuitbestand(w.planning().bestandsnaam, u);
    ASSERT_TRUE(terug);
    EXPECT_TRUE(terug->verlopen);
}

} // namespace

// A picture smaller than the 200 by 200 panel in both directions keeps its size and is centred:
// 150 by 40 starts at (200 - 150) / 2 = 25 and (200 - 40) / 2 = 80. Otherwise the side that fills
// the panel first decides: 300 by 600 gets height 200 and width 300 * 200 / 600 = 100. Halves in
// the scaled side round to even, while the offset is cut off: 600 by 201 gives height 67 and top
// 66. A picture without width gives an empty rectangle.
TEST(PicturePreview, SmallPicturesCentreAtTheirSizeLargeOnesStretchKeepingTheirShape)
{
    struct {
        QSize beeld;
        QRect verwacht;
    } gevallen[] = {
        {{300, 600}, {50, 0, 100, 200}},  // taller than the panel: full height
        {{150, 40}, {25, 80, 150, 40}},   // fits: own size, centred
        {{100, 50}, {50, 75, 100, 50}},
        {{400, 100}, {0, 75, 200, 50}},   // wider: full width
        {{200, 100}, {0, 50, 200, 100}},  // as wide as the panel counts as larger
        {{199, 199}, {0, 0, 199, 199}},
        {{200, 200}, {0, 0, 200, 200}},   // equal ratios: full height
        {{600, 201}, {0, 66, 200, 67}},
        {{400, 101}, {0, 75, 200, 50}},   // 50.5 rounds to the even 50
        {{400, 103}, {0, 74, 200, 52}},   // 51.5 to 52
        {{0, 10}, {}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(bepaalafmetingen(g.beeld, {200, 200}), g.verwacht) << g.beeld.width() << "x" << g.beeld.height();
}
