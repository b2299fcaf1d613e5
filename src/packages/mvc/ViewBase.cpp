/*
 * Loads the named layout once the view's pictures are in, and turns a failure into an error that
 * names the file.
 */
#include "packages/mvc/ViewBase.h"

namespace tarnvale {

void ViewBase::prepare() {
    loadPng();
    if (layoutFile_.empty())
        return;
    try {
        resourceNode_ = add<engine::Layout>(layoutFile_);
    } catch (const engine::Error& error) {
        throw engine::Error("ViewBase:createResoueceNode() - load resouce node from file \"{}\" failed: {}",
                            layoutFile_, error.what());
    }
}

} // namespace tarnvale
