// The fault campaign: every path that writes a file the editor or the host
// reads later runs once with the file layer counting its calls, then again
// with call n failing (n = 1, 2, 3 ... until a run completes untouched), then
// with the n-th write written short. After each run every file the path
// writes holds its old bytes or its new bytes, nothing else; a failure is
// reported and never as success; no temporary file is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "common/fatal.h"
#include "config/key_compiler.h"
#include "config/settings_compiler.h"
#include "config_fixture.h"
#include "dialogues/quote_selection.h"
#include "platform/file_faults.h"
#include "platform/file_in_place.h"
#include "records/user_files.h"
#include "save/lines_file.h"
#include "save/message_save.h"
#include "save/result_files.h"
#include "save_support.h"
#include "spell/word_lists.h"

namespace dv {
namespace {

using Files = std::map<std::string, std::string>;  // name in the directory -> bytes; absent: missing

// One path: what the directory holds before, and the operation, which says
// whether it reported success.
struct FaultPath {
  std::string name;
  Files before;
  std::function<bool(const std::string& dir)> run;
};

Files Snapshot(const std::string& dir) {
  Files out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::string name = e.path().string().substr(dir.size());
    out[name] = testing::ReadBytes(e.path().string());
  }
  return out;
}

void Lay(const std::string& dir, const Files& files) {
  for (const auto& [name, bytes] : files) {
    std::filesystem::create_directories(std::filesystem::path(dir + name).parent_path());
    testing::WriteBytes(dir + name, bytes);
  }
}

struct Figures {
  long calls = 0, writes = 0, faults = 0, held = 0;
};

// Runs the path in a fresh directory with the given fault; returns the files
// after, whether it reported success, and the calls counted.
struct Run {
  Files after;
  bool ok;
  long counted;
};
Run RunOnce(const FaultPath& p, long n, sys::FaultMode mode) {
  test::TempDir dir;
  Lay(dir.Path(), p.before);
  sys::ArmFaults(n, mode);
  bool ok;
  try {
    ok = p.run(dir.Path());
  } catch (const Fatal&) {
    ok = false;
  }
  long counted = sys::DisarmFaults();
  return {Snapshot(dir.Path()), ok, counted};
}

// Every file the untouched run changed is the old or the new one; others unchanged.
bool OldOrNew(const Files& before, const Files& after, const Files& now) {
  std::set<std::string> names;
  for (const Files* f : {&before, &after, &now})
    for (const auto& [name, bytes] : *f) names.insert(name);
  for (const std::string& name : names) {
    auto in = [&](const Files& f) { auto it = f.find(name); return it == f.end() ? std::optional<std::string>() : it->second; };
    if (in(now) != in(before) && in(now) != in(after)) return false;
  }
  return true;
}

Figures Campaign(const FaultPath& p) {
  Figures fig;
  Run clean = RunOnce(p, 0, sys::FaultMode::Fail);
  EXPECT_TRUE(clean.ok) << p.name;
  EXPECT_NE(clean.after, p.before) << p.name << ": the untouched run changes nothing";
  fig.calls = clean.counted;
  fig.writes = RunOnce(p, 0, sys::FaultMode::Short).counted;
  for (sys::FaultMode mode : {sys::FaultMode::Fail, sys::FaultMode::Short}) {
    for (long n = 1;; ++n) {
      SCOPED_TRACE(p.name + (mode == sys::FaultMode::Fail ? ": call " : ": short write ") + std::to_string(n));
      Run r = RunOnce(p, n, mode);
      if (r.counted < n) {  // nothing left to fail: completed untouched
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.after, clean.after);
        break;
      }
      ++fig.faults;
      bool held = OldOrNew(p.before, clean.after, r.after);
      for (const auto& [name, bytes] : r.after) held = held && name.find(".dv-") == std::string::npos;
      // A failed call is reported (an fsync or close error taken as success
      // would tell the caller a file is safe that may not be); a short write
      // is no failure and the whole file goes out.
      if (mode == sys::FaultMode::Fail) held = held && !r.ok;
      else held = held && r.ok && r.after == clean.after;
      EXPECT_TRUE(held) << "reported " << (r.ok ? "success" : "failure") << ", files "
                        << (OldOrNew(p.before, clean.after, r.after) ? "old or new" : "neither");
      fig.held += held;
    }
  }
  return fig;
}

MessageBuffer& MessageOf(MessageBuffer& b) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) lines.push_back("line " + std::to_string(i) + " of the new message, long enough");
  testing::Fill(b, lines);
  return b;
}

std::vector<FaultPath> Paths() {
  const std::string source = test::SourceDir() + "data/";
  const Files config = {{"CONFIG/DEFAULT.DEF", testing::ReadBytes(source + "CONFIG/DEFAULT.DEF")},
                        {"CONFIG/DEFAULT.KEY", testing::ReadBytes(source + "CONFIG/DEFAULT.KEY")},
                        {"DARIVIDI.STR", testing::ReadBytes(source + "DARIVIDI.STR")}};
  auto compile = [text = config.at("DARIVIDI.STR")](auto fn) {
    return [text, fn](const std::string& dir) {
      test::RecordingConsole console;
      StringFile strings = StringFile::InMemory(text, console);
      fn(ConfigContext{dir + "CONFIG/", strings, console, false, {}});
      return true;
    };
  };
  std::vector<FaultPath> paths;
  for (int kind = 0; kind <= 3; ++kind) {
    paths.push_back({"message file, host kind " + std::to_string(kind), {{"MSG.TXT", "the old message\r\n"}},
                     [kind](const std::string& dir) {
                       MessageBuffer b(60);
                       testing::RecordingUi ui;
                       MessageSaveContext ctx{MessageOf(b), ui, HostFormOf(kind), true, nullptr, nullptr};
                       SaveFlag flag = SaveFlag::NotGiven;
                       return SaveMessageFile(ctx, dir + "MSG.TXT", SaveMoment::Final, flag).Ok();
                     }});
  }
  // The message file's fallback when its directory takes no temporary file:
  // the old bytes are kept and put back after a fault.
  for (bool grows : {true, false}) {
    std::string longer = "line 1 of the message, long enough\r\nline 2 of the message, long enough\r\n";
    std::string shorter = "line 1\r\n";
    paths.push_back({std::string("message file rewritten in place, ") + (grows ? "growing" : "shrinking"),
                     {{"MSG.TXT", grows ? shorter : longer}}, [data = grows ? longer : shorter](const std::string& dir) {
                       return RewriteInPlace(dir + "MSG.TXT", data, FileSeam::Real()) == 0;
                     }});
  }
  for (LinesFileMode mode : {LinesFileMode::Create, LinesFileMode::Append}) {
    paths.push_back({mode == LinesFileMode::Create ? "save as (over a file)" : "save as, append",
                     {{"OUT.TXT", "a file already there\r\n"}}, [mode](const std::string& dir) {
                       MessageBuffer b(60);
                       return WriteLinesToFile(MessageOf(b), 1, 30, kPlainForm, dir + "OUT.TXT", mode).Ok();
                     }});
  }
  paths.push_back({"result file RESULT.ED", {{"RESULT.ED", "0\r\nold title\r\n"}}, [](const std::string& dir) {
                     return WriteResultFiles(SaveFlag::SaveYes, "A new title", 1, true, dir).Ok();
                   }});
  paths.push_back({"result file FEDIT.INF", {{"FEDIT.INF", std::string(84, 'x')}}, [](const std::string& dir) {
                     return WriteResultFiles(SaveFlag::SaveNo, "A new title", 2, true, dir).Ok();
                   }});
  paths.push_back({"caller's record files, a new caller", {}, [](const std::string& dir) {
                     CallerRecord c;
                     return FindUserRecord(dir, "New Caller", 42, c).Ok();
                   }});
  paths.push_back({"caller's record, written back", {}, [](const std::string& dir) {
                     CallerRecord c;
                     c.UserRecordNumber = 3;
                     c.Record.TagLines[1] = "a tag line";
                     return WriteUserRecord(dir, c).Ok();
                   }});
  paths.push_back({"compiling DEFAULT.DEF", config, compile([](const ConfigContext& ctx) { CompileSettings(ctx, "DEFAULT"); })});
  paths.push_back({"compiling DEFAULT.KEY", config,
                   compile([](const ConfigContext& ctx) { CompileKeyBindings(ctx, "DEFAULT"); })});
  paths.push_back({"string index DARIVIDI.IDX", config, [](const std::string& dir) {
                     test::RecordingConsole console;
                     return !StringFile(dir, console).GetString(0).empty();
                   }});
  paths.push_back({"TEMP word list", {{"TEMP.DIC", "FIRST\r\nSECOND\r\n\x1a"}}, [](const std::string& dir) {
                     return AddToWordList(dir, "TEMP", "third") == 0;
                   }});
  paths.push_back({"QUOTES.OUT", {{"QUOTES.OUT", "> old\r\n"}}, [](const std::string& dir) {
                     std::vector<std::string> quotable(40, "a quoted line");
                     return ReplaceFile(dir + "QUOTES.OUT", QuotesOutContents(quotable, "> ", 1, 40)) == 0;
                   }});
  paths.push_back({"screen save file SCREEN.001", {}, [](const std::string& dir) {
                     return ReplaceFile(dir + "SCREEN.001", std::string(80 * 25 * 2, '\x07')) == 0;
                   }});
  return paths;
}

TEST(FaultCampaign, EveryFaultLeavesOldOrNewFilesAndIsReported) {
  std::cout << "| path | calls (untouched run) | writes | faults injected | old or new held |\n"
            << "|---|---|---|---|---|\n";
  for (const FaultPath& p : Paths()) {
    Figures f = Campaign(p);
    std::cout << "| " << p.name << " | " << f.calls << " | " << f.writes << " | " << f.faults << " | "
              << f.held << " of " << f.faults << " |\n";
  }
}

}  // namespace
}  // namespace dv
