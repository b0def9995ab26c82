#pragma once
// The companion's program-wide look: the character set and the window font that every window of
// the international base class takes, and the control classes its rich texts may embed.
#include <QString>
#include <QWidget>

#include "platform/richtext/gui/richcontrols.h"

namespace pm::lessonbook {

struct tinternationaal {
    int tekenset = 0; // 177 Hebrew and 178 Arabic read from right to left
    QString fontnaam = QStringLiteral("MS Sans Serif");
};
// Set once at start (main), read by every base window.
tinternationaal& internationaal();

// The classes a rich text of a book may embed: the single-line edit box only.
RichControlRegistry boekcontrols();

// True for a font on the screen, or one of the Windows names that fontconfig stands in for.
bool fontgeinstalleerd(const QString& naam);

// Left becomes right, right becomes left; centred and justified stay.
Qt::Alignment gespiegeld(Qt::Alignment a);

// The base window's rules, for a window made now: the character set, the program-wide font
// when installed, and for 177 and 178 the right-to-left direction with the alignment of every
// label, check box and radio button mirrored (Qt mirrors positions itself).
void pasinternationaaltoe(QWidget& venster);

// The international base window. It lives hidden for the whole run.
class Tintfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tintfrm(QWidget* parent = nullptr);
};

} // namespace pm::lessonbook
