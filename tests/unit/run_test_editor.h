#pragma once
// The whole running editor over a fake terminal, wired by the start-up's own
// StartSession: a scratch home holding the shipped string file, a scratch
// directory of the node (the current directory while the test runs, where
// the message and the result files go), the run's facts filled by the test
// instead of a drop file (default settings, host kind 0, message file
// MSGTMP), the dialogue keys, and a model of the caller's screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/builtin_strings.h"
#include "dialogues_test_screen.h"
#include "platform/exit.h"
#include "run/editor_session.h"
#include "session/editor.h"
#include "temp_dir.h"
#include "caller_screen_model.h"
#include "terminal_fakes.h"

namespace dv::test {

struct RunningEditorTest : ::testing::Test, CallerScreenModel {
  TempDir home;
  TempDir work;
  InDirectory inWork{work.Path()};
  RunConfig run = MakeRun(home);
  fakes::FakeTerminal ft;  // its terminal becomes the editor's
  Editor ed{run};

  RunningEditorTest() {
    ed.Keys = DialogueKeys();
    StartSession(ed, std::move(ft.term), {100, 79, 25});
  }
  // The host's mark of a saved message is the process's; no test leaves it set.
  ~RunningEditorTest() override { WithdrawMessageSaved(); }

  static RunConfig MakeRun(const TempDir& home) {
    home.Write("DARIVIDI.STR", BuiltInStringFile());
    RunConfig r({}, home.Path());
    r.MessageFileName = "MSGTMP";
    r.Form = HostFormOf(r.Set.BBS);
    return r;
  }
  // The host kind changes how lines are stored (its form is chosen with it).
  void HostKind(int bbs) {
    run.Set.BBS = std::uint8_t(bbs);
    run.Form = HostFormOf(bbs);
  }

  // The message lines (plain text), the cursor on the line after them, as
  // the caller leaves it after typing them and Enter.
  void Message(const std::vector<std::string>& text) {
    ed.B().ClearAll();
    int n = 0;
    for (const std::string& line : text) ed.B().Line(++n).Assign(line, "");
    ed.B().LastLine = n + 1;
    ed.B().MoveCursorTo(n + 1, 1);
    ed.Screen->FullRedraw();
    Sent();
    sent.clear();
  }
  // The message's text, up to its last line with text.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int n = 1; n <= ed.Buf->LastLineWithText(MessageText::Blanks::AreNot); ++n)
      lines.emplace_back(ed.Buf->Line(n).Text());
    return lines;
  }
  // Keys the caller types from now on. With none, a wait for a key fails
  // the test (the fake terminal throws).
  void Type(const std::string& keys) {
    if (!keys.empty()) ft.source.Arrive(keys, 10);
  }
  // Every byte sent since the message was put in, also fed to the model of
  // the caller's terminal.
  const std::string& Sent() {
    ed.Out().Flush();
    return Take(ft.out.Take());
  }
  // A row of what the caller's terminal shows now, without the blanks after it.
  std::string Row(int row) {
    Sent();
    return ShownRow(row);
  }
  std::string StatusRow() { return Row(ed.Status->StatusRow()); }
};

}  // namespace dv::test
