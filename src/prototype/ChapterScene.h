#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// The prototype's map of five chapters with ten cities each, a city for each of the first fifty levels, open as far as
/// the story is won and showing the stars won on each. It is a layer, despite its name.
class ChapterScene : public LayerObj {
public:
    void slideIn();

protected:
    void onCreate() override;

private:
    struct Progress {
        int openChapter;
        int openCity; ///< How many cities of the last open chapter are open.

        /// The cities open on the save: every level won in order and the one after it.
        static Progress ofSave();
        int openCities() const;
    };

    void setUpTab(int chapter);
    void setUpCity(int chapter, int city);
    void showChapter(int shown);
    void openTasks();
    void slideOut();
    /// Shows a line that fades, above the middle of the map.
    void clickLabel(const std::string& text);

    Progress progress_{};
    Handle<Layout> layout_;
};

} // namespace tarnvale
