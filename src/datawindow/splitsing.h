#pragma once
// Dividing a data set into subgroups by the classes of one or two variables, without windows.
#include <memory>

namespace pm {

class tindeling;
class tsetup;
class tvariabele;

// A working division on v: a copy of v's own classes, owned by the caller, prepared for counting
// and with class titles that name v.
std::unique_ptr<tindeling> nieuwesplitsing(tsetup& set, tvariabele& v);

// Hands the two working divisions (either may be none) to the data set, which frees its old ones:
// a second without a first becomes the first; the class counts, the group count and every case's
// klasse1, klasse2 and groep are set. Both none undivides the data set.
void zetsplitsing(tsetup& set, std::unique_ptr<tindeling> eerste, std::unique_ptr<tindeling> tweede);

} // namespace pm
