#include "platform/memory.h"

#include <malloc.h>

namespace platform {

void ReturnLargeBlocksWhenFreed() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kMegabyte);
  // What a frame needs only briefly has to stay, or every frame would fault it in anew.
  mallopt(M_TRIM_THRESHOLD, 16 * kMegabyte);
}

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace platform
