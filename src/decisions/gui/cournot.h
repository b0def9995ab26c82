#pragma once
// The Cournot duopoly window (menu code 5031): the productions of the two firms dragged on a
// plane with the reaction lines and the equilibrium, the price line dragged by its two ends,
// each firm's cost per unit, and the derivation of the equilibrium with exact fractions.
//
// A plain window: no files, no lesson pane, no output; nothing is kept after it closes.
#include <QDialog>
#include <QImage>
#include <memory>

#include "decisions/duopolie.h"
#include "platform/richtext/richdocument.h"

class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;

namespace pm {

class RichTextViewer;
class TcournotForm;
class tballonhint;
class t_assen;

// Shows one graph's picture and passes the mouse on.
class Tcournotvlak : public QWidget {
public:
    Tcournotvlak(TcournotForm* venster, int nummer);
    const QImage* beeld = nullptr; // not owned

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TcournotForm* venster_;
    int nummer_;
};

class TcournotForm : public QDialog {
    Q_OBJECT
public:
    explicit TcournotForm(QWidget* parent = nullptr);
    ~TcournotForm() override;

    void prepareform();
    void maaklabels();
    void calculaties();
    void tekenen();
    void tekenaanbod();
    void bewerkenuitwerking();
    void var1Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void PaintBox1MouseDown(QPoint punt);
    void PaintBox1MouseMove(QPoint punt);
    void PaintBox1MouseUp();
    void PaintBox2MouseDown(QPoint punt);
    void PaintBox2MouseMove(QPoint punt);
    void PaintBox2MouseUp();
    void inforbuttonClick();
    void infobuttonClick();
    void OKBtnClick();

    // What the window computed and drew last.
    const tcournot& model() const { return model_; }
    const tvlakindeling& vlak() const { return vlak_; }
    const taanbodindeling& aanbod() const { return aanbod_; }

    std::int32_t a = 15, q0 = 15;
    long double x = 5.0L, y = 5.0L;
    bool sleepq0 = false, sleepa = false, sleepx = false, sleepy = false;

    QToolButton* SpeedButton2; // equilibrium points, a toggle
    QToolButton* SpeedButton1; // equilibrium arrows
    QToolButton* openbutton;
    QToolButton* savebutton;
    QToolButton* wordbutton;
    QToolButton* uitvoerbutton;
    QToolButton* inforbutton;
    QToolButton* editorbutton;
    QToolButton* infobutton;
    QToolButton* OKBtn;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox3;
    QGroupBox* GroupBox4;
    QLabel* Label3; // "Production q1"
    QLabel* Label4; // "Costs per unit"
    QLabel* Label5; // "Total cost"
    QLabel* Label6; // "Production q2"
    QLabel* Label7;
    QLabel* Label8;
    QSpinBox* var1;
    QSpinBox* var2;
    QLabel* Label1;
    QLabel* Label2;
    RichTextViewer* RichView1;
    Tcournotvlak* PaintBox1; // the production plane
    Tcournotvlak* PaintBox2; // the price line
    tballonhint* shintalgemeen;
    tballonhint* shintformules;
    tballonhint* shintoplossen;
    tballonhint* shintgrafiek;
    RichStyleSheet RVStyle1;

    // The paint boxes' resizing: the picture is drawn again at the new size.
    void vlakgewijzigd(int nummer);

protected:
    void done(int result) override;

private:
    void FormCreate();
    void FormClose();
    void tekenvlakbeeld();
    void tekenaanbodbeeld();
    void voegregeltoe(const QString& regel);
    // a and q0 as the price line's drag leaves them, when the model can be computed for them.
    bool zetprijslijn(std::int32_t nieuwa, std::int32_t nieuwq0);

    tcournot model_;
    tvlakindeling vlak_;
    taanbodindeling aanbod_;
    std::unique_ptr<t_assen> assen1, assen2; // the plane's and the price line's
    std::unique_ptr<QImage> bitmap1, bitmap2;
    QFont bitmapfont;
    bool eersteregel_ = true;
};

} // namespace pm
