// The benchmarks run with the memory that the game itself runs with.
#include "Floor.h"
#include "engine/system/LargePages.h"

#include <benchmark/benchmark.h>

#include <string_view>

int main(int argc, char** argv) {
    engine::restartWithLargePages(argv);
    if (argc == 2 && std::string_view(argv[1]) == bench::kDrawAPictureEveryFrame)
        bench::drawAPictureEveryFrame();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
