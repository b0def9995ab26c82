#pragma once
// The word-processor window core that both programs build their rich-text windows on: the
// editor with a numbered style sheet, the layer's menus, tool bars and dialogs, the font and
// size boxes, the ruler, the status bar and the hyperlink handling. It knows nothing of the
// office export or the output tables; the windows add those.
//
// Printing goes through three hooks, so a window can bind it to its program's printer and
// printing switch: "Print Preview" opens always; "Print..." and the preview's own print button
// ask printenmag first.
#include <QByteArray>
#include <QDialog>
#include <functional>
#include <memory>

#include "platform/richtext/gui/richeditordialogs.h"
#include "platform/richtext/richdocument.h"

class QComboBox;
class QFontComboBox;
class QMenuBar;
class QPrinter;
class QPrintPreviewDialog;
class QStatusBar;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace pm {

class RichEditorActions;
class RichRuler;
class RichTextEditor;

class Trichvenster : public QDialog {
    Q_OBJECT
public:
    // dialogs: the layer's questions; the standard ones when none is given (tests script them).
    Trichvenster(QWidget* parent, RichStyleSheet stijlen, std::unique_ptr<RichEditorDialogs> dialogs = {});
    ~Trichvenster() override;

    RichTextEditor* editor;
    RichStyleSheet RVStyle1;
    RichEditorActions* acties;
    QMenuBar* MainMenu1;
    QToolBar* ToolBar1;
    QToolBar* ToolBar2;
    QToolBar* ToolBar3;
    QFontComboBox* cmbFont;
    QComboBox* cmbFontSize;
    RichRuler* RVRuler1;
    QStatusBar* StatusBar1;

    // The printer the print actions use, whether printing is allowed now (a refusal has told
    // the user), and the question before printing.
    std::function<QPrinter&()> printer;
    std::function<bool()> printenmag;
    std::function<bool()> printvraag;

    // Shows the current text style's font in the boxes without applying it.
    void editorCurTextStyleChanged();
    void cmbFontClick();
    void cmbFontSizeClick();
    void RVAControlPanel1MarginsChanged(qreal links, qreal rechts);
    // A followed link, to the program's link opener; relative targets resolve against the
    // folder of the document's file.
    void editorJump(const QString& doel);

    // The layer's "short|long" hint: the short part as tool tip, the long one in the status bar.
    static void zethint(QAction* a, const QString& hint);

    // The preview while it is open, for the print button's check.
    QPrintPreviewDialog* voorbeeld() const { return voorbeeld_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // The long part of a hint goes to the status bar (a dialog has no main window to do it).
    bool event(QEvent* e) override;
    // Where a window adds its own panels, under the editor.
    QVBoxLayout* inhoud;

private:
    void bindprinten();
    void printpreview();
    void printen();
    void pagesetup();
    QToolButton* kleurknop(const QString& caption);
    std::unique_ptr<RichEditorDialogs> dialogs_;
    bool stijlweergave_ = false; // the boxes follow the caret: apply nothing
    QPrintPreviewDialog* voorbeeld_ = nullptr;
};

} // namespace pm
