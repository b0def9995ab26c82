#pragma once
// The Lorenz-curve view: how the total of a non-negative variable is spread over the cases, one
// small plot per group of a divided data set. The picture is drawn whenever the statistics, the
// title, the buttons or the size change; the paint shows the last picture that drew.
//
// Calling order: variabele set, caption, maakuitvoer, then shown; startlorentz does this for the
// data window's views table.
#include <QRect>
#include <memory>
#include <vector>

#include "core/assen.h"
#include "descriptive/gui/weergaveform.h"
#include "maths/besstat.h"

class QPushButton;

namespace pm {

struct toverdracht;

class TLorentzform : public Tweergaveform {
    Q_OBJECT
public:
    explicit TLorentzform(QWidget* parent = nullptr);
    ~TLorentzform() override;

    QPushButton* Button1; // Variables
    QPushButton* Button4; // Title
    QPushButton* Button2; // Divide
    QMenu* Histogram1;
    QAction* Titel1;
    QAction* Variabele1;
    QAction* Splitsen1;

    t_assen assen;
    std::int32_t titelhoogte = 0;
    tbesstatlijst groepen;
    tvariabele* variabele = nullptr; // not owned
    twaardenlijst waardenlijsten;
    std::vector<QRect> cellen; // the axes of each group as last drawn, left-top to right-bottom

    void maakuitvoer() override;
    void prepareform() override;
    int dokcode() const override { return 0; }
    // The whole picture on uitvoerbitmap; false when it could not be drawn.
    bool tekenlorentz();
    void tekenkromme(int g);
    // The values of group g in ascending order.
    std::vector<long double> groepswaarden(int g) const;

    void Button1Click();
    void Button4Click();
    void Button2Click();
    void BitBtn4Click();
    void BitBtn2Click();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void teken();
};

int startlorentz(toverdracht& o);

} // namespace pm
