// The tree printing dialog, printing to PDF on the run's printer, checked by the words
// pdftotext finds on the page and by the pixels pdftoppm draws of it.
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/gui/fontdialoog.h"
#include "core/instellingen.h"
#include "output/gui/drukker.h"
#include "probability/freeboom.h"
#include "probability/gui/printkans.h"
#include "probability/varsboom.h"
#include "tekstvakken.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::ScriptedDialogs;
using test::WithProfile;

// One print run with what it needs around it. A test hands `venster` a tree, starts printing
// through printboom() or OKBtnClick(), and then reads the finished PDF back through woorden(),
// woordvakken() or pagina(). Members are destroyed in reverse order, so the window goes first and
// the folder last; the PDF is gone once an Afdruk leaves its scope.
struct Afdruk {
    QTemporaryDir tmp;
    WithProfile profiel;
    ScriptedDialogs meldingen;
    Tprintkansform venster;

    // runprinter() is shared by the whole run, so each new Afdruk points it at its own file again.
    // With two of them alive, both would print to the file of the later one.
    Afdruk()
    {
        profiel.profile().zetschakelaar(sw::selbol_printen, true);
        runprinter().setOutputFormat(QPrinter::PdfFormat);
        runprinter().setOutputFileName(pdf());
    }
    QString pdf() const { return tmp.filePath("tree.pdf"); }

    // The "-" makes pdftotext write to standard output. The check on the process is an EXPECT
    // because a gtest ASSERT can only be used in a function that returns void.
    QString woorden() const
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf(), QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(20000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The words on the page in PDF points, as the fonts set them, and the page's size.
    std::vector<test::ttekstvak> woordvakken(QSizeF* pagina = nullptr) const
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf(), QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(20000));
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        const QRegularExpression blad(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
        // match() stops at the first page element, so `pagina` gets the size of the first page and
        // stays untouched without a match. The words are gathered over the whole output.
        if (const auto m = blad.match(html); m.hasMatch() && pagina)
            *pagina = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QRegularExpression woord(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        std::vector<test::ttekstvak> r;
        for (auto it = woord.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const QRectF v(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
            // toAlignedRect() rounds outwards, which would make words that merely touch overlap. A
            // word from x 10.2 to 20.7 becomes columns 10 to 20, and a neighbour starting at 20.7
            // begins at column 20 as well; taking one off the right and bottom ends the first at
            // 19.
            r.push_back({m.captured(5), v.toAlignedRect().adjusted(0, 0, -1, -1)});
        }
        return r;
    }

    QImage pagina() const
    {
        QProcess p;
        // At 40 dots per inch an 8.5 inch page is 340 pixels wide, enough to see where there is
        // ink. -singlefile draws the first page and adds no page number, so the file is called
        // page.png.
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf(), tmp.filePath("page")});
        EXPECT_TRUE(p.waitForFinished(20000));
        return QImage(tmp.filePath("page.png"));
    }
};

// A regular tree of coins with numbers in the boxes and the probabilities as fractions.
std::unique_ptr<tboom> muntboom()
{
    // The names go in first, because the two calls at the end work on the branches as they then
    // stand.
    auto b = tboom::create(nullptr);
    b->geenkansen = false;
    b->aantallen = true;
    b->wortel->kinderen[0]->naam = "Heads";
    b->wortel->kinderen[1]->naam = "Tails";
    b->wortel->kopieertakken(*b->wortel);
    b->wortel->berekenteksten();
    return b;
}

// The starting free tree with counts, probabilities and the table, laid out as on screen.
std::unique_ptr<tfreeboom> startboom(QImage& beeld)
{
    // The tree keeps the address of `beeld`, so the caller declares the image before the tree and
    // lets it live longer. Flags and margins are set before the calculation and layout calls that
    // follow them.
    auto b = tfreeboom::voorbeeld(2, 2);
    b->bitmap = &beeld;
    b->canvas.maat = std::make_shared<tapparaatmaat>(&beeld);
    b->wortel->verwacht = 100;
    b->toonaantallen = b->toonkansen = b->toonnamen = b->tabel = true;
    berekenboom(*b);
    netteboom(*b);
    freetekenstaat.margex = 40;
    freetekenstaat.margey = 20;
    passen(*b);
    return b;
}

// Whether a pixel darker than mid grey lies right of column x.
bool donkerrechtsvan(const QImage& beeld, int x)
{
    // Column x itself counts too. With x = width - 1 just the last column is looked at, and with x
    // = width or more the answer is false.
    for (int j = 0; j < beeld.height(); ++j)
        for (int i = x; i < beeld.width(); ++i)
            if (qGray(beeld.pixel(i, j)) < 128)
                return true;
    return false;
}

TEST(Printkansform, TextsAndRender)
{
    Afdruk a;
    Tprintkansform& v = a.venster;
    EXPECT_EQ(v.windowTitle(), "Print the probability free tree");
    EXPECT_EQ(v.regulierboom, nullptr);
    EXPECT_EQ(v.freeboom, nullptr);
    EXPECT_TRUE(v.formaat[0]->isChecked());
    EXPECT_EQ(v.formaat[1]->text(), "Half a page");
    EXPECT_TRUE(v.LMDCheckBox1->isChecked());
    EXPECT_EQ(v.LMDCheckBox1->text(), "Print numbers in cells");
    EXPECT_EQ(v.LMDCheckBox2->text(), "Print text in hand-out");
    EXPECT_EQ(v.BitBtn2->text(), "Setup Printer");
    v.show();
    ASSERT_TRUE(v.grab().toImage().save(test::renderFolder("probability") + "/printkansform.png"));
}

TEST(Printkansform, RegularTreeHandOutWithoutTexts)
{
    auto b = muntboom();
    auto kopie = tboom::kopie(*b);
    kopie->nietwissen = true;
    {
        Afdruk a;
        a.venster.regulierboom = kopie.get();
        ASSERT_TRUE(a.venster.printboom());
        const QString w = a.woorden();
        EXPECT_TRUE(w.contains("Heads"));
        EXPECT_TRUE(w.contains("500"));
        EXPECT_TRUE(w.contains("Step 1"));
    }
    // The same copy is printed again, now with both boxes unticked. The first print showed that
    // these words can be found, which gives their absence here a meaning.
    Afdruk a;
    a.venster.regulierboom = kopie.get();
    a.venster.LMDCheckBox1->setChecked(false);
    a.venster.LMDCheckBox2->setChecked(false);
    ASSERT_TRUE(a.venster.printboom());
    const QString w = a.woorden();
    EXPECT_TRUE(w.contains("Step 1")) << "the step labels stay";
    EXPECT_TRUE(w.contains("Step 2"));
    for (const char* weg : {"Heads", "Tails", "500", "1000", "1/2", "HT"})
        EXPECT_FALSE(w.contains(QString::fromLatin1(weg))) << weg;
    EXPECT_TRUE(kopie->teksten) << "the flags come back";
    EXPECT_TRUE(kopie->getalleninhokjes);
}

TEST(Printkansform, HalfAPageKeepsToTheLeftHalf)
{
    QImage beeld(800, 500, QImage::Format_RGB32);
    auto vrij = startboom(beeld);
    auto b = muntboom();
    auto kopie = tboom::kopie(*b);
    for (int soort = 0; soort < 2; ++soort) {
        for (bool half : {false, true}) {
            Afdruk a;
            if (soort == 0)
                a.venster.regulierboom = kopie.get();
            else
                a.venster.freeboom = vrij.get();
            a.venster.formaat[half ? 1 : 0]->setChecked(true);
            ASSERT_TRUE(a.venster.printboom());
            const QImage pagina = a.pagina();
            ASSERT_FALSE(pagina.isNull());
            // Both keep a right margin on their half.
            const int midden = pagina.width() / 2;
            // This checks both ways: a half page must leave the right half empty, and a whole page
            // must have ink there, so a blank page fails as well.
            EXPECT_EQ(donkerrechtsvan(pagina, midden), !half) << soort << " half " << half;
            if (half)
                pagina.save(test::renderFolder("probability") + (soort == 0 ? "/tree-half-page.png" : "/freetree-half-page.png"));
        }
    }
}

// Whole and half pages, with and without the table, in the printer's font and in a large one:
// every word on its page (its half) and none crossing another.
TEST(Printkansform, TheRegularTreeKeepsItsWordsOnItsPageInEveryFont)
{
    // printkansfont() gives a reference to the font of the whole run, so the old one is kept here
    // and put back after the loops.
    const QFont oud = printkansfont();
    for (const int punten : {8, 20}) {
        printkansfont() = QFont(QStringLiteral("MS Sans Serif"), punten);
        for (bool tabel : {false, true})
            for (bool half : {false, true}) {
                SCOPED_TRACE(std::to_string(punten) + " pt" + (tabel ? ", table" : "") + (half ? ", half a page" : ""));
                auto b = muntboom();
                b->tabel = tabel;
                auto kopie = tboom::kopie(*b);
                kopie->nietwissen = true;
                Afdruk a;
                a.venster.regulierboom = kopie.get();
                a.venster.formaat[half ? 1 : 0]->setChecked(true);
                ASSERT_TRUE(a.venster.printboom());
                QSizeF blad;
                const auto woorden = a.woordvakken(&blad);
                EXPECT_FALSE(woorden.empty());
                // The limits are in PDF points, like the word boxes: a page 612 wide gives 306 for
                // the half.
                const QRect deel(0, 0, static_cast<int>(half ? blad.width() / 2 : blad.width()),
                                 static_cast<int>(blad.height()));
                EXPECT_TRUE(test::vrijetekst(woorden, deel));
                const QImage pagina = a.pagina();
                // On a half page the area from the middle on must be empty. On a whole page only
                // the last pixel column is tested, where a drawing that runs off the edge would
                // leave ink.
                EXPECT_EQ(donkerrechtsvan(pagina, half ? pagina.width() / 2 : pagina.width() - 1), false);
                if (half && tabel)
                    pagina.save(test::renderFolder("probability") +
                                QStringLiteral("/tree-half-page-table-%1pt.png").arg(punten));
            }
    }
    printkansfont() = oud;
}

TEST(Printkansform, FreeTreeGetsItsFlagsAndCanvasBack)
{
    QImage beeld(800, 500, QImage::Format_RGB32);
    auto b = startboom(beeld);
    b->toonteksten = true;
    b->toonkansen = true;
    // Comparing shared pointers compares addresses, so the canvas must get the very same object
    // back. This copy also keeps that object alive, so its address cannot be used again for
    // another.
    const auto maat = b->canvas.maat;
    const QFont font = b->canvas.font;
    {
        Afdruk a;
        a.venster.freeboom = b.get();
        a.venster.LMDCheckBox1->setChecked(false);
        a.venster.LMDCheckBox2->setChecked(false);
        ASSERT_TRUE(a.venster.printboom());
        EXPECT_TRUE(QFile::exists(a.pdf()));
        const QString w = a.woorden();
        EXPECT_FALSE(w.contains("Red"));
        EXPECT_FALSE(w.contains("1/2"));
        EXPECT_TRUE(w.contains("Result"));
    }
    EXPECT_TRUE(b->toonteksten);
    EXPECT_TRUE(b->toonkansen);
    EXPECT_EQ(b->canvas.maat, maat);
    EXPECT_EQ(b->canvas.font, font);

    // A printer that cannot start: a message, and the tree as it was.
    Afdruk a;
    // The folder "missing" is not created, so the printer cannot open its file. This has to come
    // after the constructor of Afdruk, which sets a usable name.
    runprinter().setOutputFileName(a.tmp.filePath("missing/tree.pdf"));
    a.venster.freeboom = b.get();
    a.venster.LMDCheckBox2->setChecked(false);
    a.venster.OKBtnClick();
    EXPECT_EQ(a.meldingen.lastText(), "The printer could not be started.");
    EXPECT_NE(a.venster.result(), QDialog::Accepted);
    EXPECT_TRUE(b->toonteksten);
    EXPECT_TRUE(b->toonkansen);
    EXPECT_EQ(b->canvas.maat, maat);
}

TEST(Printkansform, PrintingNotAllowed)
{
    QImage beeld(800, 500, QImage::Format_RGB32);
    auto b = startboom(beeld);
    Afdruk a;
    // Overrules the constructor, which allows printing. The same dialog succeeds further down once
    // the switch is on, so the switch is read at the click and not when the window is made.
    a.profiel.profile().zetschakelaar(sw::selbol_printen, false);
    a.venster.freeboom = b.get();
    a.venster.show();
    a.venster.OKBtnClick();
    EXPECT_EQ(a.meldingen.lastText(), "Printing not allowed");
    EXPECT_FALSE(QFile::exists(a.pdf()));
    EXPECT_TRUE(a.venster.isVisible()) << "the dialog stays open";

    a.profiel.profile().zetschakelaar(sw::selbol_printen, true);
    a.venster.OKBtnClick();
    EXPECT_TRUE(QFile::exists(a.pdf()));
    EXPECT_EQ(a.venster.result(), QDialog::Accepted);
}

TEST(Printkansform, FontDialogSetsThePrinterFontForTheRun)
{
    const QFont oud = printkansfont();
    // The responder answers in place of the font dialog: true stands for OK with the font filled
    // in, false for Cancel. The previous one is returned here and put back at the end.
    auto vorige = zetfontresponder([](QFont& f) {
        f = QFont(QStringLiteral("Times New Roman"), 14);
        return true;
    });
    {
        Tprintkansform v;
        v.BitBtn3Click();
    }
    EXPECT_EQ(printkansfont().pointSize(), 14);
    zetfontresponder([](QFont&) { return false; });
    // A second window, made after the first is gone, still finds 14 points, as the font does not
    // belong to a window.
    Tprintkansform w;
    w.BitBtn3Click();
    EXPECT_EQ(printkansfont().pointSize(), 14) << "Cancel keeps it";
    zetfontresponder(vorige);
    printkansfont() = oud;
}

} // namespace
} // namespace pm
