#pragma once
// The examples of formula lines: a read-only text that stays on top while the user writes.
#include <QDialog>

class QPlainTextEdit;

namespace pm {

class Ttoonrandomform : public QDialog {
    Q_OBJECT
public:
    explicit Ttoonrandomform(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1 = nullptr;
};

} // namespace pm
