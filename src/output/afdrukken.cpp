/*
 * Runs a print job page by page, with a window from which the user can abort it. The loop and the
 * window's button meet in two file-level variables: the printer now running and the aborted flag.
 * The button sets the flag and aborts the printer at once, and the loop acts on the flag at its
 * next step.
 */
#include "output/afdrukken.h"

#include <exception>
#include <utility>

#include "core/taal.h"
#include "output/instukken.h"

namespace pm {

namespace {

tafdrukvenster& afdrukvenster()
{
    static tafdrukvenster v;
    return v;
}

// The printer of the loop that runs now; only the loop sets it.
tpaginaprinter* lopendeprinter = nullptr;
bool afgebroken = false;

void toonvenster(bool zichtbaar)
{
    // Without an installed window the function is empty, and calling it would throw.
    if (afdrukvenster())
        afdrukvenster()(zichtbaar);
}

struct tprinterfout {
    QString reden;
};

QString reden(const tpaginaprinter& printer)
{
    const QString r = printer.fout();
    return r.isEmpty() ? QStringLiteral("The printer reported an error.") : r;
}

// Hides the window and forgets the printer however the loop is left.
struct topruimer {
    ~topruimer()
    {
        lopendeprinter = nullptr;
        toonvenster(false);
    }
};

} // namespace

tafdrukvenster zetafdrukvenster(tafdrukvenster venster)
{
    return std::exchange(afdrukvenster(), std::move(venster));
}

bool afdrukafgebroken()
{
    return afgebroken;
}

void afbreekafdruk()
{
    // A second click, or a click with no printer running, does nothing.
    if (afgebroken || !lopendeprinter)
        return;
    afgebroken = true;
    lopendeprinter->afbreken();
}

tafdrukuitkomst drukpaginas(tpaginaprinter& printer, const ttekenpagina& tekenpagina)
{
    afgebroken = false;
    if (!printer.begin()) {
        melding(reden(printer), QString(), mtError);
        return tafdrukuitkomst::mislukt;
    }
    lopendeprinter = &printer;
    topruimer opruimer;
    toonvenster(true);
    try {
        // A page a piece; the abort button is seen between two of them.
        int nr = 0;
        bool verder = true;
        loopinstukken([&] {
            if (nr > 0) {
                // The new page is started only when the next one is about to be drawn, so no blank
                // page follows the last.
                if (!verder || afgebroken)
                    return false;
                if (!printer.nieuwepagina())
                    throw tprinterfout{reden(printer)};
            }
            if (afgebroken)
                return false;
            verder = tekenpagina(nr++);
            return true;
        });
        if (afgebroken)
            return tafdrukuitkomst::afgebroken;
        // Cleared before closing, so a late click cannot abort a job being ended, and a failing
        // einde is reported below without calling afbreken.
        lopendeprinter = nullptr;
        if (!printer.einde())
            throw tprinterfout{reden(printer)};
        return tafdrukuitkomst::klaar;
    } catch (const tprinterfout& f) {
        if (lopendeprinter)
            printer.afbreken();
        melding(f.reden, QString(), mtError);
    } catch (const std::exception& e) {
        printer.afbreken();
        melding(QString::fromLocal8Bit(e.what()), QString(), mtError);
    }
    return tafdrukuitkomst::mislukt;
}

} // namespace pm
