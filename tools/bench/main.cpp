// The benchmarks run with the memory that the game itself runs with.
#include "engine/system/LargePages.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    engine::restartWithLargePages(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
