/*
 * Obtains the four bounds that define two groups on a dividing variable. vraaggrenzen is the way
 * in: it tries the variable's value labels first and builds the dialog only when these give no
 * bounds. The dialog starts from proposals based on the variable's range, and OK closes it only
 * once all four texts have been parsed into grenzen, which vraaggrenzen then copies to the caller.
 */
#include "stattests/gui/splitsform.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "core/format.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"

namespace pm {

Tsplitsform::Tsplitsform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Choose boundaries"));
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    Edit4 = new QLineEdit(this);
    auto* rooster = new QGridLayout(this);
    // The order Edit1 to Edit4 is the order of grenslabels(), of the proposals in zetvoorstel and
    // of the texts given to leesgrenzen. Changing it in one place would put a number under the
    // wrong label.
    QLineEdit* edits[4] = {Edit1, Edit2, Edit3, Edit4};
    for (int i = 0; i < 4; ++i) {
        labels[static_cast<std::size_t>(i)] = new QLabel(grenslabels()[static_cast<std::size_t>(i)], this);
        labels[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rooster->addWidget(labels[static_cast<std::size_t>(i)], i, 0);
        rooster->addWidget(edits[i], i, 1);
    }
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(HelpBtn);
    knoppen->addWidget(CancelBtn);
    knoppen->addWidget(OKBtn);
    rooster->addLayout(knoppen, 4, 0, 1, 2);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { toonhulp(helpcontext); });
    // The dialog must have its final size first, because the move below centres it by half of
    // rect().
    adjustSize();
    if (const QScreen* scherm = QGuiApplication::primaryScreen())
        move(scherm->availableGeometry().center() - rect().center());
}

void Tsplitsform::zetvoorstel(long double minimum, long double maximum)
{
    const auto v = voorstelgrenzen(minimum, maximum);
    QLineEdit* edits[4] = {Edit1, Edit2, Edit3, Edit4};
    for (std::size_t i = 0; i < 4; ++i)
        edits[i]->setText(floattostr(v[i]));
}

void Tsplitsform::OKBtnClick()
{
    QString fout;
    // A text that cannot be parsed gives a warning and leaves the dialog open with the typed texts
    // intact, so the user can correct one field and press OK again.
    if (!leesgrenzen({Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text()}, grenzen, fout)) {
        melding(fout, QString(), mtWarning, mbOK);
        return;
    }
    done(mrOk);
}

bool vraaggrenzen(QWidget* ouder, tvariabele& v, bool labelsoorttoegestaan, std::int32_t helpcontext,
                  const QString& titel, tgrenzen& g)
{
    // Bounds taken from the labels need no typing, so no dialog appears and the result counts as
    // accepted.
    if (labelgrenzen(v, labelsoorttoegestaan, g))
        return true;
    Tsplitsform d(ouder);
    if (!titel.isEmpty())
        d.setWindowTitle(titel);
    d.helpcontext = helpcontext;
    // The variable is brought up to date before its minimum and maximum are read for the
    // proposals.
    if (huidigesetup)
        huidigesetup->bijwerkenvariabele(v);
    d.zetvoorstel(v.minimum(), v.maximum());
    // On Cancel the dialog's own grenzen is dropped and not copied to g. Callers should use g only
    // after true.
    if (d.exec() != mrOk)
        return false;
    g = d.grenzen;
    return true;
}

} // namespace pm
