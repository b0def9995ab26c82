/*
 * Answers a survey on the real form by means of mouse clicks and key presses, with a few values
 * set directly. beantwoord walks through the pages and calls vulpaginain on each, which fills
 * first the embedded controls and then the table cells. Both find their answer by variable name: a
 * number in the tag or cell hint is an index into the variables of the global huidigeenquete,
 * which must be set beforehand. The names that found no place are returned, so an empty list means
 * that all were used.
 */
#include "invuldriver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>
#include <set>

#include "core/setup.h"
#include "platform/richtext/gui/richcellhooks.h"
#include "platform/richtext/gui/richtextviewer.h"
#include "survey/enqvars.h"
#include "survey/gui/toonenquete.h"
#include "survey/vraagtabel/vraagtabel.h"

namespace pm::test {

namespace {

// An index outside the list gives an empty name, which then matches no named answer.
QString variabelenaam(int v)
{
    tsetup& g = *huidigeenquete->gegevens;
    return v >= 0 && v < g.variabelen().Count() ? g.variabelen()[v].naam : QString();
}

// Puts the cursor in the cell to scroll it into view, then looks the cell up again by table, row
// and column. Its rectangle is in document coordinates, so the scroll positions are subtracted: a
// cell at (40, 900), 20 high, with the view scrolled down 600, is clicked at (51, 310).
void klikcel(RichTextViewer& view, const RichCellRef& c)
{
    QTextCursor cur(view.document());
    cur.setPosition(c.cell().firstPosition());
    view.setTextCursor(cur);
    view.ensureCursorVisible();
    QCoreApplication::processEvents();
    // The cell rectangles again: the layout may have moved while scrolling.
    for (const RichCellRef& n : richCells(*view.document()))
        if (n.table == c.table && n.row == c.row && n.column == c.column) {
            const QPointF p = n.rect.topLeft() + QPointF(11, n.rect.height() / 2) -
                              QPointF(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, p.toPoint());
            return;
        }
}

// Types the text key by key; a line break is Return. Characters beyond ASCII have no key of
// their own and come as key events that carry only their text, as from an input method.
void tik(QWidget* w, const QString& tekst)
{
    for (const QChar c : tekst) {
        if (c == u'\n') {
            QTest::keyClick(w, Qt::Key_Return);
        } else if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(w, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

} // namespace

// Returns the names, in the order given, for which this page has no control or cell.
QStringList vulpaginain(Ttoonenqueteform& f, const tantwoorden& antwoorden)
{
    std::set<QString> gegeven;
    // Looks up an answer and at once marks the name as given. That mark says the variable occurs
    // on this page, not that a cell text matched the answer.
    auto antwoord = [&](const QString& naam, QString& uit) {
        for (const auto& [n, a] : antwoorden)
            if (n == naam) {
                uit = a;
                gegeven.insert(n);
                return true;
            }
        return false;
    };
    RichTextViewer& view = *f.opdracht;
    // Takes the variable number from a name text: "%3%3poll4%4%4" gives 4. Without %4%4 directly
    // after the digits there is no match and the control is passed over.
    static const QRegularExpression controlvar(QStringLiteral("%3%3poll(\\d+)%4%4"));
    for (const LiveControl& c : view.controls()) {
        const auto m = controlvar.match(c.item.tag());
        QString a;
        // The lookup comes last because it marks the name as given, which should happen only for a
        // control that has a widget.
        if (!m.hasMatch() || !c.widget || !antwoord(variabelenaam(m.captured(1).toInt()), a))
            continue;
        QWidget* w = c.widget;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->clear();
            tik(e, a);
        } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            e->clear();
            tik(e, a);
        } else if (auto* l = qobject_cast<QComboBox*>(w)) {
            // A text that is not among the choices gives -1, which leaves the list without a
            // selection.
            l->setCurrentIndex(l->findText(a));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // A click toggles, so it is made only if the state differs from the wanted one; an
            // answer other than "Yes" means off. The click lands near the left edge, as the middle
            // of a wide check box can lie outside its active area.
            if (b->isChecked() != (a == QLatin1String("Yes")))
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        } else if (auto* s = qobject_cast<QSlider*>(w)) {
            s->setValue(a.toInt());
        }
    }
    // Cells: the web inputs name their variable: r<V> radio, k<V> check, f<V> rank row.
    static const QRegularExpression celvar(QStringLiteral("name=\"([rkf])(\\d+)\""));
    // Clicks are collected here and made after the loop, so that the cells are judged before any
    // click changes the page.
    std::vector<std::pair<RichCellRef, QString>> kliks;
    std::map<std::pair<QTextTable*, int>, int> rangteller;
    for (const RichCellRef& c : richCells(*view.document())) {
        const auto m = celvar.match(celhint(c.cell()));
        QString a;
        if (!m.hasMatch() || !antwoord(variabelenaam(m.captured(2).toInt()), a))
            continue;
        const QString soort = m.captured(1);
        const QString tekst = celtekst(c.cell()).trimmed();
        if (soort == QLatin1String("f")) {
            // Counts the rank cells per table row, so label cells do not count: answer 3 picks the
            // third rank cell of its row. A check answer can name several cells, and "tennis+judo"
            // clicks both.
            const int k = ++rangteller[{c.table, c.row}];
            if (k == a.toInt())
                kliks.emplace_back(c, a);
        } else if ((soort == QLatin1String("r") && tekst == a) ||
                   (soort == QLatin1String("k") && a.split('+').contains(tekst))) {
            kliks.emplace_back(c, a);
        }
    }
    for (const auto& [c, a] : kliks)
        klikcel(view, c);
    QStringList over;
    for (const auto& [n, a] : antwoorden)
        if (!gegeven.count(n))
            over << n;
    return over;
}

QStringList beantwoord(Ttoonenqueteform& f, const tantwoorden& antwoorden, bool afronden)
{
    QTest::mouseClick(f.LMDShapeButton5, Qt::LeftButton);
    std::vector<QTreeWidgetItem*> volgorde;
    // Only the number of tree items is used, as the number of pages to visit; the form itself
    // decides which page comes next.
    for (QTreeWidgetItemIterator it(f.TreeView1); *it; ++it)
        volgorde.push_back(*it);
    std::set<QString> gegeven;
    for (size_t i = 0; i < volgorde.size(); ++i) {
        // A name missing from this page's leftovers was answered here. Names are gathered over all
        // pages, since one page normally holds only some of them.
        const QStringList over = vulpaginain(f, antwoorden);
        for (const auto& [n, a] : antwoorden)
            if (!over.contains(n))
                gegeven.insert(n);
        // With four pages this button is clicked three times, so the form still shows the last
        // page after the loop.
        if (i + 1 < volgorde.size())
            QTest::mouseClick(f.LMDShapeButton1, Qt::LeftButton);
    }
    // Without afronden the form stays open on the last page, where a test can look at the answers.
    if (afronden)
        QTest::mouseClick(f.LMDShapeButton3, Qt::LeftButton);
    QStringList over;
    for (const auto& [n, a] : antwoorden)
        if (!gegeven.count(n))
            over << n;
    return over;
}

} // namespace pm::test
