/*
 * Makes the three buttons as children of ouder and lines them up after a stretch, which pushes
 * them to the right; the returned row has no parent, so the caller must add it to a layout.
 */
#include "core/gui/knoppenrij.h"

namespace pm {

QHBoxLayout* okrij(QWidget* ouder, QPushButton*& ok, QPushButton*& annuleer, QPushButton*& hulp, tknoppenrij soort)
{
    auto* rij = new QHBoxLayout;
    rij->addStretch();
    ok = new QPushButton(QStringLiteral("OK"), ouder);
    annuleer = new QPushButton(QStringLiteral("Cancel"), ouder);
    hulp = new QPushButton(QStringLiteral("Help"), ouder);
    for (QPushButton* b : {ok, annuleer, hulp}) {
        if (!soort.autodefault)
            b->setAutoDefault(false);
        rij->addWidget(b);
    }
    ok->setDefault(soort.okstandaard);
    return rij;
}

} // namespace pm
