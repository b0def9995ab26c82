#pragma once
// The explanation editor of the randomisation-test and bootstrap windows: the caller fills the
// memo, shows it through toonmodaal and takes the lines back when it returns 1 (Close).
#include <QDialog>
#include <QStringList>
#include <cstdint>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace pm {

class Trolltoelichtingsform : public QDialog {
    Q_OBJECT
public:
    explicit Trolltoelichtingsform(QWidget* parent = nullptr);

    QLabel* titel = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* wisbutton = nullptr;
    QToolButton* BitBtn1 = nullptr;
    QToolButton* infobutton = nullptr;
    QToolButton* OKBtn = nullptr;

    static constexpr std::int32_t helpcontext = 515;

    void zetregels(const QStringList& regels);
    QStringList regels() const;

    void wisbuttonClick();
    void BitBtn1Click();
    void infobuttonClick();
};

} // namespace pm
