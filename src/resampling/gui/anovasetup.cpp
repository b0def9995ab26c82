/*
 * Builds the settings dialogs and guards the way from their boxes to the simulation's model. The
 * base lays out the boxes and buttons; a derived form adds its design rows, loads the model in
 * prepareform and supplies the check and the replacement. OK runs through done, which asks
 * controle for a message and calls vervang only when there is none.
 */
#include "resampling/gui/anovasetup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "core/gui/kansedit.h"
#include "core/gui/maakwidget.h"
#include "core/help.h"
#include "core/taal.h"
#include "platform/symbolfont.h"
#include "resampling/anovaopzet.h"
#include "resampling/anovasimulatie.h"
#include "resampling/gui/simanova.h"

namespace pm {

namespace {

tkansedit* reeelbox(QWidget* ouder, const char* naam, long double min, long double max, long double stap, int decimalen)
{
    auto* e = maak<tkansedit>(ouder, naam);
    e->setRange(min, max);
    e->setStep(stap);
    e->setDecimals(decimalen);
    return e;
}

} // namespace

tanovasetupbasis::tanovasetupbasis(tanovasimulatie& sim, QWidget* parent) : QDialog(parent), sim_(sim)
{
    // Closing deletes the dialog, so it must be made with new and no pointer to it may be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Settings"));
    auto* hoofd = new QVBoxLayout(this);
    // The grid goes into the layout empty; rows that a derived constructor adds later still appear
    // above mu and sigma.
    rooster_ = new QGridLayout;
    hoofd->addLayout(rooster_);

    auto* musigma = new QHBoxLayout;
    Label4 = label(this, "Label4", QString(QChar(0x03BC)));
    RVSpinEdit1 = reeelbox(this, "RVSpinEdit1", -1000000.0L, 1000000.0L, 0.1L, 2);
    Label5 = label(this, "Label5", symbolToUnicode(QStringLiteral("s")));
    // Three decimals, so that a refused 0.009 does not read as 0.01.
    RVSpinEdit2 = reeelbox(this, "RVSpinEdit2", 0.0L, 1000.0L, 1.0L, 3);
    musigma->addWidget(Label4);
    musigma->addWidget(RVSpinEdit1, 1);
    musigma->addSpacing(12);
    musigma->addWidget(Label5);
    musigma->addWidget(RVSpinEdit2, 1);
    hoofd->addLayout(musigma);

    auto* knoppen = new QHBoxLayout;
    CancelBtn = maak<QPushButton>(this, "CancelBtn");
    HelpBtn = maak<QPushButton>(this, "HelpBtn");
    OKBtn = maak<QPushButton>(this, "OKBtn");
    CancelBtn->setText(QStringLiteral("Cancel"));
    HelpBtn->setText(QStringLiteral("Help"));
    OKBtn->setText(QStringLiteral("OK"));
    OKBtn->setDefault(true);
    knoppen->addStretch();
    for (QPushButton* k : {CancelBtn, HelpBtn, OKBtn})
        knoppen->addWidget(k);
    hoofd->addLayout(knoppen);

    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(HelpBtn, &QPushButton::clicked, this, &tanovasetupbasis::HelpBtnClick);
}

QSpinBox* tanovasetupbasis::rij(const char* naam, const QString& tekst)
{
    auto* l = label(this, "", tekst);
    // The full int range keeps the box from clamping: a typed -3 stays as it is and is judged by
    // controle on OK.
    auto* s = spin(this, naam, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0);
    rooster_->addWidget(l, rijen_, 0);
    rooster_->addWidget(s, rijen_, 1);
    ++rijen_;
    return s;
}

void tanovasetupbasis::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centres on the free part of the screen. For 1920 by 1040 at the origin and a dialog of 300
    // by 200 this is (959, 519) - (149, 99) = (810, 420).
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void tanovasetupbasis::zetmusigma(long double mu, long double sigma)
{
    RVSpinEdit1->setValue(mu);
    RVSpinEdit2->setValue(sigma);
}

// The dialogs have no help page of their own; they open the simulation window's.
void tanovasetupbasis::HelpBtnClick()
{
    toonhulp(TsimanovaForm::helpcontext);
}

void tanovasetupbasis::done(int result)
{
    if (result == mrOk) {
        const QString fout = controle();
        if (!fout.isEmpty()) {
            melding(fout, QString(), mtWarning, mbOK);
            // Leaving without the base's done keeps the dialog open with the typed values.
            return;
        }
        vervang();
    }
    QDialog::done(result);
}

Tanovasetupform::Tanovasetupform(tanovasimulatie& sim, QWidget* parent) : tanovasetupbasis(sim, parent)
{
    setObjectName(QStringLiteral("anovasetupform"));
    SpinEdit1 = rij("SpinEdit1", QStringLiteral("Number of groups"));
    SpinEdit2 = rij("SpinEdit2", QStringLiteral("Number of observations\nfor each group"));
}

void Tanovasetupform::prepareform()
{
    // The constructor does not read the model, so this must run before the dialog is shown.
    const t_anova& m = sim_.model1();
    SpinEdit1->setValue(m.groepen);
    SpinEdit2->setValue(m.pergroep);
    zetmusigma(m.mu, m.sigma);
}

QString Tanovasetupform::controle() const
{
    return anovasetupcontrole(SpinEdit1->value(), SpinEdit2->value(), RVSpinEdit2->value());
}

void Tanovasetupform::vervang()
{
    // The constructor wants groups, mu, sigma, observations. Whole and real numbers convert
    // silently, so a swapped pair would still compile.
    sim_.vervangmodel1(
        std::make_unique<t_anova>(SpinEdit1->value(), RVSpinEdit1->value(), RVSpinEdit2->value(), SpinEdit2->value()));
}

} // namespace pm
