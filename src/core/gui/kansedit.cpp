/*
 * Keeps a real number beside its text and lets the two differ while the user types. Typed text
 * goes through getypt into waarde_ without being rewritten; toonwaarde writes the text back from
 * waarde_ after setValue, a step or the end of editing. In the rounding mode bijgesteld first
 * adjusts a number that is set or typed. valueChanged is sent only when waarde_ really changes.
 */
#include "core/gui/kansedit.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"

namespace pm {

tkansedit::tkansedit(QWidget* parent) : QAbstractSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::textEdited, this, &tkansedit::getypt);
    // Once the user is done typing, the field shows the value with its decimals again.
    connect(this, &QAbstractSpinBox::editingFinished, this, &tkansedit::toonwaarde);
    toonwaarde();
}

long double tkansedit::bijgesteld(long double v) const
{
    if (!afronden_)
        return v;
    const long double schaal = std::pow(10.0L, decimalen_);
    // With 2 decimals 0.237 becomes 23.7, then 24, then 0.24. The clamp follows the rounding,
    // which can pass a limit: with a maximum of 0.996 the value 0.996 rounds to 1.00 and is
    // brought back to 0.996.
    v = std::nearbyint(v * schaal) / schaal;
    return std::clamp(v, min_, max_);
}

void tkansedit::setRounding(bool aan)
{
    afronden_ = aan;
    if (aan)
        setValue(waarde_);
}

void tkansedit::setValue(long double v)
{
    v = bijgesteld(v);
    const bool anders = v != waarde_;
    waarde_ = v;
    // Written for an equal value too, so that a half-typed text gives way to the held one.
    toonwaarde();
    if (anders)
        emit valueChanged();
}

void tkansedit::setRange(long double min, long double max)
{
    min_ = min;
    max_ = max;
    // Outside the rounding mode a value beyond the new limits is kept.
    if (afronden_)
        setValue(waarde_);
}

void tkansedit::setDecimals(int d)
{
    decimalen_ = d;
    if (afronden_)
        setValue(waarde_);
    // Only what is shown changes; a typed 0.0035 stays 0.0035.
    if (!lineEdit()->hasFocus())
        toonwaarde();
}

QSize tkansedit::sizeHint() const
{
    ensurePolished();
    const QFontMetrics fm(fontMetrics());
    int w = 0;
    for (long double v : {min_, max_, waarde_})
        w = std::max(w, fm.horizontalAdvance(format(QStringLiteral("%.*f"), {decimalen_, v}) + QLatin1Char(' ')));
    // Room for the cursor, as the spin boxes of the toolkit leave it.
    w += 2;
    QStyleOptionSpinBox o;
    initStyleOption(&o);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &o, QSize(w, lineEdit()->sizeHint().height()), this);
}

QSize tkansedit::minimumSizeHint() const
{
    return sizeHint();
}

void tkansedit::stepBy(int steps)
{
    long double v = waarde_ + steps * stap_;
    v = std::clamp(v, min_, max_);
    // Steps land on the step's own grid, so 0.5 + 0.1 does not read 0.6000000001.
    v = std::nearbyint(v / stap_) * stap_;
    // The step's grid can leave the range: with a maximum of 0.97 and steps of 0.1, 0.97 lands on
    // 1.0 and is clamped back.
    setValue(std::clamp(v, min_, max_));
}

QValidator::State tkansedit::validate(QString& input, int&) const
{
    const QString t = input.trimmed();
    // A number is typed from its sign on: a lone sign waits for its digits.
    const bool min = t.startsWith(QLatin1Char('-'));
    const QString rest = min || t.startsWith(QLatin1Char('+')) ? t.mid(1) : t;
    if (rest.isEmpty() || rest == QStringLiteral(".") || rest == QStringLiteral(","))
        return min && min_ >= 0 ? QValidator::Invalid : QValidator::Intermediate;
    long double v;
    QString m;
    if (!leesreeel(t, v, m))
        return QValidator::Invalid;
    // Out of range is Intermediate, not Invalid, so a number can be typed digit by digit: in a
    // range of 10 to 20 the 1 of 15 must get through.
    return v >= min_ && v <= max_ ? QValidator::Acceptable : QValidator::Intermediate;
}

void tkansedit::fixup(QString& input) const
{
    input = format(QStringLiteral("%.*f"), {decimalen_, waarde_});
}

QAbstractSpinBox::StepEnabled tkansedit::stepEnabled() const
{
    StepEnabled e = StepNone;
    if (waarde_ > min_)
        e |= StepDownEnabled;
    if (waarde_ < max_)
        e |= StepUpEnabled;
    return e;
}

void tkansedit::toonwaarde()
{
    schrijft_ = true;
    lineEdit()->setText(format(QStringLiteral("%.*f"), {decimalen_, waarde_}));
    schrijft_ = false;
}

void tkansedit::getypt(const QString& tekst)
{
    if (schrijft_)
        return;
    long double v;
    QString m;
    if (afronden_ && tekst.trimmed().isEmpty()) {
        v = std::clamp(0.0L, min_, max_);
    } else {
        // Unreadable or out of range text leaves waarde_ as it was. The text is not rewritten
        // here, since that would disturb the cursor during typing.
        if (!leesreeel(tekst.trimmed(), v, m) || v < min_ || v > max_)
            return;
        v = bijgesteld(v);
    }
    if (v != waarde_) {
        waarde_ = v;
        emit valueChanged();
    }
}

} // namespace pm
