#pragma once
// A short-lived program such as GAME fills about a megabyte of heap and, on
// a virtual machine, every 4 KB page it touches for the first time costs a
// page fault of some ten microseconds: a few milliseconds a run. Called first
// thing in main, this moves the heap's further growth to the next 2 MB
// boundary and asks the kernel to back it with large pages (where it offers
// them to programs that ask), so that the first megabytes cost a fault or
// two. The skipped stretch below the boundary is reserved but never touched.
// It changes nothing that the program computes; where the kernel or the
// allocator does not play along it does nothing.

namespace tvr {

void UseLargePagesForTheHeap();

}  // namespace tvr
