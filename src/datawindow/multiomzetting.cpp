/*
 * Converts between one Multiple-response variable and a group of yes/no variables, in both
 * directions. One way, naarjaneevariabelen rebuilds the variable list with a variable per used
 * member and then fills these from each case's set. The other way runs in steps: pasregelsaan
 * matches the rules to the chosen variables, controleerregels refuses incomplete ones, and
 * voerregelsuit repeats that check before it writes. Rules refer to variables by list index, so
 * they hold only while the list keeps its order.
 */
#include "datawindow/multiomzetting.h"

#include <algorithm>

#include "core/format.h"
#include "core/setup.h"
#include "core/streamfields.h"
#include "datawindow/ontwerpindeling.h"

namespace pm {

QString gebruiktecodes(tsetup& set, tvariabele& multi)
{
    set.bijwerkenvariabele(multi);
    return setnaartekst(multi.ledenunie);
}

int naarjaneevariabelen(tsetup& set, tvariabele& multi)
{
    set.bijwerkenvariabele(multi);
    std::vector<int> leden; // members in member order
    for (int m = 0; m < 64; ++m)
        if (multi.ledenunie.bevat(m))
            leden.push_back(m);
    // The index outlives the rebuild below, which the reference does not. The search compares
    // addresses, so multi must be an element of the set's own list.
    int bron = 0;
    while (&set.variabelen()[bron] != &multi)
        ++bron;
    const tmultipuntlist& opties = multi.indeling().opties;
    auto nieuw = tvarlist::createcopy(set.variabelen());
    const int eerste = nieuw->Count();
    for (int m : leden) {
        const QChar code = codealfabet.at(m);
        // The code stays the name when no answer option carries it.
        QString naam = code;
        for (int i = 0; i < opties.Count(); ++i)
            if (opties[i].code == code) {
                naam = opties[i].tekst;
                break;
            }
        // Asked of the list under construction, which already holds the variables added in earlier
        // rounds.
        QString uniek = naam;
        nieuw->uniekenaam(naam, uniek);
        auto v = std::make_unique<tvariabele>();
        v->naam = uniek;
        v->soort = soortLabel;
        v->ndecimalen = 0;
        v->indeling().labels.voegtoe(1, QStringLiteral("Yes"));
        v->indeling().labels.voegtoe(0, QStringLiteral("No"));
        nieuw->Add(std::move(v));
    }
    set.herstructureer(std::move(nieuw));
    tvarlist& lijst = set.variabelen();
    for (tvariabele& v : lijst)
        v.lijstindex = -1;
    // The source is fetched again by index, as multi is stale by now.
    const tvariabele& m = lijst[bron];
    tgegrecord w;
    for (tpersoon& p : set.personen()) {
        const tset waarde = p.set(m);
        for (std::size_t k = 0; k < leden.size(); ++k) {
            // A member only unselected cases use has no variable: it is skipped.
            w.intwaarde = waarde.bevat(leden[k]) ? 1 : 0;
            // New variables stand in the order of leden: with 5 old variables and members 0 and 3,
            // they are at 5 and 6.
            set.zetwaarde(lijst[eerste + static_cast<int>(k)], p, w);
        }
    }
    set.gewijzigd = 1;
    return static_cast<int>(leden.size());
}

void pasregelsaan(tregels& regels, const std::vector<std::int32_t>& gekozen, const tvarlist& lijst)
{
    // Mark and sweep: all marks are cleared, the chosen rules marked, and the unmarked ones erased
    // below.
    for (auto& r : regels)
        r->gebruikt = 0;
    for (std::int32_t n : gekozen) {
        // A variable chosen twice finds the rule appended the first time, so it gets one rule.
        auto r = std::find_if(regels.begin(), regels.end(), [n](const auto& x) { return x->variabelenummer == n; });
        if (r != regels.end()) {
            (*r)->gebruikt = 1;
            continue;
        }
        auto nieuw = std::make_unique<tmymulti>();
        nieuw->variabelenummer = n;
        nieuw->gebruikt = 1;
        nieuw->labeltekst = lijst[n].naam;
        regels.push_back(std::move(nieuw));
    }
    std::erase_if(regels, [](const auto& r) { return r->gebruikt == 0; });
    // Looks at the rules as they are now, so letters handed out earlier in the loop count as
    // taken. With new rules for "Age" and "Area", the first gets A and the second stays blank,
    // which controleerregels then refuses.
    const auto bezet = [&regels](QChar c) {
        return std::any_of(regels.begin(), regels.end(), [c](const auto& r) { return r->code == c; });
    };
    for (auto& r : regels) {
        if (r->code != QChar(' '))
            continue;
        const QString& naam = lijst[r->variabelenummer].naam;
        if (naam.isEmpty())
            continue;
        const QChar c = naam.at(0).toUpper();
        if (c >= QChar('A') && c <= QChar('Z') && !bezet(c))
            r->code = c;
    }
}

QString controleerregels(const tregels& regels)
{
    for (std::size_t i = 0; i < regels.size(); ++i)
        if (regels[i]->code == QChar(' '))
            return QStringLiteral("Recode rule ") + QString::number(i + 1) +
                   QStringLiteral(" does not have a character.");
    // A data file keeps no more answer options than this.
    if (regels.size() > static_cast<std::size_t>(maxvrijegrenzen))
        return format(QStringLiteral("At most %d answer options can be kept; this list has %d."),
                      {maxvrijegrenzen, static_cast<int>(regels.size())});
    return QString();
}

bool voerregelsuit(tsetup& set, const tregels& regels, tvariabele& doel, QString& fout)
{
    // Checked before anything is written, so a refusal leaves doel and the cases untouched.
    fout = controleerregels(regels);
    if (!fout.isEmpty())
        return false;
    tmultipuntlist& opties = doel.indeling().opties;
    while (opties.Count() > 0)
        opties.Delete(opties.Count() - 1);
    for (const auto& r : regels)
        opties.voegtoe(r->code, r->labeltekst);
    tgegrecord w;
    tgegrecord uit;
    for (tpersoon& p : set.personen()) {
        // Collects the codes of the matching rules: source values 1, 0, 1 under rules A, B, C with
        // jawaarde 1 give "AC".
        QString codes;
        for (const auto& r : regels) {
            set.geefwaarde(set.variabelen()[r->variabelenummer], &p, w);
            if (w.intwaarde == r->jawaarde)
                codes += r->code;
        }
        tset s;
        if (tekstnaarset(codes, s)) {
            uit.set = s;
            set.zetwaarde(doel, p, uit);
        }
    }
    // The summary was made from the old values, so it is marked as no longer valid.
    doel.samenvattinggeldig = 0;
    set.gewijzigd = 1;
    return true;
}

} // namespace pm
