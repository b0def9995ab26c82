/*
 * Narrows a data set's selection by one variable. prepareform fills the combo box; choosing a
 * variable there, or through kiesvariabele, refreshes it and lets vulpagina fill one of two pages,
 * and OK passes that page's choice to one of three filter functions. The handlers share variabele,
 * drempel and the current page, while bezig silences Edit1Change as a page is being filled. The
 * combo box holds raw pointers to the data set's variables, so these must stay in place while the
 * dialog is open.
 */
#include "datawindow/gui/sellabelform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/format.h"
#include "core/help.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/tekstmaat.h"
#include "core/vars.h"
#include "datawindow/formuleberekening.h"

namespace pm {

namespace {

// Role under which a list item carries its number: the label's value, or the option's position in
// codealfabet. OKBtnClick filters on this number, so the visible text may hold duplicates.
constexpr int rolwaarde = Qt::UserRole;

// Page 0 picks from a list, page 1 compares with a number. An integer variable can go either way:
// with toonlabels on, the user picks among its labels, otherwise its value is compared.
int paginavan(const tvariabele& v)
{
    if (v.soort == soortMultiple || v.soort == soortLabel)
        return 0;
    if (v.soort == soortInteger)
        return v.toonlabels ? 0 : 1;
    return 1;
}

} // namespace

Tpuntplotvak::Tpuntplotvak(Tsellabelform& venster, QWidget* parent) : QWidget(parent), venster_(venster)
{
    setObjectName(QStringLiteral("PaintBox1"));
    setMinimumSize(300, 150);
}

// The drawing is done by the window, since the axis and the counts are its members.
void Tpuntplotvak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    venster_.PaintBox1Paint(p);
}

Tsellabelform::Tsellabelform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sellabelform"));
    setWindowTitle(QStringLiteral("Filter"));
    Label2 = new QLabel(QStringLiteral("Variable"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(200);
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));

    auto* pagina0 = new QWidget(Notebook1);
    SrcLabel = new QLabel(QStringLiteral("Labels"), pagina0);
    DstLabel = new QLabel(QStringLiteral("Selection"), pagina0);
    SrcList = new QListWidget(pagina0);
    DstList = new QListWidget(pagina0);
    SrcList->setObjectName(QStringLiteral("SrcList"));
    DstList->setObjectName(QStringLiteral("DstList"));
    SrcList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DstList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    IncludeBtn = new QPushButton(QStringLiteral(">"), pagina0);
    IncAllBtn = new QPushButton(QStringLiteral(">>"), pagina0);
    ExcludeBtn = new QPushButton(QStringLiteral("<"), pagina0);
    ExAllBtn = new QPushButton(QStringLiteral("<<"), pagina0);
    IncludeBtn->setObjectName(QStringLiteral("IncludeBtn"));
    IncAllBtn->setObjectName(QStringLiteral("IncAllBtn"));
    ExcludeBtn->setObjectName(QStringLiteral("ExcludeBtn"));
    ExAllBtn->setObjectName(QStringLiteral("ExAllBtn"));
    auto* p0 = new QGridLayout(pagina0);
    p0->addWidget(SrcLabel, 0, 0);
    p0->addWidget(DstLabel, 0, 2);
    p0->addWidget(SrcList, 1, 0);
    auto* pijlen = new QVBoxLayout;
    for (QPushButton* b : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn})
        pijlen->addWidget(b);
    pijlen->addStretch();
    p0->addLayout(pijlen, 1, 1);
    p0->addWidget(DstList, 1, 2);
    Notebook1->addWidget(pagina0);

    auto* pagina1 = new QWidget(Notebook1);
    ComboBox3 = new QComboBox(pagina1);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    // The order must match tvergelijking, because OKBtnClick casts the index straight to it. Index
    // 5, "**", is the one entry that needs no number, and several handlers test for that 5.
    ComboBox3->addItems({QStringLiteral("<"), QStringLiteral("<="), QStringLiteral("="), QStringLiteral(">="),
                         QStringLiteral(">"), QStringLiteral("**")});
    Label1 = new QLabel(QStringLiteral("Value"), pagina1);
    Edit1 = new QLineEdit(pagina1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    GroupBox1 = new QGroupBox(QStringLiteral("Observations"), pagina1);
    auto* g = new QGridLayout(GroupBox1);
    Label30 = new QLabel(GroupBox1);
    Label28 = new QLabel(GroupBox1);
    Label29 = new QLabel(GroupBox1);
    Label30->setObjectName(QStringLiteral("Label30"));
    Label28->setObjectName(QStringLiteral("Label28"));
    Label29->setObjectName(QStringLiteral("Label29"));
    g->addWidget(new QLabel(QStringLiteral("Count"), GroupBox1), 0, 0);
    g->addWidget(Label30, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Minimum"), GroupBox1), 1, 0);
    g->addWidget(Label28, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Maximum"), GroupBox1), 2, 0);
    g->addWidget(Label29, 2, 1);
    PaintBox1 = new Tpuntplotvak(*this, pagina1);
    auto* p1 = new QGridLayout(pagina1);
    p1->addWidget(ComboBox3, 0, 0);
    p1->addWidget(Label1, 0, 1);
    p1->addWidget(Edit1, 0, 2);
    p1->addWidget(GroupBox1, 1, 0, 1, 3);
    p1->addWidget(PaintBox1, 2, 0, 1, 3);
    p1->setRowStretch(2, 1);
    Notebook1->addWidget(pagina1);
    // Stays hidden until vulpagina has a variable to show.
    Notebook1->hide();

    button13 = new QPushButton(QStringLiteral("Remove present\nselection"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    button13->setObjectName(QStringLiteral("button13"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    OKBtn->setEnabled(false);

    auto* hoofd = new QVBoxLayout(this);
    auto* boven = new QHBoxLayout;
    boven->addWidget(Label2);
    boven->addWidget(ComboBox1, 1);
    hoofd->addLayout(boven);
    hoofd->addWidget(Notebook1, 1);
    auto* onder = new QHBoxLayout;
    onder->addWidget(button13);
    onder->addWidget(HelpBtn);
    onder->addStretch();
    onder->addWidget(CancelBtn);
    onder->addWidget(OKBtn);
    hoofd->addLayout(onder);
    resize(480, 420);

    // activated fires on a choice by the user, not on setCurrentIndex from code. prepareform can
    // therefore clear the choice without side effects, and kiesvariabele has to call
    // ComboBox1Change itself. ComboBox3 uses currentIndexChanged, which does react to code.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { ComboBox1Change(); });
    connect(IncludeBtn, &QPushButton::clicked, this, [this] { IncludeBtnClick(); });
    connect(IncAllBtn, &QPushButton::clicked, this, [this] { IncAllBtnClick(); });
    connect(ExcludeBtn, &QPushButton::clicked, this, [this] { ExcludeBtnClick(); });
    connect(ExAllBtn, &QPushButton::clicked, this, [this] { ExAllBtnClick(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(ComboBox3, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { ComboBox3Change(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhulp(505); });
    connect(button13, &QPushButton::clicked, this, [this] { button13Click(); });
}

void Tsellabelform::prepareform(tsetup& set)
{
    dataset = &set;
    // Removing the selection makes sense only when some records are left out by it.
    button13->setEnabled(set.nietgeselecteerd > 0);
    ComboBox1->clear();
    // Text, memo and soort 0 variables are left out. The address of each remaining variable is
    // stored with its name, so v must be a reference into the data set and not a copy.
    for (tvariabele& v : set.variabelen())
        if (v.soort != soortText && v.soort != soortMemo && v.soort != 0)
            ComboBox1->addItem(v.naam, QVariant::fromValue(static_cast<void*>(&v)));
    // A combo box selects its first entry by itself when filled; -1 undoes that, so the user has
    // to choose.
    ComboBox1->setCurrentIndex(-1);
    ComboBox3->setCurrentIndex(0);
    Edit1->setEnabled(false);
}

bool Tsellabelform::kiesvariabele(const tvariabele* v)
{
    // The search compares pointers, so v must be the data set's own object. The const_cast only
    // gives the same void* type as was stored; null or an unlisted variable yields false and
    // leaves the choice alone.
    const int i = v ? ComboBox1->findData(QVariant::fromValue(static_cast<void*>(const_cast<tvariabele*>(v)))) : -1;
    if (i < 0)
        return false;
    ComboBox1->setCurrentIndex(i);
    ComboBox1Change();
    return true;
}

void Tsellabelform::ComboBox1Change()
{
    if (!dataset || ComboBox1->currentIndex() < 0)
        return;
    variabele = static_cast<tvariabele*>(ComboBox1->currentData().value<void*>());
    // Must precede vulpagina, which reads the count, minimum and maximum from the variable.
    dataset->bijwerkenvariabele(*variabele);
    vulpagina();
}

void Tsellabelform::vulpagina()
{
    // Clearing Edit1 below fires textChanged; the flag keeps Edit1Change from judging a
    // half-filled page.
    bezig = true;
    const tvariabele& v = *variabele;
    const int pagina = paginavan(v);
    SrcList->clear();
    DstList->clear();
    if (pagina == 0) {
        if (v.soort == soortMultiple) {
            for (const tmultipunt& o : v.indeling().opties) {
                auto* item = new QListWidgetItem(o.tekst, SrcList);
                // indexOf gives -1 for a code outside codealfabet, and OKBtnClick skips such an
                // item. A code that is the third character there is stored as 2.
                item->setData(rolwaarde, static_cast<int>(codealfabet.indexOf(o.code)));
            }
        } else {
            for (const tlabelrec& l : v.indeling().labels) {
                auto* item = new QListWidgetItem(l.tekst, SrcList);
                item->setData(rolwaarde, l.waarde);
            }
        }
    } else {
        Label30->setText(QString::number(v.aantalgeldig));
        // Real variables keep their limits in separate fields and are shown with their own number
        // of decimals: 3.5 with two decimals reads 3.50.
        if (v.soort == soortNumber) {
            Label28->setText(format(QStringLiteral(" %2.*f "), {v.decimalen(), v.reeelminimum}));
            Label29->setText(format(QStringLiteral(" %2.*f "), {v.decimalen(), v.reeelmaximum}));
        } else {
            Label28->setText(QLatin1Char(' ') + QString::number(v.intminimum) + QLatin1Char(' '));
            Label29->setText(QLatin1Char(' ') + QString::number(v.intmaximum) + QLatin1Char(' '));
        }
        Edit1->clear();
    }
    const bool waarden = pagina == 1;
    Edit1->setEnabled(waarden && ComboBox3->currentIndex() != 5);
    ComboBox3->setEnabled(waarden);
    Label1->setEnabled(waarden);
    if (!waarden)
        Edit1->clear();
    const QString kleur = waarden ? QStringLiteral("background: white") : QStringLiteral("background: palette(button)");
    Edit1->setStyleSheet(kleur);
    ComboBox3->setStyleSheet(kleur);
    // Off until setbuttons or Edit1Change finds a usable choice on the new page.
    OKBtn->setEnabled(false);
    Notebook1->setCurrentIndex(pagina);
    // The paint box may not have its final size yet; its resize event makes the plot again through
    // naformaat.
    if (waarden)
        maakdotplot();
    if (!waarden)
        setbuttons();
    Notebook1->show();
    bezig = false;
    // Called by hand now that bezig is off, so OK follows the operator: with "**" still chosen
    // from a previous variable, OK comes on although the field is empty.
    if (waarden)
        Edit1Change();
}

void Tsellabelform::maakdotplot()
{
    // Emptied first, so that each early return below leaves no counts from the previous variable
    // or size.
    punten = {};
    if (!variabele || !dataset || variabele->aantalgeldig == 0)
        return;
    const long double minimum = variabele->soort == soortNumber ? variabele->reeelminimum : variabele->intminimum;
    const long double maximum = variabele->soort == soortNumber ? variabele->reeelmaximum : variabele->intmaximum;
    const int labelhoogte = tapparaatmaat().hoogte(asfont());
    // When no axis can be made and an exception comes out, the plot stays empty and the comparison
    // itself remains usable.
    try {
        dotplotas(as, minimum, maximum, labelhoogte, PaintBox1->width(), PaintBox1->height());
    } catch (const std::exception&) {
        return;
    }
    // The counts are taken per column of the axis just made, so the two must be renewed together.
    punten = teldotplot(as, geselecteerdewaarden(*dataset, *variabele));
    PaintBox1->update();
}

void Tsellabelform::PaintBox1Paint(QPainter& p)
{
    p.fillRect(PaintBox1->rect(), Qt::white);
    // Without counts the axis is not drawn either, since it may be unset or belong to an earlier
    // variable.
    if (punten.kolommen.empty())
        return;
    p.setPen(Qt::black);
    as.teken(p, 1, 1, QString());
    p.setBrush(QColor(0, 0, 160));
    p.setPen(Qt::NoPen);
    for (std::size_t j = 0; j < punten.kolommen.size(); ++j) {
        const std::int32_t c = punten.kolommen[j];
        if (c <= 0)
            continue;
        // Columns lie 7 pixels apart and each dot is 6 wide, centred on its column. With as.links
        // at 40, column 3 gives x = 61 and a dot starting at 58.
        const int x = as.links + static_cast<int>(j) * 7;
        // One dot stands for perpunt observations, rounded down but at least one, so a column with
        // few observations still shows. With perpunt 5, a count of 23 gives 4 dots and a count of
        // 2 gives 1.
        const int n = std::max(c / punten.perpunt, 1);
        for (int i = 0; i < n; ++i)
            p.drawRect(x - 3, as.onder - 7 * (i + 1), 6, 6);
    }
}

void Tpuntplotvak::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Both the axis and the number of observations per dot depend on the size, so a repaint alone
    // would not do.
    venster_.naformaat();
}

void Tsellabelform::naformaat()
{
    if (variabele && Notebook1->currentIndex() == 1)
        maakdotplot();
}

void Tsellabelform::MoveSelected(QListWidget& van, QListWidget& naar)
{
    // Moved from the first selected on, each put at the top: several arrive in reverse order.
    for (int i = 0; i < van.count();) {
        // i stays put after a removal, because the next item has moved into its place. takeItem
        // releases the item and insertItem makes the other list its owner. With B and D selected
        // in A, B, C, D, the target starts with D, B.
        if (van.item(i)->isSelected()) {
            QListWidgetItem* item = van.takeItem(i);
            item->setSelected(false);
            naar.insertItem(0, item);
        } else {
            ++i;
        }
    }
}

void Tsellabelform::IncludeBtnClick()
{
    MoveSelected(*SrcList, *DstList);
    setbuttons();
}

void Tsellabelform::ExcludeBtnClick()
{
    MoveSelected(*DstList, *SrcList);
    setbuttons();
}

void Tsellabelform::IncAllBtnClick()
{
    // Taking from the front and adding at the end keeps the order: A, B moved to a list holding X
    // gives X, A, B.
    while (SrcList->count() > 0)
        DstList->addItem(SrcList->takeItem(0));
    setbuttons();
}

void Tsellabelform::ExAllBtnClick()
{
    while (DstList->count() > 0)
        SrcList->addItem(DstList->takeItem(0));
    setbuttons();
}

void Tsellabelform::setbuttons()
{
    // The buttons look at whether a list has items, not at what is highlighted; a move with
    // nothing highlighted changes nothing. OK needs at least one item in the right-hand list.
    IncludeBtn->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(DstList->count() > 0);
    ExAllBtn->setEnabled(DstList->count() > 0);
    OKBtn->setEnabled(DstList->count() > 0);
}

void Tsellabelform::Edit1Change()
{
    if (bezig || !variabele || Notebook1->currentIndex() != 1)
        return;
    long double x = 0;
    QString fout;
    const QString tekst = Edit1->text();
    // drempel changes only on a readable number. Empty or unreadable text keeps the old value but
    // turns OK off, so that value is not used, except that "**" needs no number.
    if (!tekst.trimmed().isEmpty() && leesreeel(tekst, x, fout)) {
        drempel = x;
        OKBtn->setEnabled(true);
    } else {
        OKBtn->setEnabled(ComboBox3->currentIndex() == 5);
    }
}

void Tsellabelform::ComboBox3Change()
{
    Edit1->setEnabled(ComboBox3->currentIndex() != 5 && Notebook1->currentIndex() == 1 && variabele);
    // The same text is judged again under the new operator: with an empty field, going from "<" to
    // "**" turns OK on, and going back turns it off.
    Edit1Change();
}

void Tsellabelform::OKBtnClick()
{
    if (!dataset || !variabele)
        return;
    // The page decides before the type does: page 1 compares with drempel, and page 0 uses the
    // numbers stored with the items, as a set for options or a list for labels.
    if (Notebook1->currentIndex() == 1) {
        filteropvergelijking(*dataset, *variabele, static_cast<tvergelijking>(ComboBox3->currentIndex()), drempel);
    } else if (variabele->soort == soortMultiple) {
        tset leden;
        for (int i = 0; i < DstList->count(); ++i)
            if (const int m = DstList->item(i)->data(rolwaarde).toInt(); m >= 0)
                leden.voegtoe(m);
        filteropopties(*dataset, *variabele, leden);
    } else {
        std::vector<std::int32_t> waarden;
        for (int i = 0; i < DstList->count(); ++i)
            waarden.push_back(DstList->item(i)->data(rolwaarde).toInt());
        filteroplabels(*dataset, *variabele, waarden);
    }
    // The filter has already run here, so the caller finds the new selection as soon as exec()
    // returns mrOk.
    done(mrOk);
}

void Tsellabelform::button13Click()
{
    // Takes effect at once and leaves the dialog open; Cancel does not bring the old selection
    // back. The caller's renewal runs only when selecteeralles returns true and a callback was
    // set.
    if (dataset && selecteeralles(*dataset) && naselectie)
        naselectie();
    button13->setEnabled(false);
}

} // namespace pm
