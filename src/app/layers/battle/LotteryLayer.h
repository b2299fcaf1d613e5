#pragma once

#include "app/common/LayerObj.h"
#include "app/layers/battle/ChestDraw.h"
#include "native/battle/DCombatManagerNode.h"

namespace tarnvale {

/// The chests after a won story battle. The player opens one of three, a VIP the VIP's chest as well; then all are
/// shown, and 30 silver takes the two that were left. A tap elsewhere leads on to the level-up or the victory screen.
class LotteryLayer : public LayerObj {
public:
    static constexpr Amount kTakeAllPrice = 30;

    /// `exp` is the battle tasks' experience; `doubledExp` says that the VIP rule doubled it.
    LotteryLayer(Amount exp, bool levelledUp, Handle<DCombatManagerNode> battle, bool doubledExp = false);

    void setObject(Handle<DCombatManagerNode> battle) { object = std::move(battle); }
    /// Opens the next screen and goes, once.
    void close();

    const Chests& contents() const { return boxDataList; }

private:
    struct Box {
        Handle<Node> node;
        Handle<Layout> chest;
        bool opened = false;
    };

    void onCreate() override;
    void initEvent();
    void initBtn();
    /// Starts decoding the chests' layouts and the pictures of what they hold, beside the page's own.
    void prefetch() const;
    void popIn(std::size_t chest);
    void touchChest(int chest);
    void open(int chest, bool picked);
    void shown(int chest, bool picked);
    void openAllBox();
    void hint();
    void buyVip();
    /// Charges the take-all and gives the two chests left, once.
    void getAllAward();
    bool isVip() const { return player().getVip() > 0; }

    Amount exp;
    bool off;
    bool doubledExp_;
    Handle<DCombatManagerNode> object;
    Chests boxDataList;
    std::array<Box, kOrdinaryChests + 1> boxes_;
    Handle<Node> prompt_;
    Handle<Button> allButton_;
    Handle<Node> spriteVip;
    std::optional<int> selectBox;
    bool isOk = false;
    bool generalPut = false;
    bool vipPut = false;
    bool revealed_ = false;
    bool isClose = false;
    bool closed_ = false;
};

} // namespace tarnvale
