/*
 * Shows real Qt widgets over the control objects embedded in a text document. A registry maps
 * class names to the functions that create a widget, load it from stored properties, read its
 * values back and watch it for changes. RichControlHost keeps one slot per control in document
 * order, so slots_, positions_ and the list from richControls share an index. Document and layout
 * changes start a zero timer that rebuilds the widgets if needed and then places them; scrolling
 * places them at once. What the user enters stays in the widgets until storeValues writes it into
 * the document.
 */
#include "platform/richtext/gui/richcontrols.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>

namespace pm {

namespace {

const QString kClass = QStringLiteral("class");

// A property that is absent or not a whole number gives the fallback.
int intProp(const RichProperties& p, const char* name, int fallback)
{
    bool ok = false;
    const int v = p.value(QString::fromLatin1(name)).toInt(&ok);
    return ok ? v : fallback;
}

QString boolText(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// W is the type the callbacks see and Made the class that is built. The unchecked casts hold only
// for widgets that came from this entry's own create, and Made must derive from W.
template <class W, class Made = W>
RichControlClass make(std::function<void(W*, const RichProperties&)> load,
                      std::function<RichProperties(const W*)> values,
                      std::function<void(W*, std::function<void()>)> watch)
{
    RichControlClass c;
    c.create = [](QWidget* parent) -> QWidget* { return new Made(parent); };
    c.load = [load](QWidget* w, const RichProperties& p) { load(static_cast<W*>(w), p); };
    c.values = [values](const QWidget* w) { return values(static_cast<const W*>(w)); };
    c.watch = [watch](QWidget* w, std::function<void()> changed) { watch(static_cast<W*>(w), std::move(changed)); };
    return c;
}

RichControlClass checkable(bool radio)
{
    auto load = [](QAbstractButton* b, const RichProperties& p) {
        b->setText(p.value("caption"));
        b->setChecked(p.value("checked") == "1");
    };
    auto values = [](const QAbstractButton* b) { return RichProperties{{"checked", boolText(b->isChecked())}}; };
    auto watch = [](QAbstractButton* b, std::function<void()> f) {
        QObject::connect(b, &QAbstractButton::toggled, b, f);
    };
    RichControlClass c = make<QAbstractButton, QCheckBox>(load, values, watch);
    if (radio) {
        // Radio buttons of a page are independent answers unless the owner groups them.
        c.create = [](QWidget* parent) -> QWidget* {
            auto* r = new QRadioButton(parent);
            r->setAutoExclusive(false);
            return r;
        };
    }
    return c;
}

RichControlClass button()
{
    return make<QPushButton>([](QPushButton* b, const RichProperties& p) { b->setText(p.value("caption")); },
                             [](const QPushButton*) { return RichProperties{}; },
                             [](QPushButton* b, std::function<void()> f) {
        QObject::connect(b, &QPushButton::clicked, b, f);
    });
}

} // namespace

RichControlRegistry RichControlRegistry::withStandardClasses()
{
    RichControlRegistry r;
    r.registerClass("TEdit", make<QLineEdit>([](QLineEdit* e, const RichProperties& p) { e->setText(p.value("text")); },
                                             [](const QLineEdit* e) {
        return RichProperties{{"text", e->text()}};
                    },
                                             [](QLineEdit* e, std::function<void()> f) {
        // textEdited fires for typing but not for setText, so text set by the program is not
        // reported.
        QObject::connect(e, &QLineEdit::textEdited, e, f);
    }));
    r.registerClass("TMemo", make<QPlainTextEdit>(
                                 [](QPlainTextEdit* e, const RichProperties& p) { e->setPlainText(p.value("lines")); },
                                 [](const QPlainTextEdit* e) {
        return RichProperties{{"lines", e->toPlainText()}};
                                 },
                                 [](QPlainTextEdit* e, std::function<void()> f) {
        QObject::connect(e, &QPlainTextEdit::textChanged, e, f);
    }));
    r.registerClass("TComboBox", make<QComboBox>(
                                     [](QComboBox* c, const RichProperties& p) {
        c->clear();
        const QString items = p.value("items");
        // Splitting an empty string would give one empty item.
        if (!items.isEmpty())
            c->addItems(items.split('\n'));
        // With three items a stored 7 becomes 2 and a -5 becomes -1, no choice; an empty list
        // allows only -1.
        c->setCurrentIndex(std::clamp(intProp(p, "itemindex", -1), -1, c->count() - 1));
                                     },
                                     [](const QComboBox* c) {
        return RichProperties{{"itemindex", QString::number(c->currentIndex())}, {"text", c->currentText()}};
    },
                    [](QComboBox* c, std::function<void()> f) { QObject::connect(c, &QComboBox::activated, c, f); }));
    r.registerClass("TCheckBox", checkable(false));
    r.registerClass("TRadioButton", checkable(true));
    r.registerClass("TLabel", make<QLabel>([](QLabel* l, const RichProperties& p) { l->setText(p.value("caption")); },
                                           [](const QLabel*) { return RichProperties{}; },
                                           [](QLabel*, std::function<void()>) {}));
    r.registerClass("TTrackBar", make<QSlider>(
                                     [](QSlider* s, const RichProperties& p) {
        s->setOrientation(Qt::Horizontal);
        // Keeps the upper end from falling below the lower: min 5 with max 2 gives 5 to 5.
        s->setRange(intProp(p, "min", 0), std::max(intProp(p, "min", 0), intProp(p, "max", 10)));
        // Set after the range, as the slider pulls a value into the range it has at that moment.
        s->setValue(intProp(p, "position", s->minimum()));
                                     },
                                     [](const QSlider* s) {
        return RichProperties{{"position", QString::number(s->value())}};
    },
                    [](QSlider* s, std::function<void()> f) { QObject::connect(s, &QSlider::valueChanged, s, f); }));
    r.registerClass("TSpinEdit", make<QSpinBox>(
                                     [](QSpinBox* s, const RichProperties& p) {
        // A range of 0 to 0 means unlimited, as the stored controls have it.
        int lo = intProp(p, "min", 0), hi = intProp(p, "max", 0);
        if (lo == 0 && hi == 0) {
            lo = std::numeric_limits<int>::min();
            hi = std::numeric_limits<int>::max();
        }
        s->setRange(lo, std::max(lo, hi));
        s->setValue(intProp(p, "value", 0));
                                     },
                                     [](const QSpinBox* s) {
        return RichProperties{{"value", QString::number(s->value())}};
    },
                    [](QSpinBox* s, std::function<void()> f) { QObject::connect(s, &QSpinBox::valueChanged, s, f); }));
    r.registerClass("TButton", button());
    r.registerClass("TWavButton", button());
    return r;
}

// A name registered again replaces its earlier entry, so a standard class can be overridden.
void RichControlRegistry::registerClass(const QString& name, RichControlClass cls)
{
    classes_[name] = std::move(cls);
}

const RichControlClass* RichControlRegistry::find(const QString& name) const
{
    const auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

// Belongs to the editor as its child. The handler and the connections are bound to the document
// and layout the editor has at this moment, and the layout asks this object for the sizes of
// objects of controlObjectType.
RichControlHost::RichControlHost(QTextEdit* edit, RichControlRegistry registry)
    : QObject(edit), edit_(edit), registry_(std::move(registry))
{
    edit_->document()->documentLayout()->registerHandler(controlObjectType, this);
    // Restarting a single-shot timer of 0 ms folds a burst of signals into one run once control is
    // back in the event loop.
    placeTimer_.setSingleShot(true);
    placeTimer_.setInterval(0);
    // A document is read bit by bit: widgets are made once it has settled.
    connect(&placeTimer_, &QTimer::timeout, this, [this] {
        if (!storing_)
            rebuildIfChanged();
        placeWidgets();
    });
    connect(edit_->document(), &QTextDocument::contentsChanged, &placeTimer_, qOverload<>(&QTimer::start));
    connect(edit_->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, &placeTimer_,
            qOverload<>(&QTimer::start));
    connect(edit_->verticalScrollBar(), &QScrollBar::valueChanged, this, &RichControlHost::placeWidgets);
    connect(edit_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &RichControlHost::placeWidgets);
    edit_->viewport()->installEventFilter(this);
    refresh();
}

bool RichControlHost::eventFilter(QObject* watched, QEvent* event)
{
    // Only the viewport is watched: asking the editor for it would call into an editor that its
    // own destructor has half taken down when the last events arrive.
    if (watched->parent() == edit_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        placeTimer_.start();
    return QObject::eventFilter(watched, event);
}

void RichControlHost::refresh()
{
    rebuildIfChanged();
    placeWidgets();
}

// Emptying the slots makes the comparison in rebuildIfChanged fail, so properties are loaded
// afresh even when the classes are the same. Values not yet stored go with the old widgets.
void RichControlHost::reload()
{
    for (Slot& s : slots_)
        delete s.widget.data();
    slots_.clear();
    refresh();
}

// Compares only the number and order of classes. Typing text before a TEdit and a TCheckBox moves
// positions but keeps both widgets and their contents; inserting a TLabel between them rebuilds
// all three. A changed property alone is not noticed: that takes reload.
void RichControlHost::rebuildIfChanged()
{
    const std::vector<RichItem> items = richControls(*edit_->document());
    bool same = items.size() == slots_.size();
    for (size_t i = 0; same && i < items.size(); ++i)
        same = items[i].controlClass() == slots_[i].cls;
    // Refreshed even when nothing is rebuilt, because intrinsicSize looks widgets up by position.
    positions_.clear();
    for (const RichItem& i : items)
        positions_.push_back(i.position);
    if (same)
        return;
    for (Slot& s : slots_)
        delete s.widget.data();
    slots_.clear();
    const bool editable = !edit_->isReadOnly();
    std::vector<size_t> made;
    for (size_t i = 0; i < items.size(); ++i) {
        Slot s{items[i].controlClass(), nullptr};
        // An unknown class still gets a slot, without a widget, so that slot and item indexes stay
        // in step.
        if (const RichControlClass* cls = registry_.find(s.cls)) {
            QWidget* w = cls->create(edit_->viewport());
            cls->load(w, items[i].properties);
            w->resize(sizeFor(items[i].properties, w));
            w->setObjectName(items[i].name());
            if (editable) {
                // In an editable view the controls are only shown: clicks pass through to the
                // editor and the widgets take no focus.
                w->setAttribute(Qt::WA_TransparentForMouseEvents);
                w->setFocusPolicy(Qt::NoFocus);
            } else {
                // Watched after loading, so the load itself reports nothing. The item is read
                // again by index because its position may have moved since.
                cls->watch(w, [this, i] {
                    const std::vector<RichItem> now = richControls(*edit_->document());
                    if (i < now.size())
                        emit controlChanged(liveAt(i, now[i]));
                });
            }
            w->show();
            s.widget = w;
            made.push_back(i);
        }
        slots_.push_back(s);
    }
    // Sizes changed with the widgets: lay out again before anyone asks where they are.
    edit_->document()->markContentsDirty(0, edit_->document()->characterCount());
    // Signalled only when slots_ is complete, so a receiver that calls controls() sees all of
    // them.
    for (size_t i : made)
        emit controlLoaded(liveAt(i, items[i]));
}

// Starts from the stored properties and lets the widget's values override them: a TEdit stored
// with text "a" and now holding "b" gives "b", with its width kept. Without a widget the stored
// properties stand.
LiveControl RichControlHost::liveAt(size_t index, const RichItem& item) const
{
    LiveControl c{item, nullptr};
    if (index < slots_.size() && slots_[index].widget) {
        c.widget = slots_[index].widget;
        if (const RichControlClass* cls = registry_.find(slots_[index].cls)) {
            const RichProperties v = cls->values(c.widget);
            for (auto it = v.begin(); it != v.end(); ++it)
                c.item.properties[it.key()] = it.value();
        }
    }
    return c;
}

std::vector<LiveControl> RichControlHost::controls() const
{
    const std::vector<RichItem> items = richControls(*edit_->document());
    std::vector<LiveControl> out;
    for (size_t i = 0; i < items.size(); ++i)
        out.push_back(liveAt(i, items[i]));
    return out;
}

void RichControlHost::storeValues()
{
    storing_ = true;
    QTextDocument& doc = *edit_->document();
    QTextCursor block(&doc);
    // The edit block makes the writes a single undo step. The list of controls is made once,
    // before the first write.
    block.beginEditBlock();
    for (const LiveControl& c : controls())
        if (c.widget)
            setItemProperties(doc, c.item.position, c.item.properties);
    block.endEditBlock();
    storing_ = false;
}

// Stored sizes win over the widget's hint and are held to 1 to 4000: a width of 9000 becomes 4000,
// 0 becomes 1. With neither, 16 by 16 is used.
QSize RichControlHost::sizeFor(const RichProperties& props, QWidget* widget) const
{
    const QSize hint = widget ? widget->sizeHint() : QSize(16, 16);
    const int w = std::clamp(intProp(props, "width", hint.width()), 1, 4000);
    const int h = std::clamp(intProp(props, "height", hint.height()), 1, 4000);
    return {w, h};
}

QSizeF RichControlHost::intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format)
{
    Q_UNUSED(doc);
    const RichProperties props = namedProperties(format);
    // The widget of this position, when the slots are current; its stored size otherwise.
    QWidget* widget = nullptr;
    const auto it = std::find(positions_.begin(), positions_.end(), posInDocument);
    // positions_ is filled before the slots during a rebuild, so a position may have no slot yet.
    if (it != positions_.end() && size_t(it - positions_.begin()) < slots_.size())
        widget = slots_[size_t(it - positions_.begin())].widget;
    const QSize size = sizeFor(props, widget);
    const bool middle = format.toCharFormat().verticalAlignment() == QTextCharFormat::AlignMiddle;
    return {qreal(size.width()), controlBox(props, size.height(), middle, layoutHalfXHeight(format)).height};
}

void RichControlHost::drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&)
{
    // The widget itself is shown over this place.
}

void RichControlHost::placeWidgets()
{
    QTextDocument* doc = edit_->document();
    const std::vector<RichItem> items = richControls(*doc);
    const QPoint offset(edit_->horizontalScrollBar()->value(), edit_->verticalScrollBar()->value());
    // The document may have changed since the last rebuild, so both lengths bound the loop.
    for (size_t i = 0; i < items.size() && i < slots_.size(); ++i) {
        QWidget* w = slots_[i].widget;
        if (!w)
            continue;
        const int pos = items[i].position;
        const QTextBlock block = doc->findBlock(pos);
        QTextLayout* layout = block.layout();
        const QTextLine line = layout ? layout->lineForTextPosition(pos - block.position()) : QTextLine();
        // A place without a laid-out line has no coordinates; the widget is hidden until a later
        // run finds one.
        if (!line.isValid()) {
            w->hide();
            continue;
        }
        const QRectF blockRect = doc->documentLayout()->blockBoundingRect(block);
        const qreal x = blockRect.left() + line.cursorToX(pos - block.position());
        const qreal baseline = blockRect.top() + line.y() + line.ascent();
        // With the baseline at 100, a height of 20 and a bottom 4 below the baseline, the top is
        // 84; scrolled by 50, the widget goes to 34 in the viewport.
        const qreal top = baseline + controlBottomBelowBaseline(items[i].properties, w->height()) - w->height();
        w->move(QPoint(int(std::floor(x)), int(std::floor(top))) - offset);
        w->show();
    }
}

} // namespace pm
