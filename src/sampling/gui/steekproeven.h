#pragma once
// The many-samples window of the data window: three pages (dancing samples, dancing scatter
// plots, descriptive statistics) on the current data set, which the data window narrows to its
// selected cases first.
#include "sampling/gui/steekproevenbasis.h"

namespace pm {

class Tppnform;
struct toverdracht;

class Tsteekproevenform : public tsteekproevenbasis {
    Q_OBJECT
public:
    explicit Tsteekproevenform(QWidget* parent = nullptr);

    void prepareform() override;
    void ListBox1Click() override;
    void ListBox2Click() override;
    void BitBtn1Click() override;
    void BitBtn2Click() override;
};

// The data window's command: with a selection filter the unselected cases are out of the case
// list while the window is open and back at their places, unselected, afterwards. The data
// window draws nothing meanwhile.
void Steekproeventrekken1Click(Tppnform& venster);
// The command's entry in the data window's views table.
int steekproevenstart(toverdracht& o);

} // namespace pm
