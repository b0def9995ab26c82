/*
 * Shows a data set in one of three modal windows. The set becomes huidigesetup, its first variable
 * is updated and its indeling copied, and the chosen window is filled from these. Control returns
 * when that window closes; the caller's editor then reappears and the previous set is put back.
 */
#include "games/gui/resultaatviews.h"

#include <QAction>
#include <QPushButton>

#include "core/indeling.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/showfrekform.h"
#include "output/gui/showedit.h"
#include "core/gui/modaal.h"

namespace pm {

void toonresultaten(TshoweditForm& venster, tresultaatview soort, std::unique_ptr<tsetup> set, const QString& aantal,
                    bool zondersplitsen)
{
    // The destructor restores the previous set. As terug is declared outside the try block, the
    // window, which holds pointers into the new set, is gone before that set is destroyed.
    struct tterug {
        std::unique_ptr<tsetup> vorige;
        ~tterug() { huidigesetup = std::move(vorige); }
    } terug{std::move(huidigesetup)};
    try {
        huidigesetup = std::move(set);
        // The set must contain at least one variable.
        tvariabele& v = huidigesetup->variabelen()[0];
        huidigesetup->bijwerkenvariabele(v);
        // The window becomes owner of this copy, separate from the variable's own indeling.
        auto kopie = tindeling::createcopy(v.indeling());
        kopie->eigenaar = &v;
        kopie->maakgrenzen();
        venster.verdwijneditor();
        if (soort == tresultaatview::staafdiagram) {
            staafdiagram = true;
            Tshowhistform w(&venster);
            w.staven = true;
            w.helpcontext = 1550;
            w.indeling = std::move(kopie);
            w.huidigevariabele = &v;
            w.variabelen = {&v};
            w.groepmodus = 0;
            w.maakuitvoer();
            w.zetcaption = false;
            if (zondersplitsen)
                w.Splitsen1->setVisible(false);
            w.prepareform();
            w.setWindowTitle(QStringLiteral("Bar chart ") + aantal);
            toonmodaal(w);
        } else if (soort == tresultaatview::frequentietabel) {
            Tshowfrekform w(&venster);
            w.indeling = std::move(kopie);
            w.huidigevariabele = &v;
            w.variabelen = {&v};
            w.maakuitvoer();
            w.titel.clear();
            if (zondersplitsen)
                w.Splitsen1->setVisible(false);
            w.setWindowTitle(QStringLiteral("Frequency-table ") + aantal);
            w.prepareform();
            toonmodaal(w);
        } else {
            // Uses all variables and has no need of kopie.
            Tbesstaform w(&venster);
            for (tvariabele& x : huidigesetup->variabelen())
                w.variabelen.push_back(&x);
            w.huidigevariabele = &v;
            w.maakuitvoer();
            w.Button1->setText(QStringLiteral("Variable"));
            w.prepareform();
            toonmodaal(w);
        }
    } catch (const std::exception& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
    }
    // Placed after the catch, so the editor also returns when a view failed.
    venster.showeditor();
}

} // namespace pm
