# rupora: the two commands of the README.
#   make run    install what is missing, build, start rupora (data in RUPORA_HOME)
#   make test   install what is missing, build with sanitizers, run every test
RUPORA_HOME ?= $(HOME)/.local/share/rupora
RUN_DIR     := build/release
TEST_DIR    := build/test
JOBS        ?= $(shell nproc)

.PHONY: run test build bench clean

run: build
	mkdir -p "$(RUPORA_HOME)"
	RUPORA_HOME="$(RUPORA_HOME)" ./$(RUN_DIR)/src/rupora

build:
	bash scripts/install-deps.sh run
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RUN_DIR) --target rupora openfolder -j $(JOBS)

test:
	bash scripts/install-deps.sh test
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DRUPORA_SANITIZE=ON -DRUPORA_FUZZ=ON -DRUPORA_WERROR=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench:
	bash scripts/install-deps.sh test
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RUN_DIR) --target rupora_bench rupora_ui_bench -j $(JOBS)
	./$(RUN_DIR)/bench/rupora_bench
	./$(RUN_DIR)/bench/rupora_ui_bench

clean:
	rm -rf build
