/*
 * Holds the dialogs that rename a matrix and its states, describe a new matrix, and edit a
 * matrix's comment text. The first two share helpers for the names grid and the button row:
 * vulgrid fills the grid, the user edits it, and gridnaam reads it back after OK. Row i of that
 * grid belongs to state i, with row 0 as the heading. The caller fills a form before showing it
 * and fetches the result afterwards. The comment form is not modal and reports its closing through
 * gesloten.
 */
#include "probability/gui/markovdialogen.h"

#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/linkopener.h"
#include "output/gui/drukker.h"
#include "platform/richtext/gui/richprint.h"
#include "platform/richtext/gui/richtexteditor.h"

namespace pm {

using namespace varsmarkov;

namespace {

constexpr int helpcontext = 1080;

// Both headers are hidden, because row 0, filled by vulgrid, serves as the heading.
QTableWidget* namengrid(QWidget* ouder)
{
    auto* g = new QTableWidget(ouder);
    g->setColumnCount(2);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(22);
    g->setColumnWidth(0, 40);
    g->setColumnWidth(1, 120);
    return g;
}

QTableWidgetItem* vastecel(const QString& tekst)
{
    auto* c = new QTableWidgetItem(tekst);
    // Enabled without the editable flag keeps the user from typing in heading and number cells.
    c->setFlags(Qt::ItemIsEnabled);
    c->setBackground(QColor(0xF0, 0xF0, 0xF0));
    c->setTextAlignment(Qt::AlignCenter);
    return c;
}

// "Names" over column 1, then row i with i and name i.
void vulgrid(QTableWidget* g, int n, const QStringList& namen)
{
    // Setting an item replaces and deletes the one already in the cell, so the grid can be
    // refilled at another dimension without clearing it. A names list shorter than n + 1 leaves
    // the remaining names blank.
    g->setRowCount(n + 1);
    g->setItem(0, 0, vastecel(QString()));
    g->setItem(0, 1, vastecel(QStringLiteral("Names")));
    for (int i = 1; i <= n; ++i) {
        g->setItem(i, 0, vastecel(QString::number(i)));
        g->setItem(i, 1, new QTableWidgetItem(i < namen.size() ? namen[i] : QString()));
    }
}

QString gridnaam(const QTableWidget* g, int i)
{
    // item() is null for a cell that was never filled, which reads as an empty name.
    const QTableWidgetItem* c = g->item(i, 1);
    return c ? c->text() : QString();
}

// Hands the three buttons back through the reference parameters. OK and Cancel end the dialog with
// the result that exec() returns; Help leaves it open.
void knoppen(QDialog* d, QBoxLayout* l, QPushButton*& ok, QPushButton*& annuleer, QPushButton*& hulp)
{
    auto* rij = new QHBoxLayout;
    annuleer = new QPushButton(QStringLiteral("Cancel"), d);
    hulp = new QPushButton(QStringLiteral("Help"), d);
    ok = new QPushButton(QStringLiteral("OK"), d);
    ok->setDefault(true);
    rij->addStretch();
    rij->addWidget(annuleer);
    rij->addWidget(hulp);
    rij->addWidget(ok);
    l->addLayout(rij);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(annuleer, &QPushButton::clicked, d, &QDialog::reject);
    QObject::connect(hulp, &QPushButton::clicked, d, [] { toonhulp(helpcontext); });
}

} // namespace

Tmarkovnamesform::Tmarkovnamesform(QWidget* eigenaar) : QDialog(eigenaar)
{
    resize(330, 420);
    auto* l = new QVBoxLayout(this);
    auto* vorm = new QGridLayout;
    Label1 = new QLabel(this);
    Edit1 = new QLineEdit(this);
    Label2 = new QLabel(this);
    StringGrid1 = namengrid(this);
    Label3 = new QLabel(this);
    Edit2 = new QLineEdit(this);
    for (QLineEdit* e : {Edit1, Edit2})
        e->setMaxLength(255);
    vorm->addWidget(Label1, 0, 0);
    vorm->addWidget(Edit1, 0, 1);
    vorm->addWidget(Label2, 1, 0, Qt::AlignTop);
    vorm->addWidget(StringGrid1, 1, 1);
    vorm->addWidget(Label3, 2, 0);
    vorm->addWidget(Edit2, 2, 1);
    l->addLayout(vorm, 1);
    knoppen(this, l, OKBtn, CancelBtn, HelpBtn);
    // Comes last because it sets texts on the labels created above.
    FormCreate();
}

void Tmarkovnamesform::FormCreate()
{
    setWindowTitle(QStringLiteral("Names"));
    Label1->setText(QStringLiteral("Name matrix"));
    Label2->setText(QStringLiteral("Matrix"));
    Label3->setText(QStringLiteral("Vector"));
}

void Tmarkovnamesform::vul(const QString& tabnaam, const tmatrix& m)
{
    Edit1->setText(tabnaam);
    vulgrid(StringGrid1, m.dimensie, m.toestandnamen);
    Edit2->setText(m.vectornaam);
}

// toestandnamen must already hold slots 0 to dimensie, since indexing does not grow the list. Slot
// 0 is left alone.
QString Tmarkovnamesform::neem(tmatrix& m) const
{
    for (int i = 1; i <= m.dimensie; ++i)
        m.toestandnamen[i] = gridnaam(StringGrid1, i);
    m.vectornaam = Edit2->text();
    m.naam = Edit1->text();
    return m.naam;
}

Tmarkovnieuwform::Tmarkovnieuwform(QWidget* eigenaar) : QDialog(eigenaar)
{
    resize(360, 520);
    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    RadioLeslie = new QRadioButton(this);
    RadioMarkov = new QRadioButton(this);
    auto* soort = new QHBoxLayout;
    soort->addWidget(Label1);
    soort->addWidget(RadioLeslie);
    soort->addWidget(RadioMarkov);
    soort->addStretch();
    l->addLayout(soort);
    auto* vorm = new QGridLayout;
    Label2 = new QLabel(this);
    Edit1 = new QLineEdit(this);
    Label3 = new QLabel(this);
    Label4 = new QLabel(this); // the dimension as "n x n Matrix"
    UpDown1omlaag = new QToolButton(this);
    UpDown1omlaag->setArrowType(Qt::LeftArrow);
    UpDown1omhoog = new QToolButton(this);
    UpDown1omhoog->setArrowType(Qt::RightArrow);
    auto* pijlen = new QHBoxLayout;
    pijlen->addWidget(Label4);
    pijlen->addWidget(UpDown1omlaag);
    pijlen->addWidget(UpDown1omhoog);
    pijlen->addStretch();
    Label5 = new QLabel(this);
    Edit2 = new QLineEdit(this);
    for (QLineEdit* e : {Edit1, Edit2})
        e->setMaxLength(255);
    auto* namenlabel = new QLabel(QStringLiteral("Name categories"), this);
    namenlabel->setObjectName(QStringLiteral("Label6"));
    StringGrid1 = namengrid(this);
    vorm->addWidget(Label2, 0, 0);
    vorm->addWidget(Edit1, 0, 1);
    vorm->addWidget(Label3, 1, 0);
    vorm->addLayout(pijlen, 1, 1);
    vorm->addWidget(Label5, 2, 0);
    vorm->addWidget(Edit2, 2, 1);
    vorm->addWidget(namenlabel, 3, 0, Qt::AlignTop);
    vorm->addWidget(StringGrid1, 3, 1);
    l->addLayout(vorm, 1);
    knoppen(this, l, OKBtn, CancelBtn, HelpBtn);
    connect(UpDown1omlaag, &QToolButton::clicked, this, [this] { UpDown1ChangingEx(false); });
    connect(UpDown1omhoog, &QToolButton::clicked, this, [this] { UpDown1ChangingEx(true); });
    // Character code 64 + i: i = 1 gives 65, "A", and i = 27 gives 91, "[". The count matches the
    // largest dimension UpDown1ChangingEx allows.
    for (int i = 1; i <= 27; ++i)
        namen.push_back(QString(QChar(64 + i)));
    namen.prepend(QString()); // slot 0, as in the matrices
    FormCreate();
}

// No radio button is checked here, and the grid and dimension label stay empty. The opener sets
// dimensie, calls prepareform and checks a button before exec().
void Tmarkovnieuwform::FormCreate()
{
    setWindowTitle(QStringLiteral("Insert matrix"));
    Label1->setText(QStringLiteral("Kind of matrix"));
    RadioLeslie->setText(QStringLiteral("Leslie"));
    RadioMarkov->setText(QStringLiteral("Markov"));
    Label2->setText(QStringLiteral("Name matrix"));
    Label3->setText(QStringLiteral("Dimension"));
    Label5->setText(QStringLiteral("Vector"));
    Edit2->setText(QStringLiteral("V"));
}

void Tmarkovnieuwform::prepareform(const QString& naam)
{
    const QString d = QString::number(dimensie);
    Label4->setText(d + QStringLiteral(" x ") + d + QStringLiteral(" ") + QStringLiteral("Matrix"));
    // UpDown1ChangingEx passes an empty name, so a name already typed survives a change of
    // dimension.
    if (!naam.isEmpty())
        Edit1->setText(naam);
    vulgrid(StringGrid1, dimensie, namen);
}

void Tmarkovnieuwform::namenterug()
{
    // The row count is a second limit because dimensie can be set before the grid has rows.
    for (int i = 1; i <= dimensie && i < StringGrid1->rowCount(); ++i)
        namen[i] = gridnaam(StringGrid1, i);
}

// The names are saved first, since prepareform rebuilds the grid from namen. Going from 5 to 4
// hides name 5 but leaves it in the list, and going back to 5 shows it again. At 27 a step up
// changes nothing, nor does a step down at 2.
void Tmarkovnieuwform::UpDown1ChangingEx(bool omhoog)
{
    namenterug();
    dimensie = std::clamp(dimensie + (omhoog ? 1 : -1), 2, 27);
    prepareform(QString());
}

bool Tmarkovnieuwform::leslie() const
{
    return RadioLeslie->isChecked();
}

// Reads the grid rather than namen, because names typed since the last arrow click are in the grid
// alone. If Leslie is not checked, the Markov example is the starting point.
std::unique_ptr<tmatrix> Tmarkovnieuwform::maakmatrix() const
{
    auto m = leslie() ? tmatrix::leslievoorbeeld(dimensie) : tmatrix::markovvoorbeeld(dimensie);
    m->naam = Edit1->text();
    m->vectornaam = Edit2->text();
    for (int i = 1; i <= dimensie; ++i)
        m->toestandnamen[i] = gridnaam(StringGrid1, i);
    return m;
}

Tmarkovtoelichtingsform::Tmarkovtoelichtingsform(QWidget* eigenaar) : QDialog(eigenaar)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(false);
    resize(553, 430);
    Label1 = new QLabel(QStringLiteral("Info on Markov processes"), this);
    QFont f = Label1->font();
    f.setBold(true);
    f.setPixelSize(16);
    Label1->setFont(f);
    const auto knop = [this](const QString& hint) {
        auto* k = new QToolButton(this);
        k->setText(hint);
        k->setToolTip(hint);
        return k;
    };
    wisbutton = knop(QStringLiteral("Clear"));
    BitBtn1 = knop(QStringLiteral("Print"));
    OKBtn = knop(QStringLiteral("Close"));
    HelpBtn = knop(QStringLiteral("Help"));
    RichEdit1 = new RichTextEditor(this);
    auto* balk = new QHBoxLayout;
    balk->addWidget(Label1);
    balk->addStretch();
    for (QToolButton* k : {wisbutton, BitBtn1, OKBtn, HelpBtn})
        balk->addWidget(k);
    auto* l = new QVBoxLayout(this);
    l->addLayout(balk);
    l->addWidget(RichEdit1, 1);
    connect(wisbutton, &QToolButton::clicked, this, &Tmarkovtoelichtingsform::wisbuttonClick);
    connect(BitBtn1, &QToolButton::clicked, this, &Tmarkovtoelichtingsform::BitBtn1Click);
    connect(OKBtn, &QToolButton::clicked, this, &Tmarkovtoelichtingsform::OKBtnClick);
    connect(HelpBtn, &QToolButton::clicked, this, &Tmarkovtoelichtingsform::HelpBtnClick);
    connect(RichEdit1, &RichTextEditor::linkActivated, this, &Tmarkovtoelichtingsform::volglink);
}

void Tmarkovtoelichtingsform::vul(const QStringList& regels)
{
    RichEdit1->clear();
    // regels splits on the same character, so the lines "a", "" and "b" come back as the same
    // three lines.
    RichEdit1->setPlainText(regels.join(QLatin1Char('\n')));
}

QStringList Tmarkovtoelichtingsform::regels() const
{
    const QString tekst = RichEdit1->toPlainText();
    // Splitting an empty text would give a list with one empty line, so an emptied editor is
    // returned as an empty list.
    if (tekst.isEmpty())
        return {};
    return tekst.split(QLatin1Char('\n'));
}

void Tmarkovtoelichtingsform::wisbuttonClick()
{
    RichEdit1->clear();
}

void Tmarkovtoelichtingsform::BitBtn1Click()
{
    if (!printentoegestaan())
        return;
    QPrinter& p = runprinter();
    // Names the print job after the matrix, using the caption stored when the form was opened.
    p.setDocName(matrixnaam);
    printRichDocument(*RichEdit1->document(), p);
}

void Tmarkovtoelichtingsform::OKBtnClick()
{
    close();
}

void Tmarkovtoelichtingsform::HelpBtnClick()
{
    toonhulp(helpcontext);
}

void Tmarkovtoelichtingsform::volglink(const QString& doel)
{
    openLink(doel, linkbasis);
}

// The signal goes out last, with the window hidden and its text still readable: the Markov window
// answers by releasing its button, which leads to haalinhoud fetching regels().
void Tmarkovtoelichtingsform::closeEvent(QCloseEvent* e)
{
    e->accept();
    hide();
    emit gesloten();
}

} // namespace pm
