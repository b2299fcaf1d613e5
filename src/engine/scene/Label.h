#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine {

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    float fontSize = 26;
    Color color = kWhite;
    float outline = 0;
    Color outlineColor = kBlack;
    TextAlign align = TextAlign::Left;
    float wrap = 0;        ///< The width of a line; 0 breaks lines only at newlines.
    float lineSpacing = 0; ///< From line to line, times the font size; 0 for the font's own.
    float maxWidth = 0;    ///< A wider text shrinks to this; 0 for no limit.
};

/// Text in the game's font, anchored at its centre. It is as large as its text unless it is given a size; then the
/// lines are aligned within that width, from the top.
class Label : public Node {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setFontSize(float fontSize);
    void setTextColor(Color color) { style_.color = color; }

    /// The room that the text takes.
    Size textSize() const { return textSize_; }
    /// Where the characters are drawn in the label's own space: the lines as aligned, less the leading above the
    /// first and below the last.
    Rect inkBounds() const;

    /// Shows only the first `count` characters, laid out where the whole text puts them, as a text being written
    /// shows; nothing shows it all again. Its content is then what is shown.
    void showFirst(std::optional<std::size_t> count) { shownCount_ = count; }

    Content content() const override;

protected:
    void draw(Renderer& renderer, const Placement& placement) const override;

private:
    struct Line {
        std::u32string characters;
        float width;
        std::size_t start; ///< Where its first character is in the text.
    };

    void layOut();
    /// Has the atlas rasterise, on other threads, what drawing will want of the text as it is now.
    void prepareGlyphs() const;
    float lineAdvance() const;
    void drawGlyphs(Renderer& renderer, const Transform& transform, float outline, Color color) const;

    std::string text_;
    TextStyle style_;
    std::vector<Line> lines_;
    Size textSize_;
    float shrink_ = 1;
    std::optional<std::size_t> shownCount_;
};

} // namespace engine
