/*
 * Checks the read-only viewer and the printing functions on small RTF texts and on a feature
 * document built in code. The viewer tests load RTF, act as a user would by typing, clicking or
 * copying, and look at signals, pixels or clipboard formats. The print tests read the feature
 * document back from RTF, then count pages in a PDF or in the preview. Since that document goes
 * through the RTF writer and reader first, a fault in either can also show up here.
 */
#include <cmath>
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "platform/richtext/gui/richprint.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "platform/richtext/richdocument.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "support/richtextfixture.h"

namespace pm {
// Rounds to the nearest whole number, with halves going to the even one in the default rounding
// mode: 2.5 gives 2 and 3.5 gives 4.
static int pixel(double v) { return static_cast<int>(std::nearbyint(v)); }

namespace {

// Test output goes beside the test binary's working folder in the build tree.
QString outputFolder()
{
    QDir dir(QDir::current().filePath(QStringLiteral("richtext-output")));
    // Creates the folder itself; an existing one is fine, so repeated runs share it.
    dir.mkpath(QStringLiteral("."));
    return dir.absolutePath();
}

// Starts from a document built in code, not from a stored file, so it follows changes to the
// builder and the writer.
QByteArray featureRtf()
{
    QTextDocument doc;
    test::buildFeatureDocument(doc);
    return writeRtf(doc);
}

TEST(RichTextViewer, ShowsTheDocumentReadOnly)
{
    RichTextViewer viewer;
    ASSERT_TRUE(viewer.loadRtf(featureRtf()));
    EXPECT_TRUE(viewer.isReadOnly());
    EXPECT_TRUE(viewer.toPlainText().contains("After the table"));
    QTest::keyClicks(&viewer, "typed");
    EXPECT_FALSE(viewer.toPlainText().contains("typed"));
    // A failed load must not leave the earlier document on show, as a reader could take it for the
    // new one.
    EXPECT_FALSE(viewer.loadRtf("no rtf at all"));
    EXPECT_TRUE(viewer.document()->isEmpty());
}

TEST(RichTextViewer, ReportsAClickedLinkAndDoesNotFollowIt)
{
    RichTextViewer viewer;
    viewer.resize(500, 300);
    viewer.loadRtf("{\\rtf1 Go to {\\field{\\*\\fldinst{HYPERLINK \"https://example.org/x\"}}{\\fldrslt{the site}}} now\\par}");
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QSignalSpy spy(&viewer, &RichTextViewer::linkActivated);

    QTextCursor at(viewer.document());
    at.setPosition(viewer.toPlainText().indexOf("site"));
    // The cursor's rectangle lies on the edge before the "s"; two pixels to the right put the
    // click on the letter and so inside the link.
    const QPoint p = viewer.cursorRect(at).center() + QPoint(2, 0);
    QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, p);

    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "https://example.org/x");
    // A text browser that follows a link changes its source and its text, so both are checked to
    // be as before.
    EXPECT_TRUE(viewer.source().isEmpty());
    EXPECT_TRUE(viewer.toPlainText().contains("Go to the site now"));
}

TEST(RichTextViewer, DrawsParagraphBorders)
{
    RichTextViewer viewer;
    viewer.resize(400, 200);
    viewer.loadRtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}"
                   "\\pard\\li600\\brdrl\\brdrs\\brdrw60\\brdrcf1 boxed\\par\\pard plain\\par}");
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    const QImage shot = viewer.viewport()->grab().toImage();
    const QTextBlock boxed = viewer.document()->begin();
    const QRectF r = viewer.document()->documentLayout()->blockBoundingRect(boxed);
    // 600 twips are 30 points, which is 40 pixels at 96 dots per inch. The border of 60 twips is
    // about 4 pixels wide at that place. Nothing is scrolled, so document and viewport coordinates
    // agree.
    const int x = pixel(r.left() + 40); // the left margin of 600 twips
    const int y = pixel(r.center().y());
    EXPECT_EQ(shot.pixelColor(x, y), QColor(255, 0, 0)) << "border at the paragraph's left edge";
    EXPECT_NE(shot.pixelColor(x, pixel(viewer.document()->documentLayout()->blockBoundingRect(boxed.next()).center().y())),
              QColor(255, 0, 0)) << "the next paragraph has none";
}

TEST(RichTextViewer, CopiesTheSelectionAsTextRtfAndHtml)
{
    RichTextViewer viewer;
    viewer.loadRtf("{\\rtf1 one {\\b two} three\\par}");
    QTextCursor c(viewer.document());
    // Positions 4 to 7 hold "two", the only bold word, so the copied format can be told from that
    // of its neighbours.
    c.setPosition(4);
    c.setPosition(7, QTextCursor::KeepAnchor);
    viewer.setTextCursor(c);
    viewer.copy();

    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->text(), "two");
    EXPECT_TRUE(mime->hasHtml());
    EXPECT_TRUE(mime->html().contains("two"));
    const QByteArray rtf = mime->data("text/rtf");
    QTextDocument back;
    // Reading the clipboard's RTF back shows that it is complete in itself and carries the bold as
    // well as the letters.
    ASSERT_TRUE(readRtf(rtf, back).ok);
    EXPECT_EQ(back.toPlainText(), "two");
    EXPECT_GE(back.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST(RichTextViewer, CopiedPicturesTravelInTheRtfAndTheHtml)
{
    QTextDocument doc;
    RichStyleSheet styles = RichStyleSheet::outputWindow();
    RichAppender(doc, styles).paragraph("picture: ");
    RichAppender(doc, styles).pictureBytes(test::pngBytes(5, 4, Qt::green));
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    const auto mime = richMimeData(doc, all.selection());
    EXPECT_TRUE(mime->html().contains("src=\"data:image/png;base64,")) << "other programs cannot see our resources";
    EXPECT_FALSE(mime->html().contains("pmimage:"));
    QTextDocument back;
    ASSERT_TRUE(readRtf(mime->data("text/rtf"), back).ok);
    bool found = false;
    // Walks the fragments of the first paragraph, where text and picture stand side by side. The
    // size of 5 by 4 shows that the picture's own bytes arrived and not just its name.
    for (auto it = back.begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) {
            QImage img;
            found = img.loadFromData(pictureBytes(back, it.fragment().charFormat().toImageFormat().name())) &&
                    img.size() == QSize(5, 4);
        }
    EXPECT_TRUE(found);
}

TEST(RichPrint, FixturePrintsToPdfWithItsPageBreak)
{
    QTextDocument doc;
    ASSERT_TRUE(readRtf(featureRtf(), doc).ok);
    const QString path = outputFolder() + "/feature-preview.pdf";
    // Without this, a file left by an earlier run could let the checks below pass.
    QFile::remove(path);
    QString error;
    ASSERT_TRUE(printRichDocumentToPdf(doc, path, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The character after "/Page" is part of each pattern, so that the "/Type /Pages" node of the
    // page tree is not counted as a page.
    EXPECT_GE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2)
        << "the page break starts a second page";
}

TEST(RichPrint, UnwritablePdfIsReported)
{
    QTextDocument doc;
    doc.setPlainText("x");
    QString error;
    EXPECT_FALSE(printRichDocumentToPdf(doc, "/nonexistent-folder/x.pdf", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(RichPrint, PreviewLaysOutThePages)
{
    QTextDocument doc;
    ASSERT_TRUE(readRtf(featureRtf(), doc).ok);
    auto dialog = makeRichPreview(doc, "Feature");
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    dialog->show();
    // Pages are laid out when the preview is painted, so it is brought up to date before they are
    // counted.
    preview->updatePreview();
    EXPECT_GE(preview->pageCount(), 2);
    EXPECT_EQ(dialog->printer()->docName(), "Feature");
    dialog->close();
}

} // namespace
} // namespace pm
