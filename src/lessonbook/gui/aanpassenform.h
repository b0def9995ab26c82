#pragma once
// The font and background replacement window: a font (or "None", which keeps the fonts), a
// background colour, a font colour, and which texts the replacement covers. It changes
// nothing itself; the main window reads it after OK.
#include <QColor>
#include <QDialog>

#include "lessonbook/boekbestanden.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace pm::lessonbook {

class Taanpassenform : public QDialog {
    Q_OBJECT
public:
    explicit Taanpassenform(QWidget* parent = nullptr);

    // The replacement's choices: the font name is empty for "None".
    tfontopties opties() const;
    QColor fontkleur() const { return fontkleur_; }
    // The colour both samples start at.
    QColor beginkleur() const { return begin_; }

    void achtergrondClick();
    void fontkleurClick();

    QListWidget* ListBox1; // "None", then the screen's fonts
    QPushButton *achtergrondknop, *fontkleurknop;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3; // "Text of items", "RVF-files", "Sub guides"
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;

private:
    void toonkleuren();
    QColor begin_, achtergrond_, fontkleur_;
};

} // namespace pm::lessonbook
