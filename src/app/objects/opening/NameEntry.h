#pragma once

#include "app/common/Ui.h"
#include "app/configs/OpeningTables.h"
#include "engine/ui/TextField.h"

namespace tarnvale {

/// The panel in the hero's bubble in which the player names him: a text field, a dice and an OK button.
class NameEntry {
public:
    /// `onAccept` is called once, with a name that may be used. The entry must live as long as the talk's `layout`.
    NameEntry(const Node& layout, std::function<void(const std::string&)> onAccept);
    NameEntry(const NameEntry&) = delete;
    NameEntry& operator=(const NameEntry&) = delete;

    /// Shows the panel with a random name. OK does nothing yet.
    void open();
    /// Lets OK be pressed.
    void editHandle();
    void close();

private:
    std::string getRandomName() const;
    void rollDice();
    void confirm();

    Handle<Node> editNode_;
    Handle<TextField> editText_;
    Handle<Node> dice_;
    Handle<Node> sure_;
    Handle<Node> toasts_;
    std::function<void(const std::string&)> onAccept_;
    RandomNames names_ = randomName();
    bool okPress_ = false; ///< A name has been accepted.
};

} // namespace tarnvale
