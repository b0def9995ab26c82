#pragma once
// The OK, Cancel and Help buttons of a dialog, at the right of one row.
#include <QHBoxLayout>
#include <QPushButton>

namespace pm {

struct tknoppenrij {
    bool okstandaard = true; // Enter presses OK
    bool autodefault = true; // false: a focused button does not take Enter either (dialogs with grids)
};

QHBoxLayout* okrij(QWidget* ouder, QPushButton*& ok, QPushButton*& annuleer, QPushButton*& hulp,
                   tknoppenrij soort = {});

} // namespace pm
