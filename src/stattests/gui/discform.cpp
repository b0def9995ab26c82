/*
 * Lets the user choose a dividing variable with its limits and a set of predicting variables, and
 * shows the weights and the score of each case. The choices live in splitsvariabele, grenzen and
 * voorspellers; a confirmed change to them ends in herbereken, which rebuilds resultaat, the memo
 * and the grid together. The grid's model reads resultaat by reference and has to be told through
 * ververs when it changed. berekend records whether the last computation succeeded and decides
 * whether the scores page may be opened.
 */
#include "stattests/gui/discform.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/format.h"
#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "output/gui/printselform.h"
#include "stattests/gui/splitsform.h"
#include "stattests/gui/tabpaginas.h"

namespace pm {

// The scores grid reads its cells from the result, so a long list costs no widgets.
class tscoremodel : public QAbstractTableModel {
public:
    // Holds a reference, not a copy: the form may assign a new value to its resultaat, but that
    // object has to live as long as the model is used.
    explicit tscoremodel(QObject* ouder, const tdiscriminant& r) : QAbstractTableModel(ouder), r_(r) {}
    int rowCount(const QModelIndex& p = {}) const override
    {
        // A valid parent means a question about the children of a cell; a flat table has to answer
        // 0 there.
        return p.isValid() ? 0 : static_cast<int>(r_.scores.size());
    }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& i, int rol) const override
    {
        if (rol == Qt::DisplayRole)
            return scorecel(r_, i.column(), i.row() + 1);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    }
    QVariant headerData(int sectie, Qt::Orientation o, int rol) const override
    {
        // Row headers get no data; the form hides them as well.
        if (o != Qt::Horizontal)
            return {};
        if (rol == Qt::DisplayRole)
            return scorecel(r_, sectie, 0);
        if (rol == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    }
    // Makes the view ask for the row count and the cells again. Without it the grid would go on
    // with the row count of the former result.
    void ververs()
    {
        beginResetModel();
        endResetModel();
    }

private:
    const tdiscriminant& r_;
};

Tdiscform::Tdiscform(QWidget* parent) : QDialog(parent)
{
    Notebook1 = new QStackedWidget(this);
    auto* pagina0 = new QWidget;
    auto* l0 = new QVBoxLayout(pagina0);
    GroupBox1 = new QGroupBox(pagina0);
    auto* lg1 = new QVBoxLayout(GroupBox1);
    ComboBox2 = new QComboBox(GroupBox1);
    lg1->addWidget(ComboBox2);
    Button2 = new QPushButton(pagina0);
    GroupBox2 = new QGroupBox(pagina0);
    auto* lg2 = new QVBoxLayout(GroupBox2);
    Memo1 = new QPlainTextEdit(GroupBox2);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lg2->addWidget(Memo1);
    auto* boven = new QHBoxLayout;
    boven->addWidget(GroupBox1, 1);
    boven->addWidget(Button2, 0, Qt::AlignBottom);
    l0->addLayout(boven);
    l0->addWidget(GroupBox2, 1);

    auto* pagina1 = new QWidget;
    auto* l1 = new QVBoxLayout(pagina1);
    DrawGrid1 = new QTableView(pagina1);
    // resultaat is a member of the form, so it exists before this constructor body runs and the
    // reference holds from here on.
    scoremodel_ = new tscoremodel(DrawGrid1, resultaat);
    DrawGrid1->setModel(scoremodel_);
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->verticalHeader()->setDefaultSectionSize(20);
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l1->addWidget(DrawGrid1);

    Notebook1->addWidget(pagina0);
    Notebook1->addWidget(pagina1);
    TabSet1 = maaktabs(this, 2);

    HelpBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), QString(), this);
    BitBtn4 = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QString(), this);
    OKBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QString(), this);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(Notebook1, 1);
    auto* onder = new QHBoxLayout;
    onder->addWidget(TabSet1);
    onder->addStretch();
    for (QPushButton* k : {HelpBtn, BitBtn4, OKBtn})
        onder->addWidget(k);
    hoofd->addLayout(onder);

    // activated comes only from the user, not from setCurrentIndex. It also comes when the same
    // item is picked again, which lets the user alter the limits of the dividing variable in
    // force.
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // The boolean result of TabSet1Change tells the tab code whether the switch may go on.
    verbindtabs(Notebook1, TabSet1, [this](int i) { return TabSet1Change(i); });
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });

    Notebook1->setCurrentIndex(0);
    TabSet1->setCurrentIndex(0);
    Button2->setText(QStringLiteral("Choose variables"));
    GroupBox1->setTitle(QStringLiteral("Dividing variable"));
    GroupBox2->setTitle(QStringLiteral("Weights"));
    TabSet1->setTabText(0, QStringLiteral("Variable"));
    TabSet1->setTabText(1, QStringLiteral("Scores individuals"));
    HelpBtn->setToolTip(QStringLiteral("Help"));
    OKBtn->setToolTip(QStringLiteral("Close"));
    BitBtn4->setToolTip(QStringLiteral("Output"));
    resize(480, 400);
}

void Tdiscform::vulcombo(const tnaamlijst& lijst)
{
    // The pm:: reaches the free function; the plain name would find this method itself.
    pm::vulcombo(*ComboBox2, lijst);
}

void Tdiscform::Button2Click()
{
    if (!veelvarform)
        return;
    veelvarform->helpcontext = helpcontext;
    veelvarform->setWindowTitle(QStringLiteral("Discriminant analysis"));
    // One variable is all the computation needs.
    veelvarform->minimumaantal = 1;
    if (veelvarform->exec() != mrOk)
        return;
    // An empty selection is accepted here as well; herbereken then skips the computation and
    // leaves the memo and the grid empty.
    voorspellers = veelvarform->selectie();
    herbereken();
}

void Tdiscform::ComboBox2Change()
{
    tvariabele* v = comboobject(*ComboBox2, ComboBox2->currentIndex());
    if (!v)
        return;
    // The answer goes into a local first, so a cancelled question leaves grenzen as it was. Limits
    // and variable are then replaced together, since limits belong to one variable.
    tgrenzen g;
    if (vraaggrenzen(this, *v, true, helpcontext, QStringLiteral("Dividing variable ") + v->naam, g)) {
        grenzen = g;
        splitsvariabele = v;
        herbereken();
        return;
    }
    // Cancel: the combo box shows the dividing variable in force again.
    toonsplitsvariabele();
}

// Sets the combo box to the variable in force, or to -1, no choice, when there is none or the list
// does not hold it.
void Tdiscform::toonsplitsvariabele()
{
    // Keeps the box from sending signals while the index is set by code.
    const QSignalBlocker stil(ComboBox2);
    int index = -1;
    for (int i = 0; splitsvariabele && i < ComboBox2->count(); ++i)
        if (comboobject(*ComboBox2, i) == splitsvariabele)
            index = i;
    ComboBox2->setCurrentIndex(index);
}

// The one place where the result is made. It first wipes the memo, the flag and the result, so
// nothing of an earlier choice remains when the input is incomplete or the computation fails.
void Tdiscform::herbereken()
{
    toonsplitsvariabele();
    Memo1->clear();
    berekend = 0;
    resultaat = tdiscriminant();
    if (!voorspellers.empty() && splitsvariabele && huidigesetup) {
        berekend = berekendiscriminant(*huidigesetup, *splitsvariabele, voorspellers, grenzen, resultaat) ? 1 : 0;
        // The text is set whether or not the computation succeeded; the scores, by contrast, are
        // kept only after success.
        Memo1->setPlainText(discriminantregels(resultaat, voorspellers).join('\n'));
    }
    if (!berekend)
        resultaat.scores.clear();
    // Has to follow the last change to the scores, including the clearing above, and to precede
    // the column fitting, which measures the new cells.
    scoremodel_->ververs();
    DrawGrid1->resizeColumnsToContents();
    // Without scores the second page may not stay in front; TabSet1Change would refuse to open it
    // too.
    if (!berekend)
        naareerstepagina(Notebook1, TabSet1);
}

// Says whether a tab may be opened: the first one always, the scores only after a successful
// computation for a complete choice. A refusal beeps.
bool Tdiscform::TabSet1Change(int tab)
{
    if (tab == 0 || (splitsvariabele && !voorspellers.empty() && berekend == 1))
        return true;
    // The first pair of brackets fetches the stored function, the second calls it.
    beep()();
    return false;
}

// The dividing variable and the weights go out from either page; the scores are added only when
// their page is in front.
QStringList Tdiscform::uitvoerregels() const
{
    QStringList l;
    l << QStringLiteral("The group is divided on variable  ") + (splitsvariabele ? splitsvariabele->naam : QString());
    l << QString();
    const QString memo = Memo1->toPlainText();
    if (!memo.isEmpty())
        l << memo.split('\n');
    if (Notebook1->currentIndex() == 1) {
        l << QString() << QStringLiteral("Record Weight group 1 group2");
        for (std::size_t i = 0; i < resultaat.scores.size(); ++i) {
            const tweight& w = resultaat.scores[i];
            // Records count from 1. The first case with score 1.5 and counts 1 and 0 gives "1 1.50
            // 1 0".
            l << format(QStringLiteral("%d %4.2f %d %d"),
                        {static_cast<std::int32_t>(i + 1), w.score, w.aantal1, w.aantal2});
        }
    }
    return l;
}

void Tdiscform::BitBtn4Click()
{
    // Without a dividing variable or predictors there is no result to write, so the print dialog
    // does not open.
    if (!printselform || !splitsvariabele || voorspellers.empty())
        return;
    if (printselform->exec() != mrOk)
        return;
    printselform->Memo1.Lines = uitvoerregels();
    printselform->doit(true);
}

void Tdiscform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

int starttdiscform(toverdracht& o)
{
    // The window gets the caller's window as parent, or else the active one, so that it opens on
    // top of it.
    Tdiscform f(o.venster ? static_cast<QWidget*>(o.venster) : QApplication::activeWindow());
    f.vulcombo(o.bronlijst);
    f.setWindowTitle(o.venstercaption);
    return f.exec();
}

} // namespace pm
