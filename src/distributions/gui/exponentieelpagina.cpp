// The exponential page: its controls, which keep the design's Dutch captions. The computation
// and the chart come with the page's own code.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/gui/kansedit.h"
#include "distributions/gui/paginabouw.h"
#include "distributions/gui/verdelingsform.h"
#include "platform/symbolfont.h"

namespace pm {

void Tverdelingsform::bouwexponentieel(QWidget* pagina)
{
    auto* l = new QHBoxLayout(pagina);
    auto* kolom = new QVBoxLayout;
    auto* paneel = new QWidget(pagina);
    Label4 = maaklabel(paneel, symbolToUnicode(QStringLiteral("l")), 10, 14);
    Label8 = maaklabel(paneel, QStringLiteral("Grens"), 10, 48);
    Label9 = maaklabel(paneel, QStringLiteral("Kans"), 10, 82);
    const int x = 10 + std::max({Label4->width(), Label8->width(), Label9->width()}) + 26;
    Shape3 = maakvlak(paneel, 0x00FFFF, x - 20, 84, 14);
    const struct {
        tkansedit** veld;
        long double min, max, stap, waarde;
        int decimalen, y;
        const char* hint;
    } velden[] = {{&RVSpinEdit2, 0, 1000, 0.5L, 1, 2, 8, "Kies getal >0"},
                  {&RVSpinEdit3, 0, 1000, 1, 1, 2, 42, "Kies getal >0"},
                  {&RVSpinEdit6, 0.00001L, 0.99999L, 0.001L, 0, 4, 76, nullptr}};
    for (const auto& v : velden) {
        auto* e = new tkansedit(paneel);
        e->setRange(v.min, v.max);
        e->setStep(v.stap);
        e->setDecimals(v.decimalen);
        e->setValue(v.waarde);
        if (v.hint)
            e->setToolTip(QString::fromLatin1(v.hint));
        e->setGeometry(x, v.y, 100, 26);
        *v.veld = e;
    }
    paneel->setFixedSize(paneel->childrenRect().right() + 11, paneel->childrenRect().bottom() + 11);
    kolom->addWidget(paneel);

    auto* kentallen = maakkentallen(pagina, QStringLiteral("Kentallen"), QStringLiteral("Verwachtingswaarde"),
                                    QStringLiteral("Standaarddeviatie"), Label43, Label45, Label53, Label44);
    kolom->addWidget(kentallen);
    kolom->addStretch(1);
    l->addLayout(kolom);

    PaintBox6 = maakverfvak(pagina);
    l->addWidget(PaintBox6, 1);
}

} // namespace pm
