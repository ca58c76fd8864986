/*
 * Drives the caller's settings menu as a loop of passes: each pass draws the menu, reads one
 * letter and runs that choice, until Q ends the loop. The choices that need a page of their own
 * draw it through Page, whose returned object keeps a redraw ready while the answer is read. An
 * accepted answer goes into the caller's record, and for most choices into the running editor as
 * well. The next pass draws the menu from the record again, which is how a changed value appears.
 */
#include "dialogues/setup_menu.h"

#include <functional>

#include "common/string_numbers.h"
#include "common/text.h"
#include "common/version.h"
#include "config/key_loader.h"
#include "config/screen_rows.h"
#include "config/setup_choices.h"
#include "session/window_follower.h"
#include "terminal/prompts.h"

namespace dv {

namespace {

// Indexed by the stored reply preference, 0 to 2; the page for it numbers the same entries 1 to 3.
constexpr const char* kReplyModes[] = {"Never", "E-Mail Only", "Always"};
// The literal is cut after each "\x03" because a hex escape takes in every hex digit that follows:
// "\x032" would be the single character 0x32.
constexpr std::string_view kQuitLine = "\x03" "2<\x03" "1Q\x03" "2>\x03" "5uit";

std::string ItemLine(char letter, std::string_view text) {
  return ColourCode('2') + "<" + ColourCode('1') + letter + ColourCode('2') + ">" + ColourCode('5') + " " + std::string(text);
}

// Holds references only, so everything handed to SetupMenu must outlive it. pref_ is the same
// object as to_.Pref: writing through it changes the caller's record directly.
class Setup {
 public:
  Setup(const ScreenParts& screen, const RunConfig& run, const SetupTargets& targets)
      : screen_(screen), run_(run), to_(targets), out_(screen.Out()), pref_(targets.Pref) {}

  // One pass: the menu, a choice and its dialogue; false when Q was chosen.
  bool Pass();

 private:
  void Line(std::string_view text) {
    out_.Write(text);
    out_.NewLine();
  }
  void DrawMenu();
  // Draws a choice's own page under the menu; the page and the menu above
  // it are drawn again at a new window size while the answer is awaited.
  ShownScreen Page(char choice, std::function<void()> draw);
  std::string ItemValue(char item);
  void ChooseLayout();
  void ChooseRows();
  void ChooseEscapeWait();
  void ChooseKeyFile();
  void ChooseReplyMode();

  const ScreenParts& screen_;
  const RunConfig& run_;
  const SetupTargets& to_;
  OutputStream& out_;
  UserRecord& pref_;
};

// Builds the text after the colon of a menu row from the value as stored. Layouts are stored from
// 0 but named from 1, so a stored 2 looks up name 3.
std::string Setup::ItemValue(char item) {
  const WindowView& view = screen_.View;
  switch (item) {
    case 'A': return LayoutName(screen_.GetString(kStringLayoutNames), pref_.PrefLayout + 1);
    case 'B':
      // A stored 0 fixes no height, so the rows now on the screen are added: "0 (25)" on a 25-row
      // screen.
      return Decimal(pref_.PrefRows) + (pref_.PrefRows == 0 ? " (" + Decimal(view.ScreenRows) + ")" : "");
    case 'C': return screen_.GetString(pref_.PrefOverwrite == 0 ? kStringInsertMode : kStringOverwriteMode);
    // The preference counts in hundreds of the ESCTICKS unit, and 0 means the system's own wait.
    // With ESCTICKS at 550 and no preference the row shows 5, as the division drops the rest.
    case 'D': return Decimal(pref_.PrefEscapeWait > 0 ? pref_.PrefEscapeWait : run_.Set.ESCTICKS / 100);
    case 'E': return UpperTrim(to_.BindingsName);
    // A stored value above 2 is shown as the last mode, which keeps the index inside the array.
    case 'F': return kReplyModes[std::min<int>(pref_.PrefReply, 2)];
    default: return pref_.PrefAskTag ? "Yes" : "No";
  }
}

void Setup::DrawMenu() {
  out_.ClearScreen();
  Line(screen_.GetString(kStringSetupTitle) + " " + ColourCode('1') + "Version " + kVersion +
       screen_.GetString(kStringSetupKept));
  out_.NewLine();
  // The letters A to G and the strings after kStringSetupItems run in step, so the order of those
  // strings must match the cases in ItemValue and Pass.
  for (int i = 1; i <= 7; ++i) {
    char item = char('A' + i - 1);
    Line(ItemLine(item, screen_.Strings.GetStringPadded(StringNumber(kStringSetupItems + i), 25)) +
         " " + ColourCode('3') + ": " + ColourCode('1') + ItemValue(item));
  }
  Line(kQuitLine);
  out_.NewLine();
  out_.Write(ColourCode('2') + "Choice > ");
}

// A sub-menu's answer: one of `keys`, or Q; Esc and Enter leave it as Q does.
char SubMenuChoice(Terminal& t, const std::string& keys) {
  char key = char(ReadChoiceEcho(t, KeySet(keys + "Q\x1b\r")));
  return key == '\x1b' || key == '\r' ? 'Q' : key;
}

void Setup::ChooseLayout() {
  ShownScreen shown = Page('A', [this] {
    out_.NewLine();
    for (int i = 1; i <= 5; ++i)
      Line(ItemLine(char('A' + i - 1), LayoutName(screen_.GetString(kStringLayoutNames), i)));
    Line(kQuitLine);
    out_.NewLine();
    out_.Write(ColourCode('2') + "Choice > [ABCDEQ] ");
  });
  char key = SubMenuChoice(screen_.T(), "ABCDE");
  if (key == 'Q') return;
  screen_.View.SetLayout(key - 'A');
  // Taken back from the view instead of from the key, so the record holds the layout the view
  // ended up with.
  pref_.PrefLayout = std::uint8_t(screen_.View.ScreenLayout);
}

void Setup::ChooseRows() {
  // A reference, not a copy: a page drawn again after a resize prints the row count of that
  // moment.
  const WindowView& view = screen_.View;
  ShownScreen shown = Page('B', [this, &view] {
    out_.NewLine();
    Line(screen_.GetString(kStringScreenRowsNow) + " " + ColourCode('1') + Decimal(view.ScreenRows) + ColourCode('5') +
         " rows high.");
    out_.Write(screen_.GetString(kStringAskScreenRows) + "  [" + Decimal(view.ScreenRows) + "] ");
  });
  std::string typed;
  ReadLine(screen_.T(), typed, 2);
  pref_.PrefRows = std::uint8_t(RowsAnswer(typed, pref_.PrefRows));
  // Comes after the preference is stored, because the fit works from the new value.
  FitScreenToWindow(screen_.T(), screen_.View, pref_.PrefRows, run_.RowsAsked);
}

void Setup::ChooseEscapeWait() {
  const int systemWait = run_.Set.ESCTICKS;
  ShownScreen shown = Page('D', [this, systemWait] {
    out_.NewLine();
    for (int n = 0; n < 4; ++n) Line(screen_.GetString(kStringEscapeWaitHelp + n));
    Line(screen_.GetString(kStringSystemEscapeWait) + " " + Decimal(systemWait / 100) + ".");
    out_.NewLine();
    out_.Write(screen_.GetString(kStringNewEscapeWait) + " ");
  });
  std::string typed;
  ReadLine(screen_.T(), typed, 3);
  std::optional<int> wait = EscapeWaitAnswer(typed);
  // Without a usable answer both the record and the terminal keep their present wait.
  if (!wait) return;
  pref_.PrefEscapeWait = std::uint8_t(*wait);
  // An answer of 0 is stored as 0 but gives the terminal the system's wait; an answer of 3 gives
  // it 300.
  screen_.T().SetEscapeWait(*wait == 0 ? systemWait : *wait * 100);
}

void Setup::ChooseKeyFile() {
  std::vector<OfferedKeyFile> files =
      OfferedKeyFiles(to_.Config.CompiledDir(), run_.Door.SecurityLevel, run_.Set.LOCAL);
  std::string keys;
  // keys[i] is the key for files[i]. The list ends at the last file or when the keys run out, so a
  // file without a key is neither listed nor selectable.
  for (std::size_t i = 0; i < files.size() && OfferedFileKey(int(i) + 1) != 0; ++i) keys += OfferedFileKey(int(i) + 1);
  ShownScreen shown = Page('E', [this, &files, &keys] {
    out_.NewLine();
    Line(screen_.GetString(kStringKeyFilesOffered));
    for (std::size_t i = 0; i < keys.size(); ++i)
      Line(ColourCode('1') + keys[i] + ". " + ColourCode('2') + PadOrCut(files[i].Name, 8) + ColourCode('3') +
           " - " + ColourCode('1') + files[i].Description);
    out_.Write(ColourCode('2') + "Choice > [" + keys + "Q] " + ColourCode('1'));
  });
  char key = SubMenuChoice(screen_.T(), keys);
  // The position of the key in keys is also the index of its file.
  std::size_t chosen = keys.find(key);
  if (key == 'Q' || chosen == std::string::npos) return;
  pref_.PrefKeyFile = files[chosen].Name;
  to_.BindingsName = pref_.PrefKeyFile;
  // Reads the bindings by the name set just above, so the name has to change first.
  LoadKeyBindings(to_.Config, to_.BindingsName, to_.Keys);
}

void Setup::ChooseReplyMode() {
  ShownScreen shown = Page('F', [this] {
    out_.NewLine();
    for (int n = 0; n < 4; ++n) Line(screen_.GetString(kStringReplyRequestsHelp + n));
    for (int i = 1; i <= 3; ++i)
      Line(ColourCode('1') + Decimal(i) + ColourCode('3') + ". " + ColourCode('5') + kReplyModes[i - 1]);
    out_.NewLine();
    Line(screen_.GetString(kStringReplyChoiceNow) + " " + Decimal(pref_.PrefReply + 1));
    out_.Write(ColourCode('2') + "Choice [123Q] ");
  });
  char key = SubMenuChoice(screen_.T(), "123");
  // Keys 1 to 3 are stored as 0 to 2.
  if (key != 'Q') pref_.PrefReply = std::uint8_t(key - '1');
}

// Draws the page at once, then moves draw into the redraw callback so that it outlives this call.
// The caller must hold the result until its answer is read, and whatever draw captures by
// reference must be declared before that result.
ShownScreen Setup::Page(char choice, std::function<void()> draw) {
  draw();
  return ShownScreen(screen_.T(), [this, choice, draw = std::move(draw)] {
    DrawMenu();
    // Repeats the echoed letter and the line break that Pass sent, so the page follows the menu as
    // it did at first.
    out_.Write(choice);
    out_.NewLine();
    draw();
  });
}

bool Setup::Pass() {
  DrawMenu();
  char choice = 0;
  {
    // The block ends this redraw before a choice's page sets up its own, which draws the page as
    // well as the menu.
    ShownScreen onResize(screen_.T(), [this] { DrawMenu(); });
    choice = char(ReadChoiceEcho(screen_.T(), KeySet("ABCDEFGQ")));
  }
  out_.NewLine();
  switch (choice) {
    case 'A': ChooseLayout(); break;
    case 'B': ChooseRows(); break;
    case 'C': {
      // 0 stands for insert mode. The record, the buffer and, with CURSOR set, the cursor's shape
      // change together.
      pref_.PrefOverwrite = pref_.PrefOverwrite == 0 ? 1 : 0;
      screen_.B().InsertMode = pref_.PrefOverwrite == 0;
      if (run_.Set.CURSOR)
        to_.Host.CursorShape(screen_.B().InsertMode ? CursorKind::Underline : CursorKind::Block);
      break;
    }
    case 'D': ChooseEscapeWait(); break;
    case 'E': ChooseKeyFile(); break;
    case 'F': ChooseReplyMode(); break;
    case 'G': pref_.PrefAskTag = pref_.PrefAskTag ? 0 : 1; break;
    // Q is the one accepted key without a case of its own.
    default: return false;
  }
  return true;
}

}  // namespace

void SetupMenu(const ScreenParts& screen, const RunConfig& run, const SetupTargets& targets) {
  Setup setup(screen, run, targets);
  while (setup.Pass()) {
  }
}

}  // namespace dv
