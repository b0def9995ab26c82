/*
 * Keeps an available list and its target lists, and carries out the moves and orderings on them
 * without any widget. Additions made by the moves go through voegtoe, which decides between
 * appending and inserting alphabetically, and each move ends in selecteer, which sets the next
 * highlight and the focus list. The highlight is stored in the items, so the caller must pass the
 * user's current rows to zetselectie before a move that depends on it. Variables are only pointed
 * to, never created or freed here.
 */
#include "datawindow/kiezers/lijstkiezer.h"

#include <algorithm>
#include <utility>

#include "datawindow/kiezers/volgorde.h"

namespace pm {

int tkiezerlijst::eersteselectie() const
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].geselecteerd)
            return static_cast<int>(i);
    return -1;
}

// Compares the pointer and not the name, so two variables with equal names count as different.
bool tkiezerlijst::bevat(const tvariabele* v) const
{
    return std::any_of(items.begin(), items.end(), [v](const tkiezeritem& i) { return i.variabele == v; });
}

tlijstkiezer::tlijstkiezer(tkiesregels regels) : regels_(regels)
{
    // At least one target exists even for doelen 0 or less, so list 1 can always be used. The
    // extra slot is the available list: doelen 2 makes three lists.
    regels_.doelen = std::max(1, regels_.doelen);
    lijsten_.resize(static_cast<std::size_t>(regels_.doelen) + 1);
}

std::vector<tvariabele*> tlijstkiezer::variabelen(int nr) const
{
    std::vector<tvariabele*> v;
    for (const tkiezeritem& i : lijst(nr).items)
        v.push_back(i.variabele);
    return v;
}

void tlijstkiezer::leeg(int nr)
{
    lijst(nr).items.clear();
}

void tlijstkiezer::voegtoe(int nr, const QString& naam, tvariabele* v)
{
    tkiezerlijst& l = lijst(nr);
    tkiezeritem item{naam, v, false};
    if (!l.alfabetisch) {
        l.items.push_back(std::move(item));
        return;
    }
    // The place is searched among the names already there, so the list must be in alphabetical
    // order by now; wisselalfabetisch sees to that when it turns sorting on. A new item arrives
    // without a highlight.
    std::vector<QString> namen;
    for (const tkiezeritem& i : l.items)
        namen.push_back(i.naam);
    l.items.insert(l.items.begin() + alfabetischeplek(namen, naam), std::move(item));
}

void tlijstkiezer::zetselectie(int nr, const std::vector<int>& rijen)
{
    tkiezerlijst& l = lijst(nr);
    for (tkiezeritem& i : l.items)
        i.geselecteerd = false;
    // Row numbers outside the list are ignored, and an empty rijen simply clears the highlighting.
    for (int r : rijen)
        if (r >= 0 && r < aantal(nr))
            l.items[static_cast<std::size_t>(r)].geselecteerd = true;
}

void tlijstkiezer::selecteer(int nr, int index)
{
    // Set before the test for an empty list, so a list that a move has emptied still becomes the
    // focus list.
    focus_ = nr;
    tkiezerlijst& l = lijst(nr);
    for (tkiezeritem& i : l.items)
        i.geselecteerd = false;
    if (l.items.empty())
        return;
    if (index < 0)
        index = 0;
    if (index >= aantal(nr))
        index = aantal(nr) - 1;
    l.items[static_cast<std::size_t>(index)].geselecteerd = true;
}

void tlijstkiezer::neemop(int doel)
{
    tkiezerlijst& b = lijst(bron);
    // Remembered before items disappear, since afterwards the highlighted rows are gone. If rows 1
    // and 3 move, index 1 then points at the former row 2.
    const int index = b.eersteselectie();
    if (regels_.kopieer) {
        for (const tkiezeritem& i : std::vector<tkiezeritem>(b.items))
            if (i.geselecteerd && !lijst(doel).bevat(i.variabele))
                voegtoe(doel, i.naam, i.variabele);
    } else {
        // From the last to the first: several items moved at once arrive in reverse order.
        for (int i = aantal(bron) - 1; i >= 0; --i) {
            if (!b.items[static_cast<std::size_t>(i)].geselecteerd)
                continue;
            // Copied before the erase, which destroys the element in the list.
            const tkiezeritem item = b.items[static_cast<std::size_t>(i)];
            b.items.erase(b.items.begin() + i);
            voegtoe(doel, item.naam, item.variabele);
        }
    }
    selecteer(bron, index);
}

void tlijstkiezer::laatvallen(int doel)
{
    tkiezerlijst& d = lijst(doel);
    const int index = d.eersteselectie();
    // Without a highlight index is −1: nothing is removed in either mode, and selecteer then
    // highlights the first row.
    if (regels_.kopieer) {
        if (index >= 0)
            d.items.erase(d.items.begin() + index);
    } else {
        // Counting down keeps lower row numbers valid after each erase. Items return to the end of
        // the available list, or to their alphabetical place, not to where they once stood.
        for (int i = aantal(doel) - 1; i >= 0; --i) {
            if (!d.items[static_cast<std::size_t>(i)].geselecteerd)
                continue;
            const tkiezeritem item = d.items[static_cast<std::size_t>(i)];
            d.items.erase(d.items.begin() + i);
            voegtoe(bron, item.naam, item.variabele);
        }
    }
    selecteer(doel, index);
}

void tlijstkiezer::allesnaar(int doel)
{
    if (regels_.kopieer) {
        // Emptied first, so the target becomes a full copy of the available list and earlier
        // copies are not doubled.
        leeg(doel);
        for (const tkiezeritem& i : lijst(bron).items)
            voegtoe(doel, i.naam, i.variabele);
    } else {
        // Taken out as a whole and added from front to back, so unlike in neemop the items keep
        // their order, after what the target already holds.
        const std::vector<tkiezeritem> items = std::move(lijst(bron).items);
        leeg(bron);
        for (const tkiezeritem& i : items)
            voegtoe(doel, i.naam, i.variabele);
    }
    selecteer(bron, 0);
}

void tlijstkiezer::allesterug(int doel)
{
    // The available list never lost its items in this mode, so the copies can simply be dropped.
    if (regels_.kopieer) {
        leeg(doel);
        selecteer(1, 0);
        return;
    }
    const std::vector<tkiezeritem> items = std::move(lijst(doel).items);
    leeg(doel);
    for (const tkiezeritem& i : items)
        voegtoe(bron, i.naam, i.variabele);
    selecteer(doel, 0);
}

void tlijstkiezer::originelevolgorde(const std::function<std::int32_t(const tvariabele*)>& plek)
{
    for (tkiezerlijst& l : lijsten_) {
        // Turned off for empty lists too, so that later additions are appended everywhere.
        l.alfabetisch = false;
        if (l.items.empty())
            continue;
        std::vector<std::int32_t> sleutels;
        for (const tkiezeritem& i : l.items)
            sleutels.push_back(plek(i.variabele));
        // The sort works on the keys and reports each exchange by two indexes, which is applied to
        // the items, so their highlighting moves along. The upper bound is inclusive; skipping
        // empty lists keeps it from becoming −1.
        sleutelquicksort(sleutels, 0, static_cast<int>(sleutels.size()) - 1, [&l](int a, int b) {
            std::swap(l.items[static_cast<std::size_t>(a)], l.items[static_cast<std::size_t>(b)]);
        });
    }
}

void tlijstkiezer::wisselalfabetisch()
{
    for (tkiezerlijst& l : lijsten_) {
        l.alfabetisch = !l.alfabetisch;
        if (!l.alfabetisch)
            continue;
        // Upper and lower case count as equal, and the stable sort leaves names that differ only
        // in case, such as \"Age\" and \"age\", in their earlier order.
        std::stable_sort(l.items.begin(), l.items.end(), [](const tkiezeritem& a, const tkiezeritem& b) {
            return QString::compare(a.naam, b.naam, Qt::CaseInsensitive) < 0;
        });
    }
}

} // namespace pm
