#pragma once
// Roulette for ten players on the simulation frame: the table, the players' bets and bars, the
// bank. One step is one spin.
#include <array>

#include "experiments/roulette.h"
#include "games/gui/simframe.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace pm {

// The twelve columns of three numbers; a click on a cell names its number.
class troulettetafel : public QWidget {
    Q_OBJECT
public:
    static constexpr int cel = 20;
    explicit troulettetafel(QWidget* parent = nullptr);
    // Where number n (1..36) lies.
    static QRect celvan(int n);
    static int nummerbij(QPoint p);

    // While a run is active only the thrown number is marked; otherwise the covered ones.
    bool actief = false;
    std::int32_t worp = 0;
    tgedekt gedekt;

signals:
    void geklikt(int nummer);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
};

class Tshowrouletteform : public tsimframe {
    Q_OBJECT
public:
    explicit Tshowrouletteform(QWidget* parent = nullptr);
    ~Tshowrouletteform() override;

    troulette model;
    std::int32_t huidigespeler = 1;
    tgedekt gedekt;
    std::int32_t maxbreedte = 0;

    QToolButton* wisbutton;
    QWidget* bovenpaneel;
    QLabel* worplabel;
    QLabel* aantallabel;
    QLabel* banklabel;
    QWidget* bankbalk;
    QLabel* nulcel;
    QLabel* dubbelnulcel;
    troulettetafel* tafel;
    QSpinBox* bezitedit; // "Amounts": Assets
    QSpinBox* inzetedit; // "Amounts": Stake
    QPushButton* vulbutton;
    QWidget* spelerpaneel;
    std::array<QRadioButton*, 11> spelerknop{};
    std::array<QComboBox*, 11> soortlijst{};
    std::array<QSpinBox*, 11> spelerinzet{};
    std::array<QSpinBox*, 11> spelerbezit{};
    std::array<QWidget*, 11> spelerbalk{};
    std::array<QLabel*, 11> spelerlabel{};

    void prepareform();
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool getekend) override;
    void kiesspeler(int i);
    void tafelgeklikt(int n);
    void vulbuttonClick();
    void wisbuttonClick();
    void toonspeler(int i);
    void toonbank();
    void schikken();

protected:
    std::vector<tinfohint> infohints() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void toontafel();
    void draai();
    void zethint(int i);
    void bewerkbaar(bool aan);
    void zetcel(QLabel* c, bool gegooid);
};

} // namespace pm
