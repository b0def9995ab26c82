// The columns a case list makes of its Number, Integer and Label variables: every column it hands
// out holds what the records hold, and a column taken before any write to the data set is either
// out of date after it or still right.
#include <gtest/gtest.h>

#include <QBuffer>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "datasetfixture.h"
#include "platform/extended80.h"
#include "platform/random.h"

using namespace pm;
using namespace pm::test;

namespace {

// A data set of 40 cases with six variables of five kinds. The references point to variables owned
// by set, so set must be declared before them: members are built in the order of declaration,
// which also fixes the order in which the variables are added. A step that removes or replaces a
// variable leaves its reference unusable.
struct Gegevens {
    Gegevens()
        : x(voegvariabeletoe(set, "x", soortNumber)), meer(voegvariabeletoe(set, "m", soortMultiple)),
          k(voegvariabeletoe(set, "k", soortInteger)), t(voegvariabeletoe(set, "t", soortText)),
          g(voegvariabeletoe(set, "g", soortLabel)), y(voegvariabeletoe(set, "y", soortNumber))
    {
        // Zero, a subnormal and the missing value are not stored as the host's own extended.
        const long double bijzonder[] = {0, -0.0L, std::numeric_limits<long double>::denorm_min(), ongedefinieerd,
                                         1e4000L, -3.25L};
        for (int i = 0; i < 40; ++i) {
            tpersoon& p = set.nieuwpersoon();
            // Each seventh case of x takes the next special value: case 0 gets 0, case 7 gets -0,
            // case 14 the subnormal, case 21 the missing value, case 28 gets 1e4000 and case 35
            // gets -3.25. The rest follow the formula, so case 1 holds -18.5. Tests below rely on
            // cases 0, 7 and 21.
            zetreeel(set, x, p, i % 7 == 0 ? bijzonder[i / 7 % 6] : i * 1.5L - 20);
            // The missing values fall at a different interval in each variable, so a column filled
            // from the wrong slot shows up.
            zetreeel(set, y, p, i % 5 == 0 ? ongedefinieerd : 100 - i);
            zetgeheel(set, k, p, i % 6 == 0 ? ontbrekendint : i * 3 - 50);
            zetgeheel(set, g, p, i % 4 == 0 ? ontbrekendint : 1 + i % 2);
            zettekst(set, t, p, QStringLiteral("n%1").arg(i));
        }
    }
    tsetup set;
    tvariabele& x;
    tvariabele& meer;
    tvariabele& k;
    tvariabele& t;
    tvariabele& g;
    tvariabele& y;
};

// The value of the column's slot in every case, read from the records.
void zelfdealsrecords(const tkolom& k, const tppnlist& personen, const std::string& wat)
{
    // A fatal check here only leaves this function. A caller that wants to stop as well has to ask
    // HasFatalFailure itself.
    ASSERT_EQ(k.aantal, personen.Count()) << wat;
    for (int i = 0; i < personen.Count(); ++i) {
        const trecordbytes r = personen[i].record();
        // positie counts from 1, hence the minus one. A Number takes 10 bytes in the record and
        // the other kinds here take 4, and the whole slot must lie inside the record before it is
        // read.
        ASSERT_LE(k.positie - 1 + (k.soort == soortNumber ? 10 : 4), static_cast<int>(r.size())) << wat;
        const std::uint8_t* b = r.data() + (k.positie - 1);
        if (k.soort == soortNumber) {
            const long double x = decodeExtendedAt(b), c = k.getal(i);
            // Comparing the bits tells -0 from 0, which == would not. Only 10 bytes are compared,
            // because the rest of a long double is padding with no fixed content.
            ASSERT_EQ(std::memcmp(&x, &c, 10), 0) << wat << " case " << i << ": " << double(x) << " against "
                                                  << double(c);
        } else {
            std::int32_t w;
            // Copied byte by byte, because a slot in the record need not be aligned for an
            // integer.
            std::memcpy(&w, b, 4);
            ASSERT_EQ(k.gehelen[static_cast<std::size_t>(i)], w) << wat << " case " << i;
        }
    }
}

std::vector<std::shared_ptr<const tkolom>> allekolommen(const tsetup& set)
{
    // Asking for a column also makes it, so after this call a column exists for each variable that
    // can have one. Texts and sets of answers give none and are left out.
    std::vector<std::shared_ptr<const tkolom>> r;
    for (const tvariabele& v : set.variabelen())
        if (auto k = set.personen().kolom(v))
            r.push_back(std::move(k));
    return r;
}

// One change to the data set, with the words that name it in a failure message.
struct Stap {
    const char* wat;
    std::function<void(Gegevens&)> doe;
};

} // namespace

TEST(Kolom, HoldsTheValuesAndMissingCodesOfTheRecords)
{
    Gegevens d;
    for (const tvariabele* v : {&d.x, &d.y, &d.k, &d.g}) {
        const auto k = d.set.personen().kolom(*v);
        ASSERT_TRUE(k) << v->naam.toStdString();
        EXPECT_TRUE(k->geldig());
        zelfdealsrecords(*k, d.set.personen(), v->naam.toStdString());
        // Asked again while nothing changed: the same column, not a new one.
        EXPECT_EQ(d.set.personen().kolom(*v), k);
    }
    EXPECT_EQ(d.set.personen().kolom(d.x)->getal(0), 0.0L);
    // -0 equals 0 in a comparison, so only the sign bit shows that case 7 kept its own value.
    EXPECT_TRUE(std::signbit(d.set.personen().kolom(d.x)->getal(7)));
    EXPECT_EQ(d.set.personen().kolom(d.x)->getal(21), ongedefinieerd);
    EXPECT_EQ(d.set.personen().kolom(d.k)->gehelen[0], ontbrekendint);
    EXPECT_FALSE(d.set.personen().kolom(d.t));
    EXPECT_FALSE(d.set.personen().kolom(d.meer));
}

TEST(Kolom, NoneWhereACaseHoldsANumberNoExtendedHoldsFinitely)
{
    Gegevens d;
    // One infinite value among the 40 cases is enough to leave x without a column, and the same
    // goes for NaN.
    d.set.personen()[3].zetreeel(d.x, std::numeric_limits<long double>::infinity());
    EXPECT_FALSE(d.set.personen().kolom(d.x));
    d.set.personen()[3].zetreeel(d.x, std::numeric_limits<long double>::quiet_NaN());
    EXPECT_FALSE(d.set.personen().kolom(d.x));
    // The refusal lasts no longer than its cause: once the case holds a finite number again, the
    // column can be made.
    d.set.personen()[3].zetreeel(d.x, 2);
    ASSERT_TRUE(d.set.personen().kolom(d.x));
    EXPECT_EQ(d.set.personen().kolom(d.x)->getal(3), 2.0L);
}

TEST(Kolom, NoneWhereACaseIsTooShortForTheSlot)
{
    tsetup set;
    tvariabele& x = voegvariabeletoe(set, "x", soortNumber);
    zetreeel(set, x, set.nieuwpersoon(), 4);
    // The case was made when the record held only x, so the slot of z lies past its end. A column
    // of z would need bytes the case doesn't have, while x is still readable.
    tvariabele& z = voegvariabeletoe(set, "z", soortInteger); // the case keeps its shorter record
    EXPECT_FALSE(set.personen().kolom(z));
    ASSERT_TRUE(set.personen().kolom(x));
    tvariabele nergens; // a variable no list has placed
    nergens.soort = soortNumber;
    // Slots count from 1, so 0 means the variable has no place in the record and there is nothing
    // to read.
    nergens.positie = 0;
    EXPECT_FALSE(set.personen().kolom(nergens));
}

TEST(Kolom, EveryWriteLeavesNoColumnThatDisagreesWithTheRecords)
{
    // Each step is a different way to change records, their order, their number or the layout of
    // the variables. A new way to write to a data set belongs in this list, because a column that
    // stays valid over it would give old values to whoever still uses it.
    const std::vector<Stap> stappen = {
        {"entry of a Number", [](Gegevens& d) { zetreeel(d.set, d.x, d.set.personen()[5], 77.5L); }},
        {"entry of a missing Number", [](Gegevens& d) { zetreeel(d.set, d.y, d.set.personen()[6], ongedefinieerd); }},
        {"entry of an Integer", [](Gegevens& d) { zetgeheel(d.set, d.k, d.set.personen()[7], 12); }},
        {"entry of a Label", [](Gegevens& d) { zetgeheel(d.set, d.g, d.set.personen()[8], ontbrekendint); }},
        {"entry of a set next to a column",
         [](Gegevens& d) {
             // The set is written to a slot that has no column itself, so this step checks that
             // the values beside it aren't touched.
             tset s;
             s.voegtoe(3);
             zetset(d.set, d.meer, d.set.personen()[9], s);
         }},
        {"entry of a text", [](Gegevens& d) { zettekst(d.set, d.t, d.set.personen()[9], QStringLiteral("z")); }},
        {"a case's own write", [](Gegevens& d) { d.set.personen()[2].zetgeheel(d.k, 5); }},
        {"bytes copied from another case",
         [](Gegevens& d) { d.set.personen()[1].kopieerbytes(d.x, d.set.personen()[12], d.x); }},
        {"bytes copied from another variable",
         [](Gegevens& d) { d.set.personen()[1].kopieerbytes(d.y, d.set.personen()[1], d.x); }},
        {"a case deleted", [](Gegevens& d) { d.set.verwijderpersoon(4); }},
        {"the last case deleted", [](Gegevens& d) { d.set.verwijderpersoon(d.set.personen().Count() - 1); }},
        {"a case added", [](Gegevens& d) { d.set.nieuwpersoon(); }},
        {"a case inserted", [](Gegevens& d) { d.set.personen().voegnieuwitemin(0); }},
        {"two cases exchanged", [](Gegevens& d) { d.set.personen().Exchange(0, 9); }},
        {"a case taken out", [](Gegevens& d) { d.set.personen().Extract(3); }},
        {"sorted on x", [](Gegevens& d) { d.set.sorteer(d.x, 1); }},
        {"sorted on k descending", [](Gegevens& d) { d.set.sorteer(d.k, 0); }},
        {"reversed", [](Gegevens& d) { d.set.keerom(0, d.set.personen().Count() - 1); }},
        {"a variable removed", [](Gegevens& d) { d.set.verwijdervariabele(d.meer); }},
        {"a variable inserted first",
         [](Gegevens& d) {
             // With a null first argument no variable is replaced and a new Number joins the set.
             // A column remembers its slot in positie, so it may stay valid only if its values are
             // still found there.
             auto v = std::make_unique<tvariabele>();
             v->naam = "w";
             v->soort = soortNumber;
             d.set.wijzigvariabele(nullptr, std::move(v), -1);
         }},
        {"a Number made an Integer",
         [](Gegevens& d) {
             // The copy is changed and then handed over in place of x, so the same variable goes
             // from a 10-byte slot to a 4-byte one. A column of the old kind must not pass for the
             // new variable.
             auto v = tvariabele::createcopy(d.x);
             v->soort = soortInteger;
             d.set.wijzigvariabele(&d.x, std::move(v), 0);
         }},
        {"a date text turned into numbers", [](Gegevens& d) { d.set.datumnaargetal(d.t, d.y, 0, 0); }},
        {"every case cleared", [](Gegevens& d) { d.set.personen().Clear(); }},
    };
    for (const Stap& s : stappen) {
        // Fresh data for each step, so that no step depends on the one before.
        Gegevens d;
        const auto voor = allekolommen(d.set);
        // The four are x, k, g and y. Without this check the loop below could pass by having
        // nothing to compare.
        ASSERT_EQ(voor.size(), 4u);
        s.doe(d);
        // A column may be out of date after the step, but one that still calls itself valid must
        // match the records. The shared pointers keep the old columns alive even when the list has
        // dropped them.
        for (const auto& k : voor)
            if (k->geldig())
                zelfdealsrecords(*k, d.set.personen(), std::string(s.wat) + ", a column from before");
        // This goes through the set's own variables and not through the references in d, since the
        // step may have removed or replaced the variable behind one of them.
        for (const auto& k : allekolommen(d.set))
            zelfdealsrecords(*k, d.set.personen(), std::string(s.wat) + ", a column made after");
        // Stops at the first step that fails, since the fatal checks only left the helper
        // function.
        if (HasFatalFailure())
            return;
    }
}

// The test above would also pass if each write made all columns out of date. This one requires
// that a write to x costs only the column of x.
TEST(Kolom, AWriteToOneVariableKeepsTheColumnsOfTheOthers)
{
    Gegevens d;
    const auto y = d.set.personen().kolom(d.y);
    const auto k = d.set.personen().kolom(d.k);
    const auto x = d.set.personen().kolom(d.x);
    zetreeel(d.set, d.x, d.set.personen()[0], 1);
    EXPECT_FALSE(x->geldig());
    EXPECT_TRUE(y->geldig());
    EXPECT_TRUE(k->geldig());
    // The old column is still held here, so its address can't be given to the new one and the two
    // pointers can be compared.
    EXPECT_NE(d.set.personen().kolom(d.x), x);
    EXPECT_EQ(d.set.personen().kolom(d.x)->getal(0), 1.0L);
}

TEST(Kolom, ADataSetReadFromItsFileHasTheSameColumns)
{
    Gegevens d;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    BinaryStream s(buffer);
    d.set.store(s);
    // Storing leaves the position at the end, so loading has to start again from the beginning.
    buffer.seek(0);
    BinaryStream t(buffer);
    bool gelukt = false;
    const auto terug = tsetup::load(t, &gelukt);
    ASSERT_TRUE(gelukt);
    for (int i = 0; i < d.set.variabelen().Count(); ++i) {
        const auto a = d.set.personen().kolom(d.set.variabelen()[i]);
        const auto b = terug->personen().kolom(terug->variabelen()[i]);
        // Compared as "has none", so that a variable without a column must also lack one after
        // loading. Then there is nothing further to compare and the loop goes on.
        ASSERT_EQ(!a, !b);
        if (!a)
            continue;
        EXPECT_EQ(a->getallen, b->getallen);
        EXPECT_EQ(a->gehelen, b->gehelen);
    }
}

// The sort reads its keys from the variable's column where it has a valid one and from the records
// where it has none (an infinite Number); both give the comparison sort's order, ties and
// missing values included, and every column afterwards holds what the records hold.
TEST(Kolom, ASortReadsTheSameThroughAColumnAndWithoutOne)
{
    // Says where the sort finds its keys: in a column made beforehand, in the records, in records
    // with one infinite value, or in records with values that no double holds exactly.
    enum Bron { kolomvooraf, geenkolom, oneindig, geendouble };
    struct Rij {
        const char* wat;
        std::int16_t soort;
        Bron bron;
    };
    const Rij rijen[] = {
        {"Number through its column", soortNumber, kolomvooraf},
        {"Number from the records", soortNumber, geenkolom},
        {"Number with an infinite value, no column", soortNumber, oneindig},
        {"Numbers no double holds, whose bits give no key", soortNumber, geendouble},
        {"Integer through its column", soortInteger, kolomvooraf},
        {"Label from the records", soortLabel, geenkolom},
    };
    // Below and above the size from which the keys are sorted on their bits.
    for (const int aantal : {700, 20000}) {
        for (const Rij& r : rijen) {
            for (const std::uint8_t oplopend : {std::uint8_t(1), std::uint8_t(0)}) {
                SCOPED_TRACE(std::string(r.wat) + (oplopend ? ", ascending, " : ", descending, ") +
                             std::to_string(aantal));
                // Two equal data sets are sorted, the first by sorteer and the second by the
                // comparison sort whose order counts as correct. The results are lists of Id
                // values.
                tsetup sets[2];
                std::vector<std::int32_t> uitkomst[2];
                for (int s = 0; s < 2; ++s) {
                    tsetup& set = sets[s];
                    tvariabele& v = voegvariabeletoe(set, "X", r.soort);
                    tvariabele& id = voegvariabeletoe(set, "Id", soortInteger);
                    tvariabele& y = voegvariabeletoe(set, "Y", soortNumber);
                    // The same seed, and the same order of draws for each case, gives both sets
                    // the same contents. A draw added for only one of them would make the
                    // comparison meaningless.
                    RandomGenerator g(41);
                    for (int i = 0; i < aantal; ++i) {
                        tpersoon& p = set.nieuwpersoon();
                        // With only 60 outcomes for at least 700 cases there are many equal keys,
                        // so the order within ties is tested as well. An outcome of 0 becomes a
                        // missing value.
                        const int w = static_cast<int>(g.below(60));
                        // Eighths are exact in a double, while most tenths are not: 1/10 needs
                        // more bits than even a long double has. The infinite value goes to the
                        // case at a third of the list, number 233 out of 700, but only if that
                        // case didn't draw 0, so another seed must be checked for that.
                        if (r.soort == soortNumber)
                            p.zetreeel(v, w == 0 ? ontbrekendreeel
                                                 : (r.bron == oneindig && i == aantal / 3
                                                        ? -std::numeric_limits<long double>::infinity()
                                                        : w / (r.bron == geendouble ? 10.0L : 8.0L)));
                        else
                            p.zetgeheel(v, w == 0 ? ontbrekendint : w % 11 - 5);
                        p.zetreeel(y, i * 0.5L);
                        p.geselecteerd = g.below(4) != 0;
                        // Id holds the place before the sort. That makes ties visible in the
                        // result, and vorigepositie can be checked against it.
                        zetgeheel(set, id, p, i);
                    }
                    if (s == 0) {
                        const bool metkolom = r.bron == kolomvooraf;
                        if (metkolom)
                            ASSERT_TRUE(set.personen().kolom(v));
                        // bestaandekolom only looks and makes nothing, so this proves that the
                        // sort starts with or without a column as the row says.
                        ASSERT_EQ(set.personen().bestaandekolom(v) != nullptr, metkolom);
                        // Made before the sort so that there is a column the new order puts out of
                        // date.
                        ASSERT_TRUE(set.personen().kolom(y));
                        set.sorteer(v, oplopend);
                        // The key's column is kept in the new order, unless no column can hold it.
                        EXPECT_EQ(set.personen().bestaandekolom(v) != nullptr, r.bron != oneindig);
                        EXPECT_FALSE(set.personen().bestaandekolom(y)) << "the order of its values changed";
                        for (const auto& k : allekolommen(set))
                            zelfdealsrecords(*k, set.personen(), "after the sort");
                    } else {
                        vergelijkendsorteren(set, v, oplopend);
                    }
                    for (const tpersoon& p : set.personen()) {
                        uitkomst[s].push_back(p.geheel(id));
                        EXPECT_EQ(p.vorigepositie, p.geheel(id));
                    }
                }
                ASSERT_EQ(uitkomst[0].size(), static_cast<std::size_t>(aantal));
                // Equal lists of Id mean the same order throughout, ties and missing values
                // included.
                EXPECT_EQ(uitkomst[0], uitkomst[1]);
                // One failing combination is enough; the others would repeat the same message many
                // times.
                if (HasFailure())
                    return;
            }
        }
    }
}

TEST(Kolom, ACaseListTakesOnlyAnOrderThatNamesEveryCaseOnce)
{
    Gegevens d;
    const int n = d.set.personen().Count();
    std::vector<std::int32_t> omgekeerd(static_cast<std::size_t>(n));
    // For 40 cases this gives 39, 38 and so on down to 0: an order that names each case once,
    // which the rows below then spoil in one way each.
    for (int i = 0; i < n; ++i)
        omgekeerd[static_cast<std::size_t>(i)] = n - 1 - i;
    struct Rij {
        const char* wat;
        std::function<void(std::vector<std::int32_t>&)> bederf;
    };
    // The duplicate keeps the right length and stays in range: place 3 held 36 and now gets 35, so
    // 35 occurs twice and 36 is lost. Only a check on repeats catches that one.
    const Rij rijen[] = {
        {"one short", [](std::vector<std::int32_t>& o) { o.pop_back(); }},
        {"one too many", [](std::vector<std::int32_t>& o) { o.push_back(0); }},
        {"a case twice", [](std::vector<std::int32_t>& o) { o[3] = o[4]; }},
        {"a place past the end", [n](std::vector<std::int32_t>& o) { o[0] = n; }},
        {"a negative place", [](std::vector<std::int32_t>& o) { o[0] = -1; }},
    };
    // The address serves as the identity of the case, whatever values it holds.
    const tpersoon* eerste = &d.set.personen()[0];
    for (const Rij& r : rijen) {
        // A copy, because the row spoils it and the next row needs the good order again.
        std::vector<std::int32_t> orde = omgekeerd;
        r.bederf(orde);
        EXPECT_THROW(d.set.personen().herschik(orde), RangeError) << r.wat;
        // A refused order must leave the list as it was, so the first case is still the same
        // object at its place.
        EXPECT_EQ(&d.set.personen()[0], eerste) << r.wat;
    }
    const auto x = d.set.personen().kolom(d.x);
    ASSERT_TRUE(d.set.personen().kolom(d.k));
    // The column of x is handed over with the order and is kept, with its values put in the new
    // order. The column of k isn't handed over and is dropped.
    d.set.personen().herschik(omgekeerd, x);
    // The case itself stays where it is in memory and only its place in the list changes, so a
    // reference to a case survives a new order.
    EXPECT_EQ(&d.set.personen()[n - 1], eerste);
    ASSERT_TRUE(d.set.personen().bestaandekolom(d.x));
    // That the column exists isn't enough: its values must have moved along with the cases.
    zelfdealsrecords(*d.set.personen().bestaandekolom(d.x), d.set.personen(), "reversed");
    EXPECT_FALSE(d.set.personen().bestaandekolom(d.k));
}
