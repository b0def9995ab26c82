#pragma once
// The launcher's many-samples window (menu code 5053), on the data-plot data set: the three pages
// of the data window's twin in a notebook without tabs whose page the caller chooses, with a
// file of its own to open and to look at. The dancing windows use it as their chooser: its OK
// buttons close it with modal result 1 and the caller reads the choice.
#include "sampling/gui/steekproevenbasis.h"

class QPushButton;

namespace pm {

class Tsteekproeven2form : public tsteekproevenbasis {
    Q_OBJECT
public:
    explicit Tsteekproeven2form(QWidget* parent = nullptr);

    QPushButton* Button1; // "Show file"
    QPushButton* BitBtn3; // "Open file" / "Open other file"
    QLabel* Label17;      // the data set's caption

    // Page 0 statistics, 1 dancing samples, 2 dancing scatter plots.
    void zetpagina(int pagina);
    void prepareform() override;
    void maakcaption();
    void Button2Click();
    void Button1Click();
    void BitBtn1Click() override;
    void BitBtn2Click() override;

protected:
    void zetextraknoppen(bool aan) override;

private:
    bool heeftset() const;
};

} // namespace pm
