// Preloaded into the compiler (never into our programs): asks the kernel for
// transparent huge pages on the compiler's large anonymous mappings. GCC's
// garbage-collected heap takes its memory by mmap in chunks of a megabyte or
// more, and a unity group touches about a gigabyte of it; on these machines
// each 4 KB page fault costs about 8 us, a fifth of a compile's time. With
// the kernel's "madvise" setting nothing else would give such memory huge
// pages. glibc's own allocations get them through the tunable
// glibc.malloc.hugetlb=1, set beside this library. A kernel without huge pages
// refuses the advice, and the mapping is used as it is.

#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/types.h>

#include <cstddef>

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

}  // namespace

extern "C" {

void *mmap(void *address, size_t length, int protection, int flags, int fd, off_t offset) {
  void *mapped = realMmap()(address, length, protection, flags, fd, offset);
  if (mapped != MAP_FAILED && (flags & MAP_ANONYMOUS) && length >= kAdviseFrom)
    madvise(mapped, length, MADV_HUGEPAGE);
  return mapped;
}

// The same entry under its large-file name (off_t is 64 bits on this platform).
void *mmap64(void *address, size_t length, int protection, int flags, int fd, off_t offset)
    __attribute__((alias("mmap")));
}
