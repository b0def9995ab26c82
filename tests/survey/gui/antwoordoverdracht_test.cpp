/*
 * Checks, through a live viewer, that myproctoon carries answers from a case onto a page and back
 * into a case. A test describes a page and hands it to Pagina, which makes a survey with a data
 * set from it and shows it. Values enter the case as text through zet, toon puts them on the page
 * and getoond reports what is visible; the other way, lees stores what the page holds and waarde
 * turns it into text again. Items and variables are matched by their order on the page, so the
 * layout in a test fixes the indexes it uses. Other tests type and click for real, look at the
 * completeness result of lees, or catch message boxes and beeps.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "core/format.h"
#include "core/setup.h"
#include "core/vars.h"
#include "enqbouwer.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "survey/antwoorditems.h"
#include "survey/gui/antwoordoverdracht.h"
#include "survey/gui/enqregistry.h"
#include "survey/maakenquete.h"
#include "survey/vraagtabel/gui/vraagtabelhooks.h"
#include "testsupport.h"

using namespace pm;

namespace {

// One page built into a survey with its response data set, shown in a viewer as the fill-in
// window shows it, and one case.
struct Pagina {
    // Declaration order matters here: members are destroyed from last to first, so the case goes
    // first, then the hooks, then the viewer, and the survey that owns the data set goes last.
    std::unique_ptr<tenquete> enquete = test::legeenquete(false);
    RichTextViewer view{nullptr, enqueteregistry()};
    tvraagtabelhooks hooks{&view};
    // Tests replace this with a new case while the page stays as it is, which is how they tell
    // what lees stored from what was there before.
    std::unique_ptr<tpersoon> persoon;

    // The steps depend on each other: the page is added before maakenquete runs, the hooks are
    // attached before the page is loaded, and the case is made last, when the survey has been
    // built.
    explicit Pagina(const std::function<void(test::paginabouwer&)>& bouw)
    {
        test::paginabouwer p;
        bouw(p);
        test::voegpaginatoe(*enquete, QStringLiteral("Page"), p);
        maakenquete(*enquete);
        view.setCellHooks(&hooks);
        view.resize(600, 500);
        // ASSERT_TRUE cannot be used in a constructor because it returns, so a failed load is
        // reported and construction goes on.
        EXPECT_TRUE(view.loadRtf(enquete->wortel->kinderen()[0]->inhoud.bytes));
        view.show();
        persoon = enquete->gegevens->personen().nieuwitem();
    }
    // The hooks object is destroyed before the viewer, which would otherwise be left holding a
    // pointer to it while it is torn down itself.
    ~Pagina() { view.setCellHooks(nullptr); }

    tsetup& g() { return *enquete->gegevens; }
    int aantal() { return g().variabelen().Count(); }
    // Showing and reading are the same call with another mode, so both walk the page with the same
    // data set, case and starting index. The tests use the result only when reading, where it
    // tells whether the page is complete.
    bool toon(int eerste = 0) { return myproctoon(view, g(), *persoon, eerste, toverdrachtmodus::tonen); }
    bool lees(int eerste = 0) { return myproctoon(view, g(), *persoon, eerste, toverdrachtmodus::lezen); }

    // A value as text: "*" missing, member codes for a Multiple-response value.
    QString waarde(int i)
    {
        // The variable's type decides which field of the record holds the value. Two types have a
        // number that stands for missing, shown as a star; a Multiple value without members gives
        // an empty string.
        tvariabele& v = g().variabelen()[i];
        tgegrecord w;
        g().geefwaarde(v, persoon.get(), w);
        switch (v.soort) {
        case soortInteger:
        case soortLabel: return w.intwaarde == ontbrekendint ? QStringLiteral("*") : QString::number(w.intwaarde);
        case soortNumber: return w.reeelwaarde == ontbrekendreeel ? QStringLiteral("*") : floattostr(w.reeelwaarde);
        case soortMultiple: {
            QString t;
            // Members come out in ascending order, so an expected value must list its codes in the
            // order of codealfabet: a set filled from "CA" reads back as "AC".
            for (int m = 0; m < 64; ++m)
                if (w.set.bevat(m))
                    t += codealfabet[m];
            return t;
        }
        default: return w.tekst;
        }
    }
    void zet(int i, const QString& t)
    {
        tvariabele& v = g().variabelen()[i];
        tgegrecord w;
        switch (v.soort) {
        case soortInteger:
        case soortLabel: w.intwaarde = t == QLatin1String("*") ? ontbrekendint : t.toInt(); break;
        case soortNumber: w.reeelwaarde = t == QLatin1String("*") ? ontbrekendreeel : t.toDouble(); break;
        case soortMultiple:
            // Each character must occur in codealfabet, since indexOf gives -1 for one that does
            // not.
            for (QChar c : t)
                w.set.voegtoe(int(codealfabet.indexOf(c)));
            break;
        default: w.tekst = t; break;
        }
        g().zetwaarde(v, *persoon, w);
    }
    QStringList waarden()
    {
        QStringList l;
        for (int i = 0; i < aantal(); ++i)
            l << waarde(i);
        return l;
    }

    // What the page shows, item by item: a control's text, entry, tick or position; a table's
    // marks ("x" marked, "-" not) cell by cell.
    QStringList getoond()
    {
        QStringList l;
        // Widgets are looked up by document position, because antwoorditems yields tables and
        // controls together while the viewer lists controls only.
        std::map<int, QWidget*> w;
        for (const LiveControl& c : view.controls())
            w[c.item.position] = c.widget;
        for (const tantwoorditem& i : antwoorditems(*view.document())) {
            if (i.tabel) {
                QString t;
                for (const QTextTableCell& c : tabelcellen(*i.tabel))
                    if (celsoort(c) != rvcCDefault)
                        t += celvlag(c, celprop::selected) ? 'x' : '-';
                l << t;
                continue;
            }
            // A position without a widget gives a null pointer here; every cast below then fails
            // and the item is reported as "?".
            QWidget* x = w[i.control.position];
            // This test must come before the one for QAbstractButton: push buttons and radio
            // buttons derive from it too and would be reported as unticked.
            if (qobject_cast<QPushButton*>(x) || qobject_cast<QSpinBox*>(x) || qobject_cast<QRadioButton*>(x))
                l << QStringLiteral("no answer");
            else if (auto* e = qobject_cast<QLineEdit*>(x))
                l << e->text();
            else if (auto* e = qobject_cast<QPlainTextEdit*>(x))
                l << e->toPlainText();
            else if (auto* c = qobject_cast<QComboBox*>(x))
                l << QString::number(c->currentIndex());
            else if (auto* b = qobject_cast<QAbstractButton*>(x))
                l << (b->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked"));
            else if (auto* s = qobject_cast<QSlider*>(x))
                l << QString::number(s->value());
            else
                l << QStringLiteral("?");
        }
        return l;
    }
};

using Bouw = std::function<void(test::paginabouwer&)>;

// The two lists can differ in length. A 2 by 3 rank grid is one item on the page but fills two
// variables, and a control that feeds no variable is an item without a value.
struct Geval {
    const char* naam;
    Bouw bouw;
    QStringList waarden; // one per variable, put into the case
    QStringList getoond; // what the page shows then
};

} // namespace

// Runs each case in a full circle: values into a case, case onto the page, page into a second,
// empty case. Comparing both the display and the second case catches an error that showing and
// reading would otherwise cancel out between them.
TEST(AnswerTransfer, EveryItemKindShowsTheCaseAndReadsItBack)
{
    test::ScriptedDialogs dialogen;
    // Choices are stored counting from 1, while a list's index counts from 0, so value "2" shows
    // as index "1" and a missing value as "-1". A check box stores 1 for ticked and 2 for
    // unticked. In the rank grid, "3" and "1" mark the third cell of the first row and the first
    // cell of the second, giving "--x" followed by "x--".
    const std::vector<Geval> gevallen = {
        {"text field", [](auto& p) { p.edit(QStringLiteral("2_name")); }, {"Anna"}, {"Anna"}},
        {"whole-number field", [](auto& p) { p.edit(QStringLiteral("2_age%1%1%2%21")); }, {"42"}, {"42"}},
        {"empty whole-number field", [](auto& p) { p.edit(QStringLiteral("2_age%1%1%2%21")); }, {"*"}, {""}},
        {"decimal field", [](auto& p) { p.edit(QStringLiteral("2_len%1%1%2%22")); }, {"1.75"}, {"1.75"}},
        {"empty decimal field", [](auto& p) { p.edit(QStringLiteral("2_len%1%1%2%22")); }, {"*"}, {""}},
        {"answer edit", [](auto& p) { p.edit(QStringLiteral("2_n%1%1%2%21"), QStringLiteral("TenqEdit")); }, {"7"}, {"7"}},
        {"memo", [](auto& p) { p.memo(QStringLiteral("2_op"), QStringLiteral("TENQMEMO")); }, {"good\nvery"}, {"good\nvery"}},
        {"answer list", [](auto& p) { p.lijst(QStringLiteral("2_c"), {"red", "green", "blue"}); }, {"2"}, {"1"}},
        {"answer list without a choice", [](auto& p) { p.lijst(QStringLiteral("2_c"), {"red", "green"}); }, {"*"}, {"-1"}},
        {"plain list", [](auto& p) { p.lijst(QStringLiteral("2_c"), {"red", "green", "blue"}, QStringLiteral("TComboBox")); }, {"3"}, {"2"}},
        {"check box ticked", [](auto& p) { p.checkbox(QStringLiteral("2_ok")); }, {"1"}, {"ticked"}},
        {"check box not ticked", [](auto& p) { p.checkbox(QStringLiteral("2_ok")); }, {"2"}, {"unticked"}},
        {"slider", [](auto& p) { p.slider(QStringLiteral("2_m"), 1, 10); }, {"7"}, {"7"}},
        {"radio cells", [](auto& p) { p.keuzetabel(QStringLiteral("1_t"), rvcRadio, {"a", "b", "c"}); }, {"2"}, {"-x-"}},
        {"radio cells, none marked", [](auto& p) { p.keuzetabel(QStringLiteral("1_t"), rvcRadio, {"a", "b"}); }, {"*"}, {"--"}},
        {"one check cell", [](auto& p) { p.keuzetabel(QStringLiteral("2_n"), rvcCheck, {"news"}); }, {"1"}, {"x"}},
        {"three check cells, first and third", [](auto& p) { p.keuzetabel(QStringLiteral("2_s"), rvcCheck, {"a", "b", "c"}); }, {"AC"}, {"x-x"}},
        {"radio and check cells, the radio variable first",
         [](auto& p) { p.gemengdetabel(QStringLiteral("2_pet"), {"cat", "dog"}, {"fish"}); }, {"2", "1"}, {"-xx"}},
        {"rank grid of 2 by 3", [](auto& p) { p.rangtabel(2, 3); }, {"3", "1"}, {"--xx--"}},
        {"controls that feed no variable take no position",
         [](auto& p) {
             // These three controls yield no variable, so the data set has one, and "after" must
             // land in the edit that comes fourth on the page.
             p.control(QStringLiteral("TWavButton"), QStringLiteral("2_s"), {{QStringLiteral("caption"), QStringLiteral("Listen")}});
             p.control(QStringLiteral("Tenqspinedit"), QStringLiteral("2_n"));
             p.control(QStringLiteral("TRadioButton"), QStringLiteral("2_r"), {{QStringLiteral("caption"), QStringLiteral("r")}});
             p.edit(QStringLiteral("2_a"));
         },
         {"after"}, {"no answer", "no answer", "no answer", "after"}},
        {"controls and a table in page order",
         [](auto& p) {
             // The table takes the second variable, between the two controls, although the viewer
             // does not list it among its controls.
             p.edit(QStringLiteral("2_a"));
             p.keuzetabel(QStringLiteral("2_t"), rvcRadio, {"x", "y"});
             p.checkbox(QStringLiteral("2_b"));
         },
         {"first", "1", "2"}, {"first", "x-", "unticked"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Pagina p(g.bouw);
        // The loop below indexes the expected values by variable, so the counts must agree. A
        // failure here ends the whole test, not just this case.
        ASSERT_EQ(p.aantal(), g.waarden.size());
        for (int i = 0; i < p.aantal(); ++i)
            p.zet(i, g.waarden[i]);
        p.toon();
        EXPECT_EQ(p.getoond(), g.getoond);
        // Read back into an empty case: the same values.
        p.persoon = p.g().personen().nieuwitem();
        // Cleared after the set-up, so that a mark left by zet cannot satisfy the check below.
        p.g().gewijzigd = 0;
        p.lees();
        EXPECT_EQ(p.waarden(), g.waarden);
        EXPECT_EQ(p.g().gewijzigd, 1) << "storing marks the data set changed";
    }
    // The recorder was created before the loop, so this covers all cases: none of them may raise a
    // message.
    EXPECT_TRUE(dialogen.shown().empty());
}

TEST(AnswerTransfer, TypedAndClickedAnswersAreStored)
{
    Pagina p([](test::paginabouwer& b) {
        b.edit(QStringLiteral("2_age%1%1%2%21"));
        b.edit(QStringLiteral("2_len%1%1%2%22"));
        b.checkbox(QStringLiteral("2_ok"));
        b.lijst(QStringLiteral("2_c"), {"red", "green"}, QStringLiteral("TComboBox"));
        b.keuzetabel(QStringLiteral("2_s"), rvcCheck, {"a", "b", "c"});
    });
    p.toon();
    // The table is not among the controls, so indexes 0 to 3 are the two edits, the check box and
    // the list.
    auto ws = p.view.controls();
    QTest::keyClicks(ws[0].widget, QStringLiteral("15"));
    QTest::keyClicks(ws[1].widget, QStringLiteral("2,5"));
    qobject_cast<QComboBox*>(ws[3].widget.data())->setCurrentIndex(1);
    // Tick the first and the third check cell by clicking in their strips.
    for (int r : {0, 2})
        for (const RichCellRef& c : richCells(*p.view.document()))
            if (c.row == r)
                QTest::mouseClick(p.view.viewport(), Qt::LeftButton, {},
                                  (c.rect.topLeft() + QPointF(11, c.rect.height() / 2)).toPoint());
    p.lees();
    // The comma typed in the decimal field is read as a decimal point. The check box was never
    // touched and stores 2 for unticked, list index 1 becomes 2, and the clicks in rows 0 and 2
    // give "AC".
    EXPECT_EQ(p.waarden(), (QStringList{"15", "2.5", "2", "2", "AC"}));

    // Emptied number fields store missing and show empty again.
    qobject_cast<QLineEdit*>(ws[0].widget.data())->clear();
    // A lone minus is not a number and counts as empty. Setting the text directly places it
    // without any key press. The same case is read into again, so the earlier 15 and 2.5 must be
    // overwritten with missing.
    qobject_cast<QLineEdit*>(ws[1].widget.data())->setText(QStringLiteral("-"));
    p.lees();
    EXPECT_EQ(p.waarden().mid(0, 2), (QStringList{"*", "*"}));
    p.toon();
    EXPECT_EQ(p.getoond().mid(0, 2), (QStringList{"", ""}));
}

// Shows a new case without answers and checks what lees returns. In these pages a name starting
// with 1_ makes an item required and one starting with 2_ leaves it optional. Check boxes and
// sliders count as answered in any state, so being required cannot make them incomplete.
TEST(AnswerTransfer, RequiredAnswersMissingMakeThePageIncomplete)
{
    struct Volledig {
        const char* naam;
        Bouw bouw;
        // The result expected from lees.
        bool volledig;
    };
    const std::vector<Volledig> gevallen = {
        {"optional items left empty", [](auto& p) {
             p.edit(QStringLiteral("2_a"));
             p.keuzetabel(QStringLiteral("2_t"), rvcRadio, {"x", "y"});
         }, true},
        {"required radio table without a mark", [](auto& p) { p.keuzetabel(QStringLiteral("1_t"), rvcRadio, {"x", "y"}); }, false},
        {"table with an empty name is required", [](auto& p) { p.keuzetabel(QString(), rvcRadio, {"x", "y"}); }, false},
        {"required rank grid without marks", [](auto& p) { p.rangtabel(2, 3, true); }, false},
        {"required list without a choice", [](auto& p) { p.lijst(QStringLiteral("1_c"), {"a", "b"}); }, false},
        {"required text field empty", [](auto& p) { p.edit(QStringLiteral("1_name")); }, false},
        {"required number field empty", [](auto& p) { p.edit(QStringLiteral("1_age%1%1%2%21")); }, false},
        {"required memo empty", [](auto& p) { p.memo(QStringLiteral("1_op"), QStringLiteral("TENQMEMO")); }, false},
        {"required check box unticked is an answer", [](auto& p) { p.checkbox(QStringLiteral("1_ok")); }, true},
        {"required slider always has a position", [](auto& p) { p.slider(QStringLiteral("1_m"), 0, 5); }, true},
    };
    for (const Volledig& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Pagina p(g.bouw);
        p.toon();
        EXPECT_EQ(p.lees(), g.volledig);
    }
}

TEST(AnswerTransfer, AnEditOfAnotherAnswerTypeShowsSomethingWrong)
{
    test::ScriptedDialogs dialogen;
    // The last digit of the name is the answer type: elsewhere in these tests 1 is a whole number
    // and 2 a decimal. With 3, showing the page must raise exactly one message.
    Pagina p([](test::paginabouwer& b) { b.edit(QStringLiteral("2_x%1%1%2%23")); });
    p.toon();
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("something wrong"));
}

TEST(AnswerTransfer, ItemsBeyondTheDataSetAreSkippedBothWays)
{
    Pagina p([](test::paginabouwer& b) {
        b.edit(QStringLiteral("2_a"));
        b.keuzetabel(QStringLiteral("1_t"), rvcRadio, {"x", "y"});
        b.edit(QStringLiteral("2_b"));
    });
    ASSERT_EQ(p.aantal(), 3);
    // The page now holds more items than the data set has variables for, as after an edit.
    p.g().verwijdervariabele(p.g().variabelen()[2]);
    // The last variable is removed first. Removing index 1 first would move the old third variable
    // into its place and leave index 2 out of range.
    p.g().verwijdervariabele(p.g().variabelen()[1]);
    // A new case is made because the old one dates from when there were three variables.
    p.persoon = p.g().personen().nieuwitem();
    p.zet(0, QStringLiteral("kept"));
    p.toon();
    // The first edit shows its value; the radio table has two unmarked cells and the last edit is
    // empty, as neither has a variable left.
    EXPECT_EQ(p.getoond().join('|'), QStringLiteral("kept|--|"));
    auto ws = p.view.controls();
    // Control 1 is the second edit, as the table between them is not a control. Its text has no
    // variable to go to and must not disturb the first one.
    qobject_cast<QLineEdit*>(ws[1].widget.data())->setText(QStringLiteral("nowhere"));
    EXPECT_TRUE(p.lees()) << "the skipped required table does not count";
    EXPECT_EQ(p.waarden(), QStringList{"kept"});
}

TEST(AnswerTransfer, NumberFieldsTakeOnlyTheirKeys)
{
    // One key pressed in an empty field, and whether the field takes it. The type number is
    // appended to the field name below to choose the kind of field.
    struct Toets {
        const char* naam;
        int type; // of the field
        char toets;
        bool neemt;
    };
    const Toets toetsen[] = {
        {"digit in whole number", 1, '5', true},    {"star in whole number", 1, '*', true},
        {"minus in whole number", 1, '-', true},    {"point in whole number", 1, '.', false},
        {"comma in whole number", 1, ',', false},   {"letter in whole number", 1, 'a', false},
        {"digit in decimal", 2, '0', true},         {"point in decimal", 2, '.', true},
        {"comma in decimal", 2, ',', true},         {"letter in decimal", 2, 'x', false},
        {"blank in decimal", 2, ' ', false},        {"letter in text field", 0, 'x', true},
    };
    int beeps = 0;
    // The beep handler is shared beyond this test, so a copy is kept and put back at the end. The
    // replacement refers to the local counter and must not outlive it. The loop therefore uses
    // EXPECT checks, since a failing ASSERT would return before the handler is restored.
    auto vorige = editbeep();
    editbeep() = [&] { ++beeps; };
    for (const Toets& t : toetsen) {
        SCOPED_TRACE(t.naam);
        Pagina p([&](test::paginabouwer& b) {
            b.edit(QStringLiteral("2_v%1%1%2%2") + QString::number(t.type));
        });
        p.toon();
        QWidget* w = p.view.controls()[0].widget;
        // The counter runs on over all cases, so each one compares against its own starting value.
        const int voor = beeps;
        QTest::keyClick(w, t.toets);
        // A key that is taken appears without a beep; a refused one leaves the field empty and
        // beeps once.
        EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text(), t.neemt ? QString(QChar(t.toets)) : QString());
        EXPECT_EQ(beeps - voor, t.neemt ? 0 : 1);
        // Backspace always passes.
        QTest::keyClick(w, Qt::Key_Backspace);
        EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text(), QString());
        // The count is the same as before the Backspace, so that key adds no beep, even when the
        // field was already empty after a refused key.
        EXPECT_EQ(beeps - voor, t.neemt ? 0 : 1);
        // The filter is a child of the edit, so showing the page repeatedly could pile up filters
        // on the same widget, and a refused key could then beep more than once.
        p.toon();
        EXPECT_EQ(w->findChildren<tedittoetsfilter*>().size(), 1) << "showing a page again adds no second filter";
    }
    editbeep() = vorige;
}
