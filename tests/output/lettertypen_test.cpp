// The lesson file, the survey and the lesson book each keep a font record of their own layout
// under the name tlettertype. This file sees all three: were two of them one class of one
// namespace, it would not compile, where a program that links both could silently use either
// layout.
#include <type_traits>

#include "lessonbook/boek.h"
#include "output/les.h"
#include "survey/enqvars.h"

static_assert(!std::is_same_v<pm::lesson::tlettertype, pm::tlettertype>);
static_assert(!std::is_same_v<pm::lessonbook::tlettertype, pm::tlettertype>);
static_assert(!std::is_same_v<pm::lesson::tlettertype, pm::lessonbook::tlettertype>);
