#pragma once
// The lesson pane: a tool window beside a module window with the assignment texts and, when a
// lesson is given, its test page. What must outlive the pane (its place, page and scroll
// position) is kept in huidigeopdracht; the pane itself lives and dies with its module window.
#include <QPointer>
#include <QRect>
#include <QWidget>

class QStackedWidget;
class QTabBar;
class QTimer;
class QToolButton;

namespace pm {

class RichTextViewer;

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

    // Puts the pane at the rectangle, moved where needed so it lies on a screen.
    void plaats(const QRect& rechthoek);
    int documenthoogte() const;
    void scrollnaar(int positie);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void bewaarpositie();
};

// The rectangle moved (never resized) so that it lies inside the available area of the screen
// it overlaps most, or of the first screen when it overlaps none; where it is larger than that
// area its left and top edges are kept on it.
QRect binnenscherm(const QRect& rechthoek, const QList<QRect>& schermen);

// False where the platform does not let a window place itself (Wayland): the pane then keeps
// the place it was given rather than the one the platform reports.
bool vensterskunnenplaatsen();

} // namespace pm
