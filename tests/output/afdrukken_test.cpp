/*
 * Runs the print loop drukpaginas against a fake printer and checks its outcome, its printer
 * calls, the abort window and the messages shown. The loop asks a page function for page 0, 1 and
 * so on, and that function returns whether another page follows; between pages the printer gets a
 * new page, and the job closes with an end or an abort. A click is played by calling afbreekafdruk
 * while a page is drawn, which raises a flag shared by all runs. The window callback is shared
 * too, so each test swaps in its own and puts the old one back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "output/afdrukken.h"
#include "testsupport.h"

namespace pm {
namespace {

// Records every call in order; a call can be made to fail.
class FakePrinter : public tpaginaprinter {
public:
    std::vector<std::string> log;
    int pagesPrinted = 0; // pages finished by a new page or the end
    std::string failOn;   // the call that returns false
    bool refuseAbort = false;

    bool begin() override { return record("begin"); }
    bool nieuwepagina() override
    {
        // A refused new page is logged but not counted as printed.
        if (!record("newpage")) return false;
        ++pagesPrinted;
        return true;
    }
    bool einde() override
    {
        if (!record("end")) return false;
        ++pagesPrinted;
        return true;
    }
    bool afbreken() override
    {
        // The result of record is dropped: whether an abort succeeds depends on refuseAbort alone,
        // not on failOn.
        record("abort");
        return !refuseAbort;
    }
    QString fout() const override { return QStringLiteral("Out of paper"); }

    int count(const std::string& call) const { return static_cast<int>(std::count(log.begin(), log.end(), call)); }

private:
    bool record(const std::string& call)
    {
        // The call is logged before it is judged, so a failing call also shows in the log.
        log.push_back(call);
        return call != failOn;
    }
};

// Watches the abort window the loop shows and hides.
class WindowWatch {
public:
    WindowWatch()
    {
        // The callback holds this, so the watch must stay where it was built for as long as the
        // callback is installed. The previous one is kept for the destructor.
        previous_ = zetafdrukvenster([this](bool zichtbaar) {
            shown = zichtbaar;
            changes.push_back(zichtbaar);
        });
    }
    // Puts the earlier callback back, so none is left pointing to a destroyed watch. Nested
    // watches must therefore end in reverse order.
    ~WindowWatch() { zetafdrukvenster(std::move(previous_)); }
    bool shown = false;
    std::vector<bool> changes;

private:
    tafdrukvenster previous_;
};

constexpr int kPages = 5;

// Draws five pages; the user clicks the abort button while page abortOn is drawn (−1: never).
ttekenpagina fivePages(std::vector<int>& drawn, int abortOn = -1)
{
    // The page function holds drawn by reference, so the vector must outlive the run; abortOn is
    // copied.
    return [&drawn, abortOn](int nr) {
        drawn.push_back(nr);
        // The click comes during the drawing, so the page is already in drawn when the loop learns
        // of it.
        if (nr == abortOn) afbreekafdruk();
        return nr + 1 < kPages;
    };
}

TEST(PrintLoop, PrintsEveryPageAndEndsOnce)
{
    test::ScriptedDialogs dialogs;
    WindowWatch window;
    FakePrinter printer;
    std::vector<int> drawn;
    EXPECT_EQ(drukpaginas(printer, fivePages(drawn)), tafdrukuitkomst::klaar);
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4}));
    // Five pages need a new page only between them, hence four, and the end closes the fifth.
    EXPECT_EQ(printer.count("newpage"), 4);
    EXPECT_EQ(printer.count("end"), 1);
    EXPECT_EQ(printer.count("abort"), 0);
    EXPECT_EQ(window.changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(PrintLoop, AbortStopsAtTheNextPageBoundary)
{
    struct Case {
        const char* name;
        int abortOn;
        std::vector<int> drawn;
        int newPages;
    };
    // Page numbers start at 0, so an abort on page n leaves n + 1 pages drawn and n new pages. On
    // the last page the drawing has already reported that nothing follows, yet the outcome is
    // still an abort and not a finished job.
    const Case cases[] = {
        {"on page 2", 1, {0, 1}, 1},
        {"on the last page", 4, {0, 1, 2, 3, 4}, 4},
        {"on the first page", 0, {0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedDialogs dialogs;
        WindowWatch window;
        FakePrinter printer;
        printer.refuseAbort = true; // as the PDF engine does: only the loop's flag stops it
        std::vector<int> drawn;
        EXPECT_EQ(drukpaginas(printer, fivePages(drawn, c.abortOn)), tafdrukuitkomst::afgebroken);
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(printer.count("newpage"), c.newPages);
        // The abort ends the job; the loop never ends it a second time.
        EXPECT_EQ(printer.count("end"), 0);
        EXPECT_EQ(printer.count("abort"), 1);
        EXPECT_FALSE(window.shown);
        // The flag outlasts the run, so a caller can still ask afterwards whether it was aborted.
        EXPECT_TRUE(afdrukafgebroken());
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

TEST(PrintLoop, FailuresHideTheWindowAndAreReported)
{
    struct Case {
        const char* name;
        std::string failOn;
        bool pageThrows;
        std::vector<std::string> log;
        QString message;
    };
    // An exception or a refused new page is followed by an abort, but a failed end is not. The
    // message is the text of the exception, or else what the printer's fout gives.
    const Case cases[] = {
        {"drawing page 3", "", true, {"begin", "newpage", "newpage", "abort"}, "Page 3 cannot be drawn"},
        {"new page", "newpage", false, {"begin", "newpage", "abort"}, "Out of paper"},
        {"end of document", "end", false, {"begin", "newpage", "newpage", "newpage", "newpage", "end"}, "Out of paper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScriptedDialogs dialogs;
        WindowWatch window;
        FakePrinter printer;
        printer.failOn = c.failOn;
        const bool pageThrows = c.pageThrows;
        const auto pages = [pageThrows](int nr) {
            // Number 2 is the third page, so two new pages are in the log before the exception.
            if (pageThrows && nr == 2) throw std::runtime_error("Page 3 cannot be drawn");
            return nr + 1 < kPages;
        };
        EXPECT_EQ(drukpaginas(printer, pages), tafdrukuitkomst::mislukt);
        EXPECT_EQ(printer.log, c.log);
        EXPECT_EQ(window.changes, (std::vector<bool>{true, false}));
        // Exactly one message is required, and the check stops the test before back() would read
        // an empty list.
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.lastText(), c.message);
        EXPECT_EQ(dialogs.shown().back().soort, mtError);
    }
}

TEST(PrintLoop, APrinterThatCannotStartShowsNoWindow)
{
    test::ScriptedDialogs dialogs;
    WindowWatch window;
    FakePrinter printer;
    printer.failOn = "begin";
    std::vector<int> drawn;
    // The window appears only after begin has succeeded, so changes stays empty here, while the
    // error is still reported.
    EXPECT_EQ(drukpaginas(printer, fivePages(drawn)), tafdrukuitkomst::mislukt);
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(window.changes.empty());
    EXPECT_EQ(dialogs.lastText(), "Out of paper");
}

TEST(PrintLoop, AnAbortLeftFromAnEarlierRunDoesNotStopTheNext)
{
    test::ScriptedDialogs dialogs;
    WindowWatch window;
    FakePrinter first;
    std::vector<int> drawn;
    EXPECT_EQ(drukpaginas(first, fivePages(drawn, 0)), tafdrukuitkomst::afgebroken);
    afbreekafdruk(); // a late click, after the run: nothing runs, nothing is aborted
    FakePrinter second;
    // The page function appends, so the pages of the first run must go before the second is
    // counted.
    drawn.clear();
    // The flag is still up from the first run, so the loop has to lower it when it starts or this
    // run would end as aborted.
    EXPECT_EQ(drukpaginas(second, fivePages(drawn)), tafdrukuitkomst::klaar);
    EXPECT_EQ(drawn.size(), 5u);
    EXPECT_EQ(second.count("abort"), 0);
}

} // namespace
} // namespace pm
