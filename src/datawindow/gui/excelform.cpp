/*
 * Lets the user load a spreadsheet, set the type of each column and order its labels, and builds a
 * data set from that. A change of the file name loads the sheet into blad, from which vertaal
 * derives onderzoeken, one entry per grid row. The grid, the type box and the score list show and
 * change those entries, tied together by gekozenkolom, which counts from 1. The laden flag and the
 * signal blockers keep a refill from passing for a choice of the user. OK builds resultaat from
 * blad and onderzoeken before it closes the dialog.
 */
#include "datawindow/gui/excelform.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/help.h"
#include "core/language.h"
#include "core/setup.h"
#include "core/taal.h"
#include "output/woordform.h"
#include "platform/office/officedocument.h"

namespace pm {

Texcelform::Texcelform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Texcelform"));
    setWindowTitle(QStringLiteral("Import Excel file"));
    resize(560, 420);
    auto* hoofd = new QVBoxLayout(this);
    auto* bestand = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Excelfile"), this);
    LMDFileOpenEdit1 = new QLineEdit(this);
    bladerknop = new QToolButton(this);
    bladerknop->setText(QStringLiteral("..."));
    bestand->addWidget(Label1);
    bestand->addWidget(LMDFileOpenEdit1, 1);
    bestand->addWidget(bladerknop);
    hoofd->addLayout(bestand);

    auto* midden = new QHBoxLayout;
    DrawGrid1 = new QTableWidget(0, 2, this);
    DrawGrid1->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type")});
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DrawGrid1->setColumnWidth(0, 150);
    DrawGrid1->setColumnWidth(1, 140);
    DrawGrid1->setMinimumWidth(310);
    midden->addWidget(DrawGrid1, 1);
    // A child of the viewport, because visualRect gives the cell in viewport coordinates and the
    // box is laid over that cell.
    ComboBox1 = new QComboBox(DrawGrid1->viewport());
    // Each item carries its type code as data. The code looks items up by that data and not by
    // position, so their order may change freely.
    ComboBox1->addItem(QStringLiteral("Number"), int(soortNumber));
    ComboBox1->addItem(QStringLiteral("Labels"), int(soortLabel));
    ComboBox1->addItem(soortnamen[static_cast<std::size_t>(soortindex(soortText))], int(soortText));
    ComboBox1->addItem(QStringLiteral("Multiple-response"), int(soortMultiple));
    ComboBox1->addItem(QStringLiteral("Integer"), int(soortInteger));
    ComboBox1->hide();

    auto* lijst = new QVBoxLayout;
    Label2 = new QLabel(QStringLiteral("Given scores"), this);
    ListBox1 = new QListWidget(this);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setArrowType(Qt::UpArrow);
    SpeedButton3 = new QToolButton(this);
    SpeedButton3->setArrowType(Qt::DownArrow);
    auto* pijlen = new QVBoxLayout;
    pijlen->addWidget(SpeedButton2);
    pijlen->addWidget(SpeedButton3);
    pijlen->addStretch();
    auto* lijstrij = new QHBoxLayout;
    lijstrij->addWidget(ListBox1, 1);
    lijstrij->addLayout(pijlen);
    lijst->addWidget(Label2);
    lijst->addLayout(lijstrij, 1);
    midden->addLayout(lijst);
    hoofd->addLayout(midden, 1);

    auto* knoppen = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setEnabled(false);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    knoppen->addStretch();
    for (QPushButton* b : {OKBtn, HelpBtn, CancelBtn}) {
        // Otherwise Enter in the file name field would press one of these buttons.
        b->setAutoDefault(false);
        knoppen->addWidget(b);
    }
    hoofd->addLayout(knoppen);
    SpeedButton2->setEnabled(false);
    SpeedButton3->setEnabled(false);

    connect(LMDFileOpenEdit1, &QLineEdit::textChanged, this, &Texcelform::LMDFileOpenEdit1Change);
    connect(bladerknop, &QToolButton::clicked, this, &Texcelform::bladeren);
    // Both signals are needed: this one follows the keyboard, while cellClicked also reports a
    // click on the cell that is already current. A click that raises both does no harm, since the
    // second finds the column already chosen.
    connect(DrawGrid1, &QTableWidget::currentCellChanged, this,
            [this](int rij, int kolom, int, int) { DrawGrid1SelectCell(rij, kolom); });
    connect(DrawGrid1, &QTableWidget::cellClicked, this, &Texcelform::DrawGrid1SelectCell);
    connect(ComboBox1, &QComboBox::activated, this, &Texcelform::ComboBox1Change);
    connect(SpeedButton2, &QToolButton::clicked, this, &Texcelform::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Texcelform::SpeedButton3Click);
    connect(OKBtn, &QPushButton::clicked, this, &Texcelform::OKBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &Texcelform::HelpBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

Texcelform::~Texcelform() = default;

void Texcelform::bladeren()
{
    QString naam = LMDFileOpenEdit1->text();
    tbestandsvraag v;
    v.soort = tbestandsdialoog::openen;
    v.filter = QStringLiteral("Spreadsheets (*.xls, *.xlsx, *.ods)|*.xls;*.xlsx;*.ods|All files (*.*)|*.*");
    v.bestandmoetbestaan = true;
    v.mapmoetbestaan = true;
    // Setting the text fires textChanged, and that loads the file.
    if (bestandsdialoog(v, naam))
        LMDFileOpenEdit1->setText(naam);
}

void Texcelform::LMDFileOpenEdit1Change()
{
    const QString naam = LMDFileOpenEdit1->text();
    // Runs at each change of the text, so a half-typed path is passed over in silence and the
    // sheet loaded before stays in use.
    if (!QFileInfo(naam).isFile())
        return;
    // Read into a local first: when opening fails, blad and onderzoeken still hold the previous
    // sheet and still belong together.
    texcelblad nieuw;
    try {
        TwoordForm::openexcelfile(naam, nieuw.kolommen, nieuw.cellen);
    } catch (const OfficeError& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
        return;
    }
    blad = std::move(nieuw);
    vertaal();
    OKBtn->setEnabled(!onderzoeken.empty());
    if (onderzoeken.empty()) {
        melding(QStringLiteral("The sheet holds no cells to import."), QString(), mtWarning, mbOK);
        return;
    }
    DrawGrid1->setCurrentCell(0, 0);
    // Filled directly, because cell (0, 0) may already be current, and then setCurrentCell sends
    // no signal. vertaal has also set gekozenkolom to 1, so DrawGrid1SelectCell could take the old
    // list for the right one.
    vulmemo(1);
}

void Texcelform::vertaal()
{
    laden = true;
    // The pm:: is required: inside the class the plain name finds this method, which takes no
    // arguments.
    onderzoeken = pm::vertaal(blad);
    vulgrid();
    laden = false;
    gekozenkolom = 1;
    if (!onderzoeken.empty()) {
        const QSignalBlocker stil(ComboBox1);
        ComboBox1->setCurrentIndex(ComboBox1->findData(onderzoeken.front().gekozensoort));
    }
}

void Texcelform::vulgrid()
{
    // Changing the number of rows can move the current cell, which would otherwise call
    // DrawGrid1SelectCell halfway through the filling.
    const QSignalBlocker stil(DrawGrid1);
    DrawGrid1->setRowCount(static_cast<int>(onderzoeken.size()));
    for (int k = 0; k < static_cast<int>(onderzoeken.size()); ++k) {
        const Tpoll& p = onderzoeken[static_cast<std::size_t>(k)];
        const QString teksten[2] = {p.naam, soortnamen[static_cast<std::size_t>(soortindex(p.gekozensoort))]};
        for (int c = 0; c < 2; ++c) {
            auto* i = new QTableWidgetItem(teksten[c]);
            i->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so calling
            // vulgrid again leaks nothing.
            DrawGrid1->setItem(k, c, i);
        }
    }
}

void Texcelform::vulmemo(int kolom)
{
    ListBox1->clear();
    // Columns count from 1 here and entries from 0: kolom 3 shows onderzoeken[2]. Outside the
    // range the list just stays empty.
    if (kolom < 1 || kolom > static_cast<int>(onderzoeken.size()))
        return;
    const Tpoll& p = onderzoeken[static_cast<std::size_t>(kolom - 1)];
    ListBox1->addItems(pm::vulmemo(blad, p, kolom - 1));
    // Only labels and multiple-response have an order to set, so the arrows are off for the other
    // types.
    const bool volgorde = p.gekozensoort == soortLabel || p.gekozensoort == soortMultiple;
    SpeedButton2->setEnabled(volgorde);
    SpeedButton3->setEnabled(volgorde);
    Label2->setText(volgorde ? QStringLiteral("All possible scores") : QStringLiteral("All scores"));
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

void Texcelform::plaatstypebox(int rij)
{
    const QRect cel = DrawGrid1->visualRect(DrawGrid1->model()->index(rij, 1));
    // The box keeps at least its own preferred height, so in a low row it reaches over the row
    // below.
    ComboBox1->setGeometry(cel.x(), cel.y(), cel.width(), std::max(cel.height(), ComboBox1->sizeHint().height()));
}

void Texcelform::DrawGrid1SelectCell(int rij, int kolom)
{
    // A negative row arrives when the table has no current cell.
    if (laden || rij < 0 || rij >= static_cast<int>(onderzoeken.size()))
        return;
    if (kolom == 1) {
        const QSignalBlocker stil(ComboBox1);
        ComboBox1->setCurrentIndex(ComboBox1->findData(onderzoeken[static_cast<std::size_t>(rij)].gekozensoort));
        plaatstypebox(rij);
        ComboBox1->show();
        ComboBox1->raise();
    } else {
        ComboBox1->hide();
    }
    // Clicking the same column again leaves the list alone, so the score selected for the arrows
    // stays selected. For rij 2 the column is 3.
    if (gekozenkolom != rij + 1 || ListBox1->count() == 0) {
        gekozenkolom = rij + 1;
        vulmemo(gekozenkolom);
    }
}

void Texcelform::ComboBox1Change()
{
    if (gekozenkolom < 1 || gekozenkolom > static_cast<int>(onderzoeken.size()))
        return;
    onderzoeken[static_cast<std::size_t>(gekozenkolom - 1)].gekozensoort = ComboBox1->currentData().toInt();
    // The grid shows the name of the type, and the list and its arrows depend on it, so both are
    // renewed.
    vulgrid();
    vulmemo(gekozenkolom);
}

void Texcelform::wissel(int d)
{
    if (gekozenkolom < 1 || gekozenkolom > static_cast<int>(onderzoeken.size()))
        return;
    const int i = ListBox1->currentRow();
    // There is no range check here: i and i + d go in as they are, for example 0 and -1 for the
    // top row moved up. The rows below are used only after wisselvolgorde returns true, so it must
    // refuse positions that do not exist.
    if (!wisselvolgorde(onderzoeken[static_cast<std::size_t>(gekozenkolom - 1)], i, i + d))
        return;
    QListWidgetItem* a = ListBox1->item(i);
    QListWidgetItem* b = ListBox1->item(i + d);
    const QString t = a->text();
    a->setText(b->text());
    b->setText(t);
    // The selection moves along with the score, so pressing the arrow again moves the same one on:
    // from row 4 to 3, then to 2.
    ListBox1->setCurrentRow(i + d);
}

void Texcelform::SpeedButton2Click()
{
    wissel(-1);
}
void Texcelform::SpeedButton3Click()
{
    wissel(1);
}

void Texcelform::OKBtnClick()
{
    // Must come before accept, so that the result is ready when the dialog closes.
    resultaat = bouwdataset(blad, onderzoeken);
    accept();
}

void Texcelform::HelpBtnClick()
{
    toonhulp(800);
}

} // namespace pm
