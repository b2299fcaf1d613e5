#pragma once

#include "app/common/LayerObj.h"

namespace tarnvale {

/// The panel from which a player on a phone recommends the game to his friends.
class SharedLayer : public LayerObj {
public:
    SharedLayer();

protected:
    void onCreate() override;

private:
    void close();
};

} // namespace tarnvale
