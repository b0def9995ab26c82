#pragma once
// Offscreen window tests of the views: the modal dialogs a view opens, answered as they come up.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace pm::weergavetest {

// Answers the modal windows in turn: each step gets the window that comes to the front after
// the one before. A step that opens a further dialog does so later (QTimer), never inside
// itself. A window that comes up with no step left is noted and rejected.
class Modalen : public QObject {
public:
    Modalen()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { kijk(); });
        timer_.start();
    }
    void dan(std::function<void(QWidget&)> stap) { stappen_.push_back(std::move(stap)); }
    bool klaar() const { return stappen_.empty(); }
    QStringList onverwacht;

private:
    void kijk()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            vorige_ = nullptr;
            return;
        }
        if (w == vorige_ || bezig_) return;
        // A dialog the program keeps and shows again (the choosers) is a new step each time it
        // comes up, even when no tick fell between its close and its next show.
        vorige_ = w;
        w->installEventFilter(this);
        if (stappen_.empty()) {
            onverwacht << w->objectName();
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            return;
        }
        bezig_ = true;
        auto stap = std::move(stappen_.front());
        stappen_.pop_front();
        try {
            stap(*w);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        }
        bezig_ = false;
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == vorige_ && e->type() == QEvent::Hide) vorige_ = nullptr;
        return false;
    }
    QTimer timer_;
    std::deque<std::function<void(QWidget&)>> stappen_;
    QPointer<QWidget> vorige_;
    bool bezig_ = false;
};

inline void later(std::function<void()> f) { QTimer::singleShot(0, std::move(f)); }

template <class T> T& als(QWidget& w)
{
    T* t = qobject_cast<T*>(&w);
    if (!t) throw std::runtime_error(std::string("unexpected window ") + w.metaObject()->className());
    return *t;
}

} // namespace pm::weergavetest
