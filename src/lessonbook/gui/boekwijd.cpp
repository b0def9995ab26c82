// The author's commands over the whole book, and the update of a book from its web folder.
#include "lessonbook/gui/boekwijd.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/gui/modaal.h"
#include "core/taal.h"
#include "lessonbook/boekbestanden.h"
#include "lessonbook/gui/boekgereedschap.h"
#include "lessonbook/gui/boomweergave.h"
#include "lessonbook/gui/rvfeditor.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/padenini.h"
#include "lessonbook/programmamap.h"
#include "lessonbook/updates.h"
#include "platform/richtext/gui/richtexteditor.h"

namespace pm::lessonbook {

// Carries out the commands that work on the book as a whole: testing its files, rewriting paths,
// archiving, the overview, copying from another book, the comment and the update. The choice
// windows only collect settings; the main window acts on them after they close. A walk over the
// items is framed by lijstenuitboom before it and leeglijsten on the root after it, either through
// elkitemuitboom or by the handler itself. verbindboekwijd ties the menu actions and buttons to
// the handlers, and handlers that alter the book set its gewijzigd mark.
Tmappenform::Tmappenform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("mappenform"));
    setWindowTitle(QStringLiteral("Relative paths"));
    auto* l = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral(
        "The chosen names of every item are stored relative to the folder of this Coursefolio, so that "
        "the Coursefolio and its files can be moved or copied together.\n"
        "\"Plek basis software\" stores the places of the programs relative to the Coursefolio program.\n"
        "\"Nieuwe Bestanden relatief bewaren\" makes the names relative each time the Coursefolio is saved."));
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 9);
    l->addWidget(Memo1);
    const auto vak = [this, l](const char* naam, const char* tekst) {
        auto* c = new QCheckBox(QString::fromLatin1(tekst), this);
        c->setObjectName(QString::fromLatin1(naam));
        l->addWidget(c);
        return c;
    };
    CheckBox1 = vak("CheckBox1", "Namen bestanden");
    CheckBox2 = vak("CheckBox2", "Namen inifiles");
    CheckBox3 = vak("CheckBox3", "Naam extra programma");
    CheckBox4 = vak("CheckBox4", "Plek basis software");
    CheckBox5 = vak("CheckBox5", "Nieuwe Bestanden relatief bewaren");
    // Boxes 1 to 3 start checked and 4 and 5 unchecked; Verandermappen1Click then sets box 5 from
    // the book's own flag before the window is shown.
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    CheckBox3->setChecked(true);
    auto* rij = new QHBoxLayout;
    rij->addStretch();
    const auto knop = [this, rij](const char* naam, const char* tekst) {
        auto* k = new QPushButton(QString::fromLatin1(tekst), this);
        k->setObjectName(QString::fromLatin1(naam));
        rij->addWidget(k);
        return k;
    };
    OKBtn = knop("OKBtn", "OK");
    CancelBtn = knop("CancelBtn", "Cancel");
    HelpBtn = knop("HelpBtn", "Help");
    OKBtn->setDefault(true);
    l->addLayout(rij);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonboekhulp(); });
    resize(440, sizeHint().height());
}

namespace {
// Shows the wait cursor for the length of a scope, early returns included. Qt stacks override
// cursors, so each set needs exactly one restore; a copy would restore once too often, hence the
// deleted copy operations.
class tbezig {
public:
    tbezig() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~tbezig() { QGuiApplication::restoreOverrideCursor(); }
    tbezig(const tbezig&) = delete;
    tbezig& operator=(const tbezig&) = delete;
};
} // namespace

// The one way here to change every item: the lists are taken from the tree first, doe runs on each
// item, and the root's lists are emptied again. A caller that needs the lists afterwards must call
// lijstenuitboom itself, as Zipbestandmaken1Click does.
void TstarterForm::elkitemuitboom(const std::function<void(tstarter&)>& doe)
{
    lijstenuitboom();
    elkboekitem(*planning_, doe);
    leeglijsten(planning_->wortel);
}

void TstarterForm::verbindboekwijd()
{
    // The handlers are wrapped in lambdas without parameters, so the checked state that triggered
    // and clicked send is dropped. Connected directly, Test1Click would receive that bool as
    // melden.
    const auto bind = [this](QAction* a, auto f) { connect(a, &QAction::triggered, this, f); };
    bind(Testbestanden1, [this] { Test1Click(); });
    bind(Testfiles1, [this] { Test1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Test1Click(); });
    bind(Relatievepaden1, [this] { Verandermappen1Click(); });
    bind(Padenaanpassen1, [this] { Padenaanpassen1Click(); });
    bind(Alleenlezen1, [this] { Readonly1Click(1); });
    bind(Nietalleenlezen1, [this] { Readonly1Click(0); });
    bind(Zipbestand1, [this] { Zipbestandmaken1Click(); });
    bind(Overzicht1, [this] { OverzichtmakenClick(); });
    bind(Overzicht2, [this] { OverzichtmakenClick(); });
    bind(Kopieeruitander1, [this] { Kopieervanafanderepathbinder1Click(); });
    bind(Commentaar1, [this] { Commentaar1Click(); });
    bind(RVFteksteditor1, [this] { Tekstopdracht1Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Tekstopdracht1Click(); });
    bind(Update1, [this] { Updates1Click(); });
    bind(Controleupdates1, [this] { Updates1Click(); });
    bind(Updateadres1, [this] { Updateadres1Click(); });
    bind(Positiebasis1, [this] { Inifile1Click(); });
    bind(Positiebasis2, [this] { Inifile1Click(); });
    bind(Toonmenu1, [this] { Menutonen1Click(); });
    bind(Snelkoppeling1, [this] { Snelkoppelingmaken1Click(); });
    bind(Snelkoppeling2, [this] { Snelkoppelingmaken1Click(); });
}

// Collects one line per problem and leaves the outcome in testgevonden for callers such as
// Zipbestandmaken1Click. Problems are shown whatever melden says; melden only decides whether a
// clean result is reported too.
void TstarterForm::Test1Click(bool melden)
{
    testgevonden = false;
    afsluitenstarter();
    lijstenuitboom();
    QStringList regels;
    tbezocht bezocht;
    tprogrammagebruik gebruik;
    testbestanden(*planning_, regels, bezocht, gebruik);
    // Pairs each kind of program with whether testbestanden found the book using it, so a missing
    // program that the book does not need gives no line.
    const struct {
        bool gebruikt;
        tprogramma programma;
        const char* zonderpad;
    } programmas[] = {
        {gebruik.statistiek, pQUORVEL, "Path to quorvel is unknown"},
        {gebruik.hoofdprogramma, pPOLL, "Path to pellimor fails"},
        {gebruik.grafiek, pCC, "Path to Curvecraft is missing"},
        {gebruik.mindmap, pTHOUGHTWEB, "Path to Thoughtweb fails"},
        {gebruik.kaart, pKAART, "Path to Atlaslook fails"},
    };
    for (const auto& p : programmas) {
        if (!p.gebruikt)
            continue;
        // The full path is tested but the stored spelling is reported. An empty full path gets its
        // own message, because there is no name to show.
        const QString& pad = paden.volledig[p.programma];
        if (pad.isEmpty())
            regels << QString::fromLatin1(p.zonderpad);
        else if (!isuitvoerbaar(pad))
            regels << QStringLiteral("Program   %1   unknown").arg(paden.opgeslagen[p.programma]);
    }
    if (!regels.isEmpty()) {
        std::unique_ptr<TForm5> eigen;
        TForm5* f = form5;
        // Without the shared window a temporary one is made; eigen owns it until the end of this
        // block, after the modal run.
        if (!f) {
            eigen = std::make_unique<TForm5>(this);
            f = eigen.get();
        }
        f->toon(regels);
        toonmodaal(*f);
        testgevonden = true;
    } else if (melden) {
        melding(QStringLiteral("No erors"), QString(), mtInformation, mbOK);
    }
    leeglijsten(planning_->wortel);
}

void TstarterForm::Verandermappen1Click()
{
    if (planning_->bestandsnaam.isEmpty()) {
        melding(QStringLiteral("Save the file first to the disk"), QString(), mtWarning, mbOK);
        return;
    }
    afsluitenstarter();
    Tmappenform f(this);
    f.CheckBox5->setChecked(planning_->bewaarrelatief != 0);
    if (toonmodaal(f) != QDialog::Accepted)
        return;
    planning_->gewijzigd = 1;
    // The choice goes to the open book and to the general path settings alike.
    planning_->bewaarrelatief = paden.bewaarrelatief = f.CheckBox5->isChecked() ? 1 : 0;
    const bool bestanden = f.CheckBox1->isChecked(), instellingen = f.CheckBox2->isChecked(),
               extra = f.CheckBox3->isChecked();
    elkitemuitboom([&](tstarter& s) { maakrelatiefitem(*planning_, s, bestanden, instellingen, extra); });
    if (f.CheckBox4->isChecked()) {
        for (tprogramma p : {pQUORVEL, pCC, pRVF, pMAKECOURSEFOLIO, pVRAGEN, pTHOUGHTWEB, pKAART}) {
            QString& pad = paden.opgeslagen[p];
            // Only absolute paths are converted, so empty and already relative ones stay as they
            // are and a second run changes nothing. The base is the program file, not the book's
            // folder.
            if (pad.startsWith(QChar('/')))
                pad = relatiefpad(programmabestand(), pad);
        }
        bewaarpadenini();
    }
    toonstarter();
}

void TstarterForm::Padenaanpassen1Click()
{
    afsluitenstarter();
    TadaptForm f(this);
    const int keuze = toonmodaal(f);
    // The window closes with the operation itself as its result, so comparing with
    // QDialog::Accepted would not do: Accepted is 1, which is also the first operation. Rejected
    // is 0 and falls below the range, so cancelling ends here.
    if (keuze < pbToevoegen || keuze > pbKleineletters)
        return;
    int aantal = 0;
    const QString tekst = f.Edit1->text();
    elkitemuitboom([&](tstarter& s) { aantal += pasnamenaanitem(s, tpadbewerking(keuze), tekst); });
    // The items return how many names they changed; with a total of 0 the book is not marked as
    // changed, though the count is still shown.
    if (aantal)
        planning_->gewijzigd = 1;
    toonstarter();
    melding(QString::asprintf("%d bestandsnamen zijn aangepast", aantal), QString(), mtInformation, mbOK);
}

// Tag 1 makes the files read-only and any other value lifts that; the menu passes 1 and 0.
void TstarterForm::Readonly1Click(int tag)
{
    elkitemuitboom([&](tstarter& s) { alleenlezenvelden(*planning_, s, tag == 1); });
    melding(QStringLiteral("Done"), QString(), mtInformation, mbOK);
}

// Runs in a fixed order: test, ask, make sure the book has a file, make the names relative, save,
// and only then gather the files. Each step can end the command, so the archive window opens only
// for a book that passed the test and was saved.
void TstarterForm::Zipbestandmaken1Click()
{
    // Silent when nothing is wrong; otherwise the test has already shown its list, so the command
    // can stop without a message.
    Test1Click(false);
    if (testgevonden)
        return;
    if (melding(
            QStringLiteral("The path of the files will be made relative\rand the Coursefolio will be saved to disk. "
                           "Continue?"),
            QString(), mtInformation, mbOKCancel) != mrOk)
        return;
    // Relative names need a folder to be relative to. A book without a file name, or one read from
    // the web, must first get a place on disk, and cancelling that ends the command before any
    // name is changed.
    if ((planning_->bestandsnaam.isEmpty() || planning_->vanweb) && !Bewaarals1Click())
        return;
    // As the question says, whatever the store-relative flag: an archive of absolute names
    // finds none of its files once unpacked elsewhere.
    afsluitenstarter();
    elkitemuitboom([this](tstarter& s) { maakrelatiefitem(*planning_, s, true, true, true); });
    if (!planningbewaren())
        return;
    // elkitemuitboom emptied the lists after its walk, so they are filled again for zipbestanden.
    lijstenuitboom();
    std::vector<tbestand> lijst = zipbestanden(*planning_);
    leeglijsten(planning_->wortel);
    Tmaakzipform f(*planning_, std::move(lijst), this);
    toonmodaal(f);
}

// Runs the text editor as a modal window. voor fills it before it is shown and na reads it after
// it closes, however it was closed; either may be empty. The window is local, so neither may keep
// a reference to it.
void TstarterForm::toonteksteditor(const std::function<void(Trichviewform&)>& voor,
                                   const std::function<void(Trichviewform&)>& na)
{
    Trichviewform venster(this);
    // The working folder is the book's own, or the program's folder when the book has none or
    // comes from the web.
    venster.zetopdrachtregel({}, planning_->map.isEmpty() || planning_->vanweb ? programmamap() : planning_->map);
    // New documents of this window are on white.
    QPalette wit = venster.editor->palette();
    wit.setColor(QPalette::Base, Qt::white);
    venster.editor->setPalette(wit);
    if (voor)
        voor(venster);
    toonmodaal(venster);
    if (na)
        na(venster);
}

void TstarterForm::OverzichtmakenClick()
{
    afsluitenstarter();
    Toverzichtform f(this);
    if (toonmodaal(f) != QDialog::Accepted)
        return;
    lijstenuitboom();
    QStringList overgeslagen;
    // voor runs before the editor appears, so the warning about skipped files comes first and the
    // lists are already emptied when the user starts editing. The captured locals outlive the
    // call, because toonteksteditor returns only after the window closes.
    toonteksteditor(
        [&](Trichviewform& venster) {
        tbezocht bezocht;
        overzicht(*planning_, *venster.editor->document(), f.opties(), bezocht, overgeslagen);
        leeglijsten(planning_->wortel);
        if (!overgeslagen.isEmpty())
            melding(QStringLiteral("These text files cannot be read and are not in the overview:\r") +
                        overgeslagen.join(QChar('\r')),
                    QString(), mtWarning, mbOK);
        },
        {});
}

void TstarterForm::Kopieervanafanderepathbinder1Click()
{
    if (TabSet1->currentIndex() != 0)
        TabSet1->setCurrentIndex(0);
    TKopieerform f(this);
    f.prepareform(*planning_);
    if (toonmodaal(f) != QDialog::Accepted)
        return;
    // A relative name is completed from the current book's folder, or from startmap_ while that
    // book has none.
    const QString naam =
        volledigenaam(f.FilenameEdit1->text().trimmed(), planning_->map.isEmpty() ? startmap_ : planning_->map);
    std::unique_ptr<tstartplanning> ander = leesboek(naam, false);
    if (!ander)
        return;
    // Flag 14: "Gebruik andere pathbinderen".
    if (!ander->beperkingen[13]) {
        melding(QStringLiteral("The Coursefolio ") + naam + QStringLiteral(" does not allow copying from it"),
                QString(), mtInformation, mbOK);
        return;
    }
    tstartplanning& b = *planning_;
    tstartplanning& a = *ander;
    // vak is the position of the box, counted from 0, not its restriction flag: position 8 is the
    // ninth box, whose flag in kVlaggen is 10.
    const auto gekozen = [&f](int vak) { return f.CheckBoxes[std::size_t(vak)]->isChecked(); };
    if (gekozen(0)) {
        b.kopkleur = a.kopkleur;
        b.klokkleuren = a.klokkleuren;
        b.toonklok = a.toonklok;
        b.centreerkop = a.centreerkop;
        // Pictures are moved, not copied; the other book was read only for this command and is
        // dropped at its end.
        for (tplaatsplek p : {plLinks, plMidden, plRechts})
            b.plaatjes[p] = std::move(a.plaatjes[p]);
    }
    // A box that takes only fields of the other book.
    const auto neem = [&](int vak, auto... velden) {
        // Expands to one assignment per member pointer: neem(5, &B::titel, &B::subtitel) copies
        // both titles when the sixth box is checked, and nothing otherwise.
        if (gekozen(vak))
            ((b.*velden = a.*velden), ...);
    };
    using B = tstartplanning;
    neem(3, &B::updateadres);
    neem(2, &B::regel1, &B::regel2, &B::regel3);
    neem(5, &B::titel, &B::subtitel);
    neem(1, &B::regel1font, &B::regel2font, &B::regel3font);
    neem(4, &B::subtitelfont, &B::titelfont);
    neem(7, &B::lijstfont, &B::kopfont);
    if (gekozen(6)) {
        b.lijstkleur = a.lijstkleur;
        b.achtergrondkleur = a.achtergrondkleur;
        b.plaatjes[plAchtergrond] = std::move(a.plaatjes[plAchtergrond]);
    }
    if (gekozen(8) && a.wortel && !a.wortel->kinderen.empty()) {
        if (TabSet1->currentIndex() != 0)
            TabSet1->setCurrentIndex(0);
        // A copy of the list, so the loop does not depend on what overnemen does to the other
        // book's children while items are taken over.
        const std::vector<tstarter*> items = a.wortel->kinderen;
        // Keeps the tree's signals from reaching their handlers while nodes are added that are not
        // yet complete.
        const QSignalBlocker stil(TreeView1);
        for (tstarter* s : items) {
            b.overnemen(a, s);
            QTreeWidgetItem* node = maaknode(*s);
            TreeView1->addTopLevelItem(node);
            maakboom(*s, *TreeView1, node);
            // Comes after maakboom, which reads the child lists to build the nodes below this one.
            leeglijsten(s);
        }
    }
    b.gewijzigd = 1;
    prepareform();
}

void TstarterForm::Commentaar1Click()
{
    afsluitenstarter();
    if (planning_->ouderboek)
        return;
    toonteksteditor(
        [this](Trichviewform& venster) {
        const tRVF& c = planning_->commentaar;
        if (!c.leeg() && c.leesbaar())
            venster.editor->loadRtf(c.inhoud);
        // Loading the stored text must not count as an edit by the user.
        venster.editor->document()->setModified(false);
        },
        [this](Trichviewform& venster) {
        planning_->commentaar.inhoud = venster.editor->rtf();
        planning_->gewijzigd = 1;
    });
}

void TstarterForm::Tekstopdracht1Click()
{
    afsluitenstarter();
    toonteksteditor({}, {});
}

void TstarterForm::Updates1Click()
{
    afsluitenstarter();
    if (planning_->vanweb) {
        melding(QStringLiteral("This Coursefolio is read from the web and is always up to date"), QString(),
                mtInformation, mbOK);
        return;
    }
    if (planning_->bestandsnaam.isEmpty()) {
        melding(QStringLiteral("Save the file first to the disk"), QString(), mtWarning, mbOK);
        return;
    }
    tupdate u;
    {
        // The inner scope ends the wait cursor before any message is shown.
        tbezig bezig;
        u = haalupdate(*planning_);
    }
    if (u.uitkomst != tupdateuitkomst::geladen) {
        melding(u.melding, QString(), u.uitkomst == tupdateuitkomst::geweigerd ? mtError : mtInformation, mbOK);
        return;
    }
    // The book is read again from its own file rather than taken from the update result; if that
    // fails, the current book stays in place.
    std::unique_ptr<tstartplanning> nieuw = leesboek(planning_->bestandsnaam, false);
    if (!nieuw)
        return;
    // Must happen before wordhuidig, while planning_ still refers to the old book.
    nieuw->ouderboek = planning_->ouderboek;
    wordhuidig(std::move(nieuw));
    planning_->gewijzigd = 1;
    vulboom(*TreeView1);
    bouwleerlingboom();
    leeglijsten(planning_->wortel);
    prepareform();
    melding(QStringLiteral("The new Coursefolio is loaded. "), QString(), mtInformation, mbOK);
}

void TstarterForm::Updateadres1Click()
{
    // Edited as a copy, so cancelling leaves the book's address and its changed mark alone. The
    // caption is the menu text without its shortcut marks.
    QString adres = planning_->updateadres;
    if (!invoervraag(Updateadres1->text().remove(QChar('&')), QStringLiteral("www update adress"), adres))
        return;
    planning_->updateadres = adres;
    planning_->gewijzigd = 1;
}

} // namespace pm::lessonbook
