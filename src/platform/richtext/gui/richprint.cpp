#include "platform/richtext/gui/richprint.h"

#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

namespace pm {

void printRichDocument(const QTextDocument& doc, QPrinter& printer)
{
    std::unique_ptr<QTextDocument> copy(doc.clone());
    copy->print(&printer);
}

bool printRichDocumentToPdf(const QTextDocument& doc, const QString& path, QString* error)
{
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            if (error)
                *error = probe.errorString();
            return false;
        }
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(QFileInfo(path).fileName());
    printRichDocument(doc, printer);
    if (QFileInfo(path).size() == 0) {
        if (error)
            *error = QStringLiteral("Nothing was written.");
        return false;
    }
    return true;
}

std::unique_ptr<QPrintPreviewDialog> makeRichPreview(const QTextDocument& doc, const QString& title, QWidget* parent)
{
    // The dialog's own printer (owned by the dialog) receives the pages.
    auto dialog = std::make_unique<QPrintPreviewDialog>(parent);
    dialog->printer()->setDocName(title);
    dialog->setWindowTitle(title);
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [&doc](QPrinter* p) { printRichDocument(doc, *p); });
    return dialog;
}

int previewRichDocument(const QTextDocument& doc, const QString& title, QWidget* parent)
{
    return makeRichPreview(doc, title, parent)->exec();
}

} // namespace pm
