#pragma once
// "Merge data surveys": takes over the respondents of another copy of the current survey, once
// both response data sets are laid out alike. Opened modally by the fill-in window for
// huidigeenquete, which then has a response data set.
#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace pm {

class tenquete;

class Tenqkoppelform : public QDialog {
    Q_OBJECT
public:
    explicit Tenqkoppelform(QWidget* parent = nullptr);
    ~Tenqkoppelform() override;

    QLabel* Label1;
    QLineEdit* inipoll;       // the other survey's file
    QToolButton* inipollKnop; // browses for it
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;

    // The other survey read from inipoll; none while the name is empty or cannot be read.
    std::unique_ptr<tenquete> koppelenquete;

    void inipollChange();
    void inipollBrowse();
    void OKBtnClick();

protected:
    void done(int result) override;
};

} // namespace pm
