#pragma once
// Live embedded controls. A control in a document is an object character whose named
// properties hold its class ("class") and its published properties, all texts: "name", "tag",
// "width" and "height" in pixels, and per class
//   TEdit "text"; TMemo "lines" (one line a line); TComboBox "items" (one a line), "itemindex",
//   "text"; TCheckBox and TRadioButton "caption", "checked" (1 or 0); TLabel "caption";
//   TTrackBar "min", "max", "position"; TSpinEdit "min", "max", "value"; TButton "caption";
//   TWavButton "caption", "filename". Any class may name its "font" (QFont::toString).
// The host gives each control a widget of its class, laid over the text where the object
// character stands and following layout and scrolling. Classes a document names that the
// registry does not know stay in the document as they are, without a widget.
#include <QObject>
#include <QPointer>
#include <QTextObjectInterface>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

#include "platform/richtext/richitems.h"

class QTextEdit;
class QWidget;

namespace pm {

struct RichControlClass {
    std::function<QWidget*(QWidget* parent)> create;
    // Shows the published properties on the widget.
    std::function<void(QWidget*, const RichProperties&)> load;
    // The published properties the user can change, as they stand on the widget now.
    std::function<RichProperties(const QWidget*)> values;
    // Emits `changed` of the host when the user changes or clicks the widget.
    std::function<void(QWidget*, std::function<void()> changed)> watch;
};

class RichControlRegistry {
public:
    // The plain classes listed above.
    static RichControlRegistry withStandardClasses();

    // A later registration of a name replaces the earlier one. Answer classes of their own
    // usually start from a standard class: registerClass("TenqEdit", *find("TEdit")).
    void registerClass(const QString& name, RichControlClass cls);
    const RichControlClass* find(const QString& name) const;

private:
    std::map<QString, RichControlClass> classes_;
};

struct LiveControl {
    RichItem item;            // its properties with the widget's current values over them
    QPointer<QWidget> widget; // none when its class is unknown
};

class RichControlHost : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // The host belongs to `edit` and shows the controls of its document. In an editable view
    // the widgets only show the controls; they take no input.
    RichControlHost(QTextEdit* edit, RichControlRegistry registry);

    RichControlRegistry& registry() { return registry_; }

    // Makes the widgets match the document now (otherwise done after each change).
    void refresh();
    // New widgets for a newly loaded document, even one with the same controls as before.
    void reload();
    std::vector<LiveControl> controls() const;
    // Writes the widgets' values into the document's properties, so that storing keeps them.
    void storeValues();

    // QTextObjectInterface
    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;

signals:
    // A widget has been made for a control of a (newly) loaded document: bind handlers here.
    void controlLoaded(const pm::LiveControl& control);
    // The user changed or clicked a control.
    void controlChanged(const pm::LiveControl& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Slot {
        QString cls;
        QPointer<QWidget> widget;
    };
    void rebuildIfChanged();
    void placeWidgets();
    QSize sizeFor(const RichProperties& props, QWidget* widget) const;
    LiveControl liveAt(size_t index, const RichItem& item) const;

    QTextEdit* edit_;
    RichControlRegistry registry_;
    std::vector<Slot> slots_;
    std::vector<int> positions_; // of the controls when the slots were last matched
    QTimer placeTimer_;
    bool storing_ = false;
};

} // namespace pm
