// Fresh memory in large pages.
#pragma once

namespace engine {

/// Has the C library's allocator ask for transparent huge pages for its blocks, so that fresh memory (a decoded
/// picture, or a texture's storage when a software renderer draws) comes 2 MiB at a fault instead of 4 KiB: clearing
/// the pages is the same work, but tens of thousands of faults a large picture are saved. The allocator reads the
/// setting only as a program starts, so this starts the program again, with its arguments `argv`, at once. It returns
/// when the setting is already there, or where the allocator has no such setting or the program cannot be started
/// again, and the program then goes on as it is. Call it first in `main`, before any thread is started.
void restartWithLargePages(char** argv);

} // namespace engine
