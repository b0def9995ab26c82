#pragma once
// The picture editor of a header or background place, and loading a picture file into a place.
// The caller gives the window a copy of the place and the size the place is shown at, shows it
// modally and, on OK only, takes the window's picture:
//
//   f.zet(kopie, doelmaat);
//   if (toonmodaal(f) == QDialog::Accepted) boek.plaatjes[plek] = f.plaatje();
#include <QDialog>
#include <QRect>
#include <QSize>

#include "lessonbook/boek.h"

class QLabel;
class QPushButton;

namespace pm::lessonbook {

// Where a picture of `beeld` is drawn in a preview panel of `paneel`: a smaller picture at its
// own size, centred; a larger one stretched to the panel's width or height, keeping its shape,
// and centred the other way.
QRect bepaalafmetingen(QSize beeld, QSize paneel);

// Loads the file into the place by its extension: ".BMP" (any case) must be a BMP and becomes
// the bitmap, any other must be a JPEG and becomes the JPEG; the other field is emptied. A file
// that cannot be read or decoded gives one message naming it and leaves the place (false).
bool laadplaatjebestand(const QString& bestand, tplaatje& plek);

class Tpictureform : public QDialog {
    Q_OBJECT
public:
    explicit Tpictureform(QWidget* parent = nullptr);

    void zet(const tplaatje& plaatje, QSize scherm);
    const tplaatje& plaatje() const { return plaatje_; }
    QSize scherm() const { return scherm_; }

    void OpenClick();
    bool laad(const QString& bestand); // as laadplaatjebestand, then presenteer
    void ClearClick();
    // Shows the drawing area only with a picture, updates the four sizes and redraws.
    void presenteer();

    QPushButton *OpenBtn, *ClearBtn, *OKBtn, *CancelBtn, *HelpBtn;
    QLabel *Label1, *Label2; // "Measures image": width, height
    QLabel *Label3, *Label4; // "Measures screen": width, height
    QWidget* Panel1;         // the preview panel
    QWidget* PaintBox1;      // its drawing area

private:
    tplaatje plaatje_;
    QSize scherm_;
};

} // namespace pm::lessonbook
