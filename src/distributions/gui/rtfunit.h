#pragma once
// The conclusion window: one formulated test conclusion as editable rich text, which the user
// can save, copy, print or send to the word processor. It lives for one showing.
#include <QDialog>
#include <functional>

class QPrinter;
class QSaveFile;
class QToolButton;

namespace pm {

class RichTextEditor;

class Trtfform : public QDialog {
    Q_OBJECT
public:
    explicit Trtfform(QWidget* parent = nullptr);

    void laad(const QByteArray& rtf);

    void SaveClick();
    void ClipboardClick();
    void OutputClick();
    void WordClick();
    void HelpClick();

    int helpcontext = 0;
    // The saved document's name; empty while it is unsaved.
    QString bestandsnaam;

    // Stand in for the print dialog (true to print on the printer) and for writing a save's
    // bytes; the defaults are the real dialog and the file's own write.
    static std::function<bool(QPrinter&)> printvraag;
    static std::function<bool(QSaveFile&, const QByteArray&)> schrijver;

    QWidget* ToolBar1 = nullptr;
    QToolButton *SaveBtn = nullptr, *ClipboardBtn = nullptr, *OutputBtn = nullptr, *WordBtn = nullptr,
                *HelpBtn = nullptr, *CloseBtn = nullptr;
    RichTextEditor* RichEdit1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void volglink(const QString& doel);
};

} // namespace pm
