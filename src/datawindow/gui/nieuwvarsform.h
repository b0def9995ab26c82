#pragma once
// The new-variables dialog: the type, decimals, classes and labels that several new variables
// share. It edits a template variable in place; the opener makes the variables from it.
//
// Calling order:
//
//   auto sjabloon = std::make_unique<tvariabele>();   // no type yet
//   Tnieuwvarsform f(this);
//   f.variabele = sjabloon.get();
//   f.setWindowTitle("Definition of " + n + " new variables");
//   f.Label2->setText(lijst.vrijenamen(n));
//   if (plotmodus) f.Button1->hide();
//   f.prepareform();
//   if (f.exec() == mrOk) { n copies of *sjabloon }
//
// OK stays disabled until a type is chosen.
#include "datawindow/gui/ontwerpvarform.h"

class QLabel;

namespace pm {

// variabele is the template.
class Tnieuwvarsform : public Tvarontwerpbasis {
    Q_OBJECT
public:
    explicit Tnieuwvarsform(QWidget* parent = nullptr);

    QLabel* Label3;
    QLabel* Label2;

    void prepareform();
    void setbuttons() override;
};

} // namespace pm
