#pragma once
// Pictures out of the chart windows: to the clipboard, to a .BMP file through the save dialog,
// and the picture-output window with Print, Copy and Save. The window and the dialog here are
// stand-ins until the output window and the shared dialogs take over.
#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace pm {

// Asks for the file to save a picture under; false when the user cancels.
using tbewaarvraag = std::function<bool(QString& naam)>;
// Replaces how the name is asked (tests script it); an empty one restores the dialog. Returns
// the previous one.
tbewaarvraag zetbewaarvraag(tbewaarvraag vraag);

// The rectangle (0, 0)..(breedte - 1, hoogte - 1) of the picture to the clipboard, or to a
// bitmap file whose name the save dialog asks. A file that cannot be written is reported.
void kopieerbeeld(const QImage& bron, int breedte, int hoogte, bool naarbestand);

// Shows the picture-output window on the picture, modally.
void toonuitvoerbeeld(const QImage& beeld);

class Tprintbmpform : public QDialog {
    Q_OBJECT
public:
    explicit Tprintbmpform(QWidget* parent = nullptr);
    // The picture and the part of it to output.
    void zetbeeld(const QImage& beeld, const QRect& bron);

    QPushButton* PrintBtn;
    QPushButton* CopyBtn;
    QPushButton* SaveBtn;
    QPushButton* CloseBtn;
    QLabel* Image1;

    QImage uitvoer() const { return beeld_.copy(bron_); }

private:
    void PrintBtnClick();
    void CopyBtnClick();
    void SaveBtnClick();

    QImage beeld_;
    QRect bron_;
    bool metbeeld_ = false;
    void zetknoppen();
};

} // namespace pm
