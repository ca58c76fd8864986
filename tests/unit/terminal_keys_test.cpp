#include <gtest/gtest.h>

#include "common/fatal.h"
#include "terminal_fakes.h"

namespace dv {
namespace {

using dv::fakes::FakeTerminal;

constexpr std::uint8_t kCursorUp = 5, kTypeChar = 1, kNoCommand = 0, kEnter = 29;

// Stores `escaped` both in the table and in its header, so that the two copies agree whichever one
// is consulted.
KeyBindingTable Table(std::vector<KeyBinding> entries, std::string escaped) {
  KeyBindingTable t;
  t.Entries = std::move(entries);
  t.EscapedKeys = escaped;
  t.Header.EscapedKeys = escaped;
  return t;
}

// A terminal reading keys through `table`, the idle limits off so that input
// may take as long as a case needs.
struct KeyedTerminal : FakeTerminal {
  explicit KeyedTerminal(const KeyBindingTable& table, TerminalOptions o = {}, bool local = true)
      : FakeTerminal(WithoutIdleLimits(o), local) {
    // The terminal gets the table's address, so the table must outlive it; the tests keep it in a
    // local declared before the terminal.
    term->SetKeyTable(&table);
  }
  static TerminalOptions WithoutIdleLimits(TerminalOptions o) {
    o.WarnTime = o.AbortTime = 0;
    return o;
  }
};

TEST(MatchKeySequence, Decisions) {
  // "\x0f" and "C" are separate literals because a hex escape takes in every hex digit after it,
  // and C is one.
  KeyBindingTable table = Table({{kCursorUp, "\x1b[A"}, {kNoCommand, "\x1b"}, {7, "\x0f" "C"},
                                 {8, "zz"}, {9, "zz"}, {kEnter, "\r"}},
                                "\x1b");
  struct Case {
    std::string seq;
    bool unique;
    int command;
    bool prefix;
  } cases[] = {
      {"\x1b", false, kNoCommand, true},   // bound alone and the lead of another
      {"\x1b[", true, kNoCommand, true},   // one entry begins with it: decided, no command
      {"\x1b[A", true, kCursorUp, true},
      {"\x0f", true, kNoCommand, true},    // a lead that begins nothing else
      {"x", true, kTypeChar, false},       // unbound single byte is text
      {std::string(1, '\0'), true, kTypeChar, false},
      {"\x1bq", false, kNoCommand, false}, // unbound longer sequence
      {"zz", false, 9, true},              // two identical entries: the later wins, never unique
      {"\r", true, kEnter, true},
  };
  FakeTerminal f;
  f.term->SetKeyTable(&table);
  for (const Case& c : cases) {
    KeyMatch m = f.term->MatchKeySequence(c.seq);
    EXPECT_EQ(m.Unique, c.unique) << testing::PrintToString(c.seq);
    EXPECT_EQ(m.Command, c.command) << testing::PrintToString(c.seq);
    EXPECT_EQ(m.IsPrefix, c.prefix) << testing::PrintToString(c.seq);
  }
}

struct ReadCase {
  const char* name;
  // Each delay counts from the arrival before it: delays of 0, 3 and 3 put the bytes at 0, 3 and 6
  // ms.
  std::vector<std::pair<std::string, int>> arrivals;  // bytes, delay in ms
  std::vector<std::pair<int, int>> want;              // command, last byte
};

// Each case on a terminal of its own with an escape wait of 10 passes: the
// keys arrive as given and ReadCommand returns the wanted commands in turn.
template <std::size_t N>
void ExpectReads(const KeyBindingTable& table, const ReadCase (&cases)[N]) {
  for (const ReadCase& c : cases) {
    TerminalOptions o;
    o.EscapeWait = 10;
    KeyedTerminal f(table, o);
    for (auto& [bytes, delay] : c.arrivals) f.source.Arrive(bytes, delay);
    for (auto [command, last] : c.want) {
      CommandKey k = f.term->ReadCommand();
      EXPECT_EQ(k.Command, command) << c.name;
      EXPECT_EQ(k.LastByte, last) << c.name;
    }
  }
}

TEST(ReadCommand, Table) {
  // Real tables bind several keys behind each lead: a lead that begins only
  // one entry is decided at once (as NoCommand), like ^O here.
  KeyBindingTable table = Table({{kCursorUp, "\x1b[A"}, {6, "\x1b[B"}, {kNoCommand, "\x1b"},
                                 {7, "\x0f" "C"}, {12, std::string("\0;", 2)},
                                 {15, std::string("\0<", 2)}, {13, "\x1b[5~"}, {14, "\x1b[5;5~"}},
                                "\x1b");
  ReadCase cases[] = {
      {"burst", {{"\x1b[A", 0}}, {{kCursorUp, 'A'}}},
      {"slow but inside the wait", {{"\x1b", 0}, {"[", 3}, {"A", 3}}, {{kCursorUp, 'A'}}},
      {"escape alone times out", {{"\x1b", 0}, {"x", 500}}, {{kNoCommand, 0}, {kTypeChar, 'x'}}},
      {"late rest of an unbound prefix is still collected",
       {{"\x1b[5", 0}, {"~", 2000}}, {{13, '~'}}},
      {"unbound escape sequence is dropped", {{"\x1b[Zq", 0}}, {{kTypeChar, 'q'}}},
      // Shift-Up, Shift-F5, Ctrl-PageDown, Alt-F1, an SS3 key: unbound, each
      // left the table inside its parameters and is dropped to its final byte.
      {"unbound modified keys are dropped whole",
       {{"\x1b[1;2A\x1b[15;2~\x1b[6;5~\x1b[1;3P\x1bOPq", 0}}, {{kTypeChar, 'q'}}},
      {"the rest of an unbound sequence comes slowly", {{"\x1b[1;2", 0}, {"A", 3}, {"q", 3}},
       {{kNoCommand, 'A'}, {kTypeChar, 'q'}}},
      // Alt with a cursor or function key comes with an Escape in front.
      {"Alt with an unbound key is dropped whole", {{"\x1b\x1b[A\x1b\x1b[11~\x1b\x1bOP\x1bO2Pq", 0}},
       {{kTypeChar, 'q'}}},
      {"a bound modified key still counts", {{"\x1b[1;2A\x1b[5;5~", 0}}, {{13 + 1, '~'}}},
      // Typed ahead of an unbound key that ends the input: the edit loop
      // must hear of it to draw the text before waiting on.
      {"an unbound key with nothing after it does nothing", {{"x\x1b[1;2A", 0}}, {{kTypeChar, 'x'}, {kNoCommand, 'A'}}},
      {"prefix bound alone decided at once", {{"\x0f", 0}, {"C", 0}}, {{kNoCommand, 0x0f}, {kTypeChar, 'C'}}},
      {"plain text", {{"xy", 0}}, {{kTypeChar, 'x'}, {kTypeChar, 'y'}}},
      {"bound extended key", {{std::string("\0;", 2), 0}}, {{12, ';'}}},
  };
  ExpectReads(table, cases);
}

// A key file with a single sequence behind its escaped lead (only the right
// arrow, say): the lead is not decided at once as a prefix only one binding
// begins; it waits the escape time for the rest, and alone it is nothing.
TEST(ReadCommand, AnEscapedLeadOfOneBindingWaitsForItsSequence) {
  constexpr std::uint8_t kCursorRight = 4;
  KeyBindingTable table = Table({{kCursorRight, "\x1b[C"}, {kEnter, "\r"}}, "\x1b");
  ReadCase cases[] = {
      {"at once", {{"\x1b[C\r", 0}}, {{kCursorRight, 'C'}, {kEnter, '\r'}}},
      {"inside the wait", {{"\x1b", 0}, {"[", 3}, {"C", 3}}, {{kCursorRight, 'C'}}},
      {"alone, then text", {{"\x1b", 0}, {"x", 500}}, {{kNoCommand, 0}, {kTypeChar, 'x'}}},
  };
  ExpectReads(table, cases);
}

TEST(ReadCommand, EscapeNotInEscapedKeysWaitsUntimed) {
  // The second cursor key keeps "\x1b[" ambiguous. With a single entry behind it, that lead would
  // be decided at once as no command and the A would never complete the sequence.
  KeyBindingTable table = Table({{kCursorUp, "\x1b[A"}, {6, "\x1b[B"}, {kNoCommand, "\x1b"}}, "");
  KeyedTerminal f(table);
  f.source.Arrive("\x1b");
  f.source.Arrive("[A", 60'000);
  EXPECT_EQ(f.term->ReadCommand().Command, kCursorUp);
}

TEST(ReadCommand, UnboundExtendedLocalKeyPlaysMacroOnlyWhenOnAndLocal) {
  KeyBindingTable table = Table({{kCursorUp, std::string("\0H", 2)}, {6, std::string("\0P", 2)}}, "");
  struct Case {
    bool macros, local, callerDevice;
    std::vector<int> played;
  } cases[] = {{true, true, true, {59}}, {false, true, true, {}}, {true, false, true, {}},
               {true, true, false, {}}};  // no operator apart from the caller: not local-only
  for (const Case& c : cases) {
    TerminalOptions o;
    o.Macros = c.macros;
    o.CallerDeviceAttached = c.callerDevice;
    KeyedTerminal f(table, o, c.local);
    f.source.Arrive(std::string("\0;x", 3));  // F1, then a letter
    CommandKey k = f.term->ReadCommand();
    EXPECT_EQ(k.Command, kTypeChar);
    EXPECT_EQ(k.LastByte, 'x');  // the two bytes of F1 were dropped
    EXPECT_EQ(f.macros, c.played);
  }
}

TEST(ReadCommandKey, ReturnsCommandsAndQuitLetterOnly) {
  KeyBindingTable table = Table({{kCursorUp, "\x1b[A"}, {6, "\x1b[B"}, {kTypeChar, "t"}}, "\x1b");
  KeyedTerminal f(table);
  // The first call skips x, which is unbound, and t, which is bound to kTypeChar but is not the
  // quit letter, and returns at the cursor key. The second skips a and returns kTypeChar for q,
  // leaving the queue empty.
  f.source.Arrive("xt\x1b[Aaq");
  EXPECT_EQ(f.term->ReadCommandKey(), kCursorUp);
  EXPECT_EQ(f.term->ReadCommandKey(), kTypeChar);
  EXPECT_EQ(f.term->Input().Queue().Size(), 0);
}

TEST(IdleWatch, WarnsOncePerWaitAndAbortsUnsavedWithString132) {
  TerminalOptions o;
  o.WarnTime = 2;
  o.AbortTime = 5;
  FakeTerminal f(o);
  f.source.Arrive("a", 4'000);  // past the warning, inside the abort
  EXPECT_EQ(f.term->GetKey(false), 'a');
  EXPECT_EQ(f.Output(), "\a\a\a");
  EXPECT_LT(f.clock.Sleeps, 5);  // slept to the limits, did not spin

  f.source.Arrive("b", 1'000);  // a key resets the measure: no warning now
  EXPECT_EQ(f.term->GetKey(false), 'b');
  EXPECT_EQ(f.Output(), "");

  try {
    f.term->GetKey(false);
    FAIL() << "the idle abort did not end the program";
  } catch (const Fatal& e) {
    EXPECT_EQ(e.Code, 1);  // nothing saved
  }
  f.term->FlushAll();  // the way out shows the ending on a cleared screen
  EXPECT_EQ(f.Output(), "\a\a\a\x1b[1;1H\x1b[2JString132\r\n");
}

TEST(IdleWatch, MidnightDuringAWaitDoesNotAbort) {
  TerminalOptions o;
  o.WarnTime = 0;
  o.AbortTime = 100;
  FakeTerminal f(o);
  // The clock runs from 86,349,000 to 86,439,000 but reports the latter as 39,000, since it counts
  // from midnight. The reading drops although 90 seconds passed, which is still under the limit of
  // 100.
  f.clock.Now = 86'399'000 - 50'000;  // 23:58:29
  f.source.Arrive("k", 90'000);       // arrives at 00:00:59
  EXPECT_EQ(f.term->GetKey(false), 'k');
}

TEST(IdleWatch, ChatRestartsTheMeasureShellDoesNot) {
  for (bool chat : {true, false}) {
    TerminalOptions o;
    o.WarnTime = 0;
    o.AbortTime = 10;
    o.Local = true;
    o.ChatKey = chat ? 12 : 0;
    o.DosKey = chat ? 0 : 12;
    FakeTerminal f(o);
    bool held = true;
    // Reports the hot key as held on the first poll and released from then on, so one press opens
    // the tool once.
    f.term->Hooks().ShiftState = [&]() -> std::optional<int> { return std::exchange(held, false) ? 12 : 0; };
    auto away = [&] { f.clock.Now += 20'000; };  // twenty seconds in chat or the shell
    f.term->Hooks().RunChat = away;
    f.term->Hooks().RunShell = away;
    // Chat or shell takes the clock to 20 s and the key comes at 21 s. Measured afresh after chat,
    // the wait is 1 s; after the shell the 20 s count against the limit of 10.
    f.source.Arrive("k", 21'000);
    if (chat) {
      EXPECT_EQ(f.term->GetKey(false), 'k');
    } else {
      EXPECT_THROW(f.term->GetKey(false), Fatal);
    }
  }
}

TEST(GetKey, TimedReadGivesUpAfterEscapeWaitPasses) {
  TerminalOptions o;
  o.EscapeWait = 4;
  FakeTerminal f(o);
  EXPECT_EQ(f.term->GetKey(true), 0);
  // Zero is also the first byte of an extended key, so the return value alone does not show that
  // the read gave up.
  EXPECT_FALSE(f.term->KeyArrived());
  EXPECT_EQ(f.clock.Sleeps, 5);
}

TEST(CheckPauseAbort, Keys) {
  struct Case {
    std::string input;
    bool stop;
    // How many bytes stay queued. Ctrl-S pauses and the next key only ends the pause, so z is used
    // up and q remains. An ordinary key such as x is consumed without stopping.
    int left;
  } cases[] = {{"", false, 0}, {" ", true, 0}, {"x", false, 0}, {"pz", false, 0}, {"\x13zq", false, 1}};
  for (const Case& c : cases) {
    FakeTerminal f;
    f.source.Arrive(c.input);
    EXPECT_EQ(f.term->CheckPauseAbort(), c.stop) << c.input;
    EXPECT_EQ(f.term->Input().Queue().Size(), c.left) << c.input;
  }
}

TEST(InputQueues, StuffedTextComesBeforeNewerInputAndLongTextIsNotCut) {
  FakeTerminal f;
  f.term->Input().StuffInput("xyz");
  f.source.Arrive("n");
  EXPECT_EQ(f.term->Input().ReadInputByte(), 'x');
  EXPECT_EQ(f.term->Input().ReadInputByte(), 'y');
  EXPECT_EQ(f.term->Input().ReadInputByte(), 'z');
  EXPECT_EQ(f.term->Input().ReadInputByte(), 'n');

  // The queue has been read empty above, so `got` can be compared with the macro as a whole.
  std::string macro;
  for (int i = 0; i < 1500; ++i) macro += char('a' + i % 26);
  f.term->Input().StuffInput(macro);
  std::string got;
  while (f.term->Input().KeyAvailable()) got += char(f.term->Input().ReadInputByte());
  EXPECT_EQ(got, macro);
}

TEST(InputQueues, KeyboardHookSeparatesTheOperatorsKeys) {
  TerminalOptions o;
  FakeTerminal f(o, true);
  // Constructing a source makes it the one the clock asks for its next event, in place of
  // f.source. That does no harm here because both sources deliver at once and no read has to
  // sleep.
  fakes::ScriptedSource caller(f.clock, false);
  f.term->Input().AddSource(caller);
  f.term->Input().StuffInput("old");
  f.term->Input().InstallKeyboardHook();
  EXPECT_FALSE(f.term->Input().KeyAvailable());  // installing discards what waited
  f.source.Arrive("L");
  caller.Arrive("C");
  // L was scheduled first, yet the ordinary read returns the caller's C; with the hook in place
  // the local key waits for ReadKeyboardByte.
  EXPECT_EQ(f.term->Input().ReadInputByte(), 'C');
  EXPECT_EQ(f.term->Input().ReadKeyboardByte(), 'L');
  // `caller` is destroyed before the terminal, which must not keep a reference to it.
  f.term->Input().RemoveSource(caller);
}

TEST(SignalHost, KeystrokesByHostKind) {
  struct Case {
    int bbs;
    bool macros;
    int event;
    // With host kind 0 and macros on, events 1, 4 and 6 become a zero byte and a code. Kind 1
    // sends 0x10 and then the event number itself, 17 being 0x11, even with macros off.
    std::string keys;
  } cases[] = {{0, true, 1, std::string("\0\x01", 2)}, {0, true, 4, std::string("\0\x02", 2)},
               {0, true, 6, std::string("\0\x03", 2)}, {0, true, 17, ""},
               {0, false, 1, ""}, {1, false, 17, "\x10\x11"}, {2, true, 1, ""}};
  for (const Case& c : cases) {
    TerminalOptions o;
    o.Bbs = c.bbs;
    o.Macros = c.macros;
    FakeTerminal f(o);
    f.term->SignalHost(c.event);
    std::string got;
    while (f.term->Input().KeyAvailable()) {
      InputByte b = f.term->Input().ReadInput();
      EXPECT_TRUE(b.Local);
      got += char(b.Value);
    }
    EXPECT_EQ(got, c.keys) << c.bbs << " " << c.event;
  }
}

}  // namespace
}  // namespace dv
