#include "core/gui/uitvoerbeeld.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/taal.h"

namespace pm {

namespace {
tbewaarvraag& bewaarvraag()
{
    static tbewaarvraag vraag;
    return vraag;
}

// Stand-in for the shared save dialog.
bool bewaardialoog(QString& naam)
{
    naam = QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Save"), QString(),
                                        QStringLiteral("Bitmap (*.bmp)"));
    return !naam.isEmpty();
}

bool bewaarbmp(const QImage& beeld, const QString& naam)
{
    QSaveFile bestand(naam);
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    if (!beeld.save(&bestand, "BMP")) {
        bestand.cancelWriting();
        return false;
    }
    return bestand.commit();
}
} // namespace

tbewaarvraag zetbewaarvraag(tbewaarvraag vraag)
{
    tbewaarvraag vorige = std::move(bewaarvraag());
    bewaarvraag() = std::move(vraag);
    return vorige;
}

void kopieerbeeld(const QImage& bron, int breedte, int hoogte, bool naarbestand)
{
    QString naam;
    if (naarbestand) {
        const bool gekozen = bewaarvraag() ? bewaarvraag()(naam) : bewaardialoog(naam);
        if (!gekozen)
            return;
    }
    const QImage beeld = bron.copy(0, 0, breedte, hoogte);
    if (!naarbestand) {
        QGuiApplication::clipboard()->setImage(beeld);
        return;
    }
    if (!bewaarbmp(beeld, naam))
        melding(QStringLiteral("The picture could not be saved as ") + naam, QString(), mtError, mbOK);
}

void toonuitvoerbeeld(const QImage& beeld)
{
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
    zetknoppen();
    resize(640, 480);
}

void Tprintbmpform::zetbeeld(const QImage& beeld, const QRect& bron)
{
    beeld_ = beeld;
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
    kopieerbeeld(beeld, beeld.width(), beeld.height(), true);
}

} // namespace pm
