#pragma once

#include "app/common/Ui.h"

namespace tarnvale {

/// Fireworks over the whole screen, for a gift. They take no touches and remove themselves.
class YanhuaLayer : public Layer {
public:
    YanhuaLayer() : YanhuaLayer({"resources/csb/YanhuaLayer.csb", 138, 2.5s}) {}

protected:
    struct Show {
        std::string_view layoutFile;
        int lastFrame;
        Seconds length;
    };

    explicit YanhuaLayer(const Show& show) : show_(show) {}

    void onEnter() override;

private:
    Show show_;
};

/// The longer fireworks, for a victory.
class YanhuaLayer2 : public YanhuaLayer {
public:
    YanhuaLayer2() : YanhuaLayer({"resources/csb/YanhuaLayer2.csb", 163, 3s}) {}
};

} // namespace tarnvale
