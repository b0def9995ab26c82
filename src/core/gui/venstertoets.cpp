/*
 * Filters key events for a window: presses are offered to the toets callback, and the caller's
 * spatieopgevangen flag carries a taken Space from its press to its release.
 */
#include "core/gui/venstertoets.h"

#include <QKeyEvent>
#include <QWidget>

namespace pm {

bool venstertoets(QWidget& venster, QObject* object, QEvent* event, bool& spatieopgevangen,
                  const std::function<bool(int, QChar)>& toets, bool alleenvenster)
{
    const QEvent::Type t = event->type();
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease)
        return false;
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || !(w == &venster || venster.isAncestorOf(w)))
        return false;
    if (alleenvenster && w != &venster)
        return false;
    auto* k = static_cast<QKeyEvent*>(event);
    if (t == QEvent::KeyRelease) {
        if (k->key() == Qt::Key_Space && spatieopgevangen) {
            // An auto-repeat release is swallowed but keeps the flag, because the real release is
            // still to come.
            if (!k->isAutoRepeat())
                spatieopgevangen = false;
            return true;
        }
        return false;
    }
    const QString tekst = k->text();
    // A key without text, such as an arrow, passes a null character.
    const bool genomen = toets(k->key(), tekst.isEmpty() ? QChar() : tekst.front());
    if (genomen && k->key() == Qt::Key_Space)
        spatieopgevangen = true;
    return genomen;
}

} // namespace pm
