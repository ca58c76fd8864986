#pragma once
// The whole terminal layer of one run: the output stream over its device, the
// local screen, the input queues over their sources, and the key reader with
// its idle watch. The editor context owns one and passes it by reference.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/string_numbers.h"
#include "platform/child_process.h"
#include "platform/clock.h"
#include "terminal/caller_line.h"
#include "terminal/console_input.h"
#include "terminal/console_writer.h"
#include "terminal/input_queue.h"
#include "terminal/key_table.h"
#include "terminal/local_screen.h"
#include "terminal/local_video.h"
#include "terminal/options.h"
#include "terminal/output_stream.h"
#include "terminal/pointer.h"

namespace dv {

// Where a Terminal meets the world. The defaults are the process's standard
// streams and the system clock; tests give a recording device, their own
// byte sources and a fake clock.
struct TerminalIo {
  Clock* clock = nullptr;              // null: Clock::System()
  int inFd = 0, outFd = 1;
  bool console = true;                 // read the local keyboard from inFd
  OutputDevice* device = nullptr;      // replaces the device InitOutput would choose
  std::optional<bool> utf8;            // unset: WantsUtf8(outFd)
  // The caller's device, when one is open: it becomes the device under the
  // output filter (copying to the standard output) and an input source.
  // Without one, and with LOCAL off, the standard streams (`inFd`, `outFd`)
  // are the caller's line when `console` is set.
  std::unique_ptr<CallerLine> callerLine;
};

// What MatchKeySequence decides. `Exact`: some entry equals the sequence.
struct KeyMatch {
  bool Unique = false;
  std::uint8_t Command = 0;
  bool IsPrefix = false;
  bool Exact = false;
};

struct CommandKey {
  std::uint8_t Command = 0;
  std::uint8_t LastByte = 0;
};

class Terminal {
 public:
  // InitOutput: chooses the device (the local video device with DIRECTVIDEO,
  // else the standard output; a caller line is attached later).
  Terminal(TerminalOptions options, StringSource strings, TerminalHooks hooks = {},
           TerminalIo io = {});
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Raw mode on the local keyboard (when it is a terminal), put back on
  // every way out. PC keys and the mouse are the operator's local features.
  void EnterRawMode();
  // Mouse reporting on the local terminal, when MOUSE is on and the operator
  // is local; the pointer then feeds the key wait.
  void StartMouse();
  // The local console lent to a program on a terminal of its own until the
  // program ends: the operator's keys go to it as typed, and what it writes
  // is shown and kept on the local screen (the console stays in raw mode;
  // the program's terminal does the line editing). A caller on a line of
  // their own meanwhile sees nothing of it; their keys wait in the queue, and
  // their hang-up ends the run (and with it the program's session). When the
  // console's keyboard goes away beside a caller, the program is ended.
  void RelayConsole(ChildSession& child);

  // The screen of a caller on a line of their own, as cells (empty without
  // such a line), and those cells drawn on their line alone (the cursor and
  // colour are left to the output stream): a chat or a shell gives back the
  // screen it found, with a dialogue that was on it. False when there is no
  // such line or it gets colour codes, which cells cannot be drawn in.
  std::string CallerScreen() const;
  bool ShowCallerScreen(std::string_view cells);

  // Opens the conversation on the caller's line: the telnet option requests
  // and the question for the caller's character set, when the line asks
  // them (LineCodec::Greeting). Then the start-up's one wait, half a second
  // at most, for the answers: the character set's, and the window size when
  // `windowSize` and the line can report it. Keys typed meanwhile stay
  // queued. Returns the caller's window height when the line told it.
  std::optional<int> StartCallerLine(bool windowSize);
  // The caller's window height and width as last reported on the line.
  std::optional<int> CallerWindowRows() const;
  std::optional<int> CallerWindowColumns() const;
  // The height of the window the editor is drawn for: the caller's on a
  // caller line, else the local terminal's; nullopt when neither tells.
  std::optional<int> WindowRowsNow() const;
  std::optional<int> WindowColumnsNow() const;
  OutputDevice& StdoutDevice() { return stdoutDevice_; }

  // The run's last output: the line EndSaying left, the output stream
  // flushed, and the caller's line drained to the end (every other flush
  // leaves a slow caller's output queued).
  void FlushAll();
  OutputStream& Output() { return output_; }
  InputQueues& Input() { return input_; }
  LocalVideo& Video() { return video_; }
  LocalScreen& Screen() { return screen_; }
  TerminalOptions& Options() { return options_; }
  const TerminalOptions& Options() const { return options_; }
  TerminalHooks& Hooks() { return hooks_; }
  const StringSource& Strings() const { return strings_; }

  void SetKeyTable(const KeyBindingTable* table) { table_ = table; }
  void SetEscapeWait(int passes) { options_.EscapeWait = std::clamp(passes, 0, kMaxEscapeWait); }
  // A new screen height for the rest of the run: the options and the local
  // screen grid follow it, and the local terminal is shown the grid again.
  void SetScreenRows(int rows);

  // Key input and decoding.
  std::uint8_t GetKey(bool timed);
  KeyMatch MatchKeySequence(std::string_view sequence) const;
  CommandKey ReadCommand();
  std::uint8_t ReadCommandKey();
  // For prompts that read single bytes: when `first` (just read by GetKey)
  // began a key press of several bytes, takes in the rest of it and returns
  // true. Such a press is a cursor or function key: byte 0 with the scan code
  // that arrived together with it, or a lead byte of EscapedKeys with what
  // follows it within the escape wait. A lone Escape is one byte.
  bool TakeRestOfKeyPress(std::uint8_t first);
  bool CheckPauseAbort();
  int SecondsSinceMidnight() { return clock_.SecondsSinceMidnight(); }
  std::string ClockText() { return dv::ClockText(SecondsSinceMidnight()); }

  bool KeyArrived() const { return keyArrived_; }
  // The last key came from the operator: the local keyboard, at a console
  // that is not the caller's.
  bool LastKeyByOperator() const { return options_.LocalOnlyActive() && lastKeyLocal_; }
  bool MouseClicked() const { return mouseClicked_; }
  void SetMouseClicked(bool clicked) { mouseClicked_ = clicked; }
  int MouseColumn() const { return mouseCol_; }
  int MouseRow() const { return mouseRow_; }
  // Sleeps until the left button is let go; its cell (a click answers a one-key prompt).
  ButtonReport WaitForRelease();

  // The screen a dialogue shows, drawn again when the window changes size
  // while it waits for a key (ShownScreen registers one); null when no
  // dialogue is open.
  const std::function<void()>* DialogueRedraw() const { return redraws_.empty() ? nullptr : redraws_.back(); }

  // Keystrokes for the host (the BIOS keyboard buffer of old).
  void StuffBiosKey(std::uint8_t character, std::uint8_t scanCode);
  void SignalHost(int event);

  // Ends the run with `code`, nothing more shown: throws the Fatal the way
  // out in run/ catches (carrier loss, the idle limit).
  [[noreturn]] void Exit(int code);

 private:
  enum class Wait { Timed, Untimed, UntimedQuiet };
  std::uint8_t ReadKeyByte(Wait wait);
  bool RunHotKeys(bool& warned);
  // What the window update may ask of the caller's terminal (TERMINAL, and
  // the terminal's name where it has told one).
  void ChooseCallerAbilities();
  // The caller's line when it is a line of their own (a device), with a
  // screen apart from the local one; null otherwise.
  CallerLine* OwnLine() const;
  // Where the local screen's bytes go: the caller's line when the standard
  // streams are the caller's, else the operator's console.
  ScreenWriter& LocalWriter();
  // Runs the WindowChanged hook when the size changed since last asked; true
  // when it ran (keys may have come in meanwhile).
  bool NoticeWindowChange();
  bool TakeWindowChange();
  int SleepLimitMs(bool warned) const;
  // Ends the run unsaved (exit code 1); at the way out the screen is cleared
  // and string `stringNumber` is the one line on it, the cursor on the row
  // below for whatever the host writes next.
  [[noreturn]] void EndSaying(StringNumber stringNumber);
  void OnHangUp(ByteSource& source);
  // The bytes of one key press being collected: the last one read, and
  // whether the first came from the local keyboard.
  struct KeyPress {
    std::string Sequence;
    std::uint8_t Last = 0;
    bool FirstLocal = false;
  };
  KeyMatch CollectKey(KeyPress& press);
  KeyMatch WholeSequence(KeyPress& press, KeyMatch m);
  // An empty sequence, its first byte not yet waited for.
  void StartKeyPress(KeyPress& press);

  TerminalOptions options_;
  StringSource strings_;
  TerminalHooks hooks_;
  Clock& clock_;
  ConsoleWriter writer_;
  // The caller's line: a device of their own, or the standard streams when
  // they are the caller's; null when nobody but the operator is there.
  std::unique_ptr<CallerLine> callerLine_;
  LocalScreen screen_;
  LocalScreen callerScreen_;  // what a caller on a line of their own was sent
  LocalVideo video_;
  class StdoutDevice stdoutDevice_;
  std::optional<int> callerRowsSeen_;     // the caller's window size last acted on
  std::optional<int> callerColumnsSeen_;
  bool callerUtf8Seen_ = false;  // the caller's character set the screen was drawn for
  OutputStream output_;
  InputQueues input_;
  std::unique_ptr<ConsoleInput> console_;
  PointerSource* pointer_ = nullptr;
  const KeyBindingTable* table_ = nullptr;
  int inFd_;

  bool keyArrived_ = true;
  bool lastKeyLocal_ = false;
  std::optional<std::string> ending_;  // what the way out shows, when EndSaying ended the run
  bool hotKeyRunning_ = false;  // a chat or shell opened by a hot key is running
  int lastKeyTime_ = 0;
  bool mouseClicked_ = false;
  int mouseCol_ = 1, mouseRow_ = 1;
  std::vector<const std::function<void()>*> redraws_;  // the innermost dialogue's last
  friend class ShownScreen;
};

// A dialogue on the screen, for as long as it lives. `redraw` draws the
// whole dialogue as it stands (the editor screen under it first, when the
// dialogue covers only part of it) and leaves the cursor where its input
// goes; a change of the window's size runs it at once, at the new size,
// from the middle of the dialogue's wait for a key. A dialogue opened
// inside another one is the one drawn.
class ShownScreen {
 public:
  ShownScreen(Terminal& t, std::function<void()> redraw);
  ~ShownScreen();
  ShownScreen(const ShownScreen&) = delete;
  ShownScreen& operator=(const ShownScreen&) = delete;

 private:
  Terminal& t_;
  std::function<void()> redraw_;
};

}  // namespace dv
