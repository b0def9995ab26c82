#pragma once
// The base of the two overview windows (the show-all window and the normal-plot overview): one
// maximised dialog with two dock rows, the upper `Panel1` and the lower `Panel2`, one above the
// other with a border the user drags. Each docked view stands in a frame of its own (tdokvak)
// side by side with the others of its row in start order, without its button panel; the frame's
// title strip closes the view in place or lets it float as a window of its own, where it still
// counts as open.
//
// Ownership: the hub owns its views; each is a Qt child of its frame or of the hub, so it is
// freed once, with the hub at the latest. A docked view that closes reports to the hub through
// maaknil, and the hub frees its frame after the close handler has run (deleteLater). The hub's
// close frees the views still open.
//
// The current assignment: the hub moves it out of huidigeopdracht at creation (so that its views
// neither show the lesson pane nor offer its button) and moves it back, with the pane flag it had,
// when it closes or is destroyed, whatever way it goes.
#include <QDialog>
#include <QFrame>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

#include "descriptive/gui/weergaveform.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QSplitter;
class QToolButton;
class QVBoxLayout;

namespace pm {

class Tbesstaform;
class Tboxplotform;
class Tshowfrekform;
class Tshowhistform;
class tindeling;
class topdracht;
class tvariabele;

// One docked view with its title strip.
class tdokvak : public QFrame {
    Q_OBJECT
public:
    tdokvak(QWidget* weergave, QSplitter* rij, int volgnummer);

    QWidget* weergave() const { return weergave_; }
    bool zwevend() const { return isWindow(); }
    QSplitter* rij() const { return rij_; }
    int volgnummer() const { return volgnummer_; }
    // Out of its row into a window of its own, and back to its place in start order.
    void zweef();
    void dok();

    QLabel* titel;
    QToolButton* zweefknop;
    QToolButton* sluitknop;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* weergave_;
    QSplitter* rij_;
    int volgnummer_;
};

// The border between the rows: dragging it gives the upper row another height.
class trijgrens : public QWidget {
    Q_OBJECT
public:
    trijgrens(QWidget* parent, QWidget* boven);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QWidget* boven_;
    int start_ = 0;
    int hoogte_ = 0;
};

class tweergavehub : public QDialog, public tweergavehouder {
    Q_OBJECT
public:
    // With the frequency polygon's and the pie chart's menus (the show-all window) or without.
    explicit tweergavehub(bool metlijnencirkel, QWidget* parent = nullptr);
    ~tweergavehub() override;

    QWidget* Splitter5;   // the thin strip at the very top
    trijgrens* Splitter1; // the border between the rows, shown while both are
    QSplitter* Panel1;
    QSplitter* Panel2;
    QWidget* client; // everything under the menu bar
    QMenuBar* MainMenu1;
    QMenu* Algemeen1;
    QAction* Indeling1;
    QAction* Uitvoer1;
    QAction* Hoofdmenu1;
    QMenu* Variabele1;
    QMenu* Staafdiagram1;
    QAction* Cumulatief1;
    QAction* Normaleverdeling1;
    QMenu* Lijndiagram1 = nullptr;
    QAction* Cumulatief2 = nullptr;
    QMenu* Cirkeldiagram1 = nullptr;
    QAction* N3D1 = nullptr;
    QAction* Rond1 = nullptr;
    QMenu* Centrummaten1;
    QAction* Mediaan1;
    QAction* Modus1;
    QAction* Kwartielen1;
    QAction* Standaarddeviatie1;
    QMenu* boxplot1;
    QAction* Horizontaal1;
    QAction* Uitschieters1;
    QMenu* Frequentietabel1;
    QAction* Percentages1;
    QAction* Cumulatief3;

    QPointer<Tshowhistform> histoform;
    QPointer<Tshowfrekform> frekform;
    QPointer<Tboxplotform> boxplotform;
    QPointer<Tbesstaform> besstaform;
    tvariabele* variabele = nullptr;     // not owned
    std::unique_ptr<tindeling> indeling; // the hub's copy, owner variabele
    bool eerstekeer = true;
    std::unique_ptr<topdracht> bewaardeopdracht;
    bool toontaak = false;
    std::int32_t helpcontext = 1505;

    // The first layout; runs once, from the first show or activation.
    virtual void prepform() = 0;
    // A closing of the shared views, or else of the window's own (codes 2 and 3); the rows laid
    // out again.
    void maaknil(int code) override;
    virtual void preparevariabele(tvariabele* v) = 0;

    // Each row shows while one of its views is open; with both, the upper gets half the client
    // height; a row alone fills it.
    void FormResize();
    int clienthoogte() const;
    // The rows' frames of the views docked now, floating ones included.
    QList<tdokvak*> vakken(const QSplitter* rij) const;

    void Indeling1Click();
    void Uitvoer1Click();
    void Hoofdmenu1Click();
    void Cumulatief1Click();
    void Normaleverdeling1Click();
    void Mediaan1Click();
    void Modus1Click();
    void Kwartielen1Click();
    void Standaarddeviatie1Click();
    void Horizontaal1Click();
    void Uitschieters1Click();
    void Percentages1Click();
    void Cumulatief3Click();

protected:
    virtual bool bovenopen() const = 0;
    // The lower row holds the same three views in both hubs.
    bool onderopen() const;
    // A closing of the views both hubs hold (the bar chart, the box plot, the statistics, the
    // frequency table): its frame freed and its menu hidden. False for another code.
    bool sluitgedeeld(int code);
    // The closing of a view of the upper row that only this hub holds.
    virtual void sluiteigen(int code) = 0;
    // The lower row's views, each as the profile switches it on.
    virtual void startfrek() = 0;
    virtual void startboxplot() = 0;
    virtual void startbessta() = 0;
    void startonder();
    // After the Classes form's OK: the class-based views get the new classes.
    virtual void klassengewijzigd() = 0;
    // A Variable menu item was chosen.
    virtual void variabelegekozen(tvariabele* v) = 0;
    // Frees every view still held.
    virtual void sluitweergaven() = 0;

    // A profile switch that is on, or no profile.
    static bool schakelaar(int nr);
    // A view's computation that fails is told in its own words; the hub goes on.
    static bool probeer(const std::function<void()>& stap);
    // The histogram drawn again; a drawing that fails leaves the last good picture.
    static void tekenhist(Tshowhistform& h);
    // A fresh view set up by richt; none where that throws.
    template <class V> static V* maakweergave(const std::function<void(V&)>& richt)
    {
        V* uit = nullptr;
        probeer([&] {
            auto v = std::make_unique<V>();
            richt(*v);
            uit = v.release();
        });
        return uit;
    }
    // The open histogram and frequency table on a fresh copy of the classes, computed and shown
    // again.
    void herindel(Tshowhistform* h);
    void herindelfrek();
    // The open statistics on the hub's variable, computed and shown again.
    void vernieuwbessta();
    // The views set up for docking on the hub's variable and classes, without their button
    // panels, and docked: the histogram (bars, or the frequency polygon) in the upper row, the
    // others in the lower. They throw what the view's computation throws.
    void richthisto(Tshowhistform& v, bool staven);
    void richtfrek(Tshowfrekform& v);
    void richtboxplot(Tboxplotform& v);
    void richtbessta(Tbesstaform& v);

    // A fresh copy of indeling with owner variabele.
    std::unique_ptr<tindeling> indelingskopie() const;
    // Puts the view, shown in the normal state, into its row after the ones already there and
    // records the row as its dock panel.
    tdokvak* dok(QWidget* weergave, QSplitter* rij);
    // After a docked view reported its closing: its frame hidden, and freed later where the view
    // is not freed otherwise.
    void sluitvak(QWidget* weergave, bool vrijgeven);
    // The Variable menu: one item per numeric variable with a valid value.
    void vulvariabelemenu();
    // The assignment back where it came from; once.
    void geefopdrachtterug();

    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* object, QEvent* e) override;
    void done(int result) override;

private:
    int volgnummer_ = 0;
    bool opdrachtgenomen_ = false;
    QVBoxLayout* rijen_ = nullptr;
};

// The views a hub hands a variable to, with an active split as the split-mode variable.
void geefvariabele(Tweergaveform& weergave, tvariabele* v);

} // namespace pm
