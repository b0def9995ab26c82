/*
 * Types texts into cells of the data grid and checks what is stored, shown and reported. A test
 * builds a data set, derives the grid layout from it with MakeShowVarList, hands a text to
 * zetceltekst with a column and row counted from 1, and reads the cell back through test::toon.
 * The layout describes the variables present when it was made, so the tests make a new one after a
 * call that added columns. The last test replays random typing against a plain table of texts and
 * compares every cell.
 */
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "datavenster.h"
#include "datawindow/celinvoer.h"
#include "testsupport.h"

using namespace pm;

namespace {

class CelInvoer : public ::testing::Test {
protected:
    // Runs before each test of this fixture, so every test starts after the program's own
    // initialisation.
    void SetUp() override { test::initProgramForTests(); }
    trasterindeling opnieuw(tsetup& set) { return MakeShowVarList(set, 7, false); }
};

TEST_F(CelInvoer, KeyFilterPerColumnType)
{
    struct Geval {
        std::int16_t soort;
        const char* neemt;
        const char* weigert;
    };
    // Number takes both comma and dot as decimal sign, while Integer and Label take neither.
    // Backspace, return and escape are characters here too and must pass, or the cell could not be
    // edited or left. Multiple-response takes letters and the blank, but no star, although a whole
    // text "*" is accepted as a value further down.
    const Geval gevallen[] = {
        {soortNumber, "0123456789*,-.\b\r\x1b", "aZ +e/"},
        {soortInteger, "0123456789*-\b\r\x1b", ".,a +"},
        {soortLabel, "0123456789*-\b", ".,x"},
        {soortMultiple, "AZaz \b\r", "0*-.,"},
        {soortText, "a0 *-.,/", ""},
        {soortMemo, "a0 *-.,/", ""},
    };
    for (const Geval& g : gevallen) {
        for (const char* c = g.neemt; *c; ++c) EXPECT_TRUE(toetstoegestaan(g.soort, QChar(*c))) << g.soort << " " << *c;
        for (const char* c = g.weigert; *c; ++c) EXPECT_FALSE(toetstoegestaan(g.soort, QChar(*c))) << g.soort << " " << *c;
    }
}

TEST_F(CelInvoer, ValuesMessagesAndRangeChecks)
{
    struct Geval {
        int kolom;
        const char* tekst;
        const char* toont; // the cell afterwards
        const char* melding;
    };
    // Columns: 1 weight (upper bound 100), 2 class, 3 smokes, 4 name, 5 note, 6 sports.
    const Geval gevallen[] = {
        {1, " 12.5 ", "12.5", ""},
        {1, "12,5", "12.5", ""},
        {1, "*", "**", ""},
        {1, "", "**", ""},
        {1, "150", "61.5", "100 >= weight"},
        {1, "abc", "61.5", "abc is not a valid number"},
        {2, "7", "7", ""},
        {2, "*x", "*", ""},
        {2, "1.5", "1", "1.5 is not a valid number"},
        {4, "Zoë", "Zoë", ""},
        {4, "", "", ""},
        {6, "ba", "ab", ""},
        {6, "?", "0", "Choose characters from A to Z or a to z"},
        {6, "*", "", ""},
    };
    for (const Geval& g : gevallen) {
        // A new set for each case, so that an accepted value cannot become the old value of the
        // next one.
        auto set = test::datavensterset();
        // Variable 1 is grid column 2, class. Without this the cell would be read back as a label
        // and not as the typed integer.
        set->variabelen()[1].toonlabels = 0;
        const trasterindeling r = opnieuw(*set);
        // Row 1 is personen()[0]. The final false says that labels are not being shown; with true
        // a labelled column refuses typing, as the next test checks.
        const tcelresultaat res = zetceltekst(*set, r, g.kolom, 1, g.tekst, false);
        EXPECT_EQ(res.melding, QString::fromUtf8(g.melding)) << g.kolom << " " << g.tekst;
        EXPECT_EQ(test::toon(*set, *r.variabele(g.kolom), set->personen()[0]), QString::fromUtf8(g.toont))
            << g.kolom << " " << g.tekst;
    }
}

TEST_F(CelInvoer, IntegerBoundsAndLabelledColumnsWithLabelsShown)
{
    auto set = test::datavensterset();
    tvariabele& klas = set->variabelen()[1];
    // Both bounds are inclusive in the messages, and 0 and 10 are the nearest integers outside
    // them. The two messages are compared literally, including the different spacing.
    klas.ondergrensint = 1;
    klas.bovengrensint = 9;
    trasterindeling r = opnieuw(*set);
    EXPECT_EQ(zetceltekst(*set, r, 2, 1, "0", false).melding, QString("1<=class"));
    EXPECT_EQ(zetceltekst(*set, r, 2, 1, "10", false).melding, QString("class <= 9"));
    // 3 lies within 1 to 9, so the bounds cannot be what stops it; only the last argument differs
    // from the calls above.
    const tcelresultaat getoond = zetceltekst(*set, r, 2, 1, "3", true);
    EXPECT_FALSE(getoond.opgeslagen) << "typing into a column that shows labels does nothing";
    // Still the first value: neither the two rejected texts nor the ignored one was stored.
    EXPECT_EQ(set->personen()[0].geheel(klas), 1);
}

TEST_F(CelInvoer, TheRangeIsTheAllowedOneNotTheSummaryOfTheValues)
{
    auto set = test::datavensterset();
    tvariabele& gewicht = set->variabelen()[0];
    // Takes away the upper bound of 100, so that the only maximum left is the one the summary
    // finds in the data.
    gewicht.bovengrensreeel = ongedefinieerd;
    set->bijwerkenvariabele(gewicht);
    // The test proves something only if the summary is valid and its maximum lies below the 95
    // typed next, hence the hard stops.
    ASSERT_TRUE(gewicht.samenvattinggeldig);
    ASSERT_EQ(gewicht.reeelmaximum, 61.5L) << "the summary counts the selected cases";
    const trasterindeling r = opnieuw(*set);
    const tcelresultaat res = zetceltekst(*set, r, 1, 1, "95", false);
    EXPECT_EQ(res.melding, QString());
    EXPECT_EQ(set->personen()[0].reeel(gewicht), 95.0L);
    // The same towards the lower side, on the second case.
    EXPECT_EQ(zetceltekst(*set, r, 1, 2, "-3", false).melding, QString());
}

TEST_F(CelInvoer, NewColumnsTakeTheTypeOfTheTextAndNewRowsAreAppended)
{
    std::unique_ptr<tsetup> s = std::make_unique<tsetup>();
    for (const char* n : {"V1", "V2", "V3"}) test::voegvariabeletoe(*s, n, soortNumber);
    for (int i = 0; i < 2; ++i) s->nieuwpersoon();
    trasterindeling r = opnieuw(*s);
    EXPECT_FALSE(zetceltekst(*s, r, 5, 1, "  ", false).nieuwevariabelen) << "an empty text does nothing";
    // There are three columns, so typing in column 5 has to create 4 and 5. Both take the type of
    // the text, and only column 5 gets the value.
    const tcelresultaat a = zetceltekst(*s, r, 5, 1, "ab", false);
    EXPECT_TRUE(a.nieuwevariabelen);
    ASSERT_EQ(s->variabelen().Count(), 5);
    EXPECT_EQ(s->variabelen()[3].naam, QString("V4"));
    EXPECT_EQ(s->variabelen()[4].naam, QString("V5"));
    EXPECT_EQ(s->variabelen()[3].soort, soortText);
    EXPECT_EQ(s->variabelen()[4].soort, soortText);
    EXPECT_EQ(s->variabelen()[4].waardebreedte, 10);
    EXPECT_EQ(s->variabelen()[4].toonlabels, 0);
    // The old layout knows three columns; the next call needs one that includes V4 and V5.
    r = opnieuw(*s);
    EXPECT_EQ(test::toon(*s, s->variabelen()[4], s->personen()[0]), QString("ab"));
    EXPECT_EQ(test::toon(*s, s->variabelen()[3], s->personen()[0]), QString());

    // Column 6 and row 7 are both beyond the edge. One call adds a Number variable and five cases,
    // and the value lands in the last of them, personen()[6].
    const tcelresultaat b = zetceltekst(*s, r, 6, 2 + 5, "12", false);
    EXPECT_EQ(s->variabelen()[5].soort, soortNumber);
    EXPECT_TRUE(b.nieuwegevallen);
    ASSERT_EQ(s->personen().Count(), 7);
    EXPECT_EQ(test::toon(*s, s->variabelen()[5], s->personen()[6]), QString("12.00"));
    EXPECT_EQ(test::toon(*s, s->variabelen()[0], s->personen()[4]), QString("**")) << "appended cases are empty";

    r = opnieuw(*s);
    // The column exists but row 20 does not. An empty text there adds no cases, so the count stays
    // at 7.
    EXPECT_FALSE(zetceltekst(*s, r, 1, 20, "", false).nieuwegevallen);
    EXPECT_EQ(s->personen().Count(), 7);
}

// Random sequences of typed cells against a plain table of texts.
TEST_F(CelInvoer, RandomTypingMatchesASimpleModel)
{
    // A fixed seed gives the same sequence on each run, so the round number in a failure message
    // can be replayed.
    QRandomGenerator rnd(20261227);
    const QStringList teksten = {"1", "-2", "3.5", "x", "abc", "*", "", " 7 ", "1e", "42"};
    for (int ronde = 0; ronde < 200; ++ronde) {
        auto set = std::make_unique<tsetup>();
        test::voegvariabeletoe(*set, "V1", soortNumber);
        test::voegvariabeletoe(*set, "V2", soortText, 0);
        set->nieuwpersoon();
        // The model: rows of texts as the grid shows them, and the type of every column.
        std::vector<std::vector<QString>> model = {{"**", ""}};
        std::vector<bool> getal = {true, false};
        // Gives the text a cell shows after t is typed. Text columns take the trimmed text as it
        // is. Number columns turn an empty text or a leading star into "**" and other numbers into
        // two decimals, so "3.5" becomes "3.50". A text that is no number clears ok and returns
        // the old text. The test on 'e' keeps exponent notation out.
        const auto toonmodel = [&](bool isgetal, const QString& t, const QString& oud, bool& ok) -> QString {
            const QString s = t.trimmed();
            ok = true;
            if (!isgetal) return s;
            if (s.isEmpty() || s.startsWith('*')) return "**";
            bool goed = false;
            const double x = s.toDouble(&goed);
            if (!goed || s.contains('e')) {
                ok = false;
                return oud;
            }
            return QString::number(x, 'f', 2);
        };
        for (int stap = 0; stap < 8; ++stap) {
            const trasterindeling r = MakeShowVarList(*set, 7, false);
            const int kolommen = static_cast<int>(model[0].size());
            // Reaches up to two columns past the right edge, and the row below up to three past
            // the bottom, so gaps have to be filled as well.
            const int k = 1 + static_cast<int>(rnd.bounded(kolommen + 2));
            const int rij = 1 + static_cast<int>(rnd.bounded(static_cast<int>(model.size()) + 3));
            const QString t = teksten[static_cast<int>(rnd.bounded(teksten.size()))];
            if (rnd.bounded(6) == 0) continue; // Escape: nothing is handed over
            const bool leegtekst = t.trimmed().isEmpty();
            const bool nieuwekolom = k > kolommen;
            const bool nieuwerij = rij > static_cast<int>(model.size());
            // An empty text outside the table must change nothing. The call is still made, the
            // model stays as it is, and the counts at the end of the round would show any growth.
            if (leegtekst && (nieuwekolom || nieuwerij)) {
                zetceltekst(*set, r, k, rij, t, false);
                continue;
            }
            if (nieuwekolom) {
                bool ok = false;
                t.trimmed().toDouble(&ok);
                const bool g = ok && !t.contains('e');
                // Every column up to k gets the type of this text, also the one skipped over. Rows
                // already present get the empty look of that type.
                while (static_cast<int>(model[0].size()) < k) {
                    getal.push_back(g);
                    for (auto& m : model) m.push_back(g ? "**" : "");
                }
            }
            const bool isgetal = getal[static_cast<std::size_t>(k - 1)];
            // Taken after the columns were added, because k may be one of them. A new row has no
            // old text, so the look of an empty cell stands in.
            const QString oud = nieuwerij ? (isgetal ? "**" : "") : model[static_cast<std::size_t>(rij - 1)][static_cast<std::size_t>(k - 1)];
            bool ok = true;
            const QString nieuw = toonmodel(isgetal, t, oud, ok);
            // A rejected text in a new row appends nothing: "abc" in a Number column below the
            // last row leaves the row count alone.
            if (nieuwerij && (ok || nieuwekolom)) {
                while (static_cast<int>(model.size()) < rij) {
                    std::vector<QString> leeg;
                    for (bool g : getal) leeg.push_back(g ? "**" : "");
                    model.push_back(leeg);
                }
            }
            if (ok && rij <= static_cast<int>(model.size())) model[static_cast<std::size_t>(rij - 1)][static_cast<std::size_t>(k - 1)] = nieuw;
            const tcelresultaat res = zetceltekst(*set, r, k, rij, t, false);
            // A message must appear exactly when the model rejects the text.
            EXPECT_EQ(res.melding.isEmpty(), ok) << t.toStdString();
        }
        // The sizes are compared first with hard stops, so the loops below index both tables
        // within range.
        ASSERT_EQ(set->personen().Count(), static_cast<int>(model.size())) << "round " << ronde;
        ASSERT_EQ(set->variabelen().Count(), static_cast<int>(model[0].size()));
        for (std::size_t i = 0; i < model.size(); ++i)
            for (std::size_t j = 0; j < model[i].size(); ++j)
                ASSERT_EQ(test::toon(*set, set->variabelen()[int(j)], set->personen()[int(i)]), model[i][j])
                    << "round " << ronde << " row " << i + 1 << " column " << j + 1;
    }
}

} // namespace
