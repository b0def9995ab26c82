#include "maths/formulevertaling.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>

#include "core/variabele.h"
#include "core/vars.h"
#include "maths/formulebewerking.h"
#include "platform/extended80.h"

namespace pm {

namespace {

constexpr int stapelgrootte = 25; // the evaluator's

bool gedekt(std::uint8_t b)
{
    switch (b) {
    case 133: case 134: case 184: // their separators are counted
    case 230:                     // repetitions
    case 187: case 203: case 200: case 201: case 202: case 205: // random numbers
    case 210: case 221: case 223: case 224: case 226: case 227: case 231: case 232: case 233:
    case 234: case 235: case 236: case 237: case 241: case 242: // aggregates
        return false;
    default:
        return true;
    }
}

std::int32_t leesint(const std::uint8_t* p)
{
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                     std::uint32_t(p[3]) << 24);
}

long double leesreeel(const std::uint8_t* p)
{
    // A normal number's bytes are its value on this host; the rest goes through the codec.
    if constexpr (std::numeric_limits<long double>::digits == 64 && std::endian::native == std::endian::little) {
        const unsigned exponent = (p[8] | unsigned(p[9]) << 8) & 0x7FFF;
        if (exponent != 0 && exponent != 0x7FFF && (p[7] & 0x80) != 0) {
            long double x = 0;
            std::memcpy(&x, p, 10);
            return x;
        }
    }
    Extended80Bytes b;
    std::memcpy(b.data(), p, 10);
    return decodeExtended(b);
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
            case 163:
                in.op = top::e;
                break;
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

namespace {

// x := l code r for the codes a formula uses most, else as the shared rules compute it; false
// where the evaluation stops.
inline bool tweeop(std::uint8_t code, long double l, long double r, long double& x)
{
    switch (code) {
    case 128: x = l - r; return true;
    case 129: x = l + r; return true;
    case 130: x = l * r; return true;
    case 162: x = l == r; return true;
    case 164: x = l > r; return true;
    case 165: x = l < r; return true;
    case 172: x = l <= r; return true;
    case 173: x = l >= r; return true;
    case 174: x = l != r; return true;
    case 166: x = (l == 0 || r == 0) ? 0 : 1; return true;
    case 167: x = (l != 0 || r != 0) ? 1 : 0; return true;
    default: return formulebewerking::twee(code, l, r, x);
    }
}

} // namespace

// One run. The top of the stack stays in t, out of memory, and the values below it in s; n
// counts them all.
tformulevertaling::teinde tformulevertaling::voeruit(const tconstantentabel& constanten, long double recordnummer,
                                                     const tpersoon* persoon, tgegrecord& waarde,
                                                     const tsetup& dataset, long double& uitkomst) const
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
    const auto neem = [&](long double x) __attribute__((always_inline)) -> teinde {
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
            if (!tweeop(in->samen, l, r, x))
                return teinde::stop;
            if (!std::isfinite(x))
                return teinde::fout;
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
        case top::constante:
            e = neem(constanten[in->code]);
            break;
        case top::recordnummer:
            e = neem(recordnummer);
            break;
        case top::e:
            e = neem(std::numbers::e_v<long double>);
            break;
        case top::fout:
            return teinde::fout;
        case top::variabele: {
            const tvariabele& v = *in->var;
            long double x;
            if (record && v.soort == soortNumber) {
                if (v.positie < 1 || v.positie - 1 + 10 > recordlengte)
                    return teinde::fout;
                x = waarde.reeelwaarde = leesreeel(record + (v.positie - 1));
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
        case top::sprong:
            in = begin + in->sprong;
            continue;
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
            if (!tweeop(in->code, l, r, x))
                return teinde::stop;
            e = neem(x);
            break;
        }
        case top::een: {
            if (n <= 0)
                return teinde::fout;
            if (t == ongedefinieerd)
                return teinde::stop;
            long double x;
            if (!formulebewerking::een(in->code, t, x))
                return teinde::stop;
            if (!std::isfinite(x))
                return teinde::fout;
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
