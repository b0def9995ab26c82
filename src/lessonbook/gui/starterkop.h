#pragma once
// Where the header's three lines centre, as a plain function of what the header shows.

namespace pm::lessonbook {

// The x the lines centre on, in the header panel: the middle of the centre picture when it shows
// (it starts where the left picture ends); otherwise the middle of the width left of the clock, moved right by half the left picture and
// left by half the right picture. A width of 0 is a part that does not show. Halves truncate.
int kopmidden(int paneelbreedte, int klokbreedte, int linksbreedte, int middenbreedte, int rechtsbreedte);

} // namespace pm::lessonbook
