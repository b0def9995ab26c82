/*
 * Lets the user place two variables from one list in two slots and confirm the pair. The slots are
 * references that are looked up in the current data set each time they are used, so a choice can
 * outlive its variable without being returned. prepareform redraws both slots, empties stale ones
 * and decides whether OK is enabled, so the handlers that fill a slot finish by calling it.
 * Showing the dialog takes captions and help number from the table entry for modus, which
 * therefore has to be set before exec().
 */
#include "stattests/gui/tweevar.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "stattests/tweevarkeuze.h"

namespace pm {

QPointer<Ttweevarform> tweevarform;

void maaktweevarform(QWidget* eigenaar)
{
    // The parent owns the dialog and deletes it. The QPointer then turns null by itself, which is
    // why users of tweevarform test it first.
    tweevarform = new Ttweevarform(eigenaar);
}

std::function<void()>& Ttweevarform::beep()
{
    // One function object shared by the whole class. The caller gets a reference, so it can either
    // call it or assign another function to it.
    static std::function<void()> b = [] { QApplication::beep(); };
    return b;
}

namespace {

QLabel* witvak(QWidget* ouder)
{
    auto* l = new QLabel(ouder);
    // A label does not fill its own background by default. Without this the white set in the
    // palette below would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    l->setFrameShape(QFrame::Box);
    l->setMinimumWidth(150);
    return l;
}

} // namespace

Ttweevarform::Ttweevarform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("tweevarform"));
    // FormShow: the dialog stays in front, neither moved nor resized.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(430, 300);
    auto* hoofd = new QVBoxLayout(this);
    auto* midden = new QHBoxLayout;
    hoofd->addLayout(midden, 1);

    auto* links = new QVBoxLayout;
    Label5 = new QLabel(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Label8 = new QLabel(this);
    Label8->setWordWrap(true);
    links->addWidget(Label5);
    links->addWidget(ListBox1, 1);
    links->addWidget(Label8);
    midden->addLayout(links, 1);

    auto* rechts = new QGridLayout;
    Label6 = new QLabel(this);
    IncludeBtn = new QToolButton(this);
    IncludeBtn->setObjectName(QStringLiteral("IncludeBtn"));
    IncludeBtn->setText(QStringLiteral(">"));
    Label1 = witvak(this);
    Label2 = new QLabel(this);
    Label2->setWordWrap(true);
    Label7 = new QLabel(this);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral(">"));
    Label3 = witvak(this);
    Label4 = new QLabel(this);
    Label4->setWordWrap(true);
    rechts->addWidget(Label6, 0, 1);
    rechts->addWidget(IncludeBtn, 1, 0);
    rechts->addWidget(Label1, 1, 1);
    rechts->addWidget(Label2, 2, 1);
    rechts->addWidget(Label7, 3, 1);
    rechts->addWidget(SpeedButton2, 4, 0);
    rechts->addWidget(Label3, 4, 1);
    rechts->addWidget(Label4, 5, 1);
    rechts->setRowStretch(6, 1);
    // A description keeps its two lines when empty, so the block below does not move once a
    // variable is chosen.
    for (QLabel* l : {Label2, Label4})
        l->setFixedHeight(2 * l->fontMetrics().lineSpacing());
    midden->addLayout(rechts, 1);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    OKBtn = new QPushButton(this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(this);
    HelpBtn = new QPushButton(this);
    knoppen->addWidget(OKBtn);
    knoppen->addWidget(CancelBtn);
    knoppen->addWidget(HelpBtn);
    hoofd->addLayout(knoppen);

    HelpBtn->setText(QStringLiteral("Help"));
    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    Label5->setText(QStringLiteral("Variables"));
    Label6->setText(QStringLiteral("Horizontal variable"));
    Label7->setText(QStringLiteral("Vertical variable"));

    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    connect(IncludeBtn, &QToolButton::clicked, this, [this] { IncludeBtnClick(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

tvariabele* Ttweevarform::eerste() const
{
    // Null has three causes here: no data set is open, the slot is empty, or its variable is no
    // longer in the current list.
    return huidigesetup ? eerstevariabele.in(huidigesetup->variabelen()) : nullptr;
}

tvariabele* Ttweevarform::tweede() const
{
    return huidigesetup ? tweedevariabele.in(huidigesetup->variabelen()) : nullptr;
}

void Ttweevarform::vergeet()
{
    eerstevariabele.wis();
    tweedevariabele.wis();
}

void Ttweevarform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Only a show from the program starts a new use and refreshes the captions and
    // slots.
    if (!e->spontaneous())
        FormActivate();
}

void Ttweevarform::FormActivate()
{
    // The instance is kept between uses, so the description of the variable clicked last time has
    // to go.
    Label8->clear();
    // A mode without a table entry leaves the title, slot titles and help number as they are. A
    // known mode overwrites what the caller set before exec().
    if (const ttweevarmodus* m = tweevarmodus(modus)) {
        setWindowTitle(QString::fromUtf8(m->caption));
        Label6->setText(QString::fromUtf8(m->eerste));
        Label7->setText(QString::fromUtf8(m->tweede));
        helpcontext = m->helpcontext;
    }
    prepareform();
}

void Ttweevarform::toonslot(tverwijzing<tvariabele>& slot, QLabel* naam, QLabel* omschrijving)
{
    // A reference that no longer finds its variable is wiped here, not merely shown as unknown, so
    // that leeg() gives the right answer afterwards.
    tvariabele* v = huidigesetup ? slot.in(huidigesetup->variabelen()) : nullptr;
    if (!v)
        slot.wis();
    naam->setText(v ? v->naam : QStringLiteral("<unknown>"));
    omschrijving->setText(v ? v->geefomschrijving() : QString());
    omschrijving->setToolTip(omschrijving->text());
}

void Ttweevarform::prepareform()
{
    toonslot(eerstevariabele, Label1, Label2);
    toonslot(tweedevariabele, Label3, Label4);
    // This has to follow both toonslot calls. They have emptied the stale slots by now, so two
    // slots that are not empty mean two variables that exist in the current data set.
    OKBtn->setEnabled(!eerstevariabele.leeg() && !tweedevariabele.leeg());
}

tvariabele* Ttweevarform::gekozenitem() const
{
    const QList<QListWidgetItem*> items = ListBox1->selectedItems();
    // Null when nothing is selected. The handlers take that as "leave the slots alone".
    return items.isEmpty() ? nullptr : itemobject(items.first());
}

void Ttweevarform::ListBox1Click()
{
    const tvariabele* v = gekozenitem();
    Label8->setText(v ? v->geefomschrijving() : QString());
}

void Ttweevarform::ListBox1DblClick()
{
    tvariabele* v = gekozenitem();
    if (!v)
        return;
    // A stale slot counts as empty.
    prepareform();
    // The choice rests on three facts: first slot filled, second slot filled, and whether the
    // first already holds the clicked variable. With A in the first slot and the second empty, a
    // double click on A passes true, false, true, and one on B passes true, false, false. The
    // outcome geen changes nothing, and vol only beeps.
    switch (dubbelklikslot(!eerstevariabele.leeg(), !tweedevariabele.leeg(), eerstevariabele.is(v))) {
    case tslotkeuze::eerste: eerstevariabele = v; break;
    case tslotkeuze::tweede: tweedevariabele = v; break;
    case tslotkeuze::geen: break;
    case tslotkeuze::vol: beep()(); break;
    }
    prepareform();
}

void Ttweevarform::IncludeBtnClick()
{
    // Unlike a double click, the button names its slot, so it replaces whatever that slot held.
    // Without a selection the slot keeps its variable.
    if (tvariabele* v = gekozenitem())
        eerstevariabele = v;
    prepareform();
}

void Ttweevarform::SpeedButton2Click()
{
    if (tvariabele* v = gekozenitem())
        tweedevariabele = v;
    prepareform();
}

void Ttweevarform::OKBtnClick()
{
    tvariabele* a = eerste();
    tvariabele* b = tweede();
    // This test also covers the data set: both pointers are null when huidigesetup is, so the
    // calls below can use it without a test of their own.
    if (!a || !b)
        return;
    // Both variables are brought up to date before the dialog closes, so a caller that sees mrOk
    // reads them after that step.
    huidigesetup->bijwerkenvariabele(*a);
    huidigesetup->bijwerkenvariabele(*b);
    done(mrOk);
}

void Ttweevarform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

} // namespace pm
