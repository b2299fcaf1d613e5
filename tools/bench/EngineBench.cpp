// What the scene graph costs: a busy frame against the same picture from bare SDL calls, and how updating scales.
// Each benchmark alternates its two sides frame by frame, so that a busy machine slows both alike.
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/system/TemporaryFolder.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// The time handed to the engine at each step, however long the step really takes, so that runs do
// the same amount of simulated work.
constexpr Seconds kFrame{1.0 / 60};
constexpr Size kScreen{1334, 750};
constexpr Size kSpriteSize{64, 64};
constexpr Size kSparkSize{32, 32};
constexpr int kSprites = 600;
constexpr int kSparks = 300;
// Degrees a second. At a step of 1/60 s a sprite turns by 1.5 degrees, so its transform is new at
// each frame.
constexpr float kSpin = 90;

Image flatImage(Size size, Color color) {
    Image image(int(size.width), int(size.height));
    std::fill_n(image.pixels(), image.width() * image.height(), color);
    return image;
}

/// An engine whose resources are four flat pictures and a field of sparks.
struct Workshop {
    // The engine member is already built when this body runs, so the pictures reach its resource
    // folder afterwards but before a benchmark asks for them.
    Workshop() {
        flatImage(kScreen, {90, 120, 130}).save(folder / "far.png");
        flatImage(kScreen, {60, 50, 30, 90}).save(folder / "near.png");
        flatImage(kSpriteSize, {200, 60, 50, 220}).save(folder / "sprite.png");
        flatImage(kSparkSize, {120, 100, 30, 128}).save(folder / "spark.png");
        // The doubled braces are literal ones for the format; the two single pairs take kSparks
        // and kSpin, which BareFrame uses too, so that both sides draw as many sparks at the same
        // speed.
        writeFile(folder / "sparks.plist",
                  fmt::format(R"({{"picture": "./spark.png", "burst": {}, "life": 1e6, "area": [1334, 750], "spin": {},
                                  "additive": true}})",
                              kSparks, kSpin));
    }

    // Declared before the engine, which takes its path on construction; it is therefore also
    // destroyed after the engine.
    TemporaryFolder folder;
    Engine engine{{.designSize = kScreen,
                   .roots = {folder.path(), programFolder() / "res"},
                   .fontFile = "resources/fonts/label.ttf",
                   .simulation = Simulation{}}};
};

// Scales a pair of fractions to the screen: 0.5 and 0.5 would give 667, 375.
Vec2 anywhere() {
    return kScreen.at({Random::current().uniform(), Random::current().uniform()});
}

// Gives each sprite an endless action of its own, so that a step has work to do for all of them.
void addSpinningSprites(Node& parent, int count) {
    for (int index = 0; index < count; ++index) {
        const auto sprite = parent.add<Sprite>("./sprite.png");
        sprite->setPosition(anywhere());
        sprite->run(act::forever(act::rotateBy(1s, kSpin)));
    }
}

/// The busy frame with no engine: one call of SDL_RenderGeometry for each texture.
class BareFrame {
public:
    // Groups are drawn in the order they are added, which has to match the order in which
    // busyFrame fills its scene. The last argument is the vertex alpha, and 0 makes the sparks
    // additive: the blend mode keeps one minus the source alpha of what lies beneath, here all of
    // it, and adds the spark's colour.
    BareFrame(SDL_Renderer* renderer, const std::filesystem::path& folder) : renderer_(renderer) {
        add(folder / "far.png", {kScreen.centre()}, 0, 255);
        add(folder / "near.png", {kScreen.centre()}, 0, 255);
        add(folder / "sprite.png", scatter(kSprites), kSpin, 255);
        add(folder / "spark.png", scatter(kSparks), kSpin, 0);
    }

    void draw(float time) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Group& group : groups_) {
            vertices_.clear();
            for (const Vec2 centre : group.centres) {
                // The angle comes from the time alone, not from the frame before: at 2 s a spin of
                // 90 gives 180 degrees.
                const Transform place = Transform::of(centre, group.spin * time);
                for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                    // The corner is taken relative to the middle, so the quad turns about its own
                    // centre. For a 64 by 64 sprite, corner 0, 0 becomes -32, -32 before the turn.
                    // The same corner serves below as the texture coordinate.
                    const Vec2 point = place * (group.size.at(corner) - group.size.centre());
                    vertices_.push_back({{point.x, point.y}, {255, 255, 255, group.alpha}, {corner.x, corner.y}});
                }
            }
            // The index list is shared and as long as the largest group needs, so only the group's
            // own part is passed: 6 for a backdrop, 3600 for the 600 sprites.
            SDL_RenderGeometry(renderer_, group.texture.get(), vertices_.data(), int(vertices_.size()), indices_.data(),
                               int(group.centres.size() * 6));
        }
    }

private:
    struct Group {
        std::shared_ptr<SDL_Texture> texture;
        Size size;
        std::vector<Vec2> centres;
        float spin;
        std::uint8_t alpha;
    };

    static std::vector<Vec2> scatter(int count) {
        std::vector<Vec2> points(count);
        std::ranges::generate(points, anywhere);
        return points;
    }

    void add(const std::filesystem::path& file, std::vector<Vec2> centres, float spin, std::uint8_t alpha) {
        const Image image = Image::load(file);
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 image.width(), image.height());
        SDL_UpdateTexture(texture, nullptr, image.pixels(), image.width() * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // The source colour is added as it is, not multiplied by its alpha, which is what lets the
        // vertex alpha choose between covering and adding.
        SDL_SetTextureBlendMode(
            texture, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
        // Grows the shared list only when this group is larger than those before it. It must run
        // before the centres are moved away below.
        while (indices_.size() < centres.size() * 6) {
            // Six indices stand for four vertices: with 6 already there, the next quad starts at
            // vertex 4 and gets 4, 5, 6 and 4, 6, 7.
            const int first = int(indices_.size() / 6 * 4);
            indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        groups_.push_back({{texture, SDL_DestroyTexture},
                           {float(image.width()), float(image.height())},
                           std::move(centres),
                           spin,
                           alpha});
    }

    SDL_Renderer* renderer_;
    std::vector<Group> groups_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

/// Times a piece of work again and again, and tells its median.
class Stopwatch {
public:
    void time(const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        milliseconds_.push_back(Seconds(std::chrono::steady_clock::now() - start).count() * 1000);
    }

    // Needs at least one timing. Sorts in place, so it can be called again with the same result;
    // of an even number it takes the upper middle one, the 101st of 200. A few slow frames, such
    // as the first, hardly move it.
    double median() {
        std::ranges::sort(milliseconds_);
        return milliseconds_[milliseconds_.size() / 2];
    }

private:
    std::vector<double> milliseconds_;
};

void busyFrame(benchmark::State& state) {
    // Comes first, since the scene taken from the Director below belongs to the engine made here.
    Workshop workshop;
    Node& scene = Director::current().scene();
    scene.add<Sprite>("./far.png")->setPosition(kScreen.centre());
    scene.add<Sprite>("./near.png")->setPosition(kScreen.centre());
    addSpinningSprites(scene, kSprites);
    scene.add<Particles>("sparks.plist")->setPosition(kScreen.centre());

    SDL_Renderer* device = workshop.engine.window().device();
    // Shares the engine's renderer, and is declared after the workshop so that its textures are
    // destroyed before that renderer.
    BareFrame bare(device, workshop.folder.path());
    // Offscreen, presenting does not wait for the drawing; reading a pixel does.
    const auto finish = [device] {
        const SDL_Rect corner{0, 0, 1, 1};
        Color pixel;
        // The last argument is the length of a row in bytes, here a single pixel.
        SDL_RenderReadPixels(device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    };

    Stopwatch ours, theirs;
    for (auto _ : state) {
        ours.time([&] {
            workshop.engine.step(kFrame);
            Renderer& renderer = workshop.engine.draw();
            renderer.present();
            finish();
            state.counters["draw_calls"] = renderer.drawCalls();
        });
        theirs.time([&] {
            // Reads the engine's clock, which the step above has moved on, so the bare quads turn
            // in simulated time as well.
            bare.draw(float(Clock::current().uptime().count()));
            SDL_RenderPresent(device);
            finish();
        });
    }
    state.counters["engine_ms"] = ours.median();
    state.counters["bare_sdl_ms"] = theirs.median();
    // Above 1, the engine's frame takes longer than the bare one.
    state.counters["ratio"] = ours.median() / theirs.median();
}
BENCHMARK(busyFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

// Times the step alone, without drawing. Each iteration gives 30 timings of 600 sprites and then
// 30 of 6000, with the building and clearing of the scene left out.
void updateOfTenTimesTheNodes(benchmark::State& state) {
    constexpr int kFramesInARun = 30;
    Workshop workshop;
    Node& scene = Director::current().scene();
    Stopwatch few, many;
    for (auto _ : state)
        for (const auto& [watch, count] : {std::pair{&few, kSprites}, {&many, 10 * kSprites}}) {
            addSpinningSprites(scene, count);
            for (int frame = 0; frame < kFramesInARun; ++frame)
                watch->time([&] { workshop.engine.step(kFrame); });
            // Empties the scene so that the next run steps only its own sprites.
            scene.removeAllChildren();
        }
    state.counters["600_nodes_ms"] = few.median();
    state.counters["6000_nodes_ms"] = many.median();
    // About 10 means that the cost grows in proportion to the nodes. The names above spell out the
    // counts, so they have to change along with kSprites.
    state.counters["ratio"] = many.median() / few.median();
}
BENCHMARK(updateOfTenTimesTheNodes)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
