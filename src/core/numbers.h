#pragma once
// Parsing numbers the user typed or pasted, and the program's standard number texts. A typed
// real may use a comma; blanks are ignored; a failed parse gives a ready message text; a shown
// number keeps only the decimals that mean something.
#include <QString>
#include <cstdint>
#include <optional>

namespace pm {

// Parsing.
bool leesreeel(const QString& tekst, long double& waarde, QString& melding);
bool leesinteger(const QString& tekst, std::int32_t& waarde, QString& melding);
// Reads the next blank-separated token from position (1-based, advanced past it).
bool leesvolgendgetal(int lengte, const QString& regel, QString& token, std::int32_t& decimalen, std::int32_t& positie,
                      long double& waarde);
QString schoonregel(const QString& regel);
QString datumtekst(const QString& tekst);

// Formatting.
QString geefgetal(int n, long double x);
QString getaldecimalen(int n, long double x);
QString getaldecimalen2(int n, long double x);
QString nuleninkorten(const QString& tekst);
QString getalkort(int w, int d, long double x);
QString getalmin(int n, long double x);
QString getalduizend(int n, long double x);
QString klassetitel(int w, int n, double a, double b);
QString getalbreed(std::int32_t v, int w);
QString tweecijfers(std::int32_t v);
QString getalspaties(std::int32_t v);
QString getalduizend2(std::int32_t v);
QString getalofpunt(std::int32_t v);
std::int32_t pixelgrens(long double x);
// A plotted value as a pixel, halves to even; none for the missing real, a value that is not
// finite or one outside the int32 range, so that such a value is plotted nowhere.
std::optional<std::int32_t> pixelvan(long double x);
// The end of a line drawn through a box, halves to even: held within a million pixels, far
// enough that the line still crosses the box where it should; 0 for a value that is not a number.
std::int32_t lijnpixel(long double x);

} // namespace pm
