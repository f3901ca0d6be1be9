# The commands of the README: `make tour` (main job), `make test` (the tests) and `make work`
# (a work made from open data; `make work-large` the large one of the scale benchmarks).
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: setup build tour test work work-large large-work-shots bench docs clean

setup:
	bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The print jobs of an earlier tour go first, so that the jobs are numbered from 1 again, as the
# status line of docs/tour/printed.png names them.
tour: build
	rm -rf $(BUILD)/tour/print
	$(BUILD)/bin/mxhost tour --shots $(BUILD)/tour --docs docs/tour

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

work: build
	bash scripts/work.sh $(BUILD)

work-large: build
	bash scripts/work.sh $(BUILD) large

# The screenshots of docs/tour/large-work, taken on the large work (made first when it is missing).
large-work-shots: build
	bash scripts/work.sh $(BUILD) large --no-open
	bash scripts/large-work-shots.sh $(BUILD)

bench: build
	bash scripts/work.sh $(BUILD) large --no-open
	bash scripts/bench.sh $(BUILD)

# The API reference of the entry points, from the headers' comments, into $(BUILD)/docs/api.
docs: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) --target docs

clean:
	rm -rf $(BUILD)
