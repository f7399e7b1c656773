#include "common/storage/batch_read.h"

#include <fcntl.h>
#include <linux/io_uring.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>

// Linux 6.6 and later; older kernels refuse it and the ring is made without.
#ifndef IORING_SETUP_NO_SQARRAY
#define IORING_SETUP_NO_SQARRAY (1U << 16)
#endif

namespace tvr {

namespace {

// Files a batch holds: each takes an open, a read and a close.
constexpr unsigned kSlots = 64;
constexpr unsigned kEntries = 4 * kSlots;
// A read of the whole slot may have left bytes behind: a file read whole
// answers less.
constexpr size_t kSlotBytes = kBatchReadMost + 1;
// An interrupted or busy wait is tried again, but not for ever.
constexpr int kMostRetries = 1000;

// One io_uring, made at the first batch and kept for the program's life
// (with the buffers the kernel reads into, so that nothing it still holds
// is ever freed).
class Ring {
 public:
  Ring() { usable_ = Open(); }
  Ring(const Ring&) = delete;
  Ring& operator=(const Ring&) = delete;

  bool Usable() const { return usable_; }

  // Reads up to kSlots files; results[i] for files[i].
  void ReadBatch(const char* const* files, size_t count, std::optional<std::string>* results) {
    unsigned tail = *sqTail_;
    for (size_t j = 0; j < count; ++j) {
      io_uring_sqe* open = Next(tail);
      open->opcode = IORING_OP_OPENAT;
      open->fd = AT_FDCWD;
      open->addr = reinterpret_cast<uintptr_t>(files[j]);
      // Opened without waiting, so that a named pipe put in a file's place
      // cannot hold the program up. A direct descriptor is never inherited.
      open->open_flags = O_RDONLY | O_NONBLOCK;
      open->file_index = static_cast<uint32_t>(j + 1);
      open->flags = IOSQE_IO_LINK;  // a file that does not open is not read
      open->user_data = j * 3;
      io_uring_sqe* read = Next(tail);
      read->opcode = IORING_OP_READ;
      read->fd = static_cast<int32_t>(j);
      read->addr = reinterpret_cast<uintptr_t>(buffers_[j].data());
      read->len = static_cast<uint32_t>(kSlotBytes);
      read->off = 0;
      read->flags = IOSQE_FIXED_FILE | IOSQE_IO_HARDLINK;  // closed whatever the read answers
      read->user_data = j * 3 + 1;
      io_uring_sqe* close = Next(tail);
      close->opcode = IORING_OP_CLOSE;
      close->file_index = static_cast<uint32_t>(j + 1);
      close->user_data = j * 3 + 2;
    }
    __atomic_store_n(sqTail_, tail, __ATOMIC_RELEASE);

    const unsigned asked = static_cast<unsigned>(count * 3);
    std::array<int32_t, kSlots> opened{};
    std::array<int32_t, kSlots> got{};
    opened.fill(-1);
    got.fill(-1);
    unsigned submitted = 0;
    unsigned done = 0;
    int retries = 0;
    while (done < asked) {
      const long n =
          ::syscall(__NR_io_uring_enter, fd_, asked - submitted, asked - done, IORING_ENTER_GETEVENTS, nullptr, 0);
      if (n < 0) {
        const bool again = errno == EINTR || errno == EAGAIN || errno == EBUSY;
        if (!again || ++retries > kMostRetries) {
          // Given up for good. Nothing handed over is taken back; what was
          // handed over ends in buffers that are never freed, and no result
          // of this batch is used.
          if (submitted == 0) __atomic_store_n(sqTail_, __atomic_load_n(sqHead_, __ATOMIC_ACQUIRE), __ATOMIC_RELEASE);
          usable_ = false;
          return;
        }
      } else {
        submitted += static_cast<unsigned>(n);
      }
      unsigned head = *cqHead_;
      const unsigned cqTail = __atomic_load_n(cqTail_, __ATOMIC_ACQUIRE);
      for (; head != cqTail; ++head, ++done) {
        const io_uring_cqe& c = cqes_[head & *cqMask_];
        const size_t j = static_cast<size_t>(c.user_data / 3);
        if (j >= kSlots) continue;
        if (c.user_data % 3 == 0) opened[j] = c.res;
        if (c.user_data % 3 == 1) got[j] = c.res;
      }
      __atomic_store_n(cqHead_, head, __ATOMIC_RELEASE);
    }
    for (size_t j = 0; j < count; ++j) {
      // A direct open answers 0; a read that filled the slot may not have
      // reached the file's end, and an empty file is left to the ordinary
      // read.
      if (opened[j] != 0 || got[j] <= 0 || static_cast<size_t>(got[j]) >= kSlotBytes) continue;
      results[j].emplace(buffers_[j].data(), static_cast<size_t>(got[j]));
    }
  }

 private:
  bool Open() {
    // Without the index array the kernel takes the entries in the order they
    // are written, as this ring writes them anyway. A ring with the array
    // also switches a kernel-wide static key on (and off again when the
    // program ends), which rewrites kernel code on every processor: on a
    // virtual machine that costs about a millisecond a program.
    io_uring_params params{};
    params.flags = IORING_SETUP_NO_SQARRAY;
    fd_ = static_cast<int>(::syscall(__NR_io_uring_setup, kEntries, &params));
    if (fd_ < 0 && errno == EINVAL) {
      params = io_uring_params{};
      fd_ = static_cast<int>(::syscall(__NR_io_uring_setup, kEntries, &params));
    }
    if (fd_ < 0) return false;
    if ((params.features & IORING_FEAT_SINGLE_MMAP) == 0) return Fail();
    // Without the array the submission ring's head and tail lie in the
    // completion ring's part of the one mapping.
    const bool indexArray = (params.flags & IORING_SETUP_NO_SQARRAY) == 0;
    const size_t sqBytes = indexArray ? params.sq_off.array + params.sq_entries * sizeof(unsigned) : 0;
    const size_t cqBytes = params.cq_off.cqes + params.cq_entries * sizeof(io_uring_cqe);
    const size_t ringBytes = sqBytes > cqBytes ? sqBytes : cqBytes;
    void* ring = ::mmap(nullptr, ringBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd_, IORING_OFF_SQ_RING);
    if (ring == MAP_FAILED) return Fail();
    void* sqes = ::mmap(nullptr, params.sq_entries * sizeof(io_uring_sqe), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_POPULATE, fd_, IORING_OFF_SQES);
    if (sqes == MAP_FAILED) return Fail();
    char* base = static_cast<char*>(ring);
    sqHead_ = reinterpret_cast<unsigned*>(base + params.sq_off.head);
    sqTail_ = reinterpret_cast<unsigned*>(base + params.sq_off.tail);
    sqMask_ = reinterpret_cast<unsigned*>(base + params.sq_off.ring_mask);
    sqArray_ = indexArray ? reinterpret_cast<unsigned*>(base + params.sq_off.array) : nullptr;
    cqHead_ = reinterpret_cast<unsigned*>(base + params.cq_off.head);
    cqTail_ = reinterpret_cast<unsigned*>(base + params.cq_off.tail);
    cqMask_ = reinterpret_cast<unsigned*>(base + params.cq_off.ring_mask);
    cqes_ = reinterpret_cast<io_uring_cqe*>(base + params.cq_off.cqes);
    sqes_ = static_cast<io_uring_sqe*>(sqes);
    // A table of direct descriptors, one a slot, so that a file's open,
    // read and close follow one another inside the kernel.
    io_uring_rsrc_register files{};
    files.nr = kSlots;
    files.flags = IORING_RSRC_REGISTER_SPARSE;
    if (::syscall(__NR_io_uring_register, fd_, IORING_REGISTER_FILES2, &files, sizeof files) < 0) return Fail();
    return true;
  }

  bool Fail() {
    // The mappings stay: they are small and the ring is given up for good.
    ::close(fd_);
    fd_ = -1;
    return false;
  }

  io_uring_sqe* Next(unsigned& tail) {
    const unsigned index = tail & *sqMask_;
    io_uring_sqe* sqe = &sqes_[index];
    std::memset(sqe, 0, sizeof *sqe);
    if (sqArray_ != nullptr) sqArray_[index] = index;
    ++tail;
    return sqe;
  }

  int fd_ = -1;
  bool usable_ = false;
  unsigned* sqHead_ = nullptr;
  unsigned* sqTail_ = nullptr;
  unsigned* sqMask_ = nullptr;
  unsigned* sqArray_ = nullptr;
  unsigned* cqHead_ = nullptr;
  unsigned* cqTail_ = nullptr;
  unsigned* cqMask_ = nullptr;
  io_uring_cqe* cqes_ = nullptr;
  io_uring_sqe* sqes_ = nullptr;
  std::array<std::array<char, kSlotBytes>, kSlots> buffers_{};
};

std::mutex g_ringLock;

// Never destroyed: the kernel may still hold its buffers when the program ends.
Ring& TheRing() {
  static Ring* ring = new Ring();
  return *ring;
}

}  // namespace

bool BatchReadsAvailable() {
  const std::lock_guard<std::mutex> hold(g_ringLock);
  return TheRing().Usable();
}

std::vector<std::optional<std::string>> ReadSmallFiles(const std::vector<const char*>& files) {
  std::vector<std::optional<std::string>> results(files.size());
  const std::lock_guard<std::mutex> hold(g_ringLock);
  Ring& ring = TheRing();
  for (size_t first = 0; first < files.size() && ring.Usable(); first += kSlots) {
    const size_t count = files.size() - first < kSlots ? files.size() - first : kSlots;
    ring.ReadBatch(files.data() + first, count, results.data() + first);
  }
  return results;
}

}  // namespace tvr
