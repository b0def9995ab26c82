#pragma once
// The documents that module windows keep between openings; a start file is read only into an
// empty one, so each opening in a test starts from none.
#include "core/datasetwissel.h"
#include "decisions/varsbeslis.h"
#include "decisions/varsgames.h"
#include "games/gok.h"
#include "games/varsbal.h"
#include "probability/freeboom.h"
#include "random/simulatie.h"
#include "resampling/varsbootstrap.h"
#include "resampling/varsroll.h"
#include "sampling/distsampling.h"
#include "survey/enqvars.h"

namespace pm::test {

inline void leegdocumenten()
{
    huidigebeslisboom.reset();
    huidigefreeboom.reset();
    huidigspel = nullptr;
    spellen.reset();
    huidigeball.reset();
    huidigeroll.reset();
    huidigeboot.reset();
    huidigegok.reset();
    huidigesimulatie.reset();
    huidigesampling.reset();
    huidigesampling2.reset();
    huidigeenquete.reset();
}

} // namespace pm::test
