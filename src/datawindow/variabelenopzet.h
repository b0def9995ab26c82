#pragma once
// The rules of the file set-up (gui/ontwerpform.h) without its window: the checks its OK must
// pass, and how the edited variable list becomes the data set's list.
#include <QString>
#include <memory>

namespace pm {

class tsetup;
class tvarlist;

// The message of the first failing check, or an empty text when the list may be taken: in list
// order a variable without a name, a name an earlier variable has (without regard to case) and
// type word 0; then every variable through controleervariabele (which sorts Label variables'
// labels and drops those without a value).
QString controleeropzet(tvarlist& lijst);

// Makes the edited list (its variables linked to the data set's through origineel) the data
// set's list. With herbouwen every case is rebuilt for it (values follow their links and are
// converted through their text where a type changed; unlinked variables start missing); without
// it every case record stays as it is and the cases are pointed at the new list. Either way the
// old list is gone afterwards, every column position is reset, the empty-case template is made
// anew and the data set is marked changed. The caller cancels the division and looks its
// references up again.
void neemopzetover(tsetup& set, std::unique_ptr<tvarlist> lijst, bool herbouwen);

} // namespace pm
