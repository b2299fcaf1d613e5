/*
 * Draws the held gems as a scrolling grid of tiles, and the tooltip that describes one of them.
 * fillGemGrid plans the grid from the view's size and the number of gems, then builds a tile at
 * each planned place. A tile keeps no count of its own: it reads and writes the shared GemData and
 * redraws from it, while its touches are handed to the host screen. The tooltip takes its words
 * from the same record through the text helpers.
 */
#include "app/objects/gear/GemitemLayer.h"

#include "engine/animation/Particles.h"

#include <array>

namespace tarnvale {
namespace {

constexpr std::string_view kCompParticle = "resources/particle/gemcomp.plist";
/// A red dot tells that three of a low gem could be composed into the next.
constexpr int kDotBelowLevel = 4;
constexpr Amount kDotAboveCount = 3;
constexpr int kColumns = 4;
constexpr int kRowsInView = 4;
constexpr float kTileMargin = 7;
/// The tooltip stands this far below and left of the finger.
constexpr float kTooltipOffset = 30;
/// The frame of a tile tells the level too.
constexpr std::array<std::string_view, 5> kFrames{"UI_item_plain.png", "UI_item_green.png", "UI_item_blue.png",
                                                  "UI_item_violet.png", "UI_item_red.png"};

} // namespace

void GemitemLayer::onCreate() {
    const auto layout = add<Layout>("resources/csb/GemItemLayer.csb");
    setContentSize(layout->contentSize());
    frame_ = layout->require<Sprite>("gemFrame");
    gemView_ = layout->require<Sprite>("gemView");
    numText_ = layout->require<Label>("numText");
    reddot_ = layout->require<Sprite>("reddot");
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
    numText_->setText(gemCountText(gem_->getNum()));
    gemView_->setPicture(fmt::format("{}.png", gem_->getId()));
    const int level = gem_->getLevel();
    // A level outside 1 to 5 takes the nearest frame: 0 shows the plain one, 7 the red one.
    frame_->setPicture(kFrames.at(std::size_t(std::clamp(level, 1, int(kFrames.size())) - 1)));
    reddot_->setVisible(level < kDotBelowLevel && gem_->getNum() > kDotAboveCount);
}

// Changes the gem's record itself, not just the tile. Taking 5 from 3 leaves 0.
void GemitemLayer::gemNumSub(Amount count) {
    gem_->setNum(std::max<Amount>(gem_->getNum() - count, 0));
    updateValue();
}

void GemitemLayer::gemNumAdd(Amount count) {
    gem_->setNum(gem_->getNum() + count);
    updateValue();
    const auto sparkle = add<Particles>(kCompParticle);
    sparkle->setPosition(contentSize().centre());
}

// The tooltip.

void GemDetailsLayer::onCreate() {
    setContentSize(visibleSize());
    layout_ = add<Layout>("resources/csb/GemDetailsLayer.csb");
}

// The layer must have been created first, since layout_ is set in onCreate.
GemDetailsLayer& GemDetailsLayer::setParams(const GemData& gem, Vec2 point) {
    const auto bg = layout_->require("gemDetailsBg");
    const Size size = bg->contentSize();
    Vec2 at = fromScreen(point) - Vec2{kTooltipOffset, kTooltipOffset};
    // It stays wholly on the screen, so that none of its words are cut.
    at.y = std::clamp(at.y, size.height * bg->anchor().y, visibleSize().height - size.height * (1 - bg->anchor().y));
    bg->setPosition(at);
    layout_->require<Label>("gemName")->setText(gem.getName());
    // A level without a word leaves the layout's own text standing.
    if (const auto word = gemLevelWord(gem.getLevel()))
        layout_->require<Label>("gemLevel")->setText(*word);
    if (const auto effect = gemEffectText(gem))
        layout_->require<Label>("gemDetails")->setText(*effect);
    return *this;
}

std::optional<std::string_view> gemLevelWord(int level) {
    static constexpr std::array<std::string_view, 5> kWords{"低级", "中级", "中高级", "高级", "超级"};
    if (level < 1 || level > int(kWords.size()))
        return std::nullopt;
    return kWords[std::size_t(level - 1)];
}

std::optional<std::string> gemEffectText(const GemData& gem) {
    switch (gem.getGemType()) {
    case GemType::Life: return fmt::format("增加角色装备属性生命值{}%", gem.getLife());
    case GemType::Attack: return fmt::format("增加角色装备属性攻击力{}%", gem.getAttack());
    case GemType::Defence: return fmt::format("增加角色装备属性防御值{}%", gem.getDefence());
    case GemType::Speed: return fmt::format("增加角色装备属性速度{}%", gem.getSpeed());
    case GemType::Dodge: return fmt::format("增加角色装备属性闪避{}%", gem.getDodge());
    case GemType::Crit: return fmt::format("增加角色装备属性暴击{}%", gem.getCrit());
    case GemType::Agile: return fmt::format("增加角色装备属性敏捷{}%", gem.getAgile());
    // One number speaks for both figures: the crit value is printed for defence too.
    case GemType::CritAndDefence: return fmt::format("增加角色装备属性暴击，\n防御各{}%", gem.getCrit());
    // The two hearts print fixed numbers rather than the record's, so a change to their figures
    // has to be repeated here.
    case GemType::AnimalHeart: return std::string("生命，速度，闪避，\n暴击，敏捷各加8%");
    case GemType::SpiritHeart: return std::string("生命40%，攻击45%，\n防御45%，暴击40%");
    }
    return std::nullopt;
}

// The grid.

GemGridPlan planGemGrid(Size view, int gems) {
    const int cells = kColumns * kRowsInView;
    // The gems beyond sixteen are rounded up to whole rows, and one spare row is added: 17 gems
    // give (1 + 3) / 4 + 1 = 2, and 21 give (5 + 3) / 4 + 1 = 3.
    const int extra = gems <= cells ? 0 : (gems - cells + kColumns - 1) / kColumns + 1;
    const float cellHeight = view.height / float(kRowsInView);
    return {.content = {view.width, cellHeight * float(extra) + view.height}, .view = view, .extraRows = extra};
}

// Rows count from the top while y grows upwards, so the top edge of the row is found first, then
// the tile's height and margin are taken off. In a 400 by 400 view without extra rows, index 5
// falls in row 2, column 0: x is 7 and y is 300 - 90 - 7 = 203.
Vec2 GemGridPlan::place(int index) const {
    const float cellWidth = view.width / float(kColumns);
    const int row = (index + kColumns - 1) / kColumns;
    const float rows = float(extraRows + kRowsInView);
    return {cellWidth * float((index - 1) % kColumns) + kTileMargin,
            content.height * (rows + 1 - float(row)) / rows - GemitemLayer::kSize.height - kTileMargin};
}

std::string gemCountText(Amount count) {
    constexpr Amount kTenThousand = 10000;
    if (count < kTenThousand)
        return std::to_string(count);
    // Whole-number division cuts instead of rounding: 12999 gives 12 tenths and shows "1.2万",
    // while 20000 gives 20 and shows "2万".
    const Amount tenths = count * 10 / kTenThousand;
    return tenths % 10 == 0 ? fmt::format("{}万", tenths / 10) : fmt::format("{}.{}万", tenths / 10, tenths % 10);
}

std::vector<Handle<GemitemLayer>> fillGemGrid(GemHost& host, ScrollView& view, Node& track, Node& bar, Node& emptyWord,
                                              const std::vector<GemData*>& gems) {
    // The old tiles go first, so the grid can be filled again; callers should then use the newly
    // returned handles.
    view.inner().removeAllChildren();
    const GemGridPlan plan = planGemGrid(view.contentSize(), int(gems.size()));
    view.setInnerSize(plan.content);
    std::vector<Handle<GemitemLayer>> tiles;
    for (int index = 1; GemData * gem : gems) {
        const auto tile = view.inner().add<GemitemLayer>(host, *gem);
        // The plan gives lower left corners, so the anchor has to be there too.
        tile->setAnchor({0, 0});
        tile->setPosition(plan.place(index++));
        tiles.push_back(tile);
    }
    // The bar is told the rows that hold gems, (5 + 3) / 4 = 2 for five gems, without the plan's
    // spare row.
    listScrollEvent(view, track, bar, (int(gems.size()) + kColumns - 1) / kColumns);
    track.setVisible(!gems.empty());
    emptyWord.setVisible(gems.empty());
    return tiles;
}

} // namespace tarnvale
