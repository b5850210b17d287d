// Preloaded into the compiler (never into our programs): gives the compiler's
// largest memory transparent huge pages. On these machines each 4 KB page
// fault costs about 8 us, and a compile faults in up to a gigabyte:
// - GCC's garbage-collected heap takes its memory by anonymous mmap in chunks
//   of a megabyte or more; those get MADV_HUGEPAGE, which the kernel's
//   "madvise" setting requires before it hands out huge pages;
// - a precompiled header (about 200 MB, every page touched) is mapped from
//   its .gch file privately and writable, so each page faults on its own.
//   That mapping is made anonymous with the advice instead and the file read
//   into it: a private mapping's contents are the file's at the time of the
//   call either way.
// glibc's own allocations get huge pages through the tunable
// glibc.malloc.hugetlb=1, set beside this library. Where the kernel has no
// huge pages the advice is refused and the memory is used as it is; where a
// read fails, the file is mapped as asked.

#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

using MmapFunction = void *(*)(void *, size_t, int, int, int, off_t);

// Looked up on first use; two threads racing here store the same value. No
// function-local static: its guard would need the C++ runtime in every
// process the compiler launcher starts.
MmapFunction nextMmap = nullptr;

MmapFunction realMmap() {
  MmapFunction next = __atomic_load_n(&nextMmap, __ATOMIC_ACQUIRE);
  if (!next) {
    next = reinterpret_cast<MmapFunction>(dlsym(RTLD_NEXT, "mmap"));
    __atomic_store_n(&nextMmap, next, __ATOMIC_RELEASE);
  }
  return next;
}

constexpr size_t kAdviseFrom = size_t(1) << 20;
constexpr size_t kCopyFrom = size_t(16) << 20;

bool isPrecompiledHeader(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[4096];
  const ssize_t n = readlink(link, path, sizeof path - 1);
  if (n < 5) return false;
  return std::memcmp(path + n - 4, ".gch", 4) == 0;
}

bool readWhole(int fd, char *into, size_t length, off_t offset) {
  size_t done = 0;
  while (done < length) {
    const ssize_t n = pread(fd, into + done, length - done, offset + off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;  // past the end the mapping reads as zeros, as a file mapping would up to its page
    done += size_t(n);
  }
  return true;
}

}  // namespace

extern "C" {

void *mmap(void *address, size_t length, int protection, int flags, int fd, off_t offset) {
  if (fd >= 0 && !(flags & MAP_ANONYMOUS) && (flags & MAP_PRIVATE) && (protection & PROT_WRITE) &&
      length >= kCopyFrom && isPrecompiledHeader(fd)) {
    const int savedErrno = errno;
    void *copy = realMmap()(address, length, protection, flags | MAP_ANONYMOUS, -1, 0);
    if (copy != MAP_FAILED) {
      madvise(copy, length, MADV_HUGEPAGE);
      if (readWhole(fd, static_cast<char *>(copy), length, offset)) {
        errno = savedErrno;
        return copy;
      }
      munmap(copy, length);
    }
    errno = savedErrno;
  }
  void *mapped = realMmap()(address, length, protection, flags, fd, offset);
  if (mapped != MAP_FAILED && (flags & MAP_ANONYMOUS) && length >= kAdviseFrom)
    madvise(mapped, length, MADV_HUGEPAGE);
  return mapped;
}

// The same entry under its large-file name (off_t is 64 bits on this platform).
void *mmap64(void *address, size_t length, int protection, int flags, int fd, off_t offset)
    __attribute__((alias("mmap")));
}
