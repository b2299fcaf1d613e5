#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace tarnvale::battle {

/// Keeps one node for each thing of the model that is there in this frame, by the thing's id.
template <class View>
class NodesById {
public:
    /// The node of a thing that is still there. `make` gives one for a newcomer.
    template <class Make>
    View& of(int id, Make make) {
        Member& member = members_[id];
        if (!member.view)
            member.view = make();
        member.seen = true;
        return *member.view;
    }

    /// Null for a thing that has no node.
    View* find(int id) const {
        const auto found = members_.find(id);
        return found == members_.end() ? nullptr : found->second.view.get();
    }

    /// Ends a frame: removes the nodes that `of` was not asked for in it.
    void dropAbsent() {
        for (auto each = members_.begin(); each != members_.end();) {
            Member& member = each->second;
            if (!member.seen && member.view)
                member.view->removeFromParent();
            each = member.seen ? std::next(each) : members_.erase(each);
        }
        for (auto& [id, member] : members_)
            member.seen = false;
    }

private:
    struct Member {
        engine::Handle<View> view;
        bool seen = false;
    };

    std::map<int, Member> members_;
};

} // namespace tarnvale::battle
