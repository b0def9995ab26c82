#pragma once
// The compute window: fills a Number, Integer or Label variable of a data set with the value of
// a formula, record by record. One program-wide instance, formuleform, made at start and
// reused; the data window sets its data set and the data set's target (vensterreferentie) and
// shows it modally. OK computes and closes; a failed check keeps it open.
#include <QPointer>
#include <cstdint>
#include <functional>

#include "datawindow/gui/formulebouwer.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace pm {

class Tformuleform : public Tformulebouwer {
    Q_OBJECT
public:
    explicit Tformuleform(QWidget* parent = nullptr);

    QComboBox* ComboBox1; // "<New variable>", then the computable variables
    QCheckBox* CheckBox1; // "Apply formula to all records"
    QGroupBox* GroupBox2;
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;

    std::int32_t aantalgemaakt = 0; // variables created through the window
    std::uint8_t formulegewijzigd = 0;
    std::uint8_t nieuwevariabele = 0; // a variable was created during this showing
    QString lijstbestand;             // the formula list's file name, kept for the run
    // The caller's renewal right after a variable was added, while the window stays open.
    std::function<void()> navariabelewijziging;

    void FormActivate();
    void ComboBox1Click();
    void Button3Click();
    // The OK checks and the computation; false keeps the window open.
    bool FormCloseQuery();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void vulcombobox1();
};

extern QPointer<Tformuleform> formuleform;
void maakformuleform(QWidget* eigenaar);

} // namespace pm
