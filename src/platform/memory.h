#pragma once

namespace platform {

/// Makes freeing a large block give its memory back to the system. Left to itself the allocator
/// keeps what decoding a picture or a level needed, for good.
void ReturnLargeBlocksWhenFreed();

/// Gives back what freed blocks leave free in the middle of the heap, which the allocator would
/// keep for good. It takes a few milliseconds.
void ReturnFreeMemory();

}  // namespace platform
