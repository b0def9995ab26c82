/*
 * Splits ini text into sections of lines and joins them again, keeping the text of the lines it
 * does not change. vanunicode fills the sections together with two kinds of index, from folded
 * names to sections and from folded keys to lines. Reads and writes both find their line through
 * zoeksectie and zoek; writestring then changes that line or adds one. The indexes hold positions,
 * so a line or section may not be put in front of one that is already indexed.
 */
#include "core/inifile.h"

#include "platform/codepage.h"

#include <QFile>
#include <QSaveFile>

namespace pm {

IniWriteError::IniWriteError(const QString& bestand)
    : std::runtime_error(("Unable to write to " + bestand).toStdString())
{
}

namespace {
// The form under which names and keys are looked up: equal exactly when they compare equal
// without case.
QString gevouwen(const QString& t)
{
    return t.toCaseFolded();
}

// The first of equal names is the one that counts.
void eerste(QHash<QString, std::size_t>& index, const QString& naam, std::size_t plek)
{
    const QString k = gevouwen(naam);
    // A later line or section of an equal name stays in the list and is written back, but look-ups
    // do not reach it.
    if (!index.contains(k))
        index.insert(k, plek);
}

// Gives the trimmed text between '[' and the first ']' and ignores the rest, so " [ Plot ] x"
// gives "Plot". An empty result also comes from "[]", which vanunicode has to tell apart itself.
QString sectienaam(const QString& regel)
{
    const QString t = regel.trimmed();
    if (t.size() < 2 || !t.startsWith(QChar('[')))
        return QString();
    const qsizetype eind = t.indexOf(QChar(']'));
    if (eind < 0)
        return QString();
    return t.mid(1, eind - 1).trimmed();
}
} // namespace

tinifile tinifile::vantekst(const QByteArray& tekst)
{
    return vanunicode(decode1252(tekst));
}

tinifile tinifile::vanunicode(const QString& alles)
{
    tinifile ini;
    // The section without a header comes first, so the lines above the first header have a place
    // and back() below never meets an empty list.
    ini.voegsectietoe(Sectie{});
    qsizetype begin = 0;
    const qsizetype n = alles.size();
    while (begin < n) {
        qsizetype eind = begin;
        while (eind < n && alles[eind] != QChar('\r') && alles[eind] != QChar('\n'))
            ++eind;
        const QString regel = alles.mid(begin, eind - begin);
        begin = eind;
        // CR, LF and CR LF each end one line. CR is tested first, so that the pair counts once and
        // no blank line is added between lines.
        if (begin < n && alles[begin] == QChar('\r'))
            ++begin;
        if (begin < n && alles[begin] == QChar('\n'))
            ++begin;

        const QString naam = sectienaam(regel);
        // "[]" opens a section with an empty name; without the second test its keys would join the
        // section above it.
        if (!naam.isEmpty() || regel.trimmed().startsWith(QStringLiteral("[]"))) {
            ini.voegsectietoe(Sectie{naam, regel, {}, {}});
            continue;
        }
        Regel r;
        const qsizetype is = regel.indexOf(QChar('='));
        const QString sleutel = is > 0 ? regel.left(is).trimmed() : QString();
        // A line that starts with '=' or ';' is kept whole as text. "a b = 1=2" gives key "a b"
        // and value " 1=2".
        if (is > 0 && !sleutel.isEmpty() && !sleutel.startsWith(QChar(';'))) {
            r.sleutel = sleutel;
            r.voor = regel.left(is);
            r.waarde = regel.mid(is + 1);
        } else {
            r.tekst = regel;
        }
        Sectie& laatste = ini.secties_.back();
        // Must come before push_back, while the size still equals the position the new line will
        // get.
        if (!r.sleutel.isEmpty())
            eerste(laatste.sleutels, r.sleutel, laatste.regels.size());
        laatste.regels.push_back(std::move(r));
    }
    return ini;
}

tinifile tinifile::vanbestand(const QString& naam)
{
    QFile f(naam);
    if (!f.open(QIODevice::ReadOnly))
        return tinifile{};
    return vantekst(f.readAll());
}

QByteArray tinifile::naartekst() const
{
    return encode1252(naarunicode());
}

QString tinifile::naarunicode() const
{
    QString uit;
    for (const Sectie& s : secties_) {
        if (!s.kop.isEmpty())
            uit += s.kop + QStringLiteral("\r\n");
        for (const Regel& r : s.regels) {
            if (r.sleutel.isEmpty())
                uit += r.tekst;
            else
                uit += r.voor + QChar('=') + r.waarde;
            uit += QStringLiteral("\r\n");
        }
    }
    return uit;
}

void tinifile::bewaar(const QString& naam) const
{
    QSaveFile f(naam);
    if (!f.open(QIODevice::WriteOnly))
        throw IniWriteError(naam);
    const QByteArray tekst = naartekst();
    // Returning without a commit drops the temporary file, so a short or failed write leaves the
    // old file as it was.
    if (f.write(tekst) != tekst.size() || !f.commit())
        throw IniWriteError(naam);
}

void tinifile::voegsectietoe(Sectie sectie)
{
    // The section without a header stays out of the index, so an empty name finds a "[]" section
    // and not the leading lines.
    if (!sectie.kop.isEmpty())
        eerste(sectienamen_, sectie.naam, secties_.size());
    secties_.push_back(std::move(sectie));
}

template <typename Self> auto tinifile::zoeksectie(Self& ini, const QString& naam) -> decltype(&ini.secties_.front())
{
    const auto i = ini.sectienamen_.constFind(gevouwen(naam));
    return i == ini.sectienamen_.constEnd() ? nullptr : &ini.secties_[*i];
}

template <typename Self>
auto tinifile::zoek(Self& ini, const QString& sectie, const QString& sleutel)
    -> decltype(&ini.secties_.front().regels.front())
{
    auto* s = zoeksectie(ini, sectie);
    if (!s)
        return nullptr;
    const auto i = s->sleutels.constFind(gevouwen(sleutel.trimmed()));
    return i == s->sleutels.constEnd() ? nullptr : &s->regels[*i];
}

bool tinifile::sectionexists(const QString& sectie) const
{
    return zoeksectie(*this, sectie) != nullptr;
}

bool tinifile::valueexists(const QString& sectie, const QString& sleutel) const
{
    return zoek(*this, sectie, sleutel) != nullptr;
}

QString tinifile::readstring(const QString& sectie, const QString& sleutel, const QString& standaard) const
{
    const Regel* r = zoek(*this, sectie, sleutel);
    return r ? r->waarde : standaard;
}

std::int32_t tinifile::readinteger(const QString& sectie, const QString& sleutel, std::int32_t standaard) const
{
    const Regel* r = zoek(*this, sectie, sleutel);
    if (!r)
        return standaard;
    return leesrtlinteger(r->waarde).value_or(standaard);
}

void tinifile::writestring(const QString& sectie, const QString& sleutel, const QString& waarde)
{
    if (secties_.empty())
        voegsectietoe(Sectie{});
    if (Regel* gevonden = zoek(*this, sectie, sleutel)) {
        // The text before '=' stays: setting "Key = 5" to 7 gives "Key =7", as the blank after '='
        // was part of the old value.
        gevonden->waarde = waarde;
        return;
    }
    Regel nieuw{sleutel.trimmed(), sleutel.trimmed(), waarde, QString()};
    Sectie* s = zoeksectie(*this, sectie);
    if (!s) {
        voegsectietoe(Sectie{sectie, QChar('[') + sectie + QChar(']'), {}, {}});
        s = &secties_.back();
    }
    // After the section's last key, so blank lines and comments that close it stay below; only
    // lines without a key move, so the key index stays right.
    auto plek = s->regels.end();
    // With the lines "a=1", a blank and "; note", the walk back ends at position 1 and the new key
    // goes right below "a=1".
    while (plek != s->regels.begin() && std::prev(plek)->sleutel.isEmpty())
        --plek;
    // Indexed before the insert, because the insert makes plek invalid.
    if (!nieuw.sleutel.isEmpty())
        eerste(s->sleutels, nieuw.sleutel, static_cast<std::size_t>(plek - s->regels.begin()));
    s->regels.insert(plek, std::move(nieuw));
}

void tinifile::writeinteger(const QString& sectie, const QString& sleutel, std::int32_t waarde)
{
    writestring(sectie, sleutel, QString::number(waarde));
}

std::optional<std::int32_t> leesrtlinteger(const QString& tekst)
{
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    while (i < n && tekst[i] == QChar(' '))
        ++i;
    bool negatief = false;
    if (i < n && (tekst[i] == QChar('+') || tekst[i] == QChar('-'))) {
        negatief = tekst[i] == QChar('-');
        ++i;
    }
    bool hex = false;
    if (i < n && tekst[i] == QChar('$')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && tekst[i] == QChar('0') && (tekst[i + 1] == QChar('x') || tekst[i + 1] == QChar('X'))) {
        hex = true;
        i += 2;
    }
    // A sign or prefix without digits, such as "-" or "$", is no number.
    if (i >= n)
        return std::nullopt;
    std::uint64_t waarde = 0;
    for (; i < n; ++i) {
        const int c = tekst[i].unicode();
        int cijfer;
        if (c >= '0' && c <= '9')
            cijfer = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            cijfer = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            cijfer = c - 'A' + 10;
        else
            return std::nullopt;
        waarde = waarde * (hex ? 16 : 10) + static_cast<std::uint64_t>(cijfer);
        // Testing after each digit keeps the next multiplication within 64 bits. The decimal limit
        // is one above the int32 maximum to let "-2147483648" through; the same number without a
        // sign is refused below.
        if (waarde > (hex ? 0xFFFFFFFFull : 2147483648ull))
            return std::nullopt;
    }
    if (hex) {
        const auto w = static_cast<std::int32_t>(static_cast<std::uint32_t>(waarde));
        // Negated as unsigned, since the lowest int32 has no positive counterpart. "$FFFFFFFF"
        // gives -1 and "-$FFFFFFFF" gives 1.
        return negatief ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(w)) : w;
    }
    if (negatief)
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(waarde));
    if (waarde > 2147483647ull)
        return std::nullopt;
    return static_cast<std::int32_t>(waarde);
}

} // namespace pm
