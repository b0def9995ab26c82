#pragma once
// The page loop of a print run that the user can abort between pages. It is written against a
// small printer interface, so the run's printer and a test's fake printer both serve.
#include <QString>
#include <functional>

namespace pm {

// A printer as the page loop sees it. Each call returns false when the printer failed.
class tpaginaprinter {
public:
    virtual ~tpaginaprinter() = default;
    virtual bool begin() = 0;
    virtual bool nieuwepagina() = 0;
    virtual bool einde() = 0;
    // Drops the job; pages the printer has already taken stay printed. A printer may refuse.
    virtual bool afbreken() = 0;
    // Why the last call failed; empty gives the loop's own text.
    virtual QString fout() const { return {}; }
};

enum class tafdrukuitkomst { klaar, afgebroken, mislukt };

// Draws page nr (from 0) on the printer and returns true when another page follows. A page
// that cannot be drawn throws std::exception with the reason.
using ttekenpagina = std::function<bool(int nr)>;

// Starts the document, shows the abort window, draws the pages one after another and ends the
// document once. Pending events are let through between pages, so the window's button can be
// clicked; the aborted flag is read before each new page and before ending the document. The
// window is hidden whatever the outcome; a failure is reported with melding.
tafdrukuitkomst drukpaginas(tpaginaprinter& printer, const ttekenpagina& tekenpagina);

// What the abort window's button does: marks the running loop aborted and aborts its printer.
// The loop's own flag counts, because a printer may refuse to abort and stay active.
void afbreekafdruk();
bool afdrukafgebroken();

// The abort window: shown (true) and hidden (false) by the loop. The GUI installs its window;
// returns the one installed before.
using tafdrukvenster = std::function<void(bool zichtbaar)>;
tafdrukvenster zetafdrukvenster(tafdrukvenster venster);

} // namespace pm
