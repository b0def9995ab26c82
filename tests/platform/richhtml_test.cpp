/*
 * Builds a rich text document with controls, pictures, links and a table, exports it to HTML and
 * checks the page. buildExportDocument() supplies the document and inputHooks() the markup that
 * the export inserts at fixed places; parse() then reads the page back as XML into lists the tests
 * compare. Other tests write the page and its pictures to disk, render it in Chromium, or follow a
 * GIF through RTF and out again. The expected strings depend on the order in which the document is
 * built.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextTable>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/richtext/richhtml.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "support/richtextfixture.h"

namespace pm {
namespace {

// The control document as read back from its stored form, with pictures, a link that must not
// survive, text that needs escaping and a merged cell added.
void buildExportDocument(QTextDocument& built)
{
    // The controls pass through writeRtf() and readRtf() first, so the export sees them as they
    // come out of storage. A failing ASSERT leaves only this helper, which must return void for
    // it; the calling test goes on.
    QTextDocument controls;
    test::buildControlDocument(controls);
    ASSERT_TRUE(readRtf(writeRtf(controls), built).ok);
    RichStyleSheet styles = RichStyleSheet::outputWindow();
    RichAppender app(built, styles);
    app.paragraph("Pictures & <marks>: ", 3);
    // The GIF goes in before the PNG, and the tests rely on that order for img1.gif and img2.png.
    app.pictureBytes(test::tinyGif());
    app.pictureBytes(test::pngBytes(30, 20, QColor(200, 30, 30)));
    app.paragraph("Links: ");
    app.hyperlink("safe", "https://example.org/?a=1&b=2");
    app.hyperlink(" unsafe", "javascript:alert(1)");
    QTextTable* t = app.table(2, 3);
    app.cellParagraph(t, 0, 0, "wide", 0, 1);
    // Cells (0,0) and (0,1) become one, which the page must show as colspan="2".
    t->mergeCells(0, 0, 1, 2);
    // The format is a copy, so the property takes effect only once setFormat() puts it back. The
    // cellStart hook in inputHooks() later reads the same "Hint" and returns its value as markup.
    QTextTableCell c = t->cellAt(1, 2);
    QTextTableCellFormat cf = c.format().toTableCellFormat();
    setNamedProperties(cf, {{"Hint", "<input type=\"radio\" name=\"r1\" value=\"3\"/>"}});
    c.setFormat(cf);
}

// An input element per control, as a survey's web page would write them.
HtmlExportHooks inputHooks()
{
    // The inserted elements are closed with "/>", or by bodyEnd in the case of the form, because
    // parse() demands well-formed XML.
    HtmlExportHooks h;
    h.head = [] { return QStringLiteral("<link rel=\"stylesheet\" href=\"page.css\"/>"); };
    h.bodyStart = [] { return QStringLiteral("<form id=\"answers\" action=\"verwerk.php\" method=\"post\">"); };
    h.bodyEnd = [] { return QStringLiteral("</form>"); };
    // Returning nullopt declines the control, and the page then carries no input for it.
    h.control = [](const RichItem& item) -> std::optional<QString> {
        if (item.controlClass() == "TLabel")
            return std::nullopt;
        // One arg() call with three strings fills the places in a single pass, so a "%1" inside a
        // name is not replaced again. A control at row 1, column 1 gets data-cell="1,1"; one
        // outside a table gets an empty value.
        return QString("<input type=\"text\" name=\"%1\" data-class=\"%2\" data-cell=\"%3\"/>")
            .arg(item.name(), item.controlClass(), item.table ? QString("%1,%2").arg(item.row).arg(item.column) : "");
    };
    h.cellStart = [](const HtmlCell& cell) { return cell.properties.value("Hint"); };
    return h;
}

// The lists keep document order, since parse() appends as it reads. An empty error means the page
// was well-formed to its end.
struct Parsed {
    QString error;
    QStringList inputs, images, links, cellsWithInput;
    bool styleLink = false, form = false;
    QString text;
};

// Reading as XML is stricter than a browser: an unclosed tag or a bare "&" sets the error.
Parsed parse(const QString& html)
{
    Parsed p;
    QXmlStreamReader xml(html);
    QString cell;
    bool inTd = false;
    // atEnd() also turns true after an error, so a broken page ends the loop with the lists filled
    // up to that point.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto a = xml.attributes();
            const QString n = xml.name().toString();
            if (n == "td")
                inTd = true;
            if (n == "input") {
                p.inputs << a.value("name").toString() + ":" + a.value("data-cell").toString();
                // Control inputs have type "text", so a control in a cell, such as c_TCheckBox, is
                // not listed here; only the radio button from the cell's own markup is.
                if (inTd && a.value("type") == QLatin1String("radio"))
                    p.cellsWithInput << a.value("name").toString();
            }
            if (n == "img")
                p.images << a.value("src").toString();
            if (n == "a")
                p.links << a.value("href").toString();
            if (n == "link")
                p.styleLink = a.value("href") == QLatin1String("page.css");
            if (n == "form")
                p.form = true;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("td")) {
            inTd = false;
        } else if (xml.isCharacters()) {
            // The reader has already resolved the entities, so tests can look for "<marks>" as it
            // was typed.
            p.text += xml.text();
        }
    }
    if (xml.hasError())
        p.error = xml.errorString() + QString(" at line %1").arg(xml.lineNumber());
    return p;
}

TEST(RichHtml, ExportWithHooksParsesBackWithEveryControlAndPicture)
{
    QTextDocument doc;
    buildExportDocument(doc);
    const HtmlExport out = richHtml(doc, "Survey <1>", "img", inputHooks());
    const Parsed p = parse(out.html);
    // Checked first and fatal, because after an error the lists below would be incomplete.
    ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();

    EXPECT_EQ(p.inputs.join(" "), "c_TEdit: c_TMemo: c_TComboBox: c_TCheckBox:1,1 c_TRadioButton: c_TTrackBar: "
                                  "c_TSpinEdit: c_TButton: c_TWavButton: r1:")
        << "controls in document order, the one in a cell with its cell; no markup for a declined control";
    EXPECT_EQ(p.cellsWithInput.join(","), "r1") << "the cell's markup stands inside its cell";
    EXPECT_TRUE(p.styleLink);
    EXPECT_TRUE(p.form);
    EXPECT_TRUE(p.text.contains("Survey <1>"));
    EXPECT_TRUE(p.text.contains("Pictures & <marks>: "));
    EXPECT_EQ(p.links.join(","), "https://example.org/?a=1&b=2") << "a javascript address is no link";
    EXPECT_TRUE(p.text.contains(" unsafe"));
    EXPECT_TRUE(out.html.contains("colspan=\"2\""));

    ASSERT_EQ(out.pictures.size(), 2u);
    EXPECT_EQ(p.images.join(","), "img1.gif,img2.png") << "a GIF stays a GIF";
    // The GIF must keep its exact bytes; the PNG is decoded and judged by its size.
    EXPECT_EQ(out.pictures[0].bytes, test::tinyGif());
    QImage png;
    ASSERT_TRUE(png.loadFromData(out.pictures[1].bytes));
    EXPECT_EQ(png.size(), QSize(30, 20));
}

TEST(RichHtml, ParagraphsAndCellStartsAreLinesOfTheirOwn)
{
    QTextDocument doc;
    buildExportDocument(doc);
    const QStringList lines = richHtml(doc, "t", "img", inputHooks()).html.split('\n');
    // A caller that moves a cell's input into its first paragraph finds both on adjacent lines.
    bool found = false;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].startsWith("<td") && lines[i].contains("<input type") && lines[i + 1].startsWith("<p"))
            found = true;
    EXPECT_TRUE(found);
    // QStringList::contains() compares whole lines, so this fails if anything shares the line with
    // the form tag.
    EXPECT_TRUE(lines.contains("<form id=\"answers\" action=\"verwerk.php\" method=\"post\">"));
}

TEST(RichHtml, WritesThePageAndItsPicturesBesideIt)
{
    QTemporaryDir dir;
    QTextDocument doc;
    buildExportDocument(doc);
    QString error;
    ASSERT_TRUE(writeRichHtml(doc, dir.filePath("index.html"), "t", "img", inputHooks(), &error)) << error.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("img1.gif")));
    EXPECT_TRUE(QFile::exists(dir.filePath("img2.png")));
    // The "../" in the picture prefix would put the files in the parent folder, so the call must
    // return false.
    EXPECT_FALSE(writeRichHtml(doc, dir.filePath("x.html"), "t", "../img", {}, &error)) << "pictures stay beside the page";
    EXPECT_FALSE(writeRichHtml(doc, "/nonexistent-folder/x.html", "t", "img", {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

// Renders the exported page in headless Chromium and keeps the screenshot in the build tree.
TEST(RichHtml, RendersInHeadlessChromium)
{
    const QString chromium = QStandardPaths::findExecutable("chromium");
    if (chromium.isEmpty())
        GTEST_SKIP() << "chromium is not installed (Debian package chromium)";
    QDir out(QDir::current().filePath("richtext-output/html"));
    // Clears an earlier run's output, so an old screenshot cannot make the test pass.
    out.removeRecursively();
    ASSERT_TRUE(out.mkpath("."));
    QTextDocument doc;
    buildExportDocument(doc);
    QString error;
    ASSERT_TRUE(writeRichHtml(doc, out.filePath("index.html"), "Export", "img", inputHooks(), &error)) << error.toStdString();

    // A fresh profile keeps the run apart from the user's own browser settings; the folder is
    // removed when the test ends.
    QTemporaryDir profile;
    const QString shot = out.filePath("screenshot.png");
    QStringList args{"--headless", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--no-first-run", "--disable-dev-shm-usage", "--hide-scrollbars",
                     "--user-data-dir=" + profile.path(), "--window-size=800,900", "--screenshot=" + shot};
    // Chromium refuses to start as root while its sandbox is on, as happens in many containers.
    if (geteuid() == 0)
        args << "--no-sandbox";
    args << QUrl::fromLocalFile(out.filePath("index.html")).toString();
    QProcess p;
    p.start(chromium, args);
    ASSERT_TRUE(p.waitForStarted(10000));
    if (!p.waitForFinished(90000)) {
        // kill() does not wait, so the second waitForFinished() lets the process end before
        // QProcess is destroyed.
        p.kill();
        p.waitForFinished();
        FAIL() << "chromium did not finish";
    }
    QImage img(shot);
    // A missing or unreadable screenshot gives a null image, and Chromium's error output then
    // explains the failure.
    ASSERT_FALSE(img.isNull()) << p.readAllStandardError().toStdString();
    EXPECT_EQ(img.size(), QSize(800, 900));
    // The red picture must be drawn somewhere on the page.
    bool red = false;
    // The exact colour can be asked for because both the picture and the screenshot are PNG,
    // without loss. The shot covers just the 800 x 900 window, so content added above the pictures
    // could push them out of view.
    for (int y = 0; y < img.height() && !red; ++y)
        for (int x = 0; x < img.width() && !red; ++x)
            red = img.pixelColor(x, y) == QColor(200, 30, 30);
    EXPECT_TRUE(red) << "no picture in " << shot.toStdString();
    RecordProperty("screenshot", shot.toStdString());
}

TEST(RichHtml, AGifStoredAndReadBackIsExportedWithItsOwnBytes)
{
    QTextDocument doc;
    RichStyleSheet styles = RichStyleSheet::outputWindow();
    RichAppender app(doc, styles);
    app.paragraph("GIF: ");
    app.pictureBytes(test::tinyGif());
    const QByteArray rtf = writeRtf(doc);
    // Other readers still find a PNG of the same pixels.
    EXPECT_TRUE(rtf.contains("\\pngblip"));
    QTextDocument back;
    ASSERT_TRUE(readRtf(rtf, back).ok);
    const HtmlExport out = richHtml(back, "t", "img");
    // The RTF holds a PNG next to the GIF, yet they count as one picture and the GIF is the one
    // exported.
    ASSERT_EQ(out.pictures.size(), 1u);
    EXPECT_EQ(out.pictures[0].fileName, "img1.gif");
    EXPECT_EQ(out.pictures[0].bytes, test::tinyGif());
    // Stored twice, still the same bytes.
    QTextDocument again;
    // A second round trip shows that a document that was itself read from RTF still writes the
    // GIF's bytes.
    ASSERT_TRUE(readRtf(writeRtf(back), again).ok);
    EXPECT_EQ(richHtml(again, "t", "img").pictures.at(0).bytes, test::tinyGif());
}

} // namespace
} // namespace pm
