/*
 * Checks the binary form of an assignment text and its loading from an address. In a stream the
 * text has a header of 44 bytes: a length of 4 and three blocks of 16, 8 and 16 bytes that must
 * survive unchanged. The helpers write and read through memory buffers, so tests can compare exact
 * bytes and see where reading stopped.
 */
#include <QBuffer>
#include <gtest/gtest.h>

#include "loopbackserver.h"
#include "output/opdracht.h"
#include "platform/binstream.h"
#include "testsupport.h"

using namespace pm;

namespace {

QByteArray geschreven(const trtf& t)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    BinaryStream s(b);
    t.schrijfnaarstroom(s);
    return bytes;
}

// With rest given, it receives the number of bytes left after reading; when reading throws, rest
// keeps its old value.
std::unique_ptr<trtf> gelezen(const QByteArray& bytes, qint64* rest = nullptr)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    BinaryStream s(b);
    auto t = trtf::leesvanstroom(s);
    if (rest) *rest = s.bytesLeft();
    return t;
}

// Lowest byte first, so 100 becomes 64 00 00 00 in hexadecimal. The cast to unsigned makes the
// shifts of a negative length well defined: -1 gives four bytes FF.
QByteArray le32(std::int32_t v)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return out;
}

} // namespace

TEST(AssignmentText, RoundTripKeepsEveryHeaderByte)
{
    auto t = trtf::create();
    // Distinct bytes in every field, so a field written in the wrong place or length shows.
    for (int i = 0; i < 16; ++i) t->kop1[i] = static_cast<char>(0x10 + i);
    for (int i = 0; i < 8; ++i) t->kop2[i] = static_cast<char>(0xA0 + i);
    // Counts down from F0 to E1, which keeps clear of 10 to 1F and A0 to A7 in the other two
    // blocks.
    for (int i = 0; i < 16; ++i) t->kop3[i] = static_cast<char>(0xF0 - i);
    t->inhoud = QByteArray("{\\rtf1 Opdracht\\par}");

    const QByteArray bytes = geschreven(*t);
    ASSERT_EQ(bytes.size(), 44 + t->inhoud.size());
    EXPECT_EQ(bytes.left(4), le32(t->inhoud.size()));
    // The blocks start at 4, 4 + 16 = 20 and 20 + 8 = 28, and the text at 28 + 16 = 44.
    EXPECT_EQ(bytes.mid(4, 16), QByteArray(t->kop1.data(), 16));
    EXPECT_EQ(bytes.mid(20, 8), QByteArray(t->kop2.data(), 8));
    EXPECT_EQ(bytes.mid(28, 16), QByteArray(t->kop3.data(), 16));
    EXPECT_EQ(bytes.mid(44), t->inhoud);

    qint64 rest = -1;
    // The twelve extra bytes stand for whatever is stored next; reading on into them would damage
    // the following field.
    const auto terug = gelezen(bytes + "volgend veld", &rest);
    EXPECT_EQ(terug->kop1, t->kop1);
    EXPECT_EQ(terug->kop2, t->kop2);
    EXPECT_EQ(terug->kop3, t->kop3);
    EXPECT_EQ(terug->inhoud, t->inhoud);
    EXPECT_EQ(rest, 12) << "the stream is left just after the text";
}

TEST(AssignmentText, EmptyTextIsFortyFourBytes)
{
    auto t = trtf::create();
    t->kop2[3] = 'x';
    const QByteArray bytes = geschreven(*t);
    ASSERT_EQ(bytes.size(), 44);
    EXPECT_EQ(bytes.left(4), le32(0));
    EXPECT_EQ(bytes.at(4 + 16 + 3), 'x');
}

TEST(AssignmentText, LengthsOfZeroOrLessReadAsAnEmptyText)
{
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int,
    // and the list needs elements of one type.
    for (std::int32_t lengte : {0, -1, -2147483647 - 1}) {
        SCOPED_TRACE(lengte);
        qint64 rest = -1;
        const auto t = gelezen(le32(lengte) + QByteArray(40, 'k') + "rest", &rest);
        EXPECT_TRUE(t->inhoud.isEmpty());
        // The last header byte shows that all 40 bytes are read even when no text follows.
        EXPECT_EQ(t->kop3[15], 'k');
        EXPECT_EQ(rest, 4);
    }
}

TEST(AssignmentText, ATruncatedStreamIsRefused)
{
    struct Geval {
        const char* naam;
        QByteArray bytes;
    };
    // Each case falls short at another point: 4 bytes of text where 100 are promised, no text at
    // all behind the largest length, 39 header bytes instead of 40, and half a length.
    const Geval gevallen[] = {
        {"length past the end", le32(100) + QByteArray(40, '\0') + "kort"},
        {"huge length", le32(2147483647) + QByteArray(40, '\0')},
        {"header cut short", le32(0) + QByteArray(39, '\0')},
        {"no length", QByteArray("ab")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_THROW(gelezen(g.bytes), StreamError);
    }
}

TEST(AssignmentText, AnAddressThatCannotBeReadGivesAnEmptyTextAndOneMessage)
{
    test::LoopbackServer server;
    // An address serves the bare text, without the 44-byte header of the stream form.
    server.route("/taak.rtf", test::LoopbackServer::ok("{\\rtf1 taak}"));
    server.route("/weg.rtf", "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");

    test::ScriptedDialogs dialogs;
    const auto goed = trtf::laadvanurl(server.url(QStringLiteral("/taak.rtf")));
    EXPECT_EQ(goed->inhoud, QByteArray("{\\rtf1 taak}"));
    EXPECT_TRUE(dialogs.shown().empty());

    const QString weg = server.url(QStringLiteral("/weg.rtf"));
    const auto leeg = trtf::laadvanurl(weg);
    EXPECT_TRUE(leeg->inhoud.isEmpty());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.lastText().contains(weg));
    // The name is set even when loading fails, so the empty text still tells where it should have
    // come from.
    EXPECT_EQ(leeg->naam, weg);
}
