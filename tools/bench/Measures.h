// What the benchmarks read of a process: its memory and its processor time, from the kernel's own accounts.
#pragma once

#include "engine/system/Time.h"

#include <sys/types.h>

#include <chrono>
#include <string>

namespace bench {

/// The resident memory of this process now, and the most it has held since the peak was last reset, in MiB.
double residentMiB();
double peakResidentMiB();
/// How much of a process's memory is in transparent huge pages, in MiB.
double hugePagesMiB(pid_t process);
/// Starts the peak over from what is resident now.
void resetPeak();

/// The processor time that a process has used so far, all its threads together, or only its main thread.
engine::Seconds processorTime(pid_t process);
engine::Seconds mainThreadTime(pid_t process);

/// Wall time since it was made.
class Stopwatch {
public:
    engine::Seconds elapsed() const { return std::chrono::steady_clock::now() - start_; }
    double milliseconds() const { return elapsed().count() * 1000; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace bench
