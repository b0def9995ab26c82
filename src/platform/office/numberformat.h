#pragma once
// What a spreadsheet's number format code says about the value it shows: a day number shown as
// a date, a time of day, both, or neither. Quoted text, escaped characters and bracketed parts
// (colours, locales, elapsed hours) are not looked at.
#include <QString>

namespace pm {

struct DateFormatParts {
    bool date = false; // d or y outside quotes
    bool time = false; // h or s outside quotes
};

DateFormatParts dateFormatParts(const QString& code);

// The built-in formats a file names by number only: 14 to 17 dates, 18 to 21 and 45 to 47
// times, 22 both.
DateFormatParts builtinDateFormat(int id);

} // namespace pm
