#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// The prototype's map of five chapters with ten cities each, on a fixed progress. It is a layer, despite its name.
class ChapterScene : public LayerObj {
public:
    void slideIn();

protected:
    void onCreate() override;

private:
    struct Progress {
        int openChapter;
        int openCity; ///< How many cities of the last open chapter are open.
    };
    static constexpr Progress testData_{.openChapter = 2, .openCity = 5};

    void setUpTab(int chapter);
    void setUpCity(int chapter, int city);
    void showChapter(int shown);
    void openTasks();
    void slideOut();
    /// Shows a line that fades, above the middle of the map.
    void clickLabel(const std::string& text);

    Handle<Layout> layout_;
};

} // namespace tarnvale
