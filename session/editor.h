#pragma once
// The one editor context of a run: the live parts every part of the running
// editor shares (texts, key bindings, the caller's record, the terminal, the
// buffer and the screen pieces), with the run's facts beside them as a const
// RunConfig, gathered in one place and passed by reference to what works on
// the running editor (dialogues/, extras/, run/). It sits below all of them,
// in session/. The way out (run/way_out.h) makes it once; it lives until the
// process ends.
#include <memory>
#include <string>
#include <vector>

#include "buffer/dispatcher.h"
#include "buffer/find_text.h"
#include "buffer/message_buffer.h"
#include "buffer/undo_history.h"
#include "config/config_console.h"
#include "config/config_context.h"
#include "config/string_file.h"
#include "records/user_files.h"
#include "save/message_tail.h"
#include "screen/editor_screen.h"
#include "screen/screen_files.h"
#include "screen/status_lines.h"
#include "screen/window_view.h"
#include "session/run_config.h"
#include "session/run_outcome.h"
#include "session/screen_parts.h"
#include "session/window_follower.h"
#include "terminal/key_table.h"
#include "terminal/terminal.h"

namespace dv {

struct Editor {
  explicit Editor(const RunConfig& run);
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // What the configuration readers work with; its console is the standard
  // output before the screen exists and the output stream after.
  ConfigContext Config() {
    return ConfigContext{Run.ConfigDirectory, Strings, *ConfigOut, false, Run.CompiledDirectory};
  }
  std::string GetString(int n) { return Strings.GetString(std::uint16_t(n)); }

  const RunConfig& Run;  // the run's facts, filled by the configuration start-up

  std::string BindingsName = "DEFAULT";  // the key file in force; the setup menu may pick another
  RunOutcome Outcome;  // what the run ends with, built up as it goes
  bool PersonalTagOff = false;  // the caller said N to the tag question

  StdoutConsole BootConsole;    // messages before the output stream exists
  ConfigConsole* ConfigOut;     // where configuration messages go now
  StringFile Strings;
  KeyBindingTable Keys;
  CallerRecord Caller;          // the caller's record, which the setup menu and tag editor change
  std::string Title;            // the message title, which the caller may change
  std::string QuotePrefix;      // the PREFIX setting; an empty one becomes "^C0>" at the first quote
  std::string SpellUnavailable;          // why the spell checker cannot run; "" when it can
  SearchState Searches;                  // the last search and replacement texts
  UndoHistory History;                   // every change since the message was loaded
  MessageTail Tail;                      // the message file's bytes the buffer does not hold

  // Made by the configuration start-up, in this order, once the screen rows
  // and the line limit are known; they live until the end of the run.
  std::unique_ptr<Terminal> Term;
  std::unique_ptr<MessageBuffer> Buf;
  WindowView View;  // which lines the window shows; set by the start-up
  std::unique_ptr<StatusLines> Status;
  std::unique_ptr<EditorScreen> Screen;
  std::unique_ptr<WindowFollower> Follower;  // the screen following its window's size
  std::unique_ptr<ScreenFiles> Files;
  std::unique_ptr<EditorHost> Host;  // the editing commands' way to the screen and dialogues
  std::unique_ptr<EditContext> Edit;
  std::unique_ptr<ConfigConsole> TermConsole;

  // Shorthands for the parts every dialogue uses.
  Terminal& T() { return *Term; }
  OutputStream& Out() { return Term->Output(); }
  MessageBuffer& B() { return *Buf; }
  // The screen pieces on their own, for a dialogue that needs no more.
  ScreenParts Parts() { return {*Term, *Buf, View, *Status, *Screen, Strings}; }
};

}  // namespace dv
