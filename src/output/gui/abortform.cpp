/*
 * Offers a dialog that aborts a print run, and an adapter that drives a QPrinter and its QPainter
 * page by page. The dialog registers a show and hide callback through zetafdrukvenster, and its
 * button calls afbreekafdruk. The adapter needs begin before painting and ends the painter in
 * einde or afbreken.
 */
#include "output/gui/abortform.h"

#include <QPrinter>
#include <QPushButton>

namespace pm {

TAbortForm* AbortForm = nullptr;

TAbortForm::TAbortForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AbortForm"));
    QFont letter = font();
    letter.setPixelSize(13);
    setFont(letter);
    setFixedSize(267, 73);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(48, 16, 169, 33);
    connect(BitBtn1, &QPushButton::clicked, this, &TAbortForm::BitBtn1Click);
    FormCreate();
    if (!AbortForm)
        AbortForm = this;
    zetafdrukvenster([this](bool zichtbaar) {
        if (zichtbaar) {
            setWindowModality(Qt::ApplicationModal);
            show();
        } else {
            hide();
        }
    });
}

TAbortForm::~TAbortForm()
{
    // Removes the callback that captured this before the object goes.
    zetafdrukvenster(nullptr);
    if (AbortForm == this)
        AbortForm = nullptr;
}

void TAbortForm::FormCreate()
{
    setWindowTitle(QStringLiteral("Busy with printing"));
    BitBtn1->setText(QStringLiteral("Abort Printing"));
}

void TAbortForm::reject()
{
    // QDialog::reject is not called, so the window closes by the same path as the button.
    BitBtn1Click();
}

void TAbortForm::BitBtn1Click()
{
    afbreekafdruk();
    hide();
}

bool tqprinterpaginas::begin()
{
    return painter_.begin(&printer_);
}

bool tqprinterpaginas::nieuwepagina()
{
    return printer_.newPage();
}

bool tqprinterpaginas::einde()
{
    return painter_.end();
}

bool tqprinterpaginas::afbreken()
{
    // The PDF and CUPS engines refuse; the loop stops on its own flag all the same.
    const bool gelukt = printer_.abort();
    // Only an active painter is ended, as QPainter::end warns on an inactive one. The result
    // reported is that of the abort.
    if (painter_.isActive())
        painter_.end();
    return gelukt;
}

} // namespace pm
