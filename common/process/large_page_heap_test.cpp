#include "common/process/large_page_heap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/process/alone_test_support.h"

namespace {

struct Range {
  uintptr_t start = 0;
  uintptr_t end = 0;
  bool largePages = false;
};

// The mapping of this process that holds `address`, from /proc/self/smaps.
Range MappingOf(uintptr_t address) {
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  Range current;
  Range found;
  bool inside = false;
  while (std::getline(smaps, line)) {
    uintptr_t start = 0;
    uintptr_t end = 0;
    char dash = 0;
    std::istringstream head(line);
    if (head >> std::hex >> start >> dash >> end && dash == '-') {
      current = {start, end, false};
      inside = start <= address && address < end;
      if (inside) found = current;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      found.largePages = line.find(" hg") != std::string::npos;
    }
  }
  return found;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif

// In a process of its own, as a program calls it first thing: tests run
// before it in the same process would have grown the heap and left free
// blocks in it.
TEST(LargePageHeap, TheHeapGrowsOnLargePagesFromTheNextBoundary) {
  if (kOwnAllocator) GTEST_SKIP() << "a sanitizer's allocator keeps no heap of its own to move";
  if (!tvr::testing_support::RunsInAProcessOfItsOwn()) return;
  if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) GTEST_SKIP() << "no large pages here";
  const uintptr_t before = reinterpret_cast<uintptr_t>(::sbrk(0));
  tvr::UseLargePagesForTheHeap();
  tvr::UseLargePagesForTheHeap();  // once is enough: a second call changes nothing
  const uintptr_t after = reinterpret_cast<uintptr_t>(::sbrk(0));
  constexpr uintptr_t kLarge = uintptr_t{2} << 20;
  const uintptr_t boundary = (before + kLarge - 1) & ~(kLarge - 1);
  ASSERT_GE(after, boundary + 2 * kLarge);

  // The heap's growth is marked from the boundary (or the one after, when
  // the heap ended just below it) to its end.
  const Range grown = MappingOf(after - 1);
  EXPECT_TRUE(grown.start == boundary || grown.start == boundary + kLarge) << std::hex << grown.start;
  EXPECT_EQ(grown.end, after);
  EXPECT_TRUE(grown.largePages);

  // What is allocated next lies on the marked pages and is usable as ever.
  constexpr size_t kBlock = 256 << 10;
  char* block = static_cast<char*>(std::malloc(kBlock));
  ASSERT_NE(block, nullptr);
  EXPECT_GE(reinterpret_cast<uintptr_t>(block), grown.start - 4096);
  std::memset(block, 7, kBlock);
  EXPECT_EQ(block[kBlock - 1], 7);
  std::free(block);
}

}  // namespace
