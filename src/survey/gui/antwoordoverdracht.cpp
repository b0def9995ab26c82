/*
 * Carries answers both ways between a page's widgets and table cells and the variables of one
 * case. myproctoon builds one tpagina per call and feeds it the answer items in sequence; an item
 * asks variabele for its variable, and antwoordteller_ then moves on by one for each variable
 * taken. The match rests on that running count alone, so an item without a usable widget must
 * still be counted. Reading stores a value even when a required one is missing, and volledig_
 * merely records that for the return value. The key filter at the end checks typed characters
 * against an edit's answer type.
 */
#include "survey/gui/antwoordoverdracht.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <map>

#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "survey/antwoorditems.h"
#include "survey/antwoordwaarden.h"
#include "survey/vraagtabel/naamtekst.h"
#include "survey/vraagtabel/vraagtabel.h"

namespace pm {

namespace {

// The match is exact and case-sensitive, so each spelling of a class name needs its own entry:
// TMEMO would not match TMemo.
bool is(const QString& cls, std::initializer_list<const char*> namen)
{
    for (const char* n : namen)
        if (cls == QLatin1String(n))
            return true;
    return false;
}

// Keeps the order of tabelcellen. keuze and meervoudig work with a cell's position in this list,
// so another order here would change which cell a stored value means.
std::vector<QTextTableCell> cellenvan(const QTextTable& t, trvcelloptions soort)
{
    std::vector<QTextTableCell> uit;
    for (const QTextTableCell& c : tabelcellen(t))
        if (celsoort(c) == soort)
            uit.push_back(c);
    return uit;
}

std::vector<bool> gemarkeerd(const std::vector<QTextTableCell>& cellen)
{
    std::vector<bool> uit;
    for (const QTextTableCell& c : cellen)
        uit.push_back(celvlag(c, celprop::selected));
    return uit;
}

// Writes every cell and not just the marked ones, so marks left by an earlier case disappear.
// Cells beyond the end of aan are unmarked: with 4 cells and aan {false, true}, cell 1 is marked
// and cells 0, 2 and 3 are cleared.
void markeer(std::vector<QTextTableCell>& cellen, const std::vector<bool>& aan)
{
    for (size_t k = 0; k < cellen.size(); ++k)
        zetcelvlag(cellen[k], celprop::selected, k < aan.size() && aan[k]);
}

// State of one pass over one page. It keeps references to the data set and the case, so both must
// outlive it, and its counter is never reset, so a second pass needs a new object.
class tpagina {
public:
    tpagina(tsetup& g, tpersoon& p, int eerste, toverdrachtmodus m) : g_(g), p_(p), eerste_(eerste), modus_(m) {}

    void control(const RichItem& item, QWidget* w)
    {
        const QString cls = item.controlClass();
        // Only the classes the response data set gives a variable take a position: a sound
        // button or a spin edit before a question must not move its answer to the next variable.
        if (!is(cls,
                {"TenqEdit", "TEdit", "Tenqcombobox", "TComboBox", "TCheckBox", "Tenqtrackbar", "TENQMEMO", "TMemo"}))
            return;
        tvariabele* v = variabele();
        if (!v)
            return;
        // Counted before the widget is examined: an item whose widget is absent or of another type
        // still uses up its variable, and the answers after it stay with their own variables.
        ++antwoordteller_;
        tgegrecord waarde1;
        if (tonen())
            g_.geefwaarde(*v, &p_, waarde1);
        const bool vereist = isvereist(item.tag());
        if (is(cls, {"TenqEdit", "TEdit"})) {
            auto* e = qobject_cast<QLineEdit*>(w);
            const int type = geeftype(item.properties.value(QStringLiteral("hint")));
            if (tonen()) {
                if (e) {
                    // A page can be shown again with the same edits, so an existing filter is
                    // reused and given the new type. Adding a second one would leave the first
                    // still refusing keys by its old type.
                    auto* f = e->findChild<tedittoetsfilter*>(QString(), Qt::FindDirectChildrenOnly);
                    if (!f)
                        f = new tedittoetsfilter(e, type);
                    f->type = type;
                }
                const std::optional<QString> t = edittekst(type, waarde1);
                if (!t)
                    melding(QStringLiteral("something wrong"), QString(), mtError, mbOK);
                else if (e)
                    e->setText(*t);
            } else if (e && editwaarde(type, e->text(), waarde1)) {
                g_.zetwaarde(*v, p_, waarde1);
                // Tested after storing, so a missing answer also replaces what the case held
                // before.
                if (vereist && ontbreekt(type, waarde1))
                    volledig_ = false;
            }
        } else if (is(cls, {"Tenqcombobox", "TComboBox"})) {
            auto* c = qobject_cast<QComboBox*>(w);
            if (!c)
                return;
            if (tonen()) {
                c->setCurrentIndex(lijstindex(waarde1.intwaarde));
            } else {
                // The combo box index is -1 when nothing is chosen; lijstwaarde turns index into
                // stored value, and lijstindex does the reverse when showing.
                waarde1.intwaarde = lijstwaarde(c->currentIndex());
                g_.zetwaarde(*v, p_, waarde1);
                if (vereist && waarde1.intwaarde == ontbrekendint)
                    volledig_ = false;
            }
        } else if (cls == QLatin1String("TCheckBox")) {
            auto* b = qobject_cast<QAbstractButton*>(w);
            if (!b)
                return;
            if (tonen()) {
                b->setChecked(vinkje(waarde1.intwaarde));
            } else {
                // A tick box gives a value in either state, so vereist plays no part here, nor for
                // the slider below.
                waarde1.intwaarde = vinkwaarde(b->isChecked());
                g_.zetwaarde(*v, p_, waarde1);
            }
        } else if (cls == QLatin1String("Tenqtrackbar")) {
            auto* s = qobject_cast<QSlider*>(w);
            if (!s)
                return;
            if (tonen()) {
                // When schuifpositie gives no position for the stored value, the slider stays
                // where it is.
                if (const auto pos = schuifpositie(waarde1.intwaarde))
                    s->setValue(*pos);
            } else {
                waarde1.intwaarde = s->value();
                g_.zetwaarde(*v, p_, waarde1);
            }
        } else if (is(cls, {"TENQMEMO", "TMemo"})) {
            auto* m = qobject_cast<QPlainTextEdit*>(w);
            if (!m)
                return;
            if (tonen()) {
                m->setPlainText(waarde1.tekst);
            } else {
                waarde1.tekst = m->toPlainText();
                g_.zetwaarde(*v, p_, waarde1);
                // A memo holding just spaces or line breaks counts as missing, although the text
                // is stored untrimmed.
                if (vereist && waarde1.tekst.trimmed().isEmpty())
                    volledig_ = false;
            }
        }
    }

    void tabel(QTextTable& t)
    {
        const QString naam = tabelnaam(t);
        // A table name shorter than two characters counts as required, as does one with the prefix
        // 1_. So an empty name and "1_age" are required, and "2_age" is not.
        const bool vereist = naam.size() < 2 || naam.startsWith(QLatin1String("1_"));
        int soort = 0, rangrijen = 0;
        tabelsoort(t, soort, rangrijen);
        // soort is a set of bits: 1 for radio cells, 2 for check cells. With 3 the table takes two
        // variables, and the radio one must be taken first because the counter decides which
        // variable each part gets.
        if (soort & 1) {
            tvariabele* v = variabele();
            if (!v)
                return;
            ++antwoordteller_;
            auto cellen = cellenvan(t, rvcRadio);
            keuze(*v, cellen, vereist);
        }
        if (soort & 2) {
            tvariabele* v = variabele();
            if (!v)
                return;
            ++antwoordteller_;
            auto cellen = cellenvan(t, rvcCheck);
            // The kind of the variable decides how check cells are stored: as a set for
            // soortMultiple, otherwise as a single choice, just like radio cells.
            if (v->soort == soortMultiple)
                meervoudig(*v, cellen);
            else
                keuze(*v, cellen, vereist);
        }
        if (rangrijen > 0) {
            // The variables are claimed first, so that waarden can be cut to the rows that have
            // one. With 4 rank rows and 2 variables left, the loop stops at the third row and two
            // values are transferred.
            std::vector<std::int32_t> waarden(size_t(rangrijen), ontbrekendint);
            std::vector<tvariabele*> vars;
            for (int r = 0; r < rangrijen; ++r) {
                tvariabele* v = variabele();
                if (!v)
                    break;
                vars.push_back(v);
                ++antwoordteller_;
            }
            // Rows beyond the data set take no value either way.
            waarden.resize(vars.size());
            if (tonen()) {
                for (size_t r = 0; r < vars.size(); ++r) {
                    tgegrecord w;
                    g_.geefwaarde(*vars[r], &p_, w);
                    waarden[r] = w.intwaarde;
                }
                rangantwoorden(t, 1, waarden);
            } else {
                rangantwoorden(t, 2, waarden);
                for (size_t r = 0; r < vars.size(); ++r) {
                    tgegrecord w;
                    w.intwaarde = waarden[r];
                    g_.zetwaarde(*vars[r], p_, w);
                    if (vereist && waarden[r] == ontbrekendint)
                        volledig_ = false;
                }
            }
        }
    }

    bool volledig() const { return volledig_; }

private:
    bool tonen() const { return modus_ == toverdrachtmodus::tonen; }

    // Does not advance the counter; the caller does so after a non-null result. With eerste_ 5 and
    // 2 variables already taken this gives index 7. After a null the count stands still, so the
    // remaining items of the page get null as well.
    tvariabele* variabele()
    {
        const int i = eerste_ + antwoordteller_;
        tvarlist& l = g_.variabelen();
        return i >= 0 && i < l.Count() ? &l[i] : nullptr;
    }

    // Looks at the one field that the answer type fills; any type other than whole or real number
    // is judged as text, where blanks alone count as missing.
    static bool ontbreekt(int type, const tgegrecord& w)
    {
        switch (type) {
        case antwoordgeheel: return w.intwaarde == ontbrekendint;
        case antwoordreeel: return w.reeelwaarde == ontbrekendreeel;
        default: return w.tekst.trimmed().isEmpty();
        }
    }

    // Radio cells, and check cells of a Label variable: one marked cell.
    void keuze(tvariabele& v, std::vector<QTextTableCell>& cellen, bool vereist)
    {
        tgegrecord w;
        if (tonen()) {
            g_.geefwaarde(v, &p_, w);
            markeer(cellen, keuzecellen(w.intwaarde, int(cellen.size())));
        } else {
            w.intwaarde = keuzewaarde(gemarkeerd(cellen));
            g_.zetwaarde(v, p_, w);
            if (vereist && w.intwaarde == ontbrekendint)
                volledig_ = false;
        }
    }

    // No completeness test is made here: a question without ticks leaves volledig_ as it was.
    void meervoudig(tvariabele& v, std::vector<QTextTableCell>& cellen)
    {
        tgegrecord w;
        if (tonen()) {
            g_.geefwaarde(v, &p_, w);
            markeer(cellen, checkcellen(w.set, int(cellen.size())));
        } else {
            w.set = checkcelset(gemarkeerd(cellen));
            g_.zetwaarde(v, p_, w);
        }
    }

    tsetup& g_;
    tpersoon& p_;
    int eerste_;
    toverdrachtmodus modus_;
    int antwoordteller_ = 0;
    // Starts true and can only be cleared, and that happens solely in the reading branches, so
    // show mode returns true.
    bool volledig_ = true;
};

} // namespace

bool myproctoon(RichTextViewer& viewer, tsetup& gegevens, tpersoon& persoon, int eerstevariabele,
                toverdrachtmodus modus)
{
    // Live widgets are looked up by document position, the one key that the viewer's controls and
    // the answer items share.
    std::map<int, QWidget*> widgets;
    for (const LiveControl& c : viewer.controls())
        widgets[c.item.position] = c.widget;
    tpagina pagina(gegevens, persoon, eerstevariabele, modus);
    for (const tantwoorditem& item : antwoorditems(*viewer.document())) {
        if (item.tabel) {
            pagina.tabel(*item.tabel);
        } else {
            // A control without a live widget is passed on as null instead of being skipped,
            // because tpagina must still count it.
            const auto it = widgets.find(item.control.position);
            pagina.control(item.control, it == widgets.end() ? nullptr : it->second);
        }
    }
    return pagina.volledig();
}

tedittoetsfilter::tedittoetsfilter(QLineEdit* edit, int t) : QObject(edit), type(t)
{
    // The edit is also the parent, so the filter is destroyed together with it and needs no
    // separate owner.
    edit->installEventFilter(this);
}

bool tedittoetsfilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    const QString t = k->text();
    // Keys without text, such as the arrows, and combinations with Ctrl or Alt go to the edit
    // unchecked, which keeps navigation and shortcuts working.
    if (t.isEmpty() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // One key event can carry several characters; a single refused one swallows the whole event.
    for (QChar c : t)
        if (!editlaatdoor(type, c)) {
            if (editbeep())
                editbeep()();
            return true;
        }
    return false;
}

std::function<void()>& editbeep()
{
    // The caller gets a reference to this one shared function and may replace it. An empty
    // function is allowed, since eventFilter tests it before calling.
    static std::function<void()> b = [] { QApplication::beep(); };
    return b;
}

} // namespace pm
