/*
 * Turns a warning dialog's answer into permission to discard unsaved work; anything but Yes or No
 * refuses.
 */
#include "core/werkopgeven.h"

#include "core/taal.h"

namespace pm {

bool magwerkopgeven(const QString& vraag, const std::function<bool()>& bewaar)
{
    switch (melding(vraag, QString(), mtWarning, mbYesNoCancel)) {
    case mrYes: return bewaar();
    case mrNo: return true;
    default: return false;
    }
}

} // namespace pm
