#pragma once

#include "engine/input/Input.h"

#include <map>

namespace engine {

class Node;

/// Hands each touch to the listeners of a scene, the one drawn in front first.
class TouchDispatcher {
public:
    void dispatch(Node& scene, const Input::TouchEvent& event);
    /// The wheel reaches the front-most shown node under the pointer that listens for it, unless something that
    /// swallows touches covers that node.
    static void dispatch(Node& scene, const Input::WheelEvent& event);

private:
    struct Hearer {
        Handle<Node> node;
        TouchListener* listener; ///< Lives as long as the node.
    };
    struct Finger {
        Touch touch;
        std::vector<Hearer> claims;
    };

    static void gatherFrontToBack(Node& node, std::vector<Hearer>& hearers);
    static void begin(Node& scene, Finger& finger);
    static void follow(const Finger& finger, TouchPhase phase);

    std::map<int, Finger> fingers_;
};

} // namespace engine
