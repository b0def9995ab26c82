/*
 * Lets the user divide the data set by one or two variables while working on copies of its
 * divisions. prepareform copies the divisions of huidigesetup and fills a combo and a grid for
 * each. Choosing a variable goes through kies, designing classes through ontwerp, and both end by
 * refilling the grid through vulgrid. Class names typed in a grid stay there until OKBtnClick
 * writes them into the divisions and moves both to the data set. A null division means that no
 * division is set, and vulgrid shows that state too.
 */
#include "datawindow/gui/splitsenform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/gui/knoppenrij.h"
#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/summaries.h"
#include "core/taal.h"
#include "datawindow/gui/ontwerpindelingsform.h"
#include "datawindow/splitsing.h"

namespace pm {

namespace {

QTableWidget* maakgrid(QWidget* ouder)
{
    auto* g = new QTableWidget(ouder);
    g->setColumnCount(2);
    g->setHorizontalHeaderLabels({QStringLiteral("Number bound"), QStringLiteral("Name class")});
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    g->setColumnWidth(0, 110);
    return g;
}

// Fills the combo with the numeric kinds of variables and selects the owner of the division, found
// by its name. An owner that isn't in the list gives -1, thus no selection.
void vulcombo(QComboBox* combo, const tindeling* d)
{
    tnaamlijst lijst;
    huidigesetup->vulvariabelen(lijst, false, numeriekesoorten, 0);
    pm::vulcombo(*combo, lijst);
    if (d && d->eigenaar) {
        // Without the blocker this selection would run the change handler, and so kies, as if the
        // user had chosen a variable.
        const QSignalBlocker stil(combo);
        combo->setCurrentIndex(combo->findText(d->eigenaar->naam));
    }
}

} // namespace

Tsplitsenform::Tsplitsenform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tsplitsenform"));
    setWindowTitle(QStringLiteral("Divide file"));
    // It stays in front of the view that opened it.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* hoofd = new QVBoxLayout(this);
    auto* eerste = new QGridLayout;
    Label1 = new QLabel(QStringLiteral("Division variable"), this);
    ComboBox1 = new QComboBox(this);
    Label2 = new QLabel(QStringLiteral("Classes"), this);
    StringGrid1 = maakgrid(this);
    Button1 = new QPushButton(QStringLiteral("Classes"), this);
    Button6 = new QPushButton(QStringLiteral("Undo divide"), this);
    Button2 = new QPushButton(QStringLiteral("Another division"), this);
    eerste->addWidget(Label1, 0, 0);
    eerste->addWidget(ComboBox1, 0, 1);
    eerste->addWidget(Label2, 1, 0, Qt::AlignTop);
    eerste->addWidget(StringGrid1, 1, 1, 3, 1);
    eerste->addWidget(Button1, 1, 2);
    eerste->addWidget(Button6, 2, 2);
    eerste->addWidget(Button2, 3, 2, Qt::AlignTop);
    hoofd->addLayout(eerste, 1);

    LMDGroupBox1 = new QGroupBox(QStringLiteral("Second division"), this);
    auto* tweede = new QGridLayout(LMDGroupBox1);
    Label3 = new QLabel(QStringLiteral("Division variable"), LMDGroupBox1);
    ComboBox2 = new QComboBox(LMDGroupBox1);
    Label4 = new QLabel(QStringLiteral("Classes"), LMDGroupBox1);
    StringGrid2 = maakgrid(LMDGroupBox1);
    Button4 = new QPushButton(QStringLiteral("Classes"), LMDGroupBox1);
    Button5 = new QPushButton(QStringLiteral("Undo divide"), LMDGroupBox1);
    tweede->addWidget(Label3, 0, 0);
    tweede->addWidget(ComboBox2, 0, 1);
    tweede->addWidget(Label4, 1, 0, Qt::AlignTop);
    tweede->addWidget(StringGrid2, 1, 1, 2, 1);
    tweede->addWidget(Button4, 1, 2);
    tweede->addWidget(Button5, 2, 2, Qt::AlignTop);
    hoofd->addWidget(LMDGroupBox1, 1);

    hoofd->addLayout(okrij(this, OKBtn, CancelBtn, HelpBtn));
    resize(480, 300);

    // These are connected before prepareform fills the combos, so code that sets an index itself
    // has to block the signals when it doesn't want kies to run.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
}

Tsplitsenform::~Tsplitsenform() = default;

// The combo is filled before the grid because vulgrid has the last word on the selection: without
// a division it sets the index to -1, which also clears an item that the combo selected by itself
// while being filled.
void Tsplitsenform::prepareform()
{
    if (!huidigesetup)
        return;
    indeling1 = huidigesetup->indeling1 ? tindeling::createcopy(*huidigesetup->indeling1) : nullptr;
    vulcombo(ComboBox1, indeling1.get());
    vulstringgrid1();
    indeling2 = huidigesetup->indeling2 ? tindeling::createcopy(*huidigesetup->indeling2) : nullptr;
    vulcombo(ComboBox2, indeling2.get());
    vulstringgrid2();
    // The second group only takes room when a second division exists; otherwise Button2 brings it
    // up. Height is 300 for one division and 500 for two.
    if (!indeling2) {
        LMDGroupBox1->hide();
        resize(width(), 300);
    } else {
        Button2->hide();
        LMDGroupBox1->show();
        resize(width(), 500);
    }
}

// Shows one working division in the widgets given, so both divisions share the same rules. Three
// titles give three rows, numbered 1 to 3, with only the name column open for editing. Cells are
// rewritten from the titles, so the division must be up to date before the call.
void Tsplitsenform::vulgrid(std::unique_ptr<tindeling>& d, QComboBox* combo, QTableWidget* grid, QLabel* kop,
                            QPushButton* klassen, QPushButton* opheffen)
{
    if (!d) {
        grid->hide();
        klassen->hide();
        kop->hide();
        opheffen->setEnabled(false);
        // Clearing the selection must not come back as a choice by the user.
        const QSignalBlocker stil(combo);
        combo->setCurrentIndex(-1);
        return;
    }
    grid->show();
    opheffen->setEnabled(true);
    grid->setRowCount(static_cast<int>(d->titels.size()));
    for (int i = 0; i < d->titels.size(); ++i) {
        auto* nummer = new QTableWidgetItem(QStringLiteral("   ") + QString::number(i + 1));
        nummer->setFlags(nummer->flags() & ~Qt::ItemIsEditable);
        grid->setItem(i, 0, nummer);
        grid->setItem(i, 1, new QTableWidgetItem(d->titels[i]));
    }
    // The classes of a variable of kind soortLabel can't be designed here, so its button
    // disappears. A division without an owner keeps the button, but ontwerp returns at once for
    // it.
    klassen->setVisible(!d->eigenaar || d->eigenaar->soort != soortLabel);
    kop->show();
}

void Tsplitsenform::vulstringgrid1()
{
    vulgrid(indeling1, ComboBox1, StringGrid1, Label2, Button1, Button6);
}
void Tsplitsenform::vulstringgrid2()
{
    vulgrid(indeling2, ComboBox2, StringGrid2, Label4, Button4, Button5);
}

// Makes the variable chosen in the combo the owner of the working division. Does nothing without a
// chosen variable, so an earlier division then stays as it was.
void Tsplitsenform::kies(std::unique_ptr<tindeling>& d, QComboBox* combo, bool eerste)
{
    tvariabele* v = comboobject(*combo, combo->currentIndex());
    if (!v || !huidigesetup)
        return;
    // Comes before nieuwesplitsing, which builds the division from this same variable.
    huidigesetup->bijwerkenvariabele(*v);
    // Choosing the same variable again keeps the working division and its typed names.
    if (!d || d->eigenaar != v)
        d = nieuwesplitsing(*huidigesetup, *v);
    eerste ? vulstringgrid1() : vulstringgrid2();
}

void Tsplitsenform::ComboBox1Change()
{
    kies(indeling1, ComboBox1, true);
}
void Tsplitsenform::ComboBox2Change()
{
    kies(indeling2, ComboBox2, false);
}

// Opens the class designer on a copy, so Cancel there leaves the working division untouched. After
// OK the designer's division replaces it and gets the variable as owner again.
void Tsplitsenform::ontwerp(std::unique_ptr<tindeling>& d, bool eerste)
{
    if (!d || !d->eigenaar)
        return;
    tvariabele* v = d->eigenaar;
    Tontwerpindelingsform f(this);
    f.toonmeenemen = 1;
    auto kopie = tindeling::createcopy(*d);
    if (!eerste)
        kopie->titelsmetnaam();
    // The variable's own values design equal classes when the count changes.
    const tvariabele* oud = v->origineel;
    v->origineel = v;
    f.zetindeling(*kopie, v);
    f.prepareform();
    const int r = f.exec();
    // Put back straight after the dialog and before the result is tested, so that Cancel restores
    // it as well. The variable points to itself only while the designer runs.
    v->origineel = oud;
    if (r != mrOk || !f.indeling)
        return;
    d = f.neemindeling();
    d->eigenaar = v;
    if (f.CheckBox1->isChecked()) {
        // Copied before klaarmaken and titelsmetnaam below, so those two steps touch only the
        // division of the data set. The variable gets its copy here, whereas d waits for OK.
        auto eigen = tindeling::createcopy(*d);
        // The data set's second division is a copy of its own, so replacing the variable's is safe.
        v->zetindeling(std::move(eigen));
    }
    d->klaarmaken();
    d->titelsmetnaam();
    eerste ? vulstringgrid1() : vulstringgrid2();
}

void Tsplitsenform::Button1Click()
{
    ontwerp(indeling1, true);
}
void Tsplitsenform::Button4Click()
{
    ontwerp(indeling2, false);
}

// Takes away only the first working division; the second stays. The data set learns of it on OK,
// when null is passed for the first.
void Tsplitsenform::Button6Click()
{
    indeling1.reset();
    vulstringgrid1();
}

void Tsplitsenform::Button5Click()
{
    indeling2.reset();
    vulstringgrid2();
}

void Tsplitsenform::Button2Click()
{
    resize(width(), 500);
    // Half of the new height of 500 is 250, so the taller dialog is centred vertically: a screen
    // centre at 540 puts the top at 290. The horizontal position is kept.
    if (QScreen* s = screen())
        move(x(), s->availableGeometry().center().y() - 250);
    LMDGroupBox1->show();
}

void Tsplitsenform::OKBtnClick()
{
    if (!huidigesetup) {
        reject();
        return;
    }
    // Reads the typed names back by row number. A row or cell that doesn't exist leaves the title
    // as it was.
    const auto terug = [](tindeling* d, QTableWidget* g) {
        if (!d)
            return;
        for (int i = 0; i < d->titels.size() && i < g->rowCount(); ++i)
            if (QTableWidgetItem* t = g->item(i, 1))
                d->titels[i] = t->text();
    };
    terug(indeling1.get(), StringGrid1);
    terug(indeling2.get(), StringGrid2);
    // The names have to be in before this, as the moves leave both working divisions null.
    // prepareform must run again before the dialog can be used once more.
    zetsplitsing(*huidigesetup, std::move(indeling1), std::move(indeling2));
    accept();
}

void Tsplitsenform::HelpBtnClick()
{
    toonhulp(1240);
}

int toonsplitsen(QWidget* parent)
{
    Tsplitsenform f(parent);
    f.prepareform();
    return f.exec();
}

} // namespace pm
