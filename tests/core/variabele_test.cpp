/*
 * Checks how a variable and a list of variables are stored, read back, copied, named and shown.
 * The storage tests build the expected bytes by hand, compare them with what store and storeold
 * write, and then load those bytes again, so writer and reader are held to a fixed layout and not
 * just to each other. leeftijd supplies the filled-in variable for the storage and copy tests; the
 * other tests set only the fields they need. Several tests walk a table of inputs and expected
 * results.
 */
#include <gtest/gtest.h>

#include "core/language.h"
#include "core/variabele.h"
#include "recordbytes.h"

using namespace pm;
using namespace pm::test;

namespace {

// Neighbouring fields such as lijstindex, waardebreedte and labelbreedte get 5, 6 and 7, so two
// swapped fields show up in the byte image. The real minimum and maximum, the real bounds and
// instellingB keep their defaults, which leeftijdbytes expects as plus or minus 1e100 and
// 2147483647.
std::unique_ptr<tvariabele> leeftijd()
{
    auto v = std::make_unique<tvariabele>();
    v->naam = "Age";
    v->soort = soortInteger;
    v->intminimum = 3;
    v->intmaximum = 47;
    v->instellingA = {1, 2, 3, 4, 5, 6, 7, 8};
    v->lijstindex = 5;
    v->waardebreedte = 6;
    v->labelbreedte = 7;
    v->ndecimalen = 0;
    v->instellingC = 9;
    v->ondergrensint = 0;
    v->bovengrensint = 120;
    v->instellingintegers = {11, 12, 13, 14};
    v->omschrijving = "Age in years";
    v->instellingD = 3;
    v->plotmerk = 0;
    v->toonlabels = 1;
    v->positie = 11;
    // Starts at 1 so the tests can see storing and copying put it back to 0.
    v->samenvattinggeldig = 1;
    v->indeling().labels.voegtoe(18, "Adult");
    return v;
}

// Lists the fields in stored order. The layouts differ only in their texts: the oldest one keeps
// the name and the label in fixed fields of 31 bytes and writes the description as a 32-bit
// length, the characters and a closing zero.
QByteArray leeftijdbytes(bool oud)
{
    Bytes b;
    oud ? b.vast("Age", 31) : b.kort("Age");
    b.i16(1).i32(3).i32(47).ext(-1e100L).ext(1e100L);
    b.raw(QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8)).dbl(2147483647.0);
    b.i16(5).i16(6).i16(7).i16(0).u8(9);
    b.ext(-1e100L).ext(1e100L).i32(0).i32(120).i32(11).i32(12).i32(13).i32(14);
    // The old length counts the closing zero: "Age in years" has 12 characters, so 13 is written.
    oud ? b.i32(13).chars("Age in years").u8(0) : b.kort("Age in years");
    b.u8(3).u8(0).u8(1).i16(11);
    // class definition: no unequal lines, 12 undefined equal classes, one label, no options, kind 0
    b.i32(0).i16(12).ext(1e100L).ext(1e100L).i32(1).i32(18);
    oud ? b.vast("Adult", 31) : b.kort("Adult");
    b.i32(0).u8(0);
    return b;
}

TEST(VariableRecord, ByteImagesInBothLayouts)
{
    for (bool oud : {false, true}) {
        SCOPED_TRACE(oud ? "oldest" : "current");
        auto v = leeftijd();
        const QByteArray b = written([&](BinaryStream& s) { oud ? v->storeold(s) : v->store(s); });
        EXPECT_EQ(b.toHex(), leeftijdbytes(oud).toHex());
        EXPECT_EQ(v->samenvattinggeldig, 0) << "storing clears the summary flag";

        // load gets only the stream, so the layout to expect comes from lv, which has to exist
        // before the call and match the method that wrote the bytes.
        Leesversie lv(oud ? oudste : formaatversie);
        Reader in(b);
        auto t = tvariabele::load(in.s);
        // A record carries no total length, so reading one byte too few or too many would shift
        // everything stored after it.
        EXPECT_EQ(in.left(), 0);
        EXPECT_EQ(t->naam, "Age");
        EXPECT_EQ(t->soort, soortInteger);
        EXPECT_EQ(t->intminimum, 3);
        EXPECT_EQ(t->intmaximum, 47);
        EXPECT_EQ(t->reeelminimum, -1e100L);
        EXPECT_EQ(t->instellingA, v->instellingA);
        EXPECT_EQ(t->instellingB, 2147483647.0);
        EXPECT_EQ(t->lijstindex, -1) << "the writer's index is not used";
        EXPECT_EQ(t->waardebreedte, 6);
        EXPECT_EQ(t->labelbreedte, 7);
        EXPECT_EQ(t->ndecimalen, 0);
        EXPECT_EQ(t->instellingC, 9);
        EXPECT_EQ(t->bovengrensint, 120);
        EXPECT_EQ(t->instellingintegers, v->instellingintegers);
        EXPECT_EQ(t->omschrijving, "Age in years");
        EXPECT_EQ(t->instellingD, 3);
        EXPECT_EQ(t->plotmerk, 0);
        EXPECT_EQ(t->toonlabels, 1);
        EXPECT_EQ(t->positie, 11);
        EXPECT_EQ(t->instellingE, 0);
        EXPECT_EQ(t->samenvattinggeldig, 0);
        EXPECT_EQ(t->indeling().labels.geefall_tekst(), "18 Adult  ");
        // The owner is not stored as such; after loading, the definition must point at the
        // variable that now holds it.
        EXPECT_EQ(t->indeling().eigenaar, t.get());
    }
}

// A name field of 31 bytes has room for 30 characters, so a name of 40 comes back cut to 30.
TEST(VariableRecord, OldestLayoutCutsAndEmptyTexts)
{
    tvariabele v;
    v.naam = QString(40, 'n');
    const QByteArray b = written([&](BinaryStream& s) { v.storeold(s); });
    // The empty description is a zero-terminated text of one zero byte.
    const qsizetype omschrijving = 31 + 2 + 4 + 4 + 10 + 10 + 8 + 8 + 2 + 2 + 2 + 2 + 1 + 10 + 10 + 4 + 4 + 16;
    // The terms add up to 130, from the 31-byte name field to the 16 bytes of the four
    // instellingintegers. The five bytes found there are the length 1 and the zero it counts.
    EXPECT_EQ(b.mid(omschrijving, 5).toHex(), Bytes().i32(1).u8(0).bytes().toHex());

    Leesversie lv(oudste);
    Reader in(b);
    auto t = tvariabele::load(in.s);
    EXPECT_EQ(t->naam, QString(30, 'n'));
    EXPECT_EQ(t->omschrijving, "");
    EXPECT_EQ(in.left(), 0);
}

TEST(VariableList, RoundTripAndDamagedCounts)
{
    tvarlist lijst;
    lijst.Add(leeftijd());
    lijst.Add(tvariabele::createjanee()).naam = "Smoker";
    // Has to run before storing, because the list header holds the record length. Two variables of
    // 4 bytes each, counted from position 1, give 9.
    lijst.berekenposities();
    for (bool oud : {false, true}) {
        SCOPED_TRACE(oud ? "oldest" : "current");
        const QByteArray b = written([&](BinaryStream& s) { oud ? lijst.storeold(s) : lijst.store(s); });
        EXPECT_EQ(b.left(6).toHex(), Bytes().i16(9).i32(2).bytes().toHex());
        Leesversie lv(oud ? oudste : formaatversie);
        Reader in(b);
        auto t = tvarlist::load(in.s);
        EXPECT_EQ(in.left(), 0);
        ASSERT_EQ(t->Count(), 2);
        EXPECT_EQ(t->recordlengte, 9);
        EXPECT_EQ((*t)[1].naam, "Smoker");
        EXPECT_EQ((*t)[1].indeling().labels.geefall_tekst(), "1 Yes  2 No  ");
    }
    // A count of a million with only 400 bytes behind it must end in a StreamError, not in a list
    // of made-up variables.
    Reader groot(Bytes().i16(1).i32(1000000).zeros(400));
    EXPECT_THROW(tvarlist::load(groot.s), StreamError);
    // The list header takes 6 bytes, the name 3, the fixed fields 99 and the description 12, which
    // is 120 before the text lengths are counted, so the cut falls inside the first record.
    Reader afgebroken(written([&](BinaryStream& s) { lijst.store(s); }).left(120));
    EXPECT_THROW(tvarlist::load(afgebroken.s), StreamError);
}

TEST(VariableList, CaseRecordPositions)
{
    tvarlist lijst;
    for (std::int16_t soort : {soortNumber, soortLabel, soortText, soortMultiple, soortInteger, soortMemo})
        lijst.Add(std::make_unique<tvariabele>()).soort = soort;
    lijst.berekenposities();
    std::vector<int> posities;
    for (const tvariabele& v : lijst)
        posities.push_back(v.positie);
    // Positions count from 1. A Number takes 10 bytes, a Multiple-response 8 and the other types
    // 4, and the record length is the first position after the last field: 31 + 4 = 35.
    EXPECT_EQ(posities, (std::vector<int>{1, 11, 15, 19, 27, 31}));
    EXPECT_EQ(lijst.recordlengte, 35);

    // Records wider than an int16 keep their positions.
    tvarlist breed;
    for (int i = 0; i < 4000; ++i)
        breed.Add(std::make_unique<tvariabele>()).soort = soortNumber;
    breed.berekenposities();
    // The last of 4000 Numbers starts at 1 + 3999 * 10 = 39991, above the int16 limit of 32767.
    EXPECT_EQ(breed[3999].positie, 39991);
    EXPECT_EQ(breed.recordlengte, 40001);
}

TEST(VariableList, NameLookups)
{
    tvarlist lijst;
    for (const char* n : {"V1", "V3", "Age", "Age_1", "age"})
        lijst.Add(std::make_unique<tvariabele>()).naam = n;
    // The record number is a reserved name with its own result, found without any variable of that
    // name. Lookups ignore case.
    EXPECT_EQ(lijst.zoeknaam("RECORD NUMBER"), zoekrecordnummer);
    EXPECT_EQ(lijst.zoeknaam("v1"), 0);
    EXPECT_EQ(lijst.zoeknaam("AGE"), 4) << "the last of equal names";
    EXPECT_EQ(lijst.zoeknaam("Height"), -1);
    // V1 and V3 are taken, so the free names start with V2 and go on with V4. Asking for 0 names
    // still gives one.
    EXPECT_EQ(lijst.vrijenaam(), "V2");
    EXPECT_EQ(lijst.vrijenamen(2), "V2 V4 ");
    EXPECT_EQ(lijst.vrijenamen(0), "V2 ");

    struct Row {
        const char* naam;
        const char* verwacht;
    } rows[] = {{"Height", "Height"}, {"Age", "Age_2"}, {"record number", "record number_1"}};
    // A free name comes back as it is. "Age" gets the first free suffix, which is _2 because Age_1
    // exists, and the reserved name gets a suffix although no variable uses it.
    for (const Row& r : rows) {
        QString uit = "unchanged";
        lijst.uniekenaam(r.naam, uit);
        EXPECT_EQ(uit, r.verwacht) << r.naam;
    }
    tvarlist vol;
    vol.Add(std::make_unique<tvariabele>()).naam = "X";
    // With X and X_1 to X_1000 all taken the search gives up and leaves the output as the caller
    // set it.
    for (int n = 1; n <= 1000; ++n)
        vol.Add(std::make_unique<tvariabele>()).naam = "X_" + QString::number(n);
    QString uit = "unchanged";
    vol.uniekenaam("X", uit);
    EXPECT_EQ(uit, "unchanged");
}

// A copy keeps the definition, the minimum and maximum and the list index, but loses what was
// counted from the cases: the summary flag, the number of valid values and ledenunie. origineel
// points back at the source, so it is usable only while the source lives.
TEST(Variable, CopyKeepsOnlyWhatItShould)
{
    auto bron = leeftijd();
    bron->aantalgeldig = 40;
    bron->ledenunie.voegtoe(3);
    bron->geheel = 1;
    bron->instellingE = 0;
    bron->tweedetekst = "kept";
    bron->plotmerk = 0;
    auto k = tvariabele::createcopy(*bron);
    EXPECT_EQ(k->naam, "Age");
    EXPECT_EQ(k->intminimum, 3);
    EXPECT_EQ(k->intmaximum, 47);
    EXPECT_EQ(k->samenvattinggeldig, 0);
    EXPECT_EQ(k->aantalgeldig, 0);
    EXPECT_TRUE(k->ledenunie.leeg());
    EXPECT_EQ(k->geheel, 0);
    EXPECT_EQ(k->instellingintegers[0], minongedefinieerdint);
    EXPECT_EQ(k->plotmerk, 1);
    EXPECT_EQ(k->instellingE, 0);
    EXPECT_EQ(k->lijstindex, 5);
    EXPECT_EQ(k->tweedetekst, "kept");
    EXPECT_EQ(k->origineel, bron.get());
    EXPECT_EQ(k->indeling().eigenaar, k.get());
    // Changing the source afterwards shows that the labels were copied and are not shared.
    bron->indeling().labels[0].tekst = "changed";
    EXPECT_EQ(k->indeling().labels[0].tekst, "Adult");

    tvarlist lijst;
    lijst.Add(std::move(bron));
    auto kopie = tvarlist::createcopy(lijst);
    EXPECT_EQ((*kopie)[0].origineel, &lijst[0]);
}

TEST(Variable, ShownTexts)
{
    tvariabele getal;
    getal.soort = soortNumber;
    // An unset minimum or maximum shows as an empty text, not as the 1e100 that stands for it.
    EXPECT_EQ(getal.minimumtekst(), "");
    EXPECT_EQ(getal.maximumtekst(), "");
    getal.reeelminimum = 1.5L;
    getal.reeelmaximum = 20;
    EXPECT_EQ(getal.minimumtekst(), "1.50");
    EXPECT_EQ(getal.maximumtekst(), "20.00");
    EXPECT_EQ(getal.minimum(), 1.5L);

    tvariabele geheel;
    geheel.soort = soortInteger;
    // An Integer ignores the decimals set on it, so 3 still counts as 0.
    geheel.ndecimalen = 3;
    EXPECT_EQ(geheel.decimalen(), 0);
    EXPECT_EQ(geheel.minimumtekst(), "");
    geheel.intminimum = -4;
    geheel.intmaximum = 9;
    EXPECT_EQ(geheel.minimumtekst(), "-4");
    EXPECT_EQ(geheel.maximumtekst(), "9");

    tvariabele tekst;
    tekst.soort = soortText;
    EXPECT_EQ(tekst.minimum(), ongedefinieerd);

    tvariabele v;
    v.naam = "Age";
    EXPECT_EQ(v.naammetomschrijving(), "Age");
    v.omschrijving = "in years";
    EXPECT_EQ(v.naammetomschrijving(), "Age (in years)");
    EXPECT_EQ(soortnamen[static_cast<std::size_t>(soortindex(soortMultiple))], "Multiple-response");
}

TEST(Variable, LabelsAndTheirRange)
{
    tvariabele v;
    v.soort = soortInteger;
    EXPECT_FALSE(v.heeftlabels());
    // Without labels the maximum lies below the minimum, so a caller must check for labels before
    // using the two as a range.
    EXPECT_EQ(v.maxlabelwaarde(), -2147483646);
    EXPECT_EQ(v.minlabelwaarde(), 2147483647);
    v.indeling().labels.voegtoe(5, "Five");
    EXPECT_FALSE(v.heeftlabels()) << "one label is not enough for an Integer";
    v.indeling().labels.voegtoe(-2, "Minus two");
    EXPECT_TRUE(v.heeftlabels());
    EXPECT_EQ(v.maxlabelwaarde(), 5);
    EXPECT_EQ(v.minlabelwaarde(), -2);
    v.soort = soortLabel;
    v.indeling().labels.Clear();
    EXPECT_TRUE(v.heeftlabels());
}

// A width of 0 means not set. A set width wins over the computed one, and toonlabels decides
// whether the label width or the value width applies.
TEST(Variable, ColumnWidth)
{
    struct Row {
        const char* name;
        std::int16_t soort;
        std::uint8_t toonlabels;
        std::int16_t waardebreedte, labelbreedte;
        QString naam;
        int verwacht;
    };
    const Row rows[] = {
        {"label width set and labels shown", soortInteger, 1, 3, 9, "A", 9},
        {"value width set and values shown", soortInteger, 0, 3, 9, "A", 3},
        {"Text", soortText, 1, 0, 0, "A", 12},
        {"Memo", soortMemo, 1, 0, 0, "A", 12},
        {"Multiple-response", soortMultiple, 1, 0, 0, "A", 7},
        {"Label", soortLabel, 1, 0, 0, "A", 7},
        {"long name", soortLabel, 1, 0, 0, "A long name", 13},
        {"Integer with labels shown", soortInteger, 1, 0, 0, "A", 12},
        {"Integer without labels", soortInteger, 0, 0, 0, "A", 7},
        {"Number with 2 decimals", soortNumber, 1, 0, 0, "A", 6},
    };
    for (const Row& r : rows) {
        tvariabele v;
        v.soort = r.soort;
        v.toonlabels = r.toonlabels;
        v.waardebreedte = r.waardebreedte;
        v.labelbreedte = r.labelbreedte;
        v.naam = r.naam;
        // Every row gets the same label of ten characters, but only the Integer that shows labels
        // grows with it: 10 + 2 = 12. The long name gives 11 + 2 = 13.
        v.indeling().labels.voegtoe(1, "Ten chars!");
        EXPECT_EQ(v.kolombreedte(), r.verwacht) << r.name;
    }
    tvariabele getal;
    getal.soort = soortNumber;
    getal.samenvattinggeldig = 1;
    getal.aantalgeldig = 2;
    getal.reeelminimum = -12345.5L;
    getal.reeelmaximum = 3;
    EXPECT_EQ(getal.kolombreedte(), 11) << "-12345.50 and two";
    getal.aantalgeldig = 1;
    getal.indeling().vast.start = 100000;
    getal.indeling().vast.breedte = 1;
    EXPECT_EQ(getal.kolombreedte(), 11) << "100001.00 from the equal classes";
}

TEST(Variable, Decimals)
{
    struct Row {
        long double x;
        int d;
    } rows[] = {{2.50L, 1}, {3, 0}, {0.125L, 3}, {-7.25L, 2}, {1e-20L, 20}, {1.5e-20L, 21}, {1e30L, 0}};
    // Expects the fewest decimals that write the value exactly: 2.50 needs 1, and 1.5e-20 needs
    // 21, one more than 1e-20.
    for (const Row& r : rows)
        EXPECT_EQ(decimalenvan(r.x), r.d) << static_cast<double>(r.x);

    tvariabele v;
    v.soort = soortNumber;
    v.ndecimalen = 3;
    // The argument that needs more decimals decides: 0 needs none and 0.5 needs one, so the result
    // is 1.
    EXPECT_EQ(v.klassedecimalen(0, 0.5L), 1);
    EXPECT_EQ(v.klassedecimalen(0.25L, 0.25L), 2);
    EXPECT_EQ(v.klassedecimalen(0.12345L, 1), 3) << "never more than the variable's decimals";
    v.soort = soortInteger;
    EXPECT_EQ(v.klassedecimalen(0.25L, 0.25L), 0);
}

TEST(Variable, ListEditingState)
{
    tvarlist lijst;
    lijst.voegnieuwitemtoe();
    // A newly added item counts as empty and valid at once; giving it a name is enough to make it
    // non-empty.
    EXPECT_TRUE(lijst.isleeg(0));
    EXPECT_TRUE(lijst.isgeldig(0));
    lijst[0].naam = "X";
    EXPECT_FALSE(lijst.isleeg(0));
    EXPECT_EQ(lijst[0].ndecimalen, 2);
}

} // namespace
