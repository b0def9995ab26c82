#pragma once
// The control classes a survey page may hold, for every survey editor, viewer and build: the
// standard classes plus the pack's radio button and check box, the panel, the bitmap button and
// the program's combo box. The answer controls add their classes to this registry.
#include "platform/richtext/gui/richcontrols.h"

namespace pm {

RichControlRegistry enqueteregistry();

} // namespace pm
