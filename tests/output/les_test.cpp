/*
 * Checks how lesson files turn into a tree of questions and how typed answers are judged. The
 * Lesbestand tests build bytes with Lesschrijver, write them to a temporary directory or serve
 * them from a loopback server, and load them through tles, so writer and loader must agree on the
 * layout field by field. ScriptedDialogs records the messages, which lets a test tell a silent
 * load from a reported refusal. The AnswerRules tests need no file: they run tables of cases
 * through the comparison functions and then controleer() on a question built by hand.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/setup.h"
#include "lesschrijver.h"
#include "loopbackserver.h"
#include "output/les.h"
#include "testsupport.h"

using namespace pm;
using lesson::tquestion;
using test::Lesschrijver;
using test::Lesvraag;

namespace {

// Root > A (> A1 > A1a, A2), B: three levels below the root.
Lesvraag boom()
{
    // Tests look these nodes up by position in the loaded list: A at 0, A1 at 1, A1a at 2, A2 at
    // 3, B at 4. Adding or moving a node shifts those indexes and changes the count of 5 that
    // several tests expect.
    Lesvraag a1{.naam = "A1", .kinderen = {Lesvraag{.naam = "A1a", .pagina = "{\\rtf1 a1a}"}}};
    Lesvraag a{.naam = "A", .pagina = "{\\rtf1 a}", .kleur = 0x123456,
               .kinderen = {a1, Lesvraag{.naam = "A2", .controleerbaar = false}}};
    return Lesvraag{.naam = "wortel", .kinderen = {a, Lesvraag{.naam = "B", .soort = 4}}};
}

// The root is not among these names, because the loader keeps it apart in startvraag.
QStringList namen(const tles& l)
{
    QStringList n;
    for (const tquestion* v : l.vragenlijst) n << v->naam;
    return n;
}

// GoogleTest builds a new fixture for each test, so tests share no directory and may reuse the
// same file name.
class Lesbestand : public ::testing::Test {
protected:
    QString schrijf(const QByteArray& bytes, const QString& naam = QStringLiteral("les.les"))
    {
        const QString pad = map.filePath(naam);
        QFile f(pad);
        // ASSERT_TRUE cannot be used here: it returns without a value, and this function returns a
        // path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Leaving the function destroys the QFile, which flushes and closes it before the loader
        // opens the path.
        return pad;
    }
    QTemporaryDir map;
};

} // namespace

TEST_F(Lesbestand, TreeReadsInTreeOrderWithEveryField)
{
    test::ScriptedDialogs dialogs;
    const QString pad = schrijf(Lesschrijver(11).bestand(boom()));
    const auto l = tles::laadvanbestand(pad);
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_TRUE(l->startvraag);
    // The file calls its root "wortel", so this name comes from the loader and not from the bytes.
    EXPECT_EQ(l->startvraag->naam, "Startvraag");
    EXPECT_EQ(namen(*l), (QStringList{"A", "A1", "A1a", "A2", "B"})) << "each node before its children";
    const tquestion& a = *l->vragenlijst[0];
    EXPECT_EQ(a.inhoud.inhoud, "{\\rtf1 a}");
    // The second copy of the page is what a question can go back to after the pupil has changed
    // the first.
    EXPECT_EQ(a.origineel.inhoud, a.inhoud.inhoud);
    EXPECT_EQ(a.kleur, 0x123456);
    EXPECT_TRUE(a.controleerbaar);
    EXPECT_FALSE(l->vragenlijst[3]->controleerbaar);
    EXPECT_EQ(l->vragenlijst[4]->soort, 4);
    EXPECT_EQ(a.extra, 7);
    // A question without a keuzeaantal is written with count 0, which must read as no list at all,
    // not as an empty one.
    EXPECT_FALSE(a.keuzes.has_value());
    for (const tquestion* v : l->vragenlijst) EXPECT_TRUE(v->nieuw);
    EXPECT_TRUE(l->vragenlijst[1]->inhoud.leeg()) << "length 0 is an empty page";

    EXPECT_EQ(l->bestandsnaam, pad);
    EXPECT_EQ(l->pad, map.path());
    EXPECT_EQ(l->lettertype1.naam, "Arial");
    EXPECT_EQ(l->lettertype2.naam, "Times New Roman");
    EXPECT_EQ(l->lettertype2.kleur, 0x0000FF);
    // The writer stores 101 to 119, with 5 in place of 118, and value i belongs at index i - 1.
    // Index 13 therefore holds 114, but index 12 holds 117 where plain order would have left 113.
    EXPECT_EQ(l->opmaak.waarden[0], 101);
    EXPECT_EQ(l->opmaak.waarden[12], 117) << "the 4th of values 14 to 19 lands on value 13";
    EXPECT_EQ(l->opmaak.waarden[13], 114);
    EXPECT_EQ(l->opmaak.waarden[17], 185) << "a 5th value below 10 becomes 185";
    EXPECT_EQ(l->opmaak.waarden[18], 119);
    EXPECT_EQ(l->opmaak.vlag1, 3);
    EXPECT_EQ(l->opmaak.vlag2, 0);
}

TEST_F(Lesbestand, VersionGates)
{
    // Two limits are tried from both sides: extra is kept from version 9 on, and the closing flag
    // byte exists from version 11 on. Without that byte vlag2 must come out as 1, while the
    // version 11 file stores 0.
    struct Geval {
        std::int32_t versie;
        bool extrabewaard;
        std::uint8_t vlag2;
    } gevallen[] = {{8, false, 1}, {9, true, 1}, {10, true, 1}, {11, true, 0}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.versie);
        const auto l = tles::laadvanbestand(schrijf(Lesschrijver(g.versie).bestand(boom())));
        ASSERT_EQ(l->vragenlijst.size(), 5u);
        // The writer stores extra at every version, so at version 8 the loader must still step
        // over its four bytes and report 0. If it did not, the children that follow would be read
        // from the wrong place.
        EXPECT_EQ(l->startvraag->extra, g.extrabewaard ? 7 : 0);
        for (const tquestion* v : l->vragenlijst) EXPECT_EQ(v->extra, g.extrabewaard ? 7 : 0);
        EXPECT_EQ(l->opmaak.vlag2, g.vlag2);
    }
}

TEST_F(Lesbestand, ChoiceCountsAndSecondNames)
{
    Lesvraag w;
    // The stored count is one more than the number of texts: 0 means no list, 1 an empty list, and
    // 3 is followed by the two texts "x" and "y". The last node has an empty first name, so its
    // second name has to take over.
    w.kinderen = {Lesvraag{.naam = "nul", .keuzeaantal = 0},
                  Lesvraag{.naam = "een", .keuzeaantal = 1},
                  Lesvraag{.naam = "drie", .keuzeaantal = 3, .keuzes = {"x", "y"}},
                  Lesvraag{.naam = "", .tweedenaam = "tweede"}};
    const auto l = tles::laadvanbestand(schrijf(Lesschrijver().bestand(w)));
    ASSERT_EQ(l->vragenlijst.size(), 4u);
    EXPECT_FALSE(l->vragenlijst[0]->keuzes.has_value());
    ASSERT_TRUE(l->vragenlijst[1]->keuzes.has_value());
    EXPECT_TRUE(l->vragenlijst[1]->keuzes->isEmpty());
    EXPECT_EQ(l->vragenlijst[2]->keuzes, (QStringList{"x", "y"}));
    EXPECT_EQ(l->vragenlijst[3]->naam, "tweede");
}

TEST_F(Lesbestand, NewerVersionRefusedWithTheMessage)
{
    test::ScriptedDialogs dialogs;
    // Apart from the number itself these bytes equal a version 11 file, so the refusal can rest on
    // nothing but the version.
    const auto l = tles::laadvanbestand(schrijf(Lesschrijver(12).bestand(boom())));
    EXPECT_TRUE(l->vragenlijst.empty());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].tekst,
              "This file has been make with a newer version of lessons. \r\nThe file cannot be loaded.");
    EXPECT_EQ(dialogs.shown()[0].soort, mtWarning);
    EXPECT_EQ(dialogs.shown()[0].knoppen, mbOK);
}

TEST_F(Lesbestand, DamagedFilesRefusedOnceWithoutCrashing)
{
    const QByteArray goed = Lesschrijver().bestand(boom());
    Lesvraag diep;
    // Following the last child by pointer works because each vector receives a single element and
    // is not touched again, so no node moves while the chain grows to 300 levels.
    Lesvraag* p = &diep;
    for (int i = 0; i < 300; ++i) {
        p->kinderen.push_back(Lesvraag{.naam = "d"});
        p = &p->kinderen.back();
    }
    // Offset 5 is the root's page length: four bytes of version and one byte of soort come before
    // it.
    QByteArray grotetekst = Lesschrijver().bestand(Lesvraag{});
    // The root's page length claims two gigabytes.
    grotetekst.replace(5, 4, QByteArray("\xff\xff\xff\x7f", 4));
    // The cuts end the file at different stages of reading, down to the single flag byte that
    // closes version 11. The counts are false in both directions, so a loader that reserves or
    // loops on them before checking would fail here.
    struct Geval {
        const char* wat;
        QByteArray bytes;
    } gevallen[] = {
        {"empty", QByteArray()},
        {"cut in the version", goed.left(2)},
        {"cut in the tree", goed.left(goed.size() / 2)},
        {"cut before the last flag", goed.left(goed.size() - 1)},
        {"huge page length", grotetekst},
        {"huge child count", Lesschrijver().bestand(Lesvraag{.kinderaantal = 0x7fffffff})},
        {"negative child count", Lesschrijver().bestand(Lesvraag{.kinderaantal = -1})},
        {"huge choice count", Lesschrijver().bestand(Lesvraag{.keuzeaantal = 0x7fffffff})},
        {"negative choice count", Lesschrijver().bestand(Lesvraag{.keuzeaantal = -5})},
        {"nested too deep", Lesschrijver().bestand(diep)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // A new recorder per case makes the expected single message belong to this case and not to
        // an earlier one.
        test::ScriptedDialogs dialogs;
        const QString pad = schrijf(g.bytes, QStringLiteral("kapot.les"));
        const auto l = tles::laadvanbestand(pad);
        EXPECT_TRUE(l->vragenlijst.empty());
        // Even the root must be absent, so nothing of a half-read tree reaches the caller.
        EXPECT_FALSE(l->startvraag);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.lastText(), "The lesson " + pad + " is damaged and cannot be loaded");
    }
}

TEST_F(Lesbestand, UnreadableSourcesReportedOnce)
{
    test::ScriptedDialogs dialogs;
    // A missing local file leaves as an exception without a dialog, whereas an unreadable address
    // further down gives an empty lesson and one message. Callers have to handle both ways.
    EXPECT_THROW(tles::laadvanbestand(map.filePath("weg.les")), FileOpenError) << "the parser reports it";
    EXPECT_TRUE(dialogs.shown().empty());

    test::LoopbackServer server;
    server.route("/les.les", test::LoopbackServer::ok(Lesschrijver().bestand(boom())));
    const auto l = tles::laadvanurl(server.url("/les.les"));
    EXPECT_EQ(namen(*l).size(), 5);
    EXPECT_TRUE(dialogs.shown().empty());

    const QString weg = server.url("/weg.les");
    const auto leeg = tles::laadvanurl(weg);
    EXPECT_TRUE(leeg->vragenlijst.empty());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.lastText(), "The address " + weg + " cannot be read");
}

TEST_F(Lesbestand, RestartMarksEveryQuestionNewAndClearsProgress)
{
    auto l = tles::laadvanbestand(schrijf(Lesschrijver().bestand(boom())));
    // Each counter starts at 3, so a counter that herstart() forgot would leave the sum below
    // above 0.
    l->goedevragen = l->foutevragen = l->goedeitems = l->fouteitems = 3;
    for (tquestion* v : l->vragenlijst) v->nieuw = false;
    l->herstart();
    EXPECT_EQ(l->vragenlijst.size(), 5u);
    EXPECT_EQ(l->goedevragen + l->foutevragen + l->goedeitems + l->fouteitems, 0);
    for (const tquestion* v : l->vragenlijst) EXPECT_TRUE(v->nieuw);

    tquestion& a = *l->vragenlijst[0];
    // herstel() has to bring back the page as loaded, which works only as long as answering
    // changes inhoud and leaves origineel alone.
    a.inhoud.inhoud = "answered";
    a.gecontroleerd = true;
    a.nieuw = false;
    a.herstel();
    EXPECT_EQ(a.inhoud.inhoud, "{\\rtf1 a}");
    EXPECT_FALSE(a.gecontroleerd);
    EXPECT_TRUE(a.nieuw);
}

// The cases fix the meaning of the option numbers: 0 compares exactly apart from outer blanks, 1
// also ignores inner blanks, 2 ignores case, 3 ignores both, and 4 and 5 compare as numbers. Empty
// input is wrong even where the accepted answer is empty too.
TEST(AnswerRules, ByOptionNumber)
{
    struct Geval {
        const char* getypt;
        const char* goed;
        int optie;
        bool klopt;
    } gevallen[] = {
        {"Ab", "Ab", 0, true},
        {"a b", "ab", 0, false},
        {"ab", "AB", 0, false},
        {"  Ab ", "Ab", 0, true}, // typed text is trimmed
        {"a b", "ab", 1, true},
        {"A B", "ab", 1, false},
        {"ab", "AB", 2, true},
        {"a b", "AB", 2, false},
        {"a b", "AB", 3, true},
        {"A  b", "a B", 3, true},
        {"1,50", "1.5", 4, true},
        {"3,0", "3", 4, true},
        {"3.0", "3", 5, true},
        {"5-", "-5", 4, true},
        {"3.", "3", 4, true},
        {"1 000", "1000", 4, true},
        {"drie", "3", 4, false},
        {"3", "drie", 4, false},
        {"", "0", 4, false},
        {"", "", 0, false},
        {"3", "3", 9, true},
        {"Ab", "ab\nAb", 0, true}, // several accepted answers
        {"ab", "ab ", 0, true},    // an accepted answer with a trailing blank
    };
    // Each case runs with the point and with the comma as decimal separator, and the outcome must
    // not depend on it: "1,50" equals "1.5" under either setting.
    for (const char sep : {'.', ','}) {
        test::Separators s(QChar(sep), QChar(sep == '.' ? ',' : '.'));
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(QString("'%1' against '%2', option %3, separator %4")
                             .arg(g.getypt, g.goed).arg(g.optie).arg(sep).toStdString());
            QStringList goed;
            // Accepted answers go through bereidantwoord with the same option as the check, which
            // is why "ab " matches a typed "ab". Splitting an empty string gives one empty text,
            // so that case does have an accepted answer.
            for (const QString& r : QString(g.goed).split('\n')) goed << lesson::bereidantwoord(r, g.optie);
            EXPECT_EQ(lesson::antwoordklopt(g.getypt, goed, g.optie), g.klopt);
        }
    }
}

// A minus sign may stand behind the number, so "5-" gives -5, and an exponent is accepted. Grouped
// thousands beside a decimal comma, hexadecimal, "inf" and "nan" are refused.
TEST(AnswerRules, NumbersAsTyped)
{
    struct Geval {
        const char* tekst;
        char scheiding;
        bool ok;
        long double waarde;
    } gevallen[] = {
        {"3,0", ',', true, 3}, {"3,0", '.', true, 3}, {"1.5", ',', true, 1.5L}, {"-2,25", '.', true, -2.25L},
        {"5-", '.', true, -5}, {" 7 ", '.', true, 7}, {"1e3", '.', true, 1000}, {"1.000,5", ',', false, 1e100L},
        {"", '.', false, 1e100L}, {"-", '.', false, 1e100L}, {"abc", '.', false, 1e100L},
        {"inf", '.', false, 1e100L}, {"nan", '.', false, 1e100L}, {"--3", '.', false, 1e100L},
        {"0x10", '.', false, 1e100L},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(QString("%1 with %2").arg(g.tekst).arg(g.scheiding).toStdString());
        test::Separators s(QChar(g.scheiding), QChar(g.scheiding == '.' ? ',' : '.'));
        // Starting from 0 shows that a refusal really writes 1e100 into the result and does not
        // leave it as it was.
        long double w = 0;
        EXPECT_EQ(lesson::antwoordgetal(g.tekst, w), g.ok);
        EXPECT_EQ(w, g.waarde);
    }
}

TEST(AnswerRules, QuestionCheckOverItsRecords)
{
    using lesson::tantwoord;
    using lesson::tantwoordsoort;
    // Plain objects stand in for the page's controls: the check reads their properties.
    QObject edit, combo, label;
    tquestion v;
    // The question owns the record; the returned pointer stays good when the list grows, because
    // only the smart pointers move and not the records.
    const auto record = [&](tantwoordsoort s, QObject* c) {
        auto a = std::make_unique<tantwoord>();
        a->soort = s;
        a->control = c;
        v.antwoorden.push_back(std::move(a));
        return v.antwoorden.back().get();
    };
    tantwoord* e = record(tantwoordsoort::edit, &edit);
    e->optie = 3;
    // Option 3 drops blanks and case on both sides, so the typed " a b" further down matches "A B
    // ".
    e->goedeteksten = {lesson::bereidantwoord("A B ", 3)};
    record(tantwoordsoort::keuzelijst, &combo)->goedeindex = 2;
    record(tantwoordsoort::label, &label)->tekst = "vier";

    edit.setProperty("text", " a b");
    combo.setProperty("currentIndex", 2);
    label.setProperty("text", "vijf");
    // The edit and the combo are right and the label is wrong, which gives 2 and 1. A wrong answer
    // still counts as filled in, so compleet is true while allesgoed is not.
    v.controleer();
    EXPECT_TRUE(v.compleet);
    EXPECT_FALSE(v.allesgoed);
    EXPECT_EQ(v.goed, 2);
    EXPECT_EQ(v.fout, 1);
    EXPECT_EQ(v.antwoorden[2]->huidig, "vijf");

    // Cleared by hand, so the numbers below come from the second check alone.
    v.goed = v.fout = 0;
    // A blank text and index -1 both mean unanswered: they make the question incomplete and also
    // count as wrong, giving 2 wrong beside the one right label.
    edit.setProperty("text", " ");
    combo.setProperty("currentIndex", -1);
    label.setProperty("text", "vier");
    v.controleer();
    EXPECT_FALSE(v.compleet);
    EXPECT_EQ(v.goed, 1);
    EXPECT_EQ(v.fout, 2);
}
