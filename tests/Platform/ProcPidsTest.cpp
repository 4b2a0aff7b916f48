#include <dirent.h>
#include <gtest/gtest.h>

#include <cstring>

#include "Qel/Platform/Proc/ProcPids.hpp"
#include "tests/support/TempDir.hpp"

using namespace qel;

namespace {

// One getdents64 record: the name, and the position the kernel gives as the one after it.
void addEntry(std::string& buffer, std::string_view name, std::int64_t next) {
  const std::size_t nameAt = offsetof(dirent64, d_name);
  const std::size_t length = (nameAt + name.size() + 1 + 7) / 8 * 8;
  std::string record(length, '\0');
  const auto reclen = static_cast<unsigned short>(length);
  std::memcpy(record.data() + offsetof(dirent64, d_off), &next, sizeof next);
  std::memcpy(record.data() + offsetof(dirent64, d_reclen), &reclen, sizeof reclen);
  std::memcpy(record.data() + nameAt, name.data(), name.size());
  buffer += record;
}

}  // namespace

TEST(ProcPids, takeOnlyNumberedEntries) {
  std::string buffer;
  addEntry(buffer, "self", 257);
  addEntry(buffer, "1", 260);
  addEntry(buffer, "2", 300);
  addEntry(buffer, "0", 301);
  addEntry(buffer, "42x", 301);
  addEntry(buffer, "42", 4096);
  std::vector<std::int32_t> pids;
  appendPids(buffer.data(), buffer.size(), pids);
  EXPECT_EQ(pids, (std::vector<std::int32_t>{1, 2, 42}));

  // A record cut short by the end of the buffer ends the walk.
  pids.clear();
  appendPids(buffer.data(), buffer.size() - 3, pids);
  EXPECT_EQ(pids, (std::vector<std::int32_t>{1, 2}));
}

TEST(ProcPids, aRecordedTreeIsListedInPidOrder) {
  test::TempDir dir;
  for (const char* name : {"proc/31/stat", "proc/4/stat", "proc/200/stat", "proc/self/stat", "proc/sys/x"})
    dir.write(name, "");
  ProcPids pids({dir.path()});
  std::vector<std::int32_t> all;
  ASSERT_TRUE(pids.list(all));
  EXPECT_EQ(all, (std::vector<std::int32_t>{4, 31, 200}));

  EXPECT_FALSE(ProcPids({dir / "missing"}).list(all));
}
