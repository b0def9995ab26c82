/*
 * Edits a working copy of a variable list in a grid and records in herbouwen whether its rows or
 * types changed. The caller fills variabelen and then calls prepareform, which attaches the list
 * to the grid; the grid's callbacks then draw from that list and write names and comments straight
 * into it. A type is changed in a second dialog that gets its own copy of one variable, swapped in
 * on OK. Grid rows count from 1 below the heading and list items from 0, hence row - 1. OK passes
 * through done, which keeps the window open while the list fails its check.
 */
#include "datawindow/gui/ontwerpform.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/lgrid.h"
#include "core/help.h"
#include "datawindow/gui/printeropzetform.h"
#include "core/language.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/ontwerpvarform.h"
#include "datawindow/variabelenopzet.h"

namespace pm {

TontwerpForm::TontwerpForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Set-up of file"));
    setProperty("helpcontext", 1700);
    resize(858, 558);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    Panel1 = new QWidget(this);
    auto* balk = new QHBoxLayout(Panel1);
    BitBtn2 = new QPushButton(QStringLiteral("Insert"), Panel1);
    BitBtn2->setToolTip(QStringLiteral("Insert variable       Ins"));
    BitBtn3 = new QPushButton(QStringLiteral("Delete"), Panel1);
    BitBtn3->setToolTip(QStringLiteral("Delete variable         Ctrl Del"));
    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setArrowType(Qt::DownArrow);
    SpeedButton1->setToolTip(QStringLiteral("Omlaag"));
    SpeedButton2 = new QToolButton(Panel1);
    SpeedButton2->setArrowType(Qt::UpArrow);
    SpeedButton2->setToolTip(QStringLiteral("Omhoog"));
    BitBtn4 = new QPushButton(QStringLiteral("Output"), Panel1);
    BitBtn4->setToolTip(QStringLiteral("Print set-up file"));
    HelpBtn = new QPushButton(QStringLiteral("Help"), Panel1);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), Panel1);
    OKBtn = new QPushButton(QStringLiteral("OK"), Panel1);
    balk->addWidget(BitBtn2);
    balk->addWidget(BitBtn3);
    balk->addWidget(SpeedButton1);
    balk->addWidget(SpeedButton2);
    balk->addWidget(BitBtn4);
    balk->addStretch();
    for (QPushButton* b : {HelpBtn, CancelBtn, OKBtn})
        balk->addWidget(b);
    // QDialog lets Enter press an auto-default button; with that off here and for Button3, Enter
    // in the grid cannot insert a row or close the window.
    for (QPushButton* b : {BitBtn2, BitBtn3, BitBtn4, HelpBtn, CancelBtn, OKBtn})
        b->setAutoDefault(false);
    lay->addWidget(Panel1);

    ListGrid1 = new TListGrid(this);
    ListGrid1->setColCount(4);
    ListGrid1->setFixedCols(1);
    ListGrid1->setColWidth(0, 50);
    ListGrid1->setColWidth(1, 200);
    ListGrid1->setColWidth(2, 160);
    ListGrid1->setOptions(TListGrid::goEditing | TListGrid::goRowMoving);
    lay->addWidget(ListGrid1, 1);
    // The comment column takes what the grid's own width leaves.
    ListGrid1->viewport()->installEventFilter(this);
    // A child of the viewport, so that plaatsknop can place it with the rectangle CellRect gives
    // for the type cell.
    Button3 = new QPushButton(QStringLiteral("Change"), ListGrid1->viewport());
    Button3->setAutoDefault(false);
    Button3->hide();

    variabeleform = new Tontwerpvarform(this);

    // The callbacks are installed before there is a list, so those that use it test variabelen as
    // well as the row.
    ListGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, QPainter& p) { ListGrid1DrawCell(c, r, rect, p); };
    ListGrid1->OnSelectCell = [this](int c, int r) { return ListGrid1SelectCell(c, r); };
    ListGrid1->OnGetEditText = [this](int c, int r) {
        if (!variabelen || r < 1 || r > variabelen->Count())
            return QString();
        const tvariabele& v = (*variabelen)[r - 1];
        return c == 1 ? v.naam : c == 3 ? v.omschrijving : QString();
    };
    // Writes only while schrijven is 1, which lets wissel shut out edits during an exchange.
    // Columns 1 and 3 have a target; text for another column is dropped.
    const auto zet = [this](int c, int r, const QString& t) {
        if (!variabelen || schrijven != 1 || r < 1 || r > variabelen->Count())
            return;
        tvariabele& v = (*variabelen)[r - 1];
        if (c == 1)
            v.naam = t;
        else if (c == 3)
            v.omschrijving = t;
    };
    ListGrid1->OnSetEditText = zet;
    ListGrid1->onendedit = [this, zet](int c, int r, const QString& t) {
        zet(c, r, t);
        ListGrid1->geaccepteerd = 1;
    };
    // Row events count only once klaar_ is set, so attaching the list in prepareform is not taken
    // for a change by the user.
    const auto gewijzigd = [this] {
        if (klaar_)
            herbouwen = 1;
    };
    ListGrid1->oninsertregel = gewijzigd;
    ListGrid1->onverwijderregel = gewijzigd;
    ListGrid1->onrowschanged = gewijzigd;
    ListGrid1->onrowmoved = [this](int van, int naar) { wissel(van, naar); };
    connect(ListGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { ListGrid1TopLeftChanged(); });
    connect(ListGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { ListGrid1TopLeftChanged(); });

    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// Qt deletes the child widgets in the base-class destructor, after variabelen has gone, so the
// grid is parted from the list and from this filter first.
TontwerpForm::~TontwerpForm()
{
    ListGrid1->viewport()->removeEventFilter(this);
    ListGrid1->zetlijst(nullptr);
}

bool TontwerpForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListGrid1->viewport() && e->type() == QEvent::Resize)
        FormResize();
    return QDialog::eventFilter(o, e);
}

void TontwerpForm::prepareform(const QString& caption)
{
    if (!variabelen)
        variabelen = std::make_unique<tvarlist>();
    // Also needed on a second call, when klaar_ is still true from the first.
    klaar_ = false;
    // The grid needs a row to stand on and huidigevariabele an item to point to. The added
    // variable is new to the data, so herbouwen is set by hand while klaar_ holds the callbacks
    // off.
    if (variabelen->Count() == 0) {
        variabelen->voegnieuwitemtoe();
        herbouwen = 1;
    }
    ListGrid1->zetlijst(variabelen.get());
    ListGrid1->setCol(1);
    ListGrid1->setRow(1);
    huidigevariabele = &(*variabelen)[0];
    setWindowTitle(QStringLiteral("Set-up of file   ") + caption);
    FormResize();
    klaar_ = true;
    // Placed again from the event loop, when the pending layout work has had its turn and the type
    // cell has its final position.
    QTimer::singleShot(0, this, [this] { plaatsknop(); });
}

int TontwerpForm::rij() const
{
    return ListGrid1->Row();
}

void TontwerpForm::FormResize()
{
    // With a grid 858 wide, a frame of 1 and a scroll bar of 16 this gives 858 - 2 - 50 - 200 -
    // 160 - 16 - 8 = 422; a grid of 480 gives 44 and the column gets 60. The scroll bar's room is
    // reserved whether it shows or not, so the column keeps its width when the bar appears.
    const int rest = ListGrid1->width() - 2 * ListGrid1->frameWidth() - ListGrid1->ColWidth(0) -
                     ListGrid1->ColWidth(1) - ListGrid1->ColWidth(2) -
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 8;
    ListGrid1->setColWidth(3, std::max(60, rest));
    plaatsknop();
}

void TontwerpForm::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    FormResize();
}

void TontwerpForm::ListGrid1DrawCell(int col, int row, const QRect& rect, QPainter& p)
{
    if (row == 0) {
        static const QString koppen[] = {QString(), QStringLiteral("Variable"), QStringLiteral("Type"),
                                         QStringLiteral("Comment")};
        p.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, koppen[std::clamp(col, 0, 3)]);
        return;
    }
    if (col == 0) {
        p.drawText(QRect(rect.left(), rect.top(), std::min(rect.width(), 120), rect.height()),
                   Qt::AlignCenter | Qt::TextSingleLine, QString::number(row));
        return;
    }
    if (!variabelen || row > variabelen->Count())
        return;
    const tvariabele& v = (*variabelen)[row - 1];
    QString t;
    if (col == 2) {
        // Drawn as a button: the type is changed through "Change" only.
        p.fillRect(rect, QColor(0xE6, 0xE6, 0xE6));
        p.setPen(Qt::white);
        p.drawLine(rect.topLeft(), rect.topRight());
        p.setPen(Qt::black);
        p.drawLine(rect.topRight(), rect.bottomRight());
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        t = soortnamen[static_cast<std::size_t>(soortindex(v.soort))];
    } else {
        t = col == 1 ? v.naam : v.omschrijving;
    }
    p.drawText(rect.adjusted(5, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t);
}

bool TontwerpForm::ListGrid1SelectCell(int col, int row)
{
    // The type column loses goEditing, so no text editor opens there; rows can be moved from any
    // column.
    const unsigned opties = TListGrid::goRowMoving | (col == 2 ? 0u : unsigned(TListGrid::goEditing));
    ListGrid1->setOptions(opties);
    if (variabelen && row >= 1 && row <= variabelen->Count())
        huidigevariabele = &(*variabelen)[row - 1];
    // plaatsknop reads the grid's own current row, not the row passed here, so it waits until the
    // grid has finished the selection.
    QTimer::singleShot(0, this, [this] { plaatsknop(); });
    return true;
}

void TontwerpForm::ListGrid1TopLeftChanged()
{
    plaatsknop();
}

void TontwerpForm::plaatsknop()
{
    typecel = ListGrid1->CellRect(2, ListGrid1->Row());
    // Without a rectangle for the type cell there is no place for the button.
    if (typecel.isNull()) {
        Button3->hide();
        return;
    }
    const int h = std::min(typecel.height() - 4, Button3->sizeHint().height());
    const int w = Button3->sizeHint().width();
    // QRect::right() is the last pixel inside, hence the + 1: a cell from 250 with width 160 has
    // right() 409, and a button of 75 starts at 335 and ends on 409 too. The height is the smaller
    // of the cell less 4 and the button's own, but at least 12.
    Button3->setGeometry(typecel.right() + 1 - w, typecel.top() + 3, w, std::max(12, h));
    Button3->show();
    Button3->raise();
}

void TontwerpForm::BitBtn2Click()
{
    // The list is changed by the grid; herbouwen follows from the oninsertregel callback.
    ListGrid1->voegregelin(rij());
}

void TontwerpForm::BitBtn3Click()
{
    ListGrid1->verwijderregel(rij());
    // The old pointer referred to the deleted variable. It now follows the current row, or becomes
    // null when that row lies past the end.
    huidigevariabele = variabelen && rij() <= variabelen->Count() ? &(*variabelen)[rij() - 1] : nullptr;
}

// Exchanges two variables by grid row, so wissel(3, 4) swaps items 2 and 3. Equal rows or rows
// outside the list are ignored, which leaves herbouwen alone.
void TontwerpForm::wissel(int van, int naar)
{
    if (!variabelen || van == naar || van < 1 || naar < 1 || van > variabelen->Count() || naar > variabelen->Count())
        return;
    schrijven = 0;
    variabelen->Exchange(van - 1, naar - 1);
    herbouwen = 1;
    ListGrid1->viewport()->update();
    schrijven = 1;
}

void TontwerpForm::SpeedButton1Click()
{
    const int r = rij();
    if (!variabelen || r >= variabelen->Count())
        return;
    wissel(r, r + 1);
    // The selection moves along, so repeated clicks carry the same variable further down.
    ListGrid1->setRow(r + 1);
}

void TontwerpForm::SpeedButton2Click()
{
    const int r = rij();
    if (!variabelen || r <= 1)
        return;
    wissel(r, r - 1);
    ListGrid1->setRow(r - 1);
}

void TontwerpForm::Button3Click()
{
    const int r = rij();
    if (!variabelen || r < 1 || r > variabelen->Count())
        return;
    // Ends a running cell edit before the copy is made, so that the copy has the newest name and
    // comment.
    ListGrid1->bevestig();
    tvariabele& oud = (*variabelen)[r - 1];
    std::unique_ptr<tvariabele> kopie = tvariabele::createcopy(oud);
    // The copy may replace oud in the list, so it must keep the same link to the data set's
    // variable.
    kopie->origineel = oud.origineel;
    variabeleform->variabele = kopie.get();
    variabeleform->OKBtn->setEnabled(true);
    variabeleform->prepareform();
    const bool ok = variabeleform->exec() == mrOk;
    // The dialog only borrows the copy, which is moved into the list or freed on return, so its
    // pointer is cleared on both paths.
    variabeleform->variabele = nullptr;
    if (!ok)
        return;
    if (variabeleform->typegewijzigd)
        herbouwen = 1;
    // The grid is detached while the list is one item short. After Delete the reference oud is
    // dead; huidigevariabele takes the address of the inserted copy.
    ListGrid1->zetlijst(nullptr);
    variabelen->Delete(r - 1);
    huidigevariabele = &variabelen->Insert(r - 1, std::move(kopie));
    ListGrid1->zetlijst(variabelen.get());
    ListGrid1->setRow(r);
    ListGrid1->viewport()->update();
}

void TontwerpForm::BitBtn4Click()
{
    Tprinteropzetform f(this);
    f.variabelen = variabelen.get();
    f.prepareform();
    f.exec();
}

void TontwerpForm::HelpBtnClick()
{
    toonhulp(1700);
}

// QDialog's accept and reject both end here. Returning without the base call leaves exec running,
// while Cancel skips the check and closes.
void TontwerpForm::done(int r)
{
    if (r == mrOk && variabelen) {
        // Text still in the cell editor has to be in the list before the check reads it.
        ListGrid1->bevestig();
        const QString fout = controleeropzet(*variabelen);
        if (!fout.isEmpty()) {
            melding(fout, QString(), mtWarning, mbOK);
            return;
        }
    }
    QDialog::done(r);
}

} // namespace pm
