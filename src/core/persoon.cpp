#include "core/persoon.h"

#include "core/errors.h"
#include "core/streamfields.h"
#include "core/variabele.h"
#include "platform/extended80.h"

#include <algorithm>
#include <cstring>

namespace pm {

namespace {
int grootte(const tvariabele& v) { return waardegrootte[static_cast<std::size_t>(soortindex(v.soort))]; }

bool istekst(const tvariabele& v) { return v.soort == soortText || v.soort == soortMemo; }

std::uint32_t leesword(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void schrijfword(std::uint8_t* p, std::uint32_t w)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(w >> (8 * i));
}
} // namespace

tpersoon::tpersoon(const tvarlist& lijst) : lijst_(&lijst)
{
    if (lijst.recordlengte < 1 || lijst.recordlengte > maxrecordpositie + 1)
        throw RangeError();
    record_.assign(static_cast<std::size_t>(lijst.recordlengte), 0);
}

std::unique_ptr<tpersoon> tpersoon::createcopy(const tpersoon& bron)
{
    auto p = createrecordcopy(bron);
    p->geselecteerd = 0;
    p->werkwaarde1 = bron.werkwaarde1;
    p->werkwaarde2 = bron.werkwaarde2;
    return p;
}

std::unique_ptr<tpersoon> tpersoon::createrecordcopy(const tpersoon& bron)
{
    auto p = std::make_unique<tpersoon>(*bron.lijst_);
    p->record_ = bron.record_;
    // The handles in the copied bytes then name the same texts (QString shares them until written).
    p->teksten_ = bron.teksten_;
    return p;
}

std::unique_ptr<tpersoon> tpersoon::load(BinaryStream& s, const tvarlist& lijst)
{
    auto p = std::make_unique<tpersoon>(lijst);
    s.readBytes(reinterpret_cast<char*>(p->record_.data()), p->recordlengte());
    for (const tvariabele& v : lijst)
        if (istekst(v))
            schrijfword(p->slot(v, 4), 0); // what the file holds there means nothing
    for (const tvariabele& v : lijst)
        if (istekst(v))
            p->zettekst(v, leespchar(s).value_or(QString()));
    return p;
}

void tpersoon::store(BinaryStream& s) const
{
    // Reused between cases: a save writes every case through it.
    thread_local std::vector<std::uint8_t> bytes;
    bytes.assign(record_.begin(), record_.end());
    for (const tvariabele& v : *lijst_)
        if (istekst(v))
            schrijfword(bytes.data() + (slot(v, 4) - record_.data()), 0);
    s.writeBytes(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    for (const tvariabele& v : *lijst_) {
        if (!istekst(v))
            continue;
        const QString t = tekst(v);
        schrijfpchar(s, t.isEmpty() ? std::nullopt : std::optional<QString>(t));
    }
}

std::uint8_t* tpersoon::slot(const tvariabele& v, int n)
{
    return const_cast<std::uint8_t*>(std::as_const(*this).slot(v, n));
}

const std::uint8_t* tpersoon::slot(const tvariabele& v, int n) const
{
    if (v.positie < 1 || v.positie - 1 + n > recordlengte())
        throw RangeError();
    return record_.data() + (v.positie - 1);
}

long double tpersoon::reeel(const tvariabele& v) const
{
    Extended80Bytes b;
    std::memcpy(b.data(), slot(v, 10), 10);
    return decodeExtended(b);
}

void tpersoon::zetreeel(const tvariabele& v, long double x)
{
    const Extended80Bytes b = encodeExtended(x);
    std::memcpy(slot(v, 10), b.data(), 10);
}

std::int32_t tpersoon::geheel(const tvariabele& v) const { return static_cast<std::int32_t>(leesword(slot(v, 4))); }

void tpersoon::zetgeheel(const tvariabele& v, std::int32_t x) { schrijfword(slot(v, 4), static_cast<std::uint32_t>(x)); }

tset tpersoon::set(const tvariabele& v) const
{
    const std::uint8_t* p = slot(v, 8);
    tset t;
    t.woorden = {leesword(p), leesword(p + 4)};
    return t;
}

void tpersoon::zetset(const tvariabele& v, const tset& x)
{
    std::uint8_t* p = slot(v, 8);
    schrijfword(p, x.woorden[0]);
    schrijfword(p + 4, x.woorden[1]);
}

std::uint32_t tpersoon::handle(const tvariabele& v) const
{
    const std::uint32_t k = leesword(slot(v, 4));
    return k <= teksten_.size() ? k : 0;
}

QString tpersoon::tekst(const tvariabele& v) const
{
    const std::uint32_t k = handle(v);
    return k == 0 ? QString() : teksten_[k - 1];
}

void tpersoon::zettekst(const tvariabele& v, const QString& t)
{
    std::uint32_t k = handle(v);
    if (k != 0)
        teksten_[k - 1].clear();
    if (t.isEmpty()) {
        schrijfword(slot(v, 4), 0);
        return;
    }
    if (k == 0) {
        const auto vrij = std::find_if(teksten_.begin(), teksten_.end(), [](const QString& x) { return x.isEmpty(); });
        k = static_cast<std::uint32_t>(vrij - teksten_.begin()) + 1;
        if (vrij == teksten_.end())
            teksten_.emplace_back();
    }
    teksten_[k - 1] = t.left(maxtekstlengte);
    schrijfword(slot(v, 4), k);
}

void tpersoon::kopieerbytes(const tvariabele& v, const tpersoon& bron, const tvariabele& bronvar)
{
    const int n = grootte(v);
    if (n != grootte(bronvar))
        throw RangeError();
    std::memcpy(slot(v, n), bron.slot(bronvar, n), static_cast<std::size_t>(n));
}

std::unique_ptr<tpersoon> maakleegrecord(const tvarlist& lijst)
{
    auto p = std::make_unique<tpersoon>(lijst);
    for (const tvariabele& v : lijst) {
        if (v.soort == soortNumber)
            p->zetreeel(v, ontbrekendreeel);
        else if (v.soort == soortInteger || v.soort == soortLabel)
            p->zetgeheel(v, ontbrekendint);
    }
    return p;
}

std::unique_ptr<tpersoon> tppnlist::nieuwitem() const
{
    if (!leegpersoon)
        throw RangeError();
    return tpersoon::createrecordcopy(*leegpersoon);
}

std::unique_ptr<tppnlist> tppnlist::load(BinaryStream& s, const tvarlist& lijst)
{
    auto personen = std::make_unique<tppnlist>();
    const std::int32_t n = s.readI32();
    if (n <= 0)
        return personen;
    if (n > s.bytesLeft() / std::max<std::int32_t>(1, lijst.recordlengte))
        throw StreamError("Stream read error");
    personen->reserve(n);
    for (std::int32_t i = 0; i < n; ++i)
        personen->Add(tpersoon::load(s, lijst));
    return personen;
}

void tppnlist::store(BinaryStream& s) const
{
    s.writeI32(Count());
    for (const tpersoon& p : *this)
        p.store(s);
}

bool zelfdeindeling(const tvarlist& a, const tvarlist& b)
{
    if (a.Count() != b.Count() || a.recordlengte != b.recordlengte) return false;
    for (int i = 0; i < a.Count(); ++i)
        if (a[i].soort != b[i].soort || a[i].positie != b[i].positie) return false;
    return true;
}

void tppnlist::verwijsnaar(const tvarlist& lijst)
{
    for (const tpersoon& p : *this)
        if (!zelfdeindeling(p.lijst(), lijst) || p.recordlengte() != lijst.recordlengte) throw RangeError();
    if (leegpersoon && !zelfdeindeling(leegpersoon->lijst(), lijst)) throw RangeError();
    for (tpersoon& p : *this) p.lijst_ = &lijst;
    if (leegpersoon) leegpersoon->lijst_ = &lijst;
}

} // namespace pm
