/*
 * Holds one process-wide table of window class names with their makers, and a pointer to the main
 * form.
 */
#include "core/gui/startvensters.h"

#include <QPointer>
#include <QWidget>
#include <cstring>

namespace pm {

namespace {
std::vector<tstartvenster>& startlijst()
{
    // Built at first use, so a maker can be installed even during another source's static
    // initialisation.
    static std::vector<tstartvenster> lijst = {
        {"TmainForm", nullptr},      {"Tdialogform", nullptr},        {"Tformuleform", nullptr},
        {"Teenvarform", nullptr},    {"Tveelvarform", nullptr},       {"Ttweevarform", nullptr},
        {"Tselsplitsform", nullptr}, {"Tselmultiform", nullptr},      {"Tprintppnform", nullptr},
        {"TAbortForm", nullptr},     {"Tprintbmpform", nullptr},      {"Tprintselform", nullptr},
        {"Thercodeform", nullptr},   {"Tabortexcelform", nullptr},    {"Tdatumformuleform", nullptr},
        {"Tasciiform", nullptr},     {"TresourcesForm", nullptr},     {"TwoordForm", nullptr},
        {"Tschalen", nullptr},       {"TrvActionsResource", nullptr}, {"Trichviewform", nullptr},
    };
    return lijst;
}

QPointer<QWidget>& hoofd()
{
    // QPointer turns null when the widget is destroyed, so hoofdvorm then returns null instead of
    // a dangling pointer.
    static QPointer<QWidget> vorm;
    return vorm;
}
} // namespace

const std::vector<tstartvenster>& startvensters()
{
    return startlijst();
}

void zetstartvenstermaker(const char* klasse, void (*maak)())
{
    // Names are compared by their text. An unknown name changes nothing, and a second call for the
    // same name replaces the maker.
    for (tstartvenster& v : startlijst())
        if (std::strcmp(v.klasse, klasse) == 0)
            v.maak = maak;
}

QWidget* hoofdvorm()
{
    return hoofd();
}

void zethoofdvorm(QWidget* vorm)
{
    hoofd() = vorm;
}

} // namespace pm
