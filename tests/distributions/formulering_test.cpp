// The written conclusions of the hypothesis-test pages, checked as line lists before maakrtf and,
// for the typed texts, as the document the rich-text layer reads back.
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "core/algprocs.h"
#include "core/numbers.h"
#include "core/vars.h"
#include "distributions/formulering.h"
#include "platform/codepage.h"
#include "platform/richtext/rtfreader.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Checks the written conclusions of the binomial, z, t and Poisson tests, first as lists of lines
// and then as the document the RTF reader makes of them. Helper functions fill an input structure,
// taking critical bounds and p-value texts from the same calculations that the formulation
// expects, and the tests then compare lines by index or as a whole. The later tests pass the lines
// through maakrtf and encode1252 before reading them back. The program set-up must run before each
// test, which this fixture sees to.
struct Formulation : ::testing::Test {
    void SetUp() override { pm::test::initProgramForTests(); }
};

// Namespace constants are built before any SetUp runs, so symboolveld has to work without the
// program set-up. The reader shows these three as the left arrow, the right arrow and the root
// sign.
const QString pijllinks = symboolveld(172), pijlrechts = symboolveld(174), wortel = symboolveld(214);

// Matches only the common start of the line, because the spacing after "is" differs between the
// pages and between sides.
bool heeftgebied(const QStringList& r)
{
    for (const QString& l : r)
        if (l.startsWith(QLatin1String("The critical region is")))
            return true;
    return false;
}

// Builds the input for one binomial test at level 0.05. The level is given twice, as text for the
// sentence and as a number for the region, and the two must be changed together.
tbinformulering binomiaal(std::int32_t n, const char* p0, std::int32_t k, int zijde)
{
    tbinformulering f;
    f.titel = QStringLiteral("Binomial test");
    f.onderwerp = QStringLiteral("coins");
    f.p0 = QString::fromLatin1(p0);
    f.statistiek = QStringLiteral("Number of successes");
    f.niveau = QStringLiteral("0.05");
    f.n = n;
    f.k = k;
    f.zijde = zijde;
    long double p = 0;
    QString m;
    // Parses the very text that the conclusion prints, so the p0 in the sentence and the p used
    // for the region cannot drift apart.
    leesreeel(f.p0, p, m);
    f.gebied = binkritiekgebied(n, p, 0.05L, zijde, {});
    f.pwaardelabel = binpwaardetekst(n, p, k, zijde);
    return f;
}

TEST_F(Formulation, BinomialLines)
{
    // Chosen on the edge: P(X >= 8) is 0.05001, just above 0.05, so 8 is not rejected and the
    // region starts at 9, where the chance is 0.0152.
    const tbinformulering f = binomiaal(15, "0.3", 8, zijderechts);
    const QStringList r = binformulering(f);
    // The whole list is compared, with its blank lines and irregular double spaces, since the
    // conclusion is meant to come out literally. The p-value line is taken from the input, so its
    // wording is not checked here.
    const QStringList verwacht = {
        "Binomial test",
        "{\\i ",
        "Subject coins",
        "}",
        "",
        "Null hypothesis H{\\sub 0} : \\f1 p \\f0 <= 0.3.",
        "Alternative hypothesis  H{\\sub 1} :  \\f1 p \\f0 > 0.3",
        "Number of observations n = 15",
        "",
        "The test statistic X is the  Number of successes  in the sample.",
        " According to the null hypothesis the statistic X is ",
        "binomially distributed with \\f1 p \\f0 =   0.3  and n  =   15",
        "",
        "The observed Number of successes is 8",
        f.pwaardelabel,
        "",
        "With significance level (alpha) of  0.05",
        "the null hypothesis is not rejected",
        "",
        "The critical region is  [9;" + pijlrechts + " )",
    };
    EXPECT_EQ(r, verwacht);
}

TEST_F(Formulation, BinomialRegionForms)
{
    // A two-sided test gives each tail 0.025. With n = 5 and p = 0.9 even X = 5 has chance 0.59,
    // so only the left part exists; with n = 3 and p = 0.5 a single end value already has 0.125,
    // so neither part exists. With n = 40, P(X <= 13) is 0.019 and P(X <= 14) is 0.040, which puts
    // the left bound at 13.
    const struct {
        const char* naam;
        std::int32_t n;
        const char* p0;
        std::int32_t k;
        int zijde;
        QString gebied;
        // The rejecting sentence ends in a full stop and the other does not, and the texts must
        // keep that difference.
        const char* beslissing;
    } gevallen[] = {
        {"defaults, left only", 20, "0.5", 5, zijdelinks, "( " + pijllinks + ";5 ]", "the null hypothesis is rejected."},
        {"right bound past n", 5, "0.9", 2, zijdebeide, "( " + pijllinks + ";2 ]", "the null hypothesis is rejected."},
        {"no region", 3, "0.5", 1, zijdebeide, QString(), "the null hypothesis is not rejected"},
        {"both parts", 40, "0.5", 30, zijdebeide, "( " + pijllinks + ";13] or [ 27;" + pijlrechts + " )",
         "the null hypothesis is rejected."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QStringList r = binformulering(binomiaal(g.n, g.p0, g.k, g.zijde));
        // Without a region the line is still written, with nothing after its opening words.
        EXPECT_EQ(r.last(), "The critical region is  " + g.gebied);
        // The decision is third from the end, before a blank line and the region.
        EXPECT_EQ(r[r.size() - 3], g.beslissing);
    }
    // The null hypothesis takes the side opposite to the alternative, so a left-sided test states
    // >=.
    EXPECT_EQ(binformulering(binomiaal(20, "0.5", 5, zijdelinks))[5], "Null hypothesis H{\\sub 0} : \\f1 p \\f0 >= 0.5.");
}

// Builds the input for a z-test whose standard error is 15 / sqrt(25) = 3. The formulation holds
// numbers and their printed texts side by side; the bounds, standard error and p-value text come
// from ztoets, so they belong to the same side as the conclusion.
tzformulering zlijnen(int zijde)
{
    tzinvoer in;
    in.mu0 = 100;
    in.sigma = 15;
    in.n = 25;
    in.gemiddelde = 106;
    in.gemiddeldetekst = QStringLiteral("106");
    in.zijde = zijde;
    const tzuitkomst u = ztoets(in);
    tzformulering f;
    f.titel = QStringLiteral("z-test: normal distribution, SD known");
    f.sigma = QStringLiteral("15");
    f.mu0 = QStringLiteral("100");
    f.gemiddelde = QStringLiteral("106");
    f.niveau = QStringLiteral("0.05");
    f.gemiddeldewoord = QStringLiteral("mean");
    f.pwaardetekst = u.pwaardetekst;
    f.n = 25;
    f.zijde = zijde;
    // The decision compares this number with the bounds; the text field above serves only for
    // printing.
    f.x = 106;
    f.standaardfout = u.standaardfout;
    f.kritiekslinks = u.kritiekslinks;
    f.kritieksrechts = u.kritieksrechts;
    return f;
}

TEST_F(Formulation, ZLines)
{
    const QStringList r = zformulering(zlijnen(zijderechts));
    // The indexes below are valid only for this length, so a wrong size ends the test here.
    ASSERT_EQ(r.size(), 21);
    EXPECT_EQ(r[6], QString::fromUtf8("Null hypothesis H{\\sub 0} : µ <= 100."));
    EXPECT_EQ(r[7], QString::fromUtf8("Alternative hypothesis  H{\\sub 1} :  µ > 100"));
    // Long samples are abbreviated to the first three terms, dots and the last term.
    EXPECT_EQ(r[11], "Test statistic  X{\\sub mean} = (X{\\sub 1}+X{\\sub 2}+X{\\sub 3}+ ...... +X{\\sub 25})/25");
    // The \f1 switch selects the symbol font, where the letter s shows as sigma; the micro sign is
    // written directly.
    EXPECT_EQ(r[13], QString::fromUtf8("µ =  100 and \\f1 s \\f0 = 15/") + wortel + "25 =3.00");
    EXPECT_EQ(r[19], "With significance level (alpha) of  0.05: the null hypothesis is rejected.");
    // 100 + 1.645 * 3 = 104.93; the two-sided bounds below use 1.96 and give 94.12 and 105.88.
    EXPECT_EQ(r[20], "The critical region is  [104.93 ;" + pijlrechts + ")");
    const QStringList b = zformulering(zlijnen(zijdebeide));
    EXPECT_EQ(b.last(), "The critical region is ( " + pijllinks + " ; 94.12] or [105.88 ; " + pijlrechts + ") ");
    EXPECT_EQ(zformulering(zlijnen(zijdelinks)).last(), "The critical region is  ( " + pijllinks + "; 95.07]");
}

// Builds the input for a t-test with standard error 1.5 / sqrt(9) = 0.5, so a mean of 11.2 gives t
// = 2.4. Unlike the z version, the bounds are on the scale of t and not on that of the
// observations.
ttformulering tlijnen(int zijde)
{
    ttinvoer in;
    in.mu0 = 10;
    in.n = 9;
    in.gemiddelde = 11.2L;
    in.s = 1.5L;
    in.zijde = zijde;
    const ttuitkomst u = ttoets(in);
    ttformulering f;
    f.titel = QStringLiteral("t-test: normal distribution, SD unknown");
    f.mu0 = QStringLiteral("10");
    f.gemiddelde = QStringLiteral("11.2");
    f.s = QStringLiteral("1.5");
    f.pwaardelabel = u.plabel;
    f.niveau = QStringLiteral("0.05");
    f.n = 9;
    f.zijde = zijde;
    f.mu0waarde = 10;
    f.gemiddeldewaarde = 11.2L;
    f.swaarde = 1.5L;
    f.tlinks = u.tlinks;
    f.trechts = u.trechts;
    return f;
}

TEST_F(Formulation, TLines)
{
    const QStringList r = tformulering(tlijnen(zijdebeide));
    ASSERT_EQ(r.size(), 22);
    // Here the italic group opens on the first line, whereas the binomial list has its title
    // before it.
    EXPECT_EQ(r[0], "{\\i ");
    EXPECT_EQ(r[6], QString::fromUtf8("Alternative hypothesis  H{\\sub 1} :  µ <>  10"));
    EXPECT_EQ(r[11], "Test statistic t = (X{\\sub Mean} - 10)/( SD / " + wortel + "9)");
    EXPECT_EQ(r[13], " has a Student's t distribution with 8 degrees of freedom");
    EXPECT_EQ(r[15], "Based on the observations is t  =  2.40000");
    // Only the start is compared; the probability that follows is left unchecked.
    EXPECT_TRUE(r[16].startsWith("The p-value is  P( abs(t) > 2.4000)"));
    EXPECT_EQ(r[19], "the null hypothesis is rejected.");
    // With 8 degrees of freedom the two-sided bound is 2.306 and the one-sided bound in the next
    // check 1.860.
    EXPECT_EQ(r[21], "The critical region is  ( " + pijllinks + " ; -2.31] or [2.31 ; " + pijlrechts + " ) ");
    EXPECT_EQ(tformulering(tlijnen(zijderechts)).last(), "The critical region is  [1.86 ;" + pijlrechts + " )");
}

// The decision line of a z or t document (its last but one line with the region on).
QString zbeslissing(int zijde, long double x)
{
    tzformulering f = zlijnen(zijde);
    // Changing x alone is enough, because the decision is made from x and the bounds; the p-value
    // text keeps the old mean and is not looked at.
    f.x = x;
    return zformulering(f)[19];
}

TEST_F(Formulation, ZDecisionOnAndBesideTheBounds)
{
    // The bounds are taken unrounded from the calculation. Using the printed 104.93 would not put
    // x exactly on the bound.
    const tzformulering l = zlijnen(zijdelinks), r = zlijnen(zijderechts), b = zlijnen(zijdebeide);
    const QString ja = "With significance level (alpha) of  0.05: the null hypothesis is rejected.";
    const QString nee = "With significance level (alpha) of  0.05: the null hypothesis is not rejected";
    // A value on the bound counts as rejected. The cases far on the wrong side catch a comparison
    // that ignores the side of the test, such as rejecting a left-sided test for a very high mean.
    const struct {
        const char* naam;
        int zijde;
        long double x;
        bool verworpen;
    } gevallen[] = {
        {"left, on the bound", zijdelinks, l.kritiekslinks, true},
        {"left, just above", zijdelinks, l.kritiekslinks + 1e-9L, false},
        {"left, far above", zijdelinks, 200, false},
        {"right, on the bound", zijderechts, r.kritieksrechts, true},
        {"right, just below", zijderechts, r.kritieksrechts - 1e-9L, false},
        {"right, far below", zijderechts, 0, false},
        {"both, on the left bound", zijdebeide, b.kritiekslinks, true},
        {"both, on the right bound", zijdebeide, b.kritieksrechts, true},
        {"both, between", zijdebeide, 100, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(zbeslissing(g.zijde, g.x), g.verworpen ? ja : nee);
    }
}

TEST_F(Formulation, TDecisionBySide)
{
    // The bounds depend on the side and the 8 degrees of freedom, not on the mean, so tlijnen can
    // supply them for each of these means.
    const struct {
        const char* naam;
        int zijde;
        long double gemiddelde; // t = 2 (mean - 10) with mu0 10, s 1.5, n 9
        bool verworpen;
    } gevallen[] = {
        {"left, t = -2.4 below -1.86", zijdelinks, 8.8L, true},
        {"left, t = 2.4 above -1.86", zijdelinks, 11.2L, false},
        {"left, t = -1.6 above -1.86", zijdelinks, 9.2L, false},
        {"right, t = 2.4 above 1.86", zijderechts, 11.2L, true},
        {"right, t = -2.4", zijderechts, 8.8L, false},
        {"both, t = -2.4 beyond -2.31", zijdebeide, 8.8L, true},
        {"both, t = 2 inside", zijdebeide, 11, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ttformulering f = tlijnen(g.zijde);
        // The formulation works out t itself from the mean, mu0, s and n, so replacing this one
        // number moves the decision: 8.8 gives (8.8 - 10) / 0.5 = -2.4.
        f.gemiddeldewaarde = g.gemiddelde;
        EXPECT_EQ(tformulering(f)[19], beslissingtekst(g.verworpen));
    }
}

// Builds the input for one Poisson test at level 0.05. The mean comes in as a number for the
// calculation and as text for the sentences, and the caller has to keep the two equal.
tpoissonformulering poissonlijnen(long double lambda0, const char* tekst, std::int32_t k, int zijde)
{
    tpoissonformulering f;
    f.titel = QStringLiteral("Poisson test");
    f.onderwerp = QStringLiteral("calls");
    f.lambda0 = QString::fromLatin1(tekst);
    f.niveau = QStringLiteral("0.05");
    f.k = k;
    f.zijde = zijde;
    f.gebied = poissonkritiekgebied(lambda0, 0.05L, zijde);
    f.pwaardelabel = poissonpwaardetekst(k, lambda0, zijde);
    return f;
}

TEST_F(Formulation, PoissonLines)
{
    // P(X >= 9) is 0.0214 and P(X >= 8) is 0.0511, so the region starts at 9 and the observed 9 is
    // just inside it.
    const QStringList r = poissonformulering(poissonlijnen(4, "4", 9, zijderechts));
    const QStringList verwacht = {
        "Poisson test",
        "{\\i ",
        "Subject calls",
        "}",
        "Null hypothesis H{\\sub 0} : Mean <= 4.",
        "Alternative hypothesis  H{\\sub 1} : Mean   > 4",
        "",
        "Test statistic X is the number of observations during a period.",
        " According to the null hypothesis the statistic X is ",
        " Poisson distributed with mean  =   4",
        "",
        "The number of observations during a period is :  9",
        "The p-value is P(X >= 9) = 0.0214",
        "",
        "With significance level (alpha) of  0.05:",
        "the null hypothesis is rejected.",
        "",
        "The critical region is  [9," + pijlrechts + " ) ",
    };
    EXPECT_EQ(r, verwacht);
    // Each tail now has 0.025: P(X <= 0) = 0.018 fits and P(X <= 1) = 0.092 does not, so the left
    // part is 0 alone. This page separates its bounds with a comma where the binomial page has a
    // semicolon.
    EXPECT_EQ(poissonformulering(poissonlijnen(4, "4", 1, zijdebeide)).last(),
              "The critical region is  ( " + pijllinks + ", 0 ] or [ 9," + pijlrechts + ")");
    // P(X <= 4) is 0.029 and P(X <= 5) is 0.067 at mean 10, which makes 4 the bound.
    EXPECT_EQ(poissonformulering(poissonlijnen(10, "10", 4, zijdelinks)).last(),
              "The critical region is  ( " + pijllinks + ", 4]");
    // Left side with lambda0 0.001: no left part, and a left test has no right one.
    EXPECT_EQ(poissonformulering(poissonlijnen(0.001L, "0.001", 0, zijdelinks)).last(),
              "The critical region is  empty");
}

TEST_F(Formulation, RegionLineOnlyWithTheSwitchOn)
{
    tbinformulering b = binomiaal(15, "0.3", 8, zijderechts);
    tzformulering z = zlijnen(zijderechts);
    ttformulering t = tlijnen(zijdebeide);
    tpoissonformulering p = poissonlijnen(4, "4", 9, zijderechts);
    // The switch is on by default, which is why the other tests see a region line without setting
    // it.
    b.kritiekewaarden = z.kritiekewaarden = t.kritiekewaarden = p.kritiekewaarden = false;
    EXPECT_FALSE(heeftgebied(binformulering(b)));
    EXPECT_FALSE(heeftgebied(zformulering(z)));
    EXPECT_FALSE(heeftgebied(tformulering(t)));
    EXPECT_FALSE(heeftgebied(poissonformulering(p)));
    // The blank line before the region goes as well, so the decision becomes the last line.
    EXPECT_EQ(binformulering(b).last(), "the null hypothesis is not rejected");
}

// The document as the conclusion window gets it.
QByteArray document(QStringList regels)
{
    // maakrtf rewrites the list in place; the parameter is a copy, so the caller's lines stay as
    // they were.
    maakrtf(regels);
    QByteArray uit;
    for (const QString& r : regels)
        uit += encode1252(r) + "\r\n";
    return uit;
}

// Per block: its text and, fragment by fragment, whether it is italic or lowered.
QStringList structuur(const QTextDocument& doc, QString* tekst = nullptr)
{
    QStringList uit;
    // A fragment is a run of text with one character format, so the marks show where the
    // formatting changes and not how long the text is. Two documents with different words but the
    // same mark-up give equal lists.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString s;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            s += QStringLiteral("[%1%2]").arg(f.fontItalic() ? "i" : "-").arg(int(f.verticalAlignment()));
        }
        uit << s;
        // Text is appended and never cleared, so successive calls with one string gather several
        // documents.
        if (tekst)
            *tekst += b.text() + "\n";
    }
    return uit;
}

TEST_F(Formulation, TypedBracesAndBackslashesDoNotChangeTheDocumentStructure)
{
    tbinformulering f = binomiaal(15, "0.3", 8, zijderechts);
    QTextDocument gewoon;
    ASSERT_TRUE(readRtf(document(binformulering(f)), gewoon).ok);
    // Unescaped, the first brace would close the italic group early, the second would open a new
    // one, and the last backslash would join up with whatever follows it.
    f.onderwerp = QStringLiteral("a}b{\\i c\\");
    // The accented letter also has to survive the conversion to code page 1252 and back.
    f.statistiek = QString::fromUtf8("Aantal é");
    QTextDocument getypt;
    ASSERT_TRUE(readRtf(document(binformulering(f)), getypt).ok);
    QString tekst;
    // This call fills tekst as well, so the checks on the text have to come after it.
    EXPECT_EQ(structuur(getypt, &tekst), structuur(gewoon));
    EXPECT_TRUE(tekst.contains("Subject a}b{\\i c\\")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QString::fromUtf8("The observed Aantal é is 8"))) << tekst.toStdString();

    // The z page's p-value text carries the typed mean inside its own mark-up.
    tzinvoer in;
    in.gemiddeldetekst = QStringLiteral("5}7");
    in.zijde = zijderechts;
    const tzuitkomst u = ztoets(in);
    // The text meant for the document carries the brace escaped, while the formula keeps it as
    // typed.
    EXPECT_TRUE(u.pwaardetekst.contains("5\\}7"));
    EXPECT_TRUE(u.pwaardeformule.contains("5}7"));
}

TEST_F(Formulation, DocumentShowsTheGreekLettersArrowsAndRoot)
{
    QString tekst;
    QTextDocument z;
    ASSERT_TRUE(readRtf(document(zformulering(zlijnen(zijdebeide))), z).ok);
    // Only the gathered text is wanted here; the returned structure is dropped.
    structuur(z, &tekst);
    QTextDocument t;
    ASSERT_TRUE(readRtf(document(tformulering(tlijnen(zijdebeide))), t).ok);
    structuur(t, &tekst);
    QTextDocument b;
    ASSERT_TRUE(readRtf(document(binformulering(binomiaal(15, "0.3", 8, zijderechts))), b).ok);
    structuur(b, &tekst);
    // The expected pieces are the characters a reader sees, so they pass only if the symbol-font
    // codes have become real Greek letters, arrows and root signs. Subscripts come through as
    // ordinary text, as in H0.
    for (const char* s : {"normal distributed with σ = 15", "µ =  100 and σ = 15/√25 =3.00", "( ← ; 94.12] or [105.88 ; →) ",
                          "H0 : π <= 0.3.", "[9;→ )", "SD / √9)"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << s << "\n" << tekst.toStdString();
}

} // namespace
