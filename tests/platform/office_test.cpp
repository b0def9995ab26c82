/*
 * Writes text documents, workbooks and damaged files to temporary folders and checks what the
 * office code stores, reads back or refuses. Text documents are saved as ODT, opened as ZIP
 * packages and flattened by odfBody() into a list of strings that shows content and order at a
 * glance. The spreadsheet tests read fixtures, workbooks written here and hand-made packages with
 * just the parts a rule needs. The export tests run OfficeExport with callbacks that record what
 * it opens and tells, so no program is started.
 */
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "platform/office/officedocument.h"
#include "platform/office/officeexport.h"
#include "platform/office/spreadsheetreader.h"
#include "platform/picture/picture.h"
#include "platform/zip/ziparchive.h"
#include "support/testsupport.h"

using namespace pm;

// gtest finds this overload through the namespace of its argument, so it has to stand in the
// global one beside QString. With it a failed comparison shows readable text.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Text of the paragraph the reader stands on, with tabs and runs of blanks as they were; pictures
// inside it go to images.
QString odfParagraph(QXmlStreamReader& x, QStringList& images)
{
    QString text;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement() && x.qualifiedName() == QLatin1String("text:p"))
            break;
        // Line breaks between elements are the writer's indentation, not text.
        if (x.isCharacters() && !(x.isWhitespace() && x.text().contains('\n')))
            text += x.text();
        if (!x.isStartElement())
            continue;
        const QString n = x.qualifiedName().toString();
        // ODF keeps tabs and runs of blanks as elements, since XML readers may fold white space. A
        // text:s without a count stands for one blank: the missing attribute converts to 0, and
        // the maximum raises it to 1.
        if (n == "text:tab")
            text += '\t';
        else if (n == "text:s")
            text += QString(std::max(1, x.attributes().value("text:c").toInt()), ' ');
        else if (n == "draw:image")
            images << "image:" + x.attributes().value("xlink:href").toString();
    }
    return text;
}

// The body of an ODF text document in reading order: "p:<text>" per paragraph outside
// tables, "table:<rows>x<columns>", "cell:<text>" per cell, "image:<href>" per picture.
QStringList odfBody(const QByteArray& contentXml)
{
    QStringList out;
    QXmlStreamReader x(contentXml);
    int tableDepth = 0;
    int rows = 0, columns = 0;
    // Index of the placeholder put into the list when a table opens. Its size is known only at the
    // end tag, but its entry must come before those of its cells.
    qsizetype tableAt = -1;
    QString cellText;
    while (!x.atEnd()) {
        x.readNext();
        const QString n = x.qualifiedName().toString();
        if (x.isStartElement()) {
            if (n == "table:table") {
                ++tableDepth;
                tableAt = out.size();
                out << QString();
                rows = columns = 0;
            } else if (n == "table:table-row") {
                ++rows;
                // Starts over with each row, so the table's entry reports the cells of its last
                // row. A 2 by 3 table with a merged first row thus still reads "table:2x3".
                columns = 0;
            } else if (n == "table:table-cell") {
                ++columns;
                cellText.clear();
            } else if (n == "text:p") {
                QStringList images;
                const QString text = odfParagraph(x, images);
                // Text inside a table waits in cellText until the cell ends, so a cell with
                // several paragraphs gives one entry. Pictures are listed at once and come before
                // the entry of their cell.
                if (tableDepth == 0)
                    out << "p:" + text;
                else
                    cellText += text;
                out << images;
            }
        } else if (x.isEndElement()) {
            if (n == "table:table") {
                --tableDepth;
                out[tableAt] = QString("table:%1x%2").arg(rows).arg(columns);
            } else if (n == "table:table-cell") {
                out << "cell:" + cellText;
            }
        }
    }
    // Malformed XML also ends the loop above, so without this check a cut-off body would look like
    // a short one.
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return out;
}

// The blue square covers pixels 5 to 14 both ways on yellow, so the pixel at (10, 10) tells
// whether the picture itself came back and not just its size.
QImage smallPicture()
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::yellow);
    QPainter(&img).fillRect(5, 5, 10, 10, Qt::blue);
    return img;
}

} // namespace

TEST(OfficeText, TextTableAndPictureReadBackInOrder)
{
    QTemporaryDir tmp;
    OfficeTextDocument doc;
    // The carriage return inside the second line must break it into two paragraphs, so two strings
    // give three entries.
    doc.appendLines({"Mean\t12.5", "two\rlines"});
    OfficeTable t(2, 3);
    t.cell(0, 0).text = "Group";
    t.cell(0, 1).text = "Results";
    t.cell(0, 1).underline = true;
    t.cell(1, 0).text = "A";
    t.cell(1, 1).text = "1";
    t.cell(1, 1).alignment = Qt::AlignRight;
    t.cell(1, 2).text = "2";
    t.cell(0, 0).bottom = {OfficeBorder::Single, 1.5};
    // Row 0, starting at column 1, two columns wide: "Results" covers columns 1 and 2.
    t.merges.push_back({0, 1, 2});
    doc.appendTable(t, "Table 1");
    doc.appendPicture(smallPicture());
    const QString path = tmp.filePath("out.odt");
    doc.save(path);

    EXPECT_EQ(readZipEntry(path, "mimetype"), "application/vnd.oasis.opendocument.text");
    const QStringList body = odfBody(readZipEntry(path, "content.xml"));
    // Empty paragraphs before each output; the picture's paragraph is one too.
    QStringList nonEmpty;
    // Drops the empty paragraphs, apart from one directly followed by an image, which is the
    // picture's own.
    for (qsizetype i = 0; i < body.size(); ++i)
        if (body[i] != "p:" || (i + 1 < body.size() && body[i + 1].startsWith("image:")))
            nonEmpty << body[i];
    // The merged header cell spans two columns, so the first row holds two cells.
    EXPECT_EQ(nonEmpty, (QStringList{"p:Mean\t12.5", "p:two", "p:lines", "p:Table 1", "table:2x3", "cell:Group",
                                     "cell:Results", "cell:A", "cell:1", "cell:2", "p:", nonEmpty.value(11)}));
    // The name of the picture's entry is up to the writer. The comparison above therefore takes
    // entry 11 as it finds it, and this check is what demands a picture there.
    ASSERT_TRUE(nonEmpty.value(11).startsWith("image:")) << nonEmpty.join(" | ").toStdString();

    // Cuts off the 6 characters of "image:", which leaves the path of the picture within the
    // package.
    const QImage back = decodePicture(readZipEntry(path, nonEmpty.value(11).mid(6)));
    EXPECT_EQ(back.size(), QSize(40, 30));
    // The mask drops the alpha byte, which a stored picture may return differently.
    EXPECT_EQ(back.pixel(10, 10) & 0xFFFFFF, QColor(Qt::blue).rgb() & 0xFFFFFF);
}

TEST(OfficeText, EveryOutputStartsWithAnEmptyParagraph)
{
    OfficeTextDocument doc;
    // Even a new document has a block, so the counts are compared with the number at the start and
    // not with zero.
    const int start = doc.document().blockCount();
    doc.appendLines({});
    EXPECT_EQ(doc.document().blockCount(), start + 1);
    doc.appendLines({"a", "b"});
    // One empty paragraph, then each line followed by a paragraph break.
    EXPECT_EQ(doc.document().blockCount(), start + 1 + 1 + 2);
}

TEST(OfficeText, RichTextKeepsItsLook)
{
    QTemporaryDir tmp;
    OfficeTextDocument doc;
    doc.appendRichText(QTextDocumentFragment::fromHtml("<p>plain <b>bold</b></p>"));
    doc.save(tmp.filePath("r.odt"));
    const QByteArray xml = readZipEntry(tmp.filePath("r.odt"), "content.xml");
    EXPECT_TRUE(xml.contains("fo:font-weight=\"bold\"")) << xml.toStdString();
    // The bold word sits in a span of its own; odfParagraph() joins the pieces, so the entry reads
    // as one text.
    EXPECT_TRUE(odfBody(xml).contains("p:plain bold"));
}

TEST(OfficeText, CellBordersAlignmentAndUnderlineReachTheFile)
{
    QTemporaryDir tmp;
    OfficeTextDocument doc;
    OfficeTable t(1, 2);
    t.cell(0, 0).text = "x";
    t.cell(0, 0).right = {OfficeBorder::Dashed, 0.25};
    t.cell(0, 1).text = "y";
    t.cell(0, 1).alignment = Qt::AlignHCenter;
    t.cell(0, 1).underline = true;
    doc.appendTable(t);
    doc.save(tmp.filePath("b.odt"));
    const QByteArray xml = readZipEntry(tmp.filePath("b.odt"), "content.xml");
    EXPECT_TRUE(xml.contains("dashed")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("fo:text-align=\"center\""));
    EXPECT_TRUE(xml.contains("style:text-underline-style=\"solid\""));
}

TEST(Spreadsheet, FixturesFromAnotherProgramReadColumnByColumn)
{
    // The same small data set saved by a spreadsheet program in three formats; a second sheet
    // holds something else. " Ann  " comes back trimmed; Bob's age is an empty cell.
    const QStringList expected{"Name",   "Ann",  "Bob",  "Cy", "Age",  "12",       "",    "14",
                               "Length", "1.5", "1.75", "2",  "Pets", "cat, dog", "dog", ""};
    // The cells run down one column after another: with four rows, row r of column c is at 4 * c +
    // r. Bob's age, row 2 of column 1, is the empty string at index 6, which must be there or all
    // later cells would shift.
    for (const char* name : {"dataset.xlsx", "dataset.ods", "dataset.xls"}) {
        SCOPED_TRACE(name);
        // Starts at a value no sheet can have, so the 4 must come from the call.
        int columns = -1;
        QStringList cells;
        openexcelfile(test::fixture(name), columns, cells);
        EXPECT_EQ(columns, 4);
        EXPECT_EQ(cells, expected);
    }
}

TEST(Spreadsheet, DatesAndFractionsReadAsTheirText)
{
    // A date cell is a day number with a date format; 0.1 must not come back as 0.1000000000000001.
    for (const char* name : {"dates.xlsx", "dates.xls"}) {
        SCOPED_TRACE(name);
        int columns = 0;
        QStringList cells;
        openexcelfile(test::fixture(name), columns, cells);
        EXPECT_EQ(cells, (QStringList{"Born", "2024-03-01", "Score", "0.1"}));
    }
}

TEST(Spreadsheet, UsedRangeStartsAtFirstFilledCell)
{
    QTemporaryDir tmp;
    OfficeWorkbook book;
    book.addSheet("Data");
    // Rows and columns are counted from 1 when writing, and r.text() counts from 0 within the used
    // range: cell (3, 2) reads back as (0, 0) and (5, 4) as (2, 2).
    book.setCellText(3, 2, "x");
    book.setCellText(5, 4, "y");
    book.save(tmp.filePath("r.xlsx"));
    const SpreadsheetRange r = readSpreadsheet(tmp.filePath("r.xlsx"));
    EXPECT_EQ(r.firstRow, 3);
    EXPECT_EQ(r.firstColumn, 2);
    EXPECT_EQ(r.rows, 3);
    EXPECT_EQ(r.columns, 3);
    EXPECT_EQ(r.text(0, 0), "x");
    EXPECT_EQ(r.text(2, 2), "y");
    // The range is a full 3 by 3 rectangle; the seven cells never written are in the list as well,
    // so indexes stay regular.
    EXPECT_EQ(r.cells.size(), 9);
}

namespace {
// Cuts a real file short. A ZIP file keeps its directory at the end, so a prefix begins correctly
// but cannot be opened as an archive.
QByteArray readZipFixturePrefix(const char* name, int bytes)
{
    QFile f(test::fixture(name));
    return f.open(QIODevice::ReadOnly) ? f.read(bytes) : QByteArray();
}
} // namespace

TEST(Spreadsheet, UnreadableFilesGiveAMessage)
{
    QTemporaryDir tmp;
    // The file object is destroyed on return, which flushes and closes the file before a reader
    // opens the path.
    auto write = [&](const char* name, const QByteArray& data) {
        QFile f(tmp.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(data);
        return tmp.filePath(name);
    };
    const QString cases[] = {
        tmp.filePath("absent.xlsx"),
        write("text.xlsx", "Name;Age\n"),
        write("cut.xlsx", readZipFixturePrefix("dataset.xlsx", 300)),
        write("fake.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0')),
        // A text whose length runs past its record: a library reader once read 64 KB beyond its buffer.
        test::fixture("xls-text-past-its-record.xls"),
    };
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(readSpreadsheet(path), OfficeError);
    }
}

namespace {

// Packages of just the parts the readers look at, so one test shows one rule.
QString writePackage(QTemporaryDir& tmp, const char* name, const std::vector<ZipMemoryEntry>& entries)
{
    QFile f(tmp.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(createZipInMemory(entries));
    return tmp.filePath(name);
}

// Wraps the given rows in the smallest workbook that names one sheet. The styles part is added
// only when a test needs it. The file name is fixed, so a second call with the same folder writes
// over the first file.
QString writeXlsx(QTemporaryDir& tmp, const QByteArray& sheet, const QByteArray& styles = {})
{
    std::vector<ZipMemoryEntry> e{
        {"[Content_Types].xml", "<Types/>"},
        {"xl/workbook.xml", R"(<workbook xmlns:r="r"><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels", R"(<Relationships><Relationship Id="rId1" Target="worksheets/s.xml"/></Relationships>)"},
        {"xl/worksheets/s.xml", "<worksheet><sheetData>" + sheet + "</sheetData></worksheet>"},
    };
    if (!styles.isEmpty())
        e.push_back({"xl/styles.xml", styles});
    return writePackage(tmp, "t.xlsx", e);
}

// The mimetype entry goes first, as the ODF package format asks. Like writeXlsx() it reuses one
// name, which works because the tests read each file before writing the next.
QString writeOds(QTemporaryDir& tmp, const QByteArray& rows)
{
    return writePackage(
        tmp, "t.ods",
        {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", true},
         {"content.xml",
          R"(<office:document-content xmlns:office="o" xmlns:table="t" xmlns:text="x"><office:body><office:spreadsheet><table:table>)"
              + rows + "</table:table></office:spreadsheet></office:body></office:document-content>"}});
}

} // namespace

TEST(Spreadsheet, RepeatedCellsAreExpandedWithinALimit)
{
    QTemporaryDir tmp;
    // Three rows of two equal cells: six filled cells.
    const SpreadsheetRange small = readSpreadsheet(writeOds(
        tmp, R"(<table:table-row table:number-rows-repeated="3"><table:table-cell table:number-columns-repeated="2"><text:p>a</text:p></table:table-cell></table:table-row>)"));
    EXPECT_EQ(small.rows, 3);
    EXPECT_EQ(small.columns, 2);
    EXPECT_EQ(small.cells, QStringList(6, "a"));
    // Blanks given as a count, and empty cells given as a count, keep the columns in place.
    const SpreadsheetRange spaced = readSpreadsheet(writeOds(
        tmp, R"(<table:table-row><table:table-cell table:number-columns-repeated="2"/><table:table-cell><text:p>a<text:s text:c="3"/>b</text:p></table:table-cell></table:table-row>)"));
    // The two empty cells come from a single element with a count. They lie outside the used range
    // but still push the text to column 3.
    EXPECT_EQ(spaced.firstColumn, 3);
    EXPECT_EQ(spaced.cells, QStringList{"a   b"});
    // A count of blanks cannot make a cell longer than a cell holds.
    QByteArray blanks = "x";
    // Asks for 40 times 1000 blanks, well over the 32767 characters a spreadsheet cell may hold.
    // The blanks stop once the text has that length, the "x" and 32766 blanks, and the "y" that
    // follows is still added.
    for (int i = 0; i < 40; ++i)
        blanks += R"(<text:s text:c="1000"/>)";
    const SpreadsheetRange longCell = readSpreadsheet(writeOds(
        tmp, "<table:table-row><table:table-cell><text:p>" + blanks + "y</text:p></table:table-cell></table:table-row>"));
    EXPECT_EQ(longCell.cells.value(0), "x" + QString(32766, ' ') + "y");
    // Spans nested beyond reason are damage, not a stack overflow.
    const QByteArray deep = QByteArray("<text:span>").repeated(100000) + "z" + QByteArray("</text:span>").repeated(100000);
    EXPECT_THROW(readSpreadsheet(writeOds(
                     tmp, "<table:table-row><table:table-cell><text:p>" + deep + "</text:p></table:table-cell></table:table-row>")),
                 OfficeError);
    // A 300-byte file claiming a million rows of 10,000 cells is refused, not expanded.
    try {
        // Caught by hand and not with EXPECT_THROW because the text of the message matters: the
        // refusal must come from the size limit, not from some other error. The claimed size is
        // 10,000,000,000 cells.
        readSpreadsheet(writeOds(
            tmp, R"(<table:table-row table:number-rows-repeated="1000000"><table:table-cell table:number-columns-repeated="10000"><text:p>a</text:p></table:table-cell></table:table-row>)"));
        ADD_FAILURE() << "no error";
    } catch (const OfficeError& e) {
        EXPECT_STREQ(e.what(), "The sheet is too large to read");
    }
}

TEST(Spreadsheet, CellsOfAnXlsxSheet)
{
    // Style 1 is a date format; a day number no calendar holds shows as the number it is.
    const QByteArray styles = R"(<styleSheet><cellXfs><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs></styleSheet>)";
    // The day number 45352 is 2024-03-01: 2024-01-01 is 45292, and January and February of that
    // leap year add 31 + 29 days. An empty list of cells means that reading must fail.
    struct Case {
        const char* sheet;
        QStringList cells;
    } cases[] = {
        {R"(<row r="1"><c r="A1" s="1"><v>45352</v></c><c r="B1" s="1"><v>1e300</v></c><c r="C1" s="1"><v>-1e300</v></c></row>)",
         {"2024-03-01", "1e+300", "-1e+300"}},
        // Two cells at one place: the later one stands.
        {R"(<row r="1"><c r="A1" t="str"><v>first</v></c><c r="A1" t="str"><v>second</v></c></row>)", {"second"}},
        // Only ASCII letters and digits make a reference.
        {R"(<row r="1"><c r="A1" t="str"><v>x</v></c><c r="&#223;1" t="str"><v>y</v></c></row>)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        QTemporaryDir tmp;
        const QString path = writeXlsx(tmp, c.sheet, styles);
        // The third sheet lands here. Its character reference 223 is a letter, but not an ASCII
        // one, so the cell's place cannot be told and the sheet is refused as a whole.
        if (c.cells.isEmpty()) {
            EXPECT_THROW(readSpreadsheet(path), OfficeError);
            continue;
        }
        EXPECT_EQ(readSpreadsheet(path).cells, c.cells);
    }
}

TEST(Spreadsheet, AFileTooLargeToHoldIsRefusedBeforeReading)
{
    QTemporaryDir tmp;
    QFile f(tmp.filePath("huge.xlsx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Begins like a ZIP file, so that the refusal is about the size and not about an unknown
    // format.
    f.write("PK\x03\x04");
    // 300 shifted by 20 bits is 300 MiB, or 314,572,800 bytes.
    ASSERT_TRUE(f.resize(qint64(300) << 20)); // sparse: no disk space taken
    f.close();
    try {
        readSpreadsheet(f.fileName());
        ADD_FAILURE() << "no error";
    } catch (const OfficeError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith("is too large to be read")) << e.what();
    }
}

TEST(Spreadsheet, AUsedRangeBeyondTheLimitIsRefused)
{
    QTemporaryDir tmp;
    // Two small cells span A1 to Z100000, which is 26 times 100,000 or 2.6 million cells once the
    // gaps are filled. The limit therefore has to apply to the range and not to the cells present
    // in the file.
    const QString path = writeXlsx(
        tmp, R"(<row r="1"><c r="A1" t="str"><v>x</v></c></row><row r="100000"><c r="Z100000" t="str"><v>y</v></c></row>)");
    EXPECT_THROW(readSpreadsheet(path), OfficeError);
}

namespace {

// An exporter whose surroundings are recorded, not real: messages go to told, and paths that would
// be opened go to opened. The callbacks hold this object's address, so it must stay where it was
// built.
struct ExportFixture {
    QTemporaryDir tmp;
    QStringList opened;
    QStringList told;
    // The opener's return value; false plays a computer without a program for the file. It is read
    // on each call, so a test can change it after construction.
    bool programThere = true;
    // Declared last, since its callbacks use the members above. The folder "own files" does not
    // exist yet, so the exporter has to create it.
    OfficeExport exporter{tmp.filePath("own files"), "Pellimor output ",
                          [this](const QString& m) { told << m; },
                          [this](const QString& p) {
                              opened << p;
                              return programThere;
                          }};
};

} // namespace

TEST(OfficeExportRun, TransfersAddSheetsToOneWorkbook)
{
    ExportFixture f;
    OfficeWorkbook& first = f.exporter.startSheet();
    first.setCellText(1, 1, "Name");
    first.setCellText(1, 2, "Length");
    first.setCellText(2, 1, " Ann ");
    first.setCellText(2, 2, "1.5");
    first.setCellText(3, 1, "Bob");
    // Twenty digits are more than a double can hold exactly; stored as a number, the code would
    // come back changed.
    first.setCellText(3, 2, "12345678901234567890");
    ASSERT_TRUE(f.exporter.finishSheet());
    OfficeWorkbook& second = f.exporter.startSheet();
    // The second transfer must go on in the same workbook; a new one would lose the first sheet or
    // end in a second file.
    EXPECT_EQ(&second, &first);
    second.setCellText(1, 1, "other");
    ASSERT_TRUE(f.exporter.finishSheet());

    const QString book = f.exporter.workbookPath();
    EXPECT_EQ(QFileInfo(book).fileName(), "Pellimor output 0001.xlsx");
    // Finishing a sheet opens the book each time, so two transfers give the same path twice.
    EXPECT_EQ(f.opened, (QStringList{book, book}));
    EXPECT_TRUE(f.told.isEmpty());

    const QByteArray workbookXml = readZipEntry(book, "xl/workbook.xml");
    EXPECT_TRUE(workbookXml.contains("name=\"Sheet 1\""));
    EXPECT_TRUE(workbookXml.contains("name=\"Sheet 2\""));
    // "1.5" went in as a number, so the sheet can compute with it; a 20-digit code stays text.
    EXPECT_TRUE(readZipEntry(book, "xl/worksheets/sheet1.xml").contains("<v>1.5</v>"));
    EXPECT_TRUE(readZipEntry(book, "xl/sharedStrings.xml").contains("12345678901234567890"));

    int columns = 0;
    QStringList cells;
    // Only the first sheet is read, so "other" from the second is absent, and " Ann " comes back
    // trimmed.
    openexcelfile(book, columns, cells);
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(cells, (QStringList{"Name", "Ann", "Bob", "Length", "1.5", "12345678901234567890"}));
}

TEST(OfficeExportRun, TextOutputGoesInOrderIntoOneDocument)
{
    ExportFixture f;
    ASSERT_TRUE(f.exporter.appendLines({"first"}));
    OfficeTable t(1, 1);
    t.cell(0, 0).text = "cell";
    ASSERT_TRUE(f.exporter.appendTable(t, "title"));
    ASSERT_TRUE(f.exporter.appendLines({"last"}));
    const QString doc = f.exporter.documentPath();
    EXPECT_EQ(QFileInfo(doc).fileName(), "Pellimor output 0001.odt");
    // Each of the three outputs opens the document once, although all of them go into the same
    // file.
    EXPECT_EQ(f.opened.size(), 3);

    QStringList shown;
    for (const QString& s : odfBody(readZipEntry(doc, "content.xml")))
        if (s != "p:")
            shown << s;
    EXPECT_EQ(shown, (QStringList{"p:first", "p:title", "table:1x1", "cell:cell", "p:last"}));
}

TEST(OfficeExportRun, DocumentChangedByTheUserIsNotOverwritten)
{
    ExportFixture f;
    ASSERT_TRUE(f.exporter.appendLines({"one"}));
    const QString firstDoc = f.exporter.documentPath();
    {
        // The inner block closes the file, so the added bytes are on disk before the exporter
        // looks at it again.
        QFile file(firstDoc);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("edited by the user");
    }
    const QByteArray edited = [&] {
        QFile file(firstDoc);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // The exporter must notice that the file is no longer as it left it and go on in a new
    // document; the user's version has to stay the same byte for byte.
    ASSERT_TRUE(f.exporter.appendLines({"two"}));
    EXPECT_NE(f.exporter.documentPath(), firstDoc);
    QFile file(firstDoc);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), edited);
}

TEST(OfficeExportRun, NoProgramIsToldOnceAndTheFileKept)
{
    ExportFixture f;
    f.programThere = false;
    ASSERT_TRUE(f.exporter.appendLines({"a"}));
    ASSERT_TRUE(f.exporter.appendLines({"b"}));
    f.exporter.startSheet();
    ASSERT_TRUE(f.exporter.finishSheet());
    // Two outputs to the document give one message, and the workbook gives its own, so the two
    // kinds are remembered apart. A missing program is not a failure: the calls above still return
    // true.
    ASSERT_EQ(f.told.size(), 2) << "once for the document, once for the workbook";
    EXPECT_TRUE(f.told[0].contains(".odt")) << f.told[0].toStdString();
    EXPECT_TRUE(f.told[0].contains(f.exporter.documentPath()));
    EXPECT_TRUE(f.told[1].contains(".xlsx"));
    EXPECT_TRUE(QFile::exists(f.exporter.documentPath()));
}

TEST(OfficeExportRun, WriteFailureIsReportedNotHidden)
{
    QTemporaryDir tmp;
    // An ordinary file where the output folder should be. Neither the folder nor anything in it
    // can be created, and unlike a write-protected folder this also holds for an administrator.
    QFile blocker(tmp.filePath("not a folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QStringList told;
    // The opener reports success, so the messages counted below can only come from the failed
    // writes, one for the document and one for the workbook.
    OfficeExport exporter(tmp.filePath("not a folder"), "out ", [&](const QString& m) { told << m; },
                          [](const QString&) { return true; });
    EXPECT_FALSE(exporter.appendLines({"x"}));
    exporter.startSheet();
    EXPECT_FALSE(exporter.finishSheet());
    EXPECT_EQ(told.size(), 2);
}
