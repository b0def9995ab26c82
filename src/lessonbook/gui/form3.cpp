/*
 * Lets the user enter where the companion programs are, one row a program with a path and a browse
 * button. A single table drives the rows: its index picks the widgets, and its program value picks
 * the path, so vul and paden can translate between the two. The constructor builds the widgets,
 * sets their texts and then loads the stored paths. Edits stay in the fields until a caller
 * collects them with paden().
 */
#include "lessonbook/gui/form3.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/gui/knoppenrij.h"
#include "lessonbook/programmamap.h"

namespace pm::lessonbook {

namespace {
struct tveld {
    // Index into the path arrays, independent of the row's position in the window.
    tprogramma programma;
    const char* label;
    // Pairs of description and pattern, separated by bars.
    const char* filter;
};
// Programs carry no ".exe" here: each filter also offers every file.
constexpr std::array<tveld, TForm3::aantalvelden> kVelden{{
    {pQUORVEL, "Quorvel", "quorvel.exe|quorvel.exe|All files|*"},
    {pCC, "Curvecraft", "CC.exe|CC.exe|All files|*"},
    {pTHOUGHTWEB, "Thoughtweb", "Thoughtweb.exe)|*.exe|All files|*"},
    {pKAART, "Atlaslook", "Atlaslook.exe|*.exe|All files|*"},
    {pVRAGEN, "Lessons", "Lessons.exe|*.exe|All files|*"},
    {pRVF, "Textloom", "Textloom.exe.exe|Textloom.exe|All files|*"},
    {pMAKECOURSEFOLIO, "Quizforge", "Quizforge.exe|*.exe|All files|*"},
    {pPOLL, "pellimor", "pellimor.exe|*.exe|All files|*"},
}};

// Shows the wait cursor for as long as the object lives, so it is restored on every way out of the
// function. Qt stacks override cursors, and each set needs exactly one restore; a copy would
// restore twice, hence no copying.
class twachtcursor {
public:
    twachtcursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~twachtcursor() { QApplication::restoreOverrideCursor(); }
    twachtcursor(const twachtcursor&) = delete;
    twachtcursor& operator=(const twachtcursor&) = delete;
};
} // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    auto* hoofd = new QVBoxLayout(this);
    Label9 = new QLabel(this);
    Label9->setObjectName(QStringLiteral("Label9"));
    hoofd->addWidget(Label9);
    auto* rooster = new QGridLayout;
    for (int i = 0; i < aantalvelden; ++i) {
        labels[i] = new QLabel(this);
        labels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        FilenameEdits[i] = new QLineEdit(this);
        FilenameEdits[i]->setObjectName(QStringLiteral("FilenameEdit%1").arg(i + 1));
        FilenameEdits[i]->setMinimumWidth(360);
        bladerknoppen[i] = new QPushButton(QStringLiteral("..."), this);
        bladerknoppen[i]->setObjectName(QStringLiteral("blader%1").arg(i + 1));
        // Buttons in a dialog are auto-default by themselves; without this, Enter in a path field
        // could open a browse window instead of confirming.
        bladerknoppen[i]->setAutoDefault(false);
        bladerknoppen[i]->setFixedWidth(32);
        labels[i]->setBuddy(FilenameEdits[i]);
        rooster->addWidget(labels[i], i, 0);
        rooster->addWidget(FilenameEdits[i], i, 1);
        rooster->addWidget(bladerknoppen[i], i, 2);
        connect(bladerknoppen[i], &QPushButton::clicked, this, [this, i] { bladerClick(i); });
    }
    hoofd->addLayout(rooster);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3 = new QCheckBox(this);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        hoofd->addWidget(c);
    auto* onder = okrij(this, OKBtn, CancelBtn, HelpBtn);
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    // Position 0 puts the button in front of those already in the row.
    onder->insertWidget(0, Button1);
    hoofd->addLayout(onder);

    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TForm3::HelpBtnClick);
    FormCreate();
    // The namespace is spelled out because inside the class plain paden means the method. This
    // comes last, as it needs the widgets to exist.
    vul(lessonbook::paden);
}

void TForm3::FormCreate()
{
    for (int i = 0; i < aantalvelden; ++i)
        labels[i]->setText(QString::fromLatin1(kVelden[i].label));
    CheckBox1->setText(QStringLiteral("Show menu Coursefolio"));
    CheckBox2->setText(QStringLiteral("Associaties Windows"));
    CheckBox3->setText(QStringLiteral("Verwijder Associaties Windows"));
    Button1->setText(QStringLiteral("Fill automatic"));
    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    HelpBtn->setText(QStringLiteral("Help"));
    Label9->setText(QStringLiteral("Enter the map where the program is placed"));
}

// Finds the edit by program, not by row. Null for a program without a row in the table.
QLineEdit* TForm3::veld(tprogramma p) const
{
    for (int i = 0; i < aantalvelden; ++i)
        if (kVelden[i].programma == p)
            return FilenameEdits[i];
    return nullptr;
}

// Loads the stored paths and the menu choice only; the two check boxes for the associations are
// not touched.
void TForm3::vul(const tpaden& p)
{
    for (int i = 0; i < aantalvelden; ++i)
        FilenameEdits[i]->setText(p.opgeslagen[kVelden[i].programma]);
    CheckBox1->setChecked(p.menu != 0);
}

// The result is indexed by program, not by row. A program without a row comes back as an empty
// string, so a caller cannot take that as cleared by the user.
std::array<QString, aantalprogrammas> TForm3::paden() const
{
    std::array<QString, aantalprogrammas> uit;
    for (int i = 0; i < aantalvelden; ++i)
        uit[kVelden[i].programma] = FilenameEdits[i]->text();
    return uit;
}

void TForm3::bladerClick(int i)
{
    // The current text goes into the dialog as the starting name, and the field changes only when
    // the dialog is accepted.
    QString naam = FilenameEdits[i]->text();
    if (openbestandsdialoog(naam, QString(), QString::fromLatin1(kVelden[i].filter)))
        FilenameEdits[i]->setText(naam);
}

void TForm3::Button1Click()
{
    // Needs a name: an unnamed object would be destroyed at once, and the cursor with it.
    const twachtcursor wacht;
    const auto vulaan = [this](tprogramma p, std::initializer_list<const char*> namen) {
        // Used without a null test, so vulaan may only be called for programs that have a row in
        // kVelden.
        QLineEdit* e = veld(p);
        const QString nu = e->text();
        // A path that already leads to an executable, once completed against the program's folder,
        // is kept; only empty or dead entries are searched for.
        if (!nu.isEmpty() && isuitvoerbaar(volledigenaam(nu, programmamap())))
            return;
        // The names are tried in order and the first one found wins, so CR.EXE is looked for only
        // when CC.EXE is not found. If none is found, the field keeps its text.
        for (const char* n : namen) {
            const QString gevonden = zoekprogramma(QString::fromLatin1(n));
            if (gevonden.isEmpty())
                continue;
            e->setText(gevonden);
            return;
        }
    };
    vulaan(pCC, {"CC.EXE", "CR.EXE"});
    vulaan(pQUORVEL, {"QUORVEL.EXE"});
    vulaan(pTHOUGHTWEB, {"Thoughtweb.exe"});
    vulaan(pKAART, {"Atlaslook"});
    vulaan(pVRAGEN, {"Lessons"});
}

void TForm3::HelpBtnClick()
{
    toonboekhulp();
}

} // namespace pm::lessonbook
