/*
 * Collects recoding rules of the form "if source compares to a value, target becomes a value" and
 * applies them together on OK. Source and target are kept as references and looked up through bron
 * and doel at each use, because adding a variable replaces the variable objects. The rules sit in
 * regels, which the left grid draws from directly, so each change ends in setbuttons to resize,
 * repaint and enable. The caller sets dataset and runs vullijsten before showing the window:
 * FormActivate searches the lists but does not fill them, and drops a source or target it can't
 * find there.
 */
#include "datawindow/gui/hercodeform.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/taal.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/ontwerpvarform.h"
#include "datawindow/rasterindeling.h"

namespace pm {

// A QPointer, so it turns null when the owner deletes the window.
QPointer<Thercodeform> hercodeform;

void maakhercodeform(QWidget* eigenaar)
{
    hercodeform = new Thercodeform(eigenaar);
}

namespace {

// Only these kinds appear in the source and target lists, as the rules compare and assign numbers.
bool numeriek(const tvariabele& v)
{
    return v.soort == soortNumber || v.soort == soortInteger || v.soort == soortLabel;
}

QLabel* label(QWidget* ouder, const char* naam, const QString& tekst)
{
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(QString::fromLatin1(naam));
    return l;
}

} // namespace

Thercodeform::Thercodeform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hercodeform"));
    setWindowTitle(QStringLiteral("Recode"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setProperty("helpcontext", 700);
    Label8 = label(this, "Label8", QStringLiteral("If "));
    Label1 = label(this, "Label1", QStringLiteral("Source variable"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(130);
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    // The place in this list is stored as the rule's comparison code, so the order of
    // vergelijkingen has to match the vgl constants.
    for (const QString& v : vergelijkingen)
        ComboBox3->addItem(v);
    Label10 = label(this, "Label10", QStringLiteral("value"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(70);
    Label11 = label(this, "Label11", QStringLiteral("then"));
    Label2 = label(this, "Label2", QStringLiteral("Target variable"));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setMinimumWidth(130);
    Label12 = label(this, "Label12", QStringLiteral("="));
    Label4 = label(this, "Label4", QStringLiteral("value"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setFixedWidth(70);
    LMD3DShapeLabelButton1 = new QPushButton(QStringLiteral("Add"), this);
    LMD3DShapeLabelButton1->setObjectName(QStringLiteral("LMD3DShapeLabelButton1"));
    LMD3DShapeLabelButton1->setToolTip(QStringLiteral("Add to list with formulas"));
    Label3 = label(this, "Label3", QStringLiteral("List with formulas"));
    DrawGrid2 = new TDrawGrid(this);
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    DrawGrid2->setColCount(2);
    DrawGrid2->setColWidth(0, 29);
    DrawGrid2->setColWidth(1, 204);
    DrawGrid2->setEditing(false);
    DrawGrid2->setMinimumSize(240, 160);
    button2 = new QPushButton(QStringLiteral("Delete"), this);
    button2->setObjectName(QStringLiteral("button2"));
    DrawGrid1 = new TDrawGrid(this);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->setColCount(2);
    DrawGrid1->setColWidth(0, 40);
    DrawGrid1->setColWidth(1, 91);
    DrawGrid1->setEditing(false);
    DrawGrid1->setMinimumSize(140, 160);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    OKBtn->setEnabled(false);
    // Push buttons in a QDialog are auto-default unless told otherwise; this keeps Enter in an
    // edit from adding a rule.
    LMD3DShapeLabelButton1->setAutoDefault(false);

    // Row r shows rule r - 1, under the heading in row 0. With two rules the grid has four rows:
    // the heading, the rules in rows 1 and 2, and row 3 with just its number. A rule reads "?"
    // while the source or the target is not chosen, since its text needs both.
    DrawGrid2->OnDrawCell = [this](int c, int r, const QRect& rect, QPainter& p) {
        QString t;
        if (r == 0)
            t = c == 0 ? QStringLiteral("No.") : QStringLiteral("code formula");
        else if (c == 0)
            t = QString::number(r);
        else if (r <= static_cast<int>(regels.size()) && bron() && doel())
            t = omzettekst(regels[static_cast<std::size_t>(r - 1)], *bron(), *doel());
        else if (r <= static_cast<int>(regels.size()))
            t = QStringLiteral("?");
        p.drawText(rect.adjusted(8, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, t);
    };
    // Shows the value labels of the target as a help in choosing the new value; row r is label r -
    // 1. The row is checked against the current count because the grid is only resized in
    // setbuttons. A label whose value is ontbrekendint gets an empty number cell.
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, QPainter& p) {
        const tvariabele* d = doel();
        if (r == 0) {
            p.drawText(rect, Qt::AlignCenter, c == 0 ? QStringLiteral("Integer") : QStringLiteral("Value"));
            return;
        }
        if (!d || r > d->indeling().labels.Count())
            return;
        const tlabelrec& l = d->indeling().labels[r - 1];
        if (c == 0)
            p.drawText(rect.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter,
                       l.waarde == ontbrekendint ? QString() : getalbreed(l.waarde, 4));
        else
            p.drawText(rect.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, l.tekst);
    };
    // Remembers the clicked row for Button2Click, which falls back on the grid's own row if none
    // was clicked.
    DrawGrid2->OnSelectCell = [this](int, int r) {
        DrawGrid2->selectedRow = r;
        return true;
    };

    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { ComboBox1Change(); });
    connect(ComboBox2, qOverload<int>(&QComboBox::activated), this, [this] { ComboBox2Change(); });
    connect(LMD3DShapeLabelButton1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhulp(700); });

    ComboBox3->setCurrentIndex(0);
    prepareform();
}

// Called once, by the constructor. It installs the window's layout, and Qt refuses a second layout
// on a widget that already has one.
void Thercodeform::prepareform()
{
    // The rule line from left to right, 10 pixels apart; each list and value under its label.
    auto* hoofd = new QVBoxLayout(this);
    auto* regel = new QGridLayout;
    regel->setHorizontalSpacing(10);
    regel->addWidget(Label8, 1, 0);
    regel->addWidget(Label1, 0, 1);
    regel->addWidget(ComboBox1, 1, 1);
    regel->addWidget(ComboBox3, 1, 2);
    regel->addWidget(Label10, 0, 3);
    regel->addWidget(Edit1, 1, 3);
    regel->addWidget(Label11, 1, 4);
    regel->addWidget(Label2, 0, 5);
    regel->addWidget(ComboBox2, 1, 5);
    regel->addWidget(Label12, 1, 6);
    regel->addWidget(Label4, 0, 7);
    regel->addWidget(Edit2, 1, 7);
    // The Add button 20 pixels after the new value.
    auto* toevoegen = new QHBoxLayout;
    // The other 10 pixels come from the grid's own horizontal spacing.
    toevoegen->addSpacing(10);
    toevoegen->addWidget(LMD3DShapeLabelButton1);
    regel->addLayout(toevoegen, 1, 8);
    hoofd->addLayout(regel);
    hoofd->addWidget(Label3);
    auto* lijsten = new QHBoxLayout;
    lijsten->addWidget(DrawGrid2, 1);
    auto* wis = new QVBoxLayout;
    wis->addWidget(button2);
    wis->addStretch();
    lijsten->addLayout(wis);
    lijsten->addWidget(DrawGrid1);
    hoofd->addLayout(lijsten, 1);
    auto* onder = new QHBoxLayout;
    onder->addStretch();
    onder->addWidget(OKBtn);
    onder->addWidget(CancelBtn);
    onder->addWidget(HelpBtn);
    hoofd->addLayout(onder);
}

// Null without a data set, without a choice, or when the chosen variable is no longer in the list;
// callers have to check for it.
tvariabele* Thercodeform::bron() const
{
    return dataset ? bronvariabele.in(dataset->variabelen()) : nullptr;
}
tvariabele* Thercodeform::doel() const
{
    return dataset ? doelvariabele.in(dataset->variabelen()) : nullptr;
}

// The target list has one extra entry in front, so the variable at index 2 of ComboBox1 is at
// index 3 of ComboBox2. Clearing loses the current choice, which the caller restores with kies.
void Thercodeform::vullijsten()
{
    ComboBox1->clear();
    ComboBox2->clear();
    ComboBox2->addItem(QStringLiteral("<New variable>"));
    if (!dataset)
        return;
    for (tvariabele& v : dataset->variabelen()) {
        if (!numeriek(v))
            continue;
        ComboBox1->addItem(v.naam, QVariant::fromValue(v.serienummer));
        ComboBox2->addItem(v.naam, QVariant::fromValue(v.serienummer));
    }
}

// Shows v in the list without starting the change handlers, which listen to choices by the user. A
// null v, or one that is not in the list, leaves the list without a choice.
void Thercodeform::kies(QComboBox* lijst, const tvariabele* v)
{
    lijst->setCurrentIndex(v ? lijst->findData(QVariant::fromValue(v->serienummer)) : -1);
}

void Thercodeform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void Thercodeform::FormActivate()
{
    tvariabele* b = bron();
    tvariabele* d = doel();
    // Being in the data set is not enough: a variable that changed to a kind the lists leave out
    // is dropped here too.
    if (!b || ComboBox1->findData(QVariant::fromValue(b->serienummer)) < 0) {
        bronvariabele.wis();
        b = nullptr;
    }
    if (!d || ComboBox2->findData(QVariant::fromValue(d->serienummer)) < 0) {
        doelvariabele.wis();
        d = nullptr;
    }
    kies(ComboBox1, b);
    kies(ComboBox2, d);
    // Rules from an earlier showing are kept only if both variables are still there, so a user can
    // go on with the same list.
    if (!b || !d) {
        regels.clear();
        Edit1->clear();
    }
    setbuttons();
}

void Thercodeform::ComboBox1Change()
{
    tvariabele* gekozen = nullptr;
    const auto serie = ComboBox1->currentData().value<std::uint64_t>();
    if (dataset)
        for (tvariabele& v : dataset->variabelen())
            if (v.serienummer == serie)
                gekozen = &v;
    // The rules stay: they hold a comparison and numbers, not the variable, and are redrawn for
    // the new source.
    bronvariabele = gekozen;
    setbuttons();
}

void Thercodeform::ComboBox2Change()
{
    if (ComboBox2->currentIndex() == 0) {
        Button3Click();
    } else {
        tvariabele* gekozen = nullptr;
        const auto serie = ComboBox2->currentData().value<std::uint64_t>();
        if (dataset)
            for (tvariabele& v : dataset->variabelen())
                if (v.serienummer == serie)
                    gekozen = &v;
        doelvariabele = gekozen;
    }
    // Runs for both branches, so the buttons and the label grid also follow a newly created
    // target.
    setbuttons();
}

// Designs a new variable in its own window and makes it the target. Until OK there nieuw owns it
// and the data set is unchanged.
void Thercodeform::Button3Click()
{
    if (!dataset)
        return;
    auto nieuw = std::make_unique<tvariabele>();
    nieuw->soort = soortNumber;
    nieuw->naam = dataset->variabelen().vrijenaam();
    Tontwerpvarform f(this);
    f.variabele = nieuw.get();
    f.naamcontrole = 1;
    f.naamlijst = &dataset->variabelen();
    f.OKBtn->setEnabled(true);
    f.prepareform();
    if (f.exec() != mrOk) {
        // The list now stands on "<New variable>", so it is put back on the target that was chosen
        // before.
        kies(ComboBox2, doel());
        return;
    }
    // Every variable object is renewed; the source is found again by its place in the list.
    int bronindex = -1;
    // -1 means that no source was chosen. A source at place 2 is taken from place 2 again
    // afterwards, which relies on the new variable not moving the others.
    if (tvariabele* b = bron())
        for (int i = 0; i < dataset->variabelen().Count(); ++i)
            if (&dataset->variabelen()[i] == b)
                bronindex = i;
    // Taken before the move, which leaves nieuw empty; the steps below still need the variable.
    tvariabele& v = *nieuw;
    dataset->wijzigvariabele(nullptr, std::move(nieuw), -2);
    zetkolompositie(v, static_cast<std::int16_t>(dataset->variabelen().Count()));
    if (navariabelewijziging)
        navariabelewijziging();
    // Both references are set after the caller's renewal and before the lists are filled, so that
    // kies can find the new serial numbers.
    doelvariabele = &v;
    bronvariabele = bronindex >= 0 ? &dataset->variabelen()[bronindex] : nullptr;
    vullijsten();
    kies(ComboBox1, bron());
    kies(ComboBox2, doel());
}

// Turns the rule line into a tomzet and appends it. If the source, the target or a needed number
// is missing or unreadable, it beeps and leaves the list as it was.
void Thercodeform::Button1Click()
{
    QString nieuwewaarde = Edit2->text().trimmed();
    // A star means "make it missing", and anything typed after it is ignored: "*5" becomes "*" and
    // ends as ongedefinieerd in danwaarde.
    if (nieuwewaarde.startsWith(QChar('*')))
        nieuwewaarde = QStringLiteral("*");
    if (!bron() || !doel()) {
        QApplication::beep();
        return;
    }
    tomzet r;
    // The index serves as the comparison code; without a choice it is vglKleiner.
    r.vergelijking = ComboBox3->currentIndex() < 0 ? vglKleiner : ComboBox3->currentIndex();
    QString fout;
    // The test for missing needs no number, so Edit1 may then be empty or hold any text.
    if (r.vergelijking != vglOntbrekend && !leesreeel(Edit1->text(), r.alswaarde, fout)) {
        QApplication::beep();
        return;
    }
    if (nieuwewaarde != QStringLiteral("*") && !leesreeel(nieuwewaarde, r.danwaarde, fout)) {
        QApplication::beep();
        return;
    }
    // The number fields that were not read get a fixed value, so that the rule is complete before
    // it is stored.
    if (r.vergelijking == vglOntbrekend)
        r.alswaarde = ongedefinieerd;
    if (nieuwewaarde == QStringLiteral("*"))
        r.danwaarde = ongedefinieerd;
    regels.push_back(r);
    setbuttons();
}

void Thercodeform::Button2Click()
{
    const int r = DrawGrid2->selectedRow >= 1 ? DrawGrid2->selectedRow : DrawGrid2->Row();
    // Row 0 is the heading and the grid can have numbered rows without a rule; on those nothing is
    // deleted. Row 3 deletes regels[2], and the later rules move up one row.
    if (r < 1 || r > static_cast<int>(regels.size()))
        return;
    regels.erase(regels.begin() + (r - 1));
    setbuttons();
}

// Brings the window in line with regels and the two references. It has to follow each change of
// these, as nothing else resizes the grids or enables OK.
void Thercodeform::setbuttons()
{
    OKBtn->setEnabled(bron() && doel() && !regels.empty());
    const int n = static_cast<int>(regels.size());
    // At least four rows, so up to three rules fit under the heading. From four rules on there is
    // one spare row: 4 rules give 6 rows, namely the heading, the rules and an empty one.
    DrawGrid2->setRowCount(n < 4 ? 4 : n + 2);
    const tvariabele* d = doel();
    const bool labels = d && d->indeling().labels.Count() > 0;
    DrawGrid1->setVisible(labels);
    // One row more than there are labels, for the heading.
    if (labels)
        DrawGrid1->setRowCount(d->indeling().labels.Count() + 1);
    // The cells are drawn from the live data, so a change that leaves the row count the same needs
    // an explicit repaint.
    DrawGrid2->viewport()->update();
    DrawGrid1->viewport()->update();
}

void Thercodeform::OKBtnClick()
{
    tvariabele* b = bron();
    tvariabele* d = doel();
    // Checked again here, since the button's state dates from the last setbuttons and the pointers
    // are used directly below.
    if (!dataset || !b || !d || regels.empty())
        return;
    // The data changes only here: until OK the rules are just a list, and Cancel leaves the
    // target's values as they were.
    hercodeer(*dataset, *b, *d, regels);
    done(mrOk);
}

} // namespace pm
