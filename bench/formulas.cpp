#include "fixture.h"

namespace pm::bench {

void registreerformules(std::int64_t) {}

} // namespace pm::bench
