// A layout file, read as the screens read theirs, then put on the stage and its timeline played through.
#include "engine/ui/Layout.h"
#include "Checksum.h"
#include "engine/Engine.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace engine;

constexpr std::string_view kFile = "resources/csb/Fuzzed.csb";
constexpr Seconds kFrame{1.0 / 60};

/// An engine with the label font and nothing else, so that each picture a layout names is missing.
struct Bench {
    static bool addFont(const TemporaryFolder& folder) {
        std::filesystem::create_directories(folder / "resources/fonts");
        std::filesystem::create_symlink(LABEL_FONT, folder / "resources/fonts/label.ttf");
        return true;
    }

    TemporaryFolder folder;
    bool hasFont = addFont(folder);
    // What is missing or damaged is logged and passed over, as in the game.
    log::Sink quiet{[](log::Level, const std::string&) {}};
    Engine engine{{.designSize = {1334, 750},
                   .roots = {folder.path()},
                   .fontFile = "resources/fonts/label.ttf",
                   .simulation = Simulation{}}};
};

Bench& bench() {
    static Bench instance;
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bench& stage = bench();
    writeFile(stage.folder / kFile, fuzz::withChecksum({reinterpret_cast<const char*>(data), size}));
    stage.engine.forgetResources();
    Handle<Layout> layout;
    try {
        layout = Director::current().scene().add<Layout>(kFile);
    } catch (const std::exception&) {
        return 0; // Refused, as a damaged file is.
    }
    layout->play(0, layout->lastFrame(), Layout::Repeat::Loop);
    for (int frame = 0; frame < 10; ++frame)
        stage.engine.step(kFrame * 7);
    layout->removeFromParent();
    stage.engine.step(kFrame);
    return 0;
}
