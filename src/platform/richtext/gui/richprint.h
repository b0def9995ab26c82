#pragma once
// Printing a rich-text document: to a printer, to a PDF file, and through the preview dialog.
// The document is laid out on a copy, so the shown document keeps its own page size.
#include <QString>
#include <QTextDocument>

#include <memory>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace pm {

void printRichDocument(const QTextDocument& doc, QPrinter& printer);
// False with a reason when the file cannot be written.
bool printRichDocumentToPdf(const QTextDocument& doc, const QString& path, QString* error = nullptr);
// The preview dialog of the document, not yet shown; the document must outlive it.
std::unique_ptr<QPrintPreviewDialog> makeRichPreview(const QTextDocument& doc, const QString& title,
                                                     QWidget* parent = nullptr);
// Shows the preview dialog, from which the user may print; returns its modal result.
int previewRichDocument(const QTextDocument& doc, const QString& title, QWidget* parent = nullptr);

} // namespace pm
