/*
 * Keeps a picture together with the rectangle of it that counts, and offers that cut-out for
 * output. The preview, Print, Copy and Save fetch it through uitvoer(), so they work on the same
 * pixels. zetbeeld supplies both and then enables the buttons that need a picture.
 */
#include "core/gui/uitvoerbeeld.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/tekenen.h"

namespace pm {

void toonuitvoerbeeld(const QImage& beeld)
{
    // The window lives on the stack; exec blocks until it closes, so the picture is held just that
    // long.
    Tprintbmpform venster;
    venster.zetbeeld(beeld, QRect(0, 0, beeld.width(), beeld.height()));
    venster.exec();
}

Tprintbmpform::Tprintbmpform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Output"));
    Image1 = new QLabel(this);
    auto* vlak = new QScrollArea(this);
    vlak->setWidget(Image1);
    vlak->setWidgetResizable(true);
    PrintBtn = new QPushButton(QStringLiteral("Print"), this);
    CopyBtn = new QPushButton(QStringLiteral("Copy"), this);
    SaveBtn = new QPushButton(QStringLiteral("Save"), this);
    CloseBtn = new QPushButton(QStringLiteral("Close"), this);
    auto* knoppen = new QHBoxLayout;
    for (QPushButton* b : {PrintBtn, CopyBtn, SaveBtn, CloseBtn})
        knoppen->addWidget(b);
    auto* geheel = new QVBoxLayout(this);
    geheel->addWidget(vlak);
    geheel->addLayout(knoppen);
    connect(PrintBtn, &QPushButton::clicked, this, &Tprintbmpform::PrintBtnClick);
    connect(CopyBtn, &QPushButton::clicked, this, &Tprintbmpform::CopyBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &Tprintbmpform::SaveBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    // metbeeld_ is still false here, so Print, Copy and Save start disabled.
    zetknoppen();
    resize(640, 480);
}

void Tprintbmpform::zetbeeld(const QImage& beeld, const QRect& bron)
{
    beeld_ = beeld;
    // Clipping keeps uitvoer() from padding the copy with pixels outside the picture.
    bron_ = bron.intersected(beeld.rect());
    metbeeld_ = !beeld.isNull();
    Image1->setPixmap(QPixmap::fromImage(uitvoer()));
    zetknoppen();
}

void Tprintbmpform::zetknoppen()
{
    for (QPushButton* b : {PrintBtn, CopyBtn, SaveBtn})
        b->setEnabled(metbeeld_);
}

void Tprintbmpform::PrintBtnClick()
{
    QPrinter printer;
    QPrintDialog dialoog(&printer, this);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    QPainter p(&printer);
    const QImage beeld = uitvoer();
    const QRect pagina = p.viewport();
    QSize maat = beeld.size();
    // Fits the picture to the page without distortion: 600 by 300 on a page of 3000 by 4000
    // becomes 3000 by 1500, drawn from the top left corner.
    maat.scale(pagina.size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(pagina.topLeft(), maat), beeld);
}

void Tprintbmpform::CopyBtnClick()
{
    const QImage beeld = uitvoer();
    kopieerbeeld(beeld, beeld.width(), beeld.height(), false);
}

void Tprintbmpform::SaveBtnClick()
{
    const QImage beeld = uitvoer();
    // The last argument is the one difference from CopyBtnClick.
    kopieerbeeld(beeld, beeld.width(), beeld.height(), true);
}

} // namespace pm
