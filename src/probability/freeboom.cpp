/*
 * Builds, loads, saves and recalculates a probability tree whose nodes own their branches. The
 * root's expected count and the branch probabilities are the input; berekentak carries counts and
 * path probabilities down as long as the branches of a node sum to 1, and blanks the count texts
 * below a node where they do not. Reading and writing use one fixed field order, shared by the
 * leesvanstroom/schrijf and lees/schrijf pairs. After a subtree is built, read or attached,
 * zeteigenaar has to renew the back pointers, since maakkansteksten reads the percentage setting
 * through them.
 */
#include "probability/freeboom.h"

#include <cmath>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/streamfields.h"

namespace pm {

tfreetekenstaat freetekenstaat;
std::unique_ptr<tfreeboom> huidigefreeboom;
std::unique_ptr<tfreetak> freeklembord;

namespace {

// A node record with three empty texts and no branches: 90 fixed bytes and 3 x 4.
constexpr qint64 minknooprecord = 102;

void resetscroll()
{
    freetekenstaat.scrollx = 0;
    freetekenstaat.scrolly = 0;
}

// Searches depth first and compares addresses, not contents. The starting node itself is never
// matched, and index is written only on a hit.
tfreetak* zoekin(tfreetak& knoop, const tfreetak* gezocht, int& index)
{
    for (std::size_t i = 0; i < knoop.takken.size(); ++i) {
        if (knoop.takken[i].get() == gezocht) {
            index = static_cast<int>(i);
            return &knoop;
        }
        if (tfreetak* o = zoekin(*knoop.takken[i], gezocht, index))
            return o;
    }
    return nullptr;
}

} // namespace

// The copy has no eigenaar, is not geldig, and has padkans and verwacht at zero. After attaching
// it to a tree, call zeteigenaar and recalculate.
std::unique_ptr<tfreetak> tfreetak::kopie(const tfreetak& bron)
{
    auto k = std::make_unique<tfreetak>();
    k->naam = bron.naam;
    k->kanstekst = bron.kanstekst;
    k->aantaltekst = bron.aantaltekst;
    k->linksx = bron.linksx;
    k->y = bron.y;
    k->offsetx = bron.offsetx;
    k->offsety = bron.offsety;
    k->spanboven = bron.spanboven;
    k->spanonder = bron.spanonder;
    k->kans = bron.kans;
    k->teller = bron.teller;
    k->noemer = bron.noemer;
    k->isbreuk = bron.isbreuk;
    k->procent = bron.procent;
    k->naamrechthoek = bron.naamrechthoek;
    k->knoopvak = bron.knoopvak;
    k->takken.reserve(bron.takken.size());
    for (const auto& t : bron.takken)
        k->takken.push_back(kopie(*t));
    return k;
}

// The reads must stay in the order of the writes in tfreetak::schrijf. The record holds no
// expected count; only the root's is stored, by the tree. When a read throws, the part built so
// far is freed by its unique_ptr.
std::unique_ptr<tfreetak> tfreetak::leesvanstroom(BinaryStream& s, int niveau)
{
    if (niveau > maxfreeniveaus)
        throw StreamError("Nested too deep");
    auto k = std::make_unique<tfreetak>();
    k->linksx = s.readI32();
    k->y = s.readI32();
    k->offsetx = s.readI32();
    k->offsety = s.readI32();
    k->naam = leeskortetekst(s);
    k->kanstekst = leeskortetekst(s);
    k->aantaltekst = leeskortetekst(s);
    k->spanboven = s.readI32();
    k->spanonder = s.readI32();
    k->kans = s.readExtended();
    k->padkans = s.readExtended();
    k->teller = s.readI32();
    k->noemer = s.readI32();
    k->isbreuk = s.readBool();
    k->procent = s.readBool();
    leesvak(s, k->naamrechthoek);
    leesvak(s, k->knoopvak);
    const std::int32_t n = s.readI32();
    // Each branch takes at least minknooprecord bytes, so a larger count cannot be real: 1000
    // bytes left allow at most 9 branches. Without this test a damaged count could make the
    // reserve below ask for a huge block. A change to the record layout must change minknooprecord
    // too.
    if (n < 0 || n > s.bytesLeft() / minknooprecord)
        throw StreamError("Branch count beyond the file");
    // A node at the deepest level may exist but may not have branches; this refuses them before
    // memory is reserved.
    if (n > 0 && niveau >= maxfreeniveaus)
        throw StreamError("Nested too deep");
    k->takken.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i)
        k->takken.push_back(leesvanstroom(s, niveau + 1));
    return k;
}

void tfreetak::schrijf(BinaryStream& s) const
{
    s.writeI32(linksx);
    s.writeI32(y);
    s.writeI32(offsetx);
    s.writeI32(offsety);
    schrijfkortetekst(s, naam);
    schrijfkortetekst(s, kanstekst);
    schrijfkortetekst(s, aantaltekst);
    s.writeI32(spanboven);
    s.writeI32(spanonder);
    s.writeExtended(kans);
    s.writeExtended(padkans);
    s.writeI32(teller);
    s.writeI32(noemer);
    s.writeBool(isbreuk);
    s.writeBool(procent);
    schrijfvak(s, naamrechthoek);
    schrijfvak(s, knoopvak);
    s.writeI32(static_cast<std::int32_t>(takken.size()));
    for (const auto& t : takken)
        t->schrijf(s);
}

std::unique_ptr<tfreeboom> tfreeboom::create(tboomcanvas canvas)
{
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<tfreeboom> b(new tfreeboom());
    b->canvas = std::move(canvas);
    resetscroll();
    return b;
}

std::unique_ptr<tfreeboom> tfreeboom::voorbeeld(int takken, int stappen, tboomcanvas canvas)
{
    auto b = create(std::move(canvas));
    b->wortel = std::make_unique<tfreetak>();
    maaktakken(*b->wortel, stappen, takken);
    // Names are handed out in order. Names without a branch are dropped, and branches without a
    // name keep the letters from maaktakken.
    auto noem = [](tfreetak& k, std::initializer_list<const char*> namen) {
        std::size_t i = 0;
        for (const char* n : namen)
            if (i < k.takken.size())
                k.takken[i++]->naam = QString::fromLatin1(n);
    };
    tfreetak& w = *b->wortel;
    // maaktakken has already built the deeper names from the letters, so renaming here does not
    // reach them: the third step still reads "AAA", "AAB" and so on.
    noem(w, {"Red", "Green"});
    if (w.takken.size() >= 2) {
        noem(*w.takken[0], {"Higher", "Lower"});
        noem(*w.takken[1], {"OK", "STOP"});
    }
    // The nodes were made under a root without an owner, so their back pointers are still null.
    // Counts and probability texts are not worked out here; that is left to the caller.
    zeteigenaar(w, b.get());
    b->zoompercentage = 100;
    resetscroll();
    return b;
}

// On damage only the root is dropped; settings read before the failure keep their new values.
// Success fills no expected counts below the root, so a recalculation has to follow, as in openen.
tleesuitkomst tfreeboom::lees(BinaryStream& s)
{
    try {
        s.readI32(); // the version; every version has this layout
        wortel = tfreetak::leesvanstroom(s);
        toonaantallen = s.readBool();
        toonkansen = s.readBool();
        geenkansen = s.readBool();
        procenten = s.readBool();
        reservevlag = s.readBool();
        toonnamen = s.readBool();
        tabel = s.readBool();
        zoompercentage = s.readExtended();
        // The root's position is in the file twice, in its node record and here; this second pair
        // wins.
        wortel->linksx = s.readI32();
        wortel->y = s.readI32();
        wortel->verwacht = s.readExtended();
    } catch (const StreamError&) {
        wortel.reset();
        return tleesuitkomst::beschadigd;
    } catch (const RangeError&) {
        wortel.reset();
        return tleesuitkomst::beschadigd;
    }
    zeteigenaar(*wortel, this);
    return tleesuitkomst::gelezen;
}

// Needs a root, which bewaren checks before it calls this. The field order must match lees.
void tfreeboom::schrijf(BinaryStream& s) const
{
    s.writeI32(1);
    wortel->schrijf(s);
    s.writeBool(toonaantallen);
    s.writeBool(toonkansen);
    s.writeBool(geenkansen);
    s.writeBool(procenten);
    s.writeBool(reservevlag);
    s.writeBool(toonnamen);
    s.writeBool(tabel);
    s.writeExtended(zoompercentage);
    s.writeI32(wortel->linksx);
    s.writeI32(wortel->y);
    s.writeExtended(wortel->verwacht);
}

// The tree does not own bitmap; the picture must outlive its use by the tree. When reading fails,
// the half-filled tree is destroyed on return and uitkomst tells why.
std::unique_ptr<tfreeboom> tfreeboom::openen(const QString& naam, QImage* bitmap, tboomcanvas canvas,
                                             tleesuitkomst& uitkomst)
{
    auto bron = openmodelbron(naam);
    if (!bron) {
        uitkomst = tleesuitkomst::nietgeopend;
        return nullptr;
    }
    auto b = create(std::move(canvas));
    BinaryStream s(*bron);
    uitkomst = b->lees(s);
    if (uitkomst != tleesuitkomst::gelezen)
        return nullptr;
    b->bitmap = bitmap;
    b->bestandsnaam = naam;
    b->toonteksten = true;
    resetscroll();
    herbereken(*b);
    return b;
}

bool tfreeboom::bewaren(const QString& naam)
{
    // A tree without a root is refused before the file is touched, and bestandsnaam changes only
    // after the write succeeded.
    if (!wortel || !bewaarmodel(naam, [this](BinaryStream& s) { schrijf(s); }))
        return false;
    bestandsnaam = naam;
    return true;
}

QString kortgetal(int d, long double waarde)
{
    return getaldecimalen(d, waarde);
}

// The limits are strict: 12.34 gets one decimal, exactly 10 gets two and exactly 1 gets three.
QString aantaltekstvan(long double c)
{
    if (c > 10)
        return kortgetal(1, c);
    if (c > 1)
        return kortgetal(2, c);
    return kortgetal(3, c);
}

// Adds to the branches already present and does not replace them. Two branches over three steps
// add 2 + 4 + 8 = 14 nodes.
void maaktakken(tfreetak& knoop, int stappen, int takken)
{
    if (stappen <= 0)
        return;
    for (int i = 0; i < takken; ++i) {
        auto t = std::make_unique<tfreetak>();
        // Each step appends a letter to the parent's name, so the second branch of the first
        // branch of a nameless root is called "AB".
        t->naam = knoop.naam + QChar(65 + i);
        t->teller = 1;
        t->noemer = takken;
        t->isbreuk = true;
        t->kans = 1.0L / takken;
        t->eigenaar = knoop.eigenaar;
        maaktakken(*t, stappen - 1, takken);
        knoop.takken.push_back(std::move(t));
    }
}

// The tree's percentage setting goes before the node's own fraction, and a node without an owner
// counts as not in percentages. A probability of 0.25 reads as 25 %, as 1/4 from teller and
// noemer, or as a decimal. Question marks stand for a value outside 0 to 1, NaN included; a
// fraction is shown without that test.
void maakkansteksten(tfreetak& knoop)
{
    const bool procenten = knoop.eigenaar && knoop.eigenaar->procenten;
    const long double p = knoop.kans;
    const bool binnen = p >= 0 && p <= 1;
    if (procenten)
        knoop.kanstekst = binnen ? kortgetal(1, 100 * p) + QStringLiteral(" %") : QStringLiteral("??? %?");
    else if (knoop.isbreuk)
        knoop.kanstekst = QString::number(knoop.teller) + QLatin1Char('/') + QString::number(knoop.noemer);
    else
        knoop.kanstekst = binnen ? kortgetal(3, p) : QStringLiteral("???");
    for (auto& t : knoop.takken)
        maakkansteksten(*t);
}

// The full calculation, needed after the root's total changed: it also renews the root's own count
// text and sets its path probability to 1.
void berekenboom(tfreeboom& boom)
{
    if (!boom.wortel)
        return;
    tfreetak& w = *boom.wortel;
    w.aantaltekst = aantaltekstvan(w.verwacht);
    w.padkans = 1;
    zetgeldig(w, true);
    berekentak(w);
}

// Leaves the root's own aantaltekst and padkans alone; after a load those are the values from the
// file.
void herbereken(tfreeboom& boom)
{
    if (!boom.wortel)
        return;
    // berekentak sets geldig to true only at end nodes, so marks left by an earlier wrong sum have
    // to be cleared over the whole tree first.
    zetgeldig(*boom.wortel, true);
    berekentak(*boom.wortel);
}

// Expects verwacht and padkans of this node to be filled in already, and derives those of its
// branches from them.
void berekentak(tfreetak& knoop)
{
    if (knoop.takken.empty()) {
        knoop.geldig = true;
        return;
    }
    long double s = 0;
    for (const auto& t : knoop.takken)
        s += t->kans;
    // Sums such as three times 1/3 may miss 1 by a rounding error, hence the tolerance.
    if (std::fabs(s - 1) < 1e-10L) {
        for (auto& t : knoop.takken) {
            // With an expected count of 60 here, branches of 1/3 and 2/3 get 20 and 40. This has
            // to come before the recursion below, which starts from these values.
            t->verwacht = knoop.verwacht * t->kans;
            t->padkans = t->kans * knoop.padkans;
            t->aantaltekst = aantaltekstvan(t->verwacht);
        }
        for (auto& t : knoop.takken)
            berekentak(*t);
    } else {
        // Only the texts below this node are cleared; verwacht and padkans there keep their old
        // numbers, so look at geldig before using them. Ancestors and sibling subtrees stay valid.
        for (auto& t : knoop.takken)
            wisaantalteksten(*t);
        zetgeldig(knoop, false);
    }
}

void zetgeldig(tfreetak& knoop, bool waarde)
{
    knoop.geldig = waarde;
    for (auto& t : knoop.takken)
        zetgeldig(*t, waarde);
}

void wisaantalteksten(tfreetak& knoop)
{
    knoop.aantaltekst.clear();
    for (auto& t : knoop.takken)
        wisaantalteksten(*t);
}

// knoop is used only as an address to compare with. The node returned can be changed even though
// boom is const, because the tree reaches its nodes through pointers.
tfreetak* zoekouder(const tfreeboom& boom, const tfreetak* knoop, int& index)
{
    index = -1;
    if (!boom.wortel || !knoop)
        return nullptr;
    tfreetak* o = zoekin(*boom.wortel, knoop, index);
    if (!o)
        index = -1;
    return o;
}

// Covers the whole subtree, because every node holds its own pointer and one left behind would
// still refer to the previous tree.
void zeteigenaar(tfreetak& knoop, tfreeboom* boom)
{
    knoop.eigenaar = boom;
    for (auto& t : knoop.takken)
        zeteigenaar(*t, boom);
}

} // namespace pm
