// The Bayes category list: exact computation (with the wide fallback), insertion, the own
// shapes, and the .bayes file byte for byte, round trips and damage.
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "probability/bayescat.h"

namespace pm {
namespace {

// Builds a list from rows of name, prior and likelihood. It starts from leeg() because a
// default-constructed list already holds two categories, and it calculates once after the last
// row, so the caller receives finished results.
std::unique_ptr<tbayescatlist> lijst(std::initializer_list<std::tuple<const char*, const char*, const char*>> rijen)
{
    auto l = tbayescatlist::leeg();
    for (const auto& [naam, prior, likelihood] : rijen) {
        auto c = std::make_unique<tbayescat>();
        c->prior.zettekst(QString::fromUtf8(prior));
        c->likelihood.zettekst(QString::fromUtf8(likelihood));
        l->namen.push_back({QString::fromUtf8(naam), std::move(c)});
    }
    l->berekenen();
    return l;
}

// Four bytes with the lowest first: 257 becomes 01 01 00 00. The shift is done on the unsigned
// value, so a negative number gives its two's complement bytes.
QByteArray i32(std::int32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

// A text field in the file: a four-byte size that includes the length byte, then the length byte,
// then the characters. "A" becomes 02 00 00 00 01 41. An empty text is four zero bytes with no
// length byte after them. One length byte limits t to 255 characters.
QByteArray kort(const QByteArray& t)
{
    return t.isEmpty() ? i32(0) : i32(static_cast<std::int32_t>(t.size() + 1)) + char(t.size()) + t;
}

// Writes the list to memory through the same stream type the list uses, so tests can compare
// bytes. QBuffer only refers to the array, which must therefore stay alive until writing is done.
QByteArray opgeslagen(const tbayescatlist& l)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    l.schrijf(s);
    return bytes;
}

// Takes the bytes by value because QBuffer needs an array it may modify; the caller's bytes stay
// as they are. The list is filled in place and the outcome is returned.
tleesuitkomst lees(QByteArray bytes, tbayescatlist& l)
{
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    BinaryStream s(buf);
    return l.lees(s);
}

TEST(BayesBerekenen, ExactFractionsPercentagesAndOverflow)
{
    struct geval {
        const char* naam;
        const char *p1, *p2, *l1, *l2;
        const char *priorsom, *product1, *product2, *productsom, *posterior1, *posterior2;
    };
    // In the first row 1/4 * 2/5 = 1/10 and 3/4 * 1/5 = 3/20, together 1/4, so the posteriors are
    // 2/5 and 3/5. Percentages count as fractions and give the same texts. Decimals are shown to
    // three places: 0.99 * 0.09 = 0.0891 reads 0.089, and 0.009 / 0.0981 reads 0.092. The comma in
    // "0,99" is accepted as a decimal sign.
    const geval gevallen[] = {
        {"fractions", "1/4", "3/4", "2/5", "1/5", "1", "1/10", "3/20", "1/4", "2/5", "3/5"},
        {"percentages", "25%", "75%", "2/5", "1/5", "1", "1/10", "3/20", "1/4", "2/5", "3/5"},
        {"thirds", "1/3", "2/3", "1/2", "1/4", "1", "1/6", "1/6", "1/3", "1/2", "1/2"},
        {"decimals", "0.01", "0,99", "0.90", "0.09", "1", "0.009", "0.089", "0.098", "0.092", "0.908"},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto l = lijst({{"a", g.p1, g.l1}, {"b", g.p2, g.l2}});
        EXPECT_TRUE(l->priorsomeen);
        EXPECT_EQ(l->priorsom.toontekst, QString::fromUtf8(g.priorsom));
        EXPECT_EQ(l->categorie(0).product.toontekst, QString::fromUtf8(g.product1));
        EXPECT_EQ(l->categorie(1).product.toontekst, QString::fromUtf8(g.product2));
        EXPECT_EQ(l->productsom.toontekst, QString::fromUtf8(g.productsom));
        EXPECT_EQ(l->categorie(0).posterior.toontekst, QString::fromUtf8(g.posterior1));
        EXPECT_EQ(l->categorie(1).posterior.toontekst, QString::fromUtf8(g.posterior2));
    }
}

TEST(BayesBerekenen, DefaultListIsComputed)
{
    // No call to berekenen() follows: the constructor must leave the results ready. The figures
    // match the decimals case above, before its texts are rounded.
    tbayescatlist l;
    ASSERT_EQ(l.aantal(), 2);
    EXPECT_EQ(l.namen[0].naam, QStringLiteral("Disease"));
    EXPECT_EQ(l.namen[1].naam, QStringLiteral("No disease"));
    EXPECT_TRUE(l.priorsomeen);
    EXPECT_NEAR(static_cast<double>(l.productsom.waarde), 0.0981, 1e-12);
    EXPECT_NEAR(static_cast<double>(l.categorie(0).posterior.waarde), 0.009 / 0.0981, 1e-12);
}

TEST(BayesBerekenen, PriorsNotSummingToOneKeepTheLastResults)
{
    auto l = lijst({{"a", "1/4", "2/5"}, {"b", "3/4", "1/5"}});
    // Now the priors add up to 0.25 + 0.65 = 0.9. The sum is renewed, but products, their sum and
    // posteriors keep the results of the calculation done in lijst().
    l->categorie(1).prior.zettekst(QStringLiteral("0.65"));
    l->berekenen();
    EXPECT_FALSE(l->priorsomeen);
    EXPECT_NEAR(static_cast<double>(l->priorsom.waarde), 0.9, 1e-12);
    EXPECT_EQ(l->categorie(0).product.toontekst, QStringLiteral("1/10"));
    EXPECT_EQ(l->categorie(1).product.toontekst, QStringLiteral("3/20"));
    EXPECT_EQ(l->productsom.toontekst, QStringLiteral("1/4"));
    EXPECT_EQ(l->categorie(1).posterior.toontekst, QStringLiteral("3/5"));
}

TEST(BayesBerekenen, Int32OverflowGoesWideThenDecimal)
{
    // 65537 * 65543 = 4295491591 does not fit in 32 bits, whereas the second product reduces from
    // 65536/131074 to 32768/65537 and does.
    auto l = lijst({{"a", "1/65537", "1/65543"}, {"b", "65536/65537", "1/2"}});
    // The common denominator on the way to this sum would overflow 32 bits, but the sum reduces to
    // exactly 1 in the wider arithmetic and so stays an exact fraction.
    EXPECT_TRUE(l->priorsomeen);
    EXPECT_TRUE(l->priorsom.exact);
    EXPECT_EQ(l->priorsom.toontekst, QStringLiteral("1"));
    const tbayescat& a = l->categorie(0);
    const tbayescat& b = l->categorie(1);
    EXPECT_FALSE(a.product.exact);
    EXPECT_NEAR(static_cast<double>(a.product.waarde), 1.0 / 4295491591.0, 1e-22);
    EXPECT_TRUE(b.product.exact);
    EXPECT_EQ(b.product.toontekst, QStringLiteral("32768/65537"));
    // One decimal term is enough to make the sum a decimal, and with it the posteriors.
    EXPECT_FALSE(l->productsom.exact);
    EXPECT_FALSE(a.posterior.exact);
    // 2.328e-10 divided by a product sum of almost one half gives about 4.66e-10. The loss of
    // exactness does not make the posterior invalid.
    EXPECT_NEAR(static_cast<double>(a.posterior.waarde), 4.66e-10, 0.01e-10);
    EXPECT_NEAR(static_cast<double>(b.posterior.waarde), 1.0, 1e-9);
    EXPECT_TRUE(a.posterior.geldig);
}

TEST(BayesBerekenen, InvalidPriorKeepsItsTypedText)
{
    auto l = lijst({{"a", "1/4", "2/5"}, {"b", "3/4", "1/5"}});
    l->categorie(0).prior.zettekst(QStringLiteral("1/x"));
    l->berekenen();
    EXPECT_FALSE(l->categorie(0).prior.geldig);
    // The text to display falls back on what was typed, so the user sees the input that could not
    // be read.
    EXPECT_EQ(l->categorie(0).prior.toontekst, QStringLiteral("1/x"));
    // Typed over 1/4 it leaves no 1/4 behind: the priors have no sum, and a prior that reads
    // again brings the sum and the posteriors back.
    struct Geval {
        const char* prior;
        bool someen;
        const char* som;
    };
    // The cases run on one list, so a state that lingers from the row before would show. "1/2"
    // reads well but gives 1/2 + 3/4 = 5/4, a sum that is shown yet is not one. "1/4" must stay
    // last, because the check after the loop needs the restored posterior.
    const Geval gevallen[] = {{"1/x", false, ""}, {"abc", false, ""}, {"", false, ""}, {"1/2", false, "5/4"}, {"1/4", true, "1"}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.prior);
        l->categorie(0).prior.zettekst(QString::fromLatin1(g.prior));
        l->berekenen();
        EXPECT_EQ(l->priorsomeen, g.someen);
        EXPECT_EQ(l->priorsom.toontekst, QString::fromLatin1(g.som));
    }
    EXPECT_EQ(l->categorie(0).posterior.toontekst, QStringLiteral("2/5"));
}

TEST(BayesLijst, Invoegen)
{
    struct geval {
        const char* naam;
        bool voor;
        int index;
        int aantal;
        int nieuweplek;
    };
    // Inserting before an index puts the new category at that index; inserting after puts it one
    // further. That rule also covers the empty list, where index -1 with "after" gives place 0.
    const geval gevallen[] = {
        {"before the first", true, 0, 3, 0},
        {"after the last", false, 2, 3, 3},
        {"after the first of three", false, 0, 3, 1},
        {"before the second", true, 1, 3, 1},
        {"into an empty list", false, -1, 0, 0},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto l = tbayescatlist::leeg();
        // The old categories are named by their numbers, so the loop below can tell whether their
        // order survived.
        for (int i = 0; i < g.aantal; ++i)
            l->namen.push_back({QString::number(i), std::make_unique<tbayescat>()});
        l->invoegen(g.voor, g.index);
        ASSERT_EQ(l->aantal(), g.aantal + 1);
        EXPECT_TRUE(l->namen[static_cast<std::size_t>(g.nieuweplek)].naam.isEmpty());
        // k counts the old names and skips the new place: with three categories and a new one at
        // 1, places 0, 2 and 3 must still hold 0, 1 and 2.
        int k = 0;
        for (int i = 0; i <= g.aantal; ++i) {
            if (i != g.nieuweplek) {
                EXPECT_EQ(l->namen[static_cast<std::size_t>(i)].naam, QString::number(k++));
            }
        }
    }
}

TEST(BayesLijst, InsertedCategoryHasZeroProductUnderAnUnchangedSum)
{
    auto l = lijst({{"a", "1/4", "2/5"}, {"b", "3/4", "1/5"}});
    // Appends behind the last of the two, so the new category is number 2. Its untouched prior
    // counts as zero and leaves the sum of the priors at one.
    l->invoegen(false, 1);
    l->berekenen();
    EXPECT_TRUE(l->priorsomeen);
    EXPECT_EQ(l->categorie(2).product.waarde, 0);
    EXPECT_EQ(l->categorie(2).posterior.waarde, 0);
    EXPECT_EQ(l->categorie(2).product.toontekst, QStringLiteral("0"));
    // An empty fraction is no exact one, so the sums and posteriors go on as decimals.
    EXPECT_EQ(l->categorie(0).posterior.toontekst, QStringLiteral("0.4"));
}

TEST(BayesDist, OwnShapesFromTheGenerator)
{
    // A fixed seed makes the shapes repeatable; the exact extremes checked below belong to this
    // seed.
    RandomGenerator r(1234);
    tbayesdist d(r);
    // The searches start outside the range of the values, so the first value read replaces both
    // extremes.
    long double pmin = 100, pmax = 0, lmin = 100, lmax = 0;
    for (int i = 0; i <= 79; ++i) {
        pmin = std::min(pmin, d.eigenprior[i]);
        pmax = std::max(pmax, d.eigenprior[i]);
        EXPECT_EQ(d.eigenprior[i], std::floor(d.eigenprior[i]));
    }
    // The own likelihood covers the positions from -80 to 160, and the minimum of 5 shows that
    // none of them is empty. The own prior has values on 0 to 79 only, which is why its loop is
    // shorter.
    for (int i = -80; i <= 160; ++i) {
        lmin = std::min(lmin, d.eigenlikelihood[i]);
        lmax = std::max(lmax, d.eigenlikelihood[i]);
    }
    EXPECT_EQ(pmin, 10);
    EXPECT_EQ(pmax, 24);
    EXPECT_EQ(lmin, 5);
    EXPECT_EQ(lmax, 24);
    EXPECT_EQ(d.eigenprior[80], 0);
    EXPECT_EQ(d.eigenprior[-1], 0);
    EXPECT_EQ(d.eigenpriormaximum, 40);
    EXPECT_EQ(d.eigenlikelihoodmaximum, 40);
    EXPECT_EQ(d.priordichtheid[0], 0);
    // A fresh generator with the same seed is needed here: drawing on from r would continue its
    // sequence and give other values.
    RandomGenerator zelfde(1234);
    tbayesdist d2(zelfde);
    for (int i = -80; i <= 160; ++i)
        EXPECT_EQ(d2.eigenlikelihood[i], d.eigenlikelihood[i]);
}

// One number as stored: typed text, numerator, denominator, the value as a 10-byte extended, then
// six single bytes, of which the second tells whether the fraction is exact. For "1/2" that makes
// 8 + 4 + 4 + 10 + 6 = 32 bytes.
QByteArray breukrecord(const QByteArray& tekst, std::int32_t t, std::int32_t n, long double w, bool exact)
{
    QByteArray waarde;
    QBuffer buf(&waarde);
    buf.open(QIODevice::WriteOnly);
    BinaryStream s(buf);
    s.writeExtended(w);
    return kort(tekst) + i32(t) + i32(n) + waarde + char(0) + char(exact ? 1 : 0) + char(1) + char(0) + char(0)
         + char(1);
}

TEST(BayesBestand, OneCategoryByteForByte)
{
    auto l = lijst({{"A", "1/2", "1"}});
    const QByteArray prior = breukrecord("1/2", 1, 2, 0.5L, true);
    const QByteArray likelihood = breukrecord("1", 1, 1, 1.0L, true);
    ASSERT_EQ(prior.size(), 32);
    ASSERT_EQ(likelihood.size(), 30);
    // After the first number come the count of categories, the name and the two typed fractions: 4
    // + 4 + 6 + 32 + 30 = 76 bytes. Products, sums and posteriors are not stored.
    const QByteArray verwacht = i32(2) + i32(1) + i32(2) + char(1) + QByteArray("A") + prior + likelihood;
    const QByteArray bytes = opgeslagen(*l);
    EXPECT_EQ(bytes.size(), 76);
    // Compared as hex text, so that a difference can be read in the failure message.
    EXPECT_EQ(bytes.toHex(' '), verwacht.toHex(' '));
}

TEST(BayesBestand, RoundTripRecomputes)
{
    // The rows mix an empty name, a fraction, a decimal, a percentage and a likelihood that cannot
    // be read, which must all survive. The priors 1/3, 0.5 and 1/6 add up to one, so there are
    // results to compare.
    auto l = lijst({{"Disease", "1/3", "1/2"}, {"", "0.5", "25%"}, {"Other", "1/6", "x"}});
    const QByteArray bytes = opgeslagen(*l);
    auto terug = tbayescatlist::leeg();
    ASSERT_EQ(lees(bytes, *terug), tleesuitkomst::gelezen);
    ASSERT_EQ(terug->aantal(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(terug->namen[static_cast<std::size_t>(i)].naam, l->namen[static_cast<std::size_t>(i)].naam);
        // Pointers to members let the same comparison run over both typed fields.
        for (auto veld : {&tbayescat::prior, &tbayescat::likelihood}) {
            const tbreuk& a = l->categorie(i).*veld;
            const tbreuk& b = terug->categorie(i).*veld;
            EXPECT_EQ(a.invoertekst, b.invoertekst);
            EXPECT_EQ(a.teller, b.teller);
            EXPECT_EQ(a.noemer, b.noemer);
            EXPECT_EQ(a.waarde, b.waarde);
            EXPECT_EQ(a.procent, b.procent);
            EXPECT_EQ(a.exact, b.exact);
            EXPECT_EQ(a.geldig, b.geldig);
        }
        // Product and posterior are not in the file, so equal values mean that reading calculates
        // them again.
        EXPECT_EQ(terug->categorie(i).product.waarde, l->categorie(i).product.waarde);
        EXPECT_EQ(terug->categorie(i).posterior.toontekst, l->categorie(i).posterior.toontekst);
    }
    EXPECT_EQ(terug->priorsomeen, l->priorsomeen);
    // Saving what was read must reproduce the file to the byte, so repeated opening and saving
    // does not change it.
    EXPECT_EQ(opgeslagen(*terug), bytes);
}

TEST(BayesBestand, EmptyCountAndEmptyName)
{
    auto leegbestand = tbayescatlist::leeg();
    // Eight bytes form a complete file: a count of zero is valid and not damage. The sum of no
    // priors is 0, hence not one.
    ASSERT_EQ(lees(i32(2) + i32(0), *leegbestand), tleesuitkomst::gelezen);
    EXPECT_EQ(leegbestand->aantal(), 0);
    EXPECT_EQ(leegbestand->priorsom.waarde, 0);
    EXPECT_FALSE(leegbestand->priorsomeen);

    auto l = lijst({{"", "1", "1"}});
    const QByteArray bytes = opgeslagen(*l);
    // The name starts at offset 8, after the two leading numbers, and an empty one is just its
    // zero size.
    EXPECT_EQ(bytes.mid(8, 4), i32(0));
    auto terug = tbayescatlist::leeg();
    ASSERT_EQ(lees(bytes, *terug), tleesuitkomst::gelezen);
    EXPECT_TRUE(terug->namen[0].naam.isEmpty());
}

TEST(BayesBestand, DamageIsReported)
{
    const QByteArray goed = breukrecord("1/2", 1, 2, 0.5L, true);
    // Announces 1000 categories with only 92 bytes behind the count.
    QByteArray groot = i32(2) + i32(1000);
    groot.append(92, '\0');
    // The second case has a name field of 257 bytes, one more than a length byte and 255
    // characters can fill. The third breaks off inside the closing bytes of the likelihood, and
    // the last ends before the count.
    const QByteArray gevallen[] = {
        groot,
        i32(2) + i32(1) + i32(257) + QByteArray(300, 'a') + goed + goed,
        (i32(2) + i32(1) + kort("A") + goed + goed).chopped(5),
        i32(2),
    };
    for (const QByteArray& bytes : gevallen) {
        SCOPED_TRACE(bytes.size());
        auto l = tbayescatlist::leeg();
        EXPECT_EQ(lees(bytes, *l), tleesuitkomst::beschadigd);
        // A damaged file leaves no half-read categories behind, not even where the name and prior
        // came through whole, as in the third case.
        EXPECT_EQ(l->aantal(), 0);
    }
    ASSERT_EQ(groot.size(), 100);
}

TEST(BayesBestand, LongNameReadsBack)
{
    const QString lang(255, QChar('n'));
    auto l = lijst({{"x", "1", "1"}});
    // 258 characters do not fit one length byte. Writing keeps the first 255 and must store a size
    // that agrees with them, or the fields behind the name would be read from the wrong place.
    l->namen[0].naam = lang + QStringLiteral("cut");
    auto terug = tbayescatlist::leeg();
    ASSERT_EQ(lees(opgeslagen(*l), *terug), tleesuitkomst::gelezen);
    EXPECT_EQ(terug->namen[0].naam, lang);
}

TEST(BayesBestand, FilesOnDisk)
{
    QTemporaryDir map;
    const QString naam = map.filePath(QStringLiteral("cats.bayes"));
    auto l = lijst({{"A", "1/2", "1"}, {"B", "1/2", "0"}});
    ASSERT_TRUE(l->schrijf(naam));
    // Filled in by leesbestand(), which returns the list itself, or null when there is none to
    // give; u then tells why.
    tleesuitkomst u;
    auto terug = tbayescatlist::leesbestand(naam, u);
    ASSERT_TRUE(terug);
    EXPECT_EQ(u, tleesuitkomst::gelezen);
    EXPECT_EQ(terug->bestandsnaam, naam);
    EXPECT_EQ(terug->aantal(), 2);

    EXPECT_FALSE(tbayescatlist::leesbestand(map.filePath(QStringLiteral("missing.bayes")), u));
    // A missing file and a damaged one both return null, so only the outcome separates them.
    EXPECT_EQ(u, tleesuitkomst::nietgeopend);

    QFile kapot(map.filePath(QStringLiteral("cut.bayes")));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    kapot.write(opgeslagen(*l).chopped(3));
    // Closing writes out what QFile still buffers, so the reader finds the shortened file on disk.
    kapot.close();
    EXPECT_FALSE(tbayescatlist::leesbestand(kapot.fileName(), u));
    EXPECT_EQ(u, tleesuitkomst::beschadigd);

    // The folder does not exist, so saving must report failure through its return value.
    EXPECT_FALSE(l->schrijf(map.filePath(QStringLiteral("no/such/folder/x.bayes"))));
}

} // namespace
} // namespace pm
