#pragma once
// The power-of-the-binomial-test window: p0, alpha, side, n and an alternative p1 give a bar chart
// of both distributions with the critical region, and under it the power curve with a marker at
// p1 that can be dragged. Refused input shows its reason on the red banner and changes nothing.
#include <QImage>
#include <functional>

#include "core/assen.h"
#include "distributions/toetsmacht.h"
#include "output/gui/showedit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QToolButton;

namespace pm {

class tballonhint;
class tgrafiekvak;
class Tprintbmpform;

class Tbetaform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tbetaform(QWidget* parent = nullptr);
    ~Tbetaform() override;

    void prepareform();
    void maakallegrenzen();
    void initieergrafiek();
    void tekentweebin();

    void Edit1Change();
    void ComboBox2Change();
    void Edit2Change();
    void LMDSpinEdit1Change();
    void RadioButtonClick();
    void BitBtn4Click();
    void inforbuttonClick();
    void HelpBtnClick();

    // The drag of p1 on PaintBox2, in its pixels.
    bool drukop(int x);
    bool sleepover(int x);
    void loslaten(int x);
    bool slepend() const { return slepend_; }

    long double macht() const;

    // Stands in for showing the picture-output window; the default shows it modally.
    static std::function<void(Tprintbmpform&)> uitvoertoner;

    long double pnul = 0.5L, alfa = 0.05L, palt = 0.6L;
    std::int32_t aantal = 100;
    std::int32_t zijde = zijdebeide;
    std::int32_t kleinstek = 0, grootstek = 0;
    std::int32_t linkergrens = -1, rechtergrens = 101;
    long double maximum = 0;
    long double vertmax = 0; // top of the bar chart's vertical axis
    bool grenzenbijwerken = true;
    QImage beeldbin, beeldkromme;
    t_assen assenbin, assenkromme;
    tafbeelding binh, binv, krommeh, krommev;
    std::int32_t altpixel = 0;

    QWidget *titelpanel = nullptr, *ToolBar1 = nullptr;
    QLabel* titellabel = nullptr;
    QToolButton *BitBtn4 = nullptr, *inforbutton = nullptr, *HelpBtn = nullptr, *BitBtn1 = nullptr,
                *editorbutton = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QSpinBox* LMDSpinEdit1 = nullptr;
    QLabel *Label5 = nullptr, *Label10 = nullptr;
    tgrafiekvak *PaintBox1 = nullptr, *PaintBox2 = nullptr;
    QSplitter* Splitter1 = nullptr;
    QPushButton* faltbutton = nullptr;
    tballonhint *shintalgemeen = nullptr, *shintgrafiek = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool invbeta() const;
    void herbereken(bool grenzen);
    void weiger(const QString& reden);
    void aanvaard();
    void tekenbinbeeld();
    void tekenkrommebeeld();

    bool slepend_ = false;
    bool uitloslaten_ = false;
    bool geopend_ = false;
};

// Starts the window (launcher code 3007); toon shows it modally.
void startbeta(const std::function<int(QDialog&)>& toon);

} // namespace pm
