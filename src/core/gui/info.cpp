/*
 * Builds the about box in code and shows it modally. The constructor makes the widgets, lays them
 * out and names them, and calls FormCreate last to fill in the texts; toonover does the whole
 * round for a caller. The visible content sits on the second page of Notebook1, with the button
 * below the pages.
 */
#include "core/gui/info.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/gui/modaal.h"

namespace pm {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Info"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* lay = new QVBoxLayout(this);
    Notebook1 = new QStackedWidget(this);
    // It takes index 0, which makes the extra page number 1, the one FormCreate selects.
    Notebook1->addWidget(new QWidget(Notebook1)); // first page, never shown
    auto* extra = new QWidget(Notebook1);
    extra->setObjectName(QStringLiteral("extra"));
    Notebook1->addWidget(extra);
    lay->addWidget(Notebook1);

    auto* pagina = new QVBoxLayout(extra);
    ProgramIcon = new QLabel(extra);
    ProductName = new QLabel(extra);
    Version = new QLabel(extra);
    Maker = new QLabel(extra);
    Comments = new QLabel(extra);
    GroupBox1 = new QGroupBox(extra);
    Label7 = new QLabel(GroupBox1);
    (new QVBoxLayout(GroupBox1))->addWidget(Label7);
    // Starts from the label's own font, so the family stays the same: 9 points becomes 13 points
    // bold.
    QFont naamfont = ProductName->font();
    naamfont.setBold(true);
    naamfont.setPointSize(naamfont.pointSize() + 4);
    ProductName->setFont(naamfont);
    for (QWidget* w :
         {static_cast<QWidget*>(ProgramIcon), static_cast<QWidget*>(ProductName), static_cast<QWidget*>(Version),
          static_cast<QWidget*>(Maker), static_cast<QWidget*>(Comments), static_cast<QWidget*>(GroupBox1)})
        pagina->addWidget(w);

    OKButton = new QPushButton(this);
    OKButton->setDefault(true);
    lay->addWidget(OKButton, 0, Qt::AlignHCenter);

    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProductName->setObjectName(QStringLiteral("ProductName"));
    Version->setObjectName(QStringLiteral("Version"));
    Comments->setObjectName(QStringLiteral("Comments"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label7->setObjectName(QStringLiteral("Label7"));
    OKButton->setObjectName(QStringLiteral("OKButton"));

    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    // Has to come last: FormCreate writes through the label, page and button pointers, which hold
    // nothing usable until the lines above have set them.
    FormCreate();
}

void TAboutBox::FormCreate()
{
    OKButton->setText(QStringLiteral("Close"));
    GroupBox1->setTitle(QStringLiteral("Preferred system"));
    const QIcon icoon = QApplication::windowIcon();
    // Without a window icon the label stays empty but keeps its place in the layout.
    if (!icoon.isNull())
        ProgramIcon->setPixmap(icoon.pixmap(32, 32));
    Label7->setText(QStringLiteral("- Windows XP, Vista, Windows 7") + QChar('\n') +
                    QStringLiteral("- Screen resolution 1024 *768"));
    Notebook1->setCurrentIndex(1);
    Maker->setText(QStringLiteral("Statistics and probability for schools"));
    Version->setText(QStringLiteral("Beta versie 1.0"));
    ProductName->setText(QStringLiteral("Pellimor"));
    Comments->clear();
}

void TAboutBox::OKButtonClick()
{
    // Closes the dialog with the result Accepted; the box itself lives on, as toonover holds it on
    // the stack.
    accept();
}

void toonover()
{
    TAboutBox box;
    toonmodaal(box);
}

} // namespace pm
