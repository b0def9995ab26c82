#pragma once
#include <QString>
#include <functional>

namespace pm {

// Before a window throws unsaved work away: asks `vraag` with Yes, No and Cancel. Yes runs
// `bewaar` and gives the work up only when that saved it; No gives it up; Cancel keeps it.
bool magwerkopgeven(const QString& vraag, const std::function<bool()>& bewaar);

} // namespace pm
