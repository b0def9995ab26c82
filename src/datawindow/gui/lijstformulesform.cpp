/*
 * Holds an editable text of formula lines and runs it over dataset. Lines arrive by typing, from
 * the inherited builder through zendtext, from a text file, or from the two dialogs that write a
 * CREATEVAR or DELETE line. Whatever the source, the text in Memo1 is the only copy; regels()
 * splits it anew for each check, apply, save and print. checkformules is the one gate to the data:
 * a check decides whether OKBtn is enabled, and OKBtnClick then applies the same text and closes
 * the window.
 */
#include "datawindow/gui/lijstformulesform.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/dialogform.h"
#include "core/help.h"
#include "core/regelbestand.h"
#include "core/streamfields.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/formulelijst.h"
#include "datawindow/gui/formuleform.h"
#include "datawindow/gui/ontwerpvarform.h"
#include "datawindow/gui/selsplitsform.h"
#include "datawindow/gui/toonallform.h"
#include "output/gui/printselform.h"

namespace pm {

namespace {

// Filled by position into the fields of tonderdelen, so the empty entries have to stay in place
// for the others to land in the right field.
const Tformulebouwer::tonderdelen onderdelen = {
    {},
    {"Button33", "Button34", "Button36", "Button35", "Button37", "Button41", "Button42", "Button43", "Button10",
     "Button1", "Button5", "Button6"},
    {},
    "LMDButton1",
};

// The toolbar is the parent of the button and so deletes it; the caller only keeps the pointer to
// connect it.
QToolButton* knop(QToolBar* balk, const char* naam, const QString& hint, QStyle::StandardPixmap icoon)
{
    auto* b = new QToolButton(balk);
    b->setObjectName(QString::fromLatin1(naam));
    b->setToolTip(hint);
    b->setIcon(balk->style()->standardIcon(icoon));
    balk->addWidget(b);
    return b;
}

} // namespace

// The base part is built first, so its combobox2 and BitBtn1 already exist here and can be hidden.
// The signals are connected after all buttons and actions have been made.
Tlijstformulesform::Tlijstformulesform(QWidget* parent) : Tformulebouwer(onderdelen, parent)
{
    setObjectName(QStringLiteral("lijstformulesform"));
    setWindowTitle(QStringLiteral("List of formulas"));
    setProperty("helpcontext", 530);
    combobox2->hide();
    BitBtn1->hide();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setMinimumSize(460, 260);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* bestand = MainMenu1->addMenu(QStringLiteral("File"));
    bestand->setObjectName(QStringLiteral("Bestand1"));
    auto actie = [&](const char* naam, const QString& tekst) {
        QAction* a = bestand->addAction(tekst);
        a->setObjectName(QString::fromLatin1(naam));
        return a;
    };
    Nieuw1 = actie("Nieuw1", QStringLiteral("New"));
    Open1 = actie("Open1", QStringLiteral("Open"));
    Bewaar1 = actie("Bewaar1", QStringLiteral("Save"));
    bewaarAls1 = actie("bewaarAls1", QStringLiteral("Save &As..."));
    Afdrukken1 = actie("Afdrukken1", QStringLiteral("Print"));
    bestand->addSeparator();
    Hoofdmenu1 = actie("Hoofdmenu1", QStringLiteral("Close"));

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    BitBtn6 = knop(ToolBar1, "BitBtn6", QStringLiteral("New"), QStyle::SP_FileIcon);
    BitBtn7 = knop(ToolBar1, "BitBtn7", QStringLiteral("Open"), QStyle::SP_DialogOpenButton);
    BitBtn8 = knop(ToolBar1, "BitBtn8", QStringLiteral("Save"), QStyle::SP_DialogSaveButton);
    BitBtn4 = knop(ToolBar1, "BitBtn4", QStringLiteral("Print"), QStyle::SP_FileDialogDetailedView);
    // The inherited BitBtn1 is the one hidden above; this button has the same object name under a
    // field of its own.
    BitBtn1help = knop(ToolBar1, "BitBtn1", QStringLiteral("Help"), QStyle::SP_DialogHelpButton);
    SpeedButton12 = knop(ToolBar1, "SpeedButton12", QStringLiteral("Close"), QStyle::SP_DialogCloseButton);

    Button2 = new QPushButton(QStringLiteral("Check formulas"), this);
    OKBtn = new QPushButton(QStringLiteral("Apply formulas"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    Button3 = new QPushButton(QStringLiteral("New variable"), this);
    BitBtn5 = new QPushButton(QStringLiteral("Delete records"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    Button3->setObjectName(QStringLiteral("Button3"));
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    OKBtn->setEnabled(false);
    // Neither button may become the dialog's default button by way of focus, so Enter does not
    // check or apply by accident.
    OKBtn->setAutoDefault(false);
    Button2->setAutoDefault(false);

    // textChanged also comes from changes made by code, so lines put in by zetregels, zendtext or
    // the dialogs withdraw the apply just as typing does.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { OKBtn->setEnabled(false); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] { BitBtn7Click(); });
    connect(BitBtn8, &QToolButton::clicked, this, [this] { BitBtn8Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn1help, &QToolButton::clicked, this, [] { toonhulp(530); });
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { done(mrCancel); });
    connect(Nieuw1, &QAction::triggered, this, [this] { BitBtn6Click(); });
    connect(Open1, &QAction::triggered, this, [this] { BitBtn7Click(); });
    connect(Bewaar1, &QAction::triggered, this, [this] { BitBtn8Click(); });
    connect(bewaarAls1, &QAction::triggered, this, [this] { bewaarAls1Click(); });
    connect(Afdrukken1, &QAction::triggered, this, [this] { Afdrukken1Click(); });
    // Closes with mrOk but runs no apply: the opener gets the same result as after OKBtnClick,
    // while the records are untouched.
    connect(Hoofdmenu1, &QAction::triggered, this, [this] { done(mrOk); });

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setMenuBar(MainMenu1);
    hoofd->addWidget(ToolBar1);
    auto* midden = new QHBoxLayout;
    midden->addWidget(Memo1, 1);
    midden->addLayout(knoppenraster());
    hoofd->addLayout(midden, 1);
    auto* onder = new QHBoxLayout;
    onder->addWidget(Button3);
    onder->addWidget(BitBtn5);
    onder->addStretch();
    onder->addWidget(Button2);
    onder->addWidget(CancelBtn);
    onder->addWidget(OKBtn);
    hoofd->addLayout(onder);
}

Tlijstformulesform::~Tlijstformulesform() = default;

// Gives a reference, so the callers also store a new name through it. With a formuleform the name
// lives there and outlasts this window; without one it is kept in geenbestand_ and goes with the
// window.
QString& Tlijstformulesform::bestandsnaam()
{
    return formuleform ? formuleform->lijstbestand : geenbestand_;
}

void Tlijstformulesform::prepareform()
{
    filllistbox();
}

// Splitting an empty text would give one empty line, so that case returns no lines at all. A
// closing line break does count: "a\nb\n" gives "a", "b" and an empty third line.
QStringList Tlijstformulesform::regels() const
{
    const QString tekst = Memo1->toPlainText();
    return tekst.isEmpty() ? QStringList() : tekst.split(QChar('\n'));
}

// Replaces the whole text, which also clears the undo history of the memo.
void Tlijstformulesform::zetregels(const QStringList& r)
{
    Memo1->setPlainText(r.join(QChar('\n')));
}

// Inserts at the cursor and replaces a selection if there is one. The focus goes back to the memo
// so that typing continues right behind the inserted text.
void Tlijstformulesform::zendtext(const QString& tekst)
{
    Memo1->insertPlainText(tekst);
    Memo1->setFocus();
}

// The check uses the text and dataset as they are at this moment, so the opener has to set both
// before showing the window. A failing line can bring up its message during the show.
void Tlijstformulesform::showEvent(QShowEvent* e)
{
    Tformulebouwer::showEvent(e);
    checkformules(false);
}

// Both modes run the current text of the memo. Without a dataset nothing is run and no message
// appears.
bool Tlijstformulesform::checkformules(bool toepassen)
{
    if (!dataset) {
        OKBtn->setEnabled(false);
        return false;
    }
    tlijstuitkomst u;
    // An apply is limited to the selected records only if some records are unselected and
    // CheckBox1 is offered but not checked; in all other cases it covers every record. isHidden()
    // tells whether the box itself was hidden, so it still counts as offered when its window is
    // not on the screen.
    if (toepassen) {
        // The compute window's "Apply formula to all records", when it is showing and off.
        const bool alleengeselecteerd = formuleform && dataset->nietgeselecteerd > 0 &&
                                        !formuleform->CheckBox1->isHidden() && !formuleform->CheckBox1->isChecked();
        u = pastlijsttoe(*dataset, regels(), alleengeselecteerd);
        werklijst.reset();
    } else {
        u = controleerlijst(*dataset, regels(), werklijst);
    }
    if (!u.gelukt && !u.melding.isEmpty())
        melding(u.melding, QString(), mtWarning, mbOK);
    // The button follows toepasbaar(), not gelukt, and an apply always leaves it disabled: the
    // same list needs a new check before it can run again.
    OKBtn->setEnabled(!toepassen && u.toepasbaar());
    return u.gelukt;
}

void Tlijstformulesform::Button2Click()
{
    checkformules(false);
}

// The callback is optional and runs whatever the apply returned. It has to come before done(),
// while this window still stands in front of the grids.
void Tlijstformulesform::OKBtnClick()
{
    checkformules(true);
    if (navariabelewijziging)
        navariabelewijziging();
    done(mrOk);
}

// With the name cleared, the next Save goes to bewaarAls1Click and cannot overwrite the file
// opened before.
void Tlijstformulesform::BitBtn6Click()
{
    Memo1->clear();
    bestandsnaam().clear();
    OKBtn->setEnabled(false);
}

// The text and the file name change only after the whole file has been read; a cancel or an error
// leaves both as they were.
void Tlijstformulesform::BitBtn7Click()
{
    tgedeeldedialoog& d = gedeeldedialogen().txtOpenDialog;
    d.FileName = bestandsnaam();
    if (!d.Execute())
        return;
    QFile f(d.FileName);
    if (!f.open(QIODevice::ReadOnly)) {
        melding(QStringLiteral("Cannot open file ") + d.FileName + QStringLiteral("\r") + f.errorString(), QString(),
                mtWarning, mbOK);
        return;
    }
    // readAll() has no failure result of its own: after an error it returns what it got so far.
    // Therefore error() is asked before the bytes replace the text.
    const QByteArray inhoud = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        melding(QStringLiteral("Cannot read file ") + d.FileName + QStringLiteral("\r") + f.errorString(), QString(),
                mtWarning, mbOK);
        return;
    }
    zetregels(lijstregels(inhoud));
    bestandsnaam() = d.FileName;
    OKBtn->setEnabled(false);
}

// A write can succeed and still lose something; the count and the first loss go to
// meldverlorenteksten and the result is true all the same. Only a failed write gives false, after
// its message.
bool Tlijstformulesform::schrijf(const QString& naam)
{
    QString fout;
    tregelverlies verlies;
    if (schrijfregels1252(naam, regels(), fout, verlies) == tregelschrijven::gelukt) {
        meldverlorenteksten(naam, verlies.aantal, verlies.eerste);
        return true;
    }
    melding(QStringLiteral("Cannot write file ") + naam + QStringLiteral("\r") + fout, QString(), mtWarning, mbOK);
    return false;
}

void Tlijstformulesform::BitBtn8Click()
{
    if (bestandsnaam().isEmpty())
        bewaarAls1Click();
    else
        schrijf(bestandsnaam());
}

// The new name is taken over after a successful write only, so after a failure Save still goes to
// the earlier file.
void Tlijstformulesform::bewaarAls1Click()
{
    tgedeeldedialoog& d = gedeeldedialogen().txtSaveDialog;
    d.FileName = bestandsnaam();
    if (d.Execute() && schrijf(d.FileName))
        bestandsnaam() = d.FileName;
}

// The print window is made at first use and kept. Its Lines are filled after the user's OK, so a
// cancel leaves the earlier contents in place.
void Tlijstformulesform::BitBtn4Click()
{
    if (!printselform)
        printselform = new Tprintselform;
    if (printselform->exec() != mrOk)
        return;
    printselform->Memo1.Lines = regels();
    printselform->doit(true);
}

// Prints at once, without the dialog of BitBtn4Click, and puts the title of the print window above
// the lines: two formulas give three lines. uit refers to the window's own list, so filling it is
// enough.
void Tlijstformulesform::Afdrukken1Click()
{
    if (!printselform)
        printselform = new Tprintselform;
    QStringList& uit = printselform->Memo1.Lines;
    uit.clear();
    uit << printselform->windowTitle();
    uit << regels();
    uitvoernaar = 0;
    printselform->doit(true);
}

// Makes no variable in the dataset. The dialog edits a temporary one, whose properties are then
// written as a CREATEVAR line; the variable itself comes when the list is applied. nieuw is
// declared before f and so outlives the dialog that points to it.
void Tlijstformulesform::Button3Click()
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
    f.Button1->hide();
    f.Button2->hide();
    f.OKBtn->setEnabled(true);
    f.prepareform();
    // CREATEVAR makes only numeric variables: the other types are not offered.
    for (int i = f.ComboBox1->count() - 1; i >= 0; --i) {
        // Counting down keeps the indexes still to come valid: removing item 2 only shifts the
        // items from 3 on, which have been handled.
        const int soort = f.ComboBox1->itemData(i).toInt();
        if (soort != soortNumber && soort != soortInteger && soort != soortLabel)
            f.ComboBox1->removeItem(i);
    }
    if (f.exec() != mrOk)
        return;
    // Read after the dialog, which edits nieuw in place. A variable "v5" with 2 decimals and
    // description "Age" gives v5 = CREATEVAR(n,2,'Age'), with n the number of its type.
    const QString regel = nieuw->naam + QStringLiteral(" = CREATEVAR(") + QString::number(nieuw->soort) +
                          QStringLiteral(",") + QString::number(nieuw->decimalen()) + QStringLiteral(",") +
                          QStringLiteral("'") + nieuw->geefomschrijving() + QStringLiteral("'") + QStringLiteral(")");
    // By way of the clipboard, which keeps the line afterwards.
    f.Edit1->setText(regel);
    // Edit1 serves only as a carrier to the clipboard here. If it alters the line or the clipboard
    // does not take it, the comparison below fails and the line is inserted directly.
    f.Edit1->selectAll();
    f.Edit1->copy();
    QClipboard* klembord = QApplication::clipboard();
    if (klembord && klembord->text() == regel)
        Memo1->paste();
    else
        Memo1->insertPlainText(regel);
}

// Borrows the shared selection dialog and puts its condition in a DELETE line: "x > 3" becomes
// DELETE(x > 3). No record goes until the list is applied.
void Tlijstformulesform::BitBtn5Click()
{
    if (!selsplitsform)
        maakselsplitsform(this);
    selsplitsform->dataset = dataset;
    const QString titel = selsplitsform->windowTitle();
    selsplitsform->setWindowTitle(QStringLiteral("Delete records"));
    selsplitsform->button13->hide();
    selsplitsform->prepareform();
    const int r = selsplitsform->exec();
    // The title and button13 are restored before the result is looked at, so that a cancel also
    // leaves the shared dialog as other users expect it.
    selsplitsform->button13->show();
    selsplitsform->setWindowTitle(titel);
    if (r != mrOk)
        return;
    zendtext(QStringLiteral("DELETE(") + selsplitsform->combobox2->text() + QStringLiteral(")"));
}

// Deletes the TtoonallForm windows opened as direct children before the base closes the dialog.
// toonallform may point to one of them and is therefore cleared. findChildren returns a separate
// list, so deleting during the loop is allowed.
void Tlijstformulesform::done(int r)
{
    for (TtoonallForm* t : findChildren<TtoonallForm*>(Qt::FindDirectChildrenOnly))
        delete t;
    toonallform = nullptr;
    Tformulebouwer::done(r);
}

} // namespace pm
