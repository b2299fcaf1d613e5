// Ready-made dialogs, the diary's page turns, and the fading toast.
#pragma once

#include "app/common/Dialog.h"

namespace tarnvale {

/// What pressing OK does. A function that returns true has the dialog play its sound of success; it may also return
/// nothing.
class OkCallback {
public:
    OkCallback() = default;

    template <std::invocable Function>
    OkCallback(Function function) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function>>)
            function_ = [function = std::move(function)] { return function(), false; };
        else
            function_ = std::move(function);
    }

    explicit operator bool() const { return bool(function_); }
    bool operator()() const { return function_ && function_(); }

private:
    std::function<bool()> function_;
};

struct ConfirmParams {
    std::optional<std::string> content; ///< Without it, the layout's own text stays.
    OkCallback okCallback;
    std::function<void()> closeCallback;
};

/// Whose cover is shown while a page turns.
enum class Book { Common, Frontier };

namespace CommonUtil {

// The caller adds a dialog to the parent of its choice; it removes itself when it is answered.

/// A question with yes and no.
std::unique_ptr<Dialog> confirm(ConfirmParams params = {});
/// The same, for the paid one-tap upgrades.
std::unique_ptr<Dialog> confirm4(ConfirmParams params = {});
/// A notice that any tap closes.
std::unique_ptr<Dialog> confirm3(ConfirmParams params = {});
/// Offers the package update, for what the reduced first package leaves out.
std::unique_ptr<Dialog> confirm2();
/// Offers the garden's next speed level; `okCallback` charges for it and raises it.
std::unique_ptr<Dialog> showSpeed(ConfirmParams params = {});
/// The silver that the speed level after `level` costs.
Amount plantSpeedPrice(int level);

/// Lets the guide point at the dialog's OK.
void refresh(Dialog& dialog);

// A page turns about the vertical line through its anchor, which should be the book's spine. A turn takes 1.6 s.
using TurnDone = std::function<void()>;
/// Turns `page` forward, and then hides it.
void pageNextAnim(Node& parent, Node& page, TurnDone callback = {}, Book book = Book::Common);
/// The same, hiding `otherPage` too.
void pageNextAnim1(Node& parent, Node& page, const Handle<Node>& otherPage, TurnDone callback = {},
                   Book book = Book::Common);
/// Turns back to `page`, showing it.
void pagePreviousAnim(Node& parent, Node& page, TurnDone callback = {}, Book book = Book::Common);

/// A toast that fades where it stands, above the middle of the screen.
void showText(std::string_view text, Node& parent);

} // namespace CommonUtil

/// The usual question in one line: asks it on `parent`, and does `onYes` on OK.
inline Handle<Dialog> ask(Node& parent, std::string question, OkCallback onYes = {}) {
    return parent.addChild(CommonUtil::confirm({std::move(question), std::move(onYes)}));
}

} // namespace tarnvale
