#pragma once
// The tile menu window: draws the model of shell/menumodel.h with the look of
// shell/menutekening.h and turns clicks, hovers and keys into the model's choices. The launcher
// creates one for every pass, sets `niveau`, calls prepareform() and runs it modally; the
// result is in menukeuze and menuniveau.
#include <QDialog>
#include <QImage>

#include "shell/menumodel.h"
#include "shell/menutekening.h"

class QListWidget;
class QTimer;

namespace pm {

class Tmenuform : public QDialog {
    Q_OBJECT
public:
    explicit Tmenuform(QWidget* parent = nullptr);
    ~Tmenuform() override;

    std::int32_t& niveau() { return model_.niveau; }
    void prepareform();

    const tmenumodel& model() const { return model_; }
    const tmenugeometrie& geometrie() const { return geo_; }
    QWidget* LMDSimplePanel1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QTimer* Timer1 = nullptr;

    // One animation step; the timer calls it every 150 ms.
    void Timer1Timer();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

public slots:
    void reject() override;

private:
    void prepareplot();
    void knopactie(int knop);
    void starthover(int slot);
    void eindhover();
    void openlijst(int slot);
    void kieslijst();
    // Runs the close query; closes the window when it allows it.
    void sluit();
    void herteken(int slot);

    tmenumodel model_;
    tmenugeometrie geo_;
    QImage menubitmap_;
    int ingedrukt_ = -1;
    int losgelaten_ = -1;
    bool framegetekend_ = false;
};

} // namespace pm
