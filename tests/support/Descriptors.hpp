#pragma once
// The test process's own descriptors, for tests of a program that runs out of them.
#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace qel::test {

inline int highestOpenDescriptor() {
  int highest = 2;
  for (int fd = 3; fd < 65536; ++fd)
    if (fcntl(fd, F_GETFD) != -1) highest = fd;
  return highest;
}

// Opens /dev/null until no descriptor is left; the caller closes them.
inline std::vector<int> takeEveryDescriptor() {
  std::vector<int> taken;
  for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(fd);
  return taken;
}

}  // namespace qel::test
