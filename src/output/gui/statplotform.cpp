/*
 * Builds the chart window and passes its buttons on to the chart, the printer, the clipboard, Word
 * and help. The constructor makes an empty chart; once it has been filled, showEvent decides from
 * the chart whether the paging buttons are shown and which can be used. The steps that can change
 * the page or the paging call setbuttons again, because the buttons do not follow the chart by
 * themselves. Closing runs through done, which empties the variable list and lets the base class
 * put away the lesson pane.
 */
#include "output/gui/statplotform.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "core/bestandsdialogen.h"
#include "core/help.h"
#include "core/taal.h"
#include "output/gui/drukker.h"
#include "output/woordform.h"
#include "platform/chart/gui/charteditor.h"
#include "platform/chart/gui/chartwidget.h"

namespace pm {

namespace {
QToolButton* knop(QWidget* ouder, QStyle::StandardPixmap plaatje, const QString& hint)
{
    auto* b = new QToolButton(ouder);
    b->setIcon(ouder->style()->standardIcon(plaatje));
    b->setToolTip(hint);
    // The button has only an icon, so the hint also serves as its name for screen readers.
    b->setAccessibleName(hint);
    return b;
}
} // namespace

Tstatplotform::Tstatplotform(QWidget* parent) : TshoweditForm(parent)
{
    setWindowTitle(QStringLiteral("Data plot"));
    Panel1 = new QWidget(this);
    auto* balk = new QHBoxLayout(Panel1);
    balk->setContentsMargins(4, 4, 4, 4);
    Button2 = new QPushButton(QStringLiteral("Edit"), Panel1);
    ButtonPrevious = new QPushButton(QStringLiteral("&Vorige"), Panel1);
    ButtonNext = new QPushButton(QStringLiteral("&Volgende"), Panel1);
    BitBtn4 = knop(Panel1, QStyle::SP_FileDialogContentsView, QStringLiteral("Output"));
    BitBtn7 = knop(Panel1, QStyle::SP_FileDialogDetailedView, QStringLiteral("Clipboard"));
    BitBtn1 = knop(Panel1, QStyle::SP_FileIcon, QStringLiteral("Word"));
    HelpBtn = knop(Panel1, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    OKBtn = knop(Panel1, QStyle::SP_DialogCloseButton, QStringLiteral("Close"));
    editorbutton = new QToolButton(Panel1);
    editorbutton->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    editorbutton->setToolTip(QStringLiteral("Assignment"));
    for (QPushButton* b : {Button2, ButtonPrevious, ButtonNext}) {
        // A push button in a QDialog is auto-default, so Enter would otherwise press one of these.
        b->setAutoDefault(false);
        balk->addWidget(b);
    }
    balk->addSpacing(8);
    for (QToolButton* b : {BitBtn4, BitBtn7, BitBtn1, HelpBtn, OKBtn, editorbutton})
        balk->addWidget(b);
    balk->addStretch();

    Chart1 = new ChartWidget(this);
    Chart& c = Chart1->chart();
    c.setBackWallColor(Qt::white);
    c.setTitleLines({});
    c.setTitleFontPixels(19);

    auto* geheel = new QVBoxLayout(this);
    geheel->setContentsMargins(0, 0, 0, 0);
    geheel->setSpacing(0);
    geheel->addWidget(Panel1);
    geheel->addWidget(Chart1, 1);

    connect(Button2, &QPushButton::clicked, this, &Tstatplotform::Button2Click);
    connect(ButtonPrevious, &QPushButton::clicked, this, &Tstatplotform::ButtonPreviousClick);
    connect(ButtonNext, &QPushButton::clicked, this, &Tstatplotform::ButtonNextClick);
    connect(BitBtn4, &QToolButton::clicked, this, &Tstatplotform::BitBtn4Click);
    connect(BitBtn7, &QToolButton::clicked, this, &Tstatplotform::BitBtn7Click);
    connect(BitBtn1, &QToolButton::clicked, this, &Tstatplotform::BitBtn1Click);
    connect(HelpBtn, &QToolButton::clicked, this, &Tstatplotform::HelpBtnClick);
    connect(OKBtn, &QToolButton::clicked, this, &Tstatplotform::OKBtnClick);
    // Only after editorbutton exists: this makes it a toggle and hides it when there is no
    // assignment.
    koppeleditorknoppen(editorbutton);
    resize(760, 560);
}

void Tstatplotform::showEvent(QShowEvent* e)
{
    TshoweditForm::showEvent(e);
    if (!e->spontaneous()) {
        FormActivate();
        setbuttons();
    }
}

void Tstatplotform::FormActivate()
{
    // Below 1 the chart is not split into pages and both buttons disappear.
    const bool paginas = Chart1->chart().maxPointsPerPage() >= 1;
    ButtonPrevious->setVisible(paginas);
    ButtonNext->setVisible(paginas);
}

void Tstatplotform::setbuttons()
{
    const Chart& c = Chart1->chart();
    // Pages count from 1: on page 3 of 3 Previous works and Next does not, and with a single page
    // neither does.
    ButtonPrevious->setEnabled(c.page() > 1);
    ButtonNext->setEnabled(c.pageCount() > c.page());
}

void Tstatplotform::ButtonNextClick()
{
    Chart1->chart().nextPage();
    setbuttons();
}

void Tstatplotform::ButtonPreviousClick()
{
    Chart1->chart().previousPage();
    setbuttons();
}

void Tstatplotform::Button2Click()
{
    // The chart layer draws only the left and bottom axes, so there are no top and right ones to
    // attach series to, and no further display settings are changed for the editor.
    const bool verplaatst = !isMaximized();
    // The place is read before the window moves to the screen's corner, so that it can be put back
    // afterwards; a maximised window stays where it is.
    const QPoint plek = pos();
    if (verplaatst) {
        const QScreen* s = screen();
        move(s ? s->availableGeometry().topLeft() : QPoint(0, 0));
    }
    {
        // The block destroys the editor before the window moves back.
        ChartEditor editor(Chart1->chart(), this);
        editor.exec();
    }
    if (verplaatst)
        move(plek);
    FormActivate();
    setbuttons();
}

void Tstatplotform::BitBtn4Click()
{
    QPrinter& printer = runprinter();
    std::unique_ptr<QPrintPreviewDialog> voorbeeld(createChartPrintPreview(Chart1->chart(), this, &printer));
    QPrintPreviewDialog* d = voorbeeld.get();
    // The preview always opens; its print button asks the profile first.
    for (QAction* a : d->findChildren<QAction*>()) {
        if (a->text() != QLatin1String("Print"))
            continue;
        // Drops the dialog's own print handling from this action; otherwise a job could run
        // without the profile's permission, next to the handler below.
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, d, [this, d, &printer] {
            if (!printentoegestaan())
                return;
            QPrintDialog keuze(&printer, d);
            // Cancelling the print dialog returns to the preview, while a print closes it through
            // accept.
            if (keuze.exec() != QDialog::Accepted)
                return;
            printChart(Chart1->chart(), printer);
            d->accept();
        });
    }
    d->exec();
}

void Tstatplotform::BitBtn7Click()
{
    Chart1->copyToClipboard();
}

void Tstatplotform::BitBtn1Click()
{
    if (!woordform)
        return;
    woordform->plaatjenaarword(Chart1->picture());
}

void Tstatplotform::Button1Click()
{
    QString naam;
    if (!bewaarbestandsdialoog(naam, QStringLiteral("png"),
                               QStringLiteral("PNG picture|*.png|Bitmap|*.bmp|JPEG picture|*.jpg"), true))
        return;
    QString fout;
    // The picture takes the size of the chart on screen, and fout carries the reason to the
    // message when saving fails.
    if (!Chart1->chart().saveImage(naam, Chart1->size(), &fout))
        melding(fout, QString(), mtError, mbOK);
}

void Tstatplotform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

void Tstatplotform::OKBtnClick()
{
    close();
}

void Tstatplotform::FormClose()
{
    variabelen.clear();
    TshoweditForm::FormClose();
}

void Tstatplotform::done(int result)
{
    // FormClose is not virtual, so this class needs its own done to reach its own version. It then
    // calls QDialog::done directly, because TshoweditForm::done would run the base FormClose a
    // second time.
    FormClose();
    QDialog::done(result);
}

} // namespace pm
