// The 2x2 mixed game: best responses, exact coefficients, the equilibrium, the formula texts,
// directions, and the .mixed file with its damage, addresses and failed saves.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/vars.h"
#include "decisions/varsmixed.h"
#include "support/loopbackserver.h"

namespace pm {
namespace {

// Payoffs in file order (row, column, player innermost), then x, y and the names.
std::unique_ptr<tmixed> spel(const std::array<const char*, 8>& uit, const char* x = "1/3", const char* y = "1/2")
{
    // The returned game has its payoffs and chances but no coefficients yet; the caller runs
    // bereken.
    auto m = tmixed::create();
    // For example k = 5 gives [1][0][1]: row 2, column 1, player 2. The array counts from 0, while
    // u() counts from 1.
    for (int k = 0; k < 8; ++k)
        m->uitbetaling[k / 4][(k / 2) % 2][k % 2].zettekst(QString::fromUtf8(uit[k]));
    m->kansx.zettekst(QString::fromLatin1(x));
    m->kansy.zettekst(QString::fromLatin1(y));
    // The complements follow from x and y, so they come after them: 1/3 gives 2/3.
    m->kanseenminx.complement(m->kansx);
    m->kanseenminy.complement(m->kansy);
    return m;
}

std::unique_ptr<tmixed> munten()
{
    auto m = spel({"1", "-1", "-1", "1", "-1", "1", "1", "-1"});
    m->strategienaam = {QStringLiteral("Heads"), QStringLiteral("Tails"), QStringLiteral("Heads"), QStringLiteral("Tails")};
    m->bereken();
    return m;
}

QByteArray bytesvan(const tmixed& m)
{
    // The buffer writes into this array through a pointer, so the array is declared first and
    // outlives it.
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    m.schrijf(s);
    return b;
}

// The bytes come in by value because QBuffer wants an array it may write to, which a temporary or
// a const one could not be.
tleesuitkomst leesbytes(tmixed& m, QByteArray b)
{
    QBuffer buf(&b);
    buf.open(QIODevice::ReadOnly);
    BinaryStream s(buf);
    return m.lees(s);
}

// Expects lowest terms with the sign in the numerator, and checks that the value agrees with the
// two integers.
void verwachtbreuk(const tbreuk& b, std::int32_t teller, std::int32_t noemer)
{
    EXPECT_TRUE(b.exact);
    EXPECT_EQ(b.teller, teller);
    EXPECT_EQ(b.noemer, noemer);
    EXPECT_DOUBLE_EQ(static_cast<double>(b.waarde), static_cast<double>(teller) / noemer);
}

TEST(MixedGame, MatchingPenniesMarksAndCoefficients)
{
    auto m = munten();
    // Player 1 compares the rows within a column: in column 1 the payoff 1 beats -1, so row 1 is
    // marked. Player 2 compares the columns within a row.
    EXPECT_TRUE(m->u(1, 1, 1).gemarkeerd);
    EXPECT_TRUE(m->u(2, 2, 1).gemarkeerd);
    EXPECT_FALSE(m->u(1, 2, 1).gemarkeerd);
    EXPECT_FALSE(m->u(2, 1, 1).gemarkeerd);
    EXPECT_TRUE(m->u(1, 2, 2).gemarkeerd);
    EXPECT_TRUE(m->u(2, 1, 2).gemarkeerd);
    EXPECT_FALSE(m->u(1, 1, 2).gemarkeerd);
    EXPECT_FALSE(m->u(2, 2, 2).gemarkeerd);
    // No cell carries both marks, so the game has no equilibrium in pure strategies and the mixed
    // one matters.
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            EXPECT_FALSE(m->u(i, j, 1).gemarkeerd && m->u(i, j, 2).gemarkeerd) << i << j;

    // With payoffs a11, a12, a21, a22 the xy coefficient is a11 - a12 - a21 + a22, here 1 + 1 + 1
    // + 1 = 4. That of x is a12 - a22 = -2, that of y is a21 - a22 = -2, and the constant is a22 =
    // 1.
    verwachtbreuk(*m->coefxy[0], 4, 1);
    verwachtbreuk(*m->coefx[0], -2, 1);
    verwachtbreuk(*m->coefy[0], -2, 1);
    verwachtbreuk(*m->constante[0], 1, 1);
    verwachtbreuk(*m->coefxy[1], -4, 1);
    verwachtbreuk(*m->coefx[1], 2, 1);
    verwachtbreuk(*m->coefy[1], 2, 1);
    verwachtbreuk(*m->constante[1], -1, 1);
}

TEST(MixedGame, MatchingPenniesEquilibriumAndTexts)
{
    auto m = munten();
    ASSERT_TRUE(m->evenwichty && m->evenwichtx);
    EXPECT_TRUE(m->evenwichty->geldig);
    EXPECT_TRUE(m->evenwichtx->geldig);
    // y comes from player 1's formula, where x drops out: 4y - 2 = 0. In the same way x comes from
    // player 2's.
    verwachtbreuk(*m->evenwichty, 1, 2);
    // (-2)/(-4): the negative denominator goes to the numerator before reducing
    verwachtbreuk(*m->evenwichtx, 1, 2);
    EXPECT_EQ(m->evenwichty->toontekst, "1/2");
    EXPECT_EQ(m->evenwichtx->toontekst, "1/2");
    // At y = 1/2 the formula 4xy - 2x - 2y + 1 gives 0 for whatever x.
    EXPECT_EQ(m->evenwichtwaarde[0], "0");
    EXPECT_EQ(m->evenwichtwaarde[1], "0");

    // The spacing is part of the expected text, so a change in how terms are joined shows here.
    // The argument is the player, counted from 1.
    EXPECT_EQ(m->vereenvoudigdetekst(1), "=  4xy -  2x -  2y+ 1");
    EXPECT_EQ(m->vereenvoudigdetekst(2), "=  -  4xy + 2x + 2y - 1");
    EXPECT_EQ(m->somtekst(1), "=xy - x(1-y) - (1-x)y + (1-x)(1-y)");
    EXPECT_EQ(m->uitgewerktetekst(1), "=xy - x + xy - y + xy+ 1 - x - y + xy");
}

TEST(MixedGame, MatchingPenniesDirectionsAndExpectations)
{
    auto m = munten();
    m->richtingen(m->kansx.waarde, m->kansy.waarde);
    // The last two entries belong to EP1 along x. Its slope is 4y - 2, which is 0 at y = 1/2, and
    // a flat line gives 1 in both.
    EXPECT_EQ(m->richting[3], 1);
    EXPECT_EQ(m->richting[2], 1);
    EXPECT_EQ(m->richting[0], 2) << "EP2 rises with y: slope 2 - 4x = 2/3";
    EXPECT_EQ(m->richting[1], 0);
    // One half is exact in binary, so both slopes come out as exactly 0 and no tolerance is
    // needed.
    m->richtingen(0.5L, 0.5L);
    EXPECT_EQ(m->richting, (std::array<std::uint8_t, 4>{1, 1, 1, 1}));

    m->verwachtingen();
    // Sums with 1/3 in them are rounded, so the values get a margin while the texts below must be
    // exactly "0".
    EXPECT_NEAR(static_cast<double>(m->epwaarde[0]), 0, 1e-15);
    EXPECT_NEAR(static_cast<double>(m->epwaarde[1]), 0, 1e-15);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(m->verwachting[p].toontekst, "0");
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(m->rijverwachting[i][p].toontekst, "0") << i << p;
    }
}

TEST(MixedGame, Example)
{
    auto m = tmixed::create();
    EXPECT_FALSE(m->coefxy[0]) << "no coefficient before the first computation";
    m->voorbeeld();
    m->bereken();
    // From -4y + 1 = 0 and, for x, 10x - 2 = 0 in the formulas below. Filled in, they give 2/4 + 6
    // = 6.5 and 4 - 3/5 = 3.4.
    verwachtbreuk(*m->evenwichty, 1, 4);
    verwachtbreuk(*m->evenwichtx, 1, 5);
    EXPECT_EQ(m->evenwichtwaarde[0], "6.5");
    EXPECT_EQ(m->evenwichtwaarde[1], "3.4");
    EXPECT_EQ(m->vereenvoudigdetekst(1), "=  -  4xy + x + 2y + 6");
    EXPECT_EQ(m->vereenvoudigdetekst(2), "=  10xy -  3x -  2y + 4");
    m->richtingen(m->kansx.waarde, m->kansy.waarde);
    // EP2 rises with y, as its slope is 10/3 - 2 = 4/3, and EP1 falls with x, as its slope is 1 -
    // 2 = -1.
    EXPECT_EQ(m->richting, (std::array<std::uint8_t, 4>{2, 0, 2, 0}));
    m->verwachtingen();
    // x = 1/3, y = 1/2: EP1 = -2/3 + 1/3 + 1 + 6
    EXPECT_NEAR(static_cast<double>(m->epwaarde[0]), 20.0 / 3, 1e-12);
    // Row 1 pays player 1 5 or 7 and row 2 pays 8 or 6, each with chance 1/2, which gives 6 and 7.
    EXPECT_EQ(m->rijverwachting[0][0].toontekst, "6");
    EXPECT_EQ(m->rijverwachting[1][0].toontekst, "7");
}

struct Oplossing {
    // Also becomes the name of the test, so it must be unique and hold only letters, digits and
    // underscores.
    const char* naam;
    std::array<const char*, 8> uit;
    bool ygeldig, xgeldig;
    // Compared only when the matching flag is true; in the other rows the 0 is a filler.
    long double y, x;
};

class MixedSolutions : public ::testing::TestWithParam<Oplossing> {};

TEST_P(MixedSolutions, ValidOnlyInsideTheUnitRange)
{
    const auto& c = GetParam();
    auto m = spel(c.uit);
    m->bereken();
    // The solutions can be dereferenced even when there is none: bereken fills them and clears
    // geldig.
    EXPECT_EQ(m->evenwichty->geldig, c.ygeldig);
    EXPECT_EQ(m->evenwichtx->geldig, c.xgeldig);
    if (c.ygeldig) {
        EXPECT_DOUBLE_EQ(static_cast<double>(m->evenwichty->waarde), static_cast<double>(c.y));
    }
    if (c.xgeldig) {
        EXPECT_DOUBLE_EQ(static_cast<double>(m->evenwichtx->waarde), static_cast<double>(c.x));
    }
}

// Two rows worked out. In BoundsInclusive player 1 has xy coefficient 1 and x coefficient 0, so y*
// = 0, and player 2 has -1 and 1, so x* = 1. In Dominant player 1 has 2 and 1, so y* = -1/2 falls
// outside the range, while player 2 still gives x* = 1/2.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixedSolutions,
    ::testing::Values(
        // coefxy[1] = 0 while -coefx[1] = 1/2 lies in [0, 1]: still no solution
        Oplossing{"ZeroXyCoefficient", {"1", "1", "0", "0", "3/2", "0", "1/2", "1"}, false, true, 0, 0.5L},
        // y* exactly 0 and x* exactly 1 are valid
        Oplossing{"BoundsInclusive", {"1", "0", "0", "0", "0", "1", "0", "0"}, true, true, 0, 1},
        // y* = 10001/10000 is just above 1
        Oplossing{"JustAboveOne", {"0", "0", "-10001", "0", "1", "0", "0", "0"}, false, false, 0, 0},
        // player 1's row 1 strictly dominant
        Oplossing{"Dominant", {"3", "1", "2", "0", "0", "0", "1", "1"}, false, true, 0, 0.5L},
        Oplossing{"MissingTexts", {"", "", "", "", "", "", "", ""}, false, false, 0, 0}),
    [](const auto& i) { return std::string(i.param.naam); });

TEST(MixedGame, EqualPayoffsMarkBoth)
{
    // A tie marks each of the equal payoffs, so a best response need not be unique.
    auto m = spel({"2", "5", "2", "5", "1", "0", "3", "0"});
    m->bereken();
    EXPECT_TRUE(m->u(1, 1, 1).gemarkeerd) << "2 against 1 in column 1";
    EXPECT_TRUE(m->u(1, 1, 2).gemarkeerd && m->u(1, 2, 2).gemarkeerd) << "5 and 5 in row 1";
    EXPECT_TRUE(m->u(2, 1, 2).gemarkeerd && m->u(2, 2, 2).gemarkeerd) << "0 and 0 in row 2";
    EXPECT_TRUE(m->u(2, 2, 1).gemarkeerd);
    EXPECT_FALSE(m->u(1, 2, 1).gemarkeerd);
}

TEST(MixedGame, TypedFormsAndOverflow)
{
    auto m = spel({"25%", "-1/2", "2.5", "0", "0", "0", "0", "0"});
    m->bereken();
    EXPECT_EQ(m->u(1, 1, 1).toontekst, "1/4");
    EXPECT_DOUBLE_EQ(static_cast<double>(m->u(1, 1, 2).waarde), -0.5) << "the sign of -1/2 is kept";
    // One inexact payoff makes each coefficient that uses it inexact. The y coefficient is built
    // from the second row alone, so it stays exact.
    EXPECT_FALSE(m->coefxy[0]->exact) << "2.5 is not exact";
    EXPECT_FALSE(m->coefx[0]->exact);
    EXPECT_EQ(m->coefx[0]->toontekst, "2.5");
    EXPECT_TRUE(m->coefy[0]->exact);

    // The common denominator would be 4292870399, above the int32 limit of 2147483647, so the sum
    // goes on as a plain value. That value is about -0.0000000005, which shows as 0 in the text
    // below.
    auto o = spel({"1/65521", "0", "1/65519", "0", "0", "0", "0", "0"});
    EXPECT_NO_THROW(o->bereken());
    EXPECT_FALSE(o->coefxy[0]->exact) << "65521 x 65519 leaves int32";
    EXPECT_NEAR(static_cast<double>(o->coefxy[0]->waarde), 1.0 / 65521 - 1.0 / 65519, 1e-18);
    EXPECT_EQ(o->vereenvoudigdetekst(1), "= 0xy + 1/65519x") << "the xy coefficient as a decimal";
    EXPECT_NO_THROW(o->uitgewerktetekst(1));

    // Negating -2147483648 for the root overflows; the root is then taken from the values.
    auto r = spel({"2147483647", "0", "-2147483648", "0", "0", "0", "0", "0"});
    EXPECT_NO_THROW(r->bereken());
    EXPECT_FALSE(r->coefxy[0]->exact);
    EXPECT_TRUE(r->evenwichty->geldig);
    EXPECT_FALSE(r->evenwichty->exact);
    EXPECT_NEAR(static_cast<double>(r->evenwichty->waarde), 2147483648.0 / 4294967295.0, 1e-12);
    EXPECT_NO_THROW(r->uitgewerktetekst(1)) << "the negative of -2147483648";
}

TEST(MixedFile, ByteImageAndReadBack)
{
    auto m = munten();
    const QByteArray b = bytesvan(*m);
    // Four payoffs of 6 bytes and four of 8 make 56, the two chances of 8 bring it to 72, and four
    // names of 10 to 112.
    ASSERT_EQ(b.size(), 112);
    // A text is a 4-byte length, low byte first, that counts what follows, then a byte with the
    // number of characters and the characters. "1" has length 2 and count 1.
    EXPECT_EQ(b.left(6), QByteArray::fromHex("020000000131"));
    EXPECT_EQ(b.mid(6, 8), QByteArray::fromHex("04000000032D2031"));
    EXPECT_EQ(b.right(10), QByteArray::fromHex("06000000055461696C73"));

    tmixed terug;
    // Reading stops after the last name, so bytes behind it are no damage.
    ASSERT_EQ(leesbytes(terug, b + QByteArray("trailing")), tleesuitkomst::gelezen);
    terug.bereken();
    EXPECT_EQ(bytesvan(terug), b);
    EXPECT_DOUBLE_EQ(static_cast<double>(terug.u(1, 1, 2).waarde), -1) << "\"- 1\" reads as -1";
    EXPECT_EQ(terug.strategienaam[3], "Tails");
    verwachtbreuk(terug.kanseenminx, 2, 3);
}

// A payoff with a fraction whose three-decimal text is a whole number no int32 numerator holds
// is saved so that it reads back as itself, and a second save gives the same bytes.
TEST(MixedFile, APayoffShownAsAWholeNumberBeyondTheNumeratorsReadsBackAsItself)
{
    for (const char* getal : {"5000000000.0001", "-1333333333333333333.375"}) {
        SCOPED_TRACE(getal);
        auto m = spel({"1", getal, "-1", "1", "-1", "1", "1", "-1"});
        m->bereken();
        // Kept from before the save. The comparison below is exact, as a text that was rounded
        // would bring back a neighbouring value.
        const long double waarde = m->uitbetaling[0][0][1].waarde;
        ASSERT_TRUE(m->uitbetaling[0][0][1].geldig);
        const QByteArray eerst = bytesvan(*m);
        tmixed terug;
        ASSERT_EQ(leesbytes(terug, eerst), tleesuitkomst::gelezen);
        EXPECT_TRUE(terug.uitbetaling[0][0][1].geldig);
        EXPECT_EQ(terug.uitbetaling[0][0][1].waarde, waarde);
        terug.bereken();
        EXPECT_EQ(terug.uitbetaling[0][0][1].toontekst, m->uitbetaling[0][0][1].toontekst) << "shown as before";
        EXPECT_EQ(bytesvan(terug), eerst);
    }
    // What reads back as it shows is saved as it shows.
    auto m = munten();
    m->bereken();
    // An ordinary payoff keeps its short shown form, with the space after the minus sign.
    EXPECT_EQ(bytesvan(*m).mid(6, 8), QByteArray::fromHex("04000000032D2031"));
}

TEST(MixedFile, ForeignAndLongNames)
{
    auto m = munten();
    // The count of characters is a single byte, so a name is cut at 255 when it is written.
    m->strategienaam[0] = QString(300, QChar('a'));
    // This letter lies outside Latin-1, so a plain Latin-1 conversion would lose it.
    m->strategienaam[1] = QStringLiteral("Ÿes");
    tmixed terug;
    ASSERT_EQ(leesbytes(terug, bytesvan(*m)), tleesuitkomst::gelezen);
    EXPECT_EQ(terug.strategienaam[0], QString(255, QChar('a')));
    EXPECT_EQ(terug.strategienaam[1], QStringLiteral("Ÿes"));
}

TEST(MixedFile, Damage)
{
    const QByteArray heel = bytesvan(*munten());
    // ten texts: everything up to the names
    tmixed tien;
    // These 72 bytes hold the eight payoffs and the two chances whole; the file ends where the
    // first name should begin.
    EXPECT_EQ(leesbytes(tien, heel.left(72)), tleesuitkomst::beschadigd);
    for (const QString& naam : tien.strategienaam)
        EXPECT_TRUE(naam.isEmpty());
    EXPECT_DOUBLE_EQ(static_cast<double>(tien.kansy.waarde), 0.5);
    EXPECT_NO_THROW(tien.bereken());
    EXPECT_TRUE(tien.evenwichty->geldig);

    // fifth text claims 300 bytes
    QByteArray lang = heel.left(28);
    lang += QByteArray::fromHex("2C010000") + QByteArray(300, 'x');
    tmixed vijf;
    EXPECT_EQ(leesbytes(vijf, lang), tleesuitkomst::beschadigd);
    EXPECT_DOUBLE_EQ(static_cast<double>(vijf.u(1, 2, 2).waarde), 1) << "the texts before it are kept";
    EXPECT_FALSE(vijf.u(2, 1, 1).geldig);
    EXPECT_TRUE(vijf.u(2, 1, 1).toontekst.isEmpty());
    vijf.bereken();
    EXPECT_FALSE(vijf.evenwichtx->geldig) << "player 2's texts are missing";
}

// A payoff or probability the fraction reader refuses is damage: the file is reported as not
// read whole, the fraction stays empty and no missing value reaches the sums or the screen.
TEST(MixedFile, AFractionThatIsNoNumberIsDamage)
{
    // Writes a text in the file's form: "abc" becomes 04 00 00 00 03 and three letters. An empty
    // text is a length of 0 with no count byte behind it.
    const auto kort = [](const char* t) {
        const QByteArray tekst(t);
        QByteArray b;
        const int n = tekst.isEmpty() ? 0 : static_cast<int>(tekst.size()) + 1;
        b.append(static_cast<char>(n)).append(3, '\0');
        if (n > 0)
            b.append(static_cast<char>(tekst.size())).append(tekst);
        return b;
    };
    const struct {
        int plaats; // 0..7 payoffs in file order, 8 x, 9 y
        const char* tekst;
    } gevallen[] = {{0, "1/0"}, {5, "-3/0"}, {3, "abc"}, {7, ""}, {8, "1/0"}, {9, "x"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.plaats) + " \"" + g.tekst + "\"");
        QByteArray b;
        const char* const goed[10] = {"5", "9", "7", "1", "8", "2", "6", "4", "1/3", "1/2"};
        for (int k = 0; k < 10; ++k)
            b += kort(k == g.plaats ? g.tekst : goed[k]);
        for (const char* naam : {"Up", "Down", "Left", "Right"})
            b += kort(naam);
        tmixed m;
        EXPECT_EQ(leesbytes(m, b), tleesuitkomst::beschadigd);
        // Place 0 has nothing before it, and for 8 and 9 the text before is not looked up here.
        // The indices follow the same order as in spel, taken for the place before.
        if (g.plaats > 0 && g.plaats < 8) {
            const tbreuk& vorige = m.uitbetaling[(g.plaats - 1) / 4][((g.plaats - 1) / 2) % 2][(g.plaats - 1) % 2];
            EXPECT_TRUE(vorige.geldig) << "the texts before it are kept";
        }
        m.bereken();
        std::vector<const tbreuk*> breuken = {&m.kansx, &m.kansy, &m.kanseenminx, &m.kanseenminy};
        for (int k = 0; k < 8; ++k)
            breuken.push_back(&m.uitbetaling[k / 4][(k / 2) % 2][k % 2]);
        for (const tbreuk* f : breuken) {
            // The marker for a missing value must not stay behind in any fraction, or the sums
            // would calculate with it. An exponent in the text would betray such a number on the
            // screen.
            EXPECT_NE(f->waarde, ontbrekendreeel);
            EXPECT_FALSE(f->toontekst.contains(QStringLiteral("E"), Qt::CaseInsensitive)) << f->toontekst.toStdString();
        }
        // The names come after the ten fractions, so a bad one anywhere keeps them from being
        // read.
        EXPECT_TRUE(m.strategienaam[0].isEmpty()) << "reading stops at the damage";
    }
}

TEST(MixedFile, SaveLoadAddressAndFailedSave)
{
    QTemporaryDir dir;
    auto m = munten();
    const QString naam = dir.filePath(QStringLiteral("pennies.mixed"));
    ASSERT_TRUE(m->bewaar(naam));
    tleesuitkomst u;
    auto geladen = tmixed::laadvanbestand(naam, u);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_EQ(geladen->bestandsnaam, naam);
    geladen->bereken();
    EXPECT_EQ(bytesvan(*geladen), bytesvan(*m));

    // A file that cannot be opened still yields a game object, so callers must look at the outcome
    // and not at the pointer.
    auto weg = tmixed::laadvanbestand(dir.filePath(QStringLiteral("none.mixed")), u);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);
    ASSERT_TRUE(weg);

    test::LoopbackServer server;
    // The same function takes a web address. A page that the server does not have gives the same
    // outcome as a file that is not there.
    server.route("/games/pennies.mixed", test::LoopbackServer::ok(bytesvan(*m)));
    auto net = tmixed::laadvanbestand(server.url(QStringLiteral("/games/pennies.mixed")), u);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_EQ(net->strategienaam[0], "Heads");
    tmixed::laadvanbestand(server.url(QStringLiteral("/games/missing.mixed")), u);
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);

    // This plain file is used as a folder further down, and nothing can be created below it, so
    // that save has to fail.
    QFile gewoon(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(gewoon.open(QIODevice::WriteOnly));
    gewoon.close();
    QFile oud(naam);
    ASSERT_TRUE(oud.open(QIODevice::ReadOnly));
    const QByteArray oudebytes = oud.readAll();
    oud.close();
    // Makes the game differ from the file, so a failed save that still touched the old file would
    // show in its bytes.
    m->strategienaam[0] = QStringLiteral("Changed");
    EXPECT_FALSE(m->bewaar(dir.filePath(QStringLiteral("plain/game.mixed"))));
    // The failed name must not be taken over: a later save would otherwise aim at a place that
    // cannot be written.
    EXPECT_EQ(m->bestandsnaam, naam);
    ASSERT_TRUE(oud.open(QIODevice::ReadOnly));
    EXPECT_EQ(oud.readAll(), oudebytes);
}

} // namespace
} // namespace pm
