// Turning a Text variable into labels and into a found / not found code.
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "datawindow/tekstomzetting.h"

using namespace pm;
using namespace pm::test;

namespace {

// Builds a data set with a Text variable t, a Label variable l and one case per given text, in the
// order given, so position i in codes() belongs to text i. A test converts t into a target, then
// compares the target's codes and labels as a whole.
struct Tekstset {
    tsetup set;
    explicit Tekstset(std::initializer_list<const char*> teksten)
    {
        voegvariabeletoe(set, "t", soortText, 0);
        voegvariabeletoe(set, "l", soortLabel, 0);
        for (const char* t : teksten)
            zettekst(set, var("t"), set.nieuwpersoon(), QString::fromUtf8(t));
    }
    // The name is looked up on each call, so a test can fetch a fresh reference after the variable
    // list has changed.
    tvariabele& var(const char* n) { return set.variabelen()[set.variabelen().zoeknaam(QString::fromLatin1(n))]; }
    std::vector<int> codes(const tvariabele& v)
    {
        std::vector<int> uit;
        tgegrecord w;
        for (const tpersoon& p : set.personen()) {
            set.geefwaarde(v, &p, w);
            uit.push_back(w.intwaarde);
        }
        return uit;
    }
    std::vector<std::pair<int, QString>> labels(const tvariabele& v)
    {
        std::vector<std::pair<int, QString>> uit;
        for (const tlabelrec& r : v.indeling().labels)
            uit.emplace_back(r.waarde, r.tekst);
        return uit;
    }
};

TEST(TextConversion, TextsBecomeSortedLabelsKeepingTheFirstSpelling)
{
    // Sorting ignores case: the empty text becomes 1, A becomes 2 and b becomes 3. A comes before
    // a, and b before B, so those spellings are kept.
    Tekstset s({"b", "A", "a", "", "B"});
    tekstnaarlabels(s.set, s.var("t"), s.var("l"));
    EXPECT_EQ(s.labels(s.var("l")), (std::vector<std::pair<int, QString>>{{1, ""}, {2, "A"}, {3, "b"}}));
    EXPECT_EQ(s.codes(s.var("l")), (std::vector<int>{3, 2, 2, 1, 3}));
    EXPECT_EQ(s.var("l").toonlabels, 1);
}

TEST(TextConversion, FindTextGivesTheSecondCodeWhereTheTextStands)
{
    struct Geval {
        const char* naam;
        bool nieuw;
        bool hoofdletters;
        std::vector<int> codes;
    } gevallen[] = {
        {"new target, ignoring case", true, false, {1, 1, 0}},
        {"new target, matching case", true, true, {1, 0, 0}},
        {"target's own labels 1 and 2", false, false, {2, 2, 1}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Tekstset s({"a Cat", "CATS", "dog"});
        tvariabele* doel = &s.var("l");
        if (g.nieuw) {
            auto v = nieuwzoekdoel();
            v->naam = QStringLiteral("found");
            EXPECT_EQ(s.labels(*v), (std::vector<std::pair<int, QString>>{{0, "No"}, {1, "Yes"}}));
            // v is given away here, so the target has to be found again by its name.
            s.set.wijzigvariabele(nullptr, std::move(v), -2);
            doel = &s.var("found");
        }
        // Part of a text is enough: Cat stands in "a Cat", but in CATS only when case is ignored.
        // A find gives 1 with the labels 0 and 1, and 2 with the labels 1 and 2.
        zoektekst(s.set, s.var("t"), *doel, QStringLiteral("Cat"), g.hoofdletters);
        EXPECT_EQ(s.codes(*doel), g.codes);
    }
}

} // namespace
