#pragma once
// The comments of a frequency grid in a memo, with Clear, Print, Help and Close. The grid
// window fills the memo, shows the dialog modally and takes the lines back however it closed.
#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace pm {

class Trastertoelichtingsform : public QDialog {
    Q_OBJECT
public:
    explicit Trastertoelichtingsform(QWidget* eigenaar = nullptr);

    QStringList regels() const;
    void zetregels(const QStringList& regels);

    void wisklik();
    void printklik();
    void hulpklik();

    QLabel* Label1;
    QToolButton* wisknop;
    QToolButton* printknop;
    QToolButton* hulpknop;
    QToolButton* sluitknop;
    QPlainTextEdit* Memo1;
};

} // namespace pm
