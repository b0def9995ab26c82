/*
 * Reads milliseconds from an installed source when there is one, otherwise from an elapsed timer
 * that starts at the first call needing it.
 */
#include "core/simklok.h"

#include <QElapsedTimer>

namespace pm {

namespace {

tklokbron& bron()
{
    static tklokbron b;
    return b;
}

} // namespace

std::int64_t simklok()
{
    if (bron())
        return bron()();
    static QElapsedTimer monotoon = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return monotoon.elapsed();
}

tklokbron zetsimklok(tklokbron nieuw)
{
    tklokbron oud = std::move(bron());
    bron() = std::move(nieuw);
    return oud;
}

} // namespace pm
