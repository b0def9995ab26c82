/*
 * Checks the rich text window that collects a program's tables, lists and pictures in one document
 * and passes it on to a printer, a file, the clipboard or Word. `zendtabel`, `zendlijst` and
 * `zendplaatje` append to the document in call order, and small helpers turn the result into
 * strings that are easy to compare. `Richvenster` replaces what would need a user or another
 * program: editor questions, messages, the printer's output and the Word opener. Modal dialogs
 * block the caller, so the answer to one is arranged before it opens.
 */
#include "output/gui/richviewform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/instellingen.h"
#include "core/linkopener.h"
#include "core/vars.h"
#include "output/gui/drukker.h"
#include "output/tabel.h"
#include "output/woordform.h"
#include "platform/richtext/gui/richeditoractions.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/zip/ziparchive.h"
#include "testsupport.h"
#include "venstervakken.h"

namespace pm {
namespace {

using test::ScriptedDialogs;
using test::WithProfile;

// The layer's questions, cancelled; a colour question notes whether its button was down.
class Vragen : public RichEditorDialogs {
public:
    // Runs while the colour question is open, which is the one moment at which a test can see the
    // state of the button that asked. Empty means nothing extra happens.
    std::function<void()> bijkleur;
    std::optional<QFont> font(const QFont&) override { return std::nullopt; }
    std::optional<QColor> color(const QColor&, const QString&) override
    {
        if (bijkleur)
            bijkleur();
        return std::nullopt;
    }
    std::optional<ParagraphSettings> paragraph(const ParagraphSettings&) override { return std::nullopt; }
    std::optional<QTextListFormat::Style> listStyle(QTextListFormat::Style) override { return std::nullopt; }
    std::optional<TableSize> tableSize(const QString&, TableSize) override { return std::nullopt; }
    std::optional<TableSettings> tableProperties(const TableSettings&) override { return std::nullopt; }
    std::optional<HyperlinkRequest> hyperlink(const HyperlinkRequest&) override { return std::nullopt; }
    std::optional<QString> symbol() override { return std::nullopt; }
    std::optional<QString> openFile(const QString&, const QString&) override { return std::nullopt; }
    // The path that the save question answers with. Left empty, it cancels the save like the other
    // questions.
    std::optional<QString> bewaarals;
    std::optional<QString> saveFile(const QString&, const QString&) override { return bewaarals; }
    std::optional<FindRequest> find(const FindRequest&) override { return std::nullopt; }
    std::optional<ReplaceRequest> replace(const ReplaceRequest&) override { return std::nullopt; }
    std::optional<CharacterCase> characterCase() override { return std::nullopt; }
    std::optional<PasteForm> pasteSpecial(const QStringList&) override { return std::nullopt; }
    std::optional<RichProperties> itemProperties(const QString&, const RichProperties&) override { return std::nullopt; }
    void message(const QString&) override {}
};

struct Richvenster {
    QTemporaryDir tmp;
    WithProfile profiel;
    ScriptedDialogs meldingen;
    QString oudemap = bestandenmap;
    // The window owns this object through the `unique_ptr` below; the plain pointer is kept so
    // that tests can change the answers. It must be declared before `venster`, and it is valid as
    // long as the window lives.
    Vragen* vragen = new Vragen;
    Trichviewform venster{nullptr, std::unique_ptr<RichEditorDialogs>(vragen)};
    QStringList geopend;

    Richvenster()
    {
        profiel.profile().zetschakelaar(sw::selbol_printen, true);
        bestandenmap = tmp.filePath("own files");
        runprinter().setOutputFormat(QPrinter::PdfFormat);
        runprinter().setOutputFileName(tmp.filePath("print.pdf"));
        // A global that the window sends its document to. The opener records the path and reports
        // success, so no word processor starts.
        woordform = std::make_unique<TwoordForm>();
        woordform->opener = [this](const QString& p) {
            geopend << p;
            return true;
        };
    }
    ~Richvenster()
    {
        // The opener captures `this`, so the form goes before the members it writes to are
        // destroyed.
        woordform.reset();
        bestandenmap = oudemap;
    }
    QTextDocument& doc() { return *venster.editor->document(); }
    // An OpenDocument file is a zip archive whose text is in "content.xml". Call this after
    // something was sent to Word, since it reads the document made then.
    QByteArray inhoud() const { return readZipEntry(woordform->uitvoer()->documentPath(), "content.xml"); }
};

// The top level of the document: "P<para style>:<text>" per paragraph, "T" per table.
QStringList opbouw(QTextDocument& doc)
{
    QStringList uit;
    // Walks the root frame alone: a table counts as one item, and the paragraphs in its cells are
    // not listed. A title in style 0 reads "P0:Heights".
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame())
            uit << (qobject_cast<QTextTable*>(f) ? QStringLiteral("T") : QStringLiteral("F"));
        else if (it.currentBlock().isValid())
            uit << QStringLiteral("P%1:%2").arg(paraStyleNumber(it.currentBlock().blockFormat())).arg(it.currentBlock().text());
    }
    return uit;
}

std::vector<QTextTable*> tabellen(QTextDocument& doc)
{
    std::vector<QTextTable*> uit;
    // Tables at the top level, in document order; paragraphs have no frame, and the cast skips
    // them.
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame()))
            uit.push_back(t);
    return uit;
}

QString celtekst(QTextTable* t, int r, int k)
{
    const QTextTableCell c = t->cellAt(r, k);
    QTextCursor cur = c.firstCursorPosition();
    // Selects the cell from its first to its last position. An empty cell gives an empty string.
    cur.setPosition(c.lastPosition(), QTextCursor::KeepAnchor);
    return cur.selectedText();
}

// Left, top, right, bottom: 1 for a border shown.
QString randen(QTextTable* t, int r, int k)
{
    const QTextTableCellFormat f = t->cellAt(r, k).format().toTableCellFormat();
    QString s;
    // The order is fixed by this list. "0111" means no left border, but one at the top, right and
    // bottom.
    for (qreal w : {f.leftBorder(), f.topBorder(), f.rightBorder(), f.bottomBorder()})
        s += w > 0 ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// 3 rows by 3 columns: a title, a group over the first row's last two cells, a line of each kind.
ttabel proeftabel(bool raster)
{
    ttabel t(3, 3);
    t.titel = "Heights";
    t.raster = raster;
    const char* teksten[3][3] = {{"", "Boys", ""}, {"Tall", "12", "30"}, {"Short", "8", ""}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            t.cel(r, k).tekst = teksten[r][k];
    // Three cells get an alignment of their own and the others keep the default, so the styles can
    // be told apart after sending.
    t.cel(1, 1).uitlijning = uitlijningrechts;
    t.cel(1, 2).uitlijning = uitlijninggecentreerd;
    t.cel(2, 1).uitlijning = uitlijningbedekt;
    t.cel(1, 1).onderstreept = true;
    // Columns come before rows here and in the lines below: from column 1, row 0 to column 2, row
    // 0.
    t.samenvoegingen.push_back({1, 0, 2, 0});
    t.lijnen.push_back({0, 1, 0, 2, lijnrechts, lijndik}); // right of column 0, rows 1-2
    t.lijnen.push_back({2, 1, 2, 1, lijnlinks, lijndun});  // left of column 2, row 1
    t.lijnen.push_back({0, 0, 2, 0, lijnonder, lijndik});  // below row 0
    t.lijnen.push_back({0, 2, 1, 2, lijnboven, lijndun});  // above row 2, columns 0-1
    return t;
}

TEST(Richviewform, SendsATableWithItsTextsStylesBordersAndMerges)
{
    Richvenster t;
    ttabel tabel = proeftabel(false);
    t.venster.zendtabel(tabel);
    const QStringList o = opbouw(t.doc());
    // The search starts at the title, so anything the window puts before it does not matter.
    const int i = int(o.indexOf("P0:Heights"));
    ASSERT_GE(i, 0) << o.join(" | ").toStdString();
    ASSERT_GE(o.size(), i + 3);
    EXPECT_EQ(o[i + 1], "P1:");
    EXPECT_EQ(o[i + 2], "T");
    QTextTable* tab = tabellen(t.doc()).at(0);
    ASSERT_EQ(tab->rows(), 3);
    ASSERT_EQ(tab->columns(), 3);

    EXPECT_EQ(celtekst(tab, 0, 1), "Boys");
    EXPECT_EQ(celtekst(tab, 1, 0), "Tall");
    EXPECT_EQ(celtekst(tab, 1, 1), "12");
    EXPECT_EQ(celtekst(tab, 2, 2), "");
    // Row, column, paragraph style and text style. Right-aligned gives paragraph style 2, and both
    // `uitlijninggecentreerd` and `uitlijningbedekt` give 1. The underlined cell has text style 3,
    // which is the bold one.
    struct Stijl { int r, k, alinea, tekst; } stijlen[] = {
        {1, 0, 0, 0}, {1, 1, 2, 3}, {1, 2, 1, 0}, {2, 1, 1, 0}, {2, 0, 0, 0},
    };
    for (const Stijl& s : stijlen) {
        const QTextTableCell c = tab->cellAt(s.r, s.k);
        const QTextBlock b = c.firstCursorPosition().block();
        EXPECT_EQ(paraStyleNumber(b.blockFormat()), s.alinea) << s.r << "," << s.k;
        // An empty cell has no fragment to read a format from, so the list above names cells with
        // text.
        ASSERT_TRUE(b.begin() != b.end());
        const QTextCharFormat cf = b.begin().fragment().charFormat();
        EXPECT_EQ(textStyleNumber(cf), s.tekst) << s.r << "," << s.k;
        EXPECT_EQ(cf.fontWeight() >= QFont::Bold, s.tekst == 3) << s.r << "," << s.k;
    }

    // Lines on the sides the drawn and Word tables have them: kind 0 at the right of its column.
    struct Rand { int r, k; const char* lbro; } verwacht[] = {
        {0, 0, "0001"}, {0, 1, "0001"},
        {1, 0, "0111"}, {1, 1, "1111"}, {1, 2, "1100"},
        {2, 0, "0110"}, {2, 1, "1100"}, {2, 2, "0000"},
    };
    for (const Rand& v : verwacht)
        EXPECT_EQ(randen(tab, v.r, v.k), v.lbro) << v.r << "," << v.k;

    EXPECT_EQ(tab->cellAt(0, 1).columnSpan(), 2);
    // Qt answers for a covered position with the cell that covers it, so asking for column 2 gives
    // column 1.
    EXPECT_EQ(tab->cellAt(0, 2).column(), 1) << "covered by the group";
    EXPECT_EQ(tab->cellAt(0, 0).columnSpan(), 1);
}

TEST(Richviewform, TheGridFlagShowsEveryCellBorderAndALastColumnLineStaysInside)
{
    Richvenster t;
    ttabel raster = proeftabel(true);
    // Without lines and merges, the borders can come from the grid flag alone.
    raster.lijnen.clear();
    raster.samenvoegingen.clear();
    t.venster.zendtabel(raster);
    ttabel rand(2, 2);
    // Column 1 is the last and column 0 the first, so these lines have no neighbouring cell to
    // share them with. Each must give one border and not run on into another column.
    rand.lijnen.push_back({1, 0, 1, 1, lijnrechts, lijndik});
    rand.lijnen.push_back({0, 0, 0, 1, lijnlinks, lijndik});
    t.venster.zendtabel(rand);
    const auto ts = tabellen(t.doc());
    ASSERT_EQ(ts.size(), 2u);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(randen(ts[0], r, k), "1111");
    EXPECT_EQ(randen(ts[1], 0, 1), "0010") << "kind 0 on the last column: its own right border only";
    EXPECT_EQ(randen(ts[1], 0, 0), "1000") << "kind 1 on the first column: its own left border only";
}

TEST(Richviewform, TablesListsAndPicturesComeInCallOrder)
{
    Richvenster t;
    ttabel a = proeftabel(false);
    ttabel b(1, 1);
    b.titel = "Second";
    b.cel(0, 0).tekst = "x";
    t.venster.zendtabel(a);
    t.venster.zendlijst({"line one", "line two"});
    // An empty list must add nothing, not even an empty paragraph; the expected order below has
    // none between "line two" and "Second".
    t.venster.zendlijst({});
    t.venster.zendtabel(b);
    QImage plaatje(30, 20, QImage::Format_RGB32);
    plaatje.fill(Qt::blue);
    t.venster.zendplaatje(plaatje);

    QStringList o = opbouw(t.doc());
    // Empty paragraphs before the first title are not part of what was sent.
    while (!o.isEmpty() && o.front() == "P0:")
        o.removeFirst();
    // Qt keeps a paragraph of no style after every table.
    o.removeAll("P-1:");
    // The eight items compared next, and at least one more paragraph that holds the picture.
    ASSERT_GE(o.size(), 9) << o.join(" | ").toStdString();
    EXPECT_EQ(o.mid(0, 8), (QStringList{"P0:Heights", "P1:", "T", "P0:line one", "P0:line two", "P0:Second", "P1:", "T"}))
        << o.join(" | ").toStdString();
    // The picture: one image character at the end, at the size it came in, on the base line.
    const QTextBlock laatste = t.doc().lastBlock();
    bool gevonden = false;
    for (auto it = laatste.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (f.isImageFormat()) {
            gevonden = true;
            const QTextImageFormat im = f.toImageFormat();
            EXPECT_EQ(int(im.width()), 30);
            EXPECT_EQ(im.verticalAlignment(), QTextCharFormat::AlignBaseline);
            // The format holds no more than a name and a size. Looking the picture up under that
            // name and testing a pixel shows that the image itself is in the document.
            const QImage terug = t.doc().resource(QTextDocument::ImageResource, QUrl(im.name())).value<QImage>();
            EXPECT_EQ(terug.pixelColor(5, 5), QColor(Qt::blue));
        }
    }
    EXPECT_TRUE(gevonden);
}

TEST(Richviewform, NaarWordHandsTheWholeDocumentOrTheSelection)
{
    {
        // Each half has its own scope, because both set the global `woordform` and the first must
        // have cleared it before the second starts.
        Richvenster t;
        t.venster.zendlijst({"Alpha line"});
        ttabel tabel = proeftabel(false);
        t.venster.zendtabel(tabel);
        t.venster.BitBtn4->click();
        const QByteArray xml = t.inhoud();
        EXPECT_TRUE(xml.contains("Alpha line"));
        EXPECT_TRUE(xml.contains("Heights"));
        EXPECT_TRUE(xml.contains("Boys"));
        EXPECT_TRUE(xml.contains("table:table"));
    }
    {
        Richvenster t;
        t.venster.zendlijst({"Alpha line", "Beta line"});
        QTextCursor c = t.doc().find("Beta line");
        ASSERT_FALSE(c.isNull());
        // `find` returns a cursor with the found text selected, so this selects "Beta line" in the
        // editor.
        t.venster.editor->setTextCursor(c);
        // Ticked, the buttons work on the selection; in the first half it was not, and the whole
        // document went.
        t.venster.CheckBox1->setChecked(true);
        t.venster.BitBtn4->click();
        const QByteArray xml = t.inhoud();
        EXPECT_TRUE(xml.contains("Beta line"));
        EXPECT_FALSE(xml.contains("Alpha line"));
        // "Naar Klembord" leaves the same selection on the clipboard.
        QGuiApplication::clipboard()->clear();
        t.venster.BitBtn3->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "Beta line");
    }
}

// Answers the next modal dialog with f once it is open.
void bijdialoog(std::function<void(QWidget*)> f)
{
    // The caller is about to block inside the dialog, so a timer waits for it: every 20 ms it
    // looks for a modal window. Call this before opening the dialog.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Stopped before `f` runs, as `f` may process events and would otherwise be entered
            // again. `deleteLater` is used because the timer is still busy sending its signal.
            timer->stop();
            timer->deleteLater();
            f(w);
        }
    });
    timer->start();
}

TEST(Richviewform, PrintingRefusedWhileTheProfileForbidsItThePreviewStillOpens)
{
    Richvenster t;
    t.venster.zendlijst({"Some output"});
    t.profiel.profile().zetschakelaar(sw::selbol_printen, false);
    // Answers the printer question with yes, so no printer dialog appears. The previous responder
    // is put back at the end of the test.
    auto vorige = zetprinterresponder([] { return true; });

    t.venster.acties->action("Print...")->trigger();
    ASSERT_EQ(t.meldingen.shown().size(), 1u);
    EXPECT_EQ(t.meldingen.shown()[0].tekst, "Printing not allowed");

    bool geopend = false;
    bijdialoog([&](QWidget* w) {
        auto* voorbeeld = qobject_cast<QPrintPreviewDialog*>(w);
        geopend = voorbeeld != nullptr;
        // The preview has a print action of its own, which must be refused too. It is found by its
        // text among the dialog's actions.
        if (voorbeeld)
            for (QAction* a : voorbeeld->findChildren<QAction*>())
                if (a->text() == "Print")
                    a->trigger();
        // Ends the modal dialog, so that the trigger below returns.
        w->close();
    });
    t.venster.acties->action("Print Preview")->trigger();
    EXPECT_TRUE(geopend);
    ASSERT_EQ(t.meldingen.shown().size(), 2u);
    EXPECT_EQ(t.meldingen.shown()[1].tekst, "Printing not allowed");
    // Neither of the two refused attempts may have left a file. This comes before the permitted
    // print, which writes to the same path.
    EXPECT_FALSE(QFile::exists(t.tmp.filePath("print.pdf")));

    // Allowed: "Print..." and "Naar Printer" print on the run's printer.
    t.profiel.profile().zetschakelaar(sw::selbol_printen, true);
    t.venster.BitBtn1->click();
    EXPECT_TRUE(QFile::exists(t.tmp.filePath("print.pdf")));
    zetprinterresponder(std::move(vorige));
}

TEST(Richviewform, ALinkReachesTheOpenerOnlyWhenFollowed)
{
    Richvenster t;
    QStringList adressen;
    // The handlers write to a local list by reference, so the previous ones must be restored
    // before the test ends.
    const LinkDesktop vorige = setLinkDesktop({[&](const QString& a) {
                                                   adressen << a;
                                                   return OpenResult::Opened;
                                               },
                                               [&](const QString& p) {
                                                   adressen << p;
                                                   return OpenResult::Opened;
                                               }});
    RichAppender erbij(t.doc(), t.venster.RVStyle1);
    erbij.paragraph("See ");
    erbij.hyperlink("the site", "https://example.org/lesson");
    t.venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.venster));
    // Handles what is still waiting after showing, so an opening that was merely delayed would
    // also be caught.
    QCoreApplication::processEvents();
    EXPECT_TRUE(adressen.isEmpty()) << "showing opens nothing";

    const QTextCursor c = t.doc().find("the site");
    ASSERT_FALSE(c.isNull());
    QTextCursor midden(&t.doc());
    // Three characters into "the site", so the click falls inside the link and not on its edge.
    midden.setPosition(c.selectionStart() + 3);
    const QPoint p = t.venster.editor->cursorRect(midden).center();
    QTest::mouseClick(t.venster.editor->viewport(), Qt::LeftButton, {}, p);
    EXPECT_TRUE(adressen.isEmpty()) << "a plain click edits";
    QTest::mouseClick(t.venster.editor->viewport(), Qt::LeftButton, Qt::ControlModifier, p);
    EXPECT_EQ(adressen, QStringList{"https://example.org/lesson"});

    // A relative target without a document file is refused with a message.
    t.venster.editorJump("notes.txt");
    EXPECT_EQ(adressen.size(), 1);
    EXPECT_TRUE(t.meldingen.lastText().contains("notes.txt"));
    setLinkDesktop(vorige);
}

TEST(Richviewform, WindowTextsHintsAndColourButtons)
{
    Richvenster t;
    Trichviewform& v = t.venster;
    EXPECT_EQ(v.windowTitle(), "RichView editor");
    EXPECT_EQ(v.CheckBox1->text(), "Selectie");
    EXPECT_EQ(v.BitBtn1->text(), "Naar Printer");
    EXPECT_EQ(v.BitBtn2->text(), "Naar Bestand");
    EXPECT_EQ(v.BitBtn3->text(), "Naar Klembord");
    EXPECT_EQ(v.BitBtn4->text(), "Naar Word");
    QAction* bewaar = v.acties->action("Save");
    EXPECT_EQ(bewaar->toolTip(), "Save");
    EXPECT_EQ(bewaar->statusTip(), "Saves the document to disk");
    // Sends the status tip as pointing at the menu item would, so the path to the status bar is
    // tested as well.
    bewaar->showStatusText(v.editor);
    EXPECT_EQ(v.StatusBar1->currentMessage(), "Saves the document to disk");
    EXPECT_EQ(v.acties->action("Print...")->toolTip(), "Print");
    QStringList fonts;
    for (QAction* a : v.findChildren<QAction*>())
        if (a->text().startsWith("Font..."))
            fonts << a->text();
    // Sorted, because the order in which the actions are found is not what is tested.
    fonts.sort();
    EXPECT_EQ(fonts, (QStringList{"Font... (Advanced)", "Font... (Standard)"}));

    auto* knop = v.findChild<QToolButton*>("Text Color...");
    ASSERT_TRUE(knop);
    bool neer = false;
    // Called from within the colour question, while `click()` is still running. After the
    // cancelled question the button must be up again.
    t.vragen->bijkleur = [&] { neer = knop->isChecked(); };
    knop->click();
    EXPECT_TRUE(neer) << "down while the picker is open";
    EXPECT_FALSE(knop->isChecked());
}

TEST(Richviewform, AFontNameTypedInTheBoxAppliesOnlyWhenListed)
{
    Richvenster t;
    Trichviewform& v = t.venster;
    t.venster.zendlijst({"word"});
    QTextCursor c = t.doc().find("word");
    v.editor->setTextCursor(c);
    ASSERT_GT(v.cmbFont->count(), 0);
    // Taken from the box itself, so the test does not depend on which fonts are installed.
    const QString bestaand = v.cmbFont->itemText(0);
    v.cmbFont->setEditText("No Such Font Anywhere");
    // Return is what makes the box apply the typed name. This one is not in the list, so the text
    // must not get it.
    QTest::keyClick(v.cmbFont->lineEdit(), Qt::Key_Return);
    EXPECT_NE(v.editor->textCursor().charFormat().fontFamilies().toStringList().value(0), "No Such Font Anywhere");
    v.editor->setTextCursor(c);
    // Typed in lower case, the name must still be recognised, and the text must get the spelling
    // from the list.
    v.cmbFont->setEditText(bestaand.toLower());
    QTest::keyClick(v.cmbFont->lineEdit(), Qt::Key_Return);
    QTextCursor na = t.doc().find("word");
    // A cursor reports the format of the character before it, so one position into the word reads
    // its first letter.
    na.setPosition(na.selectionStart() + 1);
    EXPECT_EQ(na.charFormat().fontFamilies().toStringList().value(0), bestaand);
}

TEST(Richviewform, NaarBestandSavesAsTheFileMenuDoes)
{
    Richvenster t;
    t.venster.zendlijst({"saved line"});
    // Set before the click, because the save question is answered from it while the button is
    // handled.
    t.vragen->bewaarals = t.tmp.filePath("out.rtf");
    t.venster.BitBtn2->click();
    QFile f(t.tmp.filePath("out.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is loaded into a second editor, so the test depends on the text that comes back and
    // not on how the RTF is written.
    RichTextEditor terug;
    ASSERT_TRUE(terug.loadRtf(f.readAll()));
    EXPECT_TRUE(terug.toPlainText().contains("saved line"));
}

TEST(Richviewform, ClosingKeepsTheDocumentAndExitCloses)
{
    Richvenster t;
    t.venster.zendlijst({"kept line"});
    t.venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.venster));
    t.venster.acties->action("Exit")->trigger();
    EXPECT_FALSE(t.venster.isVisible());
    RichTextEditor terug;
    // Closing has to leave the document in `geheugen` as RTF that loads again.
    ASSERT_TRUE(terug.loadRtf(t.venster.geheugen));
    EXPECT_TRUE(terug.toPlainText().contains("kept line"));
}

// The format bar keeps every button, the colour buttons too, on the bar at the window's first
// size and at its smallest; the colour buttons say what they do as tool tips.
TEST(Richviewform, TheColourButtonsStayOnTheFormatBarAtTheFirstAndTheSmallestSize)
{
    Richvenster t;
    Trichviewform& v = t.venster;
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // The second size takes the larger of the layout's smallest size and the window's own minimum,
    // for width and height separately.
    const QSize maten[] = {v.size(), v.minimumSizeHint().expandedTo(v.minimumSize())};
    for (const QSize& maat : maten) {
        SCOPED_TRACE(std::to_string(maat.width()) + "x" + std::to_string(maat.height()));
        v.resize(maat);
        // The layout moves the buttons when events are handled, so their places are not valid
        // until after this.
        QApplication::processEvents();
        EXPECT_EQ(v.size(), maat);
        EXPECT_TRUE(test::zonderoverloop(*v.ToolBar2));
        for (const char* c : {"Text Color...", "Text Background Color...", "Paragraph Background Color..."}) {
            auto* knop = v.findChild<QToolButton*>(QString::fromLatin1(c));
            ASSERT_TRUE(knop) << c;
            EXPECT_TRUE(knop->isVisible()) << c;
            EXPECT_TRUE(v.ToolBar2->rect().contains(knop->geometry())) << c;
            EXPECT_FALSE(knop->toolTip().isEmpty()) << c;
        }
        // The size is in the file name, so the two pictures do not overwrite each other.
        EXPECT_TRUE(v.grab().toImage().save(
            QDir(test::renderFolder("output")).filePath(QStringLiteral("richview-%1x%2.png").arg(v.width()).arg(v.height()))));
    }
}

TEST(Richviewform, Render)
{
    Richvenster t;
    ttabel tabel = proeftabel(false);
    t.venster.zendtabel(tabel);
    QImage plaatje(120, 60, QImage::Format_RGB32);
    plaatje.fill(Qt::white);
    // Fills a triangle that rises to the right: column 40 is coloured from y = 60 - 20 = 40 down
    // to 59, and column 0 not at all. A shape like this makes a mirrored or cut-off picture easy
    // to see.
    for (int x = 0; x < 120; ++x)
        for (int y = 60 - x / 2; y < 60; ++y)
            plaatje.setPixelColor(x, y, QColor(40, 90, 200));
    t.venster.zendplaatje(plaatje);
    t.venster.resize(820, 560);
    t.venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.venster));
    // Made to be looked at: the test itself checks no more than that the image could be saved.
    QImage bld = t.venster.grab().toImage();
    EXPECT_TRUE(bld.save(QDir(test::renderFolder("output")).filePath("richview.png")));
}

} // namespace
} // namespace pm
