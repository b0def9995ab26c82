#pragma once
// The answer controls' widgets. Only TenqEdit needs a widget of its own, for its input filter;
// the other answer classes show as their standard classes do.
#include <QLineEdit>

namespace pm {

class TenqEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    int tipe = 1;

protected:
    // A refused character is dropped silently, after the edit's own key handling has seen it.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace pm
