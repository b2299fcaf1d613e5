/*
 * Builds the pieces that the result screens share: the posed hero, the growing panel, the buttons
 * and the tray of rewards. Prefetching and filling both take their list from `rewardCells`, so the
 * pictures decoded ahead are the same ones that are shown.
 */
#include "app/layers/battle/ResultParts.h"
#include "app/common/ItemPictures.h"

#include "app/common/Figures.h"

namespace tarnvale {
namespace {

constexpr float kHeroScale = 1.5f;
constexpr Size kCell{105, 105};
constexpr float kIconScale = 0.75f;
/// Black, with a pale edge that lifts it off the gem's picture and the frame.
constexpr TextStyle kCountStyle{.fontSize = 25, .color = kBlack, .outline = 4, .outlineColor = kPaper};

using Cell = std::pair<std::string, std::optional<Amount>>;

/// The picture and the count of each reward that `fillRewards` shows, in order.
std::vector<Cell> rewardCells(const std::map<std::string, Amount>& gems, const std::vector<std::string>& equipment) {
    std::vector<Cell> cells;
    cells.reserve(gems.size() + equipment.size());
    // Gems come in the order of their ids, as the map sorts them. Equipment follows in the order
    // given, without a count; with one gem and the equipment "" and "b", two cells result.
    for (const auto& [id, count] : gems)
        cells.emplace_back(id + ".png", count);
    for (const std::string& id : equipment)
        if (!id.empty())
            cells.emplace_back(equipPicturePath(id) + ".png", std::nullopt);
    return cells;
}

/// What an empty tray says, across its whole width.
std::unique_ptr<Node> nothingWon(Size tray) {
    constexpr TextStyle kNoteStyle{.fontSize = 24, .color = Color::hex(0x60432c)};
    auto note = create<Node>();
    // The note takes the tray's size so that the label can be centred in it.
    note->setContentSize(tray);
    note->add<Label>("这一仗没有缴获物品", kNoteStyle)->setPosition(tray.centre());
    return note;
}

} // namespace

Handle<Skeleton> placeHero(Node& placeholder, std::string_view animation, int passes, Vec2 offset) {
    placeholder.setVisible(false);
    // The hero becomes a sibling of the placeholder, not its child, since a hidden node hides its
    // children too. He takes over its z and so its place in the drawing order.
    auto hero = placeholder.parent()->addChild(createHero(), placeholder.z());
    hero->setPosition(placeholder.position() + offset);
    hero->setScale(kHeroScale);
    hero->setAnimation(animation);
    // `setAnimation` already gives the first pass, so 3 passes queue two more, and 1 or less
    // queues none.
    for (int pass = 1; pass < passes; ++pass)
        hero->addAnimation(animation);
    return hero;
}

void popIn(Node& panel, std::function<void()> grown) {
    panel.setPosition(screenCentre());
    panel.setScale(0.1f);
    // `grown` runs only after the growth has ended; a screen that wires its buttons there takes no
    // presses on them before.
    panel.run(act::sequence({act::scaleTo(0.5s, 1), act::call(std::move(grown))}));
}

void onResultButton(Button& button, std::function<void()> action) {
    button.setZoomsWhenPressed(true);
    button.onTouch([](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began)
            playSound(KSOUND::PUT);
    });
    button.onClick(std::move(action));
}

std::unique_ptr<Node> rewardCell(std::string_view picture, std::optional<Amount> count) {
    auto cell = create<Node>();
    cell->setContentSize(kCell);
    const auto icon = cell->add<Sprite>(picture);
    icon->setScale(kIconScale);
    icon->setPosition(kCell.centre());
    if (count) {
        const auto text = cell->add<Label>(std::to_string(*count), kCountStyle);
        // A wider count starts further left: a label 30 wide is put at x 70, one 60 wide at x 40.
        text->setPosition({100 - text->contentSize().width, 85});
        // The frame is added later at the default z and would otherwise be drawn over the count.
        text->setZ(1);
    }
    const auto frame = cell->add<Sprite>("UI_itembg1.png");
    frame->setPosition(kCell.centre());
    return cell;
}

void prefetchRewards(const std::map<std::string, Amount>& gems, const std::vector<std::string>& equipment) {
    std::vector<std::string> pictures;
    for (Cell& cell : rewardCells(gems, equipment))
        pictures.push_back(std::move(cell.first));
    prefetchPictures(pictures);
}

void fillRewards(ListView& list, const std::map<std::string, Amount>& gems, const std::vector<std::string>& equipment) {
    list.clear();
    prefetchRewards(gems, equipment);
    const std::vector<Cell> cells = rewardCells(gems, equipment);
    for (const auto& [picture, count] : cells)
        list.append(rewardCell(picture, count));
    // Also reached when there are no gems and every equipment id is blank, since blank ids make no
    // cell.
    if (cells.empty())
        list.append(nothingWon(list.contentSize()));
}

} // namespace tarnvale
