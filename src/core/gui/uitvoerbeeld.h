#pragma once
// The picture-output window with Print, Copy and Save: a stand-in until the output window of
// the output services takes over.
#include <QDialog>
#include <QImage>
#include <QString>

class QLabel;
class QPushButton;

namespace pm {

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
