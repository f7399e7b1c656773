// libcrash_point.so: loaded into the programs of a crash trial (LD_PRELOAD),
// it counts every call of theirs that changes a file or starts a program,
// across all the programs of one run, and holds the run at a chosen count.
// The moments of a trial are then counted in the run's own steps, not in
// time: a loaded machine slows the run and the trial alike.
//
// TVR_CRASH_POINT names a control file of kControlBytes bytes that the
// trial makes (see Control). Each counted call adds one to `count` before it
// is made; the call that makes `count` equal to `target` sets `held` and
// notes its process in `holder`. While `held` is set, every counted call of
// every program of the run stops its process (SIGSTOP) before it is made and
// looks again once continued: what is on the disk stays as it was, and a
// program started meanwhile changes nothing either. The trial does what it
// tries at that moment (a kill, a copy of the root, a full disk), clears
// `held` and continues the programs.
//
// Counted: opening a file to write, writes, truncation, renames, links,
// removals, new folders, flushes, file times, and starting a program. Calls
// on the standard streams (descriptors 0 to 2) are not counted.
//
// TVR_CRASH_POINT_RENAMES, where set, names a file to which every rename's
// count and the name it renames are added, a line each: the trials find
// there the moments where a posting puts its staged files in place.

// The library defines the C library's own functions: the checked inline
// forms of their declarations would clash with them.
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// The control file, as the trial makes it (little-endian, no padding).
struct Control {
  uint64_t count;   // counted calls so far, of every program of the run
  uint64_t target;  // the call that holds the run; 0 to count only
  int32_t held;     // nonzero: every counted call waits
  int32_t holder;   // the process whose call reached the target
};
constexpr size_t kControlBytes = 64;
static_assert(sizeof(Control) <= kControlBytes);

// Mapped at the first counted call; null when the variable is not set or the
// file cannot be mapped (then nothing is counted).
Control* control = nullptr;
bool looked = false;

Control* TheControl() {
  if (__atomic_load_n(&looked, __ATOMIC_ACQUIRE)) return control;
  Control* mapped = nullptr;
  if (const char* file = ::getenv("TVR_CRASH_POINT"); file != nullptr && *file != '\0') {
    // Opened by the system call itself: the library's own open is counted.
    const int fd = static_cast<int>(::syscall(SYS_openat, AT_FDCWD, file, O_RDWR | O_CLOEXEC));
    if (fd >= 0) {
      void* at = ::mmap(nullptr, kControlBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      ::syscall(SYS_close, fd);
      if (at != MAP_FAILED) mapped = static_cast<Control*>(at);
    }
  }
  // Two threads may both map it: either mapping serves.
  control = mapped;
  __atomic_store_n(&looked, true, __ATOMIC_RELEASE);
  return control;
}

// Counts a call and holds it while the run is held; returns its count (0
// when nothing is counted).
uint64_t Counted() {
  Control* c = TheControl();
  if (c == nullptr) return 0;
  const uint64_t n = __atomic_add_fetch(&c->count, 1, __ATOMIC_SEQ_CST);
  if (n == __atomic_load_n(&c->target, __ATOMIC_SEQ_CST)) {
    __atomic_store_n(&c->holder, static_cast<int32_t>(::getpid()), __ATOMIC_SEQ_CST);
    __atomic_store_n(&c->held, 1, __ATOMIC_SEQ_CST);
  }
  while (__atomic_load_n(&c->held, __ATOMIC_SEQ_CST) != 0) ::raise(SIGSTOP);
  return n;
}

// Adds a rename's count and the name it renames (its last 200 bytes) to the
// file TVR_CRASH_POINT_RENAMES names, a line each, by the system calls
// themselves, so that the note is not counted.
void NoteRename(uint64_t n, const char* from) {
  const char* file = ::getenv("TVR_CRASH_POINT_RENAMES");
  if (n == 0 || file == nullptr || *file == '\0' || from == nullptr) return;
  char line[256];
  size_t length = 0;
  char digits[24];
  size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (count > 0) line[length++] = digits[--count];
  line[length++] = ' ';
  size_t name = 0;
  while (from[name] != '\0') ++name;
  const char* tail = from + (name > 200 ? name - 200 : 0);
  for (; *tail != '\0' && *tail != '\n'; ++tail) line[length++] = *tail;
  line[length++] = '\n';
  const int fd =
      static_cast<int>(::syscall(SYS_openat, AT_FDCWD, file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
  if (fd < 0) return;
  ::syscall(SYS_write, fd, line, length);
  ::syscall(SYS_close, fd);
}

bool Writes(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }
bool Writes(const char* mode) {
  for (; *mode != '\0'; ++mode)
    if (*mode == 'w' || *mode == 'a' || *mode == '+') return true;
  return false;
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// The C library's calls: each counts (where it may change something) and
// then calls the library's own. COUNTED(type, name, (parameters),
// (arguments), condition) defines one; the condition names the parameters.
#define COUNTED(type, name, parameters, arguments, condition) \
  type name parameters {                                      \
    static const auto next = Next<type(*) parameters>(#name); \
    if (condition) Counted();                                 \
    return next arguments;                                    \
  }
// A rename: counted, and noted where the renames are asked for.
#define COUNTED_RENAME(name, parameters, arguments, from)    \
  int name parameters {                                      \
    static const auto next = Next<int(*) parameters>(#name); \
    NoteRename(Counted(), from);                             \
    return next arguments;                                   \
  }
// The opening calls take a mode only with some flags: it is passed on as read.
#define COUNTED_OPEN(name, parameters, arguments, last)      \
  int name parameters {                                      \
    static const auto next = Next<int(*) parameters>(#name); \
    va_list rest;                                            \
    va_start(rest, last);                                    \
    const mode_t mode = va_arg(rest, mode_t);                \
    va_end(rest);                                            \
    if (Writes(flags)) Counted();                            \
    return next arguments;                                   \
  }

extern "C" {

COUNTED_OPEN(open, (const char* path, int flags, ...), (path, flags, mode), flags)
COUNTED_OPEN(open64, (const char* path, int flags, ...), (path, flags, mode), flags)
COUNTED_OPEN(openat, (int dir, const char* path, int flags, ...), (dir, path, flags, mode), flags)
COUNTED_OPEN(openat64, (int dir, const char* path, int flags, ...), (dir, path, flags, mode), flags)
// The checked forms a program built with _FORTIFY_SOURCE calls.
COUNTED(int, __open_2, (const char* path, int flags), (path, flags), Writes(flags))
COUNTED(int, __open64_2, (const char* path, int flags), (path, flags), Writes(flags))
COUNTED(int, __openat_2, (int dir, const char* path, int flags), (dir, path, flags), Writes(flags))
COUNTED(int, __openat64_2, (int dir, const char* path, int flags), (dir, path, flags), Writes(flags))
COUNTED(int, creat, (const char* path, mode_t mode), (path, mode), true)
COUNTED(FILE*, fopen, (const char* path, const char* mode), (path, mode), Writes(mode))
COUNTED(FILE*, fopen64, (const char* path, const char* mode), (path, mode), Writes(mode))

COUNTED(ssize_t, write, (int fd, const void* bytes, size_t n), (fd, bytes, n), fd > 2)
COUNTED(ssize_t, pwrite, (int fd, const void* bytes, size_t n, off_t at), (fd, bytes, n, at), true)
COUNTED(ssize_t, pwrite64, (int fd, const void* bytes, size_t n, off64_t at), (fd, bytes, n, at), true)
COUNTED(ssize_t, writev, (int fd, const struct iovec* parts, int count), (fd, parts, count), fd > 2)
COUNTED(ssize_t, pwritev, (int fd, const struct iovec* parts, int count, off_t at), (fd, parts, count, at), true)
COUNTED(ssize_t, pwritev64, (int fd, const struct iovec* parts, int count, off64_t at), (fd, parts, count, at), true)
COUNTED(ssize_t, pwritev2, (int fd, const struct iovec* parts, int count, off_t at, int flags),
        (fd, parts, count, at, flags), true)
COUNTED(ssize_t, sendfile, (int out, int in, off_t* at, size_t n), (out, in, at, n), true)
COUNTED(ssize_t, copy_file_range, (int in, off64_t* inAt, int out, off64_t* outAt, size_t n, unsigned flags),
        (in, inAt, out, outAt, n, flags), true)

COUNTED(int, ftruncate, (int fd, off_t size), (fd, size), true)
COUNTED(int, ftruncate64, (int fd, off64_t size), (fd, size), true)
COUNTED(int, truncate, (const char* path, off_t size), (path, size), true)
COUNTED(int, fallocate, (int fd, int mode, off_t at, off_t n), (fd, mode, at, n), true)
COUNTED(int, posix_fallocate, (int fd, off_t at, off_t n), (fd, at, n), true)

COUNTED_RENAME(rename, (const char* from, const char* to), (from, to), from)
COUNTED_RENAME(renameat, (int fromDir, const char* from, int toDir, const char* to), (fromDir, from, toDir, to), from)
COUNTED_RENAME(renameat2, (int fromDir, const char* from, int toDir, const char* to, unsigned flags),
               (fromDir, from, toDir, to, flags), from)
COUNTED(int, link, (const char* from, const char* to), (from, to), true)
COUNTED(int, linkat, (int fromDir, const char* from, int toDir, const char* to, int flags),
        (fromDir, from, toDir, to, flags), true)
COUNTED(int, symlink, (const char* to, const char* path), (to, path), true)
COUNTED(int, symlinkat, (const char* to, int dir, const char* path), (to, dir, path), true)
COUNTED(int, unlink, (const char* path), (path), true)
COUNTED(int, unlinkat, (int dir, const char* path, int flags), (dir, path, flags), true)
COUNTED(int, remove, (const char* path), (path), true)
COUNTED(int, mkdir, (const char* path, mode_t mode), (path, mode), true)
COUNTED(int, mkdirat, (int dir, const char* path, mode_t mode), (dir, path, mode), true)
COUNTED(int, rmdir, (const char* path), (path), true)

COUNTED(int, fsync, (int fd), (fd), true)
COUNTED(int, fdatasync, (int fd), (fd), true)
COUNTED(int, sync_file_range, (int fd, off64_t at, off64_t n, unsigned flags), (fd, at, n, flags), true)
COUNTED(int, utimensat, (int dir, const char* path, const struct timespec times[2], int flags),
        (dir, path, times, flags), true)
COUNTED(int, futimens, (int fd, const struct timespec times[2]), (fd, times), true)

// Taking or giving up a lock, and starting a program: the moments of a
// hand-over between programs.
COUNTED(int, flock, (int fd, int operation), (fd, operation), true)
COUNTED(int, posix_spawn,
        (pid_t * pid, const char* path, const posix_spawn_file_actions_t* actions, const posix_spawnattr_t* attributes,
         char* const argv[], char* const envp[]),
        (pid, path, actions, attributes, argv, envp), true)

}  // extern "C"
