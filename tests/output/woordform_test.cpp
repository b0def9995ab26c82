/*
 * Checks what reaches the text document: tables, lists, pictures and the clipboard. Each output
 * goes through the global woordform, which adds it to one document, writes that document to a
 * folder and hands its path to opener. The tests put a function of their own in opener, then read
 * content.xml from the written file. Since woordform and bestandenmap are globals, each test
 * resets the one and restores the other when it ends.
 */
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/algprocs.h"
#include "core/vars.h"
#include "gewonegebruiker.h"
#include "kruistabel.h"
#include "odfcellen.h"
#include "output/woordform.h"
#include "platform/zip/ziparchive.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

// The run's office output in a folder of its own, opened by a recorder instead of the desktop.
struct Kantoor {
    QTemporaryDir tmp;
    QString oudemap = bestandenmap;
    QStringList geopend;
    ScriptedDialogs meldingen;

    Kantoor()
    {
        // The folder is only named here and not made, so the first output has to create it.
        bestandenmap = tmp.filePath("own files");
        woordform = std::make_unique<TwoordForm>();
        // The opener keeps a pointer to this object, so a Kantoor must stay where it was built,
        // and the destructor drops the form before geopend is gone.
        woordform->opener = [this](const QString& p) {
            geopend << p;
            return true;
        };
    }
    ~Kantoor()
    {
        woordform.reset();
        rekenblad = nullptr;
        bestandenmap = oudemap;
    }
    QByteArray inhoud() const { return readZipEntry(woordform->uitvoer()->documentPath(), "content.xml"); }
};

const QString dik = "1.50pt solid #000000";
const QString dun = "0.25pt solid #000000";
const QString streep = "0.25pt dashed #000000";
const QString geen = "none";

TEST(TabelNaarWord, CrossTableArrivesWithItsMergesBordersAndLook)
{
    Kantoor k;
    ttabel t = kruistabel();
    t.samenvoegingen.push_back({0, 2, 0, 3}); // over two rows: not merged in the document
    // meten marks the cells behind a merge as covered before naarword hands the table over.
    t.meten(VasteTabelmaat());
    ASSERT_TRUE(t.naarword());
    EXPECT_TRUE(woordform->verbonden);
    EXPECT_EQ(k.geopend, QStringList{woordform->uitvoer()->documentPath()});
    const QByteArray xml = k.inhoud();
    EXPECT_TRUE(xml.contains("Smokes by gender")) << "the title above the table";
    const std::vector<OdfTabel> tabellen = odftabellen(xml);
    ASSERT_EQ(tabellen.size(), 1u);
    const OdfTabel& w = tabellen[0];
    // A wrong shape stops the test here, because the checks below index rows and columns directly.
    ASSERT_EQ(w.size(), 4u);
    for (const auto& rij : w)
        ASSERT_EQ(rij.size(), 4u);

    // The group within row 0 is merged and centred; the two-row group keeps its cells.
    EXPECT_EQ(w[0][1].kolommen, 2);
    EXPECT_EQ(w[0][1].tekst, "Gender");
    EXPECT_EQ(w[0][1].uitlijning, "center");
    // A cell behind a merge stays in its row as a covered one, so the column numbers do not shift:
    // the cell with Total is still w[0][3].
    EXPECT_TRUE(w[0][2].bedekt);
    EXPECT_FALSE(w[2][0].bedekt);
    EXPECT_FALSE(w[3][0].bedekt);
    EXPECT_EQ(w[2][0].kolommen, 1);
    EXPECT_EQ(w[3][0].tekst, "No");

    EXPECT_EQ(w[2][1].uitlijning, "end") << "right-aligned numbers";
    EXPECT_EQ(w[0][3].uitlijning, "center");
    EXPECT_TRUE(w[0][3].onderstreept);
    EXPECT_FALSE(w[2][1].onderstreept);

    // kader: the outer frame 1.5 pt.
    for (int j : {0, 3}) {
        SCOPED_TRACE(j);
        EXPECT_EQ(w[0][j].boven, dik);
        EXPECT_EQ(w[3][j].onder, dik);
    }
    EXPECT_EQ(w[2][0].links, dik);
    EXPECT_EQ(w[1][3].rechts, dik);
    // The line records: thick right of column 0, thin below row 1, dashed left of column 3,
    // none above row 3.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w[i][0].rechts, dik) << i;
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(w[1][j].onder, dun) << j;
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(w[i][3].links, streep) << i;
    EXPECT_EQ(w[3][1].boven, geen);
    EXPECT_EQ(w[3][3].boven, geen);
    // zonderranden: nothing else.
    EXPECT_EQ(w[2][2].rechts, geen);
    EXPECT_EQ(w[2][2].onder, geen);
}

TEST(TabelNaarWord, GridWithoutFrameOnAThinDefaultGrid)
{
    Kantoor k;
    ttabel t(3, 3);
    // Three settings meet here: no frame, the default borders kept, and a thin grid. In this table
    // of 3 by 3 the grid replaces the edges below rows 0 and 1 and the edge right of the middle
    // column, while the outer edges checked keep the default 0.50pt.
    t.kader = false;
    t.zonderranden = false;
    t.raster = true;
    t.meten(VasteTabelmaat());
    ASSERT_TRUE(t.naarword());
    // at(0) throws when there is no table, and w is a copy because the list itself lasts only to
    // the end of this statement.
    const OdfTabel w = odftabellen(k.inhoud()).at(0);
    const QString standaard = "0.50pt solid #000000";
    EXPECT_EQ(w[0][0].boven, standaard);
    EXPECT_EQ(w[2][2].onder, standaard);
    EXPECT_EQ(w[0][0].onder, dun);
    EXPECT_EQ(w[1][2].onder, dun);
    EXPECT_EQ(w[2][1].onder, standaard) << "the last row has no grid line below it";
    EXPECT_EQ(w[1][1].rechts, dun);
    EXPECT_EQ(w[1][0].rechts, standaard) << "the first column's edge is not part of the grid";
}

TEST(WoordForm, ListsPicturesAndTablesGoToOneDocument)
{
    Kantoor k;
    ASSERT_TRUE(woordform->lijstnaarword({"first\tline", "second"}));
    // An empty list counts as an output: it succeeds, and the document is opened for it once more,
    // which makes three times in all.
    ASSERT_TRUE(woordform->lijstnaarword({}));
    QImage plaatje(10, 10, QImage::Format_RGB32);
    plaatje.fill(Qt::red);
    ASSERT_TRUE(woordform->plaatjenaarword(plaatje));
    const QString doc = woordform->uitvoer()->documentPath();
    EXPECT_EQ(QFileInfo(doc).dir().path(), bestandenmap);
    EXPECT_EQ(k.geopend, (QStringList{doc, doc, doc}));
    const QByteArray xml = k.inhoud();
    EXPECT_TRUE(xml.contains("first<text:tab/>line")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("draw:image"));
    // Each output begins with one empty paragraph: lines 2, the empty list 1, the picture 1.
    EXPECT_GE(xml.count("<text:p"), 5);
}

TEST(WoordForm, AFailedWriteIsToldAndTheNextOutputTriesAgain)
{
    Kantoor k;
    // An ordinary file takes the name of the parent folder, so the folder sub cannot be made
    // inside it and the write fails.
    QFile blok(k.tmp.filePath("own files"));
    ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    blok.close();
    bestandenmap = k.tmp.filePath("own files/sub");
    woordform = std::make_unique<TwoordForm>();
    woordform->opener = [&](const QString& p) {
        k.geopend << p;
        return true;
    };
    EXPECT_FALSE(woordform->lijstnaarword({"lost?"}));
    ASSERT_EQ(k.meldingen.shown().size(), 1u);
    EXPECT_EQ(k.meldingen.shown()[0].soort, mtWarning);
    // The flag stays on after a failed write, so the next output is still tried.
    EXPECT_TRUE(wordtoegestaan);

    ASSERT_TRUE(QFile::remove(k.tmp.filePath("own files")));
    EXPECT_TRUE(woordform->lijstnaarword({"second"}));
    EXPECT_EQ(k.meldingen.shown().size(), 1u);
    const QByteArray xml = k.inhoud();
    EXPECT_TRUE(xml.contains("second"));
    EXPECT_TRUE(xml.contains("lost?")) << "the document in memory kept the first output";
}

TEST(WoordForm, TheClipboardArrivesAsRichTextHtmlPictureOrText)
{
    Kantoor k;
    QClipboard* klembord = QGuiApplication::clipboard();
    auto rtf = std::make_unique<QMimeData>();
    // One clipboard entry offers both RTF and plain text. Their words differ, so the document
    // shows which of the two was taken.
    rtf->setData("text/rtf", "{\\rtf1\\ansi plain {\\b heavy}}");
    rtf->setText("the plain form");
    // The clipboard takes over ownership of the data, hence release.
    klembord->setMimeData(rtf.release());
    ASSERT_TRUE(woordform->clipboardnaarword());
    QByteArray xml = k.inhoud();
    EXPECT_TRUE(xml.contains("heavy"));
    EXPECT_TRUE(xml.contains("fo:font-weight=\"bold\"")) << "the RTF, not the plain text";
    EXPECT_FALSE(xml.contains("the plain form"));

    auto html = std::make_unique<QMimeData>();
    html->setHtml("<p><i>slanted</i></p>");
    klembord->setMimeData(html.release());
    // With only HTML on the clipboard rtfnaarword still succeeds and keeps the italics.
    ASSERT_TRUE(woordform->rtfnaarword());
    QImage plaatje(8, 8, QImage::Format_RGB32);
    plaatje.fill(Qt::blue);
    klembord->setImage(plaatje);
    ASSERT_TRUE(woordform->clipboardnaarword());
    klembord->setText("just text");
    ASSERT_TRUE(woordform->clipboardnaarword());
    // Read again, because the three outputs since the first reading went into the same document.
    xml = k.inhoud();
    EXPECT_TRUE(xml.contains("slanted"));
    EXPECT_TRUE(xml.contains("fo:font-style=\"italic\""));
    EXPECT_TRUE(xml.contains("draw:image"));
    EXPECT_TRUE(xml.contains("just text"));
    EXPECT_EQ(klembord->text(), "just text") << "the user's clipboard stays as it was";
}

} // namespace

// Installed, the program's folder is read-only: without an office program the document is
// written to the user's documents folder, and the user is told once where it is.
TEST(WoordForm, OutputOfAReadOnlyProgramFolderGoesToTheUsersDocumentsAndIsToldOnce)
{
    QTemporaryDir tmp;
    const QString prog = QDir::cleanPath(tmp.filePath("prog")), thuis = QDir::cleanPath(tmp.filePath("home"));
    QDir().mkpath(prog);
    QDir().mkpath(thuis);
    openvooranderen(tmp.path(), false);
    openvooranderen(thuis, true);
    alleenlezen(prog);
    const QString oudemap = bestandenmap, oudecwd = QDir::currentPath();
    // The lambda makes no checks itself: it returns what it saw as one text, and the comparisons
    // are made outside on that text and on the files left behind.
    const QString gezien = alsgewonegebruiker([&] { return metthuis(thuis, [&] {
        initalgprocs(prog + "/pellimor", thuis, {});
        ScriptedDialogs meldingen;
        woordform = std::make_unique<TwoordForm>();
        // False is the answer of a computer on which nothing opens the document, and it leads to
        // the message that says where the output is kept.
        woordform->opener = [](const QString&) { return false; };
        QStringList uit;
        uit << (woordform->lijstnaarword({"one"}) ? "written" : "not written");
        uit << (woordform->lijstnaarword({"two"}) ? "written" : "not written");
        uit << woordform->uitvoer()->documentPath();
        // Every message is added to the result, so a second one, after the second list, would make
        // the comparison fail.
        for (const tmelding& m : meldingen.shown())
            uit << m.tekst;
        woordform.reset();
        QDir::setCurrent(oudecwd);
        return uit.join('\n');
    }); });
    bestandenmap = oudemap;
    openvooranderen(prog, true);
    const QString pad = thuis + "/Documents/Pellimor output 0001.odt";
    // The path is the same after both lists, still with number 0001. The texts are compared as
    // std::string so that a failure prints them readably.
    EXPECT_EQ(gezien.toStdString(),
              QStringList({"written", "written", pad,
                           "No program is registered to open .odt files on this computer.\r\nThe output is kept in " +
                               pad})
                  .join('\n')
                  .toStdString());
    EXPECT_TRUE(QFileInfo(pad).isFile());
    EXPECT_TRUE(QDir(prog).entryList(QDir::Files).isEmpty()) << "nothing in the program's folder";
}
