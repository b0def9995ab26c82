/*
 * Tests the path of rich text between RTF bytes and a QTextDocument, in both directions. Most
 * tests read RTF made in place or taken from a fixture and then look at the text, formats, tables,
 * lists and pictures of the resulting document. The round-trip tests write a document, read it
 * back and compare both a textual description and the bytes of a second write. Others cover the
 * Symbol font mapping, lines and tables added through RichAppender, and the binary block that
 * stores a header with a document. The last tests feed the reader damaged, foreign or very deep
 * input, where it has to finish and leave a document that can be saved.
 */
#include <QBuffer>
#include <QFile>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>
#include <random>

#include "platform/binstream.h"
#include "platform/codepage.h"
#include "platform/richtext/richblock.h"
#include "platform/richtext/richdocument.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "platform/symbolfont.h"
#include "support/richtextfixture.h"
#include "support/testsupport.h"

namespace pm {
namespace {

// The first line where two texts differ, so a failure shows what changed.
std::string firstDifference(const QString& a, const QString& b)
{
    const QStringList la = a.split('\n'), lb = b.split('\n');
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i)
        if (la.value(i) != lb.value(i))
            return QString("line %1:\n  %2\n  %3").arg(i + 1).arg(la.value(i), lb.value(i)).toStdString();
    return {};
}
// Compares the difference with an empty string, so a failure prints one pair of lines instead of
// two whole documents.
#define EXPECT_SAME_TEXT(a, b) EXPECT_EQ(firstDifference((a), (b)), std::string())
// Latin-1 gives each byte its own character, so no differing byte is lost in the conversion to
// text.
#define EXPECT_SAME_RTF(a, b) EXPECT_EQ(firstDifference(QString::fromLatin1(a), QString::fromLatin1(b)), std::string())

QByteArray readFixture(const QString& name)
{
    // The function returns a value, so the fatal ASSERT form cannot be used here. When the file
    // does not open, the failure is recorded and the caller goes on with empty bytes.
    QFile f(test::fixture(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

QString lines(const QTextDocument& doc)
{
    // Qt joins the blocks with a newline, so callers can split the result into paragraphs.
    return doc.toPlainText();
}

// All fragments of the document whose text contains `needle`.
std::vector<QTextCharFormat> formatsOf(const QTextDocument& doc, const QString& needle)
{
    // A fragment is a run of characters in one format. A needle that runs across a format change
    // is therefore not found, and the result is empty if nothing matches. Walking by block also
    // reaches the text in table cells, and the formats come out in document order.
    std::vector<QTextCharFormat> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(needle))
                out.push_back(it.fragment().charFormat());
    return out;
}

// Looks only at the direct children of the root frame, so a table nested in another frame is not
// found. Where the iterator stands on a block, currentFrame() is null and the cast gives null as
// well. Null is returned when there is no such table.
QTextTable* firstTable(const QTextDocument& doc)
{
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame()))
            return t;
    return nullptr;
}

// Collects picture formats in document order. The name in each format is the key with which
// pictureBytes fetches the data from that same document.
std::vector<QTextImageFormat> images(const QTextDocument& doc)
{
    std::vector<QTextImageFormat> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                out.push_back(it.fragment().charFormat().toImageFormat());
    return out;
}

// Checks the mapping from codes of the Symbol font to the Unicode characters they show. Codes such
// as digits, the plus sign and the space stand for themselves, and a character outside the font's
// codes has to come back unchanged.
TEST(SymbolFont, LettersShowTheGreekTheyStandFor)
{
    struct Case {
        char16_t code;
        char16_t shown;
    };
    const Case cases[] = {
        {'a', 0x03B1}, {'b', 0x03B2}, {'g', 0x03B3}, {'d', 0x03B4}, {'e', 0x03B5}, {'q', 0x03B8},
        {'l', 0x03BB}, {'m', 0x03BC}, {'p', 0x03C0}, {'r', 0x03C1}, {'s', 0x03C3}, {'t', 0x03C4},
        {'f', 0x03C6}, {'c', 0x03C7}, {'y', 0x03C8}, {'w', 0x03C9}, {'S', 0x03A3}, {'P', 0x03A0},
        {'W', 0x03A9}, {'D', 0x0394}, {'G', 0x0393}, {'F', 0x03A6},
        {172, 0x2190}, {174, 0x2192}, {214, 0x221A}, {0xB3, 0x2265}, {0xA3, 0x2264}, {0xB9, 0x2260},
        {0xE5, 0x2211}, {0xF2, 0x222B}, {0xA5, 0x221E}, {0xB1, 0x00B1},
        {'1', '1'}, {'+', '+'}, {' ', ' '},
        {0xF070, 0x03C0}, // the private-use form some writers store
        {0x0416, 0x0416}, // not a Symbol code: unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(symbolToUnicode(c.code).unicode(), c.shown) << "code " << int(c.code);
    // The string form maps character by character: m and s become Greek, while the spaces and the
    // equals sign stay.
    EXPECT_EQ(symbolToUnicode(QStringLiteral("m = s")), QString::fromUtf8("μ = σ"));
}

// The header and line form the settings layer wraps around formulated text lines.
QByteArray maakrtfForm(const QStringList& body)
{
    // Font 1 is the Symbol font, font 2 the running text, and \fs20 means 10 points because RTF
    // counts in half points. The blank written before each \par is text, not a delimiter, so every
    // paragraph read from this form ends in a space.
    QByteArray out = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}\r\n"
                     "{\\f2\\froman Times New Roman;}}\r\n"
                     "{\\colortbl\\red0\\green0\\blue0;}\r\n"
                     "\\deflang1033\\pard\\plain\\f2\\fs20\r\n";
    for (const QString& l : body)
        out += encode1252(l) + " \\par\r\n";
    out += "}\r\n";
    return out;
}

TEST(RichAppender, LinesTakeTheNumberedStylesOfTheSheet)
{
    // Each case gives the style numbers asked for and the numbers expected on the finished line.
    // They differ only in the last case, where 9 and -1 both have to end up as style 0.
    const RichStyleSheet sheet = RichStyleSheet::outputWindow();
    QTextDocument doc;
    RichAppender app(doc, sheet);
    struct Case {
        const char* what;
        int textStyle, paraStyle;
        int wantText, wantPara;
        QColor colour;
        bool bold;
        Qt::Alignment align;
    };
    const Case cases[] = {
        {"normal left", 0, 0, 0, 0, QColor(), false, Qt::AlignLeft},
        {"fuchsia centred", 1, 1, 1, 1, QColor(255, 0, 255), false, Qt::AlignHCenter},
        {"blue right", 2, 2, 2, 2, QColor(0, 0, 255), false, Qt::AlignRight},
        {"bold cells", 3, 0, 3, 0, QColor(), true, Qt::AlignLeft},
        {"unknown numbers fall back to style 0", 9, -1, 0, 0, QColor(), false, Qt::AlignLeft},
    };
    for (const Case& c : cases)
        app.paragraph(c.what, c.textStyle, c.paraStyle);
    // A new QTextDocument already holds one empty block. The first paragraph must use it, or the
    // count would be one too high and each line would be compared with the wrong case.
    ASSERT_EQ(doc.blockCount(), static_cast<int>(std::size(cases))) << "the first line fills the empty document";
    QTextBlock b = doc.begin();
    for (const Case& c : cases) {
        ASSERT_EQ(b.text(), c.what);
        const QTextCharFormat f = b.begin().fragment().charFormat();
        EXPECT_EQ(textStyleNumber(f), c.wantText) << c.what;
        EXPECT_EQ(paraStyleNumber(b.blockFormat()), c.wantPara) << c.what;
        EXPECT_EQ(f.fontFamilies().toStringList().value(0), "Arial") << c.what;
        // A format without a foreground has no brush, which is turned into an invalid QColor so
        // that it equals the QColor() of the cases that expect no colour.
        EXPECT_EQ(f.foreground().style() != Qt::NoBrush ? f.foreground().color() : QColor(), c.colour) << c.what;
        EXPECT_EQ(f.fontWeight() >= QFont::Bold, c.bold) << c.what;
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.align) << c.what;
        b = b.next();
    }
    EXPECT_DOUBLE_EQ(RichStyleSheet::surveyDesigner().paraFormat(3).leftMargin(), 200.0) << "tabel100";
}

TEST(RichAppender, TheLineAfterATableStartsRightBelowIt)
{
    // Qt keeps a block after every table. The next line of output has to fill that block instead
    // of adding another one below it.
    const RichStyleSheet sheet = RichStyleSheet::outputWindow();
    QTextDocument doc;
    RichAppender app(doc, sheet);
    app.paragraph(QStringLiteral("before"));
    QTextTable* t = app.table(2, 2);
    ASSERT_NE(t, nullptr);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 2; ++k)
            app.cellParagraph(t, r, k, QStringLiteral("cell"), 0, 0);
    app.paragraph(QStringLiteral("after"), 1, 1);
    app.paragraph(QStringLiteral("last"));
    // The last cursor position lies in the last cell, so the block after it is the first one below
    // the table.
    const QTextBlock na = t->lastCursorPosition().block().next();
    ASSERT_TRUE(na.isValid());
    EXPECT_EQ(na.text(), QStringLiteral("after")) << "no empty line between the table and the next output";
    EXPECT_EQ(paraStyleNumber(na.blockFormat()), 1);
    EXPECT_EQ(textStyleNumber(na.begin().fragment().charFormat()), 1);
    EXPECT_EQ(na.next().text(), QStringLiteral("last"));
    // An empty line written after a table stays.
    QTextTable* t2 = app.table(1, 1);
    app.cellParagraph(t2, 0, 0, QStringLiteral("cell"), 0, 0);
    app.paragraph(QString());
    app.paragraph(QStringLiteral("end"));
    // Here the block below the table is meant to stay empty. The appender must tell a block it has
    // not yet used from one that was filled with an empty line, or "end" would land in this block.
    const QTextBlock leeg = t2->lastCursorPosition().block().next();
    EXPECT_TRUE(leeg.text().isEmpty());
    EXPECT_EQ(leeg.next().text(), QStringLiteral("end"));
    // Laid out in the fonts: the line starts within half a line of the table's end, where an
    // empty paragraph between them would push it a whole line lower.
    doc.setTextWidth(600);
    const QRectF tabel = doc.documentLayout()->frameBoundingRect(t);
    const QRectF regel = doc.documentLayout()->blockBoundingRect(na);
    EXPECT_LT(regel.top() - tabel.bottom(), regel.height() / 2);
}

TEST(RtfReader, ReadsTheFormulatedTestConclusionForm)
{
    // Each entry is the body of one line. The italic group opens in the second line and closes in
    // the fourth, so a format has to carry on across paragraph ends. The byte B5 stands in the
    // normal font and stays the micro sign, while the bytes AC and D6 follow \f1 and become the
    // arrow and the root.
    const QStringList body = {
        "Binomial test",
        "{\\i ",
        "Subject coins",
        "}",
        "",
        "Null hypothesis H{\\sub 0} : \\f1 p \\f0 >= 0.5.",
        "Alternative hypothesis  H{\\sub 1} :  \\f1 p \\f0 < 0.5",
        QString::fromLatin1("Null hypothesis H{\\sub 0} : \xB5 = 6."),
        "The critical region is  ( \\f1 \\'ac\\f0 ;5 ]",
        "\\f1 s \\f0 = 1.5/\\f1 \\'d6\\f0 30 =0.27",
    };
    QTextDocument doc;
    const RtfReadResult r = readRtf(maakrtfForm(body), doc);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const QStringList got = lines(doc).split('\n');
    const QStringList expected = {
        "Binomial test ",
        " ",
        "Subject coins ",
        " ",
        " ",
        QString::fromUtf8("Null hypothesis H0 : π >= 0.5. "),
        QString::fromUtf8("Alternative hypothesis  H1 :  π < 0.5 "),
        QString::fromUtf8("Null hypothesis H0 : µ = 6. "),
        QString::fromUtf8("The critical region is  ( ←;5 ] "),
        QString::fromUtf8("σ = 1.5/√30 =0.27 "),
    };
    EXPECT_EQ(got, expected);

    // The first fragment holding a 0 is the index of H, since formatsOf goes in document order and
    // the 0.5 comes later on that line.
    const auto sub = formatsOf(doc, "0");
    ASSERT_FALSE(sub.empty());
    EXPECT_EQ(sub.front().verticalAlignment(), QTextCharFormat::AlignSubScript);
    const auto subject = formatsOf(doc, "Subject");
    ASSERT_EQ(subject.size(), 1u);
    EXPECT_TRUE(subject.front().fontItalic());
    // From \fs20, twenty half points.
    EXPECT_DOUBLE_EQ(subject.front().fontPointSize(), 10.0);
    EXPECT_EQ(subject.front().fontFamilies().toStringList().value(0), "Times New Roman");
    // The Greek letter keeps the surrounding font; no run asks for the Symbol font.
    for (const QTextCharFormat& f : formatsOf(doc, QString::fromUtf8("π")))
        EXPECT_NE(f.fontFamilies().toStringList().value(0), "Symbol");
}

TEST(RtfReader, SymbolFontRunsBecomeTheLettersTheyShow)
{
    struct Case {
        const char* what;
        QByteArray fonts;
        QByteArray body;
        QString text;
    };
    // A font counts as Symbol either by character set 2, whatever its name, or by the name alone.
    // The two tables test these ways apart.
    const QByteArray symbolCharset = "{\\f0 Arial;}{\\f1\\fcharset2 Wingbats-like;}";
    const QByteArray symbolName = "{\\f0 Arial;}{\\f1 Symbol;}";
    // Code 61552 is F070 in hex, the private-use form of the letter p, hence π; the question mark
    // after it is the fallback and is skipped. The last two cases check that the mapping stops
    // once the end of a group or \plain brings back font 0, so the second letter stays Latin.
    const Case cases[] = {
        {"letters in a symbol character set", symbolCharset, "\\f0 x \\f1 abg\\f0  y", QString::fromUtf8("x αβγ y")},
        {"a font named Symbol", symbolName, "\\f1 S\\f0 x", QString::fromUtf8("Σx")},
        {"escaped byte", symbolCharset, "\\f1\\'b3\\f0 2", QString::fromUtf8("≥2")},
        {"private-use unicode", symbolCharset, "\\f1\\u61552?\\f0 r", QString::fromUtf8("πr")},
        {"group ends the symbol run", symbolCharset, "{\\f1 m}m", QString::fromUtf8("μm")},
        {"plain ends the symbol run", symbolCharset, "\\f1 s\\plain s", QString::fromUtf8("σs")},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        ASSERT_TRUE(readRtf("{\\rtf1\\deff0{\\fonttbl" + c.fonts + "}" + c.body + "}", doc).ok) << c.what;
        EXPECT_EQ(doc.toPlainText().toStdString(), c.text.toStdString()) << c.what;
    }
}

// Formulated conclusions write their arrows and root sign as SYMBOL fields with an empty result.
TEST(RtfReader, SymbolFieldsShowTheCharacterOfTheirCode)
{
    // Builds a field whose result group holds what is passed in. With "\\f1\\fs20" that is
    // formatting and no text, so the character can only come from the code in the instruction. The
    // doubled backslashes reach the reader as escaped ones, which makes \f and \s switches of the
    // field and not RTF words.
    const auto veld = [](const char* code, const char* resultaat) {
        return QByteArray("{{\\field{\\*\\fldinst SYMBOL ") + code + " \\\\f \"Symbol\" \\\\s 10}{\\fldrslt" +
               resultaat + "}}}";
    };
    struct Case {
        const char* what;
        QByteArray body;
        QString text;
    };
    // The code is looked up as Symbol only when the field names that font: 172 gives an arrow, but
    // 65 in Arial gives a plain A. A result that has text wins over the code, so " x" yields x,
    // its blank being the delimiter of \fldrslt. A PAGE field with an empty result leaves nothing
    // behind.
    const Case cases[] = {
        {"left arrow", "( " + veld("172", "\\f1\\fs20") + ";5 ]", QString::fromUtf8("( ←;5 ]")},
        {"right arrow", "[9;" + veld("174", "\\f1\\fs20") + " )", QString::fromUtf8("[9;→ )")},
        {"root", "15/" + veld("214", "\\f1\\fs20") + "25", QString::fromUtf8("15/√25")},
        {"a result is shown as it stands", "a" + veld("174", " x") + "b", QStringLiteral("axb")},
        {"no result at all", QByteArray("a{\\field{\\*\\fldinst SYMBOL 172 \\\\f \"Symbol\"}}b"),
         QString::fromUtf8("a←b")},
        {"another font", QByteArray("a{\\field{\\*\\fldinst SYMBOL 65 \\\\f \"Arial\"}{\\fldrslt }}b"),
         QStringLiteral("aAb")},
        {"not a symbol field", QByteArray("a{\\field{\\*\\fldinst PAGE}{\\fldrslt }}b"), QStringLiteral("ab")},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        ASSERT_TRUE(readRtf("{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}" + c.body + "}", doc).ok)
            << c.what;
        EXPECT_EQ(doc.toPlainText().toStdString(), c.text.toStdString()) << c.what;
    }
    // Saved, the characters are ordinary text.
    QTextDocument doc;
    ASSERT_TRUE(readRtf("{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}x" + veld("214", "\\f1\\fs20") +
                            "4}",
                        doc)
                    .ok);
    // A second reading proves that the root sign was stored as text and does not depend on the
    // field.
    QTextDocument terug;
    ASSERT_TRUE(readRtf(writeRtf(doc), terug).ok);
    EXPECT_EQ(terug.toPlainText(), QString::fromUtf8("x√4"));
    EXPECT_FALSE(writeRtf(doc).contains("SYMBOL"));
}

// The writer leaves control characters out; read, they would make a font or run that reads back
// otherwise. The fixture's font is named NUL + "Symbol": once saved it would turn Latin into Greek.
TEST(RtfReader, ControlCharactersAreNoText)
{
    struct Case {
        const char* what;
        QByteArray rtf;
        QString text;
    };
    // The length 16 is given because the bytes contain a NUL, at which a plain string constructor
    // would stop. The literal is split after \x01 because the compiler would take the following c
    // as one more hex digit. The tab is the one control character that is kept.
    const Case cases[] = {
        {"font name", readFixture("rtf-control-char-font-name.rtf"), QString::fromUtf8("ε")},
        {"raw bytes", QByteArray("{\\rtf1 a\0b\x01" "c\x1f\td}", 16), "abc\td"},
        {"escapes", "{\\rtf1 a\\'00b\\'01c\\u2?d\\tab e}", "abcd\te"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTextDocument doc;
        ASSERT_TRUE(readRtf(c.rtf, doc).ok);
        EXPECT_EQ(doc.toPlainText(), c.text);
        // The text must also be the same after a save, so that nothing dropped in the first
        // reading returns in the second.
        QTextDocument weer;
        ASSERT_TRUE(readRtf(writeRtf(doc), weer).ok);
        EXPECT_EQ(weer.toPlainText(), c.text);
    }
}

TEST(RtfRoundTrip, EveryFeatureSurvivesWritingAndReading)
{
    // The document goes through RTF once and is compared in two ways: its description against the
    // original's, and the RTF of the copy against the first RTF. The second comparison also
    // catches anything the writer would put differently on a second save.
    QTextDocument original;
    test::buildFeatureDocument(original);
    const QByteArray rtf = writeRtf(original);
    QTextDocument back;
    ASSERT_TRUE(readRtf(rtf, back).ok);

    QString want = test::describeDocument(original);
    // RTF has no word for GIF: it is stored as PNG, the same pixels.
    EXPECT_SAME_TEXT(test::describeDocument(back), want);
    EXPECT_SAME_RTF(writeRtf(back), rtf);

    // PNG and JPEG come back byte for byte.
    const auto before = images(original);
    // Each picture is fetched by the name it has in its own document, so the two names need not be
    // equal. The byte comparison stops after three of the four pictures, because one that is
    // stored in another format cannot match.
    const auto after = images(back);
    ASSERT_EQ(before.size(), 4u);
    ASSERT_EQ(after.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pictureBytes(back, after[i].name()), pictureBytes(original, before[i].name())) << "picture " << i;
}

TEST(RtfRoundTrip, StoredFormIsPlainRtfForOtherReaders)
{
    QTextDocument doc;
    test::buildFeatureDocument(doc);
    const QByteArray rtf = writeRtf(doc);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    for (const char* word : {"\\trowd", "\\cellx", "\\clvmgf", "\\clvmrg", "\\clcbpat", "\\pngblip",
                             "\\jpegblip", "\\dibitmap0", "HYPERLINK", "\\pagebb", "{\\*\\pmcontrol", "{\\*\\pmcellprops",
                             "{\\*\\pmtableprops", "{\\*\\pmnogrid}", "\\u307?"})
        EXPECT_TRUE(rtf.contains(word)) << word;
    // Only 7-bit bytes: the text's other characters are escaped.
    for (char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 128) << "raw byte";
    // Greek letters are saved as Unicode text, so the stored form needs no Symbol font.
    EXPECT_FALSE(rtf.contains("Symbol"));
}

// An indented table keeps its indent and its column widths: the row's left edge is written as
// \trleft and the cell edges counted from the page's left, as other readers take them.
TEST(RtfRoundTrip, ATablesLeftIndentAndColumnWidthsSurvive)
{
    // Widths are in pixels and RTF counts in twips, 15 to the pixel. With an indent of 200 the row
    // starts at 3000 and the first cell ends at (200 + 60) * 15 = 3900; without one these are 0
    // and 900.
    for (int indent : {0, 200}) {
        SCOPED_TRACE(indent);
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextTableFormat tf;
        tf.setLeftMargin(indent);
        tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 60), QTextLength(QTextLength::FixedLength, 90)});
        c.insertTable(1, 2, tf);
        const QByteArray rtf = writeRtf(doc);
        EXPECT_TRUE(rtf.contains("\\trleft" + QByteArray::number(indent * 15))) << rtf.toStdString();
        EXPECT_TRUE(rtf.contains("\\cellx" + QByteArray::number((indent + 60) * 15)));
        QTextDocument terug;
        ASSERT_TRUE(readRtf(rtf, terug).ok);
        QTextTable* t = nullptr;
        for (QTextFrame* f : terug.rootFrame()->childFrames())
            if ((t = qobject_cast<QTextTable*>(f)))
                break;
        ASSERT_NE(t, nullptr);
        // The reader has to take the indent off the cell edges again. Otherwise the first column
        // would come back 260 wide instead of 60.
        EXPECT_EQ(t->format().leftMargin(), indent);
        const QList<QTextLength> w = t->format().columnWidthConstraints();
        ASSERT_EQ(w.size(), 2);
        EXPECT_EQ(w[0].rawValue(), 60);
        EXPECT_EQ(w[1].rawValue(), 90);
    }
}

TEST(RtfReader, WordProcessorFileKeepsTextStylesTablePictureAndLink)
{
    // The fixture was not made by this writer, so the reader has to cope with another program's
    // way of putting things. Each kind of formatting is found by a word that carries it.
    QTextDocument doc;
    ASSERT_TRUE(readRtf(readFixture("wordprocessor_table_picture.rtf"), doc).ok);
    const QString text = lines(doc);
    EXPECT_TRUE(text.contains("Results of the survey"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Greek: π and café.")));

    const auto bold = formatsOf(doc, "bold");
    ASSERT_FALSE(bold.empty());
    EXPECT_GE(bold.front().fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatsOf(doc, "italic").front().fontItalic());
    EXPECT_TRUE(formatsOf(doc, "underlined").front().fontUnderline());
    EXPECT_EQ(formatsOf(doc, "blue").front().foreground().color(), QColor(0, 0, 255));
    const auto heading = formatsOf(doc, "Results");
    EXPECT_DOUBLE_EQ(heading.front().fontPointSize(), 24.0);

    bool centred = false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text() == "Centred line")
            centred = b.blockFormat().alignment() & Qt::AlignHCenter;
    EXPECT_TRUE(centred);

    QTextTable* t = firstTable(doc);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 3);
    // The heading covers columns 0 and 1, which is why the next text in the top row is looked up
    // in column 2.
    const QTextTableCell head = t->cellAt(0, 0);
    EXPECT_EQ(head.columnSpan(), 2);
    EXPECT_EQ(head.format().background().color(), QColor(255, 255, 0));
    // Selects from the first to the last position of the cell. The end position belongs to the
    // cell itself, so the text of the next cell is not included.
    auto cellText = [&](int r, int c) {
        QTextCursor cur = t->cellAt(r, c).firstCursorPosition();
        cur.setPosition(t->cellAt(r, c).lastPosition(), QTextCursor::KeepAnchor);
        return cur.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), "Merged heading");
    EXPECT_EQ(cellText(0, 2), "C");
    EXPECT_EQ(cellText(2, 1), "b2");
    EXPECT_GT(head.format().toTableCellFormat().topBorder(), 0);

    const auto pics = images(doc);
    ASSERT_EQ(pics.size(), 1u);
    // Decoding the stored bytes shows that the picture is intact: its size and its first pixel are
    // checked on the image, and the width at which it is shown on the format.
    QImage img;
    ASSERT_TRUE(img.loadFromData(pictureBytes(doc, pics[0].name())));
    EXPECT_EQ(img.size(), QSize(8, 6));
    EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(200, 30, 30));
    EXPECT_DOUBLE_EQ(pics[0].width(), 8.0);

    const auto link = formatsOf(doc, "example");
    ASSERT_FALSE(link.empty());
    EXPECT_TRUE(link.front().isAnchor());
    EXPECT_EQ(link.front().anchorHref(), "https://example.org/page");
}

TEST(RtfReader, WordProcessorFileKeepsListsPageBreakAndJpeg)
{
    QTextDocument doc;
    ASSERT_TRUE(readRtf(readFixture("wordprocessor_lists_pagebreak.rtf"), doc).ok);
    // Finds blocks by their text; of blocks with equal text the last one stays.
    std::map<QString, QTextBlock> byText;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        byText[b.text()] = b;
    // Checked before the lookups below, because operator[] on a map would quietly add an invalid
    // block for a missing text.
    ASSERT_TRUE(byText.count("apples") && byText.count("pears") && byText.count("second step"));
    QTextList* fruit = byText["apples"].textList();
    ASSERT_NE(fruit, nullptr);
    // Both items must belong to the same list object. Two lists with one item each would look
    // alike but number separately.
    EXPECT_EQ(fruit, byText["pears"].textList());
    EXPECT_EQ(fruit->format().style(), QTextListFormat::ListDisc);
    QTextList* steps = byText["second step"].textList();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->format().style(), QTextListFormat::ListDecimal);
    // The number is worked out by Qt from the item's place in its list, so "3." shows that the
    // steps were joined into one list.
    EXPECT_EQ(steps->itemText(byText["third step"]), "3.");

    QTextBlock page;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().startsWith("On a new page"))
            page = b;
    ASSERT_TRUE(page.isValid());
    // The policy is a set of flags, so the bit is tested and not the whole value.
    EXPECT_TRUE(page.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    const auto pics = images(doc);
    ASSERT_EQ(pics.size(), 1u);
    // FF D8 is how every JPEG begins, so the picture was kept in its own format and not converted.
    EXPECT_TRUE(pictureBytes(doc, pics[0].name()).startsWith("\xFF\xD8"));

    EXPECT_EQ(formatsOf(doc, "low").front().verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(formatsOf(doc, "high").front().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_TRUE(formatsOf(doc, "struck").front().fontStrikeOut());
}

TEST(RtfReader, NumberingGoesOnAfterASubList)
{
    // \pndec gives decimal numbers and \pnlcltr small letters, while \pmlistlevel2 puts "sub" one
    // level deeper. The deeper item must not end the outer list, so "two" gets number 2. The
    // paragraph without a list does end it, and "again" starts at 1.
    const QByteArray rtf = "{\\rtf1"
                           "\\pard{\\*\\pn\\pnlvlbody\\pndec}one\\par"
                           "\\pard{\\*\\pn\\pnlvlbody\\pnlcltr}{\\*\\pmlistlevel2}sub\\par"
                           "\\pard{\\*\\pn\\pnlvlbody\\pndec}two\\par"
                           "\\pard plain\\par"
                           "\\pard{\\*\\pn\\pnlvlbody\\pndec}again\\par}";
    QTextDocument doc;
    ASSERT_TRUE(readRtf(rtf, doc).ok);
    std::vector<std::string> numbers;
    // A block outside a list is noted with a dash, so the expected values also show where the
    // numbering is broken off.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        numbers.push_back((b.textList() ? b.textList()->itemText(b) : QString("-")).toStdString() + " " +
                          b.text().toStdString());
    EXPECT_EQ(numbers, (std::vector<std::string>{"1. one", "a. sub", "2. two", "- plain", "1. again"}));
}

TEST(RtfRoundTrip, ForeignFilesAreStableAfterOneReading)
{
    for (const char* name : {"wordprocessor_table_picture.rtf", "wordprocessor_lists_pagebreak.rtf"}) {
        // The first reading may drop or simplify what it finds, so the fixture itself is not
        // compared. From then on nothing may change: the second document must match the first, and
        // its RTF must match the RTF it was read from.
        QTextDocument first;
        ASSERT_TRUE(readRtf(readFixture(name), first).ok);
        const QByteArray once = writeRtf(first);
        QTextDocument second;
        ASSERT_TRUE(readRtf(once, second).ok);
        EXPECT_SAME_TEXT(test::describeDocument(second), test::describeDocument(first)) << name;
        EXPECT_SAME_RTF(writeRtf(second), once) << name;
    }
}

TEST(RichBlock, AssignmentTextFormKeepsHeaderAndDocumentByteForByte)
{
    QTextDocument doc;
    test::buildFeatureDocument(doc);
    RichBlock block;
    // Gives the 40 header bytes different values: 1, 8, 15 and so on, with the last, 274, wrapping
    // to 18. A byte that is shifted or swapped therefore shows up.
    for (int i = 0; i < 40; ++i)
        block.header += static_cast<char>(i * 7 + 1);
    block.document = writeRtf(doc);

    QByteArray image;
    {
        // The stream and the buffer end with this scope, so the bytes are complete before they are
        // read.
        QBuffer buf(&image);
        buf.open(QIODevice::WriteOnly);
        BinaryStream out(buf);
        writeRichBlock(out, block, 40);
    }
    QBuffer in(&image);
    in.open(QIODevice::ReadOnly);
    BinaryStream s(in);
    // The header size is not stored in the block, so reading has to use the same 40 as writing.
    const RichBlock read = readRichBlock(s, 40);
    EXPECT_EQ(read.header, block.header);

    QTextDocument loaded;
    ASSERT_TRUE(readRtf(read.document, loaded).ok);
    QByteArray again;
    {
        QBuffer buf(&again);
        buf.open(QIODevice::WriteOnly);
        BinaryStream out(buf);
        // Writes the header and document that were just read, so equal images show that neither
        // the block nor the RTF inside it changes on a save.
        writeRichBlock(out, RichBlock{read.header, writeRtf(loaded)}, 40);
    }
    EXPECT_EQ(again, image);
}

TEST(RichBlock, EmptyAndShortBlocks)
{
    QByteArray image;
    {
        QBuffer buf(&image);
        buf.open(QIODevice::WriteOnly);
        BinaryStream out(buf);
        writeRichBlock(out, RichBlock{}, 40);
    }
    // The length takes 4 bytes and the header 40, which makes 44. The block's header was empty, so
    // the writer has to fill it up with zeros to the fixed size.
    EXPECT_EQ(image, QByteArray(44, '\0')) << "an empty text is the length and the 40 header bytes";

    // Byte 0 is part of the length. With too few bytes behind it the reader has to throw, not
    // return a shorter document.
    QByteArray claimsMore = image;
    claimsMore[0] = 100; // says 100 document bytes, holds none
    QBuffer in(&claimsMore);
    in.open(QIODevice::ReadOnly);
    BinaryStream s(in);
    EXPECT_THROW(readRichBlock(s, 40), StreamError);
}

TEST(RtfReader, RefusesWhatIsNoRtf)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {{"empty", {}}, {"plain text", "hello"}, {"other format", "\x89PNG\r\n"}, {"brace only", "{"}};
    for (const Case& c : cases) {
        QTextDocument doc;
        // The old text shows that a refused input still empties the document: the caller gets an
        // error message and no leftovers from before.
        doc.setPlainText("old");
        const RtfReadResult r = readRtf(c.bytes, doc);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(r.error.isEmpty()) << c.what;
        EXPECT_TRUE(doc.isEmpty()) << c.what;
    }
}

TEST(RtfReader, MalformedInputGivesWhatCouldBeRead)
{
    struct Case {
        const char* what;
        QByteArray rtf;
        QString text;
    };
    const Case cases[] = {
        {"missing closing brace", "{\\rtf1 one\\par two", "one\ntwo"},
        {"stray closing brace ends the document", "{\\rtf1 one}} two}", "one"},
        {"unknown words and destinations", "{\\rtf1 {\\*\\unknown skipped}\\foo kept\\par}", "kept"},
        {"unicode with skipped fallback", "{\\rtf1\\uc1 a\\u8364?b\\u20320?c\\uc0\\u-3d}", QString::fromUtf8("a€b你c\uFFFDd")},
        {"hex at the end", "{\\rtf1 x\\'4", "x"},
        {"huge number", "{\\rtf1\\fs99999999999999999 big \\li-99999999999 text}", "big text"},
        {"binary data skipped", "{\\rtf1 a\\bin3 {}}b}", "ab"},
        {"binary data inside a skipped group", "{\\rtf1 a{\\*\\unknown\\bin2 }}}b}", "ab"},
        {"binary claim beyond end", "{\\rtf1 a\\bin999999999 xyz}", "a"},
        {"cell without table definition", "{\\rtf1 a\\cell b\\cell\\row after\\par}", "a\nb\nafter"},
        {"hidden text", "{\\rtf1 shown {\\v hidden}\\par}", "shown"},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        EXPECT_TRUE(readRtf(c.rtf, doc).ok) << c.what;
        // Object characters are removed and the ends trimmed, so the cases compare only the
        // readable text and not the empty paragraph a final \par may leave.
        QString text = doc.toPlainText();
        text.replace(QChar(0xFFFC), QString());
        EXPECT_EQ(text.trimmed(), c.text) << c.what;
    }
}

TEST(RtfReader, DeepNestingIsSkippedNotFollowed)
{
    // A reader that called itself for each brace would need 200000 levels of stack here. The group
    // has to be skipped as a whole and counted in skippedGroups, while the reading itself still
    // succeeds. The two blanks in the expected text are those on either side of the group.
    QByteArray rtf = "{\\rtf1 before ";
    rtf += QByteArray(200000, '{') + "deep" + QByteArray(200000, '}');
    rtf += " after}";
    QTextDocument doc;
    const RtfReadResult r = readRtf(rtf, doc);
    EXPECT_TRUE(r.ok);
    EXPECT_GT(r.skippedGroups, 0);
    EXPECT_EQ(doc.toPlainText(), "before  after");
}

TEST(RtfReader, TableWithRaggedRowsAndBadMergesStaysATable)
{
    // The second row defines two cells but fills four. Its first cell asks to merge with a left
    // neighbour that does not exist, and its second to continue a vertical merge that the row
    // above never started. The result must still be one table of two rows with the text after it
    // outside the cells.
    const QByteArray rtf =
        "{\\rtf1\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl a\\cell b\\cell c\\cell\\row"
        "\\trowd\\clmrg\\cellx1500\\clvmrg\\cellx3000\\intbl d\\cell e\\cell f\\cell g\\cell\\row"
        "\\pard after\\par}";
    QTextDocument doc;
    ASSERT_TRUE(readRtf(rtf, doc).ok);
    QTextTable* t = firstTable(doc);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_GE(t->columns(), 3);
    EXPECT_TRUE(doc.toPlainText().contains("after"));
    // What was read can be written and read again.
    QTextDocument again;
    EXPECT_TRUE(readRtf(writeRtf(doc), again).ok);
    // Compares the second save with the first, so the repaired table has to be stable once it is
    // written.
    EXPECT_SAME_RTF(writeRtf(again), writeRtf(doc));
}

// Found by fuzzing: cells made up past the last boundary the reader takes came back merged into
// one column after a save, moving the text of a row into other cells.
TEST(RtfReader, CellsBeyondTheWidestPageKeepTheirColumnsThroughASave)
{
    // The outcome of the first reading is the measure, not the file. Comparing descriptions finds
    // cells that moved, and the plain text finds words that changed place.
    QTextDocument first;
    ASSERT_TRUE(readRtf(readFixture("rtf-cells-past-the-page.rtf"), first).ok);
    QTextDocument second;
    ASSERT_TRUE(readRtf(writeRtf(first), second).ok);
    EXPECT_SAME_TEXT(test::describeDocument(second), test::describeDocument(first));
    EXPECT_EQ(second.toPlainText(), first.toPlainText());
}

// A few thousand damaged copies of real documents: the reader must finish each one, and what it
// made must be writable and readable again.
TEST(RtfReader, SurvivesMutatedDocuments)
{
    // Two files from elsewhere and one from this writer, so that the pm words of the stored form
    // are damaged as well.
    std::vector<QByteArray> seeds = {readFixture("wordprocessor_table_picture.rtf"),
                                     readFixture("wordprocessor_lists_pagebreak.rtf")};
    QTextDocument feature;
    test::buildFeatureDocument(feature);
    seeds.push_back(writeRtf(feature));
    // Whole control words are inserted because random bytes would seldom form one. They include
    // structure out of place, such as a row end without a row or a negative cell edge.
    static const char* const tokens[] = {"{", "}", "\\", "\\par", "\\cell", "\\row", "\\trowd", "\\cellx-5",
                                         "\\clvmrg", "\\clmrg", "\\intbl", "\\pict", "\\bin", "\\u-1", "\\'",
                                         "{\\*", "\\f1", "\\ls9", "\\fldrslt", "\\*\\pmcontrol", "\\uc9", "\\page"};
    // The fixed seed repeats the same sequence on each run, so the input number in a failure
    // message can be traced again.
    std::mt19937 gen(16);
    for (int i = 0; i < 3000; ++i) {
        // A copy is damaged, and the seeds stay whole for the next rounds.
        QByteArray data = seeds[i % seeds.size()];
        const int edits = 1 + static_cast<int>(gen() % 8);
        // Between 1 and 8 edits are made. A truncation or removal can leave no bytes, and then the
        // loop has to stop, as the next position is taken modulo the size.
        for (int e = 0; e < edits && !data.isEmpty(); ++e) {
            const qsizetype at = gen() % data.size();
            // The edits are: overwrite one byte, insert a word, remove up to 64 bytes, cut off the
            // rest, or repeat a piece of up to 199 bytes elsewhere.
            switch (gen() % 5) {
            case 0: data[at] = static_cast<char>(gen() % 256); break;
            case 1: data.insert(at, tokens[gen() % std::size(tokens)]); break;
            case 2: data.remove(at, 1 + gen() % 64); break;
            case 3: data.truncate(at); break;
            case 4: data.insert(at, data.mid(gen() % data.size(), gen() % 200)); break;
            }
        }
        QTextDocument doc;
        // The result is not checked, because a damaged input may rightly be refused. What counts
        // is that the call returns and that the document it leaves, even an empty one, can be
        // written as RTF that reads well.
        readRtf(data, doc);
        QTextDocument again;
        ASSERT_TRUE(readRtf(writeRtf(doc), again).ok) << "input " << i;
    }
}

} // namespace
} // namespace pm
