/*
 * Gives the shell tests a known start: schoonstart resets the globals, zetparameters then sets the
 * arguments, and StartTest does the reset around each test. The order matters, since schoonstart
 * also drops the arguments.
 */
#pragma once
// Puts the start-up globals the shell tests touch back as a fresh start leaves them.
#include <QSize>
#include <gtest/gtest.h>

#include "core/instellingen.h"
#include "core/setup.h"
#include "core/vars.h"
#include "core/dialogform.h"
#include "output/opdracht.h"
#include "shell/launcher.h"
#include "shell/parameters.h"
#include "testsupport.h"

namespace pm::test {

inline void schoonstart(QSize scherm = QSize(1024, 768))
{
    zetschermgrootte(scherm);
    initvars();
    initProgramForTests();
    // Left, top, width and height in pixels, despite the name: 1024 wide gives 624, 100, 300, 300,
    // which tests see as the edges 624, 100, 924, 400.
    vensterprocenten = {scherm.width() - 400, 100, 300, 300};
    parameters.reset();
    startcode = -1;
    startcodekopie = 0;
    menukeuze = -1;
    menuniveau = 0;
    ingebed = false;
    startbestandengeladen = false;
    dataplotmodus = false;
    documentmap.clear();
    bestandenmap.clear();
    huidigesetup.reset();
    tweedesetup.reset();
    huidigeopdracht.reset();
    opdracht1rvf = opdracht2rvf = false;
    geopendesetup.wis();
    dialogform.reset();
    startmodellen() = {};
    for (QString* s :
         {&startbestandverdeling, &startbestandtabelboom, &startbestandkansboom, &startbestandmarkov,
          &startbestandraster, &startbestandsampling2, &startbestandsamplingprop, &startbestandmixed,
          &startbestandfreediagram, &startbestandbeslis, &startbestandgames, &startbestandballen,
          &startbestandspinner, &startbestandkiezen, &startbestandbootstrap, &startbestandrandomtest})
        s->clear();
    instellijst = tinstellijst::create();
    // Has to be taken again whenever the list is replaced, or it would still refer to the old one.
    instelling = instellijst->items(0);
}

inline void zetparameters(const QStringList& argumenten)
{
    // No arguments is a null pointer, not an empty list.
    if (argumenten.isEmpty())
        parameters.reset();
    else
        parameters = std::make_unique<QStringList>(argumenten);
}

// An empty data set saved as a data file.
inline void maakdatabestand(const QString& naam)
{
    ScriptedDialogs stil; // the save confirms itself
    tsetup s;
    s.bewaar(naam);
}

class StartTest : public ::testing::Test {
protected:
    void SetUp() override { schoonstart(); }
    void TearDown() override
    {
        schoonstart();
        // Must follow schoonstart, which sets a screen size of its own.
        zetschermgrootte(std::nullopt);
    }
};

} // namespace pm::test
