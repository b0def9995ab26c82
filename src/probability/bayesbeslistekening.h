#pragma once
// The drawings of the two decision pages of the Bayes window and the classical panel. Each
// draws on a white picture and returns what the mouse and the labels need of it.
#include <QFont>
#include <QPoint>
#include <QString>
#include <cstdint>

#include "core/assen.h"
#include "core/tekstmaat.h"
#include "maths/verdeling.h"
#include "probability/bayesbeslis.h"

class QPainter;

namespace pm {

struct tbeslisbeeld {
    std::int32_t th = 0;
    std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    long double top = 0, vmax = 0, schaalstap = 0;
    std::int32_t intervallen = 0;
    std::int32_t xgemiddeldepixel = 0;
    long double waardeperpixel = 0, waardebijpixelnul = 0;
    // The loss panel, while the costs are shown.
    bool kosten = false;
    std::int32_t yT = 0, yB = 0;
    long double verliesperpixel = 0, verliesbijpixelnul = 0;
    QPoint handvat1, handvat2;
    std::int32_t stilleggenpixel = 0;
    long double markerverlies = 0; // the expected loss at the data mean
    long double cumulatief = 0;
    QString label; // "Expected loss " and the cumulative loss
};

struct tbeslisinvoer {
    long double xgem = 0.05L;
    bool kosten = false;
    std::int32_t stap = -1; // the stepping's strip, -1 none
    QString gemtekst;       // the data mean as its spin edit shows it
};

// One-sided page. prior: kind exponential with rate 1/m; likelihood: kind normal, its mean and
// SD are set here.
tbeslisbeeld tekenbeslis(QPainter& p, std::int32_t breedte, std::int32_t hoogte, std::int32_t letterhoogte,
                         const tbeslismodel& m, const tbeslisinvoer& in, const tverliestabel& e, t_assen& assen,
                         tverdeling& likelihood, const QFont& font, const ttekstmaat& maat);

// Two-sided page.
tbeslisbeeld tekenbeslis2(QPainter& p, std::int32_t breedte, std::int32_t hoogte, std::int32_t letterhoogte,
                          const ttweezijdigmodel& m, const tbeslisinvoer& in, const tverliestabel& e, t_assen& assen,
                          tverdeling& likelihood, const QFont& font, const ttekstmaat& maat);

// The classical panel: the hypotheses, the levels, the null density with the boundaries and the
// conclusion. Leaves the likelihood's mean at 0.
struct tklassiekbeeld {
    QString alfalinks, alfarechts, grenslinks, grensrechts, conclusie;
    int streepjes = 0; // boundary ticks drawn
};
QString alfatekst(long double alfa);
QString grenstekst(long double grens);
tklassiekbeeld tekenklassiek(QPainter& p, std::int32_t breedte, std::int32_t hoogte, const tgrenzen& g,
                             long double xgem, t_assen& assen2, tverdeling& likelihood, const QFont& font,
                             const ttekstmaat& maat);

} // namespace pm
