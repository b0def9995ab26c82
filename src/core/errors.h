#pragma once
// Faults that the routines raise and their callers catch, with the run-time library's texts.
#include <stdexcept>
#include <string>

namespace pm {

// An index or exponent outside its table, a count that does not fit its field.
class RangeError : public std::runtime_error {
public:
    RangeError() : std::runtime_error("Range check error") {}
    using std::runtime_error::runtime_error;
};

// A text that cannot be converted, a format that does not match its arguments.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace pm
