#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// The treasure hall: the normal and the advanced chest, each with its tickets, and a light while something can be
/// drawn there without silver.
class TreasureAllLayer : public LayerObj {
public:
    void updateValue() override;

protected:
    void onCreate() override;

private:
    Handle<Node> choujiang;
    Handle<Node> choujiangAdv;
    Handle<Node> choujianglight;
    Handle<Node> choujiangAdvLight;
    Handle<Label> choujiangNum;
    Handle<Label> choujiangAdvNum;
};

} // namespace tarnvale
