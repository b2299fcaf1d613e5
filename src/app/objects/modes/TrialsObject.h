#pragma once

#include "app/common/ObserverLayer.h"
#include "app/common/Ui.h"
#include "app/objects/modes/TrialsRules.h"

namespace tarnvale {

/// What the run gives an animal before it is thrown.
struct TrialsObjectParams {
    std::optional<float> upHeight;
    std::optional<float> endHeight;
    std::optional<std::string> animalIndex;
    int convertZorder = 0;
    float parentPosX = 0;
    float lowerScale = 1;
};

/// One animal or special of a trials run. The node stays where it was born; its picture flies.
class TrialsObject : public Node, public ObserverLayer {
public:
    explicit TrialsObject(int animalKey) : animalKey_(animalKey) {}

    void setParams(const TrialsObjectParams& params);
    void reduce();

    Size getAnimalSize() const { return animal_ ? animal_->contentSize() : Size{}; }
    Vec2 getAnimalPos() const { return animal_ ? animal_->position() : Vec2{}; }
    const std::string& kind() const { return animalIndex_; }
    int key() const { return animalKey_; }

protected:
    void onEnter() override;

private:
    void tapped();

    int animalKey_;
    TrialsObjectParams params_;
    std::string animalIndex_;
    int convertZorder_ = 0;
    float parentPosX_ = 0;
    Flight flight_; ///< Heights, speeds, gravity and the speed factor, and how far the flight has come.
    Handle<Sprite> animal_;
};

} // namespace tarnvale
