#pragma once
// The normal-plot overview: one numeric variable in six views docked in two rows: bar chart,
// normal probability plot and series view above, frequency table, box plot and descriptive
// statistics (with skewness and kurtosis) below. All six are made with the window; the profile
// decides which of them are set up and docked, and a view never docked stays hidden and goes
// with the window. The overview computes the variable's statistics itself for the plot and the
// series view, and gives a variable without designed classes a default class count.
//
// The plot and the series view own neither the statistics nor the class definition they are
// handed: the overview owns both and hands them again whenever it rebuilds them.
//
// Calling order: startnormaalplot makes it, the caller runs preparevariabele and shows it.
#include <QPointer>
#include <memory>

#include "descriptive/gui/weergavehub.h"
#include "maths/besstat.h"

namespace pm {

class TNormaalform;
class Treeksform;

class Tnormaalplotform : public tweergavehub {
    Q_OBJECT
public:
    explicit Tnormaalplotform(QWidget* parent = nullptr);
    ~Tnormaalplotform() override;

    QPointer<TNormaalform> qqform; // deletes itself when it closes
    QPointer<Treeksform> reeksform;

    tbesstatlijst besstats;       // holds besstat
    twaardenlijst waardenlijsten; // the values the records share, rebuilt with them
    const tbesstat* besstat = nullptr;
    std::unique_ptr<tindeling> qqindeling; // the copy the plot holds

    void startforms();
    void starthisto();
    void startqq();
    void startfrek() override;
    void startboxplot() override;
    void startbessta() override;
    void startreeks();
    void updateforms();

    void prepform() override;
    void preparevariabele(tvariabele* v) override;

protected:
    bool bovenopen() const override;
    void klassengewijzigd() override;
    void variabelegekozen(tvariabele* v) override;
    void sluitweergaven() override;
    void sluiteigen(int code) override;

private:
    // The plot gets a fresh copy of the classes, the record and its values.
    void geefqq(bool nieuweindeling);
};

} // namespace pm
