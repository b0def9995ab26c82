#pragma once
// The small window that lets the user interrupt a transfer to the spreadsheet. It is modal to
// the whole program while shown, so nothing changes the data set under the transfer.
#include <QDialog>

class QPushButton;

namespace pm {

class Tabortexcelform : public QDialog {
    Q_OBJECT
public:
    explicit Tabortexcelform(QWidget* parent = nullptr);
    ~Tabortexcelform() override;
    void FormCreate();

    QPushButton* BitBtn1;

protected:
    // Escape, the cancel key, interrupts as the button does.
    void reject() override;

private:
    void BitBtn1Click();
};

// The run's instance; it installs itself as the transfer's interrupt window.
extern Tabortexcelform* abortexcelform;

} // namespace pm
