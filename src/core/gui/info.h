#pragma once
// The about box: the program's icon, name and version and the system it is made for.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace pm {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProgramIcon;
    QStackedWidget* Notebook1;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Maker;
    QLabel* Comments;
    QGroupBox* GroupBox1;
    QLabel* Label7;
    QPushButton* OKButton;

    void OKButtonClick();

private:
    void FormCreate();
};

// Shows a new about box modally; it is gone when this returns.
void toonover();

} // namespace pm
