// The gems in the bag, as the inlay and composition screens both show them: a grid of tiles, and the tooltip that a
// held tile shows.
#pragma once

#include "app/common/Ui.h"
#include "native/db/GemData.h"

namespace tarnvale {

class GemitemLayer;

/// A screen with a grid of gems.
class GemHost {
public:
    virtual bool dragBegan(GemData& gem, const Touch& touch) = 0;
    virtual void dragMoved(GemData& gem, const Touch& touch) = 0;
    virtual void dragEnded(GemData& gem, const Touch& touch, GemitemLayer& tile) = 0;

protected:
    ~GemHost() = default;
};

/// One gem of the bag, with the count held.
class GemitemLayer : public Node {
public:
    GemitemLayer(GemHost& host, GemData& gem) : host_(&host), gem_(&gem) {}

    void updateValue();
    void gemNumSub(Amount count);
    /// With a burst of light.
    void gemNumAdd(Amount count);
    const std::string& getId() const { return gem_->getId(); }
    Amount getNum() const { return gem_->getNum(); }
    GemData& gem() const { return *gem_; }

protected:
    void onCreate() override;

private:
    GemHost* host_;
    GemData* gem_;
    Handle<Layout> layout_;
};

/// Lays the gems held out in `view`, four to a row, and points its scroll bar at them. Returns the tiles.
std::vector<Handle<GemitemLayer>> buildGemGrid(GemHost& host, ScrollView& view, Node& track, Node& bar);

/// A gem's picture, by its id.
inline std::string gemPicture(std::string_view id) {
    return std::string(id) + ".png";
}

/// The tooltip of a held gem: its name, its level and what it adds.
class GemDetailsLayer : public Node {
public:
    GemDetailsLayer(const GemData& gem, Vec2 touch) : gem_(&gem), touch_(touch) {}

    /// What a gem of this kind adds, in words.
    static std::optional<std::string> effectOf(const GemData& gem);

protected:
    void onCreate() override;

private:
    const GemData* gem_;
    Vec2 touch_;
};

} // namespace tarnvale
