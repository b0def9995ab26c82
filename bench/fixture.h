#pragma once
// The data set every benchmark works on: n cases of ten variables of mixed types, built from a
// fixed seed so that our run and R's see the same kind of values.
#include <QString>
#include <cstdint>
#include <memory>

#include "core/setup.h"

namespace pm::bench {

struct Dataset {
    std::unique_ptr<tsetup> set;
    tvariabele* x = nullptr;  // Number, normal(50, 10)
    tvariabele* y = nullptr;  // Number, positive
    tvariabele* z = nullptr;  // Number, every tenth missing
    tvariabele* a = nullptr;  // Integer 0..99
    tvariabele* b = nullptr;  // Integer 1..6
    tvariabele* k = nullptr;  // Integer, running number
    tvariabele* g = nullptr;  // Label 1..5
    tvariabele* h = nullptr;  // Label 1..3
    tvariabele* m = nullptr;  // Multiple-response, members 0..4
    tvariabele* t = nullptr;  // Text, a short name
    std::int64_t heapBytes = 0; // heap in use for the cases, measured as they were made
};

// The data set of n cases, kept until a data set of another size is asked for.
Dataset& dataset(std::int64_t n);

// Heap bytes in use by the whole process, the blocks of the cases included.
std::int64_t heapInUse();

// A file name under the benchmark's own temporary directory.
QString tempFile(const QString& name);

} // namespace pm::bench

namespace pm::bench {
// The formula lines of one size; defined beside the formula benchmarks.
void registreerformules(std::int64_t n);
// The resampling lines; defined beside them.
void registreerresampling();
void registreersteekproeven();
}
