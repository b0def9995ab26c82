#pragma once
// The lesson pane: a tool window beside a module window with the assignment texts and, when a
// lesson is given, its test page. What must outlive the pane (its place, page and scroll
// position) is kept in huidigeopdracht; the pane itself lives and dies with its module window.
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QPainter;
class QPushButton;
class QStackedWidget;
class QTextTable;
class QTabBar;
class QTimer;
class QToolButton;

namespace pm {

class RichTextViewer;
struct LiveControl;
namespace lesson {
class tles;
class tquestion;
} // namespace lesson

class Teditorform : public QWidget {
    Q_OBJECT
public:
    // Owned by the module window, above which it stays.
    explicit Teditorform(QWidget* eigenaar);

    QStackedWidget* Notebook1;
    RichTextViewer* Richedit1; // page 0, the first text
    RichTextViewer* Richedit2; // page 1, the second text
    QWidget* testpagina;       // page 2
    QTabBar* TabSet1;          // under the pages; each tab carries its page number as its data
    QTimer* Timer1;            // with "TOONINFO" only

    // The owner's first editor button, released when the pane closes.
    QPointer<QToolButton> editorknop;

    // The test page.
    QWidget* Panel3;              // the question strip with its arrows
    QWidget* PaintBox1;           // one dot per question
    QToolButton* SpeedButton3;    // previous question
    QToolButton* SpeedButton4;    // next question
    RichTextViewer* opdracht1;    // the question's page
    QPushButton* LMDShapeButton2; // "Check", "Again" after a check
    QLabel* Shape1;               // green: items right in the whole lesson
    QLabel* LMDSimpleLabel1;
    QLabel* Shape2; // red: items wrong
    QLabel* LMDSimpleLabel2;

    std::vector<QTextTable*> vraagtabellen;
    std::int32_t antwoordnummer = 0;
    std::int32_t labelnummer = 0;
    bool bezig = false;
    std::int32_t celhoogte = 1;
    lesson::tquestion* huidigevraag = nullptr;
    // Starts dragging an answer label; a test replaces it, as no drag can be driven offscreen.
    std::function<void(QLabel*)> sleepstart;

    void FormShow();
    void TabSet1Change(int tab);
    void tooncaption();
    void Timer1Timer();
    void FormHide();
    bool FormCloseQuery();
    void Richedit1VScrolled(int positie);
    void FormResize();
    void FormClose();
    void Richedit1Jump(const QString& doel);

    void toonshow();
    void opdracht1ControlAction(const LiveControl& control);
    void opdracht1ItemAction(QTextTable* tabel);
    void afsluitenvraag();
    void LMDShapeButton2Click();
    void PaintBox1Paint(QPainter& canvas);
    void PaintBox1MouseDown(int y);
    void SpeedButton3Click();
    void SpeedButton4Click();
    void oncontrolclick(QWidget* control);
    void pan1MouseDown(QLabel* label);
    bool ondragover(QWidget* bron);
    void ondragdrop(QWidget* bron, QWidget* doel);

    // Puts the pane at the rectangle, moved where needed so it lies on a screen.
    void plaats(const QRect& rechthoek);
    int documenthoogte() const;
    void scrollnaar(int positie);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    void bewaarpositie();
    void maaktoetspagina();
    lesson::tles* les() const;
    void gaanaarvraag(std::int32_t nummer);
    bool laadvraagpagina(); // false for a page the layer cannot read
    void toontellers();
    void bindlabel(QLabel* label);
    // Keeps what the student did on the page shown, for the next time it is shown.
    void bewaarvraag();

    QPointer<QLabel> sleepbron_;
    bool paginagelezen_ = true; // the page shown is the question's; false for one the layer cannot read
};

// The drag texts shuffled uniformly on the program's generator.
void schudteksten(QStringList& teksten);

// The rectangle moved (never resized) so that it lies inside the available area of the screen
// it overlaps most, or of the first screen when it overlaps none; where it is larger than that
// area its left and top edges are kept on it.
QRect binnenscherm(const QRect& rechthoek, const QList<QRect>& schermen);

// False where the platform does not let a window place itself (Wayland): the pane then keeps
// the place it was given rather than the one the platform reports.
bool vensterskunnenplaatsen();

} // namespace pm
