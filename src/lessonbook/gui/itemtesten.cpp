// The author's test launches of the statistics page, the double-click of the file edits and the
// launch-file buttons. The author tests to find out, so every failure says which program or file.
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include "core/bestandsdialogen.h"
#include "core/linkopener.h"
#include "core/taal.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/padenini.h"
#include "lessonbook/programmamap.h"
#include "lessonbook/startregels.h"

namespace pm::lessonbook {

namespace {

class Tdubbelklikfilter : public QObject {
public:
    explicit Tdubbelklikfilter(TstarterForm& venster) : QObject(&venster), venster_(venster) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The double-click is consumed, so the edit does not also select the word under the
        // pointer.
        if (e->type() == QEvent::MouseButtonDblClick)
            if (auto* edit = qobject_cast<QLineEdit*>(o)) {
                venster_.bestandvragenDblClick(*edit);
                return true;
            }
        return false;
    }

private:
    TstarterForm& venster_;
};

// The program an empty edit starts, by its tag; empty for the others.
QString programmavoortag(int tag, const tstarter& item)
{
    // Tag 1 depends on the item; the other listed tags have one fixed program from the stored
    // paths.
    switch (tag) {
    case 1: return statistiekprogramma(item);
    case 2: return paden.volledig[pCC];
    case 7: return paden.volledig[pTHOUGHTWEB];
    case 8: return paden.volledig[pVRAGEN];
    case 9: return paden.volledig[pKAART];
    case 10: return paden.volledig[pRVF];
    default: return {};
    }
}

} // namespace

void TstarterForm::bouwtestknoppen()
{
    // Makes a button as a child of the given notebook page, which therefore owns it.
    const auto knop = [this](int pagina, const char* naam, const char* tekst) {
        auto* b = new QPushButton(QString::fromLatin1(tekst), Notebook2->widget(pagina));
        b->setObjectName(QString::fromLatin1(naam));
        b->setAutoDefault(false);
        return b;
    };
    auto* rij = new QHBoxLayout;
    Speedstatnaamfile = knop(1, "Speedstatnaamfile", "Test");
    Speedstatnaamini = knop(1, "Speedstatnaamini", "Test main menu");
    Speedstatnaamontop1 = knop(1, "Speedstatnaamontop1", "Text 1");
    Speedstatnaamontop2 = knop(1, "Speedstatnaamontop2", "Text 2");
    Speedstatnaamlessen = knop(1, "Speedstatnaamlessen", "Lesson");
    ButtonWNKWS = knop(1, "ButtonWNKWS", "WNKWS");
    for (QPushButton* b : {Speedstatnaamfile, Speedstatnaamini, Speedstatnaamontop1, Speedstatnaamontop2,
                           Speedstatnaamlessen, ButtonWNKWS})
        rij->addWidget(b);
    rij->addStretch(1);
    // The row is added only when the page has a form layout.
    if (auto* f = Notebook2->widget(1)->findChild<QFormLayout*>())
        f->addRow(rij);
    Button6 = knop(2, "Button6", "WNCRV");
    if (auto* f = Notebook2->widget(2)->findChild<QFormLayout*>())
        f->addRow(Button6);

    connect(Speedstatnaamfile, &QPushButton::clicked, this, [this] { SpeedstatnaamfileClick(); });
    connect(Speedstatnaamini, &QPushButton::clicked, this, [this] { SpeedstatnaaminiClick(); });
    connect(Speedstatnaamontop1, &QPushButton::clicked, this, [this] { Speedstatnaamontop1Click(1); });
    connect(Speedstatnaamontop2, &QPushButton::clicked, this, [this] { Speedstatnaamontop1Click(2); });
    connect(Speedstatnaamlessen, &QPushButton::clicked, this, [this] { SpeedstatnaamlessenClick(); });
    // Both launch-file buttons share startbestand; the member pointer says which field of the item
    // holds the file name, and the text is the extension.
    connect(Button6, &QPushButton::clicked, this, [this] { startbestand(&tstarter::grafiekstartbestand, "wncrv"); });
    connect(ButtonWNKWS, &QPushButton::clicked, this, [this] { startbestand(&tstarter::statstartbestand, "wnkws"); });

    auto* filter = new Tdubbelklikfilter(*this);
    // Needs bestandvelden filled and its edits created before this method runs; edits added later
    // get no filter.
    for (const tbestandveld& v : bestandvelden)
        v.edit->installEventFilter(filter);
}

void TstarterForm::testopdracht(const topdracht& o)
{
    if (o.leeg())
        return;
    // A replaced start service takes precedence over the real launch. An empty command has already
    // returned above without a message.
    const StartResult r = starter_.start ? starter_.start(o) : startopdracht(o);
    if (!r.started)
        melding(QStringLiteral("The program ") + o.programma + QStringLiteral(" cannot be started") +
                    (r.error.isEmpty() ? QString() : QStringLiteral(": ") + r.error),
                QString(), mtError, mbOK);
}

void TstarterForm::SpeedstatnaamfileClick()
{
    if (tstarter* item = gekozenitem())
        testopdracht(opdrachtregel(*planning_, *item));
}

void TstarterForm::SpeedstatnaaminiClick()
{
    tstarter* item = gekozenitem();
    if (!item)
        return;
    const std::int32_t code = item->statistiekcode;
    // Code 0 is set only while the command line is built, to get the main menu. The author's own
    // code is put back before testopdracht, so the start and a possible error message already see
    // the item unchanged.
    item->statistiekcode = 0;
    const topdracht o = opdrachtregel(*planning_, *item);
    item->statistiekcode = code;
    testopdracht(o);
}

void TstarterForm::Speedstatnaamontop1Click(int welke)
{
    // The value of welke (1 or 2, from the two text buttons) selects which text the command line
    // is built for.
    if (tstarter* item = gekozenitem())
        testopdracht(rvfopdrachtregel(*planning_, *item, welke));
}

void TstarterForm::SpeedstatnaamlessenClick()
{
    tstarter* item = gekozenitem();
    if (!item)
        return;
    topdracht o;
    // This command is put together by hand. argumenten holds the bare lesson path, while tekst
    // holds the same command in quoted form. Without a lesson the program starts with no argument.
    o.programma = paden.volledig[pVRAGEN];
    const QString les = volledigpad(*planning_, item->statles);
    if (!les.isEmpty())
        o.argumenten << les;
    o.tekst = quoteer(o.programma) + (les.isEmpty() ? QString() : QStringLiteral(" ") + quoteer(les));
    o.werkmap = planning_->map;
    testopdracht(o);
}

void TstarterForm::bestandvragenDblClick(QLineEdit& edit)
{
    tstarter* item = gekozenitem();
    if (!item)
        return;
    // An edit without the property gives tag 0. If it is also empty, it has no program and the
    // double-click does nothing.
    const int tag = edit.property("tag").toInt();
    QString naam = edit.text().trimmed();
    if (naam.isEmpty()) {
        QString programma = programmavoortag(tag, *item);
        // Only tag 8 has a second choice: when the stored program cannot be run, vragenbestand is
        // tried. A relative name there is placed behind the program folder, an absolute one is
        // used as it is.
        if (tag == 8 && !isuitvoerbaar(programma) && !paden.vragenbestand.isEmpty())
            programma = QFileInfo(paden.vragenbestand).isRelative() ? programmamap() + paden.vragenbestand
                                                                    : paden.vragenbestand;
        if (programma.isEmpty())
            return;
        // Checked before starting, so the author reads the exact path that was tried.
        if (!isuitvoerbaar(programma)) {
            melding(QStringLiteral("The program ") + programma + QStringLiteral(" does not exist"), QString(), mtError,
                    mbOK);
            return;
        }
        topdracht o;
        o.programma = programma;
        o.tekst = quoteer(programma);
        o.werkmap = planning_->map;
        testopdracht(o);
        return;
    }
    // Fields with these tags resolve their name through volledigpad. For the others a relative
    // name is simply joined to the book's folder: with map "/boek/", "les.txt" becomes
    // "/boek/les.txt". Because nothing is put between them, map must end in a slash.
    static const int volledig[] = {1, 2, 7, 8, 9, 10, 100, 101};
    if (std::find(std::begin(volledig), std::end(volledig), tag) != std::end(volledig))
        naam = volledigpad(*planning_, naam);
    else if (QFileInfo(naam).isRelative())
        naam = planning_->map + naam;
    // Existence is tested before the document check, so a missing file is reported as missing and
    // not as something that is no document.
    if (!QFileInfo(naam).isFile()) {
        melding(QStringLiteral("The file ") + naam + QStringLiteral(" does not exist"), QString(), mtError, mbOK);
        return;
    }
    if (!isOpenableDocument(naam)) {
        melding(QStringLiteral("The file ") + naam + QStringLiteral(" is not a document and is not opened"), QString(),
                mtError, mbOK);
        return;
    }
    const OpenResult r = starter_.document ? starter_.document(naam) : openDocument(naam);
    if (r != OpenResult::Opened)
        melding(QStringLiteral("The file ") + naam + QStringLiteral(" cannot be opened"), QString(), mtError, mbOK);
}

void TstarterForm::startbestand(QString tstarter::*veld, const char* extensie)
{
    tstarter* item = gekozenitem();
    if (!item)
        return;
    // Comes before the field is read and before the file content is made from the item.
    afsluitenstarter();
    const QString ext = QString::fromLatin1(extensie);
    QString naam = volledigpad(*planning_, item->*veld);
    // For "wncrv" the filter becomes "*.wncrv|*.wncrv". Cancelling leaves the field as it was and
    // writes no file.
    if (!bewaarbestandsdialoog(naam, ext, QStringLiteral("*.") + ext + QStringLiteral("|*.") + ext, true))
        return;
    // The name is stored before the file is written, so the item keeps it even when writing fails
    // and the message below appears.
    item->*veld = naam;
    planning_->gewijzigd = 1;
    QString fout;
    if (!bewaarwnbestand(naam, maakwnbestand(*item), fout))
        melding(QStringLiteral("The file ") + naam + QStringLiteral(" cannot be written: ") + fout, QString(), mtError,
                mbOK);
}

} // namespace pm::lessonbook
