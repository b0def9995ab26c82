#pragma once
// What a user does to a window in a test: answer the next modal dialog, pick a combo-box item,
// click a tab.
#include <QApplication>
#include <QComboBox>
#include <QString>
#include <QTabBar>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace pm::test {

// Runs op on the next modal dialog once it is shown.
template <typename D> void bijdialoog(std::function<void(D&)> op)
{
    QTimer::singleShot(0, [op] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr) << "the expected dialog is shown";
        op(*d);
    });
}

// Chooses the item as the user does, which runs the combo box's change handler.
inline void kies(QComboBox* c, const QString& naam)
{
    const int i = c->findText(naam);
    ASSERT_GE(i, 0) << naam.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

inline void kliktab(QTabBar* tabs, int i)
{
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
}

} // namespace pm::test
