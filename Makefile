BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: deps configure build run check bench clean fuzz

deps:
	@scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE); fi

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# X11 first (XWayland in a Wayland session), so the lesson pane can be placed; Wayland if not.
run: build
	QT_QPA_PLATFORM="$${QT_QPA_PLATFORM:-xcb;wayland}" $(BUILD_DIR)/bin/pellimor

check: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Benchmarks: a Release tree of their own, single-threaded runs, then the table next to R.
BENCH_DIR ?= build-bench
BENCH_JOBS ?= 4
BENCH_REPS ?= 5

bench: deps
	@command -v Rscript >/dev/null || { s=; [ "$$(id -u)" -eq 0 ] || s=sudo; \
	  $$s apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$s apt-get install -y -qq --no-install-recommends r-base-core; }
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPM_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(BENCH_JOBS) --target pm_bench
	$(BENCH_DIR)/bin/pm_bench --benchmark_repetitions=$(BENCH_REPS) --benchmark_min_time=0.2 \
	  --benchmark_report_aggregates_only=true \
	  --benchmark_out=$(BENCH_DIR)/results.json --benchmark_out_format=json
	bench/compare $(BENCH_DIR)/results.json $(BENCH_REPS)

fuzz: deps
	scripts/fuzz

clean:
	rm -rf $(BUILD_DIR)
