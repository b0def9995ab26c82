#include "maths/formulevertaling.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <type_traits>

#include "core/variabele.h"
#include "core/vars.h"
#include "maths/formulebewerking.h"
#include "platform/extended80.h"

namespace pm {

namespace {

constexpr int stapelgrootte = 25; // the evaluator's

bool gedekt(std::uint8_t b)
{
    if (isaggregaatcode(b))
        return false;
    switch (b) {
    case 133:
    case 134:
    case 184: // their separators are counted
    case 230: // repetitions
    case 187:
    case 203:
    case 200:
    case 201:
    case 202:
    case 205: // random numbers
        return false;
    default: return true;
    }
}

std::int32_t leesint(const std::uint8_t* p)
{
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                     std::uint32_t(p[3]) << 24);
}

// The comparisons and AND and OR, whose value is 1 or 0.
constexpr bool isvergelijkend(std::uint8_t c)
{
    return c == 162 || c == 164 || c == 165 || c == 172 || c == 173 || c == 174 || c == 166 || c == 167;
}

// An operation's code known when compiled, so that its loop has twee's switch folded away, or
// only at run time.
template <std::uint8_t C> struct tcode {
    static constexpr bool vergelijkend = isvergelijkend(C);
    static constexpr std::uint8_t code() { return C; }
    // A comparison's or a logical operation's value, 1 or 0, as twee gives it.
    static bool waarheid(long double l, long double r)
    {
        switch (C) {
        case 162: return l == r;
        case 164: return l > r;
        case 165: return l < r;
        case 172: return l <= r;
        case 173: return l >= r;
        case 174: return l != r;
        // Both sides compared, without a branch on the first.
        case 166: return (l != 0) & (r != 0);
        default: return (l != 0) | (r != 0);
        }
    }
};
struct tvrij {
    std::uint8_t c;
    static constexpr bool vergelijkend = false;
    std::uint8_t code() const { return c; }
    static bool waarheid(long double, long double) { return false; }
};

// A value on a block's stack is the missing value when its bytes are: every value there is
// canonical, so equal bytes and equal values are one.
struct tontbrekendbytes {
    std::uint64_t mantisse;
    std::uint16_t exponent;
};

tontbrekendbytes maakontbrekendbytes()
{
    const long double x = ongedefinieerd;
    tontbrekendbytes b{};
    std::memcpy(&b.mantisse, &x, 8);
    std::memcpy(&b.exponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return b;
}

const tontbrekendbytes ontbrekendbytes = maakontbrekendbytes();

inline bool isontbrekendop(const void* p)
{
    std::uint64_t m;
    std::uint16_t e;
    std::memcpy(&m, p, 8);
    std::memcpy(&e, static_cast<const char*>(p) + 8, 2);
    return m == ontbrekendbytes.mantisse && e == ontbrekendbytes.exponent;
}

inline bool isontbrekend(const long double& x)
{
    return isontbrekendop(&x);
}

// The value a column holds at p, by one extended load (as tkolom::getal reads it).
inline long double leesextended(const std::uint8_t* p)
{
    return leesextendedop(p);
}

} // namespace

tformulevertaling::tformulevertaling(const tformulecode& code, const tsetup& dataset)
{
    const std::size_t lengte = code.size();
    if (lengte >= std::numeric_limits<std::uint16_t>::max())
        return;
    const tvarlist& lijst = dataset.variabelen();
    aantalvariabelen_ = lijst.Count();
    const auto byte = [&](std::size_t p) -> std::uint8_t { return p < lengte ? code[p] : 0; };
    const auto doel = [&](std::size_t p) { return static_cast<std::uint16_t>(std::min(p, lengte)); };
    programma_.resize(lengte + 1);
    std::vector<bool> bereikt(lengte + 1, false);
    bereikt[0] = true;
    // Jumps only go forward, so one pass in order visits every reachable position after all its
    // predecessors.
    for (std::size_t p = 0; p < lengte; ++p) {
        if (!bereikt[p])
            continue;
        tinstructie& in = programma_[p];
        const std::uint8_t b = code[p];
        in.code = b;
        std::size_t volgende = p + 1, sprong = p + 1;
        if (b == 0) {
            in.op = top::einde;
            continue;
        }
        if (!gedekt(b))
            return;
        if (b <= 31) {
            in.op = top::constante;
        } else {
            switch (b) {
            case 255: {
                const long long i = (static_cast<long long>(byte(p + 2)) - 1) * 200 + byte(p + 1) - 1;
                volgende = p + 3;
                if (i == zoekrecordnummer) {
                    in.op = top::recordnummer;
                } else if (i < 0 || i >= aantalvariabelen_) {
                    in.op = top::fout;
                } else {
                    in.op = top::variabele;
                    in.var = &lijst[static_cast<int>(i)];
                    in.varnummer = static_cast<std::uint16_t>(variabelen_.size());
                    variabelen_.emplace_back(static_cast<int>(i), in.var);
                }
                break;
            }
            case 170:
                in.op = top::als;
                volgende = p + 2;
                sprong = p + byte(p + 1) + 1;
                break;
            case 171:
            case 212:
                in.op = top::sprong;
                sprong = volgende = p + byte(p + 1) + 1;
                break;
            case 215:
                in.op = top::sprong;
                sprong = volgende = p + 2;
                break;
            case 163: in.op = top::e; break;
            default:
                if (formulebewerking::istweeoperanden(b))
                    in.op = top::twee;
                else if (formulebewerking::iseenoperand(b))
                    in.op = top::een;
                else
                    in.op = top::sprong; // 211 outside a repetition, 181 and bytes without an action
                break;
            }
        }
        // Only a condition or a jump goes elsewhere: a variable's index bytes are no instruction.
        if (in.op != top::als && in.op != top::sprong)
            sprong = volgende;
        in.volgende = doel(volgende);
        in.sprong = doel(sprong);
        bereikt[in.volgende] = true;
        bereikt[in.sprong] = true;
    }
    programma_[lengte].op = top::einde;

    // A value pushed only to be taken by the two-operand operation right after it goes straight
    // into that operation, unless a jump lands on the operation too.
    std::vector<int> voorgangers(lengte + 1, 0);
    for (std::size_t p = 0; p < lengte; ++p) {
        const tinstructie& in = programma_[p];
        if (!bereikt[p] || in.op == top::einde)
            continue;
        ++voorgangers[in.volgende];
        if (in.sprong != in.volgende)
            ++voorgangers[in.sprong];
    }
    for (std::size_t p = 0; p < lengte; ++p) {
        tinstructie& in = programma_[p];
        const bool blad = in.op == top::constante || in.op == top::variabele || in.op == top::recordnummer ||
                          in.op == top::e;
        if (!bereikt[p] || !blad)
            continue;
        const tinstructie& daarna = programma_[in.volgende];
        if (daarna.op == top::twee && voorgangers[in.volgende] == 1) {
            in.samen = daarna.code;
            in.volgende = daarna.volgende;
        }
    }
    bruikbaar_ = true;
    bepaaldiepten();
    bepaalsamenvoegingen();
}

void tformulevertaling::bepaalsamenvoegingen()
{
    if (!blokbaar_)
        return;
    const auto komt = [&](std::uint16_t q) {
        if (programma_[q].voorgangers < 2)
            ++programma_[q].voorgangers;
    };
    for (std::size_t p = 0; p < programma_.size(); ++p) {
        const tinstructie& in = programma_[p];
        if (diepte_[p] < 0)
            continue;
        switch (in.op) {
        case top::einde:
        case top::fout: break;
        case top::als:
            komt(in.volgende);
            komt(in.sprong);
            break;
        case top::sprong: komt(in.sprong); break;
        default: komt(in.volgende); break;
        }
    }
    for (std::size_t p = 0; p < programma_.size(); ++p) {
        tinstructie& in = programma_[p];
        const int d = diepte_[p];
        if (d < 0)
            continue;
        in.kwadraatbaar = in.op == top::constante && in.samen == 132 && in.voorgangers == 1 && d >= 1 &&
                          d < stapelgrootte;
        if (in.op == top::variabele && in.samen == 0 && d + 1 < stapelgrootte) {
            // Past the jumps only this run takes (over an aggregate's argument).
            std::uint16_t q = in.volgende;
            while (programma_[q].op == top::sprong && programma_[q].voorgangers == 1 && programma_[q].sprong > q)
                q = programma_[q].sprong;
            const tinstructie& b = programma_[q];
            const bool blad = b.op == top::constante || b.op == top::e || b.op == top::variabele;
            if (blad && b.samen != 0 && b.voorgangers == 1 && diepte_[q] == d + 1)
                in.paar = q;
        }
    }
}

void tformulevertaling::bepaaldiepten()
{
    diepte_.assign(programma_.size(), -1);
    diepte_[0] = 0;
    bool eenduidig = true;
    const auto zet = [&](std::size_t q, int d) {
        if (diepte_[q] < 0)
            diepte_[q] = static_cast<std::int8_t>(d);
        else if (diepte_[q] != d)
            eenduidig = false;
    };
    // An instruction that would run the stack empty or over fails every run that reaches it,
    // and leads nowhere.
    for (std::size_t p = 0; p < programma_.size(); ++p) {
        const int d = diepte_[p];
        if (d < 0)
            continue;
        diepst_ = std::max(diepst_, d);
        const tinstructie& in = programma_[p];
        switch (in.op) {
        case top::einde:
        case top::fout: break;
        case top::constante:
        case top::variabele:
        case top::recordnummer:
        case top::e:
            if (d >= stapelgrootte || (in.samen != 0 && d < 1))
                break;
            zet(in.volgende, in.samen != 0 ? d : d + 1);
            break;
        case top::als:
            vertakt_ = true;
            if (d > 0) {
                zet(in.volgende, d - 1);
                zet(in.sprong, d - 1);
            }
            break;
        case top::sprong: zet(in.sprong, d); break;
        case top::twee:
            if (d >= 2)
                zet(in.volgende, d - 1);
            break;
        case top::een:
            if (d > 0)
                zet(in.volgende, d);
            break;
        }
    }
    blokbaar_ = eenduidig;
}

// The instruction a run at p comes to after the jumps there, which only go forward; null past the end.
const tformulevertaling::tinstructie* tformulevertaling::na(std::size_t p) const
{
    while (p < programma_.size() && programma_[p].op == top::sprong && programma_[p].sprong > p)
        p = programma_[p].sprong;
    return p < programma_.size() ? &programma_[p] : nullptr;
}

const tvariabele* tformulevertaling::alleenvariabele() const
{
    const tinstructie* a = blokbaar_ ? na(0) : nullptr;
    if (!a || a->op != top::variabele || a->samen != 0)
        return nullptr;
    const tinstructie* b = na(a->volgende);
    return b && b->op == top::einde ? a->var : nullptr;
}

bool tformulevertaling::alleenconstante(const tconstantentabel& constanten, long double& c) const
{
    const tinstructie* a = blokbaar_ ? na(0) : nullptr;
    if (!a || a->op != top::constante || a->samen != 0)
        return false;
    const tinstructie* b = na(a->volgende);
    if (!b || b->op != top::einde)
        return false;
    c = constanten[a->code];
    return std::isfinite(c);
}

bool tformulevertaling::geldigvoor(const tsetup& dataset) const
{
    const tvarlist& lijst = dataset.variabelen();
    if (lijst.Count() != aantalvariabelen_)
        return false;
    for (const auto& [i, v] : variabelen_)
        if (&lijst[i] != v)
            return false;
    return true;
}

// The codes a formula uses most are computed here, the rest as the shared rules compute them.
// Always inlined: with a code known when compiled, the switch folds away.
__attribute__((always_inline)) inline tformulevertaling::teinde
tformulevertaling::twee(std::uint8_t code, long double l, long double r, long double& x)
{
    switch (code) {
    case 128: x = l - r; break;
    case 129: x = l + r; break;
    case 130: x = l * r; break;
    case 131: x = l / r; break; // a fault is a value that is not finite
    case 162: x = l == r; break;
    case 164: x = l > r; break;
    case 165: x = l < r; break;
    case 172: x = l <= r; break;
    case 173: x = l >= r; break;
    case 174: x = l != r; break;
    case 166: x = (l == 0 || r == 0) ? 0 : 1; break;
    case 167: x = (l != 0 || r != 0) ? 1 : 0; break;
    default:
        try {
            if (!formulebewerking::twee(code, l, r, x))
                return teinde::stop;
        } catch (const std::exception&) {
            return teinde::fout;
        }
        break;
    }
    return std::isfinite(x) ? teinde::klaar : teinde::fout;
}

__attribute__((always_inline)) inline tformulevertaling::teinde tformulevertaling::een(std::uint8_t code, long double t,
                                                                                       long double& x)
{
    switch (code) {
    case 137: x = std::fabs(t); break;
    case 149: x = std::log(t); break;
    case 151: x = std::sqrt(t); break;
    case 152: x = t * t; break;
    case 158: x = -t; break;
    default:
        try {
            if (!formulebewerking::een(code, t, x))
                return teinde::stop;
        } catch (const std::exception&) {
            return teinde::fout;
        }
        break;
    }
    return std::isfinite(x) ? teinde::klaar : teinde::fout;
}

inline tformulevertaling::teinde tformulevertaling::lees(const tvariabele& v, const std::uint8_t* record,
                                                         int recordlengte, const tpersoon* persoon, tgegrecord& waarde,
                                                         const tsetup& dataset, long double& x)
{
    if (record && v.soort == soortNumber) {
        if (v.positie < 1 || v.positie - 1 + 10 > recordlengte)
            return teinde::fout;
        x = waarde.reeelwaarde = decodeExtendedAt(record + (v.positie - 1));
    } else if (record && (v.soort == soortInteger || v.soort == soortLabel)) {
        if (v.positie < 1 || v.positie - 1 + 4 > recordlengte)
            return teinde::fout;
        const std::int32_t i = waarde.intwaarde = leesint(record + (v.positie - 1));
        x = i == ontbrekendint ? ongedefinieerd : static_cast<long double>(i);
    } else {
        // No case, or a text or a set: the data set fills the scratch value as ever.
        dataset.geefwaarde(v, persoon, waarde);
        x = ongedefinieerd;
        if (v.soort == soortNumber)
            x = waarde.reeelwaarde;
        else if ((v.soort == soortInteger || v.soort == soortLabel) && waarde.intwaarde != ontbrekendint)
            x = waarde.intwaarde;
    }
    return teinde::klaar;
}

// One run. The top of the stack stays in t, out of memory, and the values below it in s; n
// counts them all.
tformulevertaling::teinde tformulevertaling::voeruit(const tconstantentabel& constanten, long double recordnummer,
                                                     const tpersoon* persoon, tgegrecord& waarde, const tsetup& dataset,
                                                     long double& uitkomst) const
{
    long double s[stapelgrootte];
    long double t = 0;
    int n = 0;
    const std::uint8_t* record = persoon ? persoon->record().data() : nullptr;
    const int recordlengte = persoon ? persoon->recordlengte() : 0;
    const tinstructie* const begin = programma_.data();
    const tinstructie* in = begin;
    // x is pushed, or, fused, taken at once as the right operand of the operation after it.
    // Inlined in every case so that no value waits in memory at a join.
    const auto neem = [&](long double x) __attribute__((always_inline))->teinde
    {
        if (n >= stapelgrootte || !std::isfinite(x))
            return teinde::fout;
        if (in->samen != 0) {
            if (n < 1)
                return teinde::fout;
            const long double l = t;
            if (--n > 0)
                t = s[n - 1];
            if (l == ongedefinieerd || x == ongedefinieerd)
                return teinde::stop;
            const long double r = x;
            const teinde e = twee(in->samen, l, r, x);
            if (e != teinde::klaar)
                return e;
        }
        if (n > 0)
            s[n - 1] = t;
        t = x;
        ++n;
        in = begin + in->volgende;
        return teinde::klaar;
    };
    for (;;) {
        teinde e;
        switch (in->op) {
        case top::einde:
            if (n <= 0)
                return teinde::fout;
            uitkomst = n == 1 ? t : s[0];
            return teinde::klaar;
        case top::constante: e = neem(constanten[in->code]); break;
        case top::recordnummer: e = neem(recordnummer); break;
        case top::e: e = neem(std::numbers::e_v<long double>); break;
        case top::fout: return teinde::fout;
        case top::variabele: {
            long double x;
            e = lees(*in->var, record, recordlengte, persoon, waarde, dataset, x);
            if (e == teinde::klaar)
                e = neem(x);
            break;
        }
        case top::als: {
            if (n <= 0)
                return teinde::fout;
            const long double x = t;
            if (--n > 0)
                t = s[n - 1];
            if (x == ongedefinieerd)
                return teinde::stop;
            in = begin + (x == 0 ? in->sprong : in->volgende);
            continue;
        }
        case top::sprong: in = begin + in->sprong; continue;
        case top::twee: {
            if (n < 2)
                return teinde::fout;
            const long double r = t;
            const long double l = s[n - 2];
            n -= 2;
            if (n > 0)
                t = s[n - 1];
            if (l == ongedefinieerd || r == ongedefinieerd)
                return teinde::stop;
            long double x;
            e = twee(in->code, l, r, x);
            if (e == teinde::klaar)
                e = neem(x);
            break;
        }
        case top::een: {
            if (n <= 0)
                return teinde::fout;
            if (t == ongedefinieerd)
                return teinde::stop;
            long double x;
            e = een(in->code, t, x);
            if (e != teinde::klaar)
                return e;
            t = x;
            in = begin + in->volgende;
            continue;
        }
        }
        if (e != teinde::klaar)
            return e;
    }
}

long double tformulevertaling::evalueer(const tconstantentabel& constanten, bool& ok, long double recordnummer,
                                        const tpersoon* persoon, tgegrecord& waarde, const tsetup& dataset) const
{
    ok = true;
    long double uitkomst = ongedefinieerd;
    teinde einde;
    try {
        einde = voeruit(constanten, recordnummer, persoon, waarde, dataset, uitkomst);
    } catch (const std::exception&) {
        einde = teinde::fout;
    }
    if (einde == teinde::stop)
        ok = false;
    return einde == teinde::klaar ? uitkomst : ongedefinieerd;
}

// The cases that stand at one instruction are gathered in order from the lanes, each
// instruction runs over them, and each moves on to its next instruction; jumps going forward
// only, one walk through the instructions in order takes every case to its end. Without a
// condition all cases go one way, and the gathered list only loses the cases that end. Values
// that are only moved are copied as bytes: an extended load or store costs more than the
// arithmetic.
void tformulevertaling::tsommen::tel(const long double* x, const bool* ok, int n)
{
    for (int i = 0; i < n; ++i)
        if (ok[i] && x[i] != ongedefinieerd) {
            ++aantal;
            som += x[i];
            if (kwadraat)
                kwadraten += x[i] * x[i];
        }
}

bool tformulevertaling::evalueerblok(const tconstantentabel& constanten, const tpersoon* const* personen,
                                     const int* indices, int n, const tsetup& dataset, long double* uitkomst, bool* ok,
                                     twerkblok& werk, const tkolom* const* kolommen, tsommen* sommen) const
{
    // One way through, every case that computes ends at one place, in the order of the cases.
    const bool optellen = sommen && !vertakt_;
    bool opgeteld = false;
    constexpr std::uint16_t weg = std::numeric_limits<std::uint16_t>::max();
    constexpr std::size_t B = blokgrootte;
    static constexpr long double ontbreekt = ongedefinieerd;
    werk.stapel.resize(static_cast<std::size_t>(diepst_ + 1) * B);
    werk.waar.assign(static_cast<std::size_t>(n), 0);
    werk.actief.resize(static_cast<std::size_t>(n));
    // A code that reads no variable, or reads columns, leaves the cases unread.
    for (int l = 0; l < n && !variabelen_.empty() && !kolommen; ++l) {
        const trecordbytes r = personen[l]->record();
        werk.record[l] = r.data();
        werk.recordlengte[l] = static_cast<int>(r.size());
    }
    long double* const stapel = werk.stapel.data();
    std::uint16_t* const waar = werk.waar.data();
    std::uint16_t* const actief = werk.actief.data();
    if (vertakt_)
        werk.wachtend.assign(programma_.size(), 0);
    std::uint16_t* const wachtend = werk.wachtend.data();
    if (vertakt_)
        wachtend[0] = static_cast<std::uint16_t>(n);
    // Where the last instruction sent all the cases it kept, and how many: when they are all
    // that stand at the next one, the list needs no gathering.
    std::size_t vorigdoel = 0;
    int vorigaantal = n;
    int bezig = n;
    const auto eind = [&](int l, teinde e) {
        std::memcpy(&uitkomst[l], &ontbreekt, sizeof(long double));
        ok[l] = e != teinde::stop;
        waar[l] = weg;
        --bezig;
    };
    int m = n;
    for (int l = 0; l < n; ++l)
        actief[l] = static_cast<std::uint16_t>(l);
    const auto allemaal = [&](teinde e) {
        for (int i = 0; i < m; ++i)
            eind(actief[i], e);
    };
    // x := op(a) over the cases gathered, into a's row; each common code gets a loop of its own,
    // with the same values as een gives.
    // The lanes and the count in locals: the compiler cannot see that the stores into the rows
    // leave them alone, and would read them again for every case.
    using L = long double;
    const auto eenover = [&](std::uint8_t code, L* boven, std::uint16_t volgende) {
        const auto met = [&](auto c) {
            const int aantal = m;
            const std::uint16_t* const lanen = actief;
            std::uint16_t* const naar = waar;
            for (int i = 0; i < aantal; ++i) {
                const int l = lanen[i];
                if (isontbrekend(boven[l])) {
                    eind(l, teinde::stop);
                    continue;
                }
                long double x;
                const teinde e = een(c.code(), boven[l], x);
                if (e == teinde::klaar) {
                    boven[l] = x;
                    naar[l] = volgende;
                } else {
                    eind(l, e);
                }
            }
        };
        switch (code) {
        case 149: met(tcode<149>{}); break;
        case 151: met(tcode<151>{}); break;
        case 158: met(tcode<158>{}); break;
        default: met(tvrij{code}); break;
        }
    };
    // Where a two-operand operation's value goes: to its row of the stack; straight into the
    // outcome when the code ends with it; or straight into the condition right after it, which
    // then needs no pass of its own. A "^2" right after it is taken on in the same pass.
    enum class tdoel : std::uint8_t { rij, uitkomst, als, som };
    struct tstap {
        L* uit = nullptr;
        tdoel doel = tdoel::rij;
        bool kwadraat = false;
        std::uint8_t logica = 0;
        const L* links = nullptr;
        std::uint16_t volgende = 0;
        const tinstructie* als = nullptr;
    };
    const auto bestemming = [&](std::uint8_t code, int r, std::uint16_t q) {
        tstap s;
        const tinstructie* k = &programma_[q];
        if (isvergelijkend(code) && k->op == top::twee && (k->code == 166 || k->code == 167) && k->voorgangers == 1 &&
            diepte_[q] == r + 1 && r >= 1) {
            // A 1 or 0 that goes into AND or OR with the value below it.
            s.logica = k->code;
            s.links = stapel + static_cast<std::size_t>(r - 1) * B;
            --r;
            q = k->volgende;
            k = &programma_[q];
        }
        s.uit = stapel + static_cast<std::size_t>(r) * B;
        if (k->kwadraatbaar && constanten[k->code] == 2) {
            s.kwadraat = true;
            q = k->volgende;
            k = &programma_[q];
        }
        s.volgende = q;
        if (k->op == top::als && k->voorgangers == 1) {
            s.doel = tdoel::als;
            s.als = k;
        } else if (const tinstructie* e = r == 0 ? na(q) : nullptr; e && e->op == top::einde) {
            // A 1 or 0 is added up after the pass: sums held through its loop would crowd out
            // the registers its operands need.
            s.doel = optellen && !isvergelijkend(code) ? tdoel::som : tdoel::uitkomst;
        }
        return s;
    };
    // The operands: a row of the stack, a constant (finite, not missing), or a variable's column
    // read where it stands rather than copied into a row first.
    struct trij {
        const L* w;
        bool mist(int l) const { return isontbrekend(w[l]); }
        L waarde(int l) const { return w[l]; }
    };
    struct tvast {
        L c;
        bool mist(int) const { return false; }
        L waarde(int) const { return c; }
    };
    struct tgetallen {
        const std::uint8_t* g;
        const int* ix;
        const std::uint8_t* plek(int l) const { return g + 10 * static_cast<std::size_t>(ix[l]); }
        bool mist(int l) const { return isontbrekendop(plek(l)); }
        L waarde(int l) const { return leesextended(plek(l)); }
    };
    struct tgehelen {
        const std::int32_t* g;
        const int* ix;
        bool mist(int l) const { return g[ix[l]] == ontbrekendint; }
        L waarde(int l) const { return g[ix[l]]; }
    };
    // Sums held through the loop only where it adds up: elsewhere they would crowd out the
    // registers the operands need.
    const auto stapmet = [&](auto optel, auto code, const auto links, const auto rechts, const tstap& s) {
        constexpr bool O = decltype(optel)::value;
        using C = decltype(code);
        const int aantal = m;
        const std::uint16_t* const lanen = actief;
        std::uint16_t* const naar = waar;
        // All in locals, which the stores cannot change.
        L* const uit = s.doel == tdoel::uitkomst ? uitkomst : s.uit;
        const tdoel naardoel = s.doel;
        const bool kwadraat = s.kwadraat;
        const std::uint8_t logica = s.logica;
        const L* const logicalinks = s.links;
        const std::uint16_t volgende = s.volgende;
        const std::uint16_t ja = s.als ? s.als->volgende : s.volgende;
        const std::uint16_t nee = s.als ? s.als->sprong : s.volgende;
        bool* const oks = ok;
        int af = 0;
        // Added to in locals, from where the sums stand, in the order of the cases.
        L som = 0, kwadraten = 0;
        if constexpr (O) {
            som = sommen->som;
            kwadraten = sommen->kwadraten;
        }
        std::int32_t geteld = 0;
        const bool metkwadraten = O && sommen->kwadraat;
        const auto tel = [&](int l, L x) __attribute__((always_inline))
        {
            if (x != ongedefinieerd) {
                ++geteld;
                som += x;
                if (metkwadraten)
                    kwadraten += x * x;
            }
            naar[l] = weg;
            ++af;
        };
        int onwaar = 0, waarheid = 0;
        for (int i = 0; i < aantal; ++i) {
            const int l = lanen[i];
            if (links.mist(l) | rechts.mist(l)) {
                eind(l, teinde::stop);
                continue;
            }
            const L a = links.waarde(l), b = rechts.waarde(l);
            if constexpr (C::vergelijkend) {
                // 0 or 1, whose square is itself.
                bool w = C::waarheid(a, b);
                if (logica != 0) {
                    if (isontbrekend(logicalinks[l])) {
                        eind(l, teinde::stop);
                        continue;
                    }
                    const bool v = logicalinks[l] != 0;
                    w = logica == 166 ? v & w : v | w;
                }
                if (naardoel == tdoel::als) {
                    naar[l] = w ? ja : nee;
                    waarheid += w;
                    onwaar += !w;
                    continue;
                }
                // The bytes of 1 or 0, made without a branch on a value that goes either way.
                const std::uint64_t mantisse = std::uint64_t{w} << 63;
                const auto exponent = static_cast<std::uint16_t>(0x3fff * w);
                std::memcpy(&uit[l], &mantisse, 8);
                std::memcpy(reinterpret_cast<char*>(&uit[l]) + 8, &exponent, 2);
            } else {
                L x;
                teinde e;
                if (code.code() == 132 && b == 2) {
                    // The square as formulemacht's repeated squaring computes it (1 * (a * a)),
                    // its overflow the missing value; other powers as ever.
                    x = a * a;
                    if (!std::isfinite(x))
                        x = ongedefinieerd;
                    e = teinde::klaar;
                } else {
                    e = twee(code.code(), a, b, x);
                }
                if (e != teinde::klaar) {
                    eind(l, e);
                    continue;
                }
                if (kwadraat) {
                    if (x == ongedefinieerd) {
                        eind(l, teinde::stop);
                        continue;
                    }
                    x = x * x;
                    if (!std::isfinite(x))
                        x = ongedefinieerd;
                }
                if constexpr (O) {
                    tel(l, x);
                    continue;
                }
                if (naardoel == tdoel::als) {
                    if (x == ongedefinieerd) {
                        eind(l, teinde::stop);
                        continue;
                    }
                    const bool nul = x == 0;
                    naar[l] = nul ? nee : ja;
                    onwaar += nul;
                    waarheid += !nul;
                    continue;
                }
                uit[l] = x;
            }
            if (naardoel == tdoel::uitkomst) {
                oks[l] = true;
                naar[l] = weg;
                ++af;
            } else {
                naar[l] = volgende;
            }
        }
        bezig -= af;
        if constexpr (O) {
            sommen->som = som;
            sommen->kwadraten = kwadraten;
            sommen->aantal += geteld;
            opgeteld = true;
        }
        if (naardoel == tdoel::als) {
            wachtend[nee] = static_cast<std::uint16_t>(wachtend[nee] + onwaar);
            wachtend[ja] = static_cast<std::uint16_t>(wachtend[ja] + waarheid);
        }
    };
    const auto stap = [&](auto code, const auto links, const auto rechts, const tstap& s) {
        if (s.doel == tdoel::som)
            stapmet(std::true_type{}, code, links, rechts, s);
        else
            stapmet(std::false_type{}, code, links, rechts, s);
    };
    const auto voeruitstap = [&](std::uint8_t code, const auto links, const auto rechts, const tstap& s) {
        const auto met = [&](auto c) { stap(c, links, rechts, s); };
        switch (code) {
        case 128: met(tcode<128>{}); break;
        case 129: met(tcode<129>{}); break;
        case 130: met(tcode<130>{}); break;
        case 131: met(tcode<131>{}); break;
        case 132: met(tcode<132>{}); break;
        case 162: met(tcode<162>{}); break;
        case 164: met(tcode<164>{}); break;
        case 165: met(tcode<165>{}); break;
        case 172: met(tcode<172>{}); break;
        case 173: met(tcode<173>{}); break;
        case 174: met(tcode<174>{}); break;
        case 166: met(tcode<166>{}); break;
        case 167: met(tcode<167>{}); break;
        default: met(tvrij{code}); break;
        }
    };
    // f over the value of a leaf that needs no row (a constant, a variable with a column), or
    // false where it needs one. A constant that is not finite ends every case as its push
    // would; one that is missing, as the operation would.
    const auto metblad = [&](const tinstructie& blad, auto f) {
        if (blad.op == top::constante || blad.op == top::e) {
            const L c = blad.op == top::constante ? constanten[blad.code] : std::numbers::e_v<L>;
            if (!std::isfinite(c))
                allemaal(teinde::fout);
            else if (isontbrekend(c))
                allemaal(teinde::stop);
            else
                f(tvast{c});
            return true;
        }
        if (blad.op != top::variabele || !kolommen)
            return false;
        const tkolom& k = *kolommen[blad.varnummer];
        if (k.soort == soortNumber)
            f(tgetallen{k.getallen.data(), indices});
        else
            f(tgehelen{k.gehelen.data(), indices});
        return true;
    };
    for (std::size_t p = 0; p < programma_.size() && bezig > 0; ++p) {
        const int d = diepte_[p];
        if (d < 0)
            continue;
        if (vertakt_) {
            if (wachtend[p] == 0)
                continue;
            if (vorigdoel == p && vorigaantal == wachtend[p]) {
                m = vorigaantal;
            } else {
                // Without a branch: after a condition the cases go either way at random.
                m = 0;
                for (int l = 0; l < n; ++l) {
                    actief[m] = static_cast<std::uint16_t>(l);
                    m += waar[l] == p;
                }
            }
        }
        const tinstructie& in = programma_[p];
        const int voor = bezig;
        // Where the cases that go on from here all go, if they go one way.
        bool eenweg = in.op != top::als && in.op != top::einde && in.op != top::fout;
        std::uint16_t doel = in.op == top::sprong ? in.sprong : in.volgende;
        const auto gaat = [&](const tstap& s) {
            doel = s.volgende;
            eenweg = s.doel == tdoel::rij;
        };
        // The row of the stack the next push goes to; the rows below it hold the values.
        long double* const rij = stapel + static_cast<std::size_t>(d) * B;
        switch (in.op) {
        case top::einde:
            if (d <= 0) {
                allemaal(teinde::fout);
                break;
            }
            for (int i = 0; i < m; ++i) {
                const int l = actief[i];
                std::memcpy(&uitkomst[l], &stapel[l], sizeof(long double));
                ok[l] = true;
                waar[l] = weg;
            }
            bezig -= m;
            break;
        case top::fout: allemaal(teinde::fout); break;
        case top::constante:
        case top::recordnummer:
        case top::e:
        case top::variabele: {
            if (d >= stapelgrootte || (in.samen != 0 && d < 1)) {
                allemaal(teinde::fout);
                break;
            }
            if (in.paar != 0 && kolommen) {
                // This column and the leaf after it go into their operation at once.
                const tinstructie& q = programma_[in.paar];
                const tstap s = bestemming(q.samen, d, q.volgende);
                const auto metlinks = [&](const auto links) {
                    metblad(q, [&](const auto rechts) { voeruitstap(q.samen, links, rechts, s); });
                };
                const tkolom& kolom = *kolommen[in.varnummer];
                if (kolom.soort == soortNumber)
                    metlinks(tgetallen{kolom.getallen.data(), indices});
                else
                    metlinks(tgehelen{kolom.gehelen.data(), indices});
                gaat(s);
                break;
            }
            if (in.samen != 0) {
                const tstap s = bestemming(in.samen, d - 1, in.volgende);
                if (metblad(in, [&](const auto rechts) { voeruitstap(in.samen, trij{rij - B}, rechts, s); })) {
                    gaat(s);
                    break;
                }
            }
            // The values go to the free row first, then stay on the stack or go into the
            // operation; a case whose value is not finite ends here. A value the code ends with
            // goes straight into the outcome.
            const tinstructie* const daarna = in.samen == 0 && d == 0 ? na(in.volgende) : nullptr;
            const bool klaar = daarna && daarna->op == top::einde;
            long double* const bij = klaar ? uitkomst : rij;
            int k = 0;
            if (in.op == top::variabele && kolommen) {
                // A column holds every value finite and as the record reads it.
                const tkolom& kolom = *kolommen[in.varnummer];
                if (kolom.soort == soortNumber) {
                    const std::uint8_t* const getallen = kolom.getallen.data();
                    for (int i = 0; i < m; ++i) {
                        const int l = actief[i];
                        std::memcpy(&bij[l], getallen + 10 * static_cast<std::size_t>(indices[l]), 10);
                    }
                } else {
                    const std::int32_t* const gehelen = kolom.gehelen.data();
                    for (int i = 0; i < m; ++i) {
                        const int l = actief[i];
                        const std::int32_t g = gehelen[indices[l]];
                        if (g == ontbrekendint)
                            std::memcpy(&bij[l], &ontbreekt, sizeof(long double));
                        else
                            bij[l] = g;
                    }
                }
                k = m;
            } else if (in.op == top::variabele) {
                const tvariabele& v = *in.var;
                const int plek = v.positie - 1;
                const bool getal = v.soort == soortNumber, geheel = v.soort == soortInteger || v.soort == soortLabel;
                for (int i = 0; i < m; ++i) {
                    const int l = actief[i];
                    const std::uint8_t* const record = werk.record[l];
                    if (getal && record && v.positie >= 1 && plek + 10 <= werk.recordlengte[l]) {
                        const std::uint8_t* const b = record + plek;
                        if (extendedIsNative(b)) {
                            std::memcpy(&bij[l], b, 10);
                            actief[k++] = static_cast<std::uint16_t>(l);
                            continue;
                        }
                    } else if (geheel && record && v.positie >= 1 && plek + 4 <= werk.recordlengte[l]) {
                        const std::int32_t g = leesint(record + plek);
                        if (g == ontbrekendint)
                            std::memcpy(&bij[l], &ontbreekt, sizeof(long double));
                        else
                            bij[l] = g;
                        actief[k++] = static_cast<std::uint16_t>(l);
                        continue;
                    }
                    teinde e;
                    try {
                        e = lees(v, record, werk.recordlengte[l], personen[l], werk.waarde, dataset, bij[l]);
                    } catch (const std::exception&) {
                        e = teinde::fout;
                    }
                    if (e == teinde::klaar && !std::isfinite(bij[l]))
                        e = teinde::fout;
                    if (e != teinde::klaar)
                        eind(l, e);
                    else
                        actief[k++] = static_cast<std::uint16_t>(l);
                }
            } else if (in.op == top::recordnummer) {
                for (int i = 0; i < m; ++i)
                    bij[actief[i]] = indices[actief[i]] + 1.0L;
                k = m;
            } else {
                const long double c = in.op == top::constante ? constanten[in.code] : std::numbers::e_v<long double>;
                if (!std::isfinite(c)) {
                    allemaal(teinde::fout);
                    break;
                }
                for (int i = 0; i < m; ++i)
                    std::memcpy(&bij[actief[i]], &c, sizeof(long double));
                k = m;
            }
            m = k;
            if (klaar) {
                for (int i = 0; i < m; ++i) {
                    ok[actief[i]] = true;
                    waar[actief[i]] = weg;
                }
                bezig -= m;
                eenweg = false;
                break;
            }
            if (in.samen == 0) {
                for (int i = 0; i < m; ++i)
                    waar[actief[i]] = in.volgende;
                break;
            }
            const tstap s = bestemming(in.samen, d - 1, in.volgende);
            voeruitstap(in.samen, trij{rij - B}, trij{rij}, s);
            gaat(s);
            break;
        }
        case top::als: {
            if (d <= 0) {
                allemaal(teinde::fout);
                break;
            }
            const long double* const boven = rij - B;
            int onwaar = 0, waarheid = 0;
            for (int i = 0; i < m; ++i) {
                const int l = actief[i];
                if (isontbrekend(boven[l])) {
                    eind(l, teinde::stop);
                } else {
                    const bool nul = boven[l] == 0;
                    waar[l] = nul ? in.sprong : in.volgende;
                    onwaar += nul;
                    waarheid += !nul;
                }
            }
            wachtend[in.sprong] = static_cast<std::uint16_t>(wachtend[in.sprong] + onwaar);
            wachtend[in.volgende] = static_cast<std::uint16_t>(wachtend[in.volgende] + waarheid);
            break;
        }
        case top::sprong:
            for (int i = 0; i < m; ++i)
                waar[actief[i]] = in.sprong;
            break;
        case top::twee: {
            if (d < 2) {
                allemaal(teinde::fout);
                break;
            }
            const tstap s = bestemming(in.code, d - 2, in.volgende);
            voeruitstap(in.code, trij{rij - 2 * B}, trij{rij - B}, s);
            gaat(s);
            break;
        }
        case top::een: {
            if (d <= 0) {
                allemaal(teinde::fout);
                break;
            }
            eenover(in.code, rij - B, in.volgende);
            break;
        }
        }
        // The list goes on to the next instruction, less the cases that ended; after a condition
        // it is gathered again.
        if (bezig == 0) {
            m = 0;
        } else if ((!vertakt_ || eenweg) && bezig != voor) {
            int k = 0;
            for (int i = 0; i < m; ++i)
                if (waar[actief[i]] != weg)
                    actief[k++] = actief[i];
            m = k;
        }
        if (vertakt_) {
            vorigdoel = eenweg ? doel : 0;
            vorigaantal = eenweg ? m : 0;
            if (eenweg)
                wachtend[vorigdoel] = static_cast<std::uint16_t>(wachtend[vorigdoel] + m);
        } else if (eenweg) {
            // One way through: what a pass took on is not run again.
            p = doel - 1u;
        }
    }
    // Where the values went into the outcome after all, they are added from there.
    if (optellen && !opgeteld)
        sommen->tel(uitkomst, ok, n);
    return optellen;
}

const tformulevertaling* vertaling(const tformulecode& code, const tsetup& dataset)
{
    struct tplek {
        tformulecode code;
        const tsetup* dataset = nullptr;
        std::unique_ptr<tformulevertaling> vertaling;
        std::uint64_t gebruikt = 0;
    };
    thread_local std::array<tplek, 4> plekken;
    thread_local std::uint64_t klok = 0;
    ++klok;
    tplek* oudste = &plekken[0];
    for (tplek& p : plekken) {
        if (p.vertaling && p.dataset == &dataset && p.code == code) {
            if (!p.vertaling->geldigvoor(dataset))
                break;
            p.gebruikt = klok;
            return p.vertaling->bruikbaar() ? p.vertaling.get() : nullptr;
        }
        if (p.gebruikt < oudste->gebruikt)
            oudste = &p;
    }
    // A stale entry of this code is replaced in place; otherwise the least recently used goes.
    tplek* plek = oudste;
    for (tplek& p : plekken)
        if (p.vertaling && p.dataset == &dataset && p.code == code)
            plek = &p;
    plek->code = code;
    plek->dataset = &dataset;
    plek->vertaling = std::make_unique<tformulevertaling>(code, dataset);
    plek->gebruikt = klok;
    return plek->vertaling->bruikbaar() ? plek->vertaling.get() : nullptr;
}

} // namespace pm
