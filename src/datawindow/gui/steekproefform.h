#pragma once
// "Draw one sample": draws a simple random sample of the chosen size from the selected cases
// of the current data set and opens a second data window on it, where every view and analysis
// works on the sample. The first data window is hidden meanwhile.
//
// While the sample window runs the dialog holds the data set drawn from, outside huidigesetup:
// whatever the user does there (closing the file, importing another), the full data set comes
// back as huidigesetup when the window closes, and whatever is current then is freed.
//
//   toonsteekproef(venster);   // the data window's command: asks, prepares, shows the dialog
#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace pm {

class Tppnform;
class tsetup;
struct toverdracht;

class Tsteekproefform : public QDialog {
    Q_OBJECT
public:
    explicit Tsteekproefform(QWidget* parent = nullptr);
    ~Tsteekproefform() override;

    QLabel* Label1;
    QLabel* Label2;
    QSpinBox* LMDSpinEdit1;
    QCheckBox* LMDCheckBox1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    Tppnform* gegevensvenster = nullptr; // the data window that opened the dialog
    std::int32_t aantalgeselecteerd = 0; // N
    int helpcontext = 1570;

    // The second data window while it shows; owned by the dialog.
    QPointer<Tppnform> steekproefvenster;

    void FormCreate();
    void FormActivate();
    // Draws, shows the sample window modally and puts the full data set back afterwards.
    void OKBtnClick();
    void HelpBtnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Asks for a name and saves the sample; Cancel saves nothing, a failure is told.
    void bewaarsteekproef(tsetup& steekproef);

    std::unique_ptr<tsetup> bron_; // the data set drawn from, while the sample window runs
    bool geactiveerd_ = false;
};

// The data window's "Draw one sample": the question on an old selection, then the dialog.
void toonsteekproef(Tppnform& venster);
// Its entry in the views table.
int steekproefstart(toverdracht& o);

} // namespace pm
