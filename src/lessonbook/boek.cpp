/*
 * Builds and edits a lesson book: a tree of items linked by plain pointers in kinderen and owned
 * by the book's store opslag_, which is keyed by those same pointers. Creating or copying an item
 * puts it in the store but in no list, so the caller links it to a parent. Removing or
 * transferring a branch first unlinks it, then handles its items in the store one by one. The
 * remaining code converts fonts, colours, pictures and dates, with a replaceable clock behind the
 * current time.
 */
#include "lessonbook/boek.h"

#include <QTextDocument>
#include <cmath>
#include <utility>

#include "lessonbook/padenini.h"
#include "platform/picture/picture.h"
#include "platform/richtext/rtfreader.h"
#include "platform/tcolor.h"

namespace pm::lessonbook {

// ---- blocks

tlettertype tlettertype::maak(const QString& naam, int punten, std::int32_t stijl)
{
    tlettertype f;
    f.naam = naam;
    f.stijl = stijl;
    // Points become pixels at 96 per inch, stored as a negative number: 8 points give 10.67, so
    // -11. font() uses the size without its sign.
    f.hoogte = -static_cast<std::int32_t>(std::nearbyint(punten * 96.0 / 72.0 + 1e-9));
    return f;
}

QFont tlettertype::font() const
{
    // The family names of the Windows fonts resolve through fontconfig to their stand-ins.
    QFont f(naam.isEmpty() ? QStringLiteral("MS Sans Serif") : naam);
    const int pixels = std::abs(hoogte);
    if (pixels > 0)
        f.setPixelSize(pixels);
    f.setBold(stijl & 1);
    f.setItalic(stijl & 2);
    f.setUnderline(stijl & 4);
    f.setStrikeOut(stijl & 8);
    // The top bit of pitch is masked off before the comparison, so 2 and 0x82 both ask for a fixed
    // pitch.
    if ((pitch & 0x7F) == 2)
        f.setFixedPitch(true);
    return f;
}

QColor tlettertype::qkleur() const
{
    const auto c = static_cast<std::uint32_t>(kleur);
    // A value with any bit set in its highest byte is not passed on as a colour but replaced by 0.
    return tcolorToQColor((c & 0xFF000000u) ? 0 : c);
}

bool tRVF::leesbaar() const
{
    if (inhoud.isEmpty())
        return true;
    if (!looksLikeRtf(inhoud))
        return false;
    QTextDocument d;
    return readRtf(inhoud, d).ok;
}

void tplaatje::decodeer()
{
    beeld = QImage();
    // The bitmap goes first; the jpeg is tried only when the bitmap is absent, empty or raises
    // PictureError.
    for (const std::optional<QByteArray>* b : {&bitmap, &jpeg}) {
        if (!*b || (*b)->isEmpty())
            continue;
        try {
            beeld = decodePicture(**b);
            return;
        } catch (const PictureError&) {
            // A picture that cannot be decoded keeps its bytes and shows nothing.
        }
    }
}

// ---- items

tstarter::~tstarter() = default;

tstarter* tstarter::create(tstartplanning& boek)
{
    tstarter* s = boek.nieuwitem();
    s->layout = {boek.tekstbreedte, boek.rechterbreedte, boek.paneelhoogte};
    return s;
}

// Copies field by field, so a new field of tstarter needs a line here too. The text gets a tRVF of
// its own. Children are left out unless metkinderen is set, and are then copied recursively into
// the same book.
tstarter* tstarter::createkopie(tstartplanning& boek, const tstarter& bron, bool metkinderen)
{
    tstarter* s = boek.nieuwitem();
    s->titel = bron.titel;
    s->tekstisrtf = bron.tekstisrtf;
    s->grafiekcode = bron.grafiekcode;
    s->statistiekcode = bron.statistiekcode;
    if (bron.tekst)
        s->tekst = std::make_unique<tRVF>(*bron.tekst);
    s->soort = bron.soort;
    s->reserve4 = bron.reserve4;
    s->reserve2 = bron.reserve2;
    s->statdata = bron.statdata;
    s->statinstellingen = bron.statinstellingen;
    s->grafiekbestand = bron.grafiekbestand;
    s->grafiekinstellingen = bron.grafiekinstellingen;
    s->extraprogramma = bron.extraprogramma;
    s->stattekst1 = bron.stattekst1;
    s->stattekst2 = bron.stattekst2;
    s->grafiektekst1 = bron.grafiektekst1;
    s->grafiektekst2 = bron.grafiektekst2;
    s->mindmaptekst = bron.mindmaptekst;
    s->kaarttekst = bron.kaarttekst;
    s->lessentekst = bron.lessentekst;
    s->statles = bron.statles;
    s->grafiekles = bron.grafiekles;
    s->mindmap = bron.mindmap;
    s->kaart = bron.kaart;
    s->lessen = bron.lessen;
    s->subboek = bron.subboek;
    s->kaartwaarde = bron.kaartwaarde;
    s->kaartmodus = bron.kaartmodus;
    s->kaartniveau = bron.kaartniveau;
    s->extrabestand = bron.extrabestand;
    s->associatiebestand = bron.associatiebestand;
    s->plaatjebestand = bron.plaatjebestand;
    s->toonvenster = bron.toonvenster;
    s->heefttekst = bron.heefttekst;
    s->links = bron.links;
    s->breedte = bron.breedte;
    s->boven = bron.boven;
    s->hoogte = bron.hoogte;
    s->statstartbestand = bron.statstartbestand;
    s->grafiekstartbestand = bron.grafiekstartbestand;
    s->layout = bron.layout;
    s->diensttekst = bron.diensttekst;
    s->catalogusindexb = bron.catalogusindexb;
    s->algebrawerkindex = bron.algebrawerkindex;
    s->sommenhuisindex = bron.sommenhuisindex;
    s->algebrawerkmodus = bron.algebrawerkmodus;
    s->wiskundepleinindex = bron.wiskundepleinindex;
    s->hoofdprogramma = bron.hoofdprogramma;
    s->dienstvlag = bron.dienstvlag;
    if (metkinderen)
        for (const tstarter* k : bron.kinderen)
            s->kinderen.push_back(createkopie(boek, *k, true));
    return s;
}

void leeglijsten(tstarter* item)
{
    if (!item)
        return;
    std::vector<tstarter*> rij{item};
    // Deepest first, without recursion: a tree may be as deep as the file allows.
    for (std::size_t i = 0; i < rij.size(); ++i)
        for (tstarter* k : rij[i]->kinderen)
            rij.push_back(k);
    for (auto it = rij.rbegin(); it != rij.rend(); ++it)
        (*it)->kinderen.clear();
}

namespace {
// Visits an item before its children, and children in list order: they are pushed in reverse
// because the last one pushed is taken first. A root with children A (with child A1) and B gives
// root, A, A1, B. The children are read after f has run, so f must leave its item alive.
template <typename F> void elkitem(tstarter* item, F f)
{
    if (!item)
        return;
    std::vector<tstarter*> rij{item};
    while (!rij.empty()) {
        tstarter* s = rij.back();
        rij.pop_back();
        f(*s);
        for (auto it = s->kinderen.rbegin(); it != s->kinderen.rend(); ++it)
            rij.push_back(*it);
    }
}
} // namespace

void oudelayout(tstarter* item, std::int32_t tekstbreedte, std::int32_t rechterbreedte, std::int32_t paneelhoogte)
{
    elkitem(item, [&](tstarter& s) { s.layout = {tekstbreedte, rechterbreedte, paneelhoogte}; });
}

tgebruikt gebruikteprogrammas(const tstartplanning& boek)
{
    tgebruikt g;
    elkitem(boek.wortel, [&](tstarter& s) {
        if (s.soort == 1)
            g.statistiek = true;
        if (s.soort == 2) {
            g.grafiek = true;
            if (s.grafiekcode > 2000)
                g.grafiekcodeboven2000 = true;
        }
    });
    return g;
}

// ---- the clock of the end date

namespace {
tdatumklok& datumklok()
{
    static tdatumklok k = [] { return QDateTime::currentDateTime(); };
    return k;
}
} // namespace

tdatumklok zetdatumklok(tdatumklok klok)
{
    // An empty function restores the system clock. The previous clock is returned, so a caller can
    // put it back.
    if (!klok)
        klok = [] { return QDateTime::currentDateTime(); };
    return std::exchange(datumklok(), std::move(klok));
}

QDateTime huidigedatumtijd()
{
    return datumklok()();
}

double naardatumtijd(const QDateTime& t)
{
    // Counts days from 30 December 1899 in local time, with the time of day as the fraction: 1
    // January 1900 at 06:00 gives 2.25.
    const QDateTime lokaal = t.toLocalTime();
    const qint64 dagen = QDate(1899, 12, 30).daysTo(lokaal.date());
    return double(dagen) + lokaal.time().msecsSinceStartOfDay() / 86400000.0;
}

// ---- the book

tstartplanning::tstartplanning()
{
    beperkingen.fill(1);
    bewaarrelatief = paden.bewaarrelatief;
}

tstartplanning::~tstartplanning() = default;

std::unique_ptr<tstartplanning> tstartplanning::create()
{
    std::unique_ptr<tstartplanning> b(new tstartplanning());
    b->wortel = tstarter::create(*b);
    b->wortel->titel = QStringLiteral("First exercise");
    tstarter* item = tstarter::create(*b);
    item->titel = QStringLiteral("Item 1");
    b->wortel->kinderen.push_back(item);
    return b;
}

std::unique_ptr<tstartplanning> tstartplanning::leeg()
{
    std::unique_ptr<tstartplanning> b(new tstartplanning());
    b->nulvelden();
    return b;
}

// Overwrites the values the constructor set, beperkingen and bewaarrelatief among them, but leaves
// wortel and the stored items alone.
void tstartplanning::nulvelden()
{
    regelpositie.fill(QPoint());
    centreerkop = 0;
    regel1.clear();
    regel2.clear();
    regel3.clear();
    subtitel.clear();
    titel.clear();
    lijstbreedte = 0;
    tekstA.clear();
    studieadvies.clear();
    lijstkleur = kopkleur = achtergrondkleur = 0;
    for (tlettertype* f : {&regel1font, &regel2font, &regel3font, &subtitelfont, &titelfont, &lijstfont, &kopfont})
        *f = tlettertype{QString(), 0, 0, 0, 0};
    maat1 = kophoogte = maat3 = maat4 = maat5 = 0;
    tekstbreedte = paneelhoogte = rechterbreedte = hoogte9 = hoogte10 = 0;
    reservebreedte = 0;
    klokkleuren.fill(0);
    toonklok = 0;
    einddatum = 0;
    bewaarrelatief = 0;
    beperkingen.fill(0);
    catalogusindex.fill(0);
    catalogusvlag.fill(0);
}

tstarter* tstartplanning::nieuwitem()
{
    std::unique_ptr<tstarter> s(new tstarter());
    // The plain pointer is taken before the move empties s. It serves both as the key in the store
    // and as the link the tree uses.
    tstarter* p = s.get();
    opslag_.emplace(p, std::move(s));
    return p;
}

namespace {
// Collects the branch beforehand, so that its items can be erased or moved without a walk still
// reading them.
std::vector<tstarter*> tak(tstarter* item)
{
    std::vector<tstarter*> rij;
    elkitem(item, [&](tstarter& s) { rij.push_back(&s); });
    return rij;
}
} // namespace

void tstartplanning::verwijder(tstarter* item)
{
    if (!item || !bezit(item))
        return;
    // Strikes the item from the lists of all stored items before anything is freed, so no parent
    // keeps a dangling pointer. The items below it need no such step as long as they are listed
    // only inside the branch.
    for (auto& [p, s] : opslag_)
        std::erase(s->kinderen, item);
    if (wortel == item)
        wortel = nullptr;
    if (onthouden == item)
        onthouden = nullptr;
    for (tstarter* s : tak(item)) {
        if (onthouden == s)
            onthouden = nullptr;
        opslag_.erase(s);
    }
}

void tstartplanning::overnemen(tstartplanning& van, tstarter* item)
{
    if (!item || &van == this || !van.bezit(item))
        return;
    for (auto& [p, s] : van.opslag_)
        std::erase(s->kinderen, item);
    if (van.wortel == item)
        van.wortel = nullptr;
    for (tstarter* s : tak(item)) {
        auto it = van.opslag_.find(s);
        if (it == van.opslag_.end())
            continue;
        if (van.onthouden == s)
            van.onthouden = nullptr;
        // The owner changes but the object keeps its address, so the links within the branch stay
        // valid. The old entry is erased only after the move, as it would otherwise take the item
        // with it. The branch is not yet linked into this book's tree; that is left to the caller.
        opslag_.emplace(s, std::move(it->second));
        van.opslag_.erase(it);
    }
}

int tstartplanning::onleesbareteksten() const
{
    // Each unreadable text adds 1. The loop runs over the store, so items outside the tree count
    // as well.
    int n = !notities.leesbaar() + !commentaar.leesbaar();
    for (const auto& [p, s] : opslag_)
        if (s->tekst && !s->tekst->leesbaar())
            ++n;
    return n;
}

} // namespace pm::lessonbook
