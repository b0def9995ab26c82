#pragma once
// Opening the ANOVA simulation window through the launcher, offscreen, for the window tests.
#include <QApplication>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

#include "resampling/gui/simanova.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "testsupport.h"

namespace pm::anovatest {

// A first opening after the program start: no models yet.
struct Schoon {
    Schoon()
    {
        anovamodel.reset();
        twoanovamodel.reset();
    }
    ~Schoon()
    {
        anovamodel.reset();
        twoanovamodel.reset();
    }
};

inline void metvenster(std::int32_t code, const std::function<void(TsimanovaForm&)>& body)
{
    bool gezien = false;
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<TsimanovaForm*>(&d);
        if (!f)
            return int(mrCancel);
        EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
        f->setWindowState(Qt::WindowNoState);
        f->resize(1400, 860);
        f->show();
        QApplication::processEvents();
        body(*f);
        gezien = true;
        f->okbtn->click();
        return f->result();
    });
    startmodule(code);
    zetmodaaltoner(vorige);
    EXPECT_TRUE(gezien);
}

// While alive, a dialog the window shows of type D is handed to the body, which answers it;
// the body returns the modal result (for a dialog it closed itself: its result()).
template <class D> class Metdialoog {
public:
    explicit Metdialoog(std::function<int(D&)> body)
    {
        vorige_ = zetmodaaltoner([this, body = std::move(body)](QDialog& d) {
            auto* v = dynamic_cast<D*>(&d);
            if (!v)
                return int(mrCancel);
            ++getoond;
            return body(*v);
        });
    }
    ~Metdialoog() { zetmodaaltoner(vorige_); }
    Metdialoog(const Metdialoog&) = delete;
    Metdialoog& operator=(const Metdialoog&) = delete;
    int getoond = 0;

private:
    tmodaaltoner vorige_;
};

inline void bewaar(const QImage& beeld, const char* naam)
{
    ASSERT_TRUE(beeld.save(test::renderFolder(QStringLiteral("resampling")) + QLatin1Char('/') + QLatin1String(naam)));
}

} // namespace pm::anovatest
