/*
 * Shows words on a plate fitted to them, moves them along a path and removes them when their life
 * is over. On entering the scene a toast first takes away standing ones that it repeats, then
 * looks for a free place among those left, and only then starts its motion. Toasts are compared by
 * forecast: path and age tell where one will be some time ahead. Path, picture and anchor have to
 * be settled before the toast is added, because entering measures and uses them.
 */
#include "app/common/Toast.h"

namespace tarnvale {
namespace {

constexpr std::string_view kPlate = "UI_toast.png";
/// Room between the words and the plate's edge.
constexpr Size kPadding{26, 10};
/// Room kept between two toasts.
constexpr float kSpacing = 6;
/// How finely two toasts' paths are compared.
constexpr Seconds kStep{1.0 / 30};

// Walks the whole tree below `node`, depth first. `toastsShown` passes the scene itself as `self`,
// which leaves out nothing.
void collect(const Node& node, const Node& self, std::vector<Toast*>& found) {
    for (Node* child : node.children()) {
        if (auto* toast = dynamic_cast<Toast*>(child); toast && toast != &self && toast->isShown())
            found.push_back(toast);
        collect(*child, self, found);
    }
}

Rect widened(Rect rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

} // namespace

Toast::Toast(std::string_view text, const TextStyle& style, const ToastPath& path) {
    setPath(path);
    setAnchor(kAnchorCentre);
    setTintsChildren(true);
    plate_ = add<Sprite>(kPlate);
    label_ = add<Label>(text, style);
    fitPlate();
}

void Toast::setPath(const ToastPath& path) {
    path_ = path;
    // Life is raised before the fade is capped by it, so the delays computed in `onEnter` cannot
    // be negative.
    path_.life = std::max(path_.life, path_.riseTime);
    path_.fadeTime = std::min(path_.fadeTime, path_.life);
}

void Toast::anchorWords(Vec2 anchor) {
    const Rect words = label_->boundsInParent();
    const Vec2 point{words.x + anchor.x * words.width, words.y + anchor.y * words.height};
    const Size size = contentSize();
    // An anchor is a fraction of the whole toast: the right end of words that span 26 to 126 on a
    // plate 152 wide gives 126 / 152, about 0.83.
    setAnchor({point.x / size.width, point.y / size.height});
}

void Toast::fitPlate() {
    const Size words = label_->contentSize();
    const Size size{words.width + 2 * kPadding.width, words.height + 2 * kPadding.height};
    setContentSize(size);
    plate_->setContentSize(size);
    plate_->setPosition(size.centre());
    label_->setPosition(size.centre());
}

void Toast::addIcon(std::string_view picture, float scale, float centreToWords) {
    const auto icon = add<Sprite>(picture);
    icon->setScale(scale);
    const Size iconSize = icon->contentSize() * scale;
    const Size words = label_->contentSize();
    // With a scaled picture 60 wide and `centreToWords` 40, the words begin at 26 + 30 + 40 = 96
    // and the picture's centre is at 56.
    const float wordsLeft = kPadding.width + iconSize.width / 2 + centreToWords;
    const Size size{wordsLeft + words.width + kPadding.width,
                    std::max(words.height, iconSize.height) + 2 * kPadding.height};
    setContentSize(size);
    plate_->setContentSize(size);
    plate_->setPosition(size.centre());
    label_->setPosition({wordsLeft + words.width / 2, size.height / 2});
    icon->setPosition({wordsLeft - centreToWords, size.height / 2});
    setAnchor({wordsLeft / size.width, 0.5f});
}

void Toast::onEnter() {
    // Repeats go first, so that a toast about to be replaced does not push this one off its place.
    replaceRepeats();
    standApart();
    everyFrame([this](Seconds elapsed) { age_ += elapsed; });
    std::vector<Action> motion{act::moveBy(path_.riseTime, path_.rise, path_.ease)};
    if (path_.life > path_.riseTime)
        motion.push_back(act::delay(path_.life - path_.riseTime));
    std::vector<Action> whole{act::sequence(std::move(motion))};
    // Both branches last exactly `life`: rise and hold in one, wait and fade in the other. The
    // removal follows them.
    if (path_.fadeTime > Seconds{})
        whole.push_back(act::sequence({act::delay(path_.life - path_.fadeTime), act::fadeOut(path_.fadeTime)}));
    run(act::sequence({act::spawn(std::move(whole)), act::removeSelf()}));
}

Rect Toast::boundsOnScreenAfter(Seconds later) const {
    const Seconds riseTime = path_.riseTime;
    const auto progress = [&](Seconds age) {
        // Without a rise time the move counts as done, which also avoids dividing by zero.
        if (riseTime <= Seconds{})
            return 1.f;
        return eased(path_.ease, float(std::clamp(age / riseTime, 0.0, 1.0)));
    };
    // The present bounds already contain the progress made, so only the difference is added: a
    // linear rise of 50 over 0.8 s, at age 0.2 s and looking 0.4 s ahead, adds 50 * (0.75 - 0.25)
    // = 25.
    const Vec2 ahead = path_.rise * (progress(age_ + later) - progress(age_));
    const Rect bounds = boundsOnScreen();
    return {bounds.x + ahead.x, bounds.y + ahead.y, bounds.width, bounds.height};
}

bool Toast::meetsAnother(const std::vector<const Toast*>& others) const {
    for (const Toast* other : others)
        for (Seconds later{}; later < std::min(remaining(), other->remaining()); later += kStep)
            if (widened(boundsOnScreenAfter(later), kSpacing / 2).intersects(other->boundsOnScreenAfter(later)))
                return true;
    return false;
}

void Toast::replaceRepeats() {
    std::vector<Toast*> others;
    collect(runningScene(), *this, others);
    // Rising toasts are the lines of what was given, where two alike are two gifts; and those of one frame are one
    // message. A word that stands where it is put, said again later, is only said again.
    const auto stands = [](const Toast& toast) { return toast.path_.rise == Vec2{}; };
    if (!stands(*this))
        return;
    for (Toast* other : others)
        if (stands(*other) && other->age_ > Seconds{} && other->label().text() == label().text())
            other->removeFromParent();
}

void Toast::standApart() {
    std::vector<Toast*> found;
    collect(runningScene(), *this, found);
    const std::vector<const Toast*> others(found.begin(), found.end());
    if (others.empty() || !meetsAnother(others))
        return;
    const Vec2 placed = position();
    const float line = contentSize().height + kSpacing;
    const Rect screen{{}, visibleSize()};
    // Down is tried first, then up. Each try starts from `placed`, and a direction ends once the
    // path would leave the screen, which bounds the inner loop.
    for (const float direction : {-1.f, 1.f})
        for (int lines = 1;; ++lines) {
            setPosition(placed + Vec2{0, direction * line * float(lines)});
            const Rect first = boundsOnScreen(), last = boundsOnScreenAfter(remaining());
            if (std::min(first.y, last.y) < screen.y || std::max(first.top(), last.top()) > screen.top())
                break;
            if (!meetsAnother(others))
                return;
        }
    setPosition(placed);
}

std::vector<const Toast*> toastsShown() {
    std::vector<Toast*> found;
    collect(runningScene(), runningScene(), found);
    return {found.begin(), found.end()};
}

} // namespace tarnvale
