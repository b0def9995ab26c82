/*
 * Offers three conversions of a text variable, each on its own tab with its own OK button: dates
 * to day numbers, text to labels, and a text search. The six variable choices are held as
 * references outside the combo boxes, and op resolves them against the current data set whenever
 * they are needed. prepareform rebuilds the lists from those references, kies stores a user's
 * choice, and setbuttons decides which OK buttons work. Choosing the new-variable entry of a
 * target list leads to Button1Click, which adds a variable and selects it.
 */
#include "datawindow/gui/datumformuleform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/language.h"
#include "core/setup.h"
#include "core/taal.h"
#include "datawindow/gui/ontwerpvarform.h"
#include "datawindow/rasterindeling.h"
#include "datawindow/tekstomzetting.h"

namespace pm {

namespace {

QComboBox* lijst(QWidget* ouder, const char* naam)
{
    auto* c = new QComboBox(ouder);
    c->setObjectName(QString::fromLatin1(naam));
    c->setMinimumWidth(180);
    return c;
}

QLabel* kop(QWidget* ouder, const QString& tekst)
{
    auto* l = new QLabel(tekst, ouder);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

Tdatumformuleform::Tdatumformuleform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("datumformuleform"));
    setWindowTitle(QStringLiteral("Transform text variable"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    ComboBox1 = lijst(this, "ComboBox1");
    ComboBox3 = lijst(this, "ComboBox3");
    for (const QString& f : datumformaten)
        ComboBox3->addItem(f);
    // The index in this list is what OKBtnClick passes on as the format, so the items must stay in
    // the order of datumformaten.
    ComboBox3->setCurrentIndex(0);
    DateTimePicker1 = new QDateEdit(QDate::currentDate(), this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    ComboBox2 = lijst(this, "ComboBox2");
    ComboBox4 = lijst(this, "ComboBox4");
    ComboBox5 = lijst(this, "ComboBox5");
    ComboBox6 = lijst(this, "ComboBox6");
    ComboBox7 = lijst(this, "ComboBox7");
    // Tags 1, 2 and 3 mark the target lists for dates, labels and search. The source lists have no
    // such property, which reads as 0, and so never lead to a new variable.
    ComboBox2->setProperty("Tag", 1);
    ComboBox5->setProperty("Tag", 2);
    ComboBox7->setProperty("Tag", 3);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    CheckBox1 = new QCheckBox(QStringLiteral("Match cases"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    // Takes ok by reference so that the page's button ends up in the member passed in. The click
    // connections for these buttons can therefore be made only after all three pages exist.
    auto pagina = [this](const char* naam, const QString& titel, const QString& kopje, QPushButton*& ok,
                         const char* oknaam, const std::vector<std::pair<QString, QWidget*>>& velden) {
        auto* p = new QWidget(PageControl1);
        p->setObjectName(QString::fromLatin1(naam));
        auto* v = new QVBoxLayout(p);
        v->addWidget(kop(p, kopje));
        auto* form = new QFormLayout;
        for (const auto& [tekst, w] : velden)
            form->addRow(tekst, w);
        v->addLayout(form);
        v->addStretch();
        auto* knoppen = new QHBoxLayout;
        auto* help = new QPushButton(QStringLiteral("Help"), p);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), p);
        ok = new QPushButton(QStringLiteral("OK"), p);
        ok->setObjectName(QString::fromLatin1(oknaam));
        ok->setEnabled(false);
        knoppen->addWidget(help);
        knoppen->addStretch();
        knoppen->addWidget(cancel);
        knoppen->addWidget(ok);
        v->addLayout(knoppen);
        // Read at the moment of the click, so the property may be set after construction; when it
        // is not set, it gives 0.
        connect(help, &QPushButton::clicked, this, [this] { toonhulp(property("helpcontext").toInt()); });
        connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
        PageControl1->addTab(p, titel);
    };
    pagina("TabSheet1", QStringLiteral("Date to number"), QStringLiteral("Convert day's to numbers"), OKBtn, "OKBtn",
           {{QStringLiteral("Date variable"), ComboBox1},
            {QStringLiteral("Format"), ComboBox3},
            {QStringLiteral("Number of day's since"), DateTimePicker1},
            {QStringLiteral("Target"), ComboBox2}});
    pagina("TabSheet2", QStringLiteral("Transfer to labels"), QStringLiteral("Convert text to label"), okbtn2, "okbtn2",
           {{QStringLiteral("Text variable"), ComboBox4}, {QStringLiteral("Target"), ComboBox5}});
    pagina("TabSheet3", QStringLiteral("Find text"), QStringLiteral("Find text"), okbtn3, "okbtn3",
           {{QStringLiteral("Text variable"), ComboBox6},
            {QStringLiteral("Target"), ComboBox7},
            {QStringLiteral("Text"), Edit1},
            {QStringLiteral("in"), CheckBox1}});
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(PageControl1);

    const std::pair<QComboBox*, tverwijzing<tvariabele>*> keuzes[] = {{ComboBox1, &datumbron}, {ComboBox2, &datumdoel},
                                                                      {ComboBox4, &tekstbron}, {ComboBox5, &labeldoel},
                                                                      {ComboBox6, &zoekbron},  {ComboBox7, &zoekdoel}};
    for (const auto& [c, r] : keuzes) {
        // Plain copies, because a lambda cannot capture structured bindings before C++20. The
        // references they point to are members and last as long as the form.
        QComboBox* combo = c;
        tverwijzing<tvariabele>* naar = r;
        // The activated signal comes from the user's choice only, so the index changes made by vul
        // do not call kies.
        connect(combo, qOverload<int>(&QComboBox::activated), this,
                [this, combo, naar] { kies(combo, *naar, combo->property("Tag").toInt()); });
    }
    connect(Edit1, &QLineEdit::textChanged, this, [this] { setbuttons(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(okbtn2, &QPushButton::clicked, this, [this] { okbtn2Click(); });
    connect(okbtn3, &QPushButton::clicked, this, [this] { okbtn3Click(); });
}

// Gives null without a data set, so a caller that gets a variable here may also use dataset.
tvariabele* Tdatumformuleform::op(const tverwijzing<tvariabele>& r) const
{
    return dataset ? r.in(dataset->variabelen()) : nullptr;
}

// Lists the variables whose type bit is in soorten and stores their serial numbers as item data.
// The box ends with no selection when nothing is remembered or the remembered variable is not of a
// listed type.
void Tdatumformuleform::vul(QComboBox* c, int soorten, bool nieuw, const tverwijzing<tvariabele>& gekozen)
{
    c->clear();
    if (nieuw)
        c->addItem(QStringLiteral("<New variable>"));
    if (!dataset)
        return;
    for (tvariabele& v : dataset->variabelen())
        if (v.soort & soorten)
            c->addItem(v.naam, QVariant::fromValue(v.serienummer));
    const tvariabele* v = op(gekozen);
    c->setCurrentIndex(v ? c->findData(QVariant::fromValue(v->serienummer)) : -1);
}

void Tdatumformuleform::prepareform()
{
    vul(ComboBox1, soortText, false, datumbron);
    vul(ComboBox2, soortNumber | soortInteger, true, datumdoel);
    vul(ComboBox4, soortText, false, tekstbron);
    vul(ComboBox5, soortLabel, true, labeldoel);
    vul(ComboBox6, soortText, false, zoekbron);
    vul(ComboBox7, soortInteger | soortLabel, true, zoekdoel);
    setbuttons();
}

// Looks at the references rather than at the boxes. A target that its list does not contain
// therefore still counts, as can happen with a Label variable made for the date tab.
void Tdatumformuleform::setbuttons()
{
    OKBtn->setEnabled(op(datumbron) && op(datumdoel));
    okbtn2->setEnabled(op(tekstbron) && op(labeldoel));
    okbtn3->setEnabled(op(zoekbron) && op(zoekdoel) && !Edit1->text().isEmpty());
}

void Tdatumformuleform::kies(QComboBox* c, tverwijzing<tvariabele>& naar, int tag)
{
    // In a target list, index 0 is the new-variable entry. In a source list, index 0 is an
    // ordinary variable and falls through to the lookup.
    if (tag != 0 && c->currentIndex() <= 0) {
        Button1Click(tag);
        return;
    }
    // Cleared first, so a serial number no longer found in the data set leaves no choice and
    // disables OK.
    naar.wis();
    const auto serie = c->currentData().value<std::uint64_t>();
    if (dataset)
        for (tvariabele& v : dataset->variabelen())
            if (v.serienummer == serie)
                naar = &v;
    setbuttons();
}

// The variable belongs to this function until the design dialog is accepted; only then does it
// move into the data set.
void Tdatumformuleform::Button1Click(int tag)
{
    if (!dataset)
        return;
    std::unique_ptr<tvariabele> nieuw;
    // The tag sets the starting type: Number for dates, Label for labels, and whatever
    // nieuwzoekdoel makes for the search. The user can still change it in the dialog.
    if (tag == 3) {
        nieuw = nieuwzoekdoel();
    } else {
        nieuw = std::make_unique<tvariabele>();
        nieuw->soort = tag == 1 ? soortNumber : soortLabel;
    }
    nieuw->naam = dataset->variabelen().vrijenaam();
    Tontwerpvarform f(this);
    f.variabele = nieuw.get();
    f.naamcontrole = 1;
    f.naamlijst = &dataset->variabelen();
    f.OKBtn->setEnabled(true);
    f.prepareform();
    if (f.exec() != mrOk) {
        // Puts the combo box back from the new-variable entry to the choice that was remembered
        // before.
        prepareform();
        return;
    }
    // Every variable object is renewed: the remembered ones are found again by their place.
    tverwijzing<tvariabele>* alle[] = {&datumbron, &datumdoel, &tekstbron, &labeldoel, &zoekbron, &zoekdoel};
    int plek[6];
    for (int k = 0; k < 6; ++k) {
        // -1 stands for a choice that was not made and becomes null again below.
        plek[k] = -1;
        if (tvariabele* v = op(*alle[k]))
            for (int i = 0; i < dataset->variabelen().Count(); ++i)
                if (&dataset->variabelen()[i] == v)
                    plek[k] = i;
    }
    // Taken before the move, which leaves nieuw empty; the code below still needs the variable.
    tvariabele& v = *nieuw;
    dataset->wijzigvariabele(nullptr, std::move(nieuw), -2);
    nieuwevariabele = true;
    // Looking up by position relies on the insertion leaving the existing variables at the places
    // they had.
    for (int k = 0; k < 6; ++k)
        *alle[k] = plek[k] >= 0 ? &dataset->variabelen()[plek[k]] : nullptr;
    zetkolompositie(v, static_cast<std::int16_t>(dataset->variabelen().Count()));
    if (navariabelewijziging)
        navariabelewijziging();
    // The type may have been changed in the dialog. A variable made for labels but turned into
    // Integer stays in the data set, yet does not become the label target.
    const bool past = tag == 1   ? (v.soort == soortInteger || v.soort == soortNumber || v.soort == soortLabel)
                      : tag == 2 ? v.soort == soortLabel
                                 : (v.soort == soortInteger || v.soort == soortLabel);
    if (past)
        *(tag == 1 ? &datumdoel : tag == 2 ? &labeldoel : &zoekdoel) = &v;
    // Rebuilds all six lists, so the new variable also appears in the other target lists that
    // accept its type.
    prepareform();
    // A Label variable is no date target of the list, yet it was made for one: show it there.
    if (past && tag == 1 && ComboBox2->findData(QVariant::fromValue(v.serienummer)) < 0) {
        ComboBox2->addItem(v.naam, QVariant::fromValue(v.serienummer));
        ComboBox2->setCurrentIndex(ComboBox2->count() - 1);
    }
}

void Tdatumformuleform::OKBtnClick()
{
    tvariabele* b = op(datumbron);
    tvariabele* d = op(datumdoel);
    // This test also covers a missing data set, since op then returns null.
    if (!b || !d)
        return;
    const QDate dag = DateTimePicker1->date();
    // The chosen date is passed as a day number, the starting point for the count. Without a
    // selected format, the first one is used.
    dataset->datumnaargetal(*b, *d, ComboBox3->currentIndex() < 0 ? 0 : ComboBox3->currentIndex(),
                            dagnummer(dag.year(), dag.month(), dag.day()));
    done(mrOk);
}

void Tdatumformuleform::okbtn2Click()
{
    tvariabele* b = op(tekstbron);
    tvariabele* d = op(labeldoel);
    if (!b || !d)
        return;
    tekstnaarlabels(*dataset, *b, *d);
    done(mrOk);
}

void Tdatumformuleform::okbtn3Click()
{
    tvariabele* b = op(zoekbron);
    tvariabele* d = op(zoekdoel);
    // Repeats the conditions of setbuttons, so a direct call without a search text does nothing
    // and leaves the dialog open.
    if (!b || !d || Edit1->text().isEmpty())
        return;
    zoektekst(*dataset, *b, *d, Edit1->text(), CheckBox1->isChecked());
    done(mrOk);
}

} // namespace pm
