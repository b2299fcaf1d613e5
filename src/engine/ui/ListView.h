#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// A scroll view that sets its items one after another, each centred across it.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    template <class T>
    Handle<T> append(std::unique_ptr<T> item) {
        Handle<T> added = inner().addChild(std::move(item));
        items_.emplace_back(added);
        layOut();
        return added;
    }
    /// Puts an item in front of `before`, one of the items.
    template <class T>
    Handle<T> insert(std::unique_ptr<T> item, const Node& before) {
        Handle<T> added = inner().addChild(std::move(item));
        items_.insert(std::ranges::find(items_, &before, &Handle<Node>::get), added);
        layOut();
        return added;
    }
    void removeItem(Node& item);
    void clear();

    const std::vector<Handle<Node>>& items() const { return items_; }
    void setSpacing(float spacing) { spacing_ = spacing; }
    /// Sets the items out again; needed only after one has changed its size.
    void layOut();

protected:
    void onResize() override { layOut(); }

private:
    std::vector<Handle<Node>> items_;
    float spacing_ = 0;
};

} // namespace engine
