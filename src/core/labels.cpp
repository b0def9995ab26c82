/*
 * Reads, writes, copies and queries two kinds of list: labels, which tie an integer to a text, and
 * options, which tie a one-character code to a text. Both are stored as a count followed by the
 * items. On reading, the shared leesversie decides whether texts are fixed fields or short texts,
 * so it must be set before a list is loaded; on writing, the caller decides by choosing store or
 * storeold. Each list can also turn its values or codes into a row of bounds closed by
 * ongedefinieerdint.
 */
#include "core/labels.h"

#include "core/fixedtext.h"
#include "core/snelsorteer.h"
#include "core/streamfields.h"
#include "platform/codepage.h"

namespace pm {

namespace {
// Bytes a text takes in the oldest layout. With the value or code in front, a label there is 4 +
// 31 = 35 bytes and an option 1 + 63 = 64; changing either width makes existing files unreadable.
constexpr int kLabelVeld = 31;
constexpr int kOptieVeld = 63;
constexpr int kMaxGrensItems = 1000;

bool oudelayout()
{
    return leesversie == -1;
}

// Refuses a count of items of at least minBytes each that the stream cannot hold.
void controleeraantal(BinaryStream& s, std::int32_t n, qint64 minBytes)
{
    // Dividing avoids the overflow that n * minBytes could give. With 80 bytes left and 8 per
    // item, 10 passes and 11 throws. Zero and negative counts pass, so callers deal with those
    // themselves.
    if (n > 0 && n > s.bytesLeft() / minBytes)
        throw StreamError("Stream read error");
}

// A character that has no byte in code page 1252 becomes a question mark, so it does not survive a
// save.
std::uint8_t codebyte(QChar c)
{
    const int b = encode1252(c);
    return static_cast<std::uint8_t>(b < 0 ? '?' : b);
}
} // namespace

std::unique_ptr<tlabelrec> tlabelrec::load(BinaryStream& s)
{
    auto label = std::make_unique<tlabelrec>();
    label->waarde = s.readI32();
    label->tekst = oudelayout() ? leesvasttekst(s, kLabelVeld) : leeskortetekst(s);
    return label;
}

void tlabelrec::store(BinaryStream& s) const
{
    s.writeI32(waarde);
    schrijfkortetekst(s, tekst);
}

void tlabelrec::storeold(BinaryStream& s) const
{
    s.writeI32(waarde);
    schrijfvasttekst(s, tekst, kLabelVeld);
}

// Only the value counts: a label without a value is empty even if it has a text. A position past
// the end is not empty, and isgeldig() calls it valid, so neither test objects to it. A negative
// index is not caught.
bool tlabellist::isleeg(int index) const
{
    if (index >= Count())
        return false;
    return (*this)[index].waarde == ongedefinieerdint;
}

bool tlabellist::isgeldig(int index) const
{
    if (index >= Count())
        return true;
    const tlabelrec& l = (*this)[index];
    return l.waarde != ongedefinieerdint && !l.tekst.isEmpty();
}

std::unique_ptr<tlabellist> tlabellist::createcopy(const tlabellist& bron)
{
    auto lijst = std::make_unique<tlabellist>();
    lijst->reserve(bron.Count());
    for (const tlabelrec& l : bron)
        lijst->Add(tlabelrec::createcopy(l));
    return lijst;
}

// A negative count reads as an empty list. The count is checked before reserve(), so a damaged
// file cannot ask for a huge block of memory: 1000 labels of at least 8 bytes with 3000 bytes left
// is a StreamError.
std::unique_ptr<tlabellist> tlabellist::load(BinaryStream& s)
{
    auto lijst = std::make_unique<tlabellist>();
    const std::int32_t n = std::max<std::int32_t>(0, s.readI32());
    controleeraantal(s, n, oudelayout() ? 4 + kLabelVeld : 8);
    lijst->reserve(n);
    for (std::int32_t i = 0; i < n; ++i)
        lijst->Add(tlabelrec::load(s));
    return lijst;
}

void tlabellist::store(BinaryStream& s) const
{
    s.writeI32(Count());
    for (const tlabelrec& l : *this)
        l.store(s);
}

void tlabellist::storeold(BinaryStream& s) const
{
    s.writeI32(Count());
    for (const tlabelrec& l : *this)
        l.storeold(s);
}

// Duplicates are not refused; geeflabel() then finds the one that comes first in the list.
tlabelrec& tlabellist::voegtoe(std::int32_t waarde, const QString& tekst)
{
    auto l = std::make_unique<tlabelrec>();
    l->waarde = waarde;
    l->tekst = tekst;
    return Add(std::move(l));
}

// A value without a label is shown as its number, so 7 gives "7". A label with an empty text does
// match and gives the empty text.
QString tlabellist::geeflabel(std::int32_t waarde) const
{
    for (const tlabelrec& l : *this)
        if (l.waarde == waarde)
            return l.tekst;
    return QString::number(waarde);
}

// Never less than 2, even for an empty list, whereas the option list starts from 0.
int tlabellist::maxlengte() const
{
    int m = 2;
    for (const tlabelrec& l : *this)
        m = std::max(m, static_cast<int>(l.tekst.size()));
    return m;
}

// Labels 1 yes and 2 no give "1 yes  2 no  ", with the two spaces after the last one as well.
QString tlabellist::geefall_tekst() const
{
    QString t;
    for (const tlabelrec& l : *this)
        t += QString::number(l.waarde) + ' ' + l.tekst + "  ";
    return t;
}

void tlabellist::vultitels(QStringList& titels) const
{
    titels.clear();
    for (const tlabelrec& l : *this)
        titels.append(l.tekst);
}

void tlabellist::sorteer()
{
    quicksortList(*this, [](const tlabelrec& l) { return l.waarde; });
}

// Values 1, 2 and 5 give 1, 2, 5, ongedefinieerdint; an empty list gives just the closing value.
// The list order is kept, so sorting is up to the caller. Items after the first 1000 are left out.
std::vector<long double> tlabellist::maakgrenzen() const
{
    const int n = std::min(Count(), kMaxGrensItems);
    std::vector<long double> grenzen;
    grenzen.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < n; ++i)
        grenzen.push_back((*this)[i].waarde);
    grenzen.push_back(ongedefinieerdint);
    return grenzen;
}

std::unique_ptr<tmultipunt> tmultipunt::load(BinaryStream& s)
{
    auto optie = std::make_unique<tmultipunt>();
    // The code is a single byte in both layouts; only the text differs.
    optie->code = decode1252(s.readU8());
    optie->tekst = oudelayout() ? leesvasttekst(s, kOptieVeld) : leeskortetekst(s);
    return optie;
}

void tmultipunt::store(BinaryStream& s) const
{
    s.writeU8(codebyte(code));
    schrijfkortetekst(s, tekst);
}

void tmultipunt::storeold(BinaryStream& s) const
{
    s.writeU8(codebyte(code));
    schrijfvasttekst(s, tekst, kOptieVeld);
}

// A space stands for no code. An option with a space and a text is neither empty nor valid. Unlike
// the label tests, these two do not check the index, which must lie inside the list.
bool tmultipuntlist::isleeg(int index) const
{
    const tmultipunt& o = (*this)[index];
    return o.code == QChar(' ') && o.tekst.isEmpty();
}

bool tmultipuntlist::isgeldig(int index) const
{
    const tmultipunt& o = (*this)[index];
    return o.code != QChar(' ') && !o.tekst.isEmpty();
}

std::unique_ptr<tmultipuntlist> tmultipuntlist::createcopy(const tmultipuntlist& bron)
{
    auto lijst = std::make_unique<tmultipuntlist>();
    for (const tmultipunt& o : bron)
        lijst->Add(tmultipunt::createcopy(o));
    return lijst;
}

std::unique_ptr<tmultipuntlist> tmultipuntlist::load(BinaryStream& s)
{
    auto lijst = std::make_unique<tmultipuntlist>();
    // A count outside 0 to 100 gives an empty list without an exception, and the stream stays
    // right behind the count.
    const std::int32_t n = s.readI32();
    if (n < 0 || n > 100)
        return lijst;
    controleeraantal(s, n, oudelayout() ? 1 + kOptieVeld : 5);
    for (std::int32_t i = 0; i < n; ++i)
        lijst->Add(tmultipunt::load(s));
    return lijst;
}

void tmultipuntlist::store(BinaryStream& s) const
{
    s.writeI32(Count());
    for (const tmultipunt& o : *this)
        o.store(s);
}

void tmultipuntlist::storeold(BinaryStream& s) const
{
    s.writeI32(Count());
    for (const tmultipunt& o : *this)
        o.storeold(s);
}

tmultipunt& tmultipuntlist::voegtoe(QChar code, const QString& tekst)
{
    auto o = std::make_unique<tmultipunt>();
    o->code = code;
    o->tekst = tekst;
    return Add(std::move(o));
}

int tmultipuntlist::maxlengte() const
{
    int m = 0;
    for (const tmultipunt& o : *this)
        m = std::max(m, static_cast<int>(o.tekst.size()));
    return m;
}

QString tmultipuntlist::geefall_tekst() const
{
    QString t;
    for (const tmultipunt& o : *this)
        t += QString(o.code) + ' ' + o.tekst + "  ";
    return t;
}

// Empty texts are kept, so title i belongs to option i.
void tmultipuntlist::vultitels(QStringList& titels) const
{
    titels.clear();
    for (const tmultipunt& o : *this)
        titels.append(o.tekst);
}

void tmultipuntlist::sorteer()
{
    quicksortList(*this, [](const tmultipunt& o) { return o.code.unicode(); });
}

// The bounds are the code page bytes of the codes: A and B give 65, 66, ongedefinieerdint.
std::vector<long double> tmultipuntlist::maakgrenzen() const
{
    const int n = std::min(Count(), kMaxGrensItems);
    std::vector<long double> grenzen;
    grenzen.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < n; ++i)
        grenzen.push_back(codebyte((*this)[i].code));
    grenzen.push_back(ongedefinieerdint);
    return grenzen;
}

} // namespace pm
