// Cases in shared blocks: reading a case list a block of the stream at a time, the compact text
// lists, and cases made and freed on different threads.
#include <QBuffer>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>

#include "core/errors.h"
#include "core/persoonopslag.h"
#include "core/variabele.h"
#include "datasetfixture.h"
#include "recordbytes.h"

using namespace pm;
using namespace pm::test;

namespace {

// A stream that cannot seek, so the case list is read field by field.
class Doorlopend : public QIODevice {
public:
    explicit Doorlopend(const QByteArray* data) : data_(*data) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return data_.size() - bij_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* into, qint64 n) override
    {
        n = std::min<qint64>(n, data_.size() - bij_);
        std::memcpy(into, data_.constData() + bij_, static_cast<std::size_t>(n));
        bij_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray& data_;
    qint64 bij_ = 0;
};

std::unique_ptr<QIODevice> apparaat(QByteArray& data, bool doorlopend)
{
    std::unique_ptr<QIODevice> d;
    if (doorlopend)
        d = std::make_unique<Doorlopend>(&data);
    else
        d = std::make_unique<QBuffer>(&data);
    d->open(QIODevice::ReadOnly);
    return d;
}

// An Integer and a Text variable: record of 9 bytes (value, text slot, spare byte).
struct GetalEnTekst {
    GetalEnTekst() : geheel(voegvariabeletoe(set, "Age", soortInteger)), tekst(voegvariabeletoe(set, "Name", soortText))
    {
    }
    tsetup set;
    tvariabele& geheel;
    tvariabele& tekst;
};

// One case in the file's form; text bytes as given (a pchar of n = size + 1 with its zero).
void schrijfgeval(Bytes& b, std::int32_t waarde, const QByteArray& tekst)
{
    b.i32(waarde).i32(0x55555555).u8(0); // the slot's bytes mean nothing in the file
    if (tekst.isEmpty())
        b.i32(0);
    else
        b.i32(static_cast<std::int32_t>(tekst.size() + 1)).raw(tekst).u8(0);
}

struct Gelezen {
    std::vector<std::int32_t> waarden;
    std::vector<QString> teksten;
    std::int32_t daarna = 0; // the word after the list
};

Gelezen lees(const QByteArray& bytes, const tvarlist& lijst, const tvariabele& geheel, const tvariabele& tekst,
             bool doorlopend)
{
    QByteArray data = bytes;
    const std::unique_ptr<QIODevice> buf = apparaat(data, doorlopend);
    BinaryStream s(*buf);
    const auto personen = tppnlist::load(s, lijst);
    Gelezen g;
    for (const tpersoon& p : *personen) {
        g.waarden.push_back(p.geheel(geheel));
        g.teksten.push_back(p.tekst(tekst));
        if (p.tekst(tekst).isEmpty()) {
            EXPECT_EQ(std::vector<std::uint8_t>(p.record()).at(4), 0) << "no text, no handle";
        }
    }
    g.daarna = s.readI32();
    return g;
}

// Which error a read raised, or "" for none.
std::string fout(const QByteArray& bytes, const tvarlist& lijst, bool doorlopend)
{
    QByteArray data = bytes;
    const std::unique_ptr<QIODevice> buf = apparaat(data, doorlopend);
    BinaryStream s(*buf);
    try {
        tppnlist::load(s, lijst);
    } catch (const StreamError&) {
        return "StreamError";
    } catch (const RangeError&) {
        return "RangeError";
    }
    return "";
}

// The case in the file's form: the record with its text slots zeroed, then each text.
QByteArray bestandsvorm(const tpersoon& p)
{
    std::vector<std::uint8_t> r = p.record();
    Bytes b;
    for (const tvariabele& v : p.lijst())
        if (v.soort == soortText || v.soort == soortMemo)
            std::fill_n(r.begin() + (v.positie - 1), 4, 0);
    b.raw(QByteArray(reinterpret_cast<const char*>(r.data()), static_cast<qsizetype>(r.size())));
    for (const tvariabele& v : p.lijst()) {
        if (v.soort != soortText && v.soort != soortMemo)
            continue;
        const QString t = p.tekst(v);
        if (t.isEmpty())
            b.i32(0);
        else
            b.i32(static_cast<std::int32_t>(t.size() + 1)).chars(t).u8(0);
    }
    return b;
}

} // namespace

TEST(CaseBlocks, ReadingInBlocksGivesWhatFieldByFieldReadingGives)
{
    GetalEnTekst d;
    // Enough cases for several blocks of the stream, texts of every length up to 300 so cases
    // straddle the block ends at all offsets, a text of 1252's upper half, one text longer than
    // half a block (read field by field) and one with a zero inside.
    const int n = 40000;
    Bytes b;
    b.i32(n);
    std::vector<std::int32_t> waarden;
    std::vector<QString> teksten;
    for (int i = 0; i < n; ++i) {
        QByteArray t;
        if (i == 17)
            t = QByteArray(700000, 'L');
        else if (i == 18)
            t = QByteArray("\x80uro caf\xe9");
        else if (i == 19)
            t = QByteArray("before\0after", 12);
        else if (i % 7 != 0)
            t = QByteArray(i % 301, static_cast<char>('a' + i % 26));
        schrijfgeval(b, i * 3 - 5, t);
        waarden.push_back(i * 3 - 5);
        const qsizetype nul = t.indexOf('\0');
        teksten.push_back(decode1252(nul < 0 ? t : t.left(nul)).left(maxtekstlengte));
    }
    b.i32(424242);
    const QByteArray bytes = b;
    ASSERT_GT(bytes.size(), 4 << 20);

    for (bool doorlopend : {false, true}) {
        SCOPED_TRACE(doorlopend ? "field by field" : "in blocks");
        const Gelezen g = lees(bytes, d.set.variabelen(), d.geheel, d.tekst, doorlopend);
        EXPECT_EQ(g.waarden, waarden);
        EXPECT_EQ(g.teksten, teksten);
        EXPECT_EQ(g.daarna, 424242) << "the stream stands right after the last case";
    }
    // Written back, each case takes the file's form of what was read.
    QByteArray data = bytes;
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    BinaryStream s(buf);
    const auto personen = tppnlist::load(s, d.set.variabelen());
    Bytes verwacht;
    verwacht.i32(n);
    for (const tpersoon& p : *personen)
        verwacht.raw(bestandsvorm(p));
    EXPECT_TRUE(written([&](BinaryStream& w) { personen->store(w); }) == verwacht.bytes());
    EXPECT_EQ(teksten[18], QString::fromUtf8("€uro café"));
    EXPECT_EQ(teksten[19], "before");
}

TEST(CaseBlocks, DamagedListsFailAsFieldByFieldReadingDoes)
{
    GetalEnTekst d;
    Bytes goed;
    goed.i32(3);
    schrijfgeval(goed, 1, "one");
    schrijfgeval(goed, 2, "two");
    schrijfgeval(goed, 3, "three");
    const QByteArray heel = goed;

    Bytes negatief;
    negatief.i32(2);
    schrijfgeval(negatief, 1, "one");
    negatief.i32(2).i32(0).u8(0).i32(-5);

    struct Geval {
        const char* naam;
        QByteArray bytes;
        const char* fout;
    };
    const Geval gevallen[] = {
        {"whole", heel, ""},
        {"cut in the last record", heel.left(heel.size() - 12), "StreamError"},
        {"cut in a text length", heel.left(heel.size() - 8), "StreamError"},
        {"cut in the last text", heel.left(heel.size() - 2), "StreamError"},
        {"negative text length", negatief, "RangeError"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(fout(g.bytes, d.set.variabelen(), false), g.fout);
        EXPECT_EQ(fout(g.bytes, d.set.variabelen(), true), g.fout);
    }
}

TEST(CaseBlocks, TextListsKeepNarrowAndWideTextsApart)
{
    GetalEnTekst d;
    tvariabele& memo = voegvariabeletoe(d.set, "Note", soortMemo);
    tvariabele& derde = voegvariabeletoe(d.set, "Other", soortText);
    tpersoon& p = d.set.nieuwpersoon();

    // Each step stores one text; every text of the case must then read back as set.
    struct Stap {
        tvariabele* v;
        QString tekst;
    };
    const Stap stappen[] = {
        {&d.tekst, "plain"},
        {&memo, QString::fromUtf8("caf\u00e9 \u00ff")},     // still one byte each
        {&derde, QString::fromUtf8("\u20ac 5 \u65e5\u672c")}, // needs two bytes each
        {&d.tekst, ""},                                       // frees an entry in a wide list
        {&derde, "back to bytes"},
        {&d.tekst, QString(300, QChar(0x3b1))},               // cut to 255, wide again
        {&memo, ""},
        {&d.tekst, ""},
        {&derde, ""},
        {&memo, "last"},
    };
    std::map<const tvariabele*, QString> verwacht;
    for (const Stap& s : stappen) {
        SCOPED_TRACE(s.v->naam.toStdString() + " = " + s.tekst.toStdString());
        zettekst(d.set, *s.v, p, s.tekst);
        verwacht[s.v] = s.tekst.left(maxtekstlengte);
        for (const auto& [v, t] : verwacht)
            EXPECT_EQ(p.tekst(*v), t) << v->naam.toStdString();
        EXPECT_EQ(written([&](BinaryStream& w) { p.store(w); }).toHex(), bestandsvorm(p).toHex());
        // A copy reads the same and lives on its own.
        auto kopie = tpersoon::createcopy(p);
        auto recordkopie = tpersoon::createrecordcopy(p);
        zettekst(d.set, *s.v, p, "changed");
        for (const auto& [v, t] : verwacht) {
            EXPECT_EQ(kopie->tekst(*v), t);
            EXPECT_EQ(recordkopie->tekst(*v), t);
        }
        zettekst(d.set, *s.v, p, s.tekst);
    }
}

TEST(CaseBlocks, CasesOutliveTheThreadThatMadeThem)
{
    GetalEnTekst d;
    // Cases made on another thread, whose blocks that thread lets go when it ends, then read,
    // changed and freed here; and the other way round.
    std::vector<std::unique_ptr<tpersoon>> daar;
    std::thread t([&] {
        for (int i = 0; i < 5000; ++i) {
            auto p = d.set.personen().nieuwitem();
            p->zetgeheel(d.geheel, i);
            p->zettekst(d.tekst, QString::number(i));
            daar.push_back(std::move(p));
        }
    });
    t.join();
    for (int i = 0; i < 5000; ++i) {
        ASSERT_EQ(daar[static_cast<std::size_t>(i)]->geheel(d.geheel), i);
        ASSERT_EQ(daar[static_cast<std::size_t>(i)]->tekst(d.tekst), QString::number(i));
        daar[static_cast<std::size_t>(i)]->zettekst(d.tekst, "here");
    }
    std::thread vrij([&] { daar.clear(); });
    vrij.join();

    // A record too large to share a block, and a case on the stack.
    tsetup groot;
    auto v = std::make_unique<tvariabele>();
    v->naam = "Big";
    v->soort = soortText;
    groot.variabelen().Add(std::move(v));
    for (int i = 0; i < 4000; ++i)
        voegvariabeletoe(groot, QString("n%1").arg(i), soortNumber);
    ASSERT_GT(groot.variabelen().recordlengte, 40000);
    tpersoon& g = groot.nieuwpersoon();
    g.zetreeel(groot.variabelen()[4000], 2.5L);
    g.zettekst(groot.variabelen()[0], "big");
    auto gk = tpersoon::createcopy(g);
    groot.verwijderpersoon(0);
    EXPECT_EQ(gk->reeel(groot.variabelen()[4000]), 2.5L);
    EXPECT_EQ(gk->tekst(groot.variabelen()[0]), "big");

    // Cases made outside the case's own functions keep their record elsewhere.
    tpersoon opstapel(d.set.variabelen());
    opstapel.zettekst(d.tekst, "on the stack");
    opstapel.zetgeheel(d.geheel, -3);
    EXPECT_EQ(opstapel.recordlengte(), 9);
    auto losgemaakt = std::make_unique<tpersoon>(d.set.variabelen());
    losgemaakt->kopieerbytes(d.geheel, opstapel, d.geheel);
    const auto kopie = tpersoon::createcopy(opstapel);
    EXPECT_TRUE(kopie->record() == opstapel.record());
    opstapel.zettekst(d.tekst, "");
    EXPECT_EQ(kopie->tekst(d.tekst), "on the stack");
    EXPECT_EQ(kopie->geheel(d.geheel), -3);
    EXPECT_EQ(losgemaakt->geheel(d.geheel), -3);
    EXPECT_FALSE(kopie->record() == opstapel.record()) << "the freed text's handle is gone from the source only";
}

// A freed case gives back every slice it took: its record, its text list and its work block, also
// when its record lies elsewhere; the blocks they came from are then free again.
TEST(CaseBlocks, AFreedCaseGivesBackEverySliceItTook)
{
    GetalEnTekst d;
    const std::int64_t voor = opslag::gemaptebytes();
    std::thread t([&] {
        std::vector<std::unique_ptr<tpersoon>> gevallen;
        for (int i = 0; i < 3000; ++i) {
            auto p = i % 3 == 0 ? std::make_unique<tpersoon>(d.set.variabelen()) : d.set.personen().nieuwitem();
            p->zettekst(d.tekst, QString::number(i));
            if (i % 2 == 0)
                p->zetwerkwaarde1(i + 1);
            p->zettekst(d.tekst, QString::number(-i));
            gevallen.push_back(std::move(p));
        }
        EXPECT_GT(opslag::gemaptebytes(), voor);
        gevallen.clear();
    });
    t.join();
    EXPECT_EQ(opslag::gemaptebytes(), voor);
}

#if defined(__SANITIZE_ADDRESS__)
#define PM_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PM_TEST_ASAN 1
#endif
#endif
#ifdef PM_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif

// Under the address sanitizer a case freed inside a block that still holds live cases, and the
// unused rest of a block, read as poisoned; a live case, its record and its texts do not.
TEST(CaseBlocks, FreedAndUnusedSlicesArePoisonedForTheSanitizer)
{
#ifndef PM_TEST_ASAN
    GTEST_SKIP() << "only the sanitizer build marks memory";
#else
    tsetup set;
    tvariabele& x = voegvariabeletoe(set, "x", soortNumber);
    tvariabele& t = voegvariabeletoe(set, "t", soortText);
    for (int i = 0; i < 3; ++i) {
        tpersoon& p = set.nieuwpersoon();
        zetreeel(set, x, p, i);
        zettekst(set, t, p, QStringLiteral("case %1").arg(i));
    }
    const tpersoon* weg = &set.personen()[1];
    const std::uint8_t* wegrecord = weg->record().data();
    const tpersoon& blijft = set.personen()[2];
    const trecordbytes r = blijft.record();
    set.verwijderpersoon(1);
    EXPECT_TRUE(__asan_address_is_poisoned(weg));
    EXPECT_TRUE(__asan_address_is_poisoned(wegrecord));
    EXPECT_EQ(__asan_region_is_poisoned(const_cast<tpersoon*>(&blijft), sizeof(tpersoon)), nullptr);
    EXPECT_EQ(__asan_region_is_poisoned(const_cast<std::uint8_t*>(r.data()), r.size()), nullptr);
    EXPECT_EQ(blijft.tekst(t), QStringLiteral("case 2"));
    // The bytes right after the last slice of the current block are not handed out yet.
    auto& nieuw = set.nieuwpersoon();
    const trecordbytes n = nieuw.record();
    EXPECT_TRUE(__asan_address_is_poisoned(n.data() + n.size() + 64));
    // A slice too large to share a block is poisoned past its end as well.
    auto groot = std::make_unique<tvarlist>();
    for (int i = 0; i < 2000; ++i) {
        auto v = std::make_unique<tvariabele>();
        v->naam = QStringLiteral("v%1").arg(i);
        v->soort = soortNumber;
        groot->Add(std::move(v));
    }
    groot->berekenposities();
    auto breed = maakleegrecord(*groot);
    const trecordbytes b = breed->record();
    EXPECT_EQ(__asan_region_is_poisoned(const_cast<std::uint8_t*>(b.data()), b.size()), nullptr);
    EXPECT_TRUE(__asan_address_is_poisoned(b.data() + b.size() + 8));
#endif
}
