# make run   installs what is missing, builds and starts the program
# make test  installs what is missing, builds and runs every test, twice:
#            once as shipped, once under AddressSanitizer and UBSan

BUILD := build
SANITIZED := build-sanitized
CONFIGURE := cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
CTEST := ctest --output-on-failure --parallel $(shell nproc)

.PHONY: run test deps build

deps:
	./scripts/install-deps.sh

build: deps
	$(CONFIGURE) -S . -B $(BUILD)
	cmake --build $(BUILD)

run: build
	./$(BUILD)/kovarel

test: build
	QT_QPA_PLATFORM=offscreen $(CTEST) --test-dir $(BUILD)
	$(CONFIGURE) -DKOVAREL_SANITIZE=ON -S . -B $(SANITIZED)
	cmake --build $(SANITIZED)
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  $(CTEST) --test-dir $(SANITIZED)
