#pragma once
// A small module window on the base, and the program-wide state the pane tests start from.
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/vars.h"
#include "output/gui/editorform.h"
#include "output/gui/showedit.h"
#include "output/opdracht.h"
#include "testsupport.h"

namespace pm::test {

// A window with one to three editor buttons, wired as every module window's prepareform does.
class Modulevenster : public TshoweditForm {
public:
    explicit Modulevenster(int knoppen = 1)
    {
        setWindowTitle(QStringLiteral("Module"));
        resize(360, 240);
        for (int i = 0; i < knoppen; ++i) {
            knop[i] = new QToolButton(this);
            knop[i]->setText(QStringLiteral("Task %1").arg(i + 1));
            knop[i]->setGeometry(10 + 70 * i, 10, 64, 24);
        }
        koppeleditorknoppen(knop[0], knop[1], knop[2]);
    }
    Teditorform* paneel() const { return editor; }
    QToolButton* knop[3] = {nullptr, nullptr, nullptr};
};

inline QByteArray rtf(const QString& tekst)
{
    return "{\\rtf1\\ansi " + tekst.toLatin1() + "\\par}";
}

inline std::unique_ptr<trtf> tekst(const QByteArray& inhoud, const QString& naam = QStringLiteral("taak.rtf"))
{
    auto t = trtf::create();
    t->inhoud = inhoud;
    t->naam = naam;
    return t;
}

// An assignment as the command line leaves it, with the pane shown unless told otherwise.
inline topdracht& opdracht(int teksten = 1, bool toon = true, QRect venster = QRect(420, 60, 300, 300))
{
    huidigeopdracht = topdracht::create();
    if (teksten >= 1) huidigeopdracht->tekst1 = tekst(rtf(QStringLiteral("Eerste opdracht")));
    if (teksten >= 2) huidigeopdracht->tekst2 = tekst(rtf(QStringLiteral("Tweede opdracht")));
    huidigeopdracht->venster = {venster.left(), venster.top(), venster.left() + venster.width(),
                                venster.top() + venster.height()};
    huidigeopdracht->toontaak = toon;
    return *huidigeopdracht;
}

class PaneelTest : public ::testing::Test {
protected:
    void SetUp() override { schoon(); }
    void TearDown() override { schoon(); }
    static void schoon()
    {
        huidigeopdracht.reset();
        opdracht1rvf = opdracht2rvf = false;
        eersteeditor = false; // the first-pane shrink has a test of its own
        tooninfo = false;
        zetschermgrootte(std::nullopt);
    }
};

} // namespace pm::test
