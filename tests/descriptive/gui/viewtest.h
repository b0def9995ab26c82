#pragma once
// Offscreen tests of a view opened from the data window: the three choosers the views table
// asks for are made for each test and freed after it, with the data window that opened the view.
#include <memory>

#include "datawindow/gui/ppnform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "shell/startglobals.h"
#include "stattests/gui/tweevar.h"
#include "testsupport.h"

namespace pm::weergavetest {

class ViewTest : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        maakeenvarform(nullptr);
        maakveelvarform(nullptr);
        maaktweevarform(nullptr);
    }
    void TearDown() override
    {
        venster.reset();
        delete eenvarform.data();
        delete veelvarform.data();
        delete tweevarform.data();
        test::StartTest::TearDown();
    }

    std::unique_ptr<Tppnform> venster;
};

} // namespace pm::weergavetest
