.PHONY: run test build setup clean

setup:
	scripts/setup.sh

build: setup
	scripts/build.sh release

run: setup
	scripts/run.sh $(ARGS)

test: setup
	scripts/test.sh

clean:
	rm -rf build build-asan build-tsan
