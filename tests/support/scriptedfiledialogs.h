#pragma once
// While alive, the open, save and folder dialogs answer from a script and record what they were
// asked. An unscripted dialog is cancelled, and so is one answered with an empty name.
#include <QString>
#include <deque>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/bestandsdialogen.h"

namespace pm::test {

class ScriptedFileDialogs {
public:
    ScriptedFileDialogs()
    {
        previous_ = zetbestandsresponder([this](tbestandsvraag& v, QString& gekozen) {
            asked_.push_back(v);
            if (answers_.empty())
                return false;
            std::optional<std::pair<QString, int>> a = answers_.front();
            answers_.pop_front();
            if (!a || a->first.isEmpty())
                return false;
            gekozen = a->first;
            if (a->second > 0)
                v.filterindex = a->second;
            return true;
        });
    }
    ~ScriptedFileDialogs() { zetbestandsresponder(std::move(previous_)); }
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    // filterIndex (from 1) is the filter the user leaves chosen; 0 keeps the one shown.
    void choose(const QString& name, int filterIndex = 0) { answers_.emplace_back(std::pair(name, filterIndex)); }
    void cancel() { answers_.emplace_back(std::nullopt); }
    // The script from here on: these names in turn, an empty one cancelling.
    void answers(std::initializer_list<QString> names)
    {
        answers_.clear();
        for (const QString& n : names) choose(n);
    }
    const std::vector<tbestandsvraag>& asked() const { return asked_; }

private:
    std::deque<std::optional<std::pair<QString, int>>> answers_;
    std::vector<tbestandsvraag> asked_;
    tbestandsresponder previous_;
};

} // namespace pm::test
