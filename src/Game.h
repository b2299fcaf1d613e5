#pragma once

#include "app/App.h"
#include "app/loader/InstalledContent.h"
#include "config.h"
#include "engine/Engine.h"
#include "native/Native.h"
#include "native/battle/content/BattleTables.h"
#include "native/figures/DSpineLoadManager.h"

namespace tarnvale {

/// One run of the game, and the owner of everything that exists once in it. To restart the game, make a new one.
class Game {
public:
    struct Options {
        /// Holds the save and downloaded content.
        std::filesystem::path saveFolder;
        std::optional<engine::Simulation> simulation;
        std::string platform{config::kPlatform};
        std::string version{config::kVersion};
        std::shared_ptr<Phone> phone;
        UpdateSettings updates{std::string(config::kUpdateServer), std::string(config::kUpdatePublicKey)};
    };

    /// Asks for the first scene; when the save cannot be used, that only says why. Throws `engine::Error` when the
    /// game cannot run here.
    explicit Game(const Options& options);
    ~Game();

    /// One frame, without drawing. What it changed is saved at its end, unless it throws.
    void step(engine::Seconds elapsed);
    /// Whether the game has asked to be closed.
    bool hasEnded() const;

    engine::Engine& engine() { return engine_; }

private:
    void start(const UpdateSettings& updates);
    void load(const UpdateSettings& updates);
    void tellSaveTrouble();

    NativeSettings nativeSettings_;
    bool simulated_;
    InstalledContent content_;
    engine::Engine engine_;
    std::optional<Native> native_;
    std::optional<BattleTables> battleTables_;
    DSpineLoadManager spines_;
    std::optional<App> app_;

    std::optional<SaveTrouble> saveTrouble_; ///< Until the player has answered its notice.
    engine::Handle<engine::Node> saveNotice_;
    bool ended_ = false;
};

} // namespace tarnvale
