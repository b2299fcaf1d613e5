#include "Measures.h"

#include "engine/system/Error.h"
#include "engine/system/Log.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace bench {
namespace {

/// The kernel's files tell no size, so they are read to their end.
std::string readProc(const std::string& file) {
    std::ifstream stream(file);
    if (!stream)
        throw engine::Error("there is no {}", file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// A figure in kB that a file of the kernel's gives on the line of `key`, in MiB.
double statusMiB(std::string_view key, const std::string& file = "/proc/self/status") {
    std::istringstream status(readProc(file));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024;
    throw engine::Error("the kernel does not tell {}", key);
}

} // namespace

double residentMiB() {
    return statusMiB("VmRSS:");
}

double peakResidentMiB() {
    return statusMiB("VmHWM:");
}

double hugePagesMiB(pid_t process) {
    return statusMiB("AnonHugePages:", fmt::format("/proc/{}/smaps_rollup", process));
}

void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

namespace {

engine::Seconds timeIn(const std::string& statFile) {
    // The fields after the name, which is in brackets and may hold spaces: user time is the 12th, system time the 13th.
    const std::string stat = readProc(statFile);
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int index = 1; index < 12; ++index)
        fields >> field;
    long user = 0, system = 0;
    fields >> user >> system;
    return engine::Seconds(double(user + system) / double(sysconf(_SC_CLK_TCK)));
}

} // namespace

engine::Seconds processorTime(pid_t process) {
    return timeIn(fmt::format("/proc/{}/stat", process));
}

engine::Seconds mainThreadTime(pid_t process) {
    return timeIn(fmt::format("/proc/{}/task/{}/stat", process, process));
}

} // namespace bench
