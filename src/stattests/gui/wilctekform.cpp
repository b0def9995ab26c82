/*
 * Lets the user see a paired comparison of two variables, choose another pair and send the results
 * to output. starttwilctekform takes the first two variables handed over, has calculate fill the
 * result and the labels, and then runs the dialog. calculate is the one place where the result is
 * made; the Variables button stores a new pair and calls it again. uitvoerregels builds its report
 * from that stored result, so the output repeats the numbers on screen. The setup, the chooser and
 * the output form are shared objects that are tested for null before use.
 */
#include "stattests/gui/wilctekform.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/weergaven.h"
#include "output/gui/printselform.h"
#include "stattests/gui/tweevar.h"

namespace pm {

namespace {

// The label comes back through the reference, so one call sets both the box and the label member
// that calculate fills later. Qt paints the white Window colour only because autoFillBackground is
// on.
QGroupBox* witvak(QWidget* ouder, QLabel*& label)
{
    auto* vak = new QGroupBox(ouder);
    vak->setAutoFillBackground(true);
    QPalette pal = vak->palette();
    pal.setColor(QPalette::Window, Qt::white);
    vak->setPalette(pal);
    label = new QLabel(vak);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* l = new QVBoxLayout(vak);
    l->addWidget(label);
    l->addStretch();
    return vak;
}

// A label breaks its lines at the carriage return the texts carry.
QString toon(const QString& t)
{
    // replace works in place, so the text is copied first and the caller's string stays as it was.
    QString r = t;
    return r.replace(QChar('\r'), QChar('\n'));
}

} // namespace

Twilctekform::Twilctekform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Paired comparison (t-test+)"));
    Label4 = new QLabel(QStringLiteral("Signed Rank Test and The t-test for matched pairs."), this);
    QFont vet = Label4->font();
    vet.setBold(true);
    Label4->setFont(vet);
    Label1 = new QLabel(this);
    GroupBox5 = witvak(this, Label2);
    GroupBox8 = witvak(this, Label3);
    GroupBox3 = witvak(this, Label14);
    GroupBox3->setTitle(QStringLiteral("Signed Rank Test"));
    GroupBox4 = witvak(this, Label15);
    GroupBox4->setTitle(QStringLiteral("The t-test for matched pairs."));
    Button2 = new QPushButton(QStringLiteral("Variables"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    BitBtn4 = new QPushButton(QStringLiteral("Output"), this);
    OKBtn = new QPushButton(QStringLiteral("Close"), this);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(Label4);
    hoofd->addWidget(Label1);
    auto* groepen = new QHBoxLayout;
    groepen->addWidget(GroupBox5);
    groepen->addWidget(GroupBox8);
    hoofd->addLayout(groepen);
    hoofd->addWidget(GroupBox3, 1);
    hoofd->addWidget(GroupBox4, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Button2);
    knoppen->addStretch();
    knoppen->addWidget(HelpBtn);
    knoppen->addWidget(BitBtn4);
    knoppen->addWidget(OKBtn);
    hoofd->addLayout(knoppen);

    connect(Button2, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    resize(547, 383);
    if (const QScreen* scherm = QGuiApplication::primaryScreen())
        move(scherm->availableGeometry().center() - rect().center());
}

void Twilctekform::calculate()
{
    // Without a setup or a full pair nothing is touched: the earlier result and label texts stay.
    if (!huidigesetup || !variabele1 || !variabele2)
        return;
    resultaat = gepaard(*huidigesetup, *variabele1, *variabele2);
    Label1->setText(gepaardaantal(resultaat));
    GroupBox5->setTitle(variabele1->naam);
    GroupBox8->setTitle(variabele2->naam);
    Label2->setText(toon(gepaardgroep(resultaat, 1)));
    Label3->setText(toon(gepaardgroep(resultaat, 2)));
    Label14->setText(toon(gepaardrangen(resultaat)));
    Label15->setText(toon(gepaardttoets(resultaat)));
}

void Twilctekform::Button1Click()
{
    if (!tweevarform)
        return;
    // The chooser is shared, so mode, help number and title are set again before it is shown.
    tweevarform->modus = 4;
    tweevarform->helpcontext = helpcontext;
    tweevarform->setWindowTitle(QStringLiteral("Paired comparison (t-test+)"));
    if (tweevarform->exec() != mrOk)
        return;
    tvariabele* a = tweevarform->eerste();
    tvariabele* b = tweevarform->tweede();
    // Both pointers are tested before either is stored, so a cancelled or incomplete choice leaves
    // the old pair and its result together.
    if (!a || !b)
        return;
    variabele1 = a;
    variabele2 = b;
    calculate();
}

QStringList Twilctekform::uitvoerregels() const
{
    return gepaardrapport(resultaat, variabele1 ? variabele1->naam : QString(),
                          variabele2 ? variabele2->naam : QString());
}

void Twilctekform::BitBtn4Click()
{
    if (!printselform)
        return;
    // The old lines go before the form opens; the report is written only after OK, so a cancel
    // leaves the memo empty.
    printselform->Memo1.Lines.clear();
    if (printselform->exec() != mrOk)
        return;
    printselform->Memo1.Lines = uitvoerregels();
    printselform->doit(true);
}

void Twilctekform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

int starttwilctekform(toverdracht& o)
{
    if (o.variabelen.size() < 2)
        return mrNone;
    Twilctekform f(QApplication::activeWindow());
    // The pair must be in place before calculate, which returns without filling a label when
    // either pointer is null.
    f.variabele1 = o.variabelen[0];
    f.variabele2 = o.variabelen[1];
    f.calculate();
    return f.exec();
}

} // namespace pm
