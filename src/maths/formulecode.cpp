/*
 * Turns a formula's expression tree into postfix bytes and walks such bytes one instruction at a
 * time. controleerformule has to run before controleeraggregaten: it rewrites min and max over V
 * to aggregate codes, and without that their V would be refused as standing outside an aggregate.
 * genereercode then descends from the root, appending bytes and constants to the caller's
 * containers. The reading functions rely on the layout the generator writes, so a change to one
 * side needs the same change on the other.
 */
#include "maths/formulecode.h"

#include <algorithm>
#include <functional>

#include "maths/simulatievars.h"

namespace pm {

namespace {

// Codes whose node runs its own sub-expression once per repetition: the aggregates of the code,
// and the whole-range forms that the code writes as part forms.
bool isherhalingsaggregaat(std::uint8_t c)
{
    return isaggregaatcode(c) || c == 209 || c == 213 || c == 220 || c == 222 || c == 239 || c == 240;
}

constexpr std::uint8_t codeV = 211;

// Null counts as no function, which lets the tree walks descend into absent operands without a
// test of their own.
bool isfunctie(const TNode* k)
{
    return k && k->soort == knoopsoort::functie;
}

bool bevatv(const TNode* k)
{
    if (!isfunctie(k))
        return false;
    // A V in here belongs to the inner aggregate's repetitions and does not make the surrounding
    // expression depend on V.
    if (isherhalingsaggregaat(k->code))
        return false;
    if (k->code == codeV)
        return true;
    return bevatv(k->links) || bevatv(k->rechts);
}

// An aggregate's own argument is evaluated per repetition, where V is one value: a min or max
// in there is the ordinary one, so the walk does not go into it.
void markeerv(TNode* k)
{
    if (!isfunctie(k))
        return;
    // The new code is itself an aggregate code, so the test below stops the walk: with one min
    // over V nested in another, only the outer one changes.
    if (k->code == 133 && (bevatv(k->links) || bevatv(k->rechts)))
        k->code = 226;
    else if (k->code == 134 && (bevatv(k->links) || bevatv(k->rechts)))
        k->code = 224;
    if (isherhalingsaggregaat(k->code))
        return;
    markeerv(k->links);
    markeerv(k->rechts);
}

// Carries the message out of the nested maakcode calls; genereercode catches it and turns it into
// its false result.
struct tcodefout {
    QString tekst;
};

class tcodemaker {
public:
    tcodemaker(tformulecode& code, std::int32_t& aantal, tconstantentabel& constanten)
        : code_(code), aantal_(aantal), constanten_(constanten)
    {
    }

    // Writes the node's code and returns its length in bytes.
    int maakcode(const TNode* k)
    {
        if (!k)
            throw tcodefout{QStringLiteral("fault formula")};
        // Only the bytes of this node and its operands are counted, which is the length that the
        // jump and group distances are made from.
        const std::size_t begin = code_.size();
        switch (k->soort) {
        case knoopsoort::getal: constante(k->waarde); break;
        case knoopsoort::variabele: variabele(k->waarde); break;
        default: functie(*k); break;
        }
        return static_cast<int>(code_.size() - begin);
    }

private:
    void schrijf(int b)
    {
        // Zero is refused because it would end the code early. The length is tested before the
        // byte is added, so 255 bytes fit and the closing zero comes on top.
        if (b < 1 || b > 255)
            throw tcodefout{QStringLiteral("fault formula")};
        if (static_cast<int>(code_.size()) >= maxcodelengte)
            throw tcodefout{QStringLiteral("formula too long")};
        code_.push_back(static_cast<std::uint8_t>(b));
    }

    int nieuweconstante(long double waarde)
    {
        // Every number takes a new slot, equal values included, so 1 + 1 uses two of the 31. The
        // count is the caller's own variable, so numbering continues from what was there.
        if (aantal_ >= maxconstanten)
            throw tcodefout{QStringLiteral("too many numbers in formula")};
        ++aantal_;
        constanten_[aantal_] = waarde;
        return aantal_;
    }
    void constante(long double waarde) { schrijf(nieuweconstante(waarde)); }

    void variabele(long double waarde)
    {
        const long long i = static_cast<long long>(waarde);
        // The + 1 on both parts keeps the bytes non-zero. Index 450 becomes 255, 51, 3 and the
        // record number 32000 becomes 255, 1, 161; the highest index that fits is 50999.
        if (i < 0 || i / 200 + 1 > 255)
            throw tcodefout{QStringLiteral("too many variables")};
        schrijf(255);
        schrijf(static_cast<int>(i % 200 + 1));
        schrijf(static_cast<int>(i / 200 + 1));
    }

    // A distance byte written before the bytes it skips: the place is kept and filled after.
    std::size_t afstandplaats()
    {
        // 255 only holds the place, since a zero would be refused. The position is returned as an
        // index because the vector may move its bytes as it grows.
        schrijf(255);
        return code_.size() - 1;
    }
    void vulafstand(std::size_t plaats, int afstand)
    {
        if (afstand < 1 || afstand > 255)
            throw tcodefout{QStringLiteral("formula too long")};
        code_[plaats] = static_cast<std::uint8_t>(afstand);
    }

    static const TNode* nodig(const TNode* k)
    {
        if (!k)
            throw tcodefout{QStringLiteral("fault formula")};
        return k;
    }

    void heleloop()
    {
        // The bounds of the loop, first and last repetition. They take two constant slots for each
        // whole-range aggregate in the formula.
        constante(1.0L);
        constante(herhalingen);
    }

    void functie(const TNode& k)
    {
        switch (k.code) {
        case 169: { // if: condition, jump over the first value, jump over the second
            const TNode* waarden = nodig(k.rechts);
            maakcode(k.links);
            schrijf(170);
            const std::size_t s1 = afstandplaats();
            const int l1 = maakcode(waarden->links);
            schrijf(171);
            const std::size_t s2 = afstandplaats();
            const int l2 = maakcode(waarden->rechts);
            // A jump at p continues at p + s + 1. The first must pass its distance byte, the first
            // value and the two bytes of 171; the second only its distance byte and the second
            // value. With values of 1 and 3 bytes both distances are 4: 170 at p lands on p + 5,
            // where the second value starts, and 171 at p + 3 lands on p + 8, just past it.
            vulafstand(s1, l1 + 3);
            vulafstand(s2, l2 + 1);
            break;
        }
        case 209:
            heleloop();
            schrijf(210);
            maakcode(k.links);
            schrijf(215);
            break;
        case 210: {
            const TNode* grenzen = nodig(k.rechts);
            maakcode(grenzen->links);
            maakcode(grenzen->rechts);
            schrijf(210);
            maakcode(k.links);
            schrijf(215);
            break;
        }
        case 213:
        case 220:
        case 222:
        case 239:
        case 240: {
            heleloop();
            // Writing the whole range as a part with bounds 1 and herhalingen leaves a reader of
            // the code one form of each aggregate to handle.
            const int deel = k.code == 213   ? 227
                             : k.code == 220 ? 221
                             : k.code == 222 ? 223
                             : k.code == 239 ? 241
                                             : 242;
            schrijf(deel);
            maakcode(k.links);
            schrijf(215);
            break;
        }
        case 221:
        case 223:
        case 227:
        case 235:
        case 236:
        case 237: {
            const TNode* keten = nodig(k.links);
            // Here the bounds hang under the right side of the first operand, not directly under
            // the node's right side as for 210. They are written before the opcode, so their
            // values are ready when the repetitions start.
            const TNode* grenzen = nodig(keten->rechts);
            maakcode(grenzen->links);
            maakcode(grenzen->rechts);
            schrijf(k.code);
            maakcode(keten);
            schrijf(215);
            break;
        }
        case codeV:
            schrijf(codeV);
            schrijf(1);
            schrijf(1);
            break;
        case 224:
        case 226:
        case 231:
        case 232:
        case 233:
        case 234:
            // These forms carry no bounds; the closing 215 marks where the sub-expression ends.
            schrijf(k.code);
            maakcode(k.links);
            if (k.rechts)
                maakcode(k.rechts);
            schrijf(215);
            break;
        case 150:
            if (k.rechts) {
                // A logarithm to a written base: one code 150 could not tell the base from the
                // value below it on the stack, so it is ln(x) / ln(base).
                maakcode(k.links);
                schrijf(149);
                maakcode(k.rechts);
                schrijf(149);
                schrijf(131);
                break;
            }
            maakcode(k.links);
            schrijf(150);
            break;
        default:
            if (k.code >= 190 && k.code <= 198) {
                kolomaggregaat(k);
                break;
            }
            // Left before right gives the order in which operators such as 128 (l - r) expect
            // their operands; a one-operand function leaves the other side null.
            if (k.links)
                maakcode(k.links);
            if (k.rechts)
                maakcode(k.rechts);
            schrijf(k.code);
            break;
        }
    }

    // 210, n, argument, function, 211, k: the column-aggregate pass fills k (for @z also k + 1)
    // and turns 210 into a jump that lands on k.
    void kolomaggregaat(const TNode& k)
    {
        schrijf(210);
        const std::size_t n = afstandplaats();
        const int lengte = maakcode(k.links);
        // Counted from the length byte to the slot byte: the argument, the function code, 211 and
        // the slot itself. A variable as argument has 3 bytes, so n = 6.
        vulafstand(n, lengte + 3);
        schrijf(k.code);
        schrijf(codeV);
        constante(0);
        // The two slots are taken directly after each other, as the filling of k and k + 1 needs.
        // The extra bytes subtract the first and divide by the second; they follow the group as
        // ordinary instructions.
        if (k.code == 198) {
            schrijf(128);
            constante(0);
            schrijf(131);
        }
    }

    tformulecode& code_;
    std::int32_t& aantal_;
    tconstantentabel& constanten_;
};

} // namespace

bool leeskolomgroep(const std::uint8_t* code, std::size_t lengte, std::size_t p, tkolomgroep& groep)
{
    if (p + 1 >= lengte)
        return false;
    const std::uint8_t m = code[p];
    if (m != 210 && m != 212 && m != 215)
        return false;
    const std::size_t l = code[p + 1];
    const std::size_t slot = p + 1 + l;
    // At least one argument byte, and the slot byte before the end.
    if (l < 4 || slot >= lengte)
        return false;
    const std::size_t functie = slot - 2;
    if (code[functie] < 190 || code[functie] > 198 || code[slot - 1] != 211 || code[slot] < 1 ||
        code[slot] > maxconstanten)
        return false;
    if (m == 215 && code[functie] != 198)
        return false;
    // 210 and 215 also occur as repetition codes, so matching bytes alone prove little. Stepping
    // through the argument, nested groups included, must end exactly on the function code; if an
    // operand byte of 255 or a jump covers that place, the walk overshoots and this is no group.
    std::size_t q = p + 2;
    while (q < functie) {
        if (code[q] == 0)
            return false;
        q = volgendeinstructie(code, lengte, q);
    }
    if (q != functie)
        return false;
    groep = {p, p + 2, functie, slot};
    return true;
}

std::size_t volgendeinstructie(const std::uint8_t* code, std::size_t lengte, std::size_t p)
{
    if (p >= lengte)
        return lengte;
    tkolomgroep groep;
    std::size_t q;
    switch (code[p]) {
    case 255: q = p + 3; break;
    case 170:
    case 171: q = p + 2; break;
    case 210:
    case 212:
    case 215:
        if (leeskolomgroep(code, lengte, p, groep))
            q = groep.slot + 1;
        else
            q = code[p] == 212 ? p + 2 : p + 1;
        break;
    default: q = p + 1; break;
    }
    // Code cut off within an instruction yields lengte, and each step below lengte advances by at
    // least one, so a walk ends.
    return std::min(q, lengte);
}

bool isherhalingseinde(const std::uint8_t* code, std::size_t lengte, std::size_t p)
{
    tkolomgroep groep;
    return p < lengte && code[p] == 215 && !leeskolomgroep(code, lengte, p, groep);
}

int tdag::vergelijkknopen(const TNode& a, const TNode& b) const
{
    if (a.soort != b.soort)
        return a.soort < b.soort ? -1 : 1;
    if (const int c = a.naam.compare(b.naam, Qt::CaseInsensitive); c != 0)
        return c < 0 ? -1 : 1;
    if (a.soort != knoopsoort::functie)
        return 0;
    // std::less gives unrelated pointers a consistent total order, which the built-in < does not
    // promise. The order follows addresses and may differ from run to run.
    const std::less<const TNode*> voor;
    if (a.links != b.links)
        return voor(a.links, b.links) ? -1 : 1;
    if (a.rechts != b.rechts)
        return voor(a.rechts, b.rechts) ? -1 : 1;
    return 0;
}

TNode* tdag::voegtoe(std::unique_ptr<TNode> knoop)
{
    knopen_.push_back(std::move(knoop));
    // The pointer stays valid when the vector grows, because only the owning pointers move, not
    // the nodes.
    return knopen_.back().get();
}

TNode* voegbladtoe(tdag& graaf, std::uint8_t soort, const QString& naam, long double waarde)
{
    auto k = std::make_unique<TNode>();
    k->soort = soort;
    k->naam = naam;
    k->waarde = waarde;
    return graaf.voegtoe(std::move(k));
}

TNode* voegknooptoe(tdag& graaf, const QString& naam, std::uint8_t code, long double waarde, TNode* links,
                    TNode* rechts)
{
    auto k = std::make_unique<TNode>();
    k->soort = knoopsoort::functie;
    k->naam = naam;
    k->code = code;
    k->waarde = waarde;
    k->links = links;
    k->rechts = rechts;
    return graaf.voegtoe(std::move(k));
}

bool controleerformule(tdag& graaf)
{
    // An empty tree passes here; maakcode refuses it later as a fault formula.
    markeerv(graaf.wortel);
    return !(isfunctie(graaf.wortel) && graaf.wortel->code == codeV);
}

bool controleeraggregaten(const tdag& graaf, QString& fout)
{
    std::function<bool(const TNode*, bool)> loop = [&](const TNode* k, bool binnen) {
        if (!isfunctie(k))
            return true;
        // Tests the node's code, not the byte written for it: the whole-range forms 239 and 240
        // pass, although they are written as 241 and 242.
        if (k->code == 241 || k->code == 242) {
            fout = QStringLiteral("function not available: ") + k->naam;
            return false;
        }
        if (k->code == codeV && !binnen) {
            fout = QStringLiteral("V outside an aggregate");
            return false;
        }
        if (isherhalingsaggregaat(k->code)) {
            if (binnen) {
                fout = QStringLiteral("aggregate inside an aggregate: ") + k->naam;
                return false;
            }
            // binnen is this call's own copy, so the change reaches the operands below but not the
            // node's siblings.
            binnen = true;
        }
        return loop(k->links, binnen) && loop(k->rechts, binnen);
    };
    return loop(graaf.wortel, false);
}

bool genereercode(const tdag& graaf, tformulecode& code, std::int32_t& aantalconstanten, tconstantentabel& constanten,
                  QString& fout)
{
    code.clear();
    try {
        tcodemaker maker(code, aantalconstanten, constanten);
        maker.maakcode(graaf.wortel);
    } catch (const tcodefout& f) {
        code.clear();
        fout = f.tekst;
        return false;
    }
    // Added directly, since schrijf refuses a zero.
    code.push_back(0);
    return true;
}

} // namespace pm
