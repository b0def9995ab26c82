#include "datawindow/splitsing.h"

#include "core/setup.h"

namespace pm {

std::unique_ptr<tindeling> nieuwesplitsing(tsetup& set, tvariabele& v)
{
    set.bijwerkenvariabele(v);
    auto d = tindeling::createcopy(v.indeling());
    d->eigenaar = &v;
    d->klaarmaken();
    d->titelsmetnaam();
    return d;
}

namespace {
std::int32_t klassen(const tindeling& d)
{
    return static_cast<std::int32_t>(d.titels.size());
}
} // namespace

void zetsplitsing(tsetup& set, std::unique_ptr<tindeling> eerste, std::unique_ptr<tindeling> tweede)
{
    if (!eerste)
        eerste = std::move(tweede);
    set.indeling2.reset();
    set.indeling1 = std::move(eerste);
    set.statistiekgeldig1 = 0;
    set.statistiekgeldig2 = 0;
    set.gesplitst = set.indeling1 ? 1 : 0;
    set.klassen1 = set.indeling1 ? klassen(*set.indeling1) : 1;
    if (set.gesplitst)
        set.maakgroepen();
    else
        for (tpersoon& p : set.personen())
            p.klasse1 = 0;
    if (tweede) {
        set.indeling2 = std::move(tweede);
        set.maakgroepen2();
        set.klassen2 = klassen(*set.indeling2);
    } else {
        set.klassen2 = 1;
        for (tpersoon& p : set.personen())
            p.klasse2 = 0;
    }
    for (tpersoon& p : set.personen()) {
        if (!set.indeling2)
            p.groep = p.klasse1;
        else if (p.klasse1 != ontbrekendint && p.klasse2 != ontbrekendint)
            p.groep = p.klasse1 * set.klassen2 + p.klasse2;
        else
            p.groep = ontbrekendint;
    }
    set.groepen = set.klassen1 * set.klassen2;
}

} // namespace pm
