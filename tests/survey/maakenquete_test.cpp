/*
 * Checks how maakenquete() turns the pages of a survey into variables with types, labels and
 * options, and what it writes back into the stored pages. A test builds pages with paginabouwer,
 * adds them to an empty survey, runs maakenquete() and then reads both the variables and the page
 * RTF. Controls get a suffix that ties them to a variable and table cells get web inputs, while
 * each page records its first variable and the item counts before and after it. The last test
 * covers the order in which antwoorditems() lists tables and controls.
 */
#include "survey/maakenquete.h"

#include <QTextDocument>
#include <gtest/gtest.h>

#include "core/taal.h"
#include "enqbouwer.h"
#include "platform/richtext/richitems.h"
#include "platform/richtext/rtfreader.h"
#include "survey/antwoorditems.h"
#include "survey/vraagtabel/naamtekst.h"
#include "testsupport.h"

namespace pm {
namespace {

using test::paginabouwer;

const tvariabele& var(const tenquete& e, int i) { return e.gegevens->variabelen()[i]; }
int aantalvars(const tenquete& e) { return e.gegevens->variabelen().Count(); }

// The names are copied out, so one list can be kept and compared after the survey is built again.
std::vector<QString> namen(const tenquete& e)
{
    std::vector<QString> n;
    for (int i = 0; i < aantalvars(e); ++i)
        n.push_back(var(e, i).naam);
    return n;
}

// Each label is written as value=text, so a radio table with red and green gives "1=red" and
// "2=green".
QStringList labels(const tvariabele& v)
{
    QStringList out;
    for (int i = 0; i < v.indeling().labels.Count(); ++i)
        out << QString::number(v.indeling().labels[i].waarde) + '=' + v.indeling().labels[i].tekst;
    return out;
}

// The option codes are joined into one string; three options give "ABC".
QString opties(const tvariabele& v)
{
    QString out;
    for (int i = 0; i < v.indeling().opties.Count(); ++i)
        out += v.indeling().opties[i].code;
    return out;
}

// The name texts of the controls of a stored page, in order.
QStringList controltags(const tquestion& n)
{
    // The page is parsed again from its stored bytes, so the tests see what was written back and
    // not what the builder held.
    QTextDocument doc;
    EXPECT_TRUE(readRtf(n.inhoud.bytes, doc).ok);
    QStringList out;
    for (const RichItem& c : richControls(doc))
        out << c.tag();
    return out;
}

// The web inputs of the cells of the first table of a stored page, row by row.
QStringList celhints(const tquestion& n)
{
    QTextDocument doc;
    EXPECT_TRUE(readRtf(n.inhoud.bytes, doc).ok);
    QStringList out;
    // Only the first table counts. A cell's place in the list is row times columns plus column,
    // and a page without a table gives an empty list.
    for (const tantwoorditem& i : antwoorditems(doc))
        if (i.tabel) {
            for (const QTextTableCell& c : tabelcellen(*i.tabel))
                out << celhint(c);
            break;
        }
    return out;
}

TEST(Responsdata, DateVariableAndRequiredWholeNumberBox)
{
    // With true the survey starts with the variable "Date", which takes index 0; the surveys made
    // without the argument have no such variable.
    auto e = test::legeenquete(true);
    tquestion& p = test::voegpaginatoe(*e, QStringLiteral("Question 1"), paginabouwer().tekst("How old are you?").edit("1_age%1%1%2%21"));
    maakenquete(*e);

    ASSERT_EQ(aantalvars(*e), 2);
    EXPECT_EQ(var(*e, 0).naam, "Date");
    EXPECT_EQ(var(*e, 0).soort, soortText);
    EXPECT_EQ(var(*e, 1).naam, "age");
    EXPECT_EQ(var(*e, 1).soort, soortInteger);
    ASSERT_EQ(controltags(p).size(), 1);
    EXPECT_TRUE(controltags(p)[0].endsWith("%3%3poll1%4%40%5%51%6%6")) << controltags(p)[0].toStdString();
    // The suffix holds the variable's index after poll, the number of items before the control
    // after %4%4, and the page's number after %5%5. Here that is variable 1, because "Date" is 0,
    // then no items before it, on page 1.
    EXPECT_EQ(controltags(p)[0], "1_age%1%1%2%21%3%3poll1%4%40%5%51%6%6");
    EXPECT_EQ(p.eerstevariabele, 1);
    EXPECT_EQ(p.itemsvoor, 0);
    // The date is a variable but not an item, so the count goes from 0 to 1 for the one box.
    EXPECT_EQ(p.itemsna, 1);
    EXPECT_TRUE(p.vereist);
    EXPECT_TRUE(p.heeftvragen);
    // Positions laid out, an empty case list, a new identifier, not yet in the file.
    EXPECT_GT(var(*e, 1).positie, var(*e, 0).positie);
    EXPECT_EQ(e->gegevens->personen().Count(), 0);
    EXPECT_EQ(e->identificatie.size(), 38);
    EXPECT_TRUE(e->identificatie.startsWith('{') && e->identificatie.endsWith('}'));
    EXPECT_TRUE(e->zondergegevens);
}

TEST(Responsdata, ChoiceTables)
{
    // One row describes a page and what must come out of it: names, types, the value of
    // instellingD per variable, and the item count after the page. A radio table adds one item and
    // each check cell adds one, so the mixed table gives 1 + 2 = 3.
    struct Geval {
        const char* naam;
        std::function<void(paginabouwer&)> bouw;
        std::vector<QString> namen;
        std::vector<int> soorten;
        std::vector<int> vraagsoort;
        int items;
    };
    const std::vector<Geval> gevallen = {
        {"three radio cells",
         [](paginabouwer& p) { p.keuzetabel("1_colour%1%1favourite", rvcRadio, {"red", "green", "blue"}); },
         {"colour"}, {soortLabel}, {1}, 1},
        {"one check cell",
         [](paginabouwer& p) { p.keuzetabel("2_agree%1%1", rvcCheck, {"I agree"}); },
         {"agree"}, {soortLabel}, {2}, 1},
        {"three check cells",
         [](paginabouwer& p) { p.keuzetabel("2_fruit%1%1", rvcCheck, {"apple", "pear", "plum"}); },
         {"fruit"}, {soortMultiple}, {2}, 3},
        {"radio and check cells share one name",
         [](paginabouwer& p) { p.gemengdetabel("2_mix%1%1", {"a", "b"}, {"x", "y"}); },
         {"mix", "mix"}, {soortLabel, soortMultiple}, {3, 3}, 3},
        {"tables without a name take the caption",
         [](paginabouwer& p) {
             // Neither table has a usable name. The first takes the page caption, and as that is
             // then in use the second gets "_1" behind it.
             p.keuzetabel("1_", rvcRadio, {"a", "b"});
             p.keuzetabel("", rvcRadio, {"c", "d"});
         },
         {"Question 1", "Question 1_1"}, {soortLabel, soortLabel}, {1, 1}, 2},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Every case gets a new survey, so names taken in one case cannot change those of the
        // next.
        auto e = test::legeenquete();
        paginabouwer p;
        g.bouw(p);
        tquestion& n = test::voegpaginatoe(*e, QStringLiteral("Question 1"), p);
        maakenquete(*e);
        EXPECT_EQ(namen(*e), g.namen);
        // The loop below indexes the expected lists by variable number, so the counts must agree
        // first.
        ASSERT_EQ(aantalvars(*e), int(g.soorten.size()));
        for (int i = 0; i < aantalvars(*e); ++i) {
            EXPECT_EQ(var(*e, i).soort, g.soorten[i]);
            EXPECT_EQ(var(*e, i).instellingD, g.vraagsoort[i]);
        }
        EXPECT_EQ(n.itemsna, g.items);
    }
}

TEST(Responsdata, ChoiceTableLabelsAndOptions)
{
    auto e = test::legeenquete();
    paginabouwer p;
    p.keuzetabel("1_colour%1%1favourite", rvcRadio, {"red", "green", "blue"});
    p.keuzetabel("2_agree%1%1", rvcCheck, {"I agree"});
    p.keuzetabel("2_fruit%1%1", rvcCheck, {"apple", "pear", "plum"});
    tquestion& n = test::voegpaginatoe(*e, QStringLiteral("Q"), p);
    maakenquete(*e);
    ASSERT_EQ(aantalvars(*e), 3);
    EXPECT_EQ(var(*e, 0).omschrijving, "favourite");
    // The labels come from the cell texts, numbered from 1 in cell order.
    EXPECT_EQ(labels(var(*e, 0)), QStringList({"1=red", "2=green", "3=blue"}));
    EXPECT_EQ(labels(var(*e, 1)), QStringList({"1=Yes", "2=No"}));
    // Several check cells become one variable with an option per cell, coded by letter.
    EXPECT_EQ(opties(var(*e, 2)), "ABC");
    EXPECT_EQ(var(*e, 2).indeling().opties[1].tekst, "pear");
    // The stored page keeps its tables without grid lines.
    QTextDocument doc;
    ASSERT_TRUE(readRtf(n.inhoud.bytes, doc).ok);
    int tabellen = 0;
    for (const tantwoorditem& i : antwoorditems(doc)) {
        if (i.tabel) {
            ++tabellen;
            EXPECT_TRUE(i.tabel->format().boolProperty(richprop::GridHidden));
        }
    }
    EXPECT_EQ(tabellen, 3);
}

TEST(Responsdata, RankGridAsInserted)
{
    auto e = test::legeenquete();
    paginabouwer p;
    p.rangtabel(2, 5);
    tquestion& n = test::voegpaginatoe(*e, QStringLiteral("Q"), p);
    maakenquete(*e);
    // Each row of the grid is a variable named after the text in its first column, with the column
    // headers as labels.
    EXPECT_EQ(namen(*e), std::vector<QString>({"Item 1", "Item 2"}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(var(*e, i).soort, soortLabel);
        EXPECT_EQ(labels(var(*e, i)), QStringList({"1=1", "2=2", "3=3", "4=4", "5=5"}));
        EXPECT_EQ(var(*e, i).instellingD, 0);
    }
    // Each rank row counts twice.
    EXPECT_EQ(n.itemsna, 4);
    EXPECT_TRUE(n.vereist);
    // Each row's web inputs name its own variable.
    const QStringList h = celhints(n);
    // A match counts as 1, so the sums tell how many cells name each variable. Two rows of five
    // ranks must give five each.
    int f0 = 0, f1 = 0;
    for (const QString& s : h) {
        f0 += s.contains("name=\"f0\"");
        f1 += s.contains("name=\"f1\"");
    }
    EXPECT_EQ(f0, 5);
    EXPECT_EQ(f1, 5);
}

TEST(Responsdata, RankGridNamesAndEmptyHeaders)
{
    auto e = test::legeenquete();
    paginabouwer p;
    QTextTable* t = p.rangtabel(2, 3);
    // Row 0 of the grid holds the headers and column 0 the row texts, so cell (0, 2) is the second
    // header and (2, 0) the text of the second row.
    zettabelnaam(*t, "2_taste%1%1");
    // An empty header gives the value as its label, an empty row text the table's name.
    t->cellAt(0, 1).firstCursorPosition().insertText("bad");
    QTextCursor c = t->cellAt(0, 2).firstCursorPosition();
    // Selecting from the first to the last position inside the cell removes its text and leaves
    // the cell in place.
    c.setPosition(t->cellAt(0, 2).lastPosition(), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c = t->cellAt(2, 0).firstCursorPosition();
    c.setPosition(t->cellAt(2, 0).lastPosition(), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    test::voegpaginatoe(*e, QStringLiteral("Q"), p);
    maakenquete(*e);
    // The first row keeps its own text; the emptied second row falls back on the table's name and
    // becomes "taste_2".
    EXPECT_EQ(namen(*e), std::vector<QString>({"Item 1", "taste_2"}));
    // "bad" was put before the header's own "1", which gives "bad1". The emptied second header
    // falls back on its value 2.
    EXPECT_EQ(labels(var(*e, 0)), QStringList({"1=bad1", "2=2", "3=3"}));
}

TEST(Responsdata, RankAndRadioCellsInOneTable)
{
    auto e = test::legeenquete(true);
    paginabouwer p;
    QTextTable* t = p.rangtabel(2, 2);
    zettabelnaam(*t, "1_pick%1%1");
    // The header row becomes two radio cells.
    for (int j = 1; j <= 2; ++j) {
        // Radio cells in the header row make the table hold a radio question as well as its two
        // rank rows.
        QTextTableCell cel = t->cellAt(0, j);
        zetcelsoort(cel, rvcRadio);
    }
    tquestion& n = test::voegpaginatoe(*e, QStringLiteral("Q"), p);
    maakenquete(*e);
    // The order sets the indexes used below: the date is 0, the radio question 1 and the rank rows
    // 2 and 3.
    EXPECT_EQ(namen(*e), std::vector<QString>({"Date", "pick", "Item 1", "Item 2"}));
    const QStringList h = celhints(n);
    // Row 1's rank cells name variable 2, row 2's variable 3.
    EXPECT_TRUE(h[4].contains("name=\"f2\"")) << h[4].toStdString();
    EXPECT_TRUE(h[7].contains("name=\"f3\"")) << h[7].toStdString();
    EXPECT_TRUE(h[1].contains("name=\"r1\"")) << h[1].toStdString();
}

TEST(Responsdata, Controls)
{
    auto e = test::legeenquete();
    paginabouwer p;
    // The digit after %2%2 chooses the type of a box: 0 gives text, 1 a whole number and 2 a
    // number. With 7, or without this part, the variable is text.
    p.edit("2_txt%1%1note%2%20")
        .edit("2_int%1%1%2%21", "TenqEdit")
        .edit("2_num%1%1%2%22")
        .edit("2_odd%1%1%2%27")
        .lijst("1_pet%1%1", {" dog ", "cat  "})
        .memo("2_story%1%1", "TENQMEMO")
        .checkbox("2_yes%1%1")
        .slider("2_scale%1%1", 3, 9)
        .control("TButton", "2_knop%1%1")
        .edit("2_int%1%1");
    tquestion& n = test::voegpaginatoe(*e, QStringLiteral("Page"), p);
    maakenquete(*e);
    // The last box asks for "int", which the second control already has, so it is named after the
    // page instead. The button gives no variable.
    EXPECT_EQ(namen(*e), std::vector<QString>({"txt", "int", "num", "odd", "pet", "story", "yes", "scale", "Page"}));
    const std::vector<int> soorten = {soortText, soortInteger, soortNumber, soortText, soortLabel,
                                      soortMemo, soortLabel, soortInteger, soortText};
    for (int i = 0; i < aantalvars(*e); ++i)
        EXPECT_EQ(var(*e, i).soort, soorten[i]) << i;
    EXPECT_EQ(var(*e, 0).omschrijving, "note");
    EXPECT_EQ(var(*e, 2).ndecimalen, 2);
    // The spaces around the list entries are gone from the labels.
    EXPECT_EQ(labels(var(*e, 4)), QStringList({"1=dog", "2=cat"}));
    EXPECT_EQ(labels(var(*e, 6)), QStringList({"1=Yes", "2=No"}));
    // The range of the slider becomes the range of its whole number variable.
    EXPECT_EQ(var(*e, 7).ondergrensint, 3);
    EXPECT_EQ(var(*e, 7).bovengrensint, 9);
    const QStringList tags = controltags(n);
    ASSERT_EQ(tags.size(), 10);
    // The button feeds nothing but gets the suffix; the box after it feeds variable 8.
    EXPECT_EQ(tags[8], "2_knop%1%1%3%3poll8%4%48%5%51%6%6");
    EXPECT_EQ(tags[9], "2_int%1%1%3%3poll8%4%48%5%51%6%6");
    // Ten controls give nine items, as the button is not counted.
    EXPECT_EQ(n.itemsna, 9);
    // Only the required list makes the page required.
    EXPECT_TRUE(n.vereist);
}

// The position suffix is appended to the name text; the name must come from the text before it,
// also when the text has no "%1%1" that would end the name.
TEST(Responsdata, ControlNamesComeFromTheNameTextWithoutItsSuffix)
{
    // One row holds a name text with the name, comment and required flag that must be read from
    // it.
    struct Rij {
        const char* wat;
        const char* naamtekst;
        const char* naam;
        const char* omschrijving;
        bool vereist;
    } rijen[] = {
        {"no comment marker", "2_age", "age", "", false},
        {"required, no comment marker", "1_age", "age", "", true},
        {"an old suffix", "2_age%3%3poll9%4%49%5%59%6%6", "age", "", false},
        {"with a comment", "2_age%1%1years", "age", "years", false},
        {"empty", "", "Page", "", false},
        {"empty with an old suffix", "%3%3poll9%4%49%5%59%6%6", "Page", "", false},
        {"only the prefix", "2_", "Page", "", false},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.wat);
        auto e = test::legeenquete();
        tquestion& n = test::voegpaginatoe(*e, QStringLiteral("Page"), paginabouwer().edit(r.naamtekst));
        maakenquete(*e);
        ASSERT_EQ(aantalvars(*e), 1);
        EXPECT_EQ(var(*e, 0).naam, r.naam);
        EXPECT_EQ(var(*e, 0).omschrijving, r.omschrijving);
        EXPECT_EQ(n.vereist, r.vereist);
        const QString tekst = QString::fromUtf8(r.naamtekst);
        // An old suffix is cut off before comparing. Without one indexOf() gives -1, and left(-1)
        // returns the whole text. "2_age%3%3poll9%4%49%5%59%6%6" becomes "2_age", and the text
        // expected on the stored page is that with the new suffix, poll0.
        const QString zonder = tekst.left(tekst.indexOf(QStringLiteral("%3%3")));
        EXPECT_EQ(controltags(n), QStringList{zonder + "%3%3poll0%4%40%5%51%6%6"});
    }
}

// A page without a caption names its unnamed items after its number, never with an empty name.
TEST(Responsdata, APageWithoutCaptionLendsItsNumber)
{
    auto e = test::legeenquete();
    test::voegpaginatoe(*e, QStringLiteral("First"), paginabouwer().edit("2_a%1%1"));
    paginabouwer p;
    // The empty name takes the page number, 2. The next box wants "a", which the first page
    // already uses, so it becomes "2_1", and the unnamed table after it becomes "2_2".
    p.edit("").edit("2_a%1%1");
    p.keuzetabel("2_", rvcRadio, {"x"});
    test::voegpaginatoe(*e, QString(), p);
    maakenquete(*e);
    EXPECT_EQ(namen(*e), std::vector<QString>({"a", "2", "2_1", "2_2"}));
}

TEST(Responsdata, PageFlags)
{
    auto e = test::legeenquete();
    // Each builder makes a page for one case: required check cells, a rank row, an optional list,
    // plain text without items, and a required check box.
    paginabouwer a, b, c, d, f;
    a.keuzetabel("1_box%1%1", rvcCheck, {"x", "y"});
    b.rangtabel(1, 2, true);
    c.lijst("2_pick%1%1", {"a"});
    d.tekst("Thank you");
    f.checkbox("1_ok%1%1");
    // The pages are kept in the order they were added, which is also the order of the expected
    // pairs.
    std::vector<tquestion*> p = {&test::voegpaginatoe(*e, "check", a), &test::voegpaginatoe(*e, "rank", b),
                                 &test::voegpaginatoe(*e, "list", c), &test::voegpaginatoe(*e, "text", d),
                                 &test::voegpaginatoe(*e, "checkbox", f)};
    maakenquete(*e);
    // The first value of a pair is whether the page is required, the second whether it has
    // questions.
    const std::vector<std::pair<bool, bool>> verwacht = {{true, true}, {true, true}, {false, true}, {false, false}, {true, true}};
    for (size_t i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(p[i]->titel.toStdString());
        EXPECT_EQ(p[i]->vereist, verwacht[i].first);
        EXPECT_EQ(p[i]->heeftvragen, verwacht[i].second);
    }
    // A page without items keeps the counters where they were.
    EXPECT_EQ(p[3]->itemsvoor, p[3]->itemsna);
    // The check table, the rank row and the list give variables 0, 1 and 2. The text page adds
    // none, so both it and the page after it point at 3.
    EXPECT_EQ(p[3]->eerstevariabele, 3);
    EXPECT_EQ(p[4]->eerstevariabele, 3);
}

TEST(Responsdata, SubPagesDepthFirstAndBuildingTwice)
{
    auto e = test::legeenquete();
    test::zetopening(*e, paginabouwer().tekst("Welcome"));
    tquestion& a = test::voegpaginatoe(*e, "A", paginabouwer().edit("2_a%1%1"));
    // A1 is added under A, so it is handled after A and before B.
    tquestion& a1 = test::voegpaginatoe(*e, "A1", paginabouwer().edit("2_a1%1%1"), &a);
    tquestion& b = test::voegpaginatoe(*e, "B", paginabouwer().edit("2_b%1%1"));
    maakenquete(*e);
    const auto eerste = namen(*e);
    const QString id = e->identificatie;
    EXPECT_EQ(eerste, std::vector<QString>({"a", "a1", "b"}));
    // After %5%5 stands the page number, counted depth first: A is 1, A1 is 2 and B is 3. The
    // opening page does not move this count.
    EXPECT_EQ(geefgetal5(controltags(a1)[0]), 2);
    EXPECT_EQ(geefgetal5(controltags(b)[0]), 3);

    // A second build must give the same variables instead of adding to them, but under a new
    // identifier.
    maakenquete(*e);
    EXPECT_EQ(namen(*e), eerste);
    EXPECT_NE(e->identificatie, id);
    // The suffix is replaced, not added to.
    EXPECT_EQ(controltags(b)[0], "2_b%1%1%3%3poll2%4%42%5%53%6%6");
    EXPECT_EQ(b.eerstevariabele, 2);
}

TEST(Responsdata, MoreThanThirtyCheckCells)
{
    // The warning is caught by this object, which therefore has to exist before maakenquete()
    // runs.
    test::ScriptedDialogs d;
    auto e = test::legeenquete();
    QStringList teksten;
    for (int i = 1; i <= 32; ++i)
        teksten << QString::number(i);
    paginabouwer p;
    p.keuzetabel("2_many%1%1", rvcCheck, teksten);
    tquestion& n = test::voegpaginatoe(*e, "Q", p);
    maakenquete(*e);
    ASSERT_EQ(aantalvars(*e), 1);
    // Codes run from A to Z and then from a to d, which makes 26 + 4 = 30 options for 32 cells.
    EXPECT_EQ(opties(var(*e, 0)), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd");
    EXPECT_EQ(var(*e, 0).indeling().opties[29].tekst, "30");
    // The item count still includes the two cells that got no option.
    EXPECT_EQ(n.itemsna, 32);
    // There is a single warning for the table, and it gives its name.
    ASSERT_EQ(d.shown().size(), 1u);
    EXPECT_EQ(d.shown()[0].soort, mtWarning);
    EXPECT_TRUE(d.shown()[0].tekst.contains("many"));
}

TEST(Responsdata, PageThatIsNoRtfIsKept)
{
    test::ScriptedDialogs d;
    auto e = test::legeenquete();
    test::voegpaginatoe(*e, "First", paginabouwer().edit("2_a%1%1"));
    // Bytes that cannot be read as RTF are put in as a page without going through the builder.
    const QByteArray vreemd = test::vreemdepagina();
    tquestion& oud = test::voegruwepaginatoe(*e, "Old page", vreemd);
    tquestion& na = test::voegpaginatoe(*e, "After", paginabouwer().edit("2_b%1%1"));
    maakenquete(*e);
    // Such a page is left byte for byte as it was. The page before it gave one variable and one
    // item, so its counters stay at 1 before and after.
    EXPECT_EQ(oud.inhoud.bytes, vreemd);
    EXPECT_EQ(oud.eerstevariabele, 1);
    EXPECT_EQ(oud.itemsvoor, 1);
    EXPECT_EQ(oud.itemsna, 1);
    EXPECT_FALSE(oud.vereist);
    EXPECT_FALSE(oud.heeftvragen);
    // The kept page gives no variable and no item but does take page number 2, so the page after
    // it has variable 1, one item before it and number 3.
    EXPECT_EQ(controltags(na)[0], "2_b%1%1%3%3poll1%4%41%5%53%6%6");
    ASSERT_EQ(d.shown().size(), 1u);
    EXPECT_EQ(d.shown()[0].soort, mtWarning);
    // The warning names the page that was kept and not the readable one after it.
    EXPECT_TRUE(d.shown()[0].tekst.contains("Old page"));
    EXPECT_FALSE(d.shown()[0].tekst.contains("After"));
}

TEST(Antwoorditems, TableBeforeTheControlsInItsCells)
{
    paginabouwer p;
    p.edit("2_voor%1%1");
    QTextTable* t = p.keuzetabel("2_t%1%1", rvcRadio, {"a", "b"});
    // This control stands inside the table, in the first cell of its second row. It must be listed
    // after the table itself and before the control that follows the table.
    p.controlincel(t, 1, 0, "TEdit", "2_incel%1%1");
    p.edit("2_na%1%1");
    const auto items = antwoorditems(p.document());
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].control.tag(), "2_voor%1%1");
    // The item refers to the same table object the builder returned, because both work on one
    // document.
    EXPECT_EQ(items[1].tabel, t);
    EXPECT_EQ(items[2].control.tag(), "2_incel%1%1");
    EXPECT_EQ(items[3].control.tag(), "2_na%1%1");
}

} // namespace
} // namespace pm
