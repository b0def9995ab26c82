/*
 * Sends text and tables to one shared printer and guards printing by the profile setting.
 * druktekst lays its lines out with paginaopmaak and paints page by page, while ttabel::afdrukken
 * measures and draws itself on the same printer. The set-up dialog works on that printer too, so
 * its choices carry over.
 */
#include "output/gui/drukker.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "core/bestandsdialogen.h"
#include "core/instellingen.h"
#include "core/taal.h"
#include "output/tabel.h"
#include "output/tekstuitvoer.h"

namespace pm {

QPrinter& runprinter()
{
    // Made on first use, after the application; lives for the run.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

void installeerprinterdialoog()
{
    zetprinterresponder([] {
        QPrintDialog dialoog(&runprinter(), QApplication::activeWindow());
        return dialoog.exec() == QDialog::Accepted;
    });
}

bool printentoegestaan()
{
    // Without loaded settings printing is allowed.
    if (instelling && !instelling->aan(sw::selbol_printen)) {
        melding(QStringLiteral("Printing not allowed"), QString(), mtWarning, mbOK);
        return false;
    }
    return true;
}

// Does not ask printentoegestaan itself, unlike ttabel::afdrukken, so a caller that must respect
// the profile asks first.
void druktekst(const QStringList& regels)
{
    QPrinter& printer = runprinter();
    QPainter p;
    if (!p.begin(&printer)) {
        melding(QStringLiteral("The printer could not be started."), QString(), mtError, mbOK);
        return;
    }
    // Measured for the printer, not the screen, so the widths used for the layout match what is
    // painted.
    const QFontMetrics fm(p.font(), &printer);
    const tpaginamaten maten = paginamaten(printer.logicalDpiX(), printer.logicalDpiY(), fm.height(), printer.height(),
                                           [&fm](const QString& t) { return fm.horizontalAdvance(t); });
    const std::vector<tpagina> paginas = paginaopmaak(regels, maten, paginakop());
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        // begin has already opened the first page, so three pages need two calls.
        if (i > 0)
            printer.newPage();
        // t.y is the top of the text but drawText takes the baseline: y 100 with an ascent of 30
        // is drawn at 130.
        for (const tgedrukttekst& t : paginas[i])
            p.drawText(QPoint(t.x, t.y + fm.ascent()), t.tekst);
    }
    p.end();
}

void ttabel::afdrukken()
{
    if (!printentoegestaan())
        return;
    QPainter p;
    if (!p.begin(&runprinter())) {
        melding(QStringLiteral("The printer could not be started."), QString(), mtError, mbOK);
        return;
    }
    dikkepen = 4;
    dunnepen = 1;
    // Measuring comes before drawing and uses the same painter, so both see the printer's
    // resolution.
    meten(p);
    tekenen(0, 0, p);
    p.end();
}

} // namespace pm
