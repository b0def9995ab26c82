// Texts with characters Windows-1252 lacks: every counted text keeps its length word right, the
// file reads back whole, and the user hears once what was lost.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/fixedtext.h"
#include "core/streamfields.h"
#include "datasetfixture.h"
#include "recordbytes.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

QByteArray le32(std::int32_t v) { return Bytes().i32(v); }
QByteArray le16(std::int16_t v) { return Bytes().i16(v); }

// Texts the code page cannot hold whole, and what a file gives back for them.
struct Lossy {
    const char* name;
    QString text;
    // Has one question mark for a lost character, not one for each UTF-16 unit: an emoji is two
    // units and gives one mark. A combining accent is a character of its own, so the plain e stays
    // in front of its mark.
    QString back;
};
// The order matters: ManyLossesAreToldOnceWithTheFirst puts rows 0 to 2 in the names of the cases
// and row 3 in the file information, and expects the text of row 0 in its message.
const Lossy lossy[] = {
    {"emoji", QStringLiteral("emoji \U0001F600"), QStringLiteral("emoji ?")},
    {"combining accent", QStringLiteral("cafe\u0301"), QStringLiteral("cafe?")},
    {"right-to-left override", QStringLiteral("\u202Eabc"), QStringLiteral("?abc")},
    {"Cyrillic", QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442"), QStringLiteral("??????")},
    {"Polish and Turkish", QStringLiteral("\u0141\u00F3d\u017A \u0130stanbul"), QStringLiteral("?\u00F3d? ?stanbul")},
    {"Chinese and emoji pairs", QStringLiteral("\u4E2D\U0001F600\U0001F600x"), QStringLiteral("???x")},
};

} // namespace

// Each form writes the lossy text and then "after" into one stream, and reads both back with its
// own reader. A length word that counted the UTF-16 text instead of the bytes would make the
// second field start at the wrong place.
TEST(LostCharacters, EveryCountedTextReadsBackWithItsLostCharactersAsQuestionMarks)
{
    struct Form {
        const char* name;
        std::function<void(BinaryStream&, const QString&)> write;
        std::function<QString(BinaryStream&)> read;
    };
    // A writer has to be paired with the reader of the same layout. The list forms join their
    // items with | and keep the lossy text in front, as in "emoji ?|ok", which is why the checks
    // below compare only the start.
    const Form forms[] = {
        {"short text", [](BinaryStream& s, const QString& t) { schrijfkortetekst(s, t); },
         [](BinaryStream& s) { return leeskortetekst(s); }},
        {"zero-ended text", [](BinaryStream& s, const QString& t) { schrijfpchar(s, t); },
         [](BinaryStream& s) { return leespchar(s).value_or(QString()); }},
        {"long text", [](BinaryStream& s, const QString& t) { schrijftekst(s, t); },
         [](BinaryStream& s) { return leestekst(s); }},
        {"text list", [](BinaryStream& s, const QString& t) { schrijftekstlijst(s, {t, t}); },
         [](BinaryStream& s) { return leestekstlijst(s).join('|'); }},
        {"first list layout", [](BinaryStream& s, const QString& t) { schrijflijst({t, QStringLiteral("ok")}, s); },
         [](BinaryStream& s) {
             QStringList l;
             leeslijst(s, l);
             return l.join('|');
         }},
        {"second list layout", [](BinaryStream& s, const QString& t) { schrijflijst2({t, QStringLiteral("ok")}, s); },
         [](BinaryStream& s) {
             QStringList l;
             leeslijst2(s, l);
             return l.join('|');
         }},
        {"fixed field", [](BinaryStream& s, const QString& t) { schrijfvasttekst(s, t, 21); },
         [](BinaryStream& s) { return leesvasttekst(s, 21); }},
    };
    for (const Form& f : forms) {
        for (const Lossy& c : lossy) {
            SCOPED_TRACE(std::string(f.name) + ", " + c.name);
            QByteArray image;
            int verloren = 0;
            {
                // The inner block closes the buffer before image is read, so the count of lost
                // texts has to be taken while the stream still exists.
                QBuffer buf(&image);
                buf.open(QIODevice::WriteOnly);
                BinaryStream s(buf);
                f.write(s, c.text);
                f.write(s, QStringLiteral("after"));
                verloren = s.lostTexts();
            }
            // At least one, because the text list form writes the same text twice and so loses
            // two.
            EXPECT_GE(verloren, 1);
            Reader r(image);
            const QString eerst = f.read(r.s);
            const QString dan = f.read(r.s);
            EXPECT_TRUE(eerst.startsWith(c.back)) << eerst.toStdString();
            EXPECT_TRUE(dan.startsWith(QStringLiteral("after"))) << "the next field is read where it was written";
            EXPECT_TRUE(r.s.atEnd());
        }
    }
}

TEST(LostCharacters, LengthWordsCountTheBytesWritten)
{
    // Eight UTF-16 units but seven bytes in the file, so a length taken from the wrong text shows
    // as one too many.
    const QString emoji = QStringLiteral("emoji \U0001F600");
    // The length 8 is the 7 bytes and the closing zero. The size is passed to QByteArray because
    // the text would otherwise end at that zero.
    EXPECT_EQ(written([&](BinaryStream& s) { schrijfpchar(s, emoji); }).toHex(),
              (le32(8) + QByteArray("emoji ?\0", 8)).toHex());
    // No closing zero and no length byte, so the word is the bare 7.
    EXPECT_EQ(written([&](BinaryStream& s) { schrijftekst(s, emoji); }).toHex(),
              (le32(7) + QByteArray("emoji ?")).toHex());
    // The word counts the length byte too: 1 + 7 = 8. The literal is split after \x07 because the
    // e of emoji is a hexadecimal digit and would join the escape.
    EXPECT_EQ(written([&](BinaryStream& s) { schrijfkortetekst(s, emoji); }).toHex(),
              (le32(8) + QByteArray("\x07" "emoji ?")).toHex());
    // The number of items comes first, then a 16-bit word of 8 that again includes the length
    // byte.
    EXPECT_EQ(written([&](BinaryStream& s) { schrijflijst({emoji}, s); }).toHex(),
              (le32(1) + le16(8) + QByteArray("\x07" "emoji ?")).toHex());
    // The second layout has no length byte, so its word is 7.
    EXPECT_EQ(written([&](BinaryStream& s) { schrijflijst2({emoji}, s); }).toHex(),
              (le32(1) + le16(7) + QByteArray("emoji ?")).toHex());
    // A fixed field has no length word: the length byte, 7 bytes of text and 2 zeros fill its 10
    // bytes.
    EXPECT_EQ(written([&](BinaryStream& s) { schrijfvasttekst(s, emoji, 10); }).toHex(),
              QByteArray("\x07" "emoji ?\0\0", 10).toHex());
}

TEST(LostCharacters, CutsCountCharactersNotHalvesOfAPair)
{
    const QString pair = QStringLiteral("\U0001F600");
    struct Case {
        const char* name;
        QString text;
        QByteArray image;
    };
    // The limit of 255 counts bytes in the file, not UTF-16 units. In the first case 254 letters
    // and one mark make 255 and the y falls off; the word is 256 with the length byte. The 200
    // emoji are 400 units but only 200 bytes, so nothing is cut.
    const Case cases[] = {
        {"254 letters and an emoji fill the short text", QString(254, 'x') + pair + "y",
         le32(256) + QByteArray(1, '\xFF') + QByteArray(254, 'x') + "?"},
        {"200 emoji are 200 bytes", pair.repeated(200), le32(201) + QByteArray(1, '\xC8') + QByteArray(200, '?')},
        {"300 emoji are cut to 255", pair.repeated(300), le32(256) + QByteArray(1, '\xFF') + QByteArray(255, '?')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(written([&](BinaryStream& s) { schrijfkortetekst(s, c.text); }).toHex(), c.image.toHex());
    }
    // The oldest layout's 255 bytes fit neither of its forms, whatever the characters were.
    const QByteArray lang = written([&](BinaryStream& s) { schrijflijst({pair.repeated(255)}, s); });
    // At 255 characters the item has no length byte; the word 256 counts the text and a closing
    // zero instead.
    EXPECT_EQ(lang.toHex(), (le32(1) + le16(256) + QByteArray(255, '?') + QByteArray(1, '\0')).toHex());
    // A text a case holds is 255 units long at most, and never ends in half a pair.
    EXPECT_EQ(casetekst(QString(254, 'x') + pair), QString(254, 'x'));
    // 253 letters and the pair are exactly 255 units, so the pair stays and yz is cut. After 254
    // letters the pair would end at unit 256, so it is dropped whole.
    EXPECT_EQ(casetekst(QString(253, 'x') + pair + "yz"), QString(253, 'x') + pair);
    EXPECT_EQ(casetekst(QString(300, 'x')), QString(255, 'x'));
}

TEST(LostCharacters, TheStreamCountsTextsAndNamesTheInnermostPlace)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    // The accented e and the euro sign are both in Windows-1252, so nothing is lost yet and the
    // place offered next is ignored.
    schrijftekst(s, QStringLiteral("caf\u00e9 \u20ac"));
    s.placeLostText([] { return QStringLiteral("too early"); });
    EXPECT_FALSE(s.lostText());
    EXPECT_TRUE(s.firstLostPlace().isEmpty());

    schrijftekst(s, QStringLiteral("\u0141\u00F3d\u017A"));
    schrijftekst(s, QStringLiteral("\u041F\u0440\u0438"));
    int gevraagd = 0;
    // The first place offered after a loss is kept, so when nested writers offer theirs from the
    // inside outward the innermost wins. The later function is not even called, which gevraagd
    // shows by staying at 1.
    s.placeLostText([&] {
        ++gevraagd;
        return QStringLiteral("inner");
    });
    s.placeLostText([&] {
        ++gevraagd;
        return QStringLiteral("outer");
    });
    EXPECT_EQ(s.lostTexts(), 2) << "texts are counted, not characters";
    EXPECT_EQ(s.firstLostText(), QStringLiteral("\u0141\u00F3d\u017A"));
    EXPECT_EQ(s.firstLostPlace(), "inner");
    EXPECT_EQ(gevraagd, 1);
    // Clearing also forgets the first text and its place, so the next loss starts afresh.
    s.clearLostText();
    EXPECT_EQ(s.lostTexts(), 0);
    schrijftekst(s, QStringLiteral("\u4E2D"));
    s.placeLostText([] { return QStringLiteral("again"); });
    EXPECT_EQ(s.firstLostPlace(), "again");
    EXPECT_EQ(s.firstLostText(), QStringLiteral("\u4E2D"));
}

TEST(LostCharacters, TheMessageQuotesTheStartOfTheFirstTextSafely)
{
    struct Case {
        const char* name;
        QString text;
        QString place;
        QString message;
    };
    const QString emoji = QStringLiteral("\U0001F600");
    // The override and the line break become question marks in the message, while a letter the
    // file cannot hold is still quoted as it was typed. In the second case the 40 characters are
    // 39 letters and one emoji of two units, which must not be cut in half.
    const Case cases[] = {
        {"override and line break shown as the file holds them", QStringLiteral("\u202Eab\r\ncd\u0141"),
         QStringLiteral("question \"\u202Eq\""), QStringLiteral(". The first is \"?ab??cd\u0141\" (question \"?q\").")},
        {"a long text is cut after 40 characters", QString(39, 'x') + emoji + "yz",
         QString(), ". The first is \"" + QString(39, 'x') + emoji + "...\"."},
        {"no place named", QStringLiteral("\u0141\u00F3d\u017A"), QString(),
         QStringLiteral(". The first is \"\u0141\u00F3d\u017A\".")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        BinaryStream s(buf);
        schrijftekst(s, c.text);
        // A second lossy text, so that the count is 2 and the quoted text is shown to be the
        // first, not the last.
        schrijftekst(s, emoji);
        if (!c.place.isEmpty())
            s.placeLostText([&] { return c.place; });
        ScriptedDialogs d;
        meldverlorenteksten(s, "a.mrk");
        ASSERT_EQ(d.shown().size(), 1u);
        EXPECT_TRUE(d.lastText().startsWith("The file a.mrk is saved, but 2 texts held")) << d.lastText().toStdString();
        EXPECT_TRUE(d.lastText().endsWith(c.message)) << d.lastText().toStdString();
    }
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    BinaryStream schoon(buf);
    schrijftekst(schoon, QStringLiteral("caf\u00e9"));
    ScriptedDialogs d;
    meldverlorenteksten(schoon, "a.mrk");
    EXPECT_TRUE(d.shown().empty());
}

namespace {

// Every text form of a data set: names, a description, labels, options, a short text, a memo
// and the file information, all in the code page.
std::unique_ptr<tsetup> klas()
{
    // The tests below pick variables by position, so their order has to stay: 0 Length, 1 Smoker,
    // 2 Name, 3 Sports, 4 Note.
    auto set = std::make_unique<tsetup>();
    // The reference is used again after more variables are added, which relies on the set not
    // moving a variable it holds.
    tvariabele& lengte = voegvariabeletoe(*set, "Length", soortNumber, 1);
    lengte.omschrijving = "Length in cm";
    voegvariabeletoe(*set, "Smoker", soortLabel);
    tvariabele& naam = voegvariabeletoe(*set, "Name", soortText);
    tvariabele& sport = voegvariabeletoe(*set, "Sports", soortMultiple);
    sport.indeling().opties.voegtoe(QChar('1'), "Football");
    tvariabele& memo = voegvariabeletoe(*set, "Note", soortMemo);
    const char* namen[] = {"Ann", "Bob", "Cor"};
    for (int i = 0; i < 3; ++i) {
        tpersoon& p = set->nieuwpersoon();
        zetreeel(*set, lengte, p, 150.5L + i);
        // Gives 1, 2, 1, which is shown as Yes, No, Yes. Sports is not filled in, hence the empty
        // column in the expected values.
        zetgeheel(*set, set->variabelen()[1], p, 1 + i % 2);
        zettekst(*set, naam, p, namen[i]);
        zettekst(*set, memo, p, QStringLiteral("line one\r\nline two"));
    }
    set->informatie = {"Class 3b"};
    return set;
}

} // namespace

TEST(LostCharacters, ADataSetIsSavedReadBackWholeAndTheFirstLossIsNamed)
{
    const QString emoji = QStringLiteral("emoji \U0001F600");
    const QString cyrillisch = QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442");
    struct Case {
        const char* name;
        // Makes exactly one text lossy, so that the warning must speak of 1 text.
        std::function<void(tsetup&)> change;
        const char* place;
        // The values of the cases as read back. Empty when the change touches no such value; the
        // result must then equal that of an unchanged klas().
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"short text of the second case",
         [&](tsetup& s) { zettekst(s, s.variabelen()[2], s.personen()[1], emoji); }, "variable Name, case 2",
         {"150.5|Yes|Ann||line one\r\nline two", "151.5|No|emoji ?||line one\r\nline two",
          "152.5|Yes|Cor||line one\r\nline two"}},
        {"memo of the third case",
         [&](tsetup& s) {
             // Several lost characters spread over two lines still count as one text.
             zettekst(s, s.variabelen()[4], s.personen()[2], cyrillisch + "\r\ncafe\u0301 \u202Eabc");
         },
         "variable Note, case 3",
         {"150.5|Yes|Ann||line one\r\nline two", "151.5|No|Bob||line one\r\nline two",
          "152.5|Yes|Cor||??????\r\ncafe? ?abc"}},
        {"a label", [&](tsetup& s) { s.variabelen()[1].indeling().labels.voegtoe(3, cyrillisch); },
         "variable Smoker", {}},
        {"a description", [&](tsetup& s) { s.variabelen()[0].omschrijving = "cafe\u0301"; }, "variable Length", {}},
        {"the file information", [&](tsetup& s) { s.informatie.append("\u202Eabc"); }, "the file information", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString naam = dir.filePath("klas.kws");
        auto set = klas();
        c.change(*set);
        ScriptedDialogs dialogs;
        set->bewaar(naam);
        // The warning comes first and the message that the file is saved second, so a loss does
        // not stop the save.
        ASSERT_EQ(dialogs.shown().size(), 2u);
        const tmelding& m = dialogs.shown()[0];
        EXPECT_EQ(m.soort, mtWarning);
        EXPECT_TRUE(m.tekst.contains("1 text ")) << m.tekst.toStdString();
        EXPECT_TRUE(m.tekst.contains(naam));
        EXPECT_TRUE(m.tekst.contains(QStringLiteral("(") + c.place + ")")) << m.tekst.toStdString();
        EXPECT_FALSE(m.tekst.contains(QChar(0x202E))) << "the override would turn the message around";
        EXPECT_EQ(dialogs.lastText(), "The file  " + naam + " is saved on disk");

        auto terug = tsetup::leesbestand(naam);
        ASSERT_EQ(dialogs.shown().size(), 2u) << "read without a complaint";
        ASSERT_EQ(terug->personen().Count(), 3);
        if (!c.shown.empty())
            EXPECT_EQ(toonwaarden(*terug), c.shown);
        else
            EXPECT_EQ(toonwaarden(*terug), toonwaarden(*klas()));
        EXPECT_EQ(terug->variabelen()[1].indeling().labels.geeflabel(2), "No");
    }
}

TEST(LostCharacters, ManyLossesAreToldOnceWithTheFirst)
{
    QTemporaryDir dir;
    const QString naam = dir.filePath("klas.kws");
    auto set = klas();
    for (int i = 0; i < 3; ++i)
        zettekst(*set, set->variabelen()[2], set->personen()[i], lossy[i].text);
    set->informatie.append(lossy[3].text);
    ScriptedDialogs dialogs;
    set->bewaaroud(naam);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    // Four is the three names and the added line of file information; the place named belongs to
    // the first.
    EXPECT_EQ(dialogs.shown()[0].tekst,
              "The file " + naam + " is saved, but 4 texts held characters that the file cannot hold; they are "
              "saved as \"?\". The first is \"emoji \U0001F600\" (variable Name, case 1).");
    auto terug = tsetup::leesbestand(naam);
    ASSERT_EQ(terug->personen().Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(toon(*terug, terug->variabelen()[2], terug->personen()[i]), lossy[i].back);
    EXPECT_EQ(terug->informatie.last(), lossy[3].back);

    // A save without a loss says only that it saved.
    ScriptedDialogs schoon;
    // Overwrites the earlier file; its message goes to schoon, the recorder made last.
    klas()->bewaar(naam);
    ASSERT_EQ(schoon.shown().size(), 1u);
    EXPECT_EQ(schoon.shown()[0].soort, mtInformation);
}

TEST(LostCharacters, TheOneCaseFileOfAnEmojiText)
{
    auto set = std::make_unique<tsetup>();
    tvariabele& naam = voegvariabeletoe(*set, "Name", soortText);
    zettekst(*set, naam, set->nieuwpersoon(), QStringLiteral("emoji \U0001F600"));
    const QByteArray image = written([&](BinaryStream& s) { set->store(s); });
    // The length is 7 bytes and a closing zero, as schrijfpchar writes it. Counting the 8 UTF-16
    // units and a zero would give the 9 ruled out below.
    const QByteArray tekst = le32(8) + QByteArray("emoji ?\0", 8);
    EXPECT_TRUE(image.contains(tekst)) << image.toHex().toStdString();
    EXPECT_FALSE(image.contains(le32(9) + "emoji ?")) << "the length of the UTF-16 text";
    Reader r(image);
    bool ok = false;
    auto terug = tsetup::load(r.s, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(toon(*terug, terug->variabelen()[0], terug->personen()[0]), "emoji ?");
}
