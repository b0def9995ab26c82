/*
 * Tells whether a number format shows a date, a time or both, by scanning the letters of its code
 * or by its built-in number.
 */
#include "platform/office/numberformat.h"

namespace pm {

DateFormatParts dateFormatParts(const QString& code)
{
    DateFormatParts p;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar ch = code.at(i);
        if (ch == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (ch == QLatin1Char('\\')) {
            ++i;
        } else if (ch == QLatin1Char('[')) {
            // Stops on the closing bracket, which the outer ++i then passes; without one the rest
            // of the code is skipped.
            while (i < code.size() && code.at(i) != QLatin1Char(']'))
                ++i;
        } else {
            const char c = ch.toLower().toLatin1();
            // The letter m decides nothing, since it can mean months as well as minutes.
            if (c == 'd' || c == 'y')
                p.date = true;
            else if (c == 'h' || c == 's')
                p.time = true;
        }
    }
    return p;
}

DateFormatParts builtinDateFormat(int id)
{
    DateFormatParts p;
    p.date = (id >= 14 && id <= 17) || id == 22;
    p.time = (id >= 18 && id <= 22) || (id >= 45 && id <= 47);
    return p;
}

} // namespace pm
