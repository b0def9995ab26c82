#pragma once
// While alive, the open, save and folder dialogs answer from a script and record what they were
// asked. An unscripted dialog is cancelled.
#include <QString>
#include <deque>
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
            if (!a)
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
    const std::vector<tbestandsvraag>& asked() const { return asked_; }

private:
    std::deque<std::optional<std::pair<QString, int>>> answers_;
    std::vector<tbestandsvraag> asked_;
    tbestandsresponder previous_;
};

} // namespace pm::test
