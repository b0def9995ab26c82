// The author page's kind pages: the controls that edit the item's fields, how the shown item
// fills them, and what their change handlers store.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "lessonbook/gui/starterform.h"

namespace pm::lessonbook {

namespace {

// These strings alternate a shown text and a pattern, separated by "|", which is the layout the
// two filter functions below also build.
const QString kTekstfilter = QStringLiteral("*.rvf|*RVF|*.rtf|*RTF");
const QString kIniFilter = QStringLiteral("*.ini|*.INI");
const QString kLesfilter = QStringLiteral("*.les|*.les");

// Builds one combined entry followed by one entry per extension. Each pattern goes into the second
// list twice, as text and as pattern: KWS and poll alone would give
// "Pellimor|*.KWS;*.poll|*.KWS|*.KWS|*.poll|*.poll". An odd number of parts would shift each text
// onto the wrong pattern.
QString statistiekfilter()
{
    static const char* const ext[] = {"KWS", "poll", "TRE", "KWF", "DST", "SIM", "TREE", "dt", "MRK", "SPIN", "SAMPLE"};
    QStringList alle, los;
    for (const char* e : ext) {
        const QString p = QStringLiteral("*.") + QLatin1String(e);
        alle << p;
        los << p << p;
    }
    return QStringLiteral("Pellimor|") + alle.join(u';') + u'|' + los.join(u'|');
}

QString grafiekfilter()
{
    static const char* const ext[] = {"crv", "dvg", "src", "sde", "2de", "lp", "xy", "cmp", "disc"};
    QStringList delen;
    for (const char* e : ext) {
        QString p = QStringLiteral("*.") + QLatin1String(e);
        // The crv entry also covers two more extensions, so its text and pattern both become
        // "*.crv;*.grp;*.GRX". The QLatin1String wrappers compare the characters; comparing the
        // bare pointers would compare addresses.
        if (QLatin1String(e) == QLatin1String("crv"))
            p += QStringLiteral(";*.grp;*.GRX");
        delen << p << p;
    }
    return delen.join(u'|');
}

// Gives a page its vertical layout on first use and returns that same layout afterwards. The cast
// is unchecked, so a page that already has a layout must have a QVBoxLayout.
QVBoxLayout* paginalayout(QStackedWidget* boek, int i)
{
    QWidget* p = boek->widget(i);
    if (!p->layout())
        new QVBoxLayout(p);
    return static_cast<QVBoxLayout*>(p->layout());
}

} // namespace

// Builds the controls once; a second call would add every row and every bestandvelden entry again.
// Notebook2 with its pages, LMDSpinEdits and LMDCheckBox1 must exist beforehand. Each change
// handler asks bewerkbaaritem for its target when the signal fires, so the controls are tied to no
// particular item.
void TstarterForm::bouwitemvelden()
{
    struct tveld {
        int pagina;
        const char* naam;
        const char* label;
        // A pointer to member: it names the field and not an object, so one row serves whichever
        // item is selected later.
        QString tstarter::*veld;
        QString filter;
        int tag;
    };
    const tveld velden[] = {
        {1, "bestandquorvel", "Data file", &tstarter::statdata, statistiekfilter(), 1},
        {1, "iniquorvel", "Settings file", &tstarter::statinstellingen, kIniFilter, 0},
        {1, "QUORVELRTFbestand", "Text file 1", &tstarter::stattekst1, kTekstfilter, 10},
        {1, "quorvelrtf2bestand", "Text file 2", &tstarter::stattekst2, kTekstfilter, 10},
        {1, "Quorvellesbestand", "Lesson file", &tstarter::statles, kLesfilter, 8},
        {2, "CRbestand", "Graph file", &tstarter::grafiekbestand, grafiekfilter(), 2},
        {2, "CRinifile", "Settings file", &tstarter::grafiekinstellingen, kIniFilter, 0},
        {2, "CRRTFbestand", "Text file 1", &tstarter::grafiektekst1, kTekstfilter, 10},
        {2, "crrtf2bestand", "Text file 2", &tstarter::grafiektekst2, kTekstfilter, 10},
        {2, "crlesbestand", "Lesson file", &tstarter::grafiekles, kLesfilter, 8},
        {3, "LMDFileOpenEdit2", "Association file", &tstarter::associatiebestand, {}, 100},
        {4, "LMDFileOpenEdit3", "Picture file", &tstarter::plaatjebestand, {}, 101},
        {5, "LMDFileOpenEdit4", "Extra program", &tstarter::extraprogramma, {}, 0},
        {5, "LMDFileOpenEdit1", "Name file", &tstarter::extrabestand, {}, 0},
        {6, "bestandstarter", "Coursefolio file", &tstarter::subboek, QStringLiteral("Pathbinder(*.PBD)|*.PBD"), 0},
        {7, "bestandthoughtweb", "Thoughtweb file", &tstarter::mindmap, QStringLiteral("Thoughtweb(*.brm)|*.brm"), 7},
        {7, "ThoughtwebRVFbestand", "Text file", &tstarter::mindmaptekst, kTekstfilter, 10},
        {8, "bestandvragen", "Lessons file", &tstarter::lessen, QStringLiteral("Vragen(*.les)|*.les"), 8},
        {9, "bestandkaart", "Map file", &tstarter::kaart, QStringLiteral("Kaart(*.map)|*.map"), 9},
        {9, "kaartRVFbestand", "Text file", &tstarter::kaarttekst, kTekstfilter, 10},
    };
    // Indexed directly by page number, so a page in the table must lie between 0 and 13. A slot
    // stays null until the first row for that page asks for its form.
    std::array<QFormLayout*, 14> formulieren{};
    const auto formulier = [&](int pagina) {
        if (!formulieren[pagina]) {
            formulieren[pagina] = new QFormLayout;
            paginalayout(Notebook2, pagina)->addLayout(formulieren[pagina]);
        }
        return formulieren[pagina];
    };
    for (const tveld& v : velden) {
        auto* rij = new QWidget(Notebook2->widget(v.pagina));
        auto* h = new QHBoxLayout(rij);
        h->setContentsMargins(0, 0, 0, 0);
        auto* edit = new QLineEdit(rij);
        edit->setObjectName(QString::fromLatin1(v.naam));
        edit->setProperty("tag", v.tag);
        auto* bladeren = new QToolButton(rij);
        bladeren->setObjectName(QString::fromLatin1(v.naam) + QStringLiteral("Browse"));
        bladeren->setText(QStringLiteral("..."));
        h->addWidget(edit, 1);
        h->addWidget(bladeren);
        formulier(v.pagina)->addRow(QString::fromLatin1(v.label), rij);
        // toonvelden and bestandveld walk this list, so a file row missing here would be neither
        // filled nor found by name.
        bestandvelden.push_back({edit, v.veld});
        // The member pointer is copied into the handler, because v refers to the local table,
        // which is gone by the time the user types.
        connect(edit, &QLineEdit::textChanged, this, [this, veld = v.veld](const QString& tekst) {
            if (tstarter* item = bewerkbaaritem()) {
                item->*veld = tekst;
                planning_->gewijzigd = 1;
            }
        });
        // Choosing a file only sets the edit's text; the textChanged handler above then stores it
        // and marks the book changed. A cancelled dialog leaves the text alone, and a row with an
        // empty filter offers all files.
        connect(bladeren, &QToolButton::clicked, this, [this, edit, filter = v.filter] {
            QString naam = edit->text();
            if (openbestandsdialoog(naam, QString(), filter.isEmpty() ? QStringLiteral("*.*|*") : filter))
                edit->setText(naam);
        });
    }

    pellimor = new QCheckBox(QStringLiteral("Pellimor"), Notebook2->widget(1));
    pellimor->setObjectName(QStringLiteral("pellimor"));
    formulier(1)->addRow(pellimor);
    connect(pellimor, &QCheckBox::toggled, this, [this](bool aan) {
        if (tstarter* item = bewerkbaaritem()) {
            // The stored value is the reverse of the tick: ticked stores 0, unticked stores 1.
            // toonvelden ticks the box for 0 alone.
            item->hoofdprogramma = aan ? 0 : 1;
            planning_->gewijzigd = 1;
        }
    });

    SpinEdit1 = new QSpinBox(Notebook2->widget(9));
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(-1, 1000000);
    ComboBox5 = new QComboBox(Notebook2->widget(9));
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    // The position in this list is the number stored in kaartmodus, so "Table" is 2; reordering
    // the texts would change the meaning of saved books. The same holds for ComboBox3 and
    // kaartniveau. Filling an empty combo box selects its first entry, so the handlers are
    // connected only after the items are in.
    ComboBox5->addItems({QStringLiteral("Empty map"), QStringLiteral("Map"), QStringLiteral("Table"),
                         QStringLiteral("Table and map"), QStringLiteral("Data"), QStringLiteral("Lijst")});
    ComboBox3 = new QComboBox(Notebook2->widget(9));
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItems({QStringLiteral("Default"), QStringLiteral("Nuts 4"), QStringLiteral("Nuts 3"),
                         QStringLiteral("Nuts 2"), QStringLiteral("Nuts 1"), QStringLiteral("Country")});
    formulier(9)->addRow(QStringLiteral("Number map"), SpinEdit1);
    formulier(9)->addRow(ComboBox5);
    formulier(9)->addRow(ComboBox3);
    // Shared store for the whole-number fields; the handlers below copy this lambda, so it may
    // outlive the function.
    const auto bewaargetal = [this](std::int32_t tstarter::*veld, int waarde) {
        if (tstarter* item = bewerkbaaritem()) {
            item->*veld = waarde;
            planning_->gewijzigd = 1;
        }
    };
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [=](int w) { bewaargetal(&tstarter::kaartwaarde, w); });
    connect(ComboBox5, &QComboBox::currentIndexChanged, this, [=](int i) { bewaargetal(&tstarter::kaartmodus, i); });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [=](int i) { bewaargetal(&tstarter::kaartniveau, i); });

    RadioGroup1 = new QGroupBox(Notebook2->widget(11));
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* r = new QHBoxLayout(RadioGroup1);
    const char* const modi[] = {"Trainer", "Tester", "CAS"};
    for (int i = 0; i < 3; ++i) {
        RadioGroup1knoppen[i] = new QRadioButton(QString::fromLatin1(modi[i]), RadioGroup1);
        r->addWidget(RadioGroup1knoppen[i]);
        connect(RadioGroup1knoppen[i], &QRadioButton::toggled, this, [=](bool aan) {
            // A switch from Trainer to CAS fires twice, once for the button going off and once for
            // the one going on. Only the latter stores, here the value 2.
            if (aan)
                bewaargetal(&tstarter::algebrawerkmodus, i);
        });
    }
    paginalayout(Notebook2, 11)->insertWidget(0, RadioGroup1);

    const auto bewaarpositie = [this](int i, int waarde) {
        tstarter* item = bewerkbaaritem();
        if (!item)
            return;
        // The order must match LMDSpinEdits: 0 is links, 1 breedte, 2 boven, 3 hoogte. The
        // addresses are taken afresh on each change, since another item may be selected by then.
        std::int32_t* velden4[] = {&item->links, &item->breedte, &item->boven, &item->hoogte};
        *velden4[i] = waarde;
        planning_->gewijzigd = 1;
    };
    for (int i = 0; i < 4; ++i)
        connect(LMDSpinEdits[i], &QSpinBox::valueChanged, this, [=](int w) { bewaarpositie(i, w); });
    connect(LMDCheckBox1, &QCheckBox::toggled, this, [this](bool aan) {
        if (tstarter* item = bewerkbaaritem()) {
            item->toonvenster = aan ? 1 : 0;
            planning_->gewijzigd = 1;
        }
    });
    // This comes last because the stretch pushes the controls above it to the top; a control
    // appended later would end up below the gap. paginalayout also gives pages without fields a
    // layout here.
    for (int k = 0; k < Notebook2->count(); ++k)
        paginalayout(Notebook2, k)->addStretch(1);
}

// The gate for all change handlers. While vullen is set it returns null, so filling the controls
// from an item neither writes back nor marks the book changed.
tstarter* TstarterForm::bewerkbaaritem() const
{
    return vullen ? nullptr : gekozenitem();
}

// Setting these controls fires the same signals as typing. This method does not set vullen itself,
// so the caller must have it set during the call.
void TstarterForm::toonvelden(const tstarter& item)
{
    for (const tbestandveld& v : bestandvelden)
        v.edit->setText(item.*v.veld);
    pellimor->setChecked(item.hoofdprogramma == 0);
    SpinEdit1->setValue(item.kaartwaarde);
    // A stored number without an entry, such as 6 with the six texts of ComboBox5, shows an empty
    // selection instead of a wrong one.
    ComboBox5->setCurrentIndex(item.kaartmodus >= 0 && item.kaartmodus < ComboBox5->count() ? item.kaartmodus : -1);
    ComboBox3->setCurrentIndex(item.kaartniveau >= 0 && item.kaartniveau < ComboBox3->count() ? item.kaartniveau : -1);
    if (item.algebrawerkmodus >= 0 && item.algebrawerkmodus < 3)
        RadioGroup1knoppen[item.algebrawerkmodus]->setChecked(true);
}

// Finds an edit by the object name given in bouwitemvelden. Upper and lower case count, and an
// unknown name gives null, so callers must test the result.
QLineEdit* TstarterForm::bestandveld(const QString& naam) const
{
    for (const tbestandveld& v : bestandvelden)
        if (v.edit->objectName() == naam)
            return v.edit;
    return nullptr;
}

} // namespace pm::lessonbook
