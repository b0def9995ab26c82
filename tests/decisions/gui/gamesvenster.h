#pragma once
// The game-tree window opened through menu code 6013 for a test, with a clean start: no games,
// no clipboard, no pending start file.
#include <QApplication>
#include <QStringList>
#include <QTabBar>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "core/vars.h"
#include "decisions/gui/games.h"
#include "decisions/varsgames.h"
#include "testsupport.h"
#include "viastart.h"

namespace pm::test {

inline void metvenster(const std::function<void(TgamesForm&)>& body)
{
    viastart<TgamesForm, 1>(6013, [&](TgamesForm& f) {
        f.resize(1100, 800);
        QApplication::processEvents();
        body(f);
    });
}

inline QStringList tabs(const TgamesForm& f)
{
    QStringList t;
    for (int i = 0; i < f.TabControl1->count(); ++i)
        t << f.TabControl1->tabText(i);
    return t;
}

class GamesWindowFixture : public ::testing::Test {
protected:
    void leeg()
    {
        huidigspel = nullptr;
        spellen.reset();
        knipboom.reset();
        startbestandgames.clear();
        spelbestand.clear();
        speltab = 0;
    }
    void SetUp() override { leeg(); }
    void TearDown() override { leeg(); }
    WithProfile profiel;
    ScriptedDialogs dialogen;
    QTemporaryDir tmp;
};

} // namespace pm::test
