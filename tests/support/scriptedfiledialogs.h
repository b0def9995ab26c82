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
        previous_ = zetbestandsresponder([this](const tbestandsvraag& v, QString& gekozen) {
            asked_.push_back(v);
            if (answers_.empty())
                return false;
            std::optional<QString> a = answers_.front();
            answers_.pop_front();
            if (!a)
                return false;
            gekozen = *a;
            return true;
        });
    }
    ~ScriptedFileDialogs() { zetbestandsresponder(std::move(previous_)); }
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    void choose(const QString& name) { answers_.emplace_back(name); }
    void cancel() { answers_.emplace_back(std::nullopt); }
    const std::vector<tbestandsvraag>& asked() const { return asked_; }

private:
    std::deque<std::optional<QString>> answers_;
    std::vector<tbestandsvraag> asked_;
    tbestandsresponder previous_;
};

} // namespace pm::test
