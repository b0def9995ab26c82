#include "survey/gui/enqregistry.h"

#include <QFrame>
#include <QLabel>

namespace pm {

namespace {

RichControlClass paneel()
{
    RichControlClass c;
    c.create = [](QWidget* parent) -> QWidget* {
        auto* l = new QLabel(parent);
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    c.load = [](QWidget* w, const RichProperties& p) { static_cast<QLabel*>(w)->setText(p.value(QStringLiteral("caption"))); };
    c.values = [](const QWidget*) { return RichProperties{}; };
    c.watch = [](QWidget*, std::function<void()>) {};
    return c;
}

} // namespace

RichControlRegistry enqueteregistry()
{
    RichControlRegistry r = RichControlRegistry::withStandardClasses();
    r.registerClass(QStringLiteral("TLMDRadioButton"), *r.find(QStringLiteral("TRadioButton")));
    r.registerClass(QStringLiteral("TLMDCheckBox"), *r.find(QStringLiteral("TCheckBox")));
    r.registerClass(QStringLiteral("TPanel"), paneel());
    r.registerClass(QStringLiteral("TBitBtn"), *r.find(QStringLiteral("TButton")));
    r.registerClass(QStringLiteral("TMyComboBox"), *r.find(QStringLiteral("TComboBox")));
    return r;
}

} // namespace pm
