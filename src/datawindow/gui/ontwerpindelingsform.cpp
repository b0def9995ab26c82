/*
 * Lets the user define the classes of a variable on two pages, one with count, start and width and
 * one with a list of bounds, working on the copy that zetindeling makes. prepareform comes after
 * zetindeling and fills the widgets from that copy. Edits on the first page go into indeling at
 * once and refresh the bounds text, while the rows of the second page stay in vrijerecords until
 * OK calls neemgrenzenover. The flags vullen_ and controleren_ keep the form's own changes of
 * value and focus from being handled as the user's. After OK the caller collects the result with
 * neemindeling.
 */
#include "datawindow/gui/ontwerpindelingsform.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/format.h"
#include "core/gui/knoppenrij.h"
#include "core/gui/lgrid.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"

namespace pm {

Tontwerpindelingsform::Tontwerpindelingsform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Definition of classes"));
    setProperty("helpcontext", 805);
    // FormShow: above all other windows.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* lay = new QVBoxLayout(this);

    PageControl1 = new QTabWidget(this);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("Equal classes"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Unequal Classes"));
    lay->addWidget(PageControl1);

    auto* gelijk = new QGridLayout(TabSheet1);
    Label4 = new QLabel(QStringLiteral("Class count"), TabSheet1);
    LMDSpinEdit1 = new QSpinBox(TabSheet1);
    // Counts outside 2..100 can be typed and are ignored.
    LMDSpinEdit1->setRange(2, 1000);
    LMDSpinEdit1->setValue(5);
    Label11 = new QLabel(QStringLiteral("Start"), TabSheet1);
    Edit3 = new QLineEdit(TabSheet1);
    Label12 = new QLabel(QStringLiteral("Class width"), TabSheet1);
    Edit4 = new QLineEdit(TabSheet1);
    Label13 = new QLabel(TabSheet1);
    Label13->setWordWrap(true);
    Label13->setMinimumHeight(60);
    Label13->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    gelijk->addWidget(Label4, 0, 0);
    gelijk->addWidget(LMDSpinEdit1, 0, 1);
    gelijk->addWidget(Label11, 1, 0);
    gelijk->addWidget(Edit3, 1, 1);
    gelijk->addWidget(Label12, 2, 0);
    gelijk->addWidget(Edit4, 2, 1);
    gelijk->addWidget(Label13, 3, 0, 1, 2);
    gelijk->setRowStretch(4, 1);

    auto* ongelijk = new QHBoxLayout(TabSheet2);
    ListGrid3 = new TListGrid(TabSheet2);
    ListGrid3->setColCount(2);
    ListGrid3->setFixedCols(1);
    ListGrid3->setColWidth(0, 90);
    ListGrid3->setColWidth(1, 191);
    ListGrid3->setDefaultRowHeight(20);
    ListGrid3->setOptions(TListGrid::goEditing | TListGrid::goRowMoving);
    ListGrid3->setMinimumSize(90 + 191 + 24, 200);
    ongelijk->addWidget(ListGrid3);

    auto* onder = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("Take along classes"), this);
    BitBtn1 = new QToolButton(this);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    onder->addWidget(CheckBox1);
    onder->addStretch();
    onder->addWidget(BitBtn1);
    lay->addLayout(onder);

    GroupBox3 = new QGroupBox(QStringLiteral("Observations"), this);
    auto* waarnemingen = new QHBoxLayout(GroupBox3);
    Label5 = new QLabel(QStringLiteral("Count"), GroupBox3);
    Label7 = new QLabel(QStringLiteral("Minimum"), GroupBox3);
    Label17 = new QLabel(QStringLiteral("Maximum"), GroupBox3);
    for (QLabel* l : {Label5, Label7, Label17})
        waarnemingen->addWidget(l);
    lay->addWidget(GroupBox3);

    lay->addLayout(okrij(this, OKBtn, CancelBtn, HelpBtn, {true, false}));

    // FormCreate: the rows live as long as the form, attached to the grid.
    ListGrid3->OnDrawCell = [this](int c, int r, const QRect& rect, QPainter& p) { ListGrid3DrawCell(c, r, rect, p); };
    ListGrid3->OnGetEditText = [this](int, int r) {
        return r >= 1 && r <= vrijerecords.Count() ? vrijerecords[r - 1].tekst : QString();
    };
    // Column 0 holds the row number, so only text for column 1 is stored, and only for a row that
    // exists.
    ListGrid3->OnSetEditText = [this](int c, int r, const QString& t) {
        if (c == 1 && r >= 1 && r <= vrijerecords.Count())
            vrijerecords[r - 1].zettekst(t);
    };
    ListGrid3->onendedit = [this](int c, int r, const QString& t) {
        if (c == 1 && r >= 1 && r <= vrijerecords.Count())
            vrijerecords[r - 1].zettekst(t);
        ListGrid3->geaccepteerd = 1;
    };
    // The grid counts rows from 1 and the records from 0: moving between rows 2 and 3 exchanges
    // records 1 and 2.
    ListGrid3->onrowmoved = [this](int van, int naar) { vrijerecords.Exchange(van - 1, naar - 1); };
    ListGrid3->zetlijst(&vrijerecords);

    // valueChanged also fires when the program sets the value, which is why LMDSpinEdit1Change
    // tests vullen_.
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit1Change(); });
    // textEdited fires for the user's typing but not for setText, so zetveld can fill the fields
    // without coming back through Edit3Change or Edit4Change.
    connect(Edit3, &QLineEdit::textEdited, this, [this] { Edit3Change(); });
    connect(Edit4, &QLineEdit::textEdited, this, [this] { Edit4Change(); });
    // Both fields share one filter, which turns loss of focus into a call of Edit3Exit.
    Edit3->installEventFilter(this);
    Edit4->installEventFilter(this);
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

Tontwerpindelingsform::~Tontwerpindelingsform()
{
    // The fields are deleted in the base-class destructor, after indeling has gone, so their link
    // to this form is cut first.
    Edit3->removeEventFilter(this);
    Edit4->removeEventFilter(this);
    // The grid must not reach the rows while they go.
    ListGrid3->zetlijst(nullptr);
}

void Tontwerpindelingsform::zetindeling(const tindeling& bron, tvariabele* eigenaar)
{
    indeling = tindeling::createcopy(bron);
    // Held as a plain pointer that prepareform reads for the name and the observations, so the
    // variable must still exist then. Null is allowed: the title then has no name and the
    // observations stay hidden.
    indeling->eigenaar = eigenaar;
}

// Shows an undefined value as an empty field, the counterpart of neemover, which reads an empty
// field as undefined.
void Tontwerpindelingsform::zetveld(QLineEdit* veld, long double x)
{
    veld->setText(x == ongedefinieerd ? QString() : floattostr(x));
}

void Tontwerpindelingsform::prepareform()
{
    if (!indeling)
        return;
    // Setting the spin box below would otherwise run LMDSpinEdit1Change, which calls
    // zetklassenaantal on the definition that is just being shown.
    vullen_ = true;
    const tvariabele* v = indeling->eigenaar;
    GroupBox3->setVisible(v && v->aantalgeldig > 0);
    if (v && v->aantalgeldig > 0) {
        Label5->setText(QStringLiteral("Count:  ") + QString::number(v->aantalgeldig));
        Label7->setText(QStringLiteral("Minimum:  ") + v->minimumtekst());
        Label17->setText(QStringLiteral("Maximum:  ") + v->maximumtekst());
    }
    LMDSpinEdit1->setValue(indeling->vast.aantal);
    zetveld(Edit3, indeling->vast.start);
    zetveld(Edit4, indeling->vast.breedte);
    // The grid is detached while its rows are replaced and attached again once they are complete.
    ListGrid3->zetlijst(nullptr);
    vrijerecords.vulvan(indeling->vrij);
    ListGrid3->zetlijst(&vrijerecords);
    toongrenzen();
    // An earlier use of the form may have hidden the second tab, so it is shown before the page is
    // chosen. It is hidden again only if the first page is current and the setting is off; a
    // definition with soort 1 therefore keeps its page whatever the setting.
    PageControl1->setTabVisible(1, true);
    PageControl1->setCurrentIndex(indeling->soort == 1 ? 1 : 0);
    if (PageControl1->currentIndex() == 0 && !instelling->aan(sw::selbol_vrijeindeling))
        PageControl1->setTabVisible(1, false);
    setWindowTitle(v ? QStringLiteral("Definition of classes  ") + v->naam : QStringLiteral("Definition of classes"));
    // Set here as well as in PageControl1Change, because currentChanged does not fire when the
    // page stays the same.
    BitBtn1->setVisible(PageControl1->currentIndex() == 1);
    CheckBox1->setVisible(toonmeenemen != 0);
    vullen_ = false;
}

void Tontwerpindelingsform::toongrenzen()
{
    Label13->setText(indeling ? grenzentekst(*indeling) : QString());
}

void Tontwerpindelingsform::LMDSpinEdit1Change()
{
    if (vullen_ || !indeling)
        return;
    // A refused count leaves the fields and the bounds text as they were. After an accepted one,
    // start and width are read back from indeling.
    if (!zetklassenaantal(*indeling, LMDSpinEdit1->value()))
        return;
    zetveld(Edit3, indeling->vast.start);
    zetveld(Edit4, indeling->vast.breedte);
    toongrenzen();
}

namespace {
// While typing: a text that parses is taken, one that does not is left alone, an empty one
// makes the value undefined.
bool neemover(const QString& tekst, long double& doel)
{
    if (tekst.trimmed().isEmpty()) {
        doel = ongedefinieerd;
        return true;
    }
    long double x = 0;
    QString melding;
    // The message is dropped on purpose, as a half-typed number should not raise a warning; doel
    // keeps the last value that parsed.
    if (!leesreeel(tekst, x, melding))
        return false;
    doel = x;
    return true;
}
} // namespace

// Looks at the texts, not at indeling, because after a failed parse indeling still holds the
// earlier value and would not show the error.
bool Tontwerpindelingsform::veldengeldig() const
{
    for (const QLineEdit* veld : {Edit3, Edit4}) {
        long double x = 0;
        QString fout;
        if (!veld->text().trimmed().isEmpty() && !leesreeel(veld->text(), x, fout))
            return false;
    }
    return true;
}

void Tontwerpindelingsform::Edit3Change()
{
    // The text is new, so an earlier warning no longer covers it and OK may warn again.
    gewaarschuwd_ = false;
    if (indeling && neemover(Edit3->text(), indeling->vast.start))
        toongrenzen();
}

void Tontwerpindelingsform::Edit4Change()
{
    gewaarschuwd_ = false;
    if (indeling && neemover(Edit4->text(), indeling->vast.breedte))
        toongrenzen();
}

// Checks both fields, whichever one was left, and stores each value that parses. With "abc" as
// start and "2" as width, the start fails first: one warning appears, the focus goes to the start
// field, and the width is not looked at in this round.
bool Tontwerpindelingsform::Edit3Exit()
{
    if (!indeling || controleren_)
        return true;
    // The warning and setFocus move the focus themselves, and the resulting focus-out events would
    // lead back here. While the flag is set such a call returns true at once, so warnings do not
    // pile up.
    controleren_ = true;
    bool goed = true;
    for (QLineEdit* veld : {Edit3, Edit4}) {
        long double& doel = veld == Edit3 ? indeling->vast.start : indeling->vast.breedte;
        const QString tekst = veld->text();
        if (tekst.trimmed().isEmpty()) {
            doel = ongedefinieerd;
            toongrenzen();
            continue;
        }
        long double x = 0;
        QString fout;
        if (leesreeel(tekst, x, fout)) {
            doel = x;
            toongrenzen();
            continue;
        }
        melding(fout, QString(), mtWarning, mbOK);
        // Lets OKBtnClick keep quiet about a text the user has already been told of.
        gewaarschuwd_ = true;
        // To the field that failed, so the user can mend it.
        veld->setFocus();
        goed = false;
        break;
    }
    controleren_ = false;
    return goed;
}

bool Tontwerpindelingsform::eventFilter(QObject* o, QEvent* e)
{
    if ((o == Edit3 || o == Edit4) && e->type() == QEvent::FocusOut) {
        const auto reden = static_cast<QFocusEvent*>(e)->reason();
        // Another window taking the focus (the warning itself) is no leaving; neither is Cancel.
        const bool weg = reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason &&
                         QApplication::focusWidget() != CancelBtn;
        if (weg)
            Edit3Exit();
    }
    // The event is passed on in either case, so the field still handles its own loss of focus.
    return QDialog::eventFilter(o, e);
}

void Tontwerpindelingsform::ListGrid3DrawCell(int col, int row, const QRect& rect, QPainter& p)
{
    QString t;
    if (row == 0)
        t = col == 0 ? QStringLiteral("Number bound") : QStringLiteral("Lower bound of the class");
    else if (col == 0)
        t = QString::number(row);
    else if (row <= vrijerecords.Count())
        t = vrijerecords[row - 1].tekst;
    p.drawText(rect.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t);
}

// Empties the typed rows only; the bounds in indeling stay until OK takes the rows over.
void Tontwerpindelingsform::BitBtn1Click()
{
    ListGrid3->zetlijst(nullptr);
    vrijerecords.Clear();
    ListGrid3->zetlijst(&vrijerecords);
}

void Tontwerpindelingsform::PageControl1Change()
{
    BitBtn1->setVisible(PageControl1->currentIndex() == 1);
}

void Tontwerpindelingsform::OKBtnClick()
{
    // Without a definition there is nothing to hand over, so OK ends as Cancel does.
    if (!indeling) {
        reject();
        return;
    }
    // A start or width that is no number keeps the form open. Leaving the field has warned
    // already, unless OK came by Enter from inside it.
    if (!veldengeldig()) {
        if (!gewaarschuwd_)
            Edit3Exit();
        return;
    }
    // neemgrenzenover may reorder and remove rows, so the grid is detached until that is done. It
    // is attached again before the result is tested, so the list is also visible when the form
    // stays open.
    ListGrid3->zetlijst(nullptr);
    // The page in front decides the kind of classes: true stands for the equal ones on the first
    // page.
    const bool genomen = neemgrenzenover(vrijerecords, PageControl1->currentIndex() == 0, *indeling);
    ListGrid3->zetlijst(&vrijerecords);
    if (!genomen) {
        // Count() is read after the call, so the message gives the number of bounds left in the
        // list at that point. The form stays open for the user to delete some.
        melding(format(QStringLiteral("At most %d class bounds can be kept; this list has %d different bounds."),
                       {maxvrijegrenzen, vrijerecords.Count()}),
                QString(), mtWarning, mbOK);
        return;
    }
    accept();
}

void Tontwerpindelingsform::HelpBtnClick()
{
    toonhulp(805);
}

} // namespace pm
