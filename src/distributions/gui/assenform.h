#pragma once
// The axes dialog of the plots page: the x range, the first tick and the distance between the
// ticks of the x axis, and the top of the y axis. OK is taken only when every field can be read;
// otherwise a message names the field and the dialog stays open.
#include <QDialog>
#include <memory>

#include "distributions/plotsgrafiek.h"

class QLineEdit;
class QPushButton;

namespace pm {

class tfunctielijst;

class Tassenform : public QDialog {
    Q_OBJECT
public:
    explicit Tassenform(QWidget* parent = nullptr);
    ~Tassenform() override;

    // The list's settings into the fields.
    void zetlijst(const tfunctielijst& lijst);
    // The fields as accepted at OK; only meaningful after an accepted OK.
    const tfunctielijst& uitkomst() const { return *uitkomst_; }

    void OKBtnClick();
    void HelpBtnClick();

    QLineEdit *xvan = nullptr, *xtot = nullptr, *yvan = nullptr, *ytot = nullptr, *eerste = nullptr, *afstand = nullptr;
    QPushButton *HelpBtn = nullptr, *OKBtn = nullptr, *CancelBtn = nullptr;

private:
    std::unique_ptr<tfunctielijst> uitkomst_;
};

} // namespace pm
