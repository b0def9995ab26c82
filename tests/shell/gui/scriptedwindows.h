#pragma once
// While alive, the windows the launcher shows are not shown: each showing is recorded, a tile
// menu takes the next scripted choice (menukeuze and menuniveau as the menu would leave them,
// quit when the script has run out) and any other window closes with its scripted result.
#include <QDialog>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "core/vars.h"
#include "shell/gui/menustat.h"
#include "core/gui/modaal.h"

namespace pm::test {

class ScriptedWindows {
public:
    struct Showing {
        QString klasse;
        std::int32_t niveau = 0; // the level a tile menu opened on
    };

    ScriptedWindows()
    {
        previous_ = zetmodaaltoner([this](QDialog& d) {
            Showing s{QString::fromLatin1(d.metaObject()->className()), 0};
            if (auto* menu = qobject_cast<Tmenuform*>(&d)) {
                s.niveau = menu->model().niveau;
                shown_.push_back(s);
                std::pair<int, int> keuze{-1, menuniveau};
                if (!keuzes_.empty()) {
                    keuze = keuzes_.front();
                    keuzes_.pop_front();
                }
                menukeuze = keuze.first;
                menuniveau = keuze.second;
                return int(QDialog::Accepted);
            }
            shown_.push_back(s);
            if (bijtonen_) bijtonen_(d);
            if (resultaten_.empty()) return int(QDialog::Rejected);
            const int r = resultaten_.front();
            resultaten_.pop_front();
            return r;
        });
    }
    ~ScriptedWindows() { zetmodaaltoner(std::move(previous_)); }
    ScriptedWindows(const ScriptedWindows&) = delete;
    ScriptedWindows& operator=(const ScriptedWindows&) = delete;

    // The tile menu's next choice, made on level niveau.
    void choose(int code, int niveau) { keuzes_.emplace_back(code, niveau); }
    // The next other window's modal result.
    void result(int r) { resultaten_.push_back(r); }
    // Runs while another window is "shown".
    void whileShown(std::function<void(QDialog&)> f) { bijtonen_ = std::move(f); }

    const std::vector<Showing>& shown() const { return shown_; }
    std::vector<std::int32_t> menuLevels() const
    {
        std::vector<std::int32_t> n;
        for (const Showing& s : shown_)
            if (s.klasse == QLatin1String("pm::Tmenuform")) n.push_back(s.niveau);
        return n;
    }

private:
    std::deque<std::pair<int, int>> keuzes_;
    std::deque<int> resultaten_;
    std::function<void(QDialog&)> bijtonen_;
    std::vector<Showing> shown_;
    tmodaaltoner previous_;
};

} // namespace pm::test
