#include "survey/vraagtabel/vraagtabel.h"

namespace pm {

void wisantwoorden(QTextTable&) {}

void controleerantwoorden(QTextTable&, bool& allesgoed, bool& beantwoord, std::int32_t&, std::int32_t&,
                          std::int32_t&, bool& heeftantwoordcellen)
{
    allesgoed = true;
    beantwoord = true;
    heeftantwoordcellen = false;
}

void zetgecontroleerd(QTextTable&) {}

} // namespace pm
