#pragma once
// The real file and folder dialogs behind core/bestandsdialogen.h.

namespace pm {

void installeerbestandsdialogen();

} // namespace pm
