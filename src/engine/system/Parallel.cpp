#include "engine/system/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// One call of `inParallel`: the pieces are handed out by number to whoever asks next, the caller or a shared thread.
/// It is shared with the threads, so that one that comes late to it finds it exhausted rather than gone.
struct Work {
    Work(std::size_t count, const std::function<void(std::size_t)>& piece) : count(count), piece(piece) {}

    /// Does pieces until none are left to begin.
    void help() {
        for (std::size_t index = next++; index < count; index = next++) {
            if (!failed.load())
                try {
                    piece(index);
                } catch (...) {
                    const std::lock_guard lock(mutex);
                    if (!failed.exchange(true))
                        error = std::current_exception();
                }
            const std::lock_guard lock(mutex);
            if (++finished == count)
                allFinished.notify_all();
        }
    }

    void waitForAll() {
        std::unique_lock lock(mutex);
        allFinished.wait(lock, [&] { return finished == count; });
        if (error)
            std::rethrow_exception(error);
    }

    const std::size_t count;
    const std::function<void(std::size_t)>& piece; ///< The caller's, which outlives every call of it.
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::mutex mutex;
    std::condition_variable allFinished;
    std::size_t finished = 0;
    std::exception_ptr error;
};

/// Threads, one fewer than the processor has cores, that help with whatever work is waiting.
class Helpers {
public:
    Helpers() {
        const unsigned cores = std::max(std::thread::hardware_concurrency(), 2u);
        for (unsigned thread = 1; thread < cores; ++thread)
            threads_.emplace_back([this] { run(); });
    }

    ~Helpers() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    std::size_t size() const { return threads_.size(); }

    void offer(const std::shared_ptr<Work>& work, std::size_t helpers) {
        {
            const std::lock_guard lock(mutex_);
            waiting_.insert(waiting_.end(), helpers, work);
        }
        wake_.notify_all();
    }

private:
    void run() {
        for (;;) {
            std::shared_ptr<Work> work;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
                if (waiting_.empty())
                    return;
                work = std::move(waiting_.front());
                waiting_.pop_front();
            }
            work->help();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Work>> waiting_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Helpers& helpers() {
    static Helpers threads;
    return threads;
}

} // namespace

void inParallel(std::size_t count, const std::function<void(std::size_t)>& piece) {
    if (count == 0)
        return;
    const auto work = std::make_shared<Work>(count, piece);
    if (count > 1)
        helpers().offer(work, std::min(count - 1, helpers().size()));
    work->help();
    work->waitForAll();
}

} // namespace engine
