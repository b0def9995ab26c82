/*
 * Recodes several label variables into one multiple-response variable by a list of rules, one for
 * each source variable. The chooser decides which variables have a rule, the grid edits the rules,
 * and okbtnClick runs them on the target picked in ComboBox2. Typed edits exist only in the grid
 * cells until leesgrid copies them to regels, while prepareform rebuilds the grid from regels; so
 * leesgrid has to come first wherever both are used. startmulti prepares the window before it is
 * shown.
 */
#include "datawindow/gui/omzetmultiform.h"

#include <QComboBox>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/taal.h"
#include "datawindow/gui/ontwerpvarform.h"
#include "datawindow/kiezers/gui/selmultiform.h"
#include "platform/tcolor.h"

namespace pm {

// The two directions mirror each other by swapping x positions. To multiple-response, the columns
// stand at 4, the cell at 44 and the arrow runs from 23 to 41; the other way it runs from 41 to
// 23.
QPixmap multipuntplaatje(bool naarmulti)
{
    QPixmap p(64, 40);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setPen(QPen(Qt::darkBlue, 2));
    // Three yes/no columns on one side, one set cell on the other, an arrow between.
    const int kolommen = naarmulti ? 4 : 44;
    const int cel = naarmulti ? 44 : 4;
    for (int i = 0; i < 3; ++i)
        g.drawRect(kolommen + 0, 4 + i * 11, 16, 9);
    g.drawRect(cel, 14, 16, 12);
    g.setPen(QPen(Qt::darkRed, 2));
    const int van = naarmulti ? 23 : 41;
    const int naar = naarmulti ? 41 : 23;
    g.drawLine(van, 20, naar, 20);
    // The strokes of the arrowhead run back from the tip, against the direction of the arrow: from
    // 41 to 36, or from 23 to 28.
    const int d = naarmulti ? -5 : 5;
    g.drawLine(naar, 20, naar + d, 15);
    g.drawLine(naar, 20, naar + d, 25);
    return p;
}

namespace {
// The order is the column order of the grid: prepareform fills the cells and leesgrid reads
// columns 2 to 4 by these positions.
const char* const koppen[5] = {"No.", "Variable", "Yes", "Character", "Label"};
}

TomzetmuliForm::TomzetmuliForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TomzetmuliForm"));
    setWindowTitle(QStringLiteral("Recode multiple-response"));
    auto* hoofd = new QVBoxLayout(this);
    Panel2 = new QWidget(this);
    // Without this a child widget shows the background of its parent, and the palette colour set
    // below would not appear.
    Panel2->setAutoFillBackground(true);
    QPalette pal = Panel2->palette();
    pal.setColor(QPalette::Window, tcolorToQColor(14286847));
    Panel2->setPalette(pal);
    auto* strook = new QHBoxLayout(Panel2);
    Image1 = new QLabel(Panel2);
    Memo3 = new QPlainTextEdit(Panel2);
    Memo3->setReadOnly(true);
    Memo3->setMaximumHeight(48);
    strook->addWidget(Image1);
    strook->addWidget(Memo3, 1);
    hoofd->addWidget(Panel2);

    auto* midden = new QHBoxLayout;
    GroupBox3 = new QGroupBox(QStringLiteral("From several variables"), this);
    auto* g3 = new QVBoxLayout(GroupBox3);
    Button1 = new QPushButton(QStringLiteral("Choose variables"), GroupBox3);
    g3->addWidget(Button1);
    g3->addStretch();
    GroupBox4 = new QGroupBox(QStringLiteral("To multiple-response"), this);
    auto* g4 = new QVBoxLayout(GroupBox4);
    auto* rij = new QHBoxLayout;
    ComboBox2 = new QComboBox(GroupBox4);
    Button2 = new QPushButton(QStringLiteral("New variable"), GroupBox4);
    rij->addWidget(ComboBox2, 1);
    rij->addWidget(Button2);
    g4->addLayout(rij);
    Memo1 = new QPlainTextEdit(GroupBox4);
    Memo1->setReadOnly(true);
    g4->addWidget(Memo1);
    midden->addWidget(GroupBox3);
    midden->addWidget(GroupBox4, 1);
    hoofd->addLayout(midden);

    Panel6 = new QWidget(this);
    auto* p6 = new QVBoxLayout(Panel6);
    p6->setContentsMargins(0, 0, 0, 0);
    p6->addWidget(new QLabel(QStringLiteral("Recode rules"), Panel6));
    DrawGrid1 = new QTableWidget(Panel6);
    DrawGrid1->setColumnCount(5);
    for (int c = 0; c < 5; ++c)
        DrawGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromLatin1(koppen[c])));
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->horizontalHeader()->setStretchLastSection(true);
    p6->addWidget(DrawGrid1);
    hoofd->addWidget(Panel6, 1);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    okbtn = new QPushButton(QStringLiteral("Execute recode rules"), this);
    okbtn->setDefault(true);
    BitBtn3 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn4 = new QPushButton(QStringLiteral("Help"), this);
    for (QPushButton* b : {okbtn, BitBtn3, BitBtn4})
        knoppen->addWidget(b);
    hoofd->addLayout(knoppen);
    resize(760, 520);

    // Also fires when code changes the index, but not when the index stays the same; prepareform
    // therefore calls ComboBox2Change itself.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(okbtn, &QPushButton::clicked, this, [this] { okbtnClick(); });
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn4, &QPushButton::clicked, this, [] { toonhulp(1065); });
}

// The items carry pointers to the variables of the set, so the box has to be refilled after a
// change in that list. Without a set it becomes empty.
void TomzetmuliForm::vulcombo()
{
    tnaamlijst lijst;
    if (huidigesetup)
        for (tvariabele& v : huidigesetup->variabelen())
            if (v.soort == soortMultiple)
                lijst.AddObject(v.naam, &v);
    // The prefix is needed because this method hides the free function of the same name.
    pm::vulcombo(*ComboBox2, lijst);
}

// Resets gewijzigd, which becomes 1 once a variable has been added or the rules have been run.
// Rules already in regels are kept and shown.
void TomzetmuliForm::startmulti()
{
    gewijzigd = 0;
    vulcombo();
    if (ComboBox2->count() > 0)
        ComboBox2->setCurrentIndex(0);
    Memo3->setPlainText(QStringLiteral("Recode from several variables to\none multiple-response variable"));
    Image1->setPixmap(multipuntplaatje(true));
    prepareform();
}

// Rebuilds the grid from regels, which drops cell edits not yet read by leesgrid. Rules refer to
// variables by index, so huidigesetup must be the set they were made for. Without rules the grid
// is hidden and the run disabled.
void TomzetmuliForm::prepareform()
{
    const bool heeft = !regels.empty();
    Panel6->setVisible(heeft);
    okbtn->setEnabled(heeft);
    vullen_ = true;
    DrawGrid1->setRowCount(static_cast<int>(regels.size()));
    for (int r = 0; r < static_cast<int>(regels.size()); ++r) {
        const tmymulti& m = *regels[static_cast<std::size_t>(r)];
        // A code of one space stands for no character: it is shown as an empty cell, and leesgrid
        // turns an empty cell back into a space.
        const QString teksten[5] = {QString::number(r + 1), huidigesetup->variabelen()[m.variabelenummer].naam,
                                    QString::number(m.jawaarde), m.code == QChar(' ') ? QString() : QString(m.code),
                                    m.labeltekst};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(teksten[c]);
            item->setTextAlignment(Qt::AlignCenter);
            // The number and the name are not read back by leesgrid, so they cannot be edited.
            if (c < 2)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            // The table takes ownership of the item and deletes the one it replaces.
            DrawGrid1->setItem(r, c, item);
        }
    }
    vullen_ = false;
    ComboBox2Change();
}

// Updates the target used by okbtnClick and lists its options, one to a line: code A with text
// "Car" gives "A Car". Without a target the memo is emptied.
void TomzetmuliForm::ComboBox2Change()
{
    doelvariabele = comboobject(*ComboBox2, ComboBox2->currentIndex());
    QStringList regelsmemo;
    if (doelvariabele) {
        const tmultipuntlist& o = doelvariabele->indeling().opties;
        for (int i = 0; i < o.Count(); ++i)
            regelsmemo << QString(o[i].code) + QChar(' ') + o[i].tekst;
    }
    Memo1->setPlainText(regelsmemo.join(QChar('\n')));
}

// The edits typed into the grid: Yes as an integer (else unchanged), the first character, the label.
void TomzetmuliForm::leesgrid()
{
    for (int r = 0; r < DrawGrid1->rowCount() && r < static_cast<int>(regels.size()); ++r) {
        tmymulti& m = *regels[static_cast<std::size_t>(r)];
        if (QTableWidgetItem* t = DrawGrid1->item(r, 2)) {
            std::int32_t w = 0;
            QString fout;
            // The missing value is refused too, although it is a valid integer; the rule then
            // keeps its earlier number.
            if (leesinteger(t->text(), w, fout) && w != ontbrekendint)
                m.jawaarde = w;
        }
        // Only the first character counts: "AB" gives A.
        if (QTableWidgetItem* t = DrawGrid1->item(r, 3))
            m.code = t->text().isEmpty() ? QChar(' ') : t->text().at(0);
        if (QTableWidgetItem* t = DrawGrid1->item(r, 4))
            m.labeltekst = t->text();
    }
}

// Uses the shared chooser, with the variables that already have a rule on the chosen side and the
// other label variables on the source side.
void TomzetmuliForm::Button6Click()
{
    if (!huidigesetup || !selmultiform)
        return;
    // Needed even if the chooser is cancelled, since prepareform redraws the grid in both cases.
    leesgrid();
    Tselmultiform& k = *selmultiform;
    k.vergrendeld = 0;
    k.toonknoppen(true);
    k.setWindowTitle(QStringLiteral("Select variables in order to recode a multiple-response variable ") +
                     (doelvariabele ? doelvariabele->naam : QString()));
    k.helpcontext = 1065;
    tnaamlijst bron;
    tnaamlijst doel;
    tvarlist& lijst = huidigesetup->variabelen();
    for (int i = 0; i < lijst.Count(); ++i) {
        if (lijst[i].soort != soortLabel)
            continue;
        const bool heeft =
            std::any_of(regels.begin(), regels.end(), [i](const auto& r) { return r->variabelenummer == i; });
        (heeft ? doel : bron).AddObject(lijst[i].naam, &lijst[i]);
    }
    vullijst(*k.SrcList, bron);
    vullijst(*k.DstList, doel);
    if (k.exec() == mrOk) {
        // Turns the chosen items back into indexes, in the order of the chosen list: variables at
        // positions 7 and 2 give 7, 2. pasregelsaan then brings the rules in line with them.
        std::vector<std::int32_t> gekozen;
        for (int i = 0; i < k.DstList->count(); ++i) {
            const tvariabele* v = itemobject(k.DstList->item(i));
            for (int j = 0; j < lijst.Count(); ++j)
                if (&lijst[j] == v)
                    gekozen.push_back(j);
        }
        pasregelsaan(regels, gekozen, lijst);
    }
    prepareform();
}

// Lets the user define a target variable and adds it to the set. On cancel the temporary variable
// is deleted and nothing changes.
void TomzetmuliForm::Button2Click()
{
    if (!huidigesetup)
        return;
    auto nieuw = std::make_unique<tvariabele>();
    nieuw->soort = soortMultiple;
    nieuw->ndecimalen = 0;
    Tontwerpvarform f(this);
    f.variabele = nieuw.get();
    f.naamcontrole = 1;
    f.naamlijst = &huidigesetup->variabelen();
    f.OKBtn->setEnabled(true);
    f.prepareform();
    if (f.exec() != mrOk)
        return;
    leesgrid();
    // The type and the name are taken before the move, after which nieuw is empty. The dialog may
    // have changed the type, and a variable of another type is not in ComboBox2.
    const bool multi = nieuw->soort == soortMultiple;
    const QString naam = nieuw->naam;
    huidigesetup->wijzigvariabele(nullptr, std::move(nieuw), -2);
    // The list of variables has changed, so the pointers in the box are renewed before one is
    // selected.
    vulcombo();
    if (multi)
        ComboBox2->setCurrentIndex(ComboBox2->findText(naam));
    prepareform();
    gewijzigd = 1;
}

// Takes over the last grid edits and then runs the rules. Without rules, set or target nothing
// happens; after a failure the message is shown and the window stays open with the rules intact,
// so they can be corrected.
void TomzetmuliForm::okbtnClick()
{
    if (regels.empty() || !huidigesetup)
        return;
    leesgrid();
    if (!doelvariabele)
        return;
    QString fout;
    if (!voerregelsuit(*huidigesetup, regels, *doelvariabele, fout)) {
        melding(fout, QString(), mtWarning, mbOK);
        return;
    }
    gewijzigd = 1;
    accept();
}

} // namespace pm
