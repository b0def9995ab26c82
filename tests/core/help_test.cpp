#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "core/errors.h"
#include "core/help.h"
#include "testsupport.h"

using namespace pm;

namespace {

struct Geopend {
    QString doel;
    bool document;
    bool operator==(const Geopend&) const = default;
};

class Help : public ::testing::Test {
protected:
    void SetUp() override
    {
        vorige_ = zethulpopener([this](const QString& doel, bool document) {
            geopend.push_back({doel, document});
        });
        hulpadres = QStringLiteral("https://help.example/pellimor/");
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
    const Geval gevallen[] = {
        {1570, "data_analyse"}, {1, "algemeen"}, {315, "dataplot"}, {310, "dancing_boxplots"},
        {1900, "ztoets"},       {9999, nullptr}, {0, nullptr},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.context);
        geopend.clear();
        test::ScriptedDialogs dialogs;
        toonhulp(g.context);
        EXPECT_TRUE(dialogs.shown().empty());
        if (!g.pagina) {
            EXPECT_TRUE(geopend.empty());
            continue;
        }
        ASSERT_EQ(geopend.size(), 1u);
        EXPECT_EQ(geopend[0],
                  (Geopend{QStringLiteral("https://help.example/pellimor/index.html?") + g.pagina + ".htm",
                           false}));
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
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i].context == 315) {
            dataplot = int(i);
        } else if (t[i - 1].context != 315) {
            EXPECT_LT(t[i - 1].context, t[i].context) << t[i].pagina;
        }
    }
    ASSERT_GT(dataplot, 0);
    EXPECT_EQ(t[std::size_t(dataplot) + 1].context, 310);
    EXPECT_EQ(t[std::size_t(dataplot) + 2].context, 312);
}

TEST_F(Help, WithTheHelpFileEveryNumberOpensTheFile)
{
    helpsysteem = std::make_unique<thelpsysteem>(thelpsysteem{QStringLiteral("/prog/quorvelpluseng.chm")});
    toonhulp(1570);
    toonhulp(9999);
    const Geopend bestand{QStringLiteral("/prog/quorvelpluseng.chm"), true};
    EXPECT_EQ(geopend, (std::vector<Geopend>{bestand, bestand}));
    EXPECT_THROW(toonhulp(std::numeric_limits<std::int32_t>::min()), RangeError);
}

TEST_F(Help, OnlyAConfiguredWebAddressIsOpened)
{
    for (const char* adres : {"", "file:///etc/passwd/", "javascript:alert(1)//"}) {
        SCOPED_TRACE(adres);
        hulpadres = QString::fromUtf8(adres);
        test::ScriptedDialogs dialogs;
        toonhulp(1570);
        EXPECT_TRUE(geopend.empty());
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("No help is available"));
        toonhulp(9999);
        EXPECT_EQ(dialogs.shown().size(), 1u) << "an unknown topic stays silent";
    }
    hulpadres = QStringLiteral("http://intranet/help");
    toonhulp(1);
    ASSERT_EQ(geopend.size(), 1u);
    EXPECT_EQ(geopend[0].doel, QStringLiteral("http://intranet/help/index.html?algemeen.htm"));
}
