#pragma once
// The title row of a chart window: a 41-pixel panel at the top with the tool bar's Output, Info,
// Lesson, Help and Close left of the window's title (Arial 14, bold).
#include <QString>

class QBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace pm {

struct ttitelbalk {
    QWidget* panel;
    QWidget* balk; // hidden while the window's picture is taken
    QToolButton *uitvoer, *info, *les, *hulp, *sluit;
    QLabel* titel;
};

ttitelbalk maaktitelbalk(QWidget* venster, QBoxLayout* hoofd, const QString& titel);

// The same into a window's members of these names.
template <class V> void zettitelbalk(V& venster, QBoxLayout* hoofd, const QString& titel)
{
    const ttitelbalk t = maaktitelbalk(&venster, hoofd, titel);
    venster.titelpanel = t.panel;
    venster.ToolBar1 = t.balk;
    venster.BitBtn4 = t.uitvoer;
    venster.inforbutton = t.info;
    venster.editorbutton = t.les;
    venster.HelpBtn = t.hulp;
    venster.BitBtn1 = t.sluit;
    venster.titellabel = t.titel;
}

} // namespace pm
