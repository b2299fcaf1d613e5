/*
 * Fills a one-button dialog with the message and the caption it is given, at the highest z an int
 * can hold, so that no sibling can have a higher one.
 */
#include "app/common/SaveNotice.h"

#include <limits>

namespace tarnvale {

SaveNotice::SaveNotice(std::string_view message, std::string_view answer, std::function<void()> onAnswer)
    : Dialog("resources/csb/SaveNotice.csb") {
    setZ(std::numeric_limits<int>::max());
    layout->require<Label>("content")->setText(message);
    const auto button = layout->require<Button>("ok");
    button->title().setText(answer);
    button->onClick([this, onAnswer = std::move(onAnswer)] {
        removeFromParent();
        onAnswer();
    });
}

} // namespace tarnvale
