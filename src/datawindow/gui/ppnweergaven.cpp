// The data window's view and analysis commands, and its two chooser commands (the menu sort
// and "Select variables"), on the views table of weergaven.h.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include "core/gui/naamlijstitems.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/commandotabel.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "output/opdracht.h"
#include "core/datasetwissel.h"
#include "stattests/gui/multivar.h"
#include "stattests/gui/tweevar.h"

namespace pm {

namespace {

void nietgeschikt()
{
    melding(QStringLiteral("variables not suitable"), QString(), mtWarning, mbOK, 0);
}

// The tag of the menu item, where one handler serves several.
int tagvan(const tcommando& c)
{
    // The table is searched by the name of the menu item, and a name that is not listed gives 0.
    // The meaning of the tag belongs to the handler: for the bar chart 1 selects bars, for the
    // bulk output it is an index into the captions.
    static const std::pair<const char*, int> tags[] = {
        {"Staafdiagram1", 1}, {"Lijndiagram1", 0},      {"Centrummaten2", 0},     {"Frequentietabel2", 1},
        {"Kruistabel2", 0},   {"staafdiagramplot", -1}, {"cirkeldiagramplot", 1}, {"lijndiagramplot", 0},
        {"SpeedButton3", -1}, {"SpeedButton4", 1},      {"SpeedButton5", 0},      {"Dataplot1", -1},
    };
    for (const auto& [naam, tag] : tags)
        if (QLatin1String(c.naam) == QLatin1String(naam))
            return tag;
    return 0;
}

// The list of a row: its types and count, then its extra filter.
void vullijst(tsetup& set, const tweergave& rij, tnaamlijst& lijst)
{
    // This filter does not use the row's mask or minimum; it applies its own tests and returns.
    if (rij.filter == tlijstfilter::steelblad) {
        lijst.Clear();
        for (tvariabele& v : set.variabelen()) {
            // Only whole numbers pass: the integer type, or the number type with no decimals.
            if (v.soort != soortInteger && !(v.soort == soortNumber && v.ndecimalen == 0))
                continue;
            // Must come before the tests below, which read the valid count, the minimum and the
            // maximum.
            set.bijwerkenvariabele(v);
            if (v.aantalgeldig < 5)
                continue;
            const long double min = v.minimum();
            const long double bereik = v.maximum() - min;
            // Both limits themselves pass. Values from 12 to 95 have a range of 83 and are listed;
            // 40 to 42 gives 2 and 0 to 250 gives 250, so both are left out, as is a variable with
            // a negative minimum.
            if (min < 0 || bereik < 3 || bereik > 200)
                continue;
            lijst.AddObject(v.naam, &v);
        }
        return;
    }
    set.vulvariabelen(lijst, rij.minimum > 0, rij.masker, rij.minimum);
    if (rij.filter == tlijstfilter::lorenz) {
        // Runs from the end, so that a removal does not shift the entries still to be visited.
        // Names and objects are parallel lists and must lose the same index together.
        for (int i = lijst.Count() - 1; i >= 0; --i) {
            if (lijst.objecten[static_cast<std::size_t>(i)]->minimum() < 0) {
                lijst.namen.removeAt(i);
                lijst.objecten.erase(lijst.objecten.begin() + i);
            }
        }
    }
}

// A new copy of the variable's class definition, owned by the record, with its variable as owner.
// Equal classes without a start yet get a count from the number of valid values.
std::unique_ptr<tindeling> indelingskopie(tsetup& set, tvariabele& v, bool standaardaantal)
{
    // The valid count read below has to be current. The owner set on the copy is a plain pointer
    // to v, so v must stay alive as long as the copy is used.
    set.bijwerkenvariabele(v);
    auto kopie = tindeling::createcopy(v.indeling());
    kopie->eigenaar = &v;
    if (standaardaantal)
        standaardklassenaantal(*kopie, v.aantalgeldig);
    return kopie;
}

// The lesson pane around a view: hidden once, shown again once.
class tpaneel {
public:
    explicit tpaneel(Tppnform& w) : w_(w) {}
    void verberg()
    {
        // A view can ask for this twice, once before its chooser and once before its window; the
        // second call must not hide the editor again.
        if (verborgen_)
            return;
        w_.verdwijneditor();
        verborgen_ = true;
    }
    void toon(bool viaknop = false)
    {
        // Nothing was hidden, so nothing is brought back. Callers can therefore call this after
        // each view without checking.
        if (!verborgen_)
            return;
        verborgen_ = false;
        if (!viaknop) {
            w_.showeditor();
        } else if (huidigeopdracht && w_.editorbutton) {
            // The editor button takes the assignment's shown state and runs its action.
            w_.editorbutton->setChecked(huidigeopdracht->toontaak);
            w_.editorbuttonclick(w_.editorbutton);
        }
    }

private:
    Tppnform& w_;
    bool verborgen_ = false;
};

// Chooses one variable with the shared single chooser. aantal returns how many variables were
// suitable, so that the caller can tell the view when there was no real choice. False means stop:
// nothing suitable, cancelled or nothing chosen.
bool kieseen(tsetup& set, const tweergave& rij, const toverdracht& o, tvariabele*& gekozen, int& aantal)
{
    // The second caption and help number apply only to tag 0, and only if the row has a second
    // caption.
    const bool tag0 = o.tag == 0 && *rij.caption0;
    eenvarform->setWindowTitle(QString::fromUtf8(tag0 ? rij.caption0 : rij.caption));
    eenvarform->helpcontext = tag0 ? rij.helpcontext0 : rij.helpcontext;
    tnaamlijst lijst;
    vullijst(set, rij, lijst);
    aantal = lijst.Count();
    if (aantal == 0 && !rij.legekiezer) {
        nietgeschikt();
        return false;
    }
    // A single suitable variable is taken without showing the dialog; keuze below then reads it
    // just as after an OK.
    if (aantal == 1) {
        eenvarform->neem(lijst.objecten.front());
    } else {
        // The qualified name means the function that fills a list box, not the row filter of the
        // same name above.
        pm::vullijst(*eenvarform->ListBox1, lijst);
        if (eenvarform->exec() != mrOk)
            return false;
    }
    gekozen = eenvarform->keuze();
    return gekozen != nullptr;
}

// Chooses several variables with the shared chooser. Its selection is emptied first, because the
// form lives on between commands. An empty result counts as a cancel, so a caller that gets true
// can rely on a first element.
bool kiesveel(tsetup& set, const tweergave& rij, std::vector<tvariabele*>& gekozen, bool eenzondertonen)
{
    veelvarform->setWindowTitle(QString::fromUtf8(rij.caption));
    veelvarform->helpcontext = rij.helpcontext;
    veelvarform->leegselectie();
    tnaamlijst lijst;
    vullijst(set, rij, lijst);
    veelvarform->vulbron(lijst);
    veelvarform->minimumaantal = rij.minstens;
    if (lijst.Count() == 0 && !rij.legekiezer) {
        nietgeschikt();
        return false;
    }
    // Only the descriptive statistics command asks for this: a lone suitable variable goes
    // straight into the selection and the source list is emptied, without a dialog.
    if (eenzondertonen && lijst.Count() == 1) {
        veelvarform->vulselectie(lijst);
        veelvarform->SrcList->clear();
    } else if (veelvarform->exec() != mrOk) {
        return false;
    }
    gekozen = veelvarform->selectie();
    return !gekozen.empty();
}

} // namespace

// Runs one row of the views table in four steps: let the user choose variables, fill the hand-over
// with what this view needs, start the view, and bring the data window up to date. A return during
// the choice leaves the view unstarted.
void voerweergaveuit(Tppnform& w, const tweergave& rij, const tcommando& c)
{
    if (!huidigesetup)
        return;
    tsetup& set = *huidigesetup;
    toverdracht o;
    o.rij = &rij;
    o.venster = &w;
    o.tag = tagvan(c);
    // A snapshot from before the view opens; the caption rule after the view still uses this value
    // even if the split has changed by then.
    o.gesplitst = set.gesplitst != 0;
    o.uitvoernaar = uitvoernaar;
    o.soort = o.tag;
    const QString naam = QString::fromLatin1(rij.handler);
    tpaneel paneel(w);

    tkiezersoort kiezer = rij.kiezer;
    // Such a row takes one variable while the data are split and several otherwise, so it is
    // resolved to one of the two choosers before the switch.
    if (kiezer == tkiezersoort::EV)
        kiezer = o.gesplitst ? tkiezersoort::E : tkiezersoort::V;
    switch (kiezer) {
    case tkiezersoort::E: {
        if (!eenvarform)
            return;
        tvariabele* v = nullptr;
        int aantal = 0;
        if (!kieseen(set, rij, o, v, aantal))
            return;
        o.variabelen = {v};
        o.eenvariabele = aantal == 1;
        break;
    }
    case tkiezersoort::V:
        if (!veelvarform || !kiesveel(set, rij, o.variabelen, naam == QLatin1String("Centrummaten1Click")))
            return;
        break;
    case tkiezersoort::T: {
        if (!tweevarform)
            return;
        Ttweevarform& t = *tweevarform;
        t.modus = rij.modus;
        if (rij.modus >= 2 && rij.modus <= 4) {
            // These purposes take no Multiple-response variable.
            if (const tvariabele* a = t.eerste(); a && a->soort == soortMultiple)
                t.eerstevariabele.wis();
            if (const tvariabele* b = t.tweede(); b && b->soort == soortMultiple)
                t.tweedevariabele.wis();
        }
        tnaamlijst lijst;
        vullijst(set, rij, lijst);
        // At least one variable is needed even if the row asks for 0; a row that asks for 2 is
        // refused with a list of 1.
        if (lijst.Count() < std::max(rij.minstens, 1)) {
            nietgeschikt();
            return;
        }
        pm::vullijst(*t.ListBox1, lijst);
        // Hidden before the chooser here, so a cancel must bring the editor back itself; the other
        // choosers have hidden nothing when they return.
        if (rij.paneelvoorkiezer)
            paneel.verberg();
        if (t.exec() != mrOk || !t.eerste() || !t.tweede()) {
            paneel.toon();
            return;
        }
        o.variabelen = {t.eerste(), t.tweede()};
        break;
    }
    case tkiezersoort::M: {
        // Made anew for each run, unlike the shared choosers, so no selection is carried over.
        TmultivarForm m(&w);
        m.setWindowTitle(QString::fromUtf8(rij.caption));
        m.helpcontext = rij.helpcontext;
        m.Label6->setText(QString::fromUtf8(rij.label6));
        m.Label7->setText(QString::fromUtf8(rij.label7));
        m.zondervariabele = rij.zondervariabele ? 1 : 0;
        m.minimumaantal = rij.minstens;
        tnaamlijst lijst;
        vullijst(set, rij, lijst);
        pm::vullijst(*m.SrcList, lijst);
        m.dstList->clear();
        tnaamlijst combo;
        if (rij.zondervariabele) {
            // The X-bar chart orders by record number unless a variable is chosen.
            set.vulvariabelen(combo, false, numeriekesoorten, 0);
            combo.namen.prepend(QStringLiteral("Record number"));
            // The name and the null object go in at the same place to keep the two lists parallel.
            // Entry 0 thus stands for no variable, and it is the one preselected.
            combo.objecten.insert(combo.objecten.begin(), nullptr);
            vulcombo(*m.ComboBox1, combo);
            m.ComboBox1->setCurrentIndex(0);
        } else {
            vulcombo(*m.ComboBox1, lijst);
        }
        if (m.exec() != mrOk)
            return;
        o.enkelvariabele = m.gekozen();
        o.variabelen = m.selectie();
        if (o.variabelen.empty())
            return;
        break;
    }
    // The chooser is only filled here and not run; no variable is chosen before the view starts.
    // The view gets a second list, of numeric variables, in bronlijst.
    case tkiezersoort::Vvoorvenster: {
        if (!veelvarform)
            return;
        veelvarform->setWindowTitle(QString::fromLatin1(rij.naam));
        veelvarform->helpcontext = rij.helpcontext;
        veelvarform->leegselectie();
        tnaamlijst lijst;
        set.vulvariabelen(lijst, true, rij.masker, rij.minimum);
        veelvarform->vulbron(lijst);
        set.vulvariabelen(o.bronlijst, true, numeriekesoorten, 2);
        break;
    }
    case tkiezersoort::geen:
    // EV was replaced above and cannot arrive here; it is named beside geen to complete the
    // switch. A row with mask 0 leaves bronlijst empty.
    case tkiezersoort::EV:
        if (rij.masker != 0)
            set.vulvariabelen(o.bronlijst, rij.minimum > 0, rij.masker, rij.minimum);
        break;
    }

    // The hand-over of each window beyond the chosen variables.
    const QString datacaption = set.geefcaption();
    // The branches below go by handler name and fill only the fields their own view needs. Those
    // that read the first variable rely on the choosers above having refused an empty choice.
    if (naam == QLatin1String("Staafdiagram1Click")) {
        staafdiagram = o.tag == 1;
        o.staaf = staafdiagram;
        // Taken from the chooser, because kieseen has already picked the help number that goes
        // with the tag.
        o.helpcontext = eenvarform->helpcontext;
        // The views get copies of the class definition, so the variable's own one is not handed
        // out. Only the bar chart asks for the default number of classes.
        o.indelingen.push_back(indelingskopie(set, *o.variabelen.front(), true));
    } else if (naam == QLatin1String("Cirkeldiagram1Click") || naam == QLatin1String("Frequentietabel1Click")) {
        o.indelingen.push_back(indelingskopie(set, *o.variabelen.front(), false));
    } else if (naam == QLatin1String("Kruistabel1Click")) {
        // One copy for each variable, in the order of o.variabelen, so that the two lists match by
        // index.
        for (tvariabele* v : o.variabelen)
            o.indelingen.push_back(indelingskopie(set, *v, false));
    } else if (naam == QLatin1String("Dotplot1Click") || naam == QLatin1String("Showall1Click")) {
        set.bijwerkenvariabele(*o.variabelen.front());
    } else if (naam == QLatin1String("Boxplot1Click")) {
        if (o.gesplitst)
            o.venstercaption = QStringLiteral("Boxplot");
    } else if (naam == QLatin1String("puntenwolk1Click")) {
        o.venstercaption = QStringLiteral("Scatter plot ") + datacaption;
        o.betrouwbaarheid = betrouwbaarheid;
        const bool s111 = Tppnform::profielaan(111);
        const bool s113 = Tppnform::profielaan(113);
        o.panel5zichtbaar = o.checkbox4zichtbaar = s111;
        o.checkbox4uit = !s111;
        o.checkbox5zichtbaar = s113;
        // metbanden is shared state and not just masked for this run: it stays off for later
        // scatter plots too.
        if (!s113)
            metbanden = false;
        o.checkbox5aan = s113 && metbanden;
    } else if (naam == QLatin1String("Tijdreeks1Click")) {
        o.venstercaption = QStringLiteral("Time series ") + datacaption;
    } else if (naam == QLatin1String("Lorentzkromme1Click")) {
        o.venstercaption = QStringLiteral("Lorenz curve | ") + datacaption;
    } else if (naam == QLatin1String("Centrummaten1Click")) {
        o.knopcaption = o.gesplitst ? QStringLiteral("Variable") : QStringLiteral("Variables");
    } else if (naam == QLatin1String("Correlatiematrix1Click") || naam == QLatin1String("Multipeleregressie1Click") ||
               naam == QLatin1String("Discriminantanalyse1Click")) {
        o.venstercaption = QString::fromLatin1(rij.naam);
        if (naam == QLatin1String("Multipeleregressie1Click")) {
            // Numbers the records 1, 2, 3 and so on in their present order before the window
            // opens.
            std::int32_t i = 0;
            for (tpersoon& p : set.personen())
                p.vorigepositie = ++i;
        }
    } else if (naam == QLatin1String("Xchart1Click")) {
        o.venstercaption = QStringLiteral("X-bar Chart ") + datacaption;
    } else if (naam == QLatin1String("Variantieanalyse1Click")) {
        set.statistiekgeldig1 = 0;
    } else if (naam == QLatin1String("Centrummaten2Click")) {
        // The tag is the index here: 0 gives the descriptive statistics and 1 the frequency
        // tables. A tag added for this handler must stay within 0 to 2.
        static const char* const captions[] = {"Descriptive statistics bulk output", "Frequency-table bulk output",
                                               "Bar chart bulk output"};
        o.soort = o.tag;
        o.venstercaption = QString::fromLatin1(captions[o.soort]);
        set.vulvariabelen(o.bronlijst, true, o.soort == 0 ? numeriekesoorten : soortenmasker2, 1);
        o.bulkcheckbox5zichtbaar = !o.gesplitst;
    } else if (naam == QLatin1String("Kruistabel2Click")) {
        o.soort = o.tag;
        o.venstercaption = o.soort == 0 ? QStringLiteral("Contingency table bulk output")
                                        : QStringLiteral("Scatter plot bulk output");
        // The other way round from the branch above: here soort 0, the contingency table, takes
        // soortenmasker2, and the scatter plot takes the numeric types.
        set.vulvariabelen(o.bronlijst, true, o.soort == 0 ? soortenmasker2 : numeriekesoorten, 1);
        o.radiogroup1zichtbaar = !o.gesplitst;
        o.panel2zichtbaar = o.gesplitst;
    }

    if (rij.paneel)
        paneel.verberg();
    // From here on the code goes through huidigesetup again and not through set, since a view can
    // end with another data set.
    const int resultaat = startweergave(rij, o);
    // Brings the editor back if it was hidden. Only the cross table does so by way of the editor
    // button.
    paneel.toon(naam == QLatin1String("Kruistabel1Click"));

    // A row can ask for a new caption after each run, or only if the data were not split when the
    // command started.
    const bool caption = rij.vernieuwcaption == tcaptionregel::ja ||
                         (rij.vernieuwcaption == tcaptionregel::nietgesplitst && !o.gesplitst);
    if (caption)
        w.maakcaption();
    // A view's Divide button changes the split as the data window's own command does.
    if (huidigesetup)
        if (QAction* a = w.actie(QStringLiteral("Splitsingopheffen1")))
            a->setEnabled(huidigesetup->gesplitst != 0);
    if (naam == QLatin1String("Normalebenadering1Click") && resultaat == mrOk) {
        w.MakeShowVarList();
        w.invalidategrids();
    }
    // The request for another data set is passed on by closing the data window with the same
    // result code. done is virtual, so an override still runs when called through the base class.
    if (naam == QLatin1String("Frequentietabel1Click") && resultaat == mrAnderedataset)
        static_cast<QDialog&>(w).done(mrAnderedataset);
}

namespace {

// "Sort" of the main menus: increasing or decreasing on a chosen variable.
void sorteer(Tppnform& w, const tcommando& c)
{
    if (!huidigesetup || !eenvarform)
        return;
    tsetup& set = *huidigesetup;
    // One handler serves both directions; an item whose name does not start with Oplopend sorts
    // decreasingly.
    const bool oplopend = QLatin1String(c.naam).startsWith(QLatin1String("Oplopend"));
    eenvarform->setWindowTitle(oplopend ? QStringLiteral("Sort (increasing)") : QStringLiteral("Sort (decreasing)"));
    eenvarform->helpcontext = 1540;
    tnaamlijst lijst;
    set.vulvariabelen(lijst, false, soortInteger | soortNumber | soortText | soortLabel, 0);
    if (lijst.Count() == 0) {
        nietgeschikt();
        return;
    }
    // With one candidate there is nothing to choose, so the sort starts at once.
    if (lijst.Count() == 1) {
        eenvarform->neem(lijst.objecten.front());
    } else {
        vullijst(*eenvarform->ListBox1, lijst);
        if (eenvarform->exec() != mrOk)
            return;
    }
    tvariabele* v = eenvarform->keuze();
    if (!v)
        return;
    set.sorteer(*v, oplopend ? 1 : 0);
    // Sorting changes the order of the records in the set itself, so the set counts as changed.
    set.gewijzigd = 1;
    w.invalidategrids();
}

// "Select variables": the shown columns and their order.
void kiesvariabelen(Tppnform& w)
{
    if (!huidigesetup || !veelvarform)
        return;
    tsetup& set = *huidigesetup;
    w.bewaarlengte();
    const QAction* vast = w.actie(QStringLiteral("Vasteeerstekolom1"));
    // With the first column fixed and more than one column shown, that variable appears in neither
    // list, so the user cannot remove or move it. It goes to nummergekozen separately.
    tvariabele* vastevar = vast && vast->isChecked() && w.toonvars().size() > 1 ? w.toonvars().front() : nullptr;
    tnaamlijst links;
    tnaamlijst rechts;
    // The right-hand list follows the present column order and the left-hand one the order of the
    // set. With A, B, C and D in the set, C and A shown and C fixed, A stands on the right and B
    // and D on the left.
    for (tvariabele* v : w.toonvars())
        if (v != vastevar)
            rechts.AddObject(v->naam, v);
    for (tvariabele& v : set.variabelen()) {
        if (&v == vastevar)
            continue;
        if (std::find(w.toonvars().begin(), w.toonvars().end(), &v) == w.toonvars().end())
            links.AddObject(v.naam, &v);
    }
    veelvarform->setWindowTitle(QStringLiteral("Selected variables"));
    veelvarform->helpcontext = 1500;
    veelvarform->minimumaantal = 1;
    veelvarform->vulbron(links);
    veelvarform->vulselectie(rechts);
    if (veelvarform->exec() != mrOk)
        return;
    // The choice is recorded in the variables first; MakeShowVarList then builds the shown columns
    // anew.
    nummergekozen(set.variabelen(), veelvarform->selectie(), vastevar);
    w.MakeShowVarList();
    w.invalidategrids();
}

} // namespace

void installeerweergaven(Tppnform& w)
{
    // The handler keeps references to the row and the window, not copies, so both must exist for
    // as long as the handler can be called.
    for (const tweergave& rij : weergaven())
        w.zethandler(QString::fromLatin1(rij.handler), [&w, &rij](const tcommando& c) { voerweergaveuit(w, rij, c); });
    w.zethandler(QStringLiteral("Oplopend1Click"), [&w](const tcommando& c) { sorteer(w, c); });
    w.zethandler(QStringLiteral("Variabelenselecteren1Click"), [&w](const tcommando&) { kiesvariabelen(w); });
}

} // namespace pm
