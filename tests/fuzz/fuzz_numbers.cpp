// Numbers as users type or paste them: the first byte picks the decimal separator and whether the
// text is UTF-8 or Windows-1252; every parser sees the same text.
#include "core/numbers.h"
#include "fuzzsupport.h"
#include "platform/codepage.h"

using namespace pm;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    decimaalteken = (data[0] & 1) ? QChar(',') : QChar('.');
    duizendtalteken = (data[0] & 1) ? QChar('.') : QChar(',');
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    const QString tekst = (data[0] & 2) ? decode1252(bytes) : QString::fromUtf8(bytes);

    long double x = 0;
    std::int32_t n = 0;
    QString melding;
    if (leesreeel(tekst, x, melding))
        (void)geefgetal(6, x);
    (void)leesinteger(tekst, n, melding);
    (void)datumtekst(tekst);

    const QString regel = schoonregel(tekst);
    // Callers step through a line until the position passes its end: that must always happen.
    std::int32_t positie = 1;
    const int lengte = static_cast<int>(regel.size());
    QString token;
    std::int32_t decimalen = 0;
    for (int stap = 0; positie <= lengte; ++stap) {
        if (stap > lengte + 1)
            __builtin_trap();
        (void)leesvolgendgetal(lengte, regel, token, decimalen, positie, x);
    }
    return 0;
}
