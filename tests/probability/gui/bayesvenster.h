#pragma once
// The Bayes window in tests: opened through the launcher's code 6015, the test body run while it
// is shown, then closed.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "probability/bayescat.h"
#include "probability/gui/bayesform.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"

namespace pm::bayestest {

// nieuw: a fresh run, without the category list and distribution object of earlier openings.
inline void metvenster(QSize maat, bool nieuw, const std::function<void(Tbayesform&)>& test)
{
    if (nieuw) {
        bayescategorieen.reset();
        bayesverdeling.reset();
    }
    bool gezien = false;
    auto oud = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<Tbayesform*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            f->resize(maat);
            f->show();
            QApplication::processEvents();
            test(*f);
            gezien = true;
            f->close();
        }
        return 1;
    });
    startmodule(6015);
    zetmodaaltoner(oud);
    EXPECT_TRUE(gezien);
}

inline void naarpagina(Tbayesform& f, int k)
{
    f.PageControl1->setCurrentIndex(k);
    QApplication::processEvents();
}

// On the box itself: a click beside a short caption misses the button.
inline void klik(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(6, b->width() / 2), b->height() / 2));
    QApplication::processEvents();
}

inline void bewaar(QWidget* w, const char* naam)
{
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().toImage().save(test::renderFolder(QStringLiteral("probability")) + QString::fromLatin1(naam)));
}

} // namespace pm::bayestest
