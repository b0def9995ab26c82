#pragma once
// The show-all window: one numeric variable in up to six views at once, docked in two rows: bar
// chart, frequency polygon and pie chart above, frequency table, box plot and descriptive
// statistics below, each by its profile switch. The menu bar carries the views' most used
// options, a Variable menu that moves every view to another variable and a Classes item that
// gives the class-based views new classes at once.
//
// The launcher makes it (startshowall) and sets `variabele`; the caller shows it modally. It lays
// itself out when first shown.
#include <QPointer>

#include "descriptive/gui/weergavehub.h"

namespace pm {

class Tshowtaartform;

class Tshowallform : public tweergavehub {
    Q_OBJECT
public:
    explicit Tshowallform(QWidget* parent = nullptr);
    ~Tshowallform() override;

    QPointer<Tshowhistform> lijnform;
    QPointer<Tshowtaartform> cirkelform;

    // Each makes, sets up and docks one view; a view whose set-up fails is told and left out.
    void starthisto();
    void startlijn();
    void startcirkel();
    void startfrek() override;
    void startboxplot() override;
    void startbessta() override;

    void prepform() override;
    void preparevariabele(tvariabele* v) override;

    void Cumulatief2Click();
    void N3D1Click();
    void Rond1Click();

protected:
    bool bovenopen() const override;
    void klassengewijzigd() override;
    void variabelegekozen(tvariabele* v) override;
    void sluitweergaven() override;
    void sluiteigen(int code) override;

private:
    Tshowhistform* maakhisto(bool staven);
};

} // namespace pm
