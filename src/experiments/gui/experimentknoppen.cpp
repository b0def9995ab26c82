/*
 * Filters the Space key for a window, draws two button pictures in code, and shows a data window
 * on a temporary data set. The filter remembers between events whether a press was consumed, so a
 * window needs one filter object for its whole life.
 */
#include "experiments/gui/experimentknoppen.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <exception>

#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/gui/resultatenvenster.h"

namespace pm {

bool texperimentspatie::filter(QWidget& venster, QObject* object, QEvent* event, bool bezig,
                               const std::function<void()>& actie)
{
    const QEvent::Type t = event->type();
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease)
        return false;
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() != Qt::Key_Space)
        return false;
    auto* w = qobject_cast<QWidget*>(object);
    // Only keys of this window: a message box it opened takes its own Space.
    if (!w || w->window() != &venster)
        return false;
    // A press already consumed keeps its repeats and its release too. If it ends the run and focus
    // moves to a name field, no stray blank is typed there.
    if (!bezig && !opgevangen_ && qobject_cast<QLineEdit*>(w))
        return false;
    if (t == QEvent::KeyRelease) {
        if (!k->isAutoRepeat())
            opgevangen_ = false;
        return true;
    }
    // Set before the action runs, because the action may change the focus or the run state.
    opgevangen_ = true;
    if (!k->isAutoRepeat())
        actie();
    return true;
}

QIcon experimentknopbeeld(texperimentknop soort)
{
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter c(&pm);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(QPen(Qt::black, 1.3));
    if (soort == texperimentknop::wissen) { // a bin
        c.setBrush(QColor(200, 200, 200));
        c.drawRect(QRectF(8, 9, 12, 14));
        c.drawLine(QPointF(6, 8), QPointF(22, 8));
        c.drawRect(QRectF(12, 5, 4, 3));
    } else { // a disk
        c.setBrush(QColor(60, 90, 170));
        c.drawRect(QRectF(5, 5, 18, 18));
        c.setBrush(Qt::white);
        c.drawRect(QRectF(9, 5, 10, 7));
        c.drawRect(QRectF(8, 15, 12, 8));
    }
    return QIcon(pm);
}

void toonexperimentdata(QWidget* eigenaar, std::unique_ptr<tsetup> set)
{
    // Holds the previous set and puts it back on leaving the function, also by an exception. That
    // assignment destroys the temporary set, so nothing may keep a pointer to it.
    struct tterugzetten {
        std::unique_ptr<tsetup> vorige;
        ~tterugzetten() { huidigesetup = std::move(vorige); }
    } terug{std::move(huidigesetup)};
    try {
        huidigesetup = std::move(set);
        huidigesetup->wisstatistiek();
        toonresultatenvenster(eigenaar);
    } catch (const std::exception& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
    }
}

} // namespace pm
