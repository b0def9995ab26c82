/*
 * Checks where toonhulp sends a help topic: to a page under hulpadres in the browser, or to the
 * local help file when helpsysteem is set. The Help fixture replaces the opener with one that
 * records each request in geopend, so nothing is really opened. Both hulpadres and helpsysteem are
 * shared state that the fixture sets before a test and clears after it. Two further tests compare
 * the topic table from hulppaginas with a written-out list and check its order.
 */
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/help.h"
#include "testsupport.h"

using namespace pm;

namespace {

struct Geopend {
    QString doel;
    bool document;
    // Lets EXPECT_EQ compare whole requests, target and document flag together.
    bool operator==(const Geopend&) const = default;
};

class Help : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda captures this fixture, so it must not stay installed after the test; the
        // previous opener is kept for TearDown to put back.
        vorige_ = zethulpopener([this](const QString& doel, bool document) {
            geopend.push_back({doel, document});
        });
        hulpadres = QStringLiteral("https://help.example/pellimor/");
        // Without a help system object, toonhulp takes the browser route; a test that wants the
        // file sets one itself.
        helpsysteem.reset();
    }
    void TearDown() override
    {
        zethulpopener(std::move(vorige_));
        hulpadres.clear();
        helpsysteem.reset();
    }
    std::vector<Geopend> geopend;

private:
    thulpopener vorige_;
};

} // namespace

TEST_F(Help, WithoutTheHelpFileTheTopicsPageOpensInTheBrowser)
{
    struct Geval {
        std::int32_t context;
        const char* pagina; // none: nothing opens
    };
    // The topics 9999 and 0 have no page: they open nothing and show no message either.
    const Geval gevallen[] = {
        {1570, "data_analyse"}, {1, "algemeen"}, {315, "dataplot"}, {310, "dancing_boxplots"},
        {1900, "ztoets"},       {9999, nullptr}, {0, nullptr},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.context);
        // Emptied per topic, as the size check below expects exactly one request from this round.
        geopend.clear();
        test::ScriptedDialogs dialogs;
        toonhulp(g.context);
        EXPECT_TRUE(dialogs.shown().empty());
        if (!g.pagina) {
            EXPECT_TRUE(geopend.empty());
            // Also keeps the null pagina out of the string concatenation further down.
            continue;
        }
        ASSERT_EQ(geopend.size(), 1u);
        EXPECT_EQ(geopend[0],
                  (Geopend{QStringLiteral("https://help.example/pellimor/index.html?") + g.pagina + ".htm",
                           false}));
    }
}

// The help site's pages as the help system names them, in the order they are searched.
constexpr const char* kPaginas =
    "1 algemeen; 10 anova; 100 bestand; 105 aggregatie; 106 beslisbomen; 108 ballenbak; 112 bayes; "
    "140 betrouwbaarheidsintervallen; 150 banken; 160 binomialetoets; 170 binomialeverdeling; "
    "175 bordgalton; 180 boxplot; 190 bulkuitvoer; 200 centralelimietstelling; 210 centrummaten; "
    "220 cirkeldiagram; 230 correlatiematrix; 240 callandput; 250 cournot_duopoly; 315 dataplot; "
    "310 dancing_boxplots; 312 dancing_scatterplots; 320 dataplotvormgeving; 325 datumvariabele; "
    "330 delerendecomputer; 340 demoregressie; 350 discriminantanalyse; 360 dobbelstenen; "
    "370 dotplot; 400 exporteren; 410 importeren_excel_bestand; 501 een_steekproef; 505 filter; "
    "506 enqmaak; 507 enqinvullen; 508 enqweb; 510 frequentietabel; 515 freqraster; "
    "520 fruitautomaat; 525 faculteitsboom; 530 formulemaker; 620 grafiekenvanverdelingen; "
    "700 hercoderen; 710 aandeslag; 730 hypergeometrischeverdeling; 800 importeren; 805 indeling; "
    "810 statistiekalg; 820 printen; 830 instellingen; 900 kendallstauenspearmansrho; 910 knoppen; "
    "920 koppelen; 930 kruistabel; 940 kiezen; 1000 label; 1010 labelsofgetallen; 1015 lijndiagram; "
    "1020 lorentzkromme; 1025 machtsboom; 1035 mixed_strategies; 1040 veel_steekproeven_trekken; "
    "1045 monopoly; 1050 multipeleregressie; 1060 multipunt; 1065 multipuntomzet; 1070 munten; "
    "1080 markov; 1100 normaleverdeling; 1110 namen; 1120 normaliteitsplot; 1130 metronoom; "
    "1200 omrekenen_van_variabelen; 1210 onafhanklijkesteekproeven; 1240 opsplitsen; "
    "1250 onderscheidingsvermogen; 1270 opzetprinten; 1300 paarsgewijzeverschillen; "
    "1310 statistiekdataplot; 1320 poissontoets; 1330 poissonverdeling; 1350 statistiekuitvoer; "
    "1360 puntenwolk2; 1390 statistiekinvoer; 1400 reactiesnelheid; 1410 randomizer; "
    "1415 randomgenerator; 1420 reserveringen; 1430 roken; 1440 roulette; 1450 rooster; "
    "1500 selectievanvariabelen; 1505 showall; 1510 slimtellen; 1530 snackbar; 1535 sampling_two; "
    "1540 sorteren; 1545 spc; 1548 spelbomen; 1550 staafdiagram; 1555 sampling; 1570 data_analyse; "
    "1580 steelblad; 1590 steekproevenverdeling; 1600 tabel; 1610 tekst; 1620 tijdreeks; "
    "1630 ttoets; 1640 toevalsregen; 1650 test2alternatieven; 1660 tabelenboom; 1700 variabelen; "
    "1710 variantieanalyse; 1750 verwijdernietgeselecteerderecords; 1760 freetree; "
    "1800 specialefuncties; 1900 ztoets;";

TEST_F(Help, EveryTopicOpensItsOwnPage)
{
    std::vector<std::pair<std::int32_t, QString>> verwacht;
    // The list ends in a semicolon, so the split yields an empty last part, which SkipEmptyParts
    // drops.
    for (const QString& regel : QString::fromLatin1(kPaginas).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Trimming removes the blank after each semicolon; "10 anova" then gives the number 10 and
        // the page anova. A page name holding a blank would give three parts and stop the test.
        const QStringList delen = regel.trimmed().split(QLatin1Char(' '));
        ASSERT_EQ(delen.size(), 2) << regel.toStdString();
        verwacht.emplace_back(delen[0].toInt(), delen[1]);
    }
    // Guards the written-out list itself, before the table is measured against it.
    ASSERT_EQ(verwacht.size(), 118u);
    const auto& tabel = hulppaginas();
    // An assertion rather than an expectation, since the loop indexes both lists with the same i.
    ASSERT_EQ(tabel.size(), verwacht.size());
    for (std::size_t i = 0; i < tabel.size(); ++i) {
        EXPECT_EQ(tabel[i].context, verwacht[i].first) << i;
        EXPECT_EQ(QString::fromLatin1(tabel[i].pagina), verwacht[i].second) << i;
    }
    // Goes through toonhulp for every topic as well, so the lookup is tested and not just the
    // table.
    for (const auto& [context, pagina] : verwacht) {
        geopend.clear();
        toonhulp(context);
        ASSERT_EQ(geopend.size(), 1u) << context;
        EXPECT_EQ(geopend[0].doel, QStringLiteral("https://help.example/pellimor/index.html?") + pagina + ".htm")
            << context;
    }
}

TEST_F(Help, TheTableHoldsEveryTopicOnceInItsOrder)
{
    const auto& t = hulppaginas();
    EXPECT_EQ(t.size(), 118u);
    EXPECT_EQ(t.front().context, 1);
    EXPECT_EQ(t.back().context, 1900);
    // 315 stands before 310 and 312; apart from that the numbers rise.
    int dataplot = -1;
    // Compares neighbours and skips the two pairs that touch 315: 250 with 315, and 315 with 310.
    // The pairs 310 with 312 and 312 with 320 are still checked. Strictly less means that a
    // repeated number fails too.
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i].context == 315) {
            dataplot = int(i);
        } else if (t[i - 1].context != 315) {
            EXPECT_LT(t[i - 1].context, t[i].context) << t[i].pagina;
        }
    }
    // Stays -1 when 315 is not found, which would make the index below meaningless.
    ASSERT_GT(dataplot, 0);
    EXPECT_EQ(t[std::size_t(dataplot) + 1].context, 310);
    EXPECT_EQ(t[std::size_t(dataplot) + 2].context, 312);
}

TEST_F(Help, WithTheHelpFileEveryNumberOpensTheFile)
{
    // With a help file set, the number no longer chooses the target: 9999, which opens nothing in
    // the browser, opens the same file as 1570.
    helpsysteem = std::make_unique<thelpsysteem>(thelpsysteem{QStringLiteral("/prog/quorvelpluseng.chm")});
    toonhulp(1570);
    toonhulp(9999);
    const Geopend bestand{QStringLiteral("/prog/quorvelpluseng.chm"), true};
    EXPECT_EQ(geopend, (std::vector<Geopend>{bestand, bestand}));
    // The lowest 32-bit number is the exception: it throws instead of opening the file.
    EXPECT_THROW(toonhulp(std::numeric_limits<std::int32_t>::min()), RangeError);
}

TEST_F(Help, OnlyAConfiguredWebAddressIsOpened)
{
    for (const char* adres : {"", "file:///etc/passwd/", "javascript:alert(1)//"}) {
        SCOPED_TRACE(adres);
        hulpadres = QString::fromUtf8(adres);
        // Made anew for each address, so the count of shown messages starts at zero.
        test::ScriptedDialogs dialogs;
        toonhulp(1570);
        EXPECT_TRUE(geopend.empty());
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("No help is available"));
        toonhulp(9999);
        // The one message is that of topic 1570; 9999 added none.
        EXPECT_EQ(dialogs.shown().size(), 1u) << "an unknown topic stays silent";
    }
    // Has no slash at the end, unlike the fixture's address; the expected target shows that one is
    // put in before index.html.
    hulpadres = QStringLiteral("http://intranet/help");
    toonhulp(1);
    // Exactly one, because none of the addresses in the loop opened anything.
    ASSERT_EQ(geopend.size(), 1u);
    EXPECT_EQ(geopend[0].doel, QStringLiteral("http://intranet/help/index.html?algemeen.htm"));
}
