#pragma once

namespace platform {

/// Makes freeing a large block give its memory back to the system. Left to itself the allocator
/// keeps what decoding a picture or a level needed, for good.
void ReturnLargeBlocksWhenFreed();

}  // namespace platform
