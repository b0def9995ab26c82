/*
 * Builds the table that maps control class names to the functions that create and fill the widgets
 * of a survey. It starts from the standard classes, adds names that reuse them, and wraps several
 * so that font, colours and hint are applied too. Wrapping works in layers: each new load function
 * holds a copy of the previous one and runs it first, then adds its own part.
 */
#include "survey/gui/enqregistry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "platform/tcolor.h"
#include "survey/enqedit.h"
#include "survey/gui/enqedit.h"

namespace pm {

namespace {

// A panel only displays its caption: it reports no values, and its watch function ignores the
// callback, so it never signals a change.
RichControlClass paneel()
{
    RichControlClass c;
    c.create = [](QWidget* parent) -> QWidget* {
        auto* l = new QLabel(parent);
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    c.load = [](QWidget* w, const RichProperties& p) {
        static_cast<QLabel*>(w)->setText(p.value(QStringLiteral("caption")));
    };
    c.values = [](const QWidget*) { return RichProperties{}; };
    c.watch = [](QWidget*, std::function<void()>) {};
    return c;
}

// Font, colours and hint over what the class itself shows. A check box's colour is its
// background; the other controls' colour is that of their field.
RichControlClass metuiterlijk(RichControlClass c)
{
    // The capture copies the old load before c.load is overwritten; the copy is what lets the new
    // function call the class's own.
    c.load = [load = c.load](QWidget* w, const RichProperties& p) {
        load(w, p);
        QFont f;
        // A missing or unreadable font leaves the widget's font as it is.
        if (p.contains(enqprop::font) && f.fromString(p.value(enqprop::font)))
            w->setFont(f);
        QPalette pal = w->palette();
        bool ok = false;
        // A missing or non-numeric colour makes ok false and leaves the palette alone, whereas 0
        // is a valid number and is applied.
        const TColor kleur = p.value(enqprop::color).toUInt(&ok);
        if (ok) {
            const bool knop = qobject_cast<QAbstractButton*>(w) != nullptr;
            pal.setColor(knop ? w->backgroundRole() : QPalette::Base, tcolorToQColor(kleur));
            // A list shows its field in the button colour.
            if (qobject_cast<QComboBox*>(w))
                pal.setColor(QPalette::Button, tcolorToQColor(kleur));
            // Without this a check box would not paint its background colour; fields paint their
            // Base colour themselves.
            w->setAutoFillBackground(knop);
        }
        // toUInt sets ok again, so the text colour applies even when no background colour was
        // given. Three roles are set because fields, labels and buttons take their text colour
        // from different ones.
        const TColor tekst = p.value(enqprop::fontcolor).toUInt(&ok);
        if (ok) {
            pal.setColor(QPalette::Text, tcolorToQColor(tekst));
            pal.setColor(QPalette::WindowText, tcolorToQColor(tekst));
            pal.setColor(QPalette::ButtonText, tcolorToQColor(tekst));
        }
        w->setPalette(pal);
        w->setToolTip(p.value(enqprop::hint));
    };
    return c;
}

// Replaces create and load only; reading and watching stay those of the plain edit. The cast in
// load relies on create having made a TenqEdit. A tipe of 3 is taken over, a missing or
// non-numeric one becomes 1.
RichControlClass enqedit(const RichControlClass& tedit)
{
    RichControlClass c = tedit;
    c.create = [](QWidget* parent) -> QWidget* { return new TenqEdit(parent); };
    c.load = [load = tedit.load](QWidget* w, const RichProperties& p) {
        load(w, p);
        bool ok = false;
        const int tipe = p.value(enqprop::tipe).toInt(&ok);
        static_cast<TenqEdit*>(w)->tipe = ok ? tipe : 1;
    };
    return c;
}

} // namespace

RichControlRegistry enqueteregistry()
{
    RichControlRegistry r = RichControlRegistry::withStandardClasses();
    // These names copy the standard classes before the wrapping below, so metuiterlijk does not
    // act on them. Each find is dereferenced directly, so the standard set must contain the name
    // looked up.
    r.registerClass(QStringLiteral("TLMDRadioButton"), *r.find(QStringLiteral("TRadioButton")));
    r.registerClass(QStringLiteral("TLMDCheckBox"), *r.find(QStringLiteral("TCheckBox")));
    r.registerClass(QStringLiteral("TPanel"), paneel());
    r.registerClass(QStringLiteral("TBitBtn"), *r.find(QStringLiteral("TButton")));
    r.registerClass(QStringLiteral("TMyComboBox"), *r.find(QStringLiteral("TComboBox")));

    // Copies of the plain classes, taken before TEdit and the others are registered again; looking
    // them up afterwards would wrap the survey's own names twice.
    const RichControlClass edit = *r.find(QStringLiteral("TEdit"));
    const RichControlClass memo = *r.find(QStringLiteral("TMemo"));
    const RichControlClass combo = *r.find(QStringLiteral("TComboBox"));
    const RichControlClass check = *r.find(QStringLiteral("TCheckBox"));
    const RichControlClass spin = *r.find(QStringLiteral("TSpinEdit"));
    const RichControlClass track = *r.find(QStringLiteral("TTrackBar"));
    r.registerClass(QStringLiteral("TEdit"), metuiterlijk(edit));
    r.registerClass(QStringLiteral("TMemo"), metuiterlijk(memo));
    r.registerClass(QStringLiteral("TComboBox"), metuiterlijk(combo));
    r.registerClass(QStringLiteral("TCheckBox"), metuiterlijk(check));
    // The appearance is the outer layer: the plain edit loads first, then tipe is set, then font,
    // colours and hint.
    r.registerClass(QStringLiteral("TenqEdit"), metuiterlijk(enqedit(edit)));
    r.registerClass(QStringLiteral("TENQMEMO"), metuiterlijk(memo));
    r.registerClass(QStringLiteral("Tenqcombobox"), metuiterlijk(combo));
    r.registerClass(QStringLiteral("Tenqspinedit"), metuiterlijk(spin));
    r.registerClass(QStringLiteral("Tenqtrackbar"), metuiterlijk(track));
    return r;
}

} // namespace pm
