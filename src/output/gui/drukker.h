#pragma once
// The run's one printer: every print path of the output services prints on it, so what the
// printer set-up dialog chose (its orientation too) holds for all later printing of the run.
#include <QStringList>

class QPrinter;

namespace pm {

QPrinter& runprinter();
// Installs QPrintDialog on the run's printer as the printer set-up dialog of the shared dialogs.
void installeerprinterdialoog();
// False, after "Printing not allowed", while the current profile forbids printing.
bool printentoegestaan();
// The lines on the run's printer, laid out by paginaopmaak with the header on every page.
void druktekst(const QStringList& regels);

} // namespace pm
