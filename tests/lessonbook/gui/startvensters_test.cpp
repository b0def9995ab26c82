/*
 * Makes the start windows as the program does at its start and checks that form3, form5 and intfrm
 * have starterform as their parent. Clearing them up has to set the pointers to starterform, form3
 * and form5 back to null.
 */
#include <gtest/gtest.h>

#include "lessonbook/boektest.h"
#include "lessonbook/gui/boekgereedschap.h"
#include "lessonbook/gui/form3.h"
#include "lessonbook/gui/intfrm.h"
#include "lessonbook/gui/starterform.h"
#include "lessonbook/gui/startvensters.h"

using namespace pm::lessonbook;

TEST(StartWindows, AreMadeInTheirOrderTheMainWindowFirstAndOwnTheOthers)
{
    QStringList namen;
    for (const tboekvenster& v : boekvensters())
        namen << QString::fromLatin1(v.klasse);
    EXPECT_EQ(namen, (QStringList{"TstarterForm", "TForm5", "TForm3", "Tintfrm", "TForm2"}));
    const test::Programmamap programma;
    maakboekvensters();
    // The pointers are asserted before they are followed, so a window that was not made ends the
    // test here and not in a crash at parent().
    ASSERT_NE(starterform, nullptr);
    ASSERT_NE(form3, nullptr);
    ASSERT_NE(intfrm, nullptr);
    EXPECT_EQ(form3->parent(), starterform);
    ASSERT_NE(form5, nullptr);
    EXPECT_EQ(form5->parent(), starterform);
    EXPECT_EQ(form5->windowTitle(), "Unknown files");
    EXPECT_EQ(intfrm->parent(), starterform);
    EXPECT_FALSE(intfrm->isVisible());
    EXPECT_EQ(starterform->windowTitle(), "Coursefolio");
    ruimboekvenstersop();
    EXPECT_EQ(starterform, nullptr);
    EXPECT_EQ(form3, nullptr);
    EXPECT_EQ(form5, nullptr);
}
