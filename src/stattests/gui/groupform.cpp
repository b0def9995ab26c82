/*
 * Lets the user divide the cases into groups by a variable and name the classes, working directly
 * on the indeling1 of a setup. prepareform shows that division; Button2 and Button1 replace it at
 * once and show it again, and OK writes the typed class names back and marks the setup as divided.
 * Cancel only closes the window and does not undo a replacement. vraagindeling therefore puts the
 * setup's own division aside and restores it afterwards, and kiesindeling1 builds on that to
 * install the new one.
 */
#include "stattests/gui/groupform.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "datawindow/gui/ontwerpindelingsform.h"
#include "datawindow/kiezers/gui/eenvarform.h"

namespace pm {

// The setup is borrowed, not owned. Without one the current setup is taken, which may be absent
// too, so the methods test set_ before using it.
Tgroupform::Tgroupform(QWidget* parent, tsetup* set) : QDialog(parent), set_(set ? set : huidigesetup.get())
{
    setObjectName(QStringLiteral("Tgroupform"));
    auto* hoofd = new QVBoxLayout(this);
    auto* midden = new QGridLayout;
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setColumnCount(2);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->setColumnWidth(0, 64);
    StringGrid1->setColumnWidth(1, 127);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    Button2 = new QPushButton(this);
    Button1 = new QPushButton(this);
    midden->addWidget(Label1, 0, 0, 1, 2);
    midden->addWidget(Label2, 1, 0, 1, 2);
    midden->addWidget(StringGrid1, 2, 0, 3, 1);
    midden->addWidget(Button2, 2, 1);
    midden->addWidget(Button1, 3, 1);
    midden->setRowStretch(4, 1);
    hoofd->addLayout(midden, 1);
    auto* knoppen = new QHBoxLayout;
    HelpBtn = new QPushButton(this);
    CancelBtn = new QPushButton(this);
    OKBtn = new QPushButton(this);
    OKBtn->setDefault(true);
    knoppen->addStretch(1);
    knoppen->addWidget(OKBtn);
    knoppen->addWidget(CancelBtn);
    knoppen->addWidget(HelpBtn);
    hoofd->addLayout(knoppen);
    setFixedSize(447, 280);

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    FormCreate();
}

void Tgroupform::FormCreate()
{
    setWindowTitle(QStringLiteral("Divide into groups"));
    Label2->setText(QStringLiteral("Classes"));
    Button2->setText(QStringLiteral("Variable"));
    Button1->setText(QStringLiteral("Classes"));
    HelpBtn->setText(QStringLiteral("Help"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    OKBtn->setText(QStringLiteral("OK"));
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Number"), QStringLiteral("Name class")});
}

// The grid is filled when the window appears, so a division placed in the setup after construction
// is still picked up.
void Tgroupform::showEvent(QShowEvent* e)
{
    prepareform();
    QDialog::showEvent(e);
}

// Rebuilds the grid from the setup's division. Names typed but not yet confirmed are lost, as the
// rows are dropped first.
void Tgroupform::prepareform()
{
    tindeling* d = set_ ? set_->indeling1.get() : nullptr;
    StringGrid1->setRowCount(0);
    if (!d || !d->eigenaar) {
        Label1->setText(QStringLiteral("The variable on which the division is made: "));
        return;
    }
    Label1->setText(QStringLiteral("The variable on which the division is made: ") + d->eigenaar->naam);
    // Has to come before titels is counted, so that the rows match the division as made ready.
    d->klaarmaken();
    StringGrid1->setRowCount(static_cast<int>(d->titels.size()));
    for (int i = 0; i < d->titels.size(); ++i) {
        auto* nummer = new QTableWidgetItem(QStringLiteral("   ") + QString::number(i + 1));
        // The number cannot be edited; the name beside it keeps the default flags and can.
        nummer->setFlags(nummer->flags() & ~Qt::ItemIsEditable);
        StringGrid1->setItem(i, 0, nummer);
        StringGrid1->setItem(i, 1, new QTableWidgetItem(d->titels[i]));
    }
    Button1->setVisible(d->eigenaar->soort != soortLabel);
}

void Tgroupform::Button2Click()
{
    if (!eenvarform || !set_)
        return;
    eenvarform->helpcontext = helpcontext;
    if (eenvarform->exec() != mrOk)
        return;
    tvariabele* v = eenvarform->keuze();
    if (!v)
        return;
    // A copy, so that renaming classes here does not touch the variable's own division. The owner
    // is set by hand, as prepareform shows nothing without it.
    auto nieuw = tindeling::createcopy(v->indeling());
    nieuw->eigenaar = v;
    set_->indeling1 = std::move(nieuw);
    set_->bijwerkenvariabele(*v);
    prepareform();
}

void Tgroupform::Button1Click()
{
    if (!set_ || !set_->indeling1 || !set_->indeling1->eigenaar)
        return;
    tvariabele* v = set_->indeling1->eigenaar;
    Tontwerpindelingsform f(this);
    f.toonmeenemen = 1;
    // The form finds the variable's summary through the link to the variable copied from.
    const tvariabele* oud = v->origineel;
    v->origineel = v;
    f.zetindeling(*set_->indeling1, v);
    f.prepareform();
    const int r = f.exec();
    // Put back before the answer is looked at, so the link is restored after Cancel as well as
    // after OK.
    v->origineel = oud;
    if (r != mrOk || !f.indeling)
        return;
    auto nieuw = f.neemindeling();
    nieuw->eigenaar = v;
    // The variable receives its own copy when the box is checked. This has to precede the move
    // below, which leaves nieuw empty.
    if (f.CheckBox1->isChecked())
        v->zetindeling(tindeling::createcopy(*nieuw));
    set_->indeling1 = std::move(nieuw);
    prepareform();
}

// Confirms the division and closes. Without a division nothing is written, yet the result is still
// mrOk.
void Tgroupform::OKBtnClick()
{
    if (set_ && set_->indeling1) {
        tindeling& d = *set_->indeling1;
        set_->gesplitst = 1;
        // The group statistics on hand belong to the former division and must not count as valid
        // any more.
        set_->statistiekgeldig1 = 0;
        d.maakgrenzen();
        // The names are taken from the grid after maakgrenzen has run, so the typed text has the
        // last word. A row without an item gives an empty name, which keeps the names in step with
        // the class numbers.
        d.titels.clear();
        for (int r = 0; r < StringGrid1->rowCount(); ++r) {
            const QTableWidgetItem* item = StringGrid1->item(r, 1);
            d.titels << (item ? item->text() : QString());
        }
    }
    done(mrOk);
}

void Tgroupform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

// Asks for a division starting from that of v and returns it, or null after Cancel. The setup
// lends its indeling1 to the window and has its old division and flags back on return. The user
// may pick another variable in the window, so the owner of the result need not be v.
std::unique_ptr<tindeling> vraagindeling(QWidget* ouder, tsetup& set, tvariabele& v)
{
    std::unique_ptr<tindeling> onthouden = std::move(set.indeling1);
    // The flags are saved too, because OKBtnClick changes them in the setup.
    const std::uint8_t gesplitst = set.gesplitst, geldig = set.statistiekgeldig1;
    set.indeling1 = tindeling::createcopy(v.indeling());
    set.indeling1->eigenaar = &v;
    bool ok = false;
    {
        // The inner block destroys the window before the setup's division is taken out and
        // exchanged.
        Tgroupform g(ouder, &set);
        ok = g.exec() == mrOk;
    }
    std::unique_ptr<tindeling> gemaakt = ok ? std::move(set.indeling1) : nullptr;
    // After Cancel the trial division is still in the setup, and this assignment destroys it.
    set.indeling1 = std::move(onthouden);
    set.gesplitst = gesplitst;
    set.statistiekgeldig1 = geldig;
    return gemaakt;
}

// Returns false and leaves the division as it was when the user cancels; otherwise the new
// division replaces it.
bool kiesindeling1(QWidget* ouder, tsetup& set, tvariabele& v)
{
    std::unique_ptr<tindeling> gemaakt = vraagindeling(ouder, set, v);
    if (!gemaakt)
        return false;
    set.indeling1 = std::move(gemaakt);
    set.gesplitst = 1;
    set.statistiekgeldig1 = 0;
    // Comes last, so that the groups are made from the new division and with the new flags.
    set.maakgroepen();
    return true;
}

} // namespace pm
