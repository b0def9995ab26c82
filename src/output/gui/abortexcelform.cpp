/*
 * Shows a small dialog during a transfer and turns its button or Escape into a flag. The
 * constructor hands zetonderbreekvenster a callback that shows and hides the dialog, and the click
 * only sets excelonderbreken.
 */
#include "output/gui/abortexcelform.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "output/woordform.h"

namespace pm {

Tabortexcelform* abortexcelform = nullptr;

Tabortexcelform::Tabortexcelform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("abortexcelform"));
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    auto* laag = new QVBoxLayout(this);
    laag->addWidget(BitBtn1);
    resize(220, 80);
    connect(BitBtn1, &QPushButton::clicked, this, &Tabortexcelform::BitBtn1Click);
    FormCreate();
    // The first instance keeps the global pointer; a later one still replaces the callback.
    if (!abortexcelform)
        abortexcelform = this;
    zetonderbreekvenster([this](bool zichtbaar) {
        if (zichtbaar) {
            setWindowModality(Qt::ApplicationModal);
            show();
        } else {
            hide();
        }
    });
}

Tabortexcelform::~Tabortexcelform()
{
    // The callback holds this, so it must be gone before the object is.
    zetonderbreekvenster(nullptr);
    if (abortexcelform == this)
        abortexcelform = nullptr;
}

void Tabortexcelform::FormCreate()
{
    setWindowTitle(QStringLiteral("Transfer to Excel"));
    BitBtn1->setText(QStringLiteral("Interrupt"));
}

void Tabortexcelform::reject()
{
    BitBtn1Click();
}

void Tabortexcelform::BitBtn1Click()
{
    // The window stays up here; hiding it is left to the callback.
    excelonderbreken = true;
}

} // namespace pm
