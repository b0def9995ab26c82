/*
 * Keeps the data-analysis and data-plot sets in two slots and shows the data window on either of
 * them. For the data-plot side a guard moves that set into huidigesetup and holds the other one
 * until it ends, so the window works on huidigesetup in both cases. The launchers go back and
 * forth between the two windows on the modal result. The nesting counter, the held pointer and the
 * list of postponed sets are shared by all guards and have no locking.
 */
#include "core/datasetwissel.h"

#include <exception>
#include <utility>
#include <vector>

#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "core/dialogform.h"

namespace pm {

tverwijzing<const tsetup> geopendesetup;

namespace {

// A local static is built at its first use, so an installer that runs during static initialisation
// still finds it ready.
tdatavensterstart& datavensterstart()
{
    static tdatavensterstart s;
    return s;
}

// The program installs the data window before its first menu; without it nothing shows.
int toondatavenster(bool dataplot)
{
    if (const auto& s = datavensterstart())
        return s(dataplot);
    return mrCancel;
}

const tsetup* vastgehouden = nullptr;

int dataanalysevenster()
{
    if (!huidigesetup)
        huidigesetup = std::make_unique<tsetup>();
    geopendesetup = huidigesetup.get();
    return toondatavenster(false);
}

int dataplotvenster()
{
    if (!tweedesetup)
        tweedesetup = std::make_unique<tsetup>();
    const bool multipunt = instelling->aan(sw::selbol_multipunt);
    instelling->zetschakelaar(sw::selbol_multipunt, false);
    instelling->zetschakelaar(sw::selbol_labels, false);
    instelling->zetschakelaar(sw::selbol_indeling, false);
    int resultaat = mrCancel;
    {
        // The guard is declared before herstel, so on leaving the block, also through an
        // exception, the switches are put back first and the data sets change slots afterwards.
        const Dataplotwissel wissel;
        struct Herstel {
            bool multipunt;
            ~Herstel()
            {
                dataplotmodus = true;
                instelling->zetschakelaar(sw::selbol_multipunt, multipunt);
                instelling->zetschakelaar(sw::selbol_indeling, true);
            }
        } herstel{multipunt};
        resultaat = toondatavenster(true);
    }
    return resultaat;
}

} // namespace

namespace {
int wisseldiepte = 0;
std::vector<std::unique_ptr<tsetup>>& uitgesteld()
{
    static std::vector<std::unique_ptr<tsetup>> lijst;
    return lijst;
}
} // namespace

Dataplotwissel::Dataplotwissel() : buitenste_(wisseldiepte == 0)
{
    ++wisseldiepte;
    if (!buitenste_)
        return;
    // huidigesetup must be emptied into analyse_ before it takes the data-plot set; assigning over
    // it directly would free the data-analysis set.
    analyse_ = std::move(huidigesetup);
    huidigesetup = std::move(tweedesetup);
    vastgehouden = analyse_.get();
}

Dataplotwissel::~Dataplotwissel()
{
    --wisseldiepte;
    if (!buitenste_)
        return;
    vastgehouden = nullptr;
    tweedesetup = std::move(huidigesetup);
    huidigesetup = std::move(analyse_);
    uitgesteld().clear();
}

bool Dataplotwissel::actief()
{
    return wisseldiepte > 0;
}

void Dataplotwissel::laatvrij(std::unique_ptr<tsetup> set)
{
    if (!set)
        return;
    // Without a guard the set is also freed at once; from depth 2 on it waits in the list until
    // the outermost guard ends.
    if (wisseldiepte <= 1)
        set.reset();
    else
        uitgesteld().push_back(std::move(set));
}

const tsetup* vastgehoudenanalyseset()
{
    return vastgehouden;
}

tdatavensterstart zetdatavensterstart(tdatavensterstart start)
{
    return std::exchange(datavensterstart(), std::move(start));
}

// The two windows open each other on result 30 as often as the user asks; a loop keeps the
// stack flat however often that is.
void startenppn()
{
    while (dataanalysevenster() == mrAnderedataset) {
        if (dataplotvenster() != mrAnderedataset)
            return;
    }
}

void startendataplot()
{
    while (dataplotvenster() == mrAnderedataset) {
        if (dataanalysevenster() != mrAnderedataset)
            return;
    }
}

void metdataplotset(const std::function<void()>& module)
{
    const Dataplotwissel wissel;
    module();
}

bool setupbewaren(std::unique_ptr<tsetup>& set)
{
    // An unchanged set passes without a question and stays in its slot. Only a changed one is
    // freed below, and after the answer No its changes go with it.
    if (!set || !set->gewijzigd)
        return true;
    if (!vraagsetupbewaren(*set))
        return false;
    set.reset();
    return true;
}

bool vraagsetupbewaren(tsetup& set)
{
    if (!set.gewijzigd)
        return true;
    const QString vraag = QStringLiteral("File ") + set.volledigpad + QStringLiteral(" ") +
                          QStringLiteral(" has changed.") + QChar('\n') + QStringLiteral("Save") + QStringLiteral("?");
    const int antwoord = melding(vraag, QString(), mtWarning, mbYesNoCancel);
    if (antwoord != mrYes && antwoord != mrNo)
        return false;
    if (antwoord == mrYes) {
        // A set that has no path yet gets one from the shared dialog; cancelling there counts as
        // cancelling the whole question.
        if (set.volledigpad.isEmpty()) {
            tgedeeldedialoog& d = gedeeldedialogen().kwsSaveDialog;
            d.FileName.clear();
            d.InitialDir = bestandenmap;
            if (!d.Execute())
                return false;
            set.volledigpad = d.FileName;
        }
        try {
            set.bewaar(set.volledigpad);
        } catch (const std::exception& e) {
            melding(QString::fromStdString(e.what()), QString(), mtError, mbOK);
            return false;
        }
    }
    return true;
}

} // namespace pm
