#pragma once
// The base of the module windows: it keeps the lesson pane of the window in front in step with
// up to three editor buttons of the derived window. Everything that must outlive one window
// (the pane's place, page, scroll position and whether it is shown) lives in huidigeopdracht,
// so the pane reappears in the next window as the user left it.
//
// A derived window starts its prepareform with koppeleditorknoppen. Before it opens another
// module window modally it calls verdwijneditor, and showeditor after that window has closed.
#include <QDialog>
#include <QPointer>

class QToolButton;

namespace pm {

class Teditorform;

// True at start; cleared the first time any pane is shown (the first pane may shrink to its text).
extern bool eersteeditor;

class TshoweditForm : public QDialog {
    Q_OBJECT
public:
    explicit TshoweditForm(QWidget* parent = nullptr);
    ~TshoweditForm() override;

    void FormShow();
    // The click of every editor button: the three take one down state, which shows or hides
    // the pane. A missing button is skipped.
    void editorbuttonclick(QObject* sender);
    void showeditor();
    // Closes and frees the pane; the assignment keeps whether it was visible as its show flag.
    void verdwijneditor();
    // Derived windows with a close handler of their own call this at its end.
    void FormClose();

protected:
    // The first three steps of every prepareform: the editor buttons (which become toggles),
    // their click, and the first one visible only while there is an assignment.
    void koppeleditorknoppen(QToolButton* knop1, QToolButton* knop2 = nullptr, QToolButton* knop3 = nullptr);

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

    // The pane, owned by this window as a Qt child; a derived window may free it itself.
    QPointer<Teditorform> editor;
    QPointer<QToolButton> editorknop1;
    QPointer<QToolButton> editorknop2;
    QPointer<QToolButton> editorknop3;

private slots:
    void editorknopgeklikt();
};

} // namespace pm
