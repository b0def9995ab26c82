/*
 * Lets the user open a data file, look at it and choose variables for the dancing windows, on the
 * notebook inherited from the base class. Opening a file replaces huidigesetup and then runs
 * prepareform again, which refills the lists or disables the notebook when there is nothing to
 * draw from. The OK handlers open no window themselves: they check the choice and close with mrOk,
 * leaving it to be read through the base class. Title and file label follow from the page and the
 * data set, so maakcaption runs after either changes.
 */
#include "sampling/gui/steekproeven2.h"

#include <QBuffer>
#include <algorithm>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/dialogform.h"
#include "core/setup.h"
#include "core/taal.h"
#include "sampling/gui/dansvenster.h"
#include "platform/binstream.h"
#include "core/datasetwissel.h"
#include "stattests/gui/tweevar.h"

namespace pm {

Tsteekproeven2form::Tsteekproeven2form(QWidget* parent) : tsteekproevenbasis(parent)
{
    // The order of adding fixes the page numbers, and titels in maakcaption has to keep the same
    // order.
    PageControl1->addTab(TabSheet3, QString());
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());
    PageControl1->tabBar()->hide();
    // Only one description label each in the first window.
    Label8->hide();
    Label10->hide();

    auto* bestand = new QWidget(this);
    auto* rij = new QHBoxLayout(bestand);
    rij->setContentsMargins(0, 0, 0, 0);
    Label17 = new QLabel(bestand);
    BitBtn3 = new QPushButton(bestand);
    Button1 = new QPushButton(bestand);
    rij->addWidget(Label17, 1);
    rij->addWidget(BitBtn3);
    rij->addWidget(Button1);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, bestand);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Button1->setText(QStringLiteral("Show file"));
    BitBtn3->setText(QStringLiteral("Open file"));
}

bool Tsteekproeven2form::heeftset() const
{
    // A data set without variables is no file to draw from.
    return huidigesetup && huidigesetup->variabelen().Count() > 0;
}

void Tsteekproeven2form::zetpagina(int pagina)
{
    PageControl1->setCurrentIndex(pagina);
    maakcaption();
}

// Does not go through the base version, because here preparemetset runs only when heeftset()
// holds. Without a usable data set the notebook is disabled and its lists are left as they were.
void Tsteekproeven2form::prepareform()
{
    koppeleditorknoppen(editorbutton);
    const bool met = heeftset();
    Button1->setEnabled(met);
    PageControl1->setEnabled(met);
    Label1->setVisible(met);
    if (met) {
        BitBtn3->setText(QStringLiteral("Open other file"));
        preparemetset();
    } else {
        BitBtn3->setText(QStringLiteral("Open file"));
    }
    maakcaption();
}

void Tsteekproeven2form::maakcaption()
{
    static const QString titels[] = {QStringLiteral("Many samples from file"), QStringLiteral("Dancing samples"),
                                     QStringLiteral("Dancing scatterplots")};
    // QTabWidget gives index -1 when it has no page; the clamp turns that into 0, so the array is
    // not read out of bounds.
    const QString titel = titels[std::clamp(PageControl1->currentIndex(), 0, 2)];
    if (!heeftset()) {
        setWindowTitle(titel);
        Label17->clear();
        return;
    }
    const QString caption = huidigesetup->geefcaption();
    setWindowTitle(titel + QStringLiteral(" | ") + caption);
    Label17->setText(caption);
}

void Tsteekproeven2form::Button2Click()
{
    tgedeeldedialoog& d = gedeeldedialogen().kwsOpenDialog;
    d.FileName.clear();
    if (huidigesetup && !huidigesetup->volledigpad.isEmpty())
        d.InitialDir = QFileInfo(huidigesetup->volledigpad).absolutePath();
    if (!d.Execute())
        return;
    // The file is read before anything is let go: a file that cannot be read keeps the data set
    // in use, and so does Cancel on the question about a changed one.
    std::unique_ptr<tsetup> nieuw;
    try {
        nieuw = tsetup::leesbestand(d.FileName);
    } catch (const std::exception& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtError, mbOK);
        return;
    }
    // The reader has reported a file that holds no readable data set.
    if (!nieuw || nieuw->volledigpad.isEmpty())
        return;
    if (!setupbewaren(huidigesetup))
        return;
    nieuw->bestandsnaam = QFileInfo(d.FileName).fileName();
    nieuw->volledigpad = d.FileName;
    huidigesetup = std::move(nieuw);
    // The assignment above lets go of the old data set, so variable pointers that BitBtn2Click
    // left in tweevarform can no longer be relied on. The list items hold old addresses too, until
    // prepareform refills them.
    if (tweevarform)
        tweevarform->vergeet();
    prepareform();
    setbuttons();
}

void Tsteekproeven2form::Button1Click()
{
    if (!heeftset())
        return;
    toonindatavenster(kopieviadatabestand(*huidigesetup), false);
    maakcaption();
}

void Tsteekproeven2form::BitBtn1Click()
{
    if (!dansvar())
        return;
    done(mrOk);
}

void Tsteekproeven2form::BitBtn2Click()
{
    if (!horizontaal() || !verticaal())
        return;
    if (tweevarform) {
        tweevarform->eerstevariabele = horizontaal();
        tweevarform->tweedevariabele = verticaal();
    }
    done(mrOk);
}

void Tsteekproeven2form::zetextraknoppen(bool aan)
{
    BitBtn3->setEnabled(aan);
    Button1->setEnabled(aan && heeftset());
    // zetbediening has just enabled the notebook without looking at the data set. This corrects
    // it, so the end of a run does not open the pages when there are no variables.
    if (aan)
        PageControl1->setEnabled(heeftset());
}

} // namespace pm
