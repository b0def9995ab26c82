/*
 * Lays out a private copy of a document for a printer's page size and draws it page by page, with
 * paragraph borders and a page number. The PDF export and the preview dialog both end in the same
 * printing routine, which returns nothing, so the PDF export judges success by the size of the
 * file.
 */
#include "platform/richtext/gui/richprint.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPainter>
#include <QTextFrame>
#include "platform/richtext/richcontrolpaint.h"
#include "platform/richtext/richdocument.h"
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

namespace pm {

void printRichDocument(const QTextDocument& doc, QPrinter& printer)
{
    // The clone has its own layout, so the paint device and page size set below never reach the
    // shown document.
    std::unique_ptr<QTextDocument> paged(doc.clone());
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    QAbstractTextDocumentLayout* layout = paged->documentLayout();
    layout->setPaintDevice(&printer);
    registerControlPainter(*paged);
    const int dpi = printer.logicalDpiY();
    // In printer pixels, for placing the page number only: at 600 dpi it is about 472, while the
    // same 2 cm in the frame format below is about 75.6.
    const double margin = 2 / 2.54 * dpi; // 2 cm, as Qt's own document printing
    QTextFrameFormat root = paged->rootFrame()->frameFormat();
    // Frame lengths are 96-dpi pixels that the layout scales to the printer; a margin in printer
    // pixels would push the text off every page.
    root.setMargin(2 / 2.54 * 96);
    paged->rootFrame()->setFrameFormat(root);
    const QSizeF page(printer.width(), printer.height());
    paged->setPageSize(page);

    const QFontMetricsF metrics(paged->defaultFont(), &printer);
    const int pages = paged->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            printer.newPage();
        // Pages lie below one another in document coordinates: with a page height of 1000, the
        // third page is the band from 2000 to 3000, moved up by 2000 to the paper's origin.
        const QRectF view(0, i * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = view;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        layout->draw(&painter, ctx);
        painter.setClipRect(view);
        drawParagraphBorders(painter, *paged, view);
        painter.restore();
        // After the restore the painter is back in page coordinates without the clip, so the
        // number can stand in the bottom margin, right-aligned to the text edge.
        painter.setFont(paged->defaultFont());
        const QString number = QString::number(i + 1);
        painter.drawText(QPointF(page.width() - margin - metrics.horizontalAdvance(number),
                                 page.height() - margin + metrics.ascent() + 5 * dpi / 72.0),
                         number);
    }
}

bool printRichDocumentToPdf(const QTextDocument& doc, const QString& path, QString* error)
{
    {
        // Opening for writing creates or empties the file, so a size of zero after printing means
        // that nothing was written, even where an older PDF stood. The scope closes the probe
        // before the printer opens the same path.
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
    // The preview can ask for its pages again, for instance after a change of orientation; each
    // request lays the document out anew for the printer it gets.
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [&doc](QPrinter* p) { printRichDocument(doc, *p); });
    return dialog;
}

int previewRichDocument(const QTextDocument& doc, const QString& title, QWidget* parent)
{
    return makeRichPreview(doc, title, parent)->exec();
}

} // namespace pm
