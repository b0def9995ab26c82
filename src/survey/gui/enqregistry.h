#pragma once
// The control classes a survey page may hold, for every survey editor, viewer and build: the
// standard classes plus the pack's radio button and check box, the panel, the bitmap button and
// the program's combo box, and the answer classes (survey/enqedit.h). Its TEdit, TMemo, TComboBox
// and TCheckBox, and the answer classes, show the font, colours and hint the designer gave them.
#include "platform/richtext/gui/richcontrols.h"

namespace pm {

RichControlRegistry enqueteregistry();

} // namespace pm
