#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <set>

#include "records/user_files.h"
#include "records/user_index.h"
#include "temp_dir.h"

namespace dv {
namespace {

std::uint16_t Le16(const std::string& s, std::size_t at) {
  return std::uint16_t(std::uint8_t(s[at]) | std::uint8_t(s[at + 1]) << 8);
}

struct Caller {
  std::string name;
  std::uint16_t number;
};

// Half the callers share one name, so they all queue up in one slot's chain;
// the others spread over the slots.
std::vector<Caller> Callers(int n) {
  std::vector<Caller> out;
  for (int i = 0; i < n; ++i)
    out.push_back({i % 2 ? "Shared Name" : "Caller " + std::to_string(i), std::uint16_t(1000 + i)});
  return out;
}

std::string TagOf(const Caller& c) { return "tag of " + c.name + " #" + std::to_string(c.number); }

// One node: finds its caller's record, changes it and writes it back, the way
// a run starts and ends.
int RunNode(const std::string& home, const Caller& c) {
  CallerRecord rec;
  if (!FindUserRecord(home, c.name, c.number, rec).Ok() || !rec.UserRecordNumber) return 1;
  if (rec.Record.RecordName != c.name) return 2;
  rec.Record.TagLines[1] = TagOf(c);
  rec.Record.PrefRows = std::uint8_t(c.number & 0xff);
  return WriteUserRecord(home, rec).Ok() ? 0 : 3;
}

TEST(RecordsUserFilesConcurrency, NodesStartingAtOnceKeepEveryCallersRecord) {
  constexpr int kNodes = 32;
  test::TempDir home;
  auto callers = Callers(kNodes);
  int gate[2];
  ASSERT_EQ(::pipe(gate), 0);
  std::vector<pid_t> pids;
  for (const auto& c : callers) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(gate[1]);
      char b;
      while (::read(gate[0], &b, 1) > 0) {
      }  // end of file: every node has been started
      ::_exit(RunNode(home.Path(), c));
    }
    pids.push_back(pid);
  }
  ::close(gate[0]);
  ::close(gate[1]);
  for (pid_t pid : pids) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }

  // The index files: every entry reached from exactly one head, once; every
  // caller once; every record used once.
  std::string index1 = home.Read("INDEX1.TAG"), index2 = home.Read("INDEX2.TAG");
  std::string users = home.Read("USER.TAG");
  ASSERT_EQ(index1.size(), 8192u);
  ASSERT_EQ(index2.size(), (kNodes + 1) * kChainEntrySize);
  ASSERT_EQ(users.size(), (kNodes + 1) * kUserRecordSize);
  std::set<std::size_t> entriesSeen;
  std::map<std::uint16_t, std::uint16_t> recordOfUser;
  for (std::size_t slot = 1; slot < 2048; ++slot) {
    std::size_t e = Le16(index1, slot * 4);
    while (e != 0) {
      ASSERT_LT(e, std::size_t(kNodes + 1));
      ASSERT_TRUE(entriesSeen.insert(e).second) << "entry " << e << " reached twice";
      std::uint16_t user = Le16(index2, e * 6), record = Le16(index2, e * 6 + 4);
      ASSERT_TRUE(recordOfUser.emplace(user, record).second) << "user " << user << " twice";
      e = Le16(index2, e * 6 + 2);
    }
  }
  EXPECT_EQ(entriesSeen.size(), std::size_t(kNodes));
  std::set<std::uint16_t> records;
  for (const auto& c : callers) {
    ASSERT_TRUE(recordOfUser.count(c.number)) << c.number;
    std::uint16_t n = recordOfUser[c.number];
    ASSERT_TRUE(records.insert(n).second) << "record " << n << " shared";
    UserRecord r = DecodeUserRecord(std::string_view(users).substr(n * kUserRecordSize, kUserRecordSize));
    EXPECT_EQ(r.RecordName, c.name);
    EXPECT_EQ(r.TagLines[1], TagOf(c));
    EXPECT_EQ(r.PrefRows, c.number & 0xff);
  }

  // And each caller, coming back, finds its own record and adds nothing.
  for (const auto& c : callers) {
    CallerRecord again;
    ASSERT_TRUE(FindUserRecord(home.Path(), c.name, c.number, again).Ok());
    EXPECT_EQ(again.Record.TagLines[1], TagOf(c));
  }
  EXPECT_EQ(home.Read("USER.TAG").size(), users.size());
}

}  // namespace
}  // namespace dv
