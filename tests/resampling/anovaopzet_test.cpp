// The ANOVA set-up checks as a table of entries and their messages, and the formulas of the
// sums of squares with the profile's names in front.
#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "resampling/anovaopzet.h"

using namespace pm;

TEST(AnovaSetup, OneFactorChecksInOrderWithTheirMessages)
{
    const QString groepen = "Too many or too few groups. Select between 2 and 10";
    const QString waarnemingen = "Too many or too few observations. Select between 2 and 100";
    const QString sigma = "Sigma too small. Select sigma larger as 0.01";
    // Both ends of each range are allowed: 2 and 10 groups, 2 and 100 observations, sigma 0.01.
    // The last two rows break several rules at once and must give only the first message: groups
    // before observations, observations before sigma.
    const struct {
        std::int32_t k, n;
        long double s;
        QString fout;
    } gevallen[] = {
        {2, 2, 10, ""},          {10, 100, 10, ""},         {11, 10, 10, groepen}, {1, 10, 10, groepen},
        {4, 1, 10, waarnemingen}, {4, 101, 10, waarnemingen}, {4, 10, 0.009L, sigma}, {4, 10, 0.01L, ""},
        {11, 1, 0, groepen},      {4, 1, 0, waarnemingen},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(anovasetupcontrole(g.k, g.n, g.s), g.fout) << g.k << " " << g.n << " " << static_cast<double>(g.s);
}

TEST(AnovaSetup, TwoFactorChecksColumnsBeforeObservationsAndRows)
{
    const QString kolommen = "Too may columns or too few columns. Select between 2 and 5";
    const QString rijen = "Too many rows or too few rows. Select between 2 and 5";
    const QString waarnemingen = "Too many or too few observations. Select between 2 and 100";
    const QString sigma = "Sigma too small. Select sigma larger as 0.01";
    // Rows with two errors pin the order. 9 rows with 6 columns reports the columns, 9 rows with 1
    // observation reports the observations, and 101 observations with sigma 0 reports the
    // observations.
    const struct {
        std::int32_t r, c, n;
        long double s;
        QString fout;
    } gevallen[] = {
        {5, 5, 100, 10, ""},       {2, 2, 2, 0.01L, ""},         {9, 6, 10, 10, kolommen}, {4, 1, 10, 10, kolommen},
        {6, 3, 10, 10, rijen},      {1, 3, 10, 10, rijen},          {9, 3, 1, 10, waarnemingen},
        {4, 3, 101, 0, waarnemingen}, {4, 3, 10, 0.009L, sigma},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(anovasetup2controle(g.r, g.c, g.n, g.s), g.fout) << g.r << " " << g.c << " " << g.n;
}

namespace {

// Flattens a formula's pieces into one line, so that a whole formula can be compared at once. A
// sum sign becomes S[..], a subscript _.., a mean X- and the overall mean X=.
QString alstekst(const tanovaformule& f)
{
    QString s;
    for (const tanovastuk& d : f) {
        switch (d.soort) {
        case tanovastuksoort::tekst: s += d.tekst; break;
        case tanovastuksoort::som: s += "S[" + d.tekst + "]"; break;
        case tanovastuksoort::index: s += "_" + d.tekst; break;
        case tanovastuksoort::gemiddelde: s += "X-"; break;
        case tanovastuksoort::totaal: s += "X="; break;
        case tanovastuksoort::punt: s += "."; break;
        case tanovastuksoort::kwadraat: s += "^2"; break;
        }
    }
    return s;
}

} // namespace

TEST(AnovaFormulas, TheProfilesNamesStandInFrontAndTheFormulasFollowInOrder)
{
    // The settings object is shared by the whole program. It is kept here and put back at the end,
    // so that later tests do not see the changed name.
    const auto oud = instelling;
    instelling = std::make_shared<tinstelobject>();
    instelling->anova_kort_SSR = "SSQ between";
    tanovaformuleteksten t;
    // The names are read from the current settings, so the profile must be in place before this
    // call.
    t.namenuitprofiel();
    t.ssr = "72.9600";
    t.sse = "23.7625";
    t.sst = "96.7225";
    const auto een = anovaformulelijst(1, t, 10, 0, 0);
    ASSERT_EQ(een.size(), 3u);
    // The name, the equals sign and the factor of 10 observations per group form a single text
    // piece at the front.
    EXPECT_EQ(een[0].front().tekst, "SSQ between = 10 * ");
    EXPECT_EQ(een[0].back().tekst, " =72.9600");
    EXPECT_EQ(alstekst(een[1]), instelling->anova_kort_SSE + " = S[i]S[j]( X_i,j - X-_j )^2 = 23.7625");
    EXPECT_EQ(alstekst(een[2]), instelling->anova_kort_SST + " = S[i]S[j]( X_i,j - X= )^2 = 96.7225");

    // Only the names and the three new sums are set. The error and total sums keep their values
    // from the one-factor part.
    t.naamssa = "A";
    t.naamssb = "B";
    t.naamssab = "AB";
    t.naamsse = "E";
    t.naamsst = "T";
    t.ssa = "1.0000";
    t.ssb = "2.0000";
    t.ssab = "3.0000";
    // With 4 per cell, 2 rows and 3 columns, the factor is the number of observations behind each
    // mean: 3 x 4 for a row, 2 x 4 for a column and 4 for a cell.
    const std::vector<QString> verwacht = {
        "A = 3 * 4 * S[i]( X-_i.. - X= )^2 =1.0000",
        "B = 2 * 4 * S[j]( X-._j. - X= )^2 =2.0000",
        "AB = 4 * S[i]S[j]( X-_ij. - X-_i.. - X-._j. + X= )^2 = 3.0000",
        "E = S[i]S[j]S[k]( X_ijk - X-_ij. )^2 = 23.7625",
        "T = S[i]S[j]S[k]( X_ijk - X= )^2 = 96.7225",
    };
    std::vector<QString> twee;
    for (const auto& f : anovaformulelijst(2, t, 4, 2, 3))
        twee.push_back(alstekst(f));
    EXPECT_EQ(twee, verwacht);
    instelling = oud;
}
