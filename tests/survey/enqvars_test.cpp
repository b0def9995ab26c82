/*
 * Checks the survey document and its binary file: defaults, page copies, saving, loading and the
 * refusal of bad input. File bytes come from two sources. geschreven uses the document's own
 * writer on a survey such as the one volledig fills, while pollfile puts a file together field by
 * field, which allows older versions, false counts and too deep trees. gelezen reads either kind
 * into a new document, and comparing written bytes serves as the test that two documents are
 * equal.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

#include "core/datasetfixture.h"
#include "core/recordbytes.h"
#include "survey/enqvars.h"
#include "testsupport.h"

using namespace pm;
using namespace pm::test;

namespace {

// Runs the document's writer into memory. Two documents with equal bytes agree in every field the
// writer stores, so the tests use this as their comparison.
QByteArray geschreven(tenquete& e)
{
    return written([&](BinaryStream& s) { e.schrijf(s); });
}

// Returns null for any outcome but `gelezen`; a caller that needs to know which one passes
// `uitkomst`.
std::unique_ptr<tenquete> gelezen(const QByteArray& bytes, tenquete::tleesuitkomst* uitkomst = nullptr)
{
    auto e = std::make_unique<tenquete>();
    Reader in(bytes);
    const auto u = e->lees(in.s);
    if (uitkomst)
        *uitkomst = u;
    return u == tenquete::tleesuitkomst::gelezen ? std::move(e) : nullptr;
}

// The second name differs from the title, so that swapping the two, or falling back from one to
// the other, is visible. Without `keuzes` the page has no choice list at all, which is not the
// same as an empty list.
std::unique_ptr<tquestion> pagina(const QString& titel, std::optional<QStringList> keuzes = std::nullopt)
{
    auto q = std::make_unique<tquestion>();
    q->titel = titel;
    q->tweedenaam = titel + QStringLiteral(" (2)");
    q->keuzes = std::move(keuzes);
    return q;
}

// A response data set with a few cases of every type.
std::unique_ptr<tsetup> antwoorden()
{
    auto set = std::make_unique<tsetup>();
    // The references taken here are used after later variables have been added, so the variable
    // list must keep its elements in place as it grows.
    tvariabele& datum = voegvariabeletoe(*set, "Date", soortText);
    tvariabele& lengte = voegvariabeletoe(*set, "Length", soortNumber, 1);
    tvariabele& rook = voegvariabeletoe(*set, "Smoker", soortLabel);
    tvariabele& sport = voegvariabeletoe(*set, "Sports", soortMultiple);
    tvariabele& leeftijd = voegvariabeletoe(*set, "Age", soortInteger);
    tvariabele& memo = voegvariabeletoe(*set, "Note", soortMemo);
    for (int i = 0; i < 3; ++i) {
        tpersoon& p = set->nieuwpersoon();
        zettekst(*set, datum, p, QStringLiteral("2026-05-0%1").arg(i + 1));
        // The second case lacks its length and the third its smoker choice, so missing values pass
        // through the file too. The lengths are 150.5, missing and 152.5.
        zetreeel(*set, lengte, p, i == 1 ? ontbrekendreeel : 150.5L + i);
        zetgeheel(*set, rook, p, i == 2 ? ontbrekendint : 1 + i);
        tset s;
        s.voegtoe(10 + i);
        // Member 40 lies above 31, so a set cut down to 32 bits would lose it.
        s.voegtoe(40);
        zetset(*set, sport, p, s);
        zetgeheel(*set, leeftijd, p, 12 + i);
        // The first note is empty; the others hold an é, which is not ASCII.
        zettekst(*set, memo, p, i == 0 ? QString() : QStringLiteral("caf\u00e9 %1").arg(i));
    }
    return set;
}

// Every stored field away from its default.
std::unique_ptr<tenquete> volledig()
{
    auto e = std::make_unique<tenquete>();
    // A new document starts with the example survey, whose pages must go before these are added.
    e->wortel->kinderen().clear();
    tquestion& a = e->wortel->voegkindtoe(pagina(QStringLiteral("Inleiding")));
    tquestion& a1 = a.voegkindtoe(pagina(QStringLiteral("Vragen \u00e9\u00e9n"), QStringList()));
    // The three pages cover the three states of a choice list: none at all, an empty one, and one
    // whose last entry is an empty text.
    tquestion& a1a = a1.voegkindtoe(pagina(QStringLiteral("Keuzes"), QStringList{"ja", "nee", ""}));
    e->wortel->voegkindtoe(pagina(QStringLiteral("Slot")));
    a.eerstevariabele = 2;
    a.inhoud.bytes = "{\\rtf1 pagina een}";
    a.paginakleur = 0x00FF00;
    a1.heeftvragen = true;
    a1.vereist = true;
    a1.reserve = 9;
    a1.itemsvoor = 3;
    a1.itemsna = 4;
    a1a.soort = 7;
    // The length is given because the block starts with a zero byte, at which a plain C string
    // would end: 3 bytes and the 4 of " rvf" make 7.
    a1a.inhoud.bytes = QByteArray("\x00\x01\xff rvf", 7);
    e->controlfont = {QStringLiteral("Times New Roman"), 5, -16, 2, 0x123456};
    // The colour has its top bit set and becomes a negative 32-bit number, which must come back
    // unchanged.
    e->boomfont = {QStringLiteral("Courier New"), 2, 20, 1, static_cast<std::int32_t>(0x80000008u)};
    e->controlkleur = 0x0000FF;
    for (int i = 0; i < 5; ++i) {
        // Ten different numbers, 110 to 114 and 21 to 25, so that swapped rows or columns would
        // show.
        e->controlmaten[i][0] = 110 + i;
        e->controlmaten[i][1] = 21 + i;
    }
    e->panelbreedte = 150;
    e->tekstkleur = 0x112233;
    e->randkleur = 0x445566;
    e->datumvariabele = false;
    e->beveiligd = true;
    e->identificatie = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    e->webmap = QStringLiteral("C:\\web\\enquete");
    e->webdata = QStringLiteral("https://example.org/data/datafile.txt");
    e->openingstekst = tRVF{"{\\rtf1 Welcome}"};
    e->slottekst = tRVF{"{\\rtf1 Thank you}"};
    e->carriedColour = 0x102030;
    e->carriedByte = 7;
    e->carriedInt1 = -5;
    e->carriedInt2 = 71;
    e->carriedInt3 = 29;
    e->gegevens = antwoorden();
    // Must agree with the data set being present, because loading sets this flag from what the
    // file holds.
    e->zondergegevens = false;
    return e;
}

// The tree as captions with their nesting, for comparisons.
QString boomtekst(const tquestion& q, int diepte = 0)
{
    // Two blanks per level and one line per page. Only titles and nesting enter the text, so equal
    // texts do not prove equal pages.
    QString t = QString(diepte * 2, ' ') + q.titel + '\n';
    for (const auto& k : q.kinderen())
        t += boomtekst(*k, diepte + 1);
    return t;
}

TEST(SurveyDocument, ExampleSurveyAndDefaults)
{
    tenquete e;
    EXPECT_EQ(boomtekst(*e.wortel),
              "Startvraag\n  Opening\n  Questions\n    Question 1\n    Question 2\n    Question 3\n  Closure\n");
    EXPECT_EQ(e.wortel->tweedenaam, "Startvraag");
    EXPECT_EQ(e.wortel->kinderen()[0]->tweedenaam, "Opening");
    EXPECT_TRUE(e.bestandsnaam.isEmpty());
    EXPECT_FALSE(e.gewijzigd);
    EXPECT_TRUE(e.zondergegevens);
    EXPECT_EQ(e.panelbreedte, 118);
    EXPECT_EQ(e.tekstkleur, 0xCEFFFFu);
    EXPECT_EQ(e.randkleur, 0xD8D8D8u);
    // 14 points at 96 dpi are 14 * 96 / 72 = 18.67 pixels, rounded to 19.
    EXPECT_EQ(e.boomfont.font().pixelSize(), 19) << "Arial 14 at 96 dpi";
    EXPECT_EQ(e.controlfont.font().pixelSize(), 15);
    EXPECT_EQ(e.wortel->kinderen()[0]->paginakleur, standaardpaginakleur);

    auto v = volledig();
    // zetstandaard does not bring back the example survey: only Opening and Closure remain,
    // without the Questions branch a new document has.
    v->zetstandaard();
    EXPECT_EQ(boomtekst(*v->wortel), "Startvraag\n  Opening\n  Closure\n");
    EXPECT_EQ(v->panelbreedte, 118);
    EXPECT_EQ(v->carriedInt2, 70);
    EXPECT_FALSE(v->gegevens);
    // volledig had set this size to 25, so 40 shows that the table is reset as well.
    EXPECT_EQ(v->controlmaten[4][1], 40);
}

TEST(SurveyDocument, CopiesAndRuntimeFlags)
{
    auto e = volledig();
    tquestion& a = *e->wortel->kinderen()[0];
    // The flag decides whether the pages below are copied along; the page's own fields are copied
    // in both cases.
    auto zonder = tquestion::maakkopie(a, false);
    auto met = tquestion::maakkopie(a, true);
    EXPECT_TRUE(zonder->kinderen().empty());
    EXPECT_EQ(boomtekst(*met), boomtekst(a));
    EXPECT_EQ(zonder->inhoud, a.inhoud);
    EXPECT_EQ(zonder->eerstevariabele, 2);
    a.inhoud.bytes = "changed";
    EXPECT_NE(zonder->inhoud, a.inhoud) << "the copy has a content stream of its own";

    // The flags are set on the deepest page to show that herstelvlaggen reaches the whole tree. It
    // must leave flags 1 and 3 at 1 and flags 2 and 4 at 0.
    tquestion& diep = *a.kinderen()[0]->kinderen()[0];
    diep.paginavlag2 = diep.paginavlag3 = diep.paginavlag4 = 1;
    e->herstelvlaggen();
    EXPECT_EQ(diep.paginavlag1, 1);
    EXPECT_EQ(diep.paginavlag2, 0);
    EXPECT_EQ(diep.paginavlag3, 1);
    EXPECT_EQ(diep.paginavlag4, 0);
}

TEST(SurveyFile, RoundTripOfEveryField)
{
    auto e = volledig();
    const QByteArray eerst = geschreven(*e);
    auto terug = gelezen(eerst);
    ASSERT_TRUE(terug);
    // Equal bytes show that the reader drops nothing the writer stores. A field that both forget
    // would go unnoticed here, which is why the fields are also checked one by one below.
    EXPECT_EQ(geschreven(*terug), eerst) << "written again to the same bytes, the data set included";

    EXPECT_EQ(boomtekst(*terug->wortel), boomtekst(*e->wortel));
    const tquestion& a = *terug->wortel->kinderen()[0];
    const tquestion& a1 = *a.kinderen()[0];
    const tquestion& a1a = *a1.kinderen()[0];
    EXPECT_FALSE(a.keuzes.has_value());
    ASSERT_TRUE(a1.keuzes.has_value());
    // An empty list must come back as an empty list and not as none.
    EXPECT_TRUE(a1.keuzes->isEmpty());
    EXPECT_EQ(*a1a.keuzes, (QStringList{"ja", "nee", ""}));
    EXPECT_EQ(a1.titel, QStringLiteral("Vragen \u00e9\u00e9n"));
    EXPECT_EQ(a1.reserve, 9);
    EXPECT_TRUE(a1.vereist && a1.heeftvragen);
    EXPECT_EQ(a1.itemsvoor, 3);
    EXPECT_EQ(a1.itemsna, 4);
    EXPECT_EQ(a1a.soort, 7);
    EXPECT_EQ(a1a.inhoud.bytes, QByteArray("\x00\x01\xff rvf", 7));
    EXPECT_EQ(a.paginakleur, 0x00FF00u);
    EXPECT_EQ(terug->controlfont, e->controlfont);
    EXPECT_EQ(terug->boomfont, e->boomfont);
    EXPECT_EQ(terug->carriedColour, 0x102030u);
    EXPECT_EQ(terug->carriedByte, 7);
    EXPECT_EQ(terug->carriedInt1, -5);
    EXPECT_EQ(terug->carriedInt3, 29);
    EXPECT_EQ(terug->controlmaten[4][0], 114);
    EXPECT_EQ(terug->tekstkleur, 0x112233u);
    EXPECT_EQ(terug->webmap, e->webmap);
    EXPECT_EQ(terug->webdata, e->webdata);
    EXPECT_EQ(terug->identificatie, e->identificatie);
    EXPECT_TRUE(terug->beveiligd);
    EXPECT_FALSE(terug->datumvariabele);
    EXPECT_EQ(terug->openingstekst->bytes, "{\\rtf1 Welcome}");
    EXPECT_EQ(terug->slottekst->bytes, "{\\rtf1 Thank you}");
    ASSERT_TRUE(terug->gegevens);
    EXPECT_FALSE(terug->zondergegevens);
    EXPECT_EQ(terug->gegevens->personen().Count(), 3);
    const tvariabele& memo = terug->gegevens->variabelen()[5];
    // The memo is the last variable, so a misread value before it in the case would probably spoil
    // this text.
    EXPECT_EQ(toon(*terug->gegevens, memo, terug->gegevens->personen()[1]), QStringLiteral("caf\u00e9 1"));

    // Without a data set, an opening text or a choice list anywhere: the presence bytes follow.
    e->gegevens.reset();
    e->openingstekst.reset();
    auto zonder = gelezen(geschreven(*e));
    ASSERT_TRUE(zonder);
    EXPECT_FALSE(zonder->gegevens);
    EXPECT_TRUE(zonder->zondergegevens);
    EXPECT_FALSE(zonder->openingstekst);
    // The closing text has a presence byte of its own and must survive when the opening text is
    // left out.
    EXPECT_TRUE(zonder->slottekst);
}

TEST(SurveyFile, ThePanelWidthRuleAndEmptyCaptions)
{
    auto e = volledig();
    // A width of 9 is replaced by 185 on loading, while the 150 and 130 used in other tests are
    // kept.
    e->panelbreedte = 9;
    // The page "Slot" has "Slot (2)" as its second name, which loading puts in place of the empty
    // title.
    e->wortel->kinderen()[1]->titel.clear();
    auto terug = gelezen(geschreven(*e));
    ASSERT_TRUE(terug);
    EXPECT_EQ(terug->panelbreedte, 185);
    EXPECT_EQ(terug->wortel->kinderen()[1]->titel, "Slot (2)") << "an empty caption takes the second name";
}

TEST(SurveyFile, APageBlockThatIsNoRtfSurvivesByteForByte)
{
    // A page as the original program's rich-text component stored it: not RTF, never looked into.
    const QByteArray rvf = QByteArray("-8 1 3\r\n0 0 0 0 0 0\r\n\x00\x10\x80\xfe", 26) + QByteArray(300, '\x07');
    tenquete e;
    // The block goes into "Question 1", the first page under Questions; its zero and high bytes
    // would be spoilt by any handling as text.
    e.wortel->kinderen()[1]->kinderen()[0]->inhoud.bytes = rvf;
    const QByteArray eerst = geschreven(e);
    auto terug = gelezen(eerst);
    ASSERT_TRUE(terug);
    EXPECT_EQ(terug->wortel->kinderen()[1]->kinderen()[0]->inhoud.bytes, rvf);
    EXPECT_EQ(geschreven(*terug), eerst);
}

// ---- Files built from the layout tables, field by field.

struct Velden {
    // 15 is the version the writer gives a file. Lower numbers make knoop and pollfile leave out
    // the fields that came later, and 16 is refused on loading.
    std::int32_t versie = 15;
    bool gegevens = false;
    int diepte = 1;            // levels of pages under the root
    std::optional<std::int32_t> kinderen; // the root's child count as stored, when not the real one
    // Below 0 the root gets its normal empty title. Any other value is written as the length in
    // front of "abc", whether or not it is true.
    std::int32_t titellengte = -1;
};

// Writes a text as the file holds it: a 32-bit length and then the characters, without an end
// mark.
Bytes& tekst(Bytes& b, const QString& t)
{
    return b.i32(static_cast<std::int32_t>(t.size())).chars(t);
}

// Writes one page and, by calling itself, the single page below it, down to level v.diepte. With
// diepte 2 that is the root, Page 1 and Page 2. The order of the calls is the order in the file:
// the child count comes before the last fields of the page, and the child itself after them.
void knoop(Bytes& b, const Velden& v, int diepte, bool wortel)
{
    b.i32(4);                                   // eerstevariabele
    b.u8(3);                                    // soort
    b.i32(5).raw("PAGE!");                      // inhoud
    if (wortel && v.titellengte >= 0)
        b.i32(v.titellengte).chars("abc");
    else
        tekst(b, diepte == 0 ? QString() : QStringLiteral("Page %1").arg(diepte));
    b.i32(0xCEFFFF);                            // paginakleur
    b.u8(1);                                    // heeftvragen
    // The stored number is one higher than the number of choices: 3 is followed by two texts.
    b.i32(3);                                   // two choices
    tekst(b, "one");
    tekst(b, "two");
    tekst(b, "second");                         // tweedenaam
    const bool blad = diepte >= v.diepte;
    // A count set in v.kinderen changes only this number; the pages written after it stay the
    // same, so the reader is promised pages that are not there.
    b.i32(wortel && v.kinderen ? *v.kinderen : blad ? 0 : 1);
    b.i32(77);                                  // reserve
    b.u8(1);                                    // vereist
    if (v.versie >= 13)
        b.i32(5).i32(6);                        // itemsvoor, itemsna
    if (!blad)
        knoop(b, v, diepte + 1, false);
}

// Builds a whole file without using the survey's writer, so an error shared by writer and reader
// cannot hide. The data set comes last, which the damage test relies on to find where it starts.
QByteArray pollfile(const Velden& v)
{
    Bytes b;
    b.i32(v.versie);
    knoop(b, v, 0, true);
    // The first font is read as controlfont and the second as boomfont; different names show a
    // swap.
    for (const char* naam : {"Arial", "Tahoma"}) {
        tekst(b, naam);
        b.i32(1).i32(-15).i32(0).i32(0);
    }
    b.i32(0xC0C0C0).i32(0xFFFFFF);
    for (int i = 0; i < 10; ++i)
        b.i32(100 + i);
    b.i32(0x111111);                            // first copy of the text colour
    b.u8(1).i32(0).i32(70).i32(28);
    b.i32(0x222222);                            // second copy
    b.i32(130).i32(0xD8D8D8);
    // Only announces the data set; its bytes follow after all the other fields.
    b.u8(v.gegevens ? 1 : 0);
    if (v.versie >= 10)
        tekst(b, "webfolder");
    // The stored 0 turns datumvariabele off; files before version 11 lack the byte and load with
    // it on.
    if (v.versie >= 11)
        b.u8(0);
    if (v.versie >= 12)
        tekst(b, "{00000000-1111-2222-3333-444444444444}");
    if (v.versie >= 14) {
        b.u8(1);                                // beveiligd
        // A presence byte of 1, the length 4 and the opening text; the single 0 after it means
        // there is no closing text.
        b.u8(1).i32(4).raw("OPEN");
        b.u8(0);
    }
    if (v.versie >= 15)
        tekst(b, "webdata.txt");
    if (v.gegevens) {
        auto set = antwoorden();
        b.raw(written([&](BinaryStream& s) { set->store(s); }));
    }
    return b;
}

TEST(SurveyFile, VersionGates)
{
    const QString bewaard = "{00000000-1111-2222-3333-444444444444}";
    struct Geval {
        std::int32_t versie;
        bool gegevens;
        std::int32_t reserve, itemsvoor;
        const char* webmap;
        bool datumvariabele;
        const char* identificatie; // "new": a fresh GUID
        bool beveiligd, opening;
        const char* webdata;
    };
    // The 77 for reserve is in every file, yet version 8 must load it as 0. Version 10 gets a new
    // identifier only when it holds a data set; without one the identifier stays empty.
    const Geval gevallen[] = {
        {8, false, 0, 0, "", true, "", false, false, ""},
        {9, false, 77, 0, "", true, "", false, false, ""},
        {10, true, 77, 0, "webfolder", true, "new", false, false, ""},
        {10, false, 77, 0, "webfolder", true, "", false, false, ""},
        {11, false, 77, 0, "webfolder", false, "", false, false, ""},
        {12, true, 77, 0, "webfolder", false, "{00000000-1111-2222-3333-444444444444}", false, false, ""},
        {13, false, 77, 5, "webfolder", false, "{00000000-1111-2222-3333-444444444444}", false, false, ""},
        {14, false, 77, 5, "webfolder", false, "{00000000-1111-2222-3333-444444444444}", true, true, ""},
        {15, true, 77, 5, "webfolder", false, "{00000000-1111-2222-3333-444444444444}", true, true, "webdata.txt"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "version " << g.versie << (g.gegevens ? " with data" : ""));
        Velden v;
        v.versie = g.versie;
        v.gegevens = g.gegevens;
        // The page checked lies two levels deep, so a field read wrongly in a page above it would
        // shift everything that follows.
        v.diepte = 2;
        auto e = gelezen(pollfile(v));
        ASSERT_TRUE(e);
        const tquestion& blad = *e->wortel->kinderen()[0]->kinderen()[0];
        EXPECT_EQ(blad.reserve, g.reserve);
        EXPECT_EQ(blad.itemsvoor, g.itemsvoor);
        EXPECT_EQ(blad.itemsna, g.itemsvoor ? 6 : 0);
        EXPECT_EQ(*blad.keuzes, (QStringList{"one", "two"}));
        EXPECT_EQ(e->wortel->titel, "second") << "the root's empty caption takes its second name";
        EXPECT_EQ(e->wortel->tweedenaam, "Startvraag");
        EXPECT_EQ(e->tekstkleur, 0x222222u) << "the second copy of the text colour holds";
        EXPECT_EQ(e->controlfont.Name, "Arial");
        EXPECT_EQ(e->boomfont.Name, "Tahoma");
        EXPECT_EQ(e->panelbreedte, 130);
        EXPECT_EQ(e->webmap, g.webmap);
        EXPECT_EQ(e->datumvariabele, g.datumvariabele);
        EXPECT_EQ(e->beveiligd, g.beveiligd);
        EXPECT_EQ(e->openingstekst.has_value(), g.opening);
        if (g.opening) {
            EXPECT_EQ(e->openingstekst->bytes, "OPEN");
        }
        EXPECT_FALSE(e->slottekst);
        EXPECT_EQ(e->webdata, g.webdata);
        EXPECT_EQ(bool(e->gegevens), g.gegevens);
        EXPECT_EQ(e->zondergegevens, !g.gegevens);
        if (QLatin1String(g.identificatie) == QLatin1String("new")) {
            // A GUID has 36 characters, and the braces make 38.
            EXPECT_EQ(e->identificatie.size(), 38);
            EXPECT_TRUE(e->identificatie.startsWith('{') && e->identificatie.endsWith('}'));
            EXPECT_NE(e->identificatie, bewaard);
            // Saved it is version 15 and keeps the identifier.
            const QByteArray opnieuw = geschreven(*e);
            // The version is the first number in the file; saving raises an older survey to 15.
            EXPECT_EQ(Reader(opnieuw).s.readI32(), 15);
            auto weer = gelezen(opnieuw);
            ASSERT_TRUE(weer);
            EXPECT_EQ(weer->identificatie, e->identificatie);
            EXPECT_EQ(weer->gegevens->personen().Count(), 3);
        } else {
            EXPECT_EQ(e->identificatie, g.identificatie);
        }
    }
}

TEST(SurveyFile, ANewerVersionIsRefusedWithTheWarning)
{
    ScriptedDialogs d;
    Velden v;
    v.versie = 16;
    // Starts from a filled survey, because a newer file replaces the document by the example
    // survey. A damaged file, tested below, leaves it as it was.
    auto e = volledig();
    Reader in(pollfile(v));
    EXPECT_EQ(e->lees(in.s), tenquete::tleesuitkomst::nieuwereversie);
    ASSERT_EQ(d.shown().size(), 1u);
    EXPECT_EQ(d.shown()[0].tekst, "This file has been make with a newer version of Pellimor. \r\nThe file cannot be loaded.");
    EXPECT_EQ(d.shown()[0].soort, mtWarning);
    EXPECT_EQ(d.shown()[0].knoppen, mbOK);
    EXPECT_EQ(boomtekst(*e->wortel), boomtekst(*tenquete().wortel)) << "the example survey remains";
    EXPECT_FALSE(e->gegevens);
    EXPECT_TRUE(e->bestandsnaam.isEmpty());
}

TEST(SurveyFile, DamagedFilesAreRefusedAndLeaveTheDocumentAsItWas)
{
    ScriptedDialogs d;
    Velden goed;
    goed.gegevens = true;
    goed.diepte = 3;
    const QByteArray heel = pollfile(goed);
    // The undamaged file must load, or the cases below could be refused for some other reason.
    ASSERT_TRUE(gelezen(heel));

    std::vector<std::pair<std::string, QByteArray>> gevallen;
    // Steps of 7 start with an empty file and make the cuts fall at varying places within the
    // four-byte numbers.
    for (qsizetype n = 0; n < heel.size(); n += 7)
        gevallen.emplace_back("truncated at " + std::to_string(n), heel.left(n));
    gevallen.emplace_back("one byte short", heel.left(heel.size() - 1));
    Velden veel = goed;
    // Over two thousand million children cannot fit in these few bytes; the count has to be
    // refused, not believed.
    veel.kinderen = 0x7FFFFFF0;
    gevallen.emplace_back("child count far beyond the file", pollfile(veel));
    Velden negatief = goed;
    negatief.kinderen = -3;
    gevallen.emplace_back("negative child count", pollfile(negatief));
    Velden lang = goed;
    lang.titellengte = 0x7FFFFFFF;
    gevallen.emplace_back("text length beyond the file", pollfile(lang));
    Velden diep;
    diep.diepte = maxboomdiepte + 50;
    gevallen.emplace_back("nested deeper than the limit", pollfile(diep));
    QByteArray kapot = heel;
    // The data set is the last part of the file, so it starts at the file's length minus the
    // length of the same set stored alone. antwoorden gives the same bytes at each call.
    const qsizetype data = heel.size() - written([&](BinaryStream& s) { antwoorden()->store(s); }).size();
    // Leaves the first two bytes of the data set alone and overwrites the next 38.
    for (qsizetype i = data + 2; i < data + 40; ++i)
        kapot[i] = '\xEE';
    gevallen.emplace_back("damaged data set", kapot);

    for (const auto& [naam, bytes] : gevallen) {
        SCOPED_TRACE(naam);
        auto e = volledig();
        const QByteArray voor = geschreven(*e);
        Reader in(bytes);
        EXPECT_EQ(e->lees(in.s), tenquete::tleesuitkomst::onleesbaar);
        // The failure may come late, even inside the data set, so the reader may change the
        // document only after everything has been read.
        EXPECT_EQ(geschreven(*e), voor);
    }
    EXPECT_TRUE(d.shown().empty()) << "the reader shows nothing; its callers name the file";

    Velden opdegrens;
    // The deepest tree still allowed, so a limit that is off by one would show here or in the too
    // deep case above.
    opdegrens.diepte = maxboomdiepte;
    EXPECT_TRUE(gelezen(pollfile(opdegrens))) << "a tree just within the limit loads";
}

TEST(SurveyFile, SavingAndLoadingFiles)
{
    ScriptedDialogs d;
    QTemporaryDir map;
    const QString pad = map.filePath("klas.poll");
    auto e = volledig();
    // Both flags are set against what a successful save leaves behind, so that the save is seen to
    // clear them.
    e->zondergegevens = true;
    e->gewijzigd = true;
    ASSERT_TRUE(e->bewaar(pad));
    EXPECT_EQ(e->bestandsnaam, pad);
    EXPECT_FALSE(e->gewijzigd);
    EXPECT_FALSE(e->zondergegevens);
    EXPECT_TRUE(d.shown().empty());

    auto terug = tenquete::leesbestand(pad);
    ASSERT_TRUE(terug);
    EXPECT_EQ(terug->bestandsnaam, pad);
    EXPECT_FALSE(terug->gewijzigd);
    EXPECT_EQ(geschreven(*terug), geschreven(*e));
    // A file that is not there and a web address both give null.
    EXPECT_FALSE(tenquete::leesbestand(map.filePath("missing.poll")));
    EXPECT_FALSE(tenquete::leesbestand("https://example.org/a.poll"));

    // A target whose folder is a plain file.
    QFile gewoon(map.filePath("plain"));
    // A path below a plain file cannot be created by any user, not even one who may write
    // everywhere, so the save fails on every machine.
    ASSERT_TRUE(gewoon.open(QIODevice::WriteOnly));
    gewoon.close();
    QFile oud(pad);
    ASSERT_TRUE(oud.open(QIODevice::ReadOnly));
    const QByteArray oudebytes = oud.readAll();
    oud.close();
    e->gewijzigd = true;
    e->zondergegevens = true;
    const QString fout = map.filePath("plain/klas.poll");
    EXPECT_FALSE(e->bewaar(fout));
    // One message in all: the failed save told its reason, and the two failed loads before it
    // showed nothing.
    ASSERT_EQ(d.shown().size(), 1u);
    EXPECT_TRUE(d.shown()[0].tekst.contains(fout));
    // After a failed save the survey keeps its old name and still counts as changed, so the work
    // is not taken for saved.
    EXPECT_EQ(e->bestandsnaam, pad);
    EXPECT_TRUE(e->gewijzigd);
    EXPECT_TRUE(e->zondergegevens);
    ASSERT_TRUE(oud.open(QIODevice::ReadOnly));
    // The earlier file at the old path is untouched by the failed save.
    EXPECT_EQ(oud.readAll(), oudebytes);
}

TEST(SurveyFile, FontsKeepTheirWindowsSize)
{
    // Style 1 is bold and 2 is italic; the height of -16 becomes 16 pixels.
    const tlettertype f{QStringLiteral("Arial"), 1 | 2, -16, 0, 0x0000FF};
    const QFont q = f.font();
    EXPECT_EQ(q.pixelSize(), 16);
    EXPECT_TRUE(q.bold() && q.italic() && !q.underline());
    EXPECT_EQ(f.kleur(), 0x0000FFu);
    // A QFont carries no colour, so the colour is passed separately on the way back.
    EXPECT_EQ(tlettertype::vanfont(q, 0x0000FF), f);
    EXPECT_EQ(tlettertype::arial(14).kleur(), 0u) << "the system text colour shows as black";
}

} // namespace

TEST(SurveyFile, TextsOutsideTheCodePageAreSavedAsQuestionMarksAndTold)
{
    const QString emoji = QStringLiteral("emoji \U0001F600");
    const QString cyrillisch = QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442");
    struct Case {
        const char* name;
        std::function<void(tenquete&)> change;
        QString place;
    };
    // Each row puts characters that Windows-1252 lacks into one text. `place` is what the message
    // must name in brackets at its end.
    const Case cases[] = {
        {"a question's title",
         [&](tenquete& e) { e.wortel->kinderen()[0]->kinderen()[0]->titel = emoji; }, "question \"" + emoji + "\""},
        {"a choice of a question",
         [&](tenquete& e) { e.wortel->kinderen()[0]->kinderen()[0]->kinderen()[0]->keuzes->append(cyrillisch); },
         "question \"Keuzes\""},
        {"a font name", [&](tenquete& e) { e.boomfont.Name = "cafe\u0301"; }, "the survey's fonts and web settings"},
        {"an answer", [&](tenquete& e) { zettekst(*e.gegevens, e.gegevens->variabelen()[5], e.gegevens->personen()[1],
                                                  "\u202Eabc\r\n" + emoji); },
         "variable Note, case 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs d;
        QTemporaryDir map;
        const QString pad = map.filePath("klas.poll");
        auto e = volledig();
        c.change(*e);
        // The save succeeds in spite of the lost characters; the user gets a warning, not a
        // refusal.
        ASSERT_TRUE(e->bewaar(pad));
        ASSERT_EQ(d.shown().size(), 1u);
        EXPECT_EQ(d.shown()[0].soort, mtWarning);
        // The answer in the last row loses two characters, the direction mark and the emoji, but
        // counts as one text.
        EXPECT_TRUE(d.lastText().contains("but 1 text held")) << d.lastText().toStdString();
        EXPECT_TRUE(d.lastText().endsWith("(" + c.place + ").")) << d.lastText().toStdString();

        auto terug = tenquete::leesbestand(pad);
        ASSERT_TRUE(terug) << "the saved survey opens again";
        // An unchanged survey supplies the expected values for whatever the current row left
        // alone.
        auto schoon = volledig();
        const tquestion& a1 = *terug->wortel->kinderen()[0]->kinderen()[0];
        EXPECT_EQ(a1.titel, c.place.startsWith("question \"emoji") ? QStringLiteral("emoji ?") : QStringLiteral("Vragen \u00e9\u00e9n"));
        QStringList keuzes{"ja", "nee", ""};
        if (c.place == "question \"Keuzes\"")
            keuzes.append("??????");
        EXPECT_EQ(*a1.kinderen()[0]->keuzes, keuzes);
        // The combining accent is not joined with the e into an é but becomes a question mark of
        // its own. The condition looks at the document in memory, which must still hold the accent
        // after saving.
        EXPECT_EQ(terug->boomfont.Name, e->boomfont.Name.endsWith(QChar(0x0301)) ? "cafe?" : schoon->boomfont.Name);
        EXPECT_EQ(terug->webdata, schoon->webdata);
        ASSERT_EQ(terug->gegevens->personen().Count(), 3);
        const tvariabele& memo = terug->gegevens->variabelen()[5];
        EXPECT_EQ(toon(*terug->gegevens, memo, terug->gegevens->personen()[1]),
                  c.place.startsWith("variable") ? QStringLiteral("?abc\r\nemoji ?") : QStringLiteral("caf\u00e9 1"));
        // The case after the changed one must be intact: a replaced text whose length did not
        // match its bytes would shift all that follows.
        EXPECT_EQ(toon(*terug->gegevens, memo, terug->gegevens->personen()[2]), QStringLiteral("caf\u00e9 2"));
        EXPECT_EQ(terug->gegevens->personen()[2].reeel(terug->gegevens->variabelen()[1]), 152.5L);
    }
}
