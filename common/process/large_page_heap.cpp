#include "common/process/large_page_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace tvr {

namespace {

// Never freed and never written: it holds the heap's pages below the
// boundary so that nothing else is placed on them.
void* g_skipped = nullptr;

}  // namespace

void UseLargePagesForTheHeap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  if (g_skipped != nullptr) return;
  constexpr uintptr_t kLarge = uintptr_t{2} << 20;
  // Two large pages past the boundary, and the heap grows by as much again
  // whenever it must grow.
  constexpr int kGrowth = (4 << 20) + (64 << 10);
  // The allocator's own defaults, set back below.
  constexpr int kDefaultMmapThreshold = 128 << 10;

  void* const brk = ::sbrk(0);
  if (brk == reinterpret_cast<void*>(-1)) return;
  const uintptr_t end = reinterpret_cast<uintptr_t>(brk);
  uintptr_t boundary = (end + kLarge - 1) & ~(kLarge - 1);
  if (boundary - end < 4096) boundary += kLarge;
  // The free space at the heap's end and the stretch up to the boundary are
  // taken by one block (a little short of the boundary, for the block's own
  // bookkeeping), so the heap grows past the boundary at once.
  const size_t top = ::mallinfo2().keepcost;
  const size_t skipped = top + (boundary - end) - 256;

  // The block comes from the heap, not from a mapping of its own.
  if (::mallopt(M_MMAP_THRESHOLD, static_cast<int>(skipped) + 4096) == 0) return;
  ::mallopt(M_TOP_PAD, kGrowth);
  ::mallopt(M_TRIM_THRESHOLD, 2 * kGrowth);
  g_skipped = ::malloc(skipped);
  ::mallopt(M_MMAP_THRESHOLD, kDefaultMmapThreshold);
  if (g_skipped == nullptr) return;

  const uintptr_t grown = reinterpret_cast<uintptr_t>(::sbrk(0));
  if (grown > boundary) ::madvise(reinterpret_cast<void*>(boundary), grown - boundary, MADV_HUGEPAGE);
#endif
}

}  // namespace tvr
