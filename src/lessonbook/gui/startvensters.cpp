/*
 * Builds the long-lived windows by walking a table of class names and maker functions, and
 * publishes each in a global pointer. Row order matters: the makers after the first use
 * starterform as parent, and maakform2 also writes through it. A replacement maker has to be
 * installed before maakboekvensters runs.
 */
#include "lessonbook/gui/startvensters.h"

#include <cstring>
#include <memory>

#include "lessonbook/gui/boekgereedschap.h"
#include "lessonbook/gui/form2.h"
#include "lessonbook/gui/form3.h"
#include "lessonbook/gui/intfrm.h"
#include "lessonbook/gui/starterform.h"

namespace pm::lessonbook {

TstarterForm* starterform = nullptr;
TForm3* form3 = nullptr;
TForm2* form2 = nullptr;
Tintfrm* intfrm = nullptr;

namespace {
// The main window has no parent: this slot owns it from maakboekvensters to ruimboekvenstersop.
std::unique_ptr<TstarterForm>& hoofdvenster()
{
    static std::unique_ptr<TstarterForm> v;
    return v;
}

void maakstarterform()
{
    // The global is set only after the constructor returns, so code running inside the first
    // construction still finds starterform null.
    hoofdvenster() = std::make_unique<TstarterForm>();
    starterform = hoofdvenster().get();
}
void maakform3()
{
    form3 = new TForm3(starterform);
}
void maakintfrm()
{
    intfrm = new Tintfrm(starterform);
    // Makes it a separate window although it has a parent, which still deletes it.
    intfrm->setWindowFlag(Qt::Window);
    intfrm->hide();
}

void maakform2()
{
    form2 = starterform->Form2 = new TForm2(starterform);
}

std::vector<tboekvenster>& lijst()
{
    static std::vector<tboekvenster> l = {
        {"TstarterForm", maakstarterform},
        // The rich-text actions belong to each editor: no window of their own.
        {"TForm5", maakform5},
        {"TForm3", maakform3},
        {"Tintfrm", maakintfrm},
        {"TForm2", maakform2},
    };
    return l;
}
} // namespace

const std::vector<tboekvenster>& boekvensters()
{
    return lijst();
}

void zetboekvenstermaker(const char* klasse, void (*maak)())
{
    // An unknown class name changes nothing; a null maker makes the row be skipped.
    for (tboekvenster& v : lijst())
        if (std::strcmp(v.klasse, klasse) == 0)
            v.maak = maak;
}

void maakboekvensters()
{
    for (const tboekvenster& v : boekvensters())
        if (v.maak)
            v.maak();
}

void ruimboekvenstersop()
{
    // The pointers are cleared first, so code that runs during the destruction finds null and no
    // half-destroyed window.
    form3 = nullptr;
    form2 = nullptr;
    form5 = nullptr;
    intfrm = nullptr;
    starterform = nullptr;
    hoofdvenster().reset();
}

} // namespace pm::lessonbook
