#pragma once
// Reading many small files at once. A game reads some two hundred and fifty
// cards and records before its first play; read one by one, each costs four
// system calls (open, fstat, read, close), and on a virtual machine the calls
// themselves cost more than the reading. Where the kernel offers io_uring,
// these reads are handed to it in a few batches instead.
//
// This is only a quicker way to the same bytes: a file it cannot read whole
// (missing, empty, not readable, or no io_uring here) comes back as nothing,
// and the caller reads that one the ordinary way, with the ordinary checks
// and messages. The caller passes regular files only: a read that answers
// less than the buffer holds is taken as the whole file, as it is for a
// regular file.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tvr {

// The most a file read in a batch may hold: the cards and statistics
// records are all smaller. A larger file comes back as nothing.
constexpr size_t kBatchReadMost = 1023;

// The bytes of each of `files` (paths of regular files) that was read whole,
// in the order given; nothing for the others. Calls from several threads
// take turns on the one ring.
std::vector<std::optional<std::string>> ReadSmallFiles(const std::vector<const char*>& files);

// False where the kernel refuses io_uring (too old, switched off, or kept
// from this program): then ReadSmallFiles returns nothing for every file.
bool BatchReadsAvailable();

}  // namespace tvr
