/*
 * Checks the question-table functions on small tables in a QTextDocument, each described by one
 * string per row. Tabel turns the strings into cell kinds and key flags; a test then sets the
 * selected flags as a respondent would, calls the function and looks at the flags, numbers or HTML
 * hints it left. Reading and showing are tested as a pair: what one table gives is put into a
 * second, unanswered table, which must end up with the same cells selected. No state is shared
 * between tests, as each builds its own tables.
 */
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>

#include "core/vars.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "survey/vraagtabel/vraagtabel.h"

using namespace pm;

namespace {

// A table from rows of cell kinds: R radio, C check, M rank, . ordinary; key cells (rvchecked)
// in upper case after a '*', e.g. "R*R": the second radio cell is the key.
struct Tabel {
    // The document owns the table that t points to, so t is valid only as long as this object
    // lives.
    QTextDocument doc;
    QTextTable* t = nullptr;

    explicit Tabel(const std::vector<const char*>& rijen, const QString& naam = {})
    {
        std::vector<std::vector<std::pair<char, bool>>> cellen;
        int kolommen = 0;
        for (const char* r : rijen) {
            cellen.emplace_back();
            // "R*RR" becomes three cells, (R, no key), (R, key), (R, no key): the '*' takes no
            // column of its own. It must stand before a kind letter, because the character after
            // it is taken unconditionally.
            for (const char* p = r; *p; ++p) {
                const bool sleutel = *p == '*';
                if (sleutel)
                    ++p;
                cellen.back().emplace_back(*p, sleutel);
            }
            // The longest row sets the number of columns. In a shorter row the remaining cells are
            // not touched and stay as insertTable() made them.
            kolommen = std::max<int>(kolommen, static_cast<int>(cellen.back().size()));
        }
        QTextCursor c(&doc);
        t = c.insertTable(static_cast<int>(cellen.size()), kolommen);
        for (int r = 0; r < t->rows(); ++r)
            for (int k = 0; k < static_cast<int>(cellen[r].size()); ++k) {
                QTextTableCell cel = t->cellAt(r, k);
                const auto [soort, sleutel] = cellen[r][k];
                // Any letter other than R, C and M gives an ordinary cell, which is why rows such
                // as ".AB" or "xMM" can use letters as reminders of headings.
                zetcelsoort(cel, soort == 'R' ? rvcRadio : soort == 'C' ? rvcCheck : soort == 'M' ? rvcmulti : rvcCDefault);
                zetcelvlag(cel, celprop::checked, sleutel);
            }
        if (!naam.isEmpty())
            zettabelnaam(*t, naam);
    }
    QTextTableCell cel(int r, int k) { return t->cellAt(r, k); }
    // Sets the flag of this one cell and leaves its neighbours alone, so a test can select two
    // radio cells in a row, a state eenradioregel() has to repair.
    void kies(int r, int k, bool aan = true)
    {
        QTextTableCell c = cel(r, k);
        zetcelvlag(c, celprop::selected, aan);
    }
    bool gekozen(int r, int k) { return celvlag(cel(r, k), celprop::selected); }
    // The parameter t hides the member t here; the table is still reached, through cel().
    void tekst(int r, int k, const QString& t) { cel(r, k).firstCursorPosition().insertText(t); }
};

// The three counters start at different values, so a counter that is reset, or mixed up with
// another, shows in the result.
struct Controle {
    bool allesgoed = false, beantwoord = false, heeftantwoordcellen = false;
    std::int32_t goed = 10, fout = 20, aantal = 30; // added to, never reset
};

Controle controleer(Tabel& t)
{
    Controle c;
    controleerantwoorden(*t.t, c.allesgoed, c.beantwoord, c.goed, c.fout, c.aantal, c.heeftantwoordcellen);
    return c;
}

TEST(QuestionTable, CheckingAnswers)
{
    struct Geval {
        const char* naam;
        std::vector<const char*> rijen;
        std::vector<std::pair<int, int>> gekozen;
        bool allesgoed, beantwoord, heeftantwoordcellen;
        int goed, fout, aantal;
    };
    // The radio cells of a row count as one question, each check cell as one of its own. In "radio
    // and check" the radio key is chosen (1 right), the key check cell is left open (1 wrong) and
    // the other check cell is rightly open (1 right): 2 right, 1 wrong, 3 in all. An unanswered
    // radio question counts as wrong, and a table without answer cells as all right.
    const Geval gevallen[] = {
        {"radio key 2, third chosen", {"R*RR"}, {{0, 2}}, false, true, true, 0, 1, 1},
        {"radio key 2, none chosen", {"R*RR"}, {}, false, false, true, 0, 1, 1},
        {"radio key 2, key chosen", {"R*RR"}, {{0, 1}}, true, true, true, 1, 0, 1},
        {"check keys ticked exactly", {"*CC*C", "C.."}, {{0, 0}, {0, 2}}, true, true, true, 4, 0, 4},
        {"check one tick wrong", {"*CC*C"}, {{0, 0}, {0, 1}, {0, 2}}, false, true, true, 2, 1, 3},
        {"radio and check", {"R*R", "*CC"}, {{0, 1}}, false, true, true, 2, 1, 3},
        {"ordinary cells only", {"..", ".."}, {}, true, true, false, 0, 0, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Tabel t(g.rijen);
        for (auto [r, k] : g.gekozen)
            t.kies(r, k);
        const Controle c = controleer(t);
        EXPECT_EQ(c.allesgoed, g.allesgoed);
        EXPECT_EQ(c.beantwoord, g.beantwoord);
        EXPECT_EQ(c.heeftantwoordcellen, g.heeftantwoordcellen);
        EXPECT_EQ(c.goed - 10, g.goed);
        EXPECT_EQ(c.fout - 20, g.fout);
        EXPECT_EQ(c.aantal - 30, g.aantal);
    }
}

TEST(QuestionTable, CheckedTablesLockAndClearAgain)
{
    Tabel t({"R*RR"});
    t.kies(0, 2);
    zetgecontroleerd(*t.t);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(celvlag(t.cel(0, k), celprop::controlled));
    // Clearing has to undo both the lock and the choice, but not the key, which belongs to the
    // question and not to the answer.
    wisantwoorden(*t.t);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(celvlag(t.cel(0, k), celprop::controlled));
        EXPECT_FALSE(t.gekozen(0, k));
    }
    EXPECT_TRUE(celvlag(t.cel(0, 1), celprop::checked)) << "the key stays";
}

TEST(QuestionTable, ReadingAndShowingAnswers)
{
    struct Geval {
        const char* naam;
        const char* rij;
        int modus;
        std::vector<int> gekozen; // columns
        std::int32_t waarde, waarde2;
    };
    // Mode 1 gives the number of the chosen cell among the radio cells, so column 2 of ".RRR" is
    // 2. Mode 2 gives 1 for ticked and 2 for open. Mode 3 gives cell k the bit k + 1: cells 0 and
    // 2 make 2 + 8 = 10.
    const Geval gevallen[] = {
        {"single choice", ".RRR", 1, {2}, 2, 0},
        {"single choice, none", "RRR", 1, {}, ontbrekendint, 0},
        {"yes/no ticked", ".C", 2, {1}, 1, 0},
        {"yes/no open", ".C", 2, {}, 2, 0},
        {"multiple response 0 and 2", "CCCC", 3, {0, 2}, 10, 0},
        {"multiple response none", "CC", 3, {}, 0, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Tabel t({g.rij});
        for (int k : g.gekozen)
            t.kies(0, k);
        // w starts at -1, which no case expects, so a call that leaves it unwritten fails.
        std::int32_t w = -1, w2 = 0;
        leesantwoord(*t.t, g.modus, w, w2);
        EXPECT_EQ(w, g.waarde);
        EXPECT_EQ(w2, g.waarde2);

        // The second half goes the other way: the value just read is shown in a fresh table. For
        // multiple response 10 is halved to 5, whose bits 0 and 2 are the cells 0 and 2 again.
        Tabel leeg({g.rij});
        // Callers halve the multiple-response word before showing it.
        zetantwoord(*leeg.t, g.modus, g.modus == 3 ? w / 2 : w, w2);
        for (int k = 0; k < static_cast<int>(strlen(g.rij)); ++k)
            EXPECT_EQ(leeg.gekozen(0, k), std::count(g.gekozen.begin(), g.gekozen.end(), k) == 1) << "cell " << k;
    }

    // Check cells beyond the thirtieth go to the second word.
    Tabel breed({"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC"});
    // Cell 29 is the last one of the first word and gets bit 30. Cell 31 is the second cell of the
    // second word, hence bit 1 and the value 2.
    breed.kies(0, 29);
    breed.kies(0, 31);
    std::int32_t w = 0, w2 = 0;
    leesantwoord(*breed.t, 3, w, w2);
    EXPECT_EQ(static_cast<std::uint32_t>(w), 1u << 30);
    EXPECT_EQ(w2, 2);
    Tabel terug({"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC"});
    // Only the first word is halved, 1 << 30 to 1 << 29; the second goes in as it was read.
    // Dividing as unsigned keeps the top bit from acting as a sign.
    zetantwoord(*terug.t, 3, static_cast<std::int32_t>(static_cast<std::uint32_t>(w) / 2), w2);
    for (int k = 0; k < 34; ++k)
        EXPECT_EQ(terug.gekozen(0, k), k == 29 || k == 31) << "cell " << k;
}

TEST(QuestionTable, RankRows)
{
    // Rows 1 and 3 are the rank rows; the ordinary rows between them take no entry in the result.
    // The choice is counted among the row's rank cells, so column 2 of ".MM" is 2.
    Tabel t({"...", ".MM", "...", "MMM"});
    t.kies(1, 2);
    std::vector<std::int32_t> rijen(2, 0);
    // With 2 the function reads the table into the array, with 1, further down, it shows the array
    // in the table. A rank row without a choice reads as ontbrekendint.
    rangantwoorden(*t.t, 2, rijen);
    EXPECT_EQ(rijen, (std::vector<std::int32_t>{2, ontbrekendint}));
    std::vector<std::int32_t> klein(1, 0);
    rangantwoorden(*t.t, 2, klein);
    EXPECT_EQ(klein, std::vector<std::int32_t>{2}) << "no more entries than the array holds";

    Tabel leeg({"...", ".MM", "...", "MMM"});
    // Choice 2 of ".MM" and choice 3 of "MMM" both fall in column 2, because the first row's
    // leading ordinary cell is not counted.
    std::vector<std::int32_t> toon{2, 3};
    rangantwoorden(*leeg.t, 1, toon);
    EXPECT_TRUE(leeg.gekozen(1, 2) && !leeg.gekozen(1, 1));
    EXPECT_TRUE(leeg.gekozen(3, 2) && !leeg.gekozen(3, 0));
    rangantwoorden(*leeg.t, 2, rijen);
    EXPECT_EQ(rijen, toon);

    int soort = -1, rangrijen = -1;
    // Rank rows are reported apart from the kind: a table of rank rows alone has kind 0, and one
    // with radio and check cells has kind 3, whatever rank rows it also holds.
    tabelsoort(*leeg.t, soort, rangrijen);
    EXPECT_EQ(soort, 0);
    EXPECT_EQ(rangrijen, 2);
    Tabel beide({"RC", "MM"});
    tabelsoort(*beide.t, soort, rangrijen);
    EXPECT_EQ(soort, 3);
    EXPECT_EQ(rangrijen, 1);
}

TEST(QuestionTable, OneRadioRule)
{
    struct Geval {
        const char* naam;
        const char* rij;
        std::vector<int> gekozen;
        std::vector<int> daarna;
        bool eerstesleutel;
    };
    // With nothing selected, the first radio cell becomes both the choice and the key. With
    // several selected, the leftmost radio cell stays; the check cell in column 3 is no part of
    // the rule and keeps its tick.
    const Geval gevallen[] = {
        {"none selected: the first radio cell", ".RRR", {}, {1}, true},
        {"two selected: the first keeps it", "RRRC", {1, 2, 3}, {1, 3}, false},
        {"no radio cells: nothing changes", "CC.", {}, {}, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Tabel t({g.rij});
        for (int k : g.gekozen)
            t.kies(0, k);
        eenradioregel(*t.t);
        for (int k = 0; k < static_cast<int>(strlen(g.rij)); ++k)
            EXPECT_EQ(t.gekozen(0, k), std::count(g.daarna.begin(), g.daarna.end(), k) == 1) << "cell " << k;
        // Column 1 is the first radio cell of ".RRR", the one row that sets this flag. For the
        // other rows the key is not looked at.
        if (g.eerstesleutel) {
            EXPECT_TRUE(celvlag(t.cel(0, 1), celprop::checked));
        }
    }
}

TEST(QuestionTable, CheckCellMembers)
{
    struct Geval {
        int cel, lid;
        QChar code;
    };
    // Cells count from 1. The distance to the member is 9 up to cell 21 (21 gives 30) and 10 from
    // cell 22 on (22 gives 32), so member 31 is passed over. The letters still run on without a
    // gap, from 'U' to 'V'.
    for (const Geval& g : {Geval{1, 10, 'A'}, Geval{21, 30, 'U'}, Geval{22, 32, 'V'}, Geval{26, 36, 'Z'},
                           Geval{27, 37, 'a'}, Geval{30, 40, 'd'}}) {
        EXPECT_EQ(checkcelmember(g.cel), g.lid) << "cell " << g.cel;
        EXPECT_EQ(codealfabet[g.lid], g.code) << "cell " << g.cel;
    }
    // Thirty cells have a member; the numbers just outside that range, on both sides, give -1.
    EXPECT_EQ(checkcelmember(31), -1);
    EXPECT_EQ(checkcelmember(0), -1);
}

TEST(QuestionTable, WebInputs)
{
    // A required table on page 2 whose radio variable is 5.
    Tabel vereist({".RRR"}, "1_colour%1%1");
    vereist.tekst(0, 1, "red");
    QStringList checks, radios;
    int aantalcheck = -1, aantalradio = -1;
    maakkeuzehtml(*vereist.t, 2, 5, checks, radios, aantalcheck, aantalradio);
    // The id is built from page 2, variable 5 and choice 2, as column 2 is the second radio cell.
    // The class "moet" appears for the table names here that start with "1_" and not for "2_mix".
    EXPECT_EQ(celhint(vereist.cel(0, 2)),
              "<input type=\"radio\" class=\"radios moet\" id=\"id2r5_2\" name=\"r5\" value=\"2\">");
    // A cell with text gives that text as its label, a cell without text its number.
    EXPECT_EQ(radios, (QStringList{"red", "2", "3"}));
    EXPECT_TRUE(checks.isEmpty());
    EXPECT_EQ(aantalradio, 3);
    EXPECT_EQ(aantalcheck, 0);

    // Radio and check cells: the check cells feed the variable after the radio variable.
    Tabel gemengd({"RR", "CC"}, "2_mix%1%1");
    checks.clear();
    radios.clear();
    maakkeuzehtml(*gemengd.t, 1, 3, checks, radios, aantalcheck, aantalradio);
    // Radio variable 3 is taken by the first row, so the check cells write to k4. In the next
    // table, which has no radio cells, they write to k3 itself.
    EXPECT_EQ(celhint(gemengd.cel(1, 0)), "<input type=\"checkbox\" class=\"check\" id=\"k4_1\" name=\"k4\"> ");
    EXPECT_EQ(celhint(gemengd.cel(0, 1)), "<input type=\"radio\" class=\"radios\" id=\"id1r3_2\" name=\"r3\" value=\"2\">");
    Tabel alleencheck({"CC"});
    maakkeuzehtml(*alleencheck.t, 1, 3, checks, radios, aantalcheck, aantalradio);
    EXPECT_EQ(celhint(alleencheck.cel(0, 1)), "<input type=\"checkbox\" class=\"check\" id=\"k3_2\" name=\"k3\"> ");

    // A grid with rank rows and radio cells: radio variable 4, then the rank variables.
    Tabel grid({".AB", "xMM", "yMM", "RR."}, "1_grid%1%1");
    grid.tekst(0, 1, "often");
    grid.tekst(1, 0, "tea");
    // Runs before maakrangshtml(); the last check of this test shows that the rank inputs leave
    // the radio row's input as it was.
    maakkeuzehtml(*grid.t, 1, 4, checks, radios, aantalcheck, aantalradio);
    QStringList kolommen, rijen;
    int rijteller = 7; // left from an earlier table
    maakrangshtml(*grid.t, 5, kolommen, rijen, rijteller);
    // The count is set anew and covers the rank rows only, while the list of row texts has three
    // entries here. Each rank row gets a variable of its own, f5 and then f6.
    EXPECT_EQ(rijteller, 2);
    EXPECT_EQ(kolommen, (QStringList{"often", ""}));
    EXPECT_EQ(rijen, (QStringList{"tea", "", ""}));
    EXPECT_EQ(celhint(grid.cel(1, 1)),
              "<input  type =\"radio\"  class=\"radios moet\" name=\"f5\" id=\"f5_1\" value=\"1\">");
    EXPECT_EQ(celhint(grid.cel(2, 2)),
              "<input  type =\"radio\"  class=\"radios moet\" name=\"f6\" id=\"f6_2\" value=\"2\">");
    EXPECT_EQ(celhint(grid.cel(3, 0)),
              "<input type=\"radio\" class=\"radios moet\" id=\"id1r4_1\" name=\"r4\" value=\"1\">");
}

TEST(QuestionTable, PropertiesTravelWithTheStoredDocument)
{
    Tabel t({"R*RC", "M.."}, "1_q%1%1note");
    t.kies(0, 2);
    QTextDocument terug;
    ASSERT_TRUE(readRtf(writeRtf(t.doc), terug).ok);
    // value(0) gives a null pointer when the document has no table, and the assertion after it
    // then ends the test before anything is read through it.
    auto* tabel = qobject_cast<QTextTable*>(terug.rootFrame()->childFrames().value(0));
    ASSERT_NE(tabel, nullptr);
    EXPECT_EQ(tabelnaam(*tabel), "1_q%1%1note");
    EXPECT_EQ(celsoort(tabel->cellAt(0, 0)), rvcRadio);
    EXPECT_EQ(celsoort(tabel->cellAt(0, 2)), rvcCheck);
    EXPECT_EQ(celsoort(tabel->cellAt(1, 0)), rvcmulti);
    EXPECT_EQ(celsoort(tabel->cellAt(1, 1)), rvcCDefault);
    EXPECT_TRUE(celvlag(tabel->cellAt(0, 1), celprop::checked));
    EXPECT_TRUE(celvlag(tabel->cellAt(0, 2), celprop::selected));
    // Looks at an unmarked cell too, so a reader that sets the flag on every cell does not pass.
    EXPECT_FALSE(celvlag(tabel->cellAt(0, 0), celprop::checked));

    // A table of another program's document: ordinary cells.
    QTextDocument vreemd;
    // This row carries plain RTF cell marks and none of the table's own properties, so the kinds
    // and the name must fall back to their defaults.
    ASSERT_TRUE(readRtf("{\\rtf1 \\trowd\\cellx1000\\cellx2000 \\intbl a\\cell b\\cell\\row}", vreemd).ok);
    auto* gewoon = qobject_cast<QTextTable*>(vreemd.rootFrame()->childFrames().value(0));
    ASSERT_NE(gewoon, nullptr);
    for (const QTextTableCell& c : tabelcellen(*gewoon))
        EXPECT_EQ(celsoort(c), rvcCDefault);
    EXPECT_TRUE(tabelnaam(*gewoon).isEmpty());
}

} // namespace
