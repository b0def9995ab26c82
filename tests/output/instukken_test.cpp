#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "output/instukken.h"

namespace pm {
namespace {

// What is queued during a piece arrives before the next piece, and only then.
TEST(InStukken, AnEventQueuedInAPieceArrivesBeforeTheNext)
{
    std::vector<std::string> log;
    QObject ontvanger;
    int stuk = 0;
    loopinstukken([&] {
        log.push_back("piece " + std::to_string(stuk));
        if (stuk == 1)
            QTimer::singleShot(0, &ontvanger, [&] { log.push_back("click"); });
        return ++stuk < 4;
    });
    EXPECT_EQ(log, (std::vector<std::string>{"piece 0", "piece 1", "click", "piece 2", "piece 3"}));
}

// A throwing piece ends the job; what it threw comes out of the call, and no piece follows.
TEST(InStukken, AnExceptionEndsTheJobAndLeavesTheCall)
{
    int stukken = 0;
    try {
        loopinstukken([&]() -> bool {
            if (++stukken == 3)
                throw std::runtime_error("page 3");
            return true;
        });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "page 3");
    }
    EXPECT_EQ(stukken, 3);
    // The run's event loop is whole afterwards: the next job runs to its end.
    int tweede = 0;
    loopinstukken([&] { return ++tweede < 5; });
    EXPECT_EQ(tweede, 5);
}

} // namespace
} // namespace pm
