#pragma once
// Every window the launcher shows goes through here, so that tests can stand in for the user
// without a window blocking on its own event loop.
#include <QDialog>
#include <functional>
#include <memory>

namespace pm {

// Shows the dialog modally and returns its modal result.
using tmodaaltoner = std::function<int(QDialog&)>;
// Returns the shower that was installed before; an empty one means exec().
tmodaaltoner zetmodaaltoner(tmodaaltoner toner);
int toonmodaal(QDialog& venster);

// A new window of type V, prepared and shown through toon; closing frees it, so nothing of one
// opening reaches the next.
template <class V> void toonnieuw(const tmodaaltoner& toon)
{
    auto venster = std::make_unique<V>();
    venster->prepareform();
    toon(*venster);
}

} // namespace pm
