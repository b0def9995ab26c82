/*
 * Runs the network loader against a small server on the local machine, or against a replaced
 * transfer function. laadnetbestand fills a caller's stream and answers true or false,
 * bestaatnetbestand tells whether an address can be fetched, and net::haal gives the reason behind
 * a failure. The limits and the transfer function are global, so the fixture saves the limits
 * before a test and puts both back after it.
 */
#include <QBuffer>
#include <curl/curl.h>
#include <gtest/gtest.h>

#include "core/mynet.h"
#include "platform/net/transport.h"
#include "support/loopbackserver.h"

using namespace pm;
using pm::test::LoopbackServer;

namespace {
// The step 7 shares no factor with 256, so the pattern runs through all 256 byte values before it
// repeats: 3, 10, 17 and so on, with the first zero at index 219. Code that treats the body as
// zero-terminated text would cut it there.
QByteArray someBytes(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(static_cast<char>((i * 7 + 3) % 256)); // zero bytes and high bytes included
    return b;
}

class Loader : public ::testing::Test {
protected:
    void SetUp() override { saved_ = net::grenzen(); }
    // Passing nullptr drops a replaced transfer. The one set in UnknownHostIsFalse refers to a
    // local of that test, so it must be gone before another test fetches something.
    void TearDown() override
    {
        net::zetgrenzen(saved_);
        net::zetuitvoering(nullptr);
    }
    LoopbackServer server;
    net::Grenzen saved_;
};
} // namespace

// isnetadres changes its argument, but just when it accepts it: a web address gets forward
// slashes, while a drive path comes back as it was. The httpx row shows that starting with http
// isn't enough.
TEST(Isnetadres, RecognisesAddressesAndTurnsBackslashes)
{
    struct Case {
        const char* name;
        bool address;
        const char* after;
    };
    const Case cases[] = {
        {"http://host/a.kws", true, "http://host/a.kws"},
        {"HTTPS://Host/A.KWS", true, "HTTPS://Host/A.KWS"},
        {"http:\\\\host\\dir\\a.kws", true, "http://host/dir/a.kws"},
        {"Https:\\\\host\\a.kws", true, "Https://host/a.kws"},
        {"ftp://host/a.kws", false, "ftp://host/a.kws"},
        {"www.host.nl/a.kws", false, "www.host.nl/a.kws"},
        {"C:\\data\\a.kws", false, "C:\\data\\a.kws"},
        {"httpx://host", false, "httpx://host"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(isnetadres(name), c.address);
        EXPECT_EQ(name, QString::fromLatin1(c.after));
    }
}

TEST_F(Loader, DeliversAFileWholeAndRewound)
{
    const QByteArray body = someBytes(70000); // many reads' worth
    server.route("/data.kws", LoopbackServer::ok(body));
    QBuffer stream;
    // The contents are set before opening, as QBuffer ignores setData on an open buffer. The old
    // text and the position at 5 show that a load replaces from the start instead of writing on
    // from there.
    stream.setData("old content that is longer than nothing");
    stream.open(QIODevice::ReadWrite);
    stream.seek(5);
    ASSERT_TRUE(laadnetbestand(server.url("/data.kws"), stream));
    EXPECT_EQ(stream.data(), body);
    EXPECT_EQ(stream.pos(), 0);
}

TEST_F(Loader, SendsAFixedAgentThatTellsNoFolders)
{
    server.route("/a", LoopbackServer::ok("x"));
    // This buffer isn't opened beforehand, so the loader has to cope with a closed stream too.
    QBuffer stream;
    ASSERT_TRUE(laadnetbestand(server.url("/a"), stream));
    const QByteArray request = server.lastRequest();
    // The leading line break ties the match to the start of a header line.
    EXPECT_TRUE(request.contains("\r\nUser-Agent: Pellimor/")) << request.constData();
    EXPECT_FALSE(request.contains("User-Agent: /")) << request.constData();
    EXPECT_EQ(net::gebruikersagent().left(9), QByteArray("Pellimor/"));
}

TEST_F(Loader, FollowsRedirects)
{
    server.route("/old", "HTTP/1.1 302 Found\r\nLocation: /new\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    server.route("/new", LoopbackServer::ok("moved here"));
    QBuffer stream;
    ASSERT_TRUE(laadnetbestand(server.url("/old"), stream));
    EXPECT_EQ(stream.data(), QByteArray("moved here"));
}

TEST_F(Loader, FailuresDeliverNothing)
{
    net::Grenzen g = net::grenzen();
    g.maxbytes = 1000;
    net::zetgrenzen(g);
    const QByteArray big = someBytes(4000);
    server.route("/big", LoopbackServer::ok(big));
    // Without a length the cap must stop the transfer itself.
    server.route("/bigstream", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big);
    // Promises 1000 bytes, exactly the cap, and sends 9. The announced length is therefore
    // acceptable, and the failure is the broken read, not the size.
    server.route("/broken", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\nonly this");
    server.route("/error", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 10\r\nConnection: close\r\n\r\nerror page");

    using U = net::Uitkomst;
    struct Case {
        const char* name;
        QString address;
        U why;
    };
    const Case cases[] = {
        {"404 page", server.url("/missing"), U::httpfout},
        {"500 page", server.url("/error"), U::httpfout},
        {"body beyond the cap, announced", server.url("/big"), U::tegroot},
        {"body beyond the cap, streamed", server.url("/bigstream"), U::tegroot},
        {"read that breaks off", server.url("/broken"), U::afgebroken},
        {"refused port", QStringLiteral("http://127.0.0.1:%1/a").arg(LoopbackServer::closedPort()), U::geenverbinding},
        {"not an address", QStringLiteral("ftp://127.0.0.1/a"), U::geenadres},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer stream;
        stream.setData("kept");
        stream.open(QIODevice::ReadWrite);
        stream.seek(2);
        // Starts as true so that the false below must come from the call. A failed load leaves the
        // contents alone but still moves the position from 2 to 0.
        bool result = true;
        EXPECT_NO_THROW(result = laadnetbestand(c.address, stream));
        EXPECT_FALSE(result);
        EXPECT_EQ(stream.data(), QByteArray("kept"));
        EXPECT_EQ(stream.pos(), 0);
        EXPECT_EQ(net::haal(c.address).uitkomst, c.why);
    }
}

TEST_F(Loader, ServerThatNeverAnswersTimesOut)
{
    net::Grenzen g = net::grenzen();
    // Two transfers follow, so the test waits for about twice this time.
    g.totaalmillis = 200;
    net::zetgrenzen(g);
    server.hang("/silent");
    QBuffer stream;
    EXPECT_FALSE(laadnetbestand(server.url("/silent"), stream));
    EXPECT_EQ(net::haal(server.url("/silent")).uitkomst, net::Uitkomst::tijdop);
}

TEST_F(Loader, UnknownHostIsFalse)
{
    // The transfer is replaced, so no name is ever looked up.
    int calls = 0;
    net::zetuitvoering([&calls](void*) {
        ++calls;
        return static_cast<int>(CURLE_COULDNT_RESOLVE_HOST);
    });
    const QString address = QStringLiteral("http://no-such-host.invalid/a.ini");
    QBuffer stream;
    EXPECT_FALSE(laadnetbestand(address, stream));
    EXPECT_FALSE(bestaatnetbestand(address));
    // One transfer for each of the two calls above, so there is no retry; the haal below adds a
    // third after the count was checked.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(net::haal(address).uitkomst, net::Uitkomst::onbekendehost);
}

TEST_F(Loader, BestaatnetbestandOpensAndKeepsTheCallersName)
{
    server.route("/dir/here.ini", LoopbackServer::ok(someBytes(100000)));
    server.route("/empty", LoopbackServer::ok(QByteArray()));
    struct Case {
        const char* name;
        QString address;
        bool exists;
    };
    // A file without bytes exists just as well: what counts is that the fetch succeeds, which a
    // 404 does not.
    const Case cases[] = {
        {"file", server.url("/dir/here.ini"), true},
        {"empty file", server.url("/empty"), true},
        {"backslashes", QStringLiteral("http:\\\\127.0.0.1:%1\\dir\\here.ini").arg(server.port()), true},
        {"404", server.url("/dir/gone.ini"), false},
        {"refused port", QStringLiteral("http://127.0.0.1:%1/a").arg(LoopbackServer::closedPort()), false},
        {"local name", QStringLiteral("/tmp/here.ini"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = c.address;
        EXPECT_EQ(bestaatnetbestand(c.address), c.exists);
        EXPECT_EQ(c.address, before);
    }
}
