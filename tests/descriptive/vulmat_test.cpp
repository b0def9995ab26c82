// The two-way table of the table-and-tree tool: margins and their check, cell texts, inserting
// and removing categories, and the .crs file with its older layouts and damaged forms.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/streamfields.h"
#include "descriptive/vulmat.h"
#include "support/loopbackserver.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Runs the table's own schrijf into memory, without a path, so a test can compare two tables byte
// by byte or cut and patch the bytes into a damaged file. The buffer must be open for writing
// before the stream gets it.
QByteArray opgeslagen(const tvulmat& t)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    BinaryStream s(b);
    t.schrijf(s);
    return bytes;
}

// The return type has to be void because the ASSERT macros leave the function with a plain return.
// They leave this helper only: the calling test is marked failed but runs on. WriteOnly truncates,
// so the loops below can reuse one file name for every case.
void schrijfbestand(const QString& pad, const QByteArray& bytes)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A file that cannot be opened gives the same empty array as an empty file, so callers compare the
// result with content they know is there.
QByteArray leesbytes(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Copies the categories' cells without the margins, which lets a test compare counts apart from
// totals. Cells are 1-based: index 0 holds no category, and the totals sit at aantalrijen + 1 and
// aantalkolommen + 1. For cijfers() the result is {{10, 20, 30}, {0, 5, 15}}.
std::vector<std::vector<long double>> binnen(const tvulmat& t)
{
    std::vector<std::vector<long double>> c;
    // The end iterator is exclusive, so with 3 columns it points at index 4, the row total, and
    // leaves it out.
    for (int i = 1; i <= t.aantalrijen; ++i)
        c.emplace_back(t.cellen[i].begin() + 1, t.cellen[i].begin() + 1 + t.aantalkolommen);
    return c;
}

// A 2 x 3 table of marks: rows Boys and Girls, columns Low, Middle, High.
tvulmat cijfers()
{
    tvulmat t(2, 3);
    t.rijvariabele = "Sex";
    t.kolomvariabele = "Mark";
    // A label list has two more entries than there are categories: index 0 and the index of the
    // total. Both stay empty here, yet geeftekst shows "Total" for the last one.
    t.rijlabels = QStringList{"", "Boys", "Girls", ""};
    t.kolomlabels = QStringList{"", "Low", "Middle", "High", ""};
    const long double w[2][3] = {{10, 20, 30}, {0, 5, 15}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            t.cellen[i + 1][j + 1] = w[i][j];
    // The margins must be filled before they are checked. They become 60 and 20 for the rows, 10,
    // 25 and 45 for the columns, and 80 for the whole table.
    t.berekentotalen();
    t.controleertotalen();
    return t;
}

// The fields of an older file: R, C, the int32 block, the lists and the transposed byte, then
// whatever `rest` writes.
template <class Rest> QByteArray oudbestand(const std::vector<std::int32_t>& blok, Rest rest)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    BinaryStream s(b);
    // R and C are both 1, so blok must hold (1 + 2) * (1 + 2) = 9 values. With another count the
    // lists behind it would be read from the wrong offset.
    s.writeI32(1);
    s.writeI32(1);
    for (std::int32_t x : blok)
        s.writeI32(x);
    schrijflijst({"", "Yes", ""}, s);
    schrijflijst({"", "Tea", ""}, s);
    schrijflijst({"old"}, s);
    // The oldest layout ends after this byte; a rest that writes nothing produces exactly that
    // file.
    s.writeU8(1);
    rest(s);
    return bytes;
}

} // namespace

TEST(Vulmat, NewTableAndExample)
{
    tvulmat t(2, 3);
    EXPECT_EQ(t.rijlabels, (QStringList{"B0", "B1", "B2", "B3"}));
    EXPECT_EQ(t.kolomlabels, (QStringList{"A0", "A1", "A2", "A3", "A4"}));
    EXPECT_EQ(t.toelichting, QStringList{"Comments grid"});
    EXPECT_TRUE(t.controleertotalen());
    // An ASSERT, because the next line indexes cellen. The sizes are 2 + 2 rows and 3 + 2 columns,
    // margins and index 0 included.
    ASSERT_EQ(t.cellen.size(), 4u);
    EXPECT_EQ(t.cellen[0].size(), 5u);

    // Starting from a 0 x 0 table shows that maakvoorbeeld sets the dimensions itself and does not
    // rely on those of the constructor.
    tvulmat v(0, 0);
    v.maakvoorbeeld();
    EXPECT_EQ(v.rijvariabele, "Sex");
    EXPECT_EQ(v.kolomvariabele, "School");
    EXPECT_EQ(v.rijlabels.mid(1, 2), (QStringList{"Girl", "Boy"}));
    EXPECT_EQ(v.kolomlabels.mid(1, 2), (QStringList{"Gymnasium", "Other school type"}));
    EXPECT_EQ(v.cellen[1][3], 450);
    EXPECT_EQ(v.cellen[2][3], 700);
    EXPECT_EQ(v.cellen[3][1], 500);
    EXPECT_EQ(v.cellen[3][2], 650);
    EXPECT_EQ(v.cellen[3][3], 1150);
    // The margins and this maximum fix the four counts as 200 and 250 for Girl, 300 and 400 for
    // Boy. The cell of 400 also has the largest share of its row, 400 / 700 against 250 / 450, and
    // of its column, 400 / 650 against 300 / 500.
    EXPECT_EQ(v.grootstecel, 400);
    EXPECT_DOUBLE_EQ(static_cast<double>(v.grootsterijaandeel), 400.0 / 700.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(v.grootstekolomaandeel), 400.0 / 650.0);
    EXPECT_TRUE(v.bestandsnaam.isEmpty());
}

TEST(Vulmat, SharesSkipEmptyRowsAndColumns)
{
    tvulmat t = cijfers();
    t.cellen[2][2] = t.cellen[2][3] = 0; // Girls all zero, High only Boys
    t.berekentotalen();
    // Boys gives 10/60, 20/60 and 30/60, so the largest row share is 0.5. The Girls row has total
    // 0 and must be passed over, since 0/0 would give NaN. Each column holds just the Boys count,
    // so its share is 1.
    EXPECT_DOUBLE_EQ(static_cast<double>(t.grootsterijaandeel), 0.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(t.grootstekolomaandeel), 1.0);
    EXPECT_EQ(t.cellen[3][4], 60);
}

TEST(Vulmat, CheckOfTypedTotalsAtItsTolerance)
{
    struct {
        const char* naam;
        int rij, kolom;
        long double afwijking;
        bool goed;
        // One flag per index up to that of the total, 1 where the sum agrees. Index 0 belongs to
        // no category and stays 1 in these cases.
        std::vector<std::uint8_t> rijen, kolommen;
    } gevallen[] = {
        {"agrees", 1, 4, 0, true, {1, 1, 1, 1}, {1, 1, 1, 1, 1}},
        {"row total just within", 1, 4, 0.000009L, true, {1, 1, 1, 1}, {1, 1, 1, 1, 1}},
        // The row's own check fails, and the grand total no longer is the row totals' sum.
        {"row total beyond", 1, 4, 0.00002L, false, {1, 0, 1, 1}, {1, 1, 1, 1, 0}},
        {"column total beyond", 3, 2, -0.00002L, false, {1, 1, 1, 0}, {1, 1, 0, 1, 1}},
        {"grand total beyond", 3, 4, 1, false, {1, 1, 1, 0}, {1, 1, 1, 1, 0}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A new table for each case, so that one deviation does not carry over into the next.
        tvulmat t = cijfers();
        // The deviation is added after the margins were computed, and berekentotalen must not run
        // again or it would wipe it out. The cases put the tolerance between 0.000009 and 0.00002.
        // A changed column total breaks two sums: its own column and the totals row, where 10 +
        // 24.99998 + 45 no longer gives 80.
        t.cellen[g.rij][g.kolom] += g.afwijking;
        EXPECT_EQ(t.controleertotalen(), g.goed);
        EXPECT_EQ(t.rijklopt, g.rijen);
        EXPECT_EQ(t.kolomklopt, g.kolommen);
    }
}

TEST(Vulmat, CellTexts)
{
    const tvulmat t = cijfers(); // Boys 10 20 30 | 60; Girls 0 5 15 | 20; 10 25 45 | 80
    // Mode 0 shows counts, 1 percentages of the grand total, 2 of the row and 3 of the column. For
    // Boys and High that is 30, 30/80 = 37.50, 30/60 = 50.00 and 30/45 = 66.67.
    struct {
        int r, c;
        bool omgekeerd;
        int modus;
        const char* in;
        const char* uit;
    } gevallen[] = {
        {0, 0, false, 0, "caller", "caller"},
        {0, 2, false, 0, "", "Middle"},
        {0, 4, false, 0, "", "Total"},
        {2, 0, false, 0, "", "Girls"},
        {3, 0, false, 0, "", "Total"},
        {-1, 0, false, 0, "kept", "kept"},
        {1, 2, false, 0, "", "20"},
        {3, 4, false, 0, "", "80"},
        {1, 3, false, 1, "", "37.50 %"},
        {1, 3, false, 2, "", "50.00 %"},
        {1, 3, false, 3, "", "66.67 %"},
        {3, 4, false, 3, "", "100.00 %"},
        // Transposed: grid row 3 is table column 3; row percentages are the table's column ones.
        {3, 1, true, 2, "", "66.67 %"},
        {3, 1, true, 3, "", "50.00 %"},
        {3, 1, true, 1, "", "37.50 %"},
        {0, 2, true, 0, "", "Girls"},
        {2, 0, true, 0, "", "Middle"},
        {4, 0, true, 0, "", "Total"},
        {0, 0, true, 0, "caller", "caller"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.r << "," << g.c << " transposed " << g.omgekeerd << " mode " << g.modus);
        // The text is passed in and out: for the corner and for a negative row geeftekst leaves it
        // as it was, so those cases start with a recognisable word.
        QString tekst = g.in;
        t.geeftekst(g.r, g.c, tekst, g.omgekeerd, g.modus);
        EXPECT_EQ(tekst, g.uit);
    }

    // A row with total 0 in row-percentage mode.
    tvulmat leeg = cijfers();
    // Girls now has only zeros, so its row percentages have no denominator. The cells, the total
    // in column 4 included, must show a bare percent sign instead of a number or the old text.
    leeg.cellen[2][2] = leeg.cellen[2][3] = 0;
    leeg.berekentotalen();
    for (int c = 1; c <= 4; ++c) {
        QString tekst = "x";
        leeg.geeftekst(2, c, tekst, false, 2);
        EXPECT_EQ(tekst, " %");
    }
    QString tekst;
    leeg.geeftekst(1, 1, tekst, false, 0);
    EXPECT_EQ(tekst, "10");
}

TEST(Vulmat, InsertAndRemoveAColumnAndARow)
{
    tvulmat t(2, 2);
    t.cellen[1][1] = 1;
    t.cellen[1][2] = 2;
    t.cellen[2][1] = 3;
    t.cellen[2][2] = 4;
    t.berekentotalen();
    const auto voor = binnen(t);
    // A copy, not a reference: the calls below change the table's own totals row, and the copy has
    // to keep the state from before.
    const auto totalen = t.cellen[3];

    // The new column takes index 2; the old column 2 moves to 3 and the totals to 4. The margins
    // move along without a call to berekentotalen, so the totals row reads 4, 0, 6 and 10.
    t.voegkolomtoe(2);
    EXPECT_EQ(t.aantalkolommen, 3);
    EXPECT_EQ(t.kolomlabels, (QStringList{"A0", "A1", "?", "A2", "A3"}));
    EXPECT_EQ(binnen(t), (std::vector<std::vector<long double>>{{1, 0, 2}, {3, 0, 4}}));
    EXPECT_EQ(t.cellen[3], (std::vector<long double>{0, 4, 0, 6, 10}));
    EXPECT_EQ(t.cellen[1][4], 3);
    // With 3 columns the flags must reach index 4, that of the total, because the check on the
    // next line covers it.
    EXPECT_GE(t.kolomklopt.size(), 5u);
    EXPECT_TRUE(t.controleertotalen());

    // Removing the inserted column must undo the insertion completely: labels, cells and totals
    // are those from before.
    t.verwijderkolom(2);
    EXPECT_EQ(t.aantalkolommen, 2);
    EXPECT_EQ(t.kolomlabels, (QStringList{"A0", "A1", "A2", "A3"}));
    EXPECT_EQ(binnen(t), voor);
    EXPECT_EQ(t.cellen[3], totalen);

    t.voegrijtoe(3); // after the last row
    EXPECT_EQ(t.aantalrijen, 3);
    EXPECT_EQ(t.rijlabels, (QStringList{"B0", "B1", "B2", "?", "B3"}));
    EXPECT_EQ(binnen(t), (std::vector<std::vector<long double>>{{1, 2}, {3, 4}, {0, 0}}));
    EXPECT_EQ(t.cellen[4], (std::vector<long double>{0, 4, 6, 10}));
    EXPECT_GE(t.rijklopt.size(), 5u);
    // Removing a filled row must take its counts out of the totals. Left are 3, 4 and the inserted
    // zeros, so the grand total, now at [3][3], drops from 10 to 7.
    t.verwijderrij(1);
    EXPECT_EQ(t.rijlabels, (QStringList{"B0", "B2", "?", "B3"}));
    EXPECT_EQ(binnen(t), (std::vector<std::vector<long double>>{{3, 4}, {0, 0}}));
    EXPECT_EQ(t.cellen[3][3], 7);
}

TEST(CrsFile, SaveAndLoadGiveTheSameTable)
{
    QTemporaryDir map;
    tvulmat t = cijfers();
    t.toelichting = QStringList{"Marks of 2025", "", QString(300, QChar('c'))};
    t.omgedraaid = 1;
    // 0.125 is an exact binary fraction, so the comparison after loading can ask for equality.
    t.cellen[1][1] = 0.125L; // an extended value, not an int32
    t.cellen[1][4] = 999;    // margins typed by hand that disagree
    t.cellen[3][2] = -5;
    const QString pad = map.filePath("marks.crs");
    ASSERT_TRUE(t.bewaar(pad));
    // Saving does not give the table a file name, whereas loading does.
    EXPECT_TRUE(t.bestandsnaam.isEmpty());

    auto terug = tvulmat::leesbestand(pad);
    ASSERT_NE(terug, nullptr);
    EXPECT_EQ(terug->bestandsnaam, pad);
    EXPECT_EQ(terug->aantalrijen, 2);
    EXPECT_EQ(terug->aantalkolommen, 3);
    EXPECT_EQ(terug->rijlabels, t.rijlabels);
    EXPECT_EQ(terug->kolomlabels, t.kolomlabels);
    EXPECT_EQ(terug->toelichting, t.toelichting); // the 300-character line too
    EXPECT_EQ(terug->rijvariabele, "Sex");
    EXPECT_EQ(terug->kolomvariabele, "Mark");
    EXPECT_EQ(terug->omgedraaid, 1);
    EXPECT_EQ(binnen(*terug), binnen(t));
    // Loading computes the margins anew from the cells and drops the typed ones: 0.125 + 20 + 30 =
    // 50.125 replaces 999, and 20 + 5 = 25 replaces -5.
    EXPECT_EQ(terug->cellen[1][4], 50.125L);
    EXPECT_EQ(terug->cellen[3][2], 25);
    EXPECT_TRUE(terug->controleertotalen());
}

TEST(CrsFile, ByteImageOfASmallTable)
{
    tvulmat t(1, 2);
    t.rijlabels[1] = "Yes";
    t.kolomlabels[1] = "x";
    t.kolomlabels[2] = "y";
    t.toelichting = QStringList{"Hi"};
    t.omgedraaid = 1;
    t.rijvariabele = "R";
    t.kolomvariabele = "K";
    t.cellen[1][1] = 1;
    t.cellen[1][2] = 2;
    t.berekentotalen();

    // The expected bytes are spelled out instead of taken from the writer. A change of field order
    // or width therefore fails here even if saving and loading still agree with each other.
    // Extended values take ten bytes.
    const QByteArray nul = QByteArray::fromHex("00000000000000000000");
    const QByteArray een = QByteArray::fromHex("0000000000000080ff3f");
    const QByteArray twee = QByteArray::fromHex("00000000000000800040");
    const QByteArray drie = QByteArray::fromHex("00000000000000c00040");
    QByteArray verwacht = QByteArray::fromHex("0100000002000000");
    // The int32 block has one entry for each of the (1 + 2) * (2 + 2) = 12 cells. The writer puts
    // the same filler in each; the real values follow in the extended block at the end.
    for (int i = 0; i < 12; ++i)
        verwacht += QByteArray::fromHex("ffffffff");
    verwacht += QByteArray::fromHex("03000000" "0300024230" "040003596573" "0300024232");
    verwacht += QByteArray::fromHex("04000000" "0300024130" "02000178" "02000179" "0300024133");
    verwacht += QByteArray::fromHex("01000000" "0300024869");
    verwacht += QByteArray::fromHex("01" "020000000152" "02000000014b" "02000000");
    // The cells go row by row with index 0 and the margins included: four zeros for row 0, then 0
    // 1 2 3 for row 1, and the same again for the totals row.
    for (const QByteArray& x : {nul, nul, nul, nul, nul, een, twee, drie, nul, een, twee, drie})
        verwacht += x;
    // Compared as hex text so that a failure prints readable bytes.
    EXPECT_EQ(opgeslagen(t).toHex(), verwacht.toHex());
}

TEST(CrsFile, OlderLayouts)
{
    const std::vector<std::int32_t> blok = {0, 0, 0, 0, 7, 0, 0, 0, 0}; // the inner cell is 7
    // The extended block holds 1.0 where the int32 block holds 7, so the loaded cell tells which
    // block was used. Index 4 is cell [1][1], as rows are 3 long: 1 * 3 + 1.
    QByteArray extended;
    for (int i = 0; i < 9; ++i)
        extended += QByteArray::fromHex(i == 4 ? "0000000000000080ff3f" : "00000000000000000000"); // 1.0
    const auto namen = [](BinaryStream& s) {
        schrijfkortetekst(s, "Drinks");
        schrijfkortetekst(s, "Likes");
    };
    struct {
        const char* naam;
        QByteArray bytes;
        long double cel;
        QString rijvariabele;
    } gevallen[] = {
        {"ends after the transposed flag", oudbestand(blok, [](BinaryStream&) {}), 7, ""},
        {"version 1 with an extended block behind it",
         oudbestand(blok, [&](BinaryStream& s) { namen(s); s.writeI32(1); s.writeBytes(extended); }), 7, "Drinks"},
        {"version 2", oudbestand(blok, [&](BinaryStream& s) { namen(s); s.writeI32(2); s.writeBytes(extended); }), 1,
         "Drinks"},
        {"version 3 with more behind", oudbestand(blok, [&](BinaryStream& s) {
             namen(s);
             s.writeI32(3);
             s.writeBytes(extended);
             s.writeBytes(QByteArray("later fields"));
         }),
         1, "Drinks"},
    };
    QTemporaryDir map;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        test::ScriptedDialogs dialogen;
        const QString pad = map.filePath("old.crs");
        schrijfbestand(pad, g.bytes);
        auto t = tvulmat::leesbestand(pad);
        // Without this stop a refused file would make the lines below follow a null pointer.
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(dialogen.shown().empty());
        EXPECT_EQ(t->cellen[1][1], g.cel);
        // The last entry of either block is 0 in these files, so the value found here cannot have
        // been read from them.
        EXPECT_EQ(t->cellen[2][2], g.cel); // margins recomputed
        EXPECT_EQ(t->rijvariabele, g.rijvariabele);
        EXPECT_EQ(t->rijlabels, (QStringList{"", "Yes", ""}));
        EXPECT_EQ(t->toelichting, QStringList{"old"});
        EXPECT_EQ(t->omgedraaid, 1);
    }
}

TEST(CrsFile, ShortLabelListsArePadded)
{
    // Three rows need 5 row labels and two columns need 4 column labels. The lists set here have 2
    // and 0, and the loaded ones must have full length, since geeftekst looks labels up by index.
    tvulmat t(3, 2);
    t.rijlabels = QStringList{"", "one"};
    t.kolomlabels = QStringList{};
    QTemporaryDir map;
    const QString pad = map.filePath("short.crs");
    ASSERT_TRUE(t.bewaar(pad));
    auto terug = tvulmat::leesbestand(pad);
    ASSERT_NE(terug, nullptr);
    EXPECT_EQ(terug->rijlabels, (QStringList{"", "one", "", "", ""}));
    EXPECT_EQ(terug->kolomlabels, (QStringList{"", "", "", ""}));
    QString tekst;
    terug->geeftekst(0, 2, tekst, false, 0);
    EXPECT_EQ(tekst, "");
}

TEST(CrsFile, DamagedFilesAreRefusedWithAMessage)
{
    // The cuts below follow from the layout for R = 2 and C = 3: 8 bytes for R and C, then 20
    // int32 cells, so the labels start at byte 88. At the end stand a version of 4 bytes and 20
    // extended values of 10 bytes.
    const QByteArray goed = opgeslagen(cijfers());
    QByteArray grootR = goed;
    grootR.replace(0, 4, QByteArray::fromHex("ffffff7f")); // R = 2147483647
    QByteArray grootRC = grootR;
    grootRC.replace(4, 4, QByteArray::fromHex("ffffff7f")); // the cell count beyond 64-bit byte counts
    QByteArray negatiefC = goed;
    // This makes C equal to -2, for which C + 2 is 0 and the cell count is 0 as well. A check on
    // the number of cells alone would let it through.
    negatiefC.replace(4, 4, QByteArray::fromHex("feffffff"));
    QByteArray grootC = goed;
    grootC.replace(4, 4, QByteArray::fromHex("00000100")); // 65536 columns: more cells than bytes
    struct {
        const char* naam;
        QByteArray bytes;
    } gevallen[] = {
        {"empty", QByteArray()},
        {"cut inside the int32 block", goed.left(30)},
        {"cut inside the labels", goed.left(8 + 20 * 4 + 9)},
        {"cut inside the extended block", goed.left(goed.size() - 5)},
        {"cut before the version", goed.left(goed.size() - 20 * 10 - 4)},
        {"huge R", grootR},
        {"huge R and C", grootRC},
        {"negative C", negatiefC},
        {"C beyond the bytes", grootC},
    };
    // The tool's table is not touched by a failed load.
    huidigevulmat = std::make_unique<tvulmat>(cijfers());
    // The snapshot is compared at the end, after every refused load.
    const QByteArray huidig = opgeslagen(*huidigevulmat);
    QTemporaryDir map;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString pad = map.filePath("damaged.crs");
        schrijfbestand(pad, g.bytes);
        test::ScriptedDialogs dialogen;
        EXPECT_EQ(tvulmat::leesbestand(pad), nullptr);
        // Exactly one message per refused file: neither silence nor a second dialog on top of the
        // first.
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_TRUE(dialogen.lastText().contains(pad)) << dialogen.lastText().toStdString();
    }

    test::ScriptedDialogs dialogen;
    const QString geen = map.filePath("none.crs");
    EXPECT_EQ(tvulmat::leesbestand(geen), nullptr);
    EXPECT_EQ(dialogen.lastText(), "Cannot open " + geen);
    ASSERT_NE(huidigevulmat, nullptr);
    EXPECT_EQ(opgeslagen(*huidigevulmat), huidig);
    // The current table is shared by the whole program, so it is cleared here to keep it out of
    // later tests.
    huidigevulmat.reset();
}

TEST(CrsFile, ReadFromAnAddress)
{
    tvulmat t = cijfers();
    test::LoopbackServer server;
    server.route("/tables/marks.crs", test::LoopbackServer::ok(opgeslagen(t)));
    // Fifty bytes end inside the int32 block, so the download itself succeeds and the reading
    // fails.
    server.route("/tables/cut.crs", test::LoopbackServer::ok(opgeslagen(t).left(50)));

    // Told by the lower-cased prefix, so an upper-case scheme is an address too.
    const QString adres = server.url("/tables/marks.crs").replace("http://", "HTTP://");
    test::ScriptedDialogs dialogen;
    auto terug = tvulmat::leesbestand(adres);
    ASSERT_NE(terug, nullptr);
    // The name keeps the address as it was given, upper-case scheme included.
    EXPECT_EQ(terug->bestandsnaam, adres);
    EXPECT_EQ(binnen(*terug), binnen(t));
    EXPECT_TRUE(dialogen.shown().empty());

    // A failed download is a failure, not the example table.
    for (const char* pad : {"/tables/none.crs", "/tables/cut.crs"}) {
        SCOPED_TRACE(pad);
        test::ScriptedDialogs fout;
        EXPECT_EQ(tvulmat::leesbestand(server.url(pad)), nullptr);
        ASSERT_EQ(fout.shown().size(), 1u);
        EXPECT_TRUE(fout.lastText().contains(server.url(pad)));
    }
}

TEST(CrsFile, AFailedSaveKeepsTheOldFile)
{
    QTemporaryDir map;
    // A folder that cannot take the file: its parent is a regular file (CI runs as root).
    const QString bestand = map.filePath("plain");
    schrijfbestand(bestand, "not a folder");
    {
        // The inner block ends this recorder before the second half of the test creates its own.
        test::ScriptedDialogs dialogen;
        EXPECT_FALSE(cijfers().bewaar(bestand + "/table.crs"));
        EXPECT_EQ(dialogen.lastText(), "Cannot save " + bestand + "/table.crs");
    }
    EXPECT_EQ(leesbytes(bestand), "not a folder");

    // A line the list form cannot hold fails after the file was begun: the old one stays whole.
    const QString pad = map.filePath("marks.crs");
    ASSERT_TRUE(cijfers().bewaar(pad));
    const QByteArray oud = leesbytes(pad);
    tvulmat lang = cijfers();
    // The 300-character line of the round trip is accepted; this one of 40000 is not.
    lang.toelichting << QString(40000, QChar('x'));
    test::ScriptedDialogs dialogen;
    EXPECT_FALSE(lang.bewaar(pad));
    EXPECT_EQ(dialogen.lastText(), "Cannot save " + pad);
    EXPECT_EQ(leesbytes(pad), oud);
    // The two files are plain and marks.crs.
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files).size(), 2); // no temporary file left behind
}
