#pragma once
// Where the texts of a window stand, measured with the fonts they are drawn in, so that a test
// can check that none is cut by its widget or crosses another.
#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tekstvakken.h"

namespace pm::test {

namespace detail {

inline QString zonderamp(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    t.remove(QLatin1Char('\r'));
    return t;
}

// The room a text needs in the font, on as many lines as it has. Blanks at its end show
// nothing, and the styles leave them out of a caption's room.
inline QSize nodig(const QFont& font, QString tekst)
{
    while (tekst.endsWith(QLatin1Char(' ')))
        tekst.chop(1);
    return QFontMetrics(font).boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, tekst).size();
}

inline bool inscroll(const QWidget* w, const QWidget* venster)
{
    for (const QWidget* p = w->parentWidget(); p && p != venster; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

} // namespace detail

// The visible labels, buttons and group-box captions under `venster`, in its coordinates: a
// text's box is the part of its widget that ancestors leave visible (a caption: the caption's
// rectangle). `gesneden` gathers the texts that need more room than their widget gives, or
// whose box an ancestor cuts. Texts inside scrolled views are left out: they scroll.
inline std::vector<ttekstvak> widgetvakken(const QWidget& venster, std::vector<std::string>* gesneden = nullptr)
{
    std::vector<ttekstvak> uit;
    auto snij = [&](const QString& t, const std::string& waarom) {
        if (gesneden)
            gesneden->push_back("\"" + t.toStdString() + "\" " + waarom);
    };
    for (QWidget* w : venster.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&venster) || w->window() != venster.window() || detail::inscroll(w, &venster))
            continue;
        QString tekst;
        QRect eigen = w->rect();
        QSize nodig, ruimte;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty() || l->textFormat() == Qt::RichText ||
                (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
                continue;
            tekst = l->text();
            const QRect c = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            ruimte = c.size();
            nodig = l->wordWrap() ? QSize(0, l->heightForWidth(l->width()) - (l->height() - c.height()))
                                  : detail::nodig(l->font(), tekst);
            if (l->wordWrap())
                nodig.setWidth(0);
            // A label that draws its text turned a quarter needs its width as height.
            if (l->property("gedraaid").toBool())
                nodig.transpose();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty() || (qobject_cast<QToolButton*>(b) &&
                                        static_cast<QToolButton*>(b)->toolButtonStyle() == Qt::ToolButtonIconOnly))
                continue;
            tekst = detail::zonderamp(b->text());
            nodig = detail::nodig(b->font(), tekst);
            if (!b->icon().isNull())
                nodig.rwidth() += b->iconSize().width() + 4;
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            QRect c = b->rect();
            if (qobject_cast<QCheckBox*>(b))
                c = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, b);
            else if (qobject_cast<QRadioButton*>(b))
                c = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
            else if (qobject_cast<QPushButton*>(b))
                c = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            else
                c = b->rect().adjusted(2, 2, -2, -2);
            ruimte = c.size();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty())
                continue;
            tekst = detail::zonderamp(g->title());
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.subControls = QStyle::SC_GroupBoxLabel | (g->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
            eigen = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
            nodig = detail::nodig(g->font(), tekst);
            ruimte = g->rect().intersected(eigen).size();
        } else {
            continue;
        }
        if (nodig.width() > ruimte.width() || nodig.height() > ruimte.height())
            snij(tekst, "needs " + std::to_string(nodig.width()) + "x" + std::to_string(nodig.height()) + ", has " +
                            std::to_string(ruimte.width()) + "x" + std::to_string(ruimte.height()));
        // What the ancestors leave visible.
        QRect zichtbaar(w->mapTo(&venster, eigen.topLeft()), eigen.size());
        const QRect heel = zichtbaar;
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            const QRect r = p == &venster ? p->rect() : QRect(p->mapTo(&venster, QPoint(0, 0)), p->size());
            zichtbaar = zichtbaar.intersected(r);
            if (p == &venster)
                break;
        }
        if (zichtbaar != heel)
            snij(tekst, "is cut by an enclosing widget");
        if (!zichtbaar.isEmpty())
            uit.push_back({tekst, zichtbaar});
    }
    return uit;
}

// Every text of the window fits its widget and crosses no other text's widget.
inline ::testing::AssertionResult vensterteksten(const QWidget& venster)
{
    std::vector<std::string> gesneden;
    const std::vector<ttekstvak> vakken = widgetvakken(venster, &gesneden);
    if (!gesneden.empty()) {
        auto f = ::testing::AssertionFailure();
        for (const std::string& s : gesneden)
            f << s << "; ";
        return f;
    }
    return vrijetekst(vakken, venster.rect());
}

// Shows the window at each size in turn (its first, its smallest) and checks that every text fits;
// `daarna` adds the window's own checks and its render at that size.
inline void opelkemaat(QWidget& venster, std::initializer_list<QSize> maten, const std::function<void()>& daarna)
{
    for (const QSize& maat : maten) {
        SCOPED_TRACE(std::to_string(maat.width()) + "x" + std::to_string(maat.height()));
        venster.showNormal();
        venster.resize(maat);
        QApplication::processEvents();
        EXPECT_TRUE(vensterteksten(venster));
        daarna();
    }
}

// Every item of the tree that is shown (its ancestors expanded) ends inside the viewport:
// its indentation, its icon and its text in the tree's font.
inline ::testing::AssertionResult boomteksten(const QTreeWidget& boom)
{
    const int marge = 2 * (boom.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &boom) + 1);
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&boom)); *it; ++it) {
        const QTreeWidgetItem* i = *it;
        bool getoond = true;
        for (const QTreeWidgetItem* p = i->parent(); p; p = p->parent())
            getoond = getoond && p->isExpanded();
        if (!getoond)
            continue;
        const QRect r = boom.visualItemRect(i);
        const int grootte = boom.iconSize().isValid()
                                ? boom.iconSize().width()
                                : boom.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &boom);
        const int icoon = i->icon(0).isNull() ? 0 : grootte + marge;
        const int einde = r.left() + icoon + QFontMetrics(boom.font()).horizontalAdvance(i->text(0)) + marge;
        if (einde > boom.viewport()->width())
            return ::testing::AssertionFailure() << "\"" << i->text(0).toStdString() << "\" ends at " << einde
                                                 << " in a list " << boom.viewport()->width() << " wide";
    }
    return ::testing::AssertionSuccess();
}

// Every action of the tool bar has its button on the bar, none in the overflow menu.
inline ::testing::AssertionResult zonderoverloop(const QToolBar& balk)
{
    for (QAction* a : balk.actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QWidget* k = balk.widgetForAction(a);
        if (!k || !k->isVisible() || !balk.rect().contains(k->geometry()))
            return ::testing::AssertionFailure() << "\"" << a->text().toStdString() << "\" is not on the bar";
    }
    return ::testing::AssertionSuccess();
}

} // namespace pm::test
