#pragma once
// A combo box of colours, each shown as a swatch. It starts with the series colours and takes
// any other colour it is given.
#include <QComboBox>

#include "platform/tcolor.h"

namespace pm {

class tkleurcombo : public QComboBox {
    Q_OBJECT
public:
    explicit tkleurcombo(QWidget* parent = nullptr);

    TColor kleur() const;
    void zetkleur(TColor kleur);
};

} // namespace pm
