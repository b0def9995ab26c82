#pragma once
// Operations on a question table of a page: a rich-text table whose cells may be answer cells.
// Until answer cells exist every table is one without them: nothing to clear or mark, and it
// counts as all right and answered.
#include <QTextTable>
#include <cstdint>

namespace pm {

// Answers empty again and the table unlocked.
void wisantwoorden(QTextTable& tabel);
// Counts are added to; the flags are set.
void controleerantwoorden(QTextTable& tabel, bool& allesgoed, bool& beantwoord, std::int32_t& aantalgoed,
                          std::int32_t& aantalfout, std::int32_t& aantal, bool& heeftantwoordcellen);
// Shows right and wrong and takes no more clicks.
void zetgecontroleerd(QTextTable& tabel);

} // namespace pm
