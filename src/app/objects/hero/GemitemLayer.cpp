/*
 * Draws the gems held as a scrolling grid of tiles, and a tooltip that describes one gem.
 * buildGemGrid makes the tiles from the database's gem list; each tile passes its drag touches to
 * the host and keeps a pointer to its gem's record, so gemNumSub and gemNumAdd change the record
 * itself as well as the number drawn.
 */
#include "app/objects/hero/GemitemLayer.h"

#include "app/objects/hero/SlotDrag.h"
#include "engine/animation/Particles.h"

namespace tarnvale {
namespace {

constexpr int kColumns = 4;
constexpr int kRowsInView = 4;
constexpr float kMargin = 7;
constexpr Amount kDotCount = 3;
constexpr int kDotLevel = 4;
constexpr Vec2 kTipOffset{30, 30};
constexpr std::array<std::string_view, 5> kLevels{"低级", "中级", "中高级", "高级", "超级"};
constexpr std::string_view kComposed = "resources/particle/gemcomp.plist";

} // namespace

void GemitemLayer::onCreate() {
    layout_ = add<Layout>("resources/csb/GemItemLayer.csb");
    setContentSize(layout_->contentSize());
    ListenerUtil::addListentrTouchOneByOneOutEnd(
        *this, {.began = [this](const Touch& touch) { return host_->dragBegan(*gem_, touch); },
                .moved = [this](const Touch& touch) { host_->dragMoved(*gem_, touch); },
                .ended =
                    [this](const Touch& touch) {
                        host_->dragEnded(*gem_, touch, *this);
                        playSound(KSOUND::PUT);
                    }});
    updateValue();
}

void GemitemLayer::updateValue() {
    layout_->require<Label>("numText")->setText(std::to_string(gem_->getNum()));
    layout_->require<Sprite>("gemView")->setPicture(gemPicture(gem_->getId()));
    // With limits of 3 and 4, four gems of level 3 light the dot; three of them, or any number of
    // level 4, do not.
    layout_->require("reddot")->setVisible(gem_->getLevel() < kDotLevel && gem_->getNum() > kDotCount);
}

// The count stops at zero. This does not remove a tile that reaches it; the next buildGemGrid
// leaves such a gem out.
void GemitemLayer::gemNumSub(Amount count) {
    gem_->setNum(std::max<Amount>(gem_->getNum() - count, 0));
    updateValue();
}

void GemitemLayer::gemNumAdd(Amount count) {
    gem_->setNum(gem_->getNum() + count);
    updateValue();
    add<Particles>(kComposed)->setPosition(contentSize().centre());
}

std::vector<Handle<GemitemLayer>> buildGemGrid(GemHost& host, ScrollView& view, Node& track, Node& bar) {
    view.inner().removeAllChildren();
    std::vector<GemData*> held;
    for (GemData* gem : db().getGemList())
        if (gem->getNum() > 0)
            held.push_back(gem);
    const Size window = view.contentSize();
    const float cellWidth = window.width / kColumns;
    const float cellHeight = window.height / kRowsInView;
    const int count = int(held.size());
    // The rows that do not fit, rounded up, plus one: 16 gems give 0, 17 give (17 - 16 + 3) / 4 +
    // 1 = 2, so a grid that scrolls ends in an empty row.
    const int extra =
        count <= kColumns * kRowsInView ? 0 : (count - kColumns * kRowsInView + kColumns - 1) / kColumns + 1;
    const float height = cellHeight * float(extra) + window.height;
    view.setInnerSize({window.width, height});

    std::vector<Handle<GemitemLayer>> tiles;
    for (int i = 1; i <= count; ++i) {
        const auto tile = view.inner().add<GemitemLayer>(host, *held[std::size_t(i) - 1]);
        const int column = (i - 1) % kColumns;
        const int row = (i + kColumns - 1) / kColumns;
        // height / (extra + 4) is one cell's height, so the first row hangs from the full height.
        // The 17th gem has column 0 and row (17 + 3) / 4 = 5, and its cell's top lies at 2 + 5 - 5
        // = 2 cells.
        tile->setPosition({cellWidth * float(column) + kMargin,
                           height * float(extra + 5 - row) / float(extra + 4) - tile->contentSize().height - kMargin});
        tiles.push_back(tile);
    }
    view.jumpTo(0);
    listScrollEvent(view, track, bar, (count + kColumns - 1) / kColumns);
    return tiles;
}

// The last two kinds have fixed texts that do not follow the gem's stats, and CritAndDefence
// prints the crit figure for both. A kind without a case gives nullopt, and the tooltip then keeps
// the layout's own text.
std::optional<std::string> GemDetailsLayer::effectOf(const GemData& gem) {
    const Stats percent = gem.stats();
    switch (gem.getGemType()) {
    case GemType::Life: return fmt::format("增加角色装备属性生命值{}%", percent.life);
    case GemType::Attack: return fmt::format("增加角色装备属性攻击力{}%", percent.attack);
    case GemType::Defence: return fmt::format("增加角色装备属性防御值{}%", percent.defence);
    case GemType::Speed: return fmt::format("增加角色装备属性速度{}%", percent.speed);
    case GemType::Dodge: return fmt::format("增加角色装备属性闪避{}%", percent.dodge);
    case GemType::Crit: return fmt::format("增加角色装备属性暴击{}%", percent.crit);
    case GemType::Agile: return fmt::format("增加角色装备属性敏捷{}%", percent.agile);
    case GemType::CritAndDefence: return fmt::format("增加角色装备属性暴击，\n防御各{}%", percent.crit);
    case GemType::AnimalHeart: return "生命，速度，闪避，\n暴击，敏捷各加8%";
    case GemType::SpiritHeart: return "生命40%，攻击45%，\n防御45%，暴击40%";
    }
    return std::nullopt;
}

void GemDetailsLayer::onCreate() {
    const auto layout = add<Layout>("resources/csb/GemDetailsLayer.csb");
    const auto background = layout->require("gemDetailsBg");
    background->setPosition(layout->fromScreen(touch_ - kTipOffset));
    background->require<Label>("gemName")->setText(gem_->getName());
    // Levels count from 1 and the words from 0, so level 3 takes kLevels[2]; a level outside 1 to
    // 5 leaves the label alone.
    if (gem_->getLevel() >= 1 && gem_->getLevel() <= int(kLevels.size()))
        background->require<Label>("gemLevel")->setText(kLevels[std::size_t(gem_->getLevel()) - 1]);
    if (const auto effect = effectOf(*gem_))
        background->require<Label>("gemDetails")->setText(*effect);
}

} // namespace tarnvale
