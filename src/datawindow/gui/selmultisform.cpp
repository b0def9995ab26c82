/*
 * Offers two recodings: one multiple-response variable into yes/no variables, done here after a
 * question, or several variables into one, left to a TomzetmuliForm. prepareform should run before
 * the dialog is shown, as it decides whether the first is on offer. Both paths update gewijzigd
 * before accept(), so it is settled once the dialog closes; backing out of the first leaves it as
 * it was and keeps the dialog open.
 */
#include "datawindow/gui/selmultisform.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "datawindow/gui/omzetmultiform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/multiomzetting.h"

namespace pm {

Tselmultisform::Tselmultisform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tselmultisform"));
    setWindowTitle(QStringLiteral("Recode multiple-response"));
    auto* hoofd = new QVBoxLayout(this);
    // naar picks the picture: false for splitting one variable, true for joining several.
    const auto groot = [this](const QString& tekst, bool naar) {
        auto* b = new QToolButton(this);
        b->setText(tekst);
        b->setIcon(QIcon(multipuntplaatje(naar)));
        b->setIconSize(QSize(64, 40));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setMinimumSize(300, 90);
        return b;
    };
    BitBtn1 = groot(QStringLiteral("Recode from one multiple-response variable") + QChar('\n') +
                        QStringLiteral("to several yes/no variables."),
                    false);
    BitBtn2 = groot(QStringLiteral("Recode from several variables to") + QChar('\n') +
                        QStringLiteral("one multiple-response variable"),
                    true);
    BitBtn2->setProperty("tag", 1);
    hoofd->addWidget(BitBtn1);
    hoofd->addWidget(BitBtn2);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    BitBtn3 = new QToolButton(this);
    BitBtn3->setText(QStringLiteral("Close"));
    BitBtn3->setToolTip(QStringLiteral("Close"));
    BitBtn4 = new QToolButton(this);
    BitBtn4->setText(QStringLiteral("Help"));
    knoppen->addWidget(BitBtn3);
    knoppen->addWidget(BitBtn4);
    hoofd->addLayout(knoppen);
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QToolButton::clicked, this, &QDialog::reject);
    connect(BitBtn4, &QToolButton::clicked, this, [] { toonhulp(1065); });
}

void Tselmultisform::prepareform()
{
    bool heeft = false;
    if (huidigesetup)
        for (const tvariabele& v : huidigesetup->variabelen())
            heeft = heeft || v.soort == soortMultiple;
    // Splitting needs at least one multiple-response variable; without a data set the button is
    // off as well. Joining stays available either way.
    BitBtn1->setEnabled(heeft);
}

void Tselmultisform::BitBtn1Click()
{
    if (!huidigesetup)
        return;
    tsetup& set = *huidigesetup;
    tnaamlijst lijst;
    // The list holds pointers to the data set's own variables, so the chosen v is the object that
    // gets recoded.
    for (tvariabele& v : set.variabelen())
        if (v.soort == soortMultiple)
            lijst.AddObject(v.naam, &v);
    tvariabele* v = nullptr;
    if (lijst.Count() == 0) {
        melding(QStringLiteral("variables not suitable"), QString(), mtWarning, mbOK);
        return;
    }
    // A single candidate needs no question. Without eenvarform the first candidate is taken.
    if (lijst.Count() == 1 || !eenvarform) {
        v = lijst.objecten.front();
    } else {
        // The title, help number and list are set on each use, because eenvarform is not made here
        // and may still hold earlier settings.
        eenvarform->setWindowTitle(QStringLiteral("Recode multiple-response"));
        eenvarform->helpcontext = 1065;
        vullijst(*eenvarform->ListBox1, lijst);
        if (eenvarform->exec() != mrOk)
            return;
        v = eenvarform->keuze();
        if (!v)
            return;
    }
    // The question announces one yes/no variable per code in the result: three codes read as
    // "change to 3 Yes-No variables".
    const QString codes = gebruiktecodes(set, *v);
    const QString vraag = QStringLiteral("Variable ") + v->naam + QStringLiteral(" ") + QStringLiteral("change to") +
                          QStringLiteral(" ") + QString::number(codes.size()) + QStringLiteral(" ") +
                          QStringLiteral(" Yes-No variables") + QChar('\r') + QStringLiteral("Agree?");
    // Any answer but Yes returns before the data set is touched.
    if (melding(vraag, QString(), mtInformation, mbYesNo) != mrYes)
        return;
    naarjaneevariabelen(set, *v);
    gewijzigd = 1;
    accept();
}

void Tselmultisform::BitBtn2Click()
{
    TomzetmuliForm f(this);
    f.startmulti();
    f.exec();
    // The result of exec() is not looked at: f.gewijzigd tells whether something changed, and the
    // "or" keeps an earlier change on record. This dialog closes in both cases.
    gewijzigd = gewijzigd || f.gewijzigd;
    accept();
}

} // namespace pm
