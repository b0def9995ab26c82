#pragma once
#include <QChar>
#include <QString>
#include <deque>
#include <vector>

#include <memory>

#include "core/instellingen.h"
#include "core/taal.h"

namespace pm::test {

// Fixes what the tests assume: point as decimal separator, comma for thousands, '-' in dates,
// a 1024-pixel screen, a seeded program generator.
void initProgramForTests();

// Sets the current profile for one test and restores the previous one.
class WithProfile {
public:
    WithProfile() : saved_(instelling) { instelling = tinstelobject::create(); }
    ~WithProfile() { instelling = saved_; }
    tinstelobject& profile() { return *instelling; }

private:
    std::shared_ptr<tinstelobject> saved_;
};

// While alive, the formatting writes and reads with these separators (decimal separator, the
// one saved at start, thousands separator); the previous ones come back after.
class Separators {
public:
    Separators(QChar decimaal, QChar duizendtal);
    ~Separators();
    Separators(const Separators&) = delete;
    Separators& operator=(const Separators&) = delete;

private:
    QChar decimaal_, start_, duizendtal_;
};

// Path of a file under tests/fixtures.
QString fixture(const QString& name);

// The folder under the build tree (build/renders/<sub>) where tests save pictures for a person
// to look at; made when missing, and named on stdout the first time it is asked for.
QString renderFolder(const QString& sub = {});

// While alive, melding and invoervraag answer from a script and record what they were asked.
// An unscripted melding takes the cautious answer; an unscripted invoervraag is cancelled.
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void answer(int modalResult) { answers_.push_back(modalResult); }
    void type(const QString& text) { typed_.push_back(text); }

    const std::vector<tmelding>& shown() const { return shown_; }
    const std::vector<QString>& asked() const { return asked_; }
    QString lastText() const { return shown_.empty() ? QString() : shown_.back().tekst; }

private:
    std::deque<int> answers_;
    std::deque<QString> typed_;
    std::vector<tmelding> shown_;
    std::vector<QString> asked_;
    tmeldingresponder previousMelding_;
    tinvoerresponder previousInvoer_;
};

} // namespace pm::test

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace pm::test {

// |actual - expected| within rel times |expected|.
inline ::testing::AssertionResult relatief(long double actual, long double expected, long double rel)
{
    const long double afwijking = std::fabs(actual - expected);
    if (afwijking <= rel * std::fabs(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << double(actual) << " differs from " << double(expected) << " by "
                                         << double(afwijking / std::fabs(expected)) << " relative";
}

// The text of the exception f throws, or "(no exception)".
template <typename F> std::string tekstVan(F f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no exception)";
}

} // namespace pm::test
