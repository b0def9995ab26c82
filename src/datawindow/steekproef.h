#pragma once
// One simple random sample without replacement from the selected cases of a data set. The
// sample is a data set of its own: a copy of the variable list and copies of the drawn cases,
// all selected. The source data set is not changed.
#include <memory>
#include <vector>

namespace pm {

class RandomGenerator;
class tsetup;

// The proposed size for N selected cases: 10 x (N / 100, halves to even) above 100 cases,
// N div 3 otherwise, held between 1 and N (0 without cases).
int voorgesteldegrootte(int N);

// The number of selected cases, counted from the cases themselves.
int aantalgeselecteerd(const tsetup& set);

// Positions (from 0) in the case list of n selected cases of set, n held between 0 and the
// number of selected cases N. For n <= N div 2 the cases are drawn one by one over all cases,
// an unavailable one drawn again (in the order drawn); otherwise N - n cases are removed one
// by one from the selected ones (in data-set order). Every subset of n is equally likely.
std::vector<int> trekposities(const tsetup& set, int n, RandomGenerator& r);

// The sample of those cases: copies of them under a copy of the variable list, every case
// selected, every summary out of date; its terugsetup names the source.
std::unique_ptr<tsetup> maaksteekproef(tsetup& bron, const std::vector<int>& posities);

} // namespace pm
