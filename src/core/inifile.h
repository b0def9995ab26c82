#pragma once
// Ini text as the settings file needs it: section names and keys compare without case, a key may
// hold blanks, a value is everything after the first '=' up to the line end, taken as it is.
// Writing a key updates its line in place (the first one, when a key stands twice) or adds it at
// the end of its section; every other line, comment and section stays as it was. Texts are
// Windows-1252; lines are written with CR LF.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace pm {

// The platform's ini write error: "Unable to write to <file name>".
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const QString& bestand);
};

class tinifile {
public:
    tinifile() = default;
    static tinifile vantekst(const QByteArray& tekst);
    // The same from text already decoded, for a file whose encoding its reader chose.
    static tinifile vanunicode(const QString& tekst);
    // A file that does not exist or cannot be read gives an ini without keys.
    static tinifile vanbestand(const QString& naam);

    QByteArray naartekst() const;
    // The lines as text, for a writer that encodes them itself.
    QString naarunicode() const;
    // Written to a temporary file beside the target and renamed over it; IniWriteError on failure.
    void bewaar(const QString& naam) const;

    bool sectionexists(const QString& sectie) const;
    bool valueexists(const QString& sectie, const QString& sleutel) const;
    QString readstring(const QString& sectie, const QString& sleutel, const QString& standaard) const;
    // The value as an integer; the default when the key is absent or its text is no integer.
    std::int32_t readinteger(const QString& sectie, const QString& sleutel, std::int32_t standaard) const;

    void writestring(const QString& sectie, const QString& sleutel, const QString& waarde);
    void writeinteger(const QString& sectie, const QString& sleutel, std::int32_t waarde);

private:
    struct Regel {
        QString sleutel; // trimmed key; empty for a line that holds no key
        QString voor;    // the text before '=' as it stood, so untouched lines come back unchanged
        QString waarde;
        QString tekst; // a comment, blank or other line without a key
    };
    struct Sectie {
        QString naam;
        QString kop; // the header line as it stood; empty for the lines before the first section
        std::vector<Regel> regels;
        QHash<QString, std::size_t> sleutels; // folded key -> its first line, so a look-up is not a scan
    };
    template <typename Self> static auto zoeksectie(Self& ini, const QString& naam) -> decltype(&ini.secties_.front());
    template <typename Self>
    static auto zoek(Self& ini, const QString& sectie, const QString& sleutel)
        -> decltype(&ini.secties_.front().regels.front());

    void voegsectietoe(Sectie sectie);
    std::vector<Sectie> secties_;
    QHash<QString, std::size_t> sectienamen_; // folded name -> the first section of that name
};

// The run-time library's integer conversion: leading blanks, a sign, decimal digits or a
// hexadecimal number after "$" or "0x"; nothing may follow. A hexadecimal number of up to eight
// digits wraps into int32 as the library does; a decimal one outside int32 is refused.
std::optional<std::int32_t> leesrtlinteger(const QString& tekst);

} // namespace pm
