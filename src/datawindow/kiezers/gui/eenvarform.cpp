/*
 * Lets the user highlight one variable in a list and confirm it. The highlighted row drives the
 * rest: it enables OK, supplies the description and, when the dialog closes with OK, becomes
 * gekozen. The buttons and an accepted double click close through done(), where the choice is
 * stored. Since gekozen outlives a showing, keuze() looks it up again in the current data set on
 * each call. The list is filled from outside, so showing the dialog brings the OK button and the
 * description up to date.
 */
#include "datawindow/kiezers/gui/eenvarform.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"

namespace pm {

QPointer<Teenvarform> eenvarform;

void maakeenvarform(QWidget* eigenaar)
{
    eenvarform = new Teenvarform(eigenaar);
}

Teenvarform::Teenvarform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("eenvarform"));
    // FormShow: the dialog stays in front, neither moved nor resized.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(280, 330);
    auto* hoofd = new QVBoxLayout(this);
    Label2 = new QLabel(this);
    QFont vet = Label2->font();
    vet.setBold(true);
    Label2->setFont(vet);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    Label1->setMinimumHeight(32);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hoofd->addWidget(Label2);
    hoofd->addWidget(ListBox1, 1);
    hoofd->addWidget(Label1);
    Panel1 = new QWidget(this);
    auto* knoppen = new QHBoxLayout(Panel1);
    knoppen->setContentsMargins(0, 0, 0, 0);
    OKBtn = new QPushButton(Panel1);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(Panel1);
    HelpBtn = new QPushButton(Panel1);
    knoppen->addStretch(1);
    knoppen->addWidget(OKBtn);
    knoppen->addWidget(CancelBtn);
    knoppen->addWidget(HelpBtn);
    hoofd->addWidget(Panel1);

    Label2->setText(QStringLiteral("Choose a variable"));
    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    HelpBtn->setText(QStringLiteral("Help"));

    // A click and a key both move the highlight; the selection change serves both.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

// Null without a current data set; otherwise the reference is matched against that set's
// variables, so a choice made in another set is not handed out as a plain pointer.
tvariabele* Teenvarform::keuze() const
{
    return huidigesetup ? gekozen.in(huidigesetup->variabelen()) : nullptr;
}

void Teenvarform::neem(tvariabele* v)
{
    gekozen = v;
}

// Single selection mode allows at most one selected row, so the first is the only one; null when
// none is highlighted.
tvariabele* Teenvarform::gemarkeerd() const
{
    const QList<QListWidgetItem*> items = ListBox1->selectedItems();
    return items.isEmpty() ? nullptr : itemobject(items.first());
}

void Teenvarform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, such as restoring a minimised window; only
    // a show by the program itself needs the refresh.
    if (!e->spontaneous())
        FormActivate();
}

void Teenvarform::prepareform()
{
    OKBtn->setEnabled(gemarkeerd() != nullptr);
}

void Teenvarform::FormActivate()
{
    prepareform();
    ListBox1Click();
}

void Teenvarform::ListBox1Click()
{
    const tvariabele* v = gemarkeerd();
    OKBtn->setEnabled(v != nullptr);
    Label1->setText(v ? v->geefomschrijving() : QString());
}

// Closes as OK does, but only with a highlighted row, because this path does not pass the OK
// button's enabled state.
void Teenvarform::ListBox1DblClick()
{
    if (gemarkeerd())
        done(mrOk);
}

void Teenvarform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

// Stores the choice before the dialog closes, so keuze() is right as soon as the modal call
// returns. Any result other than mrOk leaves gekozen as it was: after choosing A, then
// highlighting B and cancelling, keuze() still answers A.
void Teenvarform::done(int result)
{
    if (result == mrOk) {
        if (tvariabele* v = gemarkeerd()) {
            gekozen = v;
            if (huidigesetup)
                huidigesetup->bijwerkenvariabele(*v);
        }
    }
    QDialog::done(result);
}

} // namespace pm
