/*
 * Shows the rank correlation of two variables as text lines and recomputes it when another pair is
 * chosen. Both ways in, the start function and the Variables button, set the two variable pointers
 * and then call prepareform, which fills the result and the memo from them. Output sends the
 * memo's text as it stands, so the printed lines are the ones on screen.
 */
#include "stattests/gui/rhotauform.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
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

Trhotauform::Trhotauform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Kendall's tau and Spearman's rho"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Button1 = new QPushButton(QStringLiteral("Variables"), this);
    BitBtn4 = new QPushButton(QStringLiteral("Output"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    OKBtn = new QPushButton(QStringLiteral("Close"), this);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(Memo1, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Button1);
    knoppen->addStretch();
    knoppen->addWidget(HelpBtn);
    knoppen->addWidget(BitBtn4);
    knoppen->addWidget(OKBtn);
    hoofd->addLayout(knoppen);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    resize(520, 420);
}

void Trhotauform::prepareform()
{
    // With no data set or with either variable unset, the previous result and memo text stay as
    // they were.
    if (!huidigesetup || !xvariabele || !yvariabele)
        return;
    resultaat = rangcorrelatie(*huidigesetup, *xvariabele, *yvariabele);
    Memo1->setPlainText(rhotauregels(resultaat, windowTitle(), xvariabele->naam, yvariabele->naam).join('\n'));
}

void Trhotauform::Button1Click()
{
    if (!tweevarform)
        return;
    // The chooser reads modus when it is shown. If that mode has an entry in its table, the
    // caption and help number from there replace the two set here.
    tweevarform->modus = 5;
    tweevarform->helpcontext = helpcontext;
    tweevarform->setWindowTitle(QStringLiteral("Kendall's tau and Spearman's rho"));
    // OK alone is not enough: eerste() and tweede() look the choices up in the current data set
    // and can come back null. On any early return the window keeps its present pair.
    if (tweevarform->exec() != mrOk || !tweevarform->eerste() || !tweevarform->tweede())
        return;
    xvariabele = tweevarform->eerste();
    yvariabele = tweevarform->tweede();
    prepareform();
}

void Trhotauform::BitBtn4Click()
{
    if (!printselform || printselform->exec() != mrOk)
        return;
    // Splitting at the newline undoes the join in prepareform. The lines must be in place before
    // doit() runs.
    printselform->Memo1.Lines = Memo1->toPlainText().split('\n');
    printselform->doit(true);
}

void Trhotauform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

int starttrhotauform(toverdracht& o)
{
    // With fewer than two variables no window is made, and the caller gets mrNone. Otherwise the
    // first two in the list become x and y, in that order.
    if (o.variabelen.size() < 2)
        return mrNone;
    Trhotauform f(QApplication::activeWindow());
    f.xvariabele = o.variabelen[0];
    f.yvariabele = o.variabelen[1];
    f.prepareform();
    return f.exec();
}

} // namespace pm
