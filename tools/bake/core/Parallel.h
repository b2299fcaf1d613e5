#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

/// Calls `work`, which must not throw, for each of `items`, on up to `threads` threads at once.
template <class Items, class Work>
void inParallel(unsigned threads, Items& items, Work work) {
    std::atomic_size_t next = 0;
    std::vector<std::jthread> workers(std::min<std::size_t>(std::max(threads, 1u), items.size()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < items.size(); i = next++)
                work(items[i]);
        });
}

} // namespace bake
