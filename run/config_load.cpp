#include "run/config_load.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "bbs/drop_file.h"
#include "bbs/screen_header.h"
#include "common/fatal.h"
#include "common/text.h"
#include "config/compile_all.h"
#include "config/key_loader.h"
#include "config/screen_rows.h"
#include "config/settings_compiler.h"
#include "platform/console.h"
#include "platform/files.h"
#include "run/editor_session.h"
#include "save/message_save.h"
#include "terminal/caller_device.h"
#include "terminal/caller_line_watch.h"
#include "terminal/colour.h"
#include "terminal/local_keyboard.h"

namespace dv {

namespace {

long Positional(const std::vector<std::string>& p, std::size_t i) {
  return i < p.size() ? LeadingNumber(p[i]) : 0;
}

TerminalOptions TerminalOptionsOf(const Editor& ed, int escapeWait, int rows) {
  const Settings& s = ed.Set;
  TerminalOptions o;
  o.ScreenRows = rows;
  o.DirectVideo = s.DIRECTVIDEO;
  o.ColourDisplay = s.MONO == 0;
  if (!o.ColourDisplay) o.Colours = MonochromeColourMap(o.Colours);
  o.PassColourCodes = s.BBS == 1;
  o.Local = s.LOCAL;
  o.Bbs = s.BBS;
  o.Macros = s.DARIVIDIMACROS;
  o.Mouse = s.MOUSE;
  o.EscapeWait = escapeWait;
  o.WarnTime = s.WARNTIME;
  o.AbortTime = s.ABORTTIME;
  o.ChatKey = s.CHATKEY;
  o.DosKey = s.DOSKEY;
  if (const char* keys = std::getenv("DARIVIDI_HOSTKEYS")) o.HostKeysPath = keys;
  o.Telnet = TelnetRequested();
  return o;
}

// A caller on a device of their own: COMPORT above 0, not with DIRECTVIDEO
// (the local console only) nor "/B:0" (the caller is local this time).
bool CallerOnOwnLine(const Editor& ed) {
  return ed.Set.COMPORT > 0 && !ed.Set.DIRECTVIDEO && FindSwitch(ed.Args, "B") != "0";
}

// The caller's device. One that cannot be opened ends the run before
// anything of the message is touched.
std::unique_ptr<CallerLine> OpenCallerLine(Editor& ed) {
  if (!CallerOnOwnLine(ed)) return nullptr;
  OpenedLine opened = OpenCallerDevice(CallerDeviceRequestFromEnvironment(ed.Set.COMPORT, ed.Set.FOSSIL));
  if (!opened.Line) ConfigFatal(opened.Error, 1);
  return std::move(opened.Line);
}

}  // namespace

int LineWidthFrom(long parameter) {
  // A negative width is no width at all: the full width, like 0.
  return (parameter > 79 || parameter <= 0) ? 79 : int(parameter);
}

int RowsAskedFrom(long parameter) { return RoundScreenRows(int(static_cast<unsigned long>(parameter) & 0xFF)); }

int MaxLinesFrom(long parameter) {
  if (parameter == kMaxLinesLimit) return kMaxLinesLimit;
  return (parameter > kMaxLinesLimit || parameter <= 0) ? 3999 : int(parameter);
}

int LinesBySecurity(int maxLines, int securityLevel, const std::array<std::int16_t, 11>& lines) {
  int k = std::clamp(securityLevel / 10, 1, 11);
  int entry = lines[std::size_t(k - 1)];
  if (entry > 0) return std::min<int>(entry, kMaxLinesLimit);
  if (entry < 0) return kMaxLinesLimit;
  return maxLines;
}

namespace {

// Steps up to the drop file: the settings and key-binding names, the settings,
// the message file name, the caller and the caller's record. `watch` is kept
// until the caller's line is open.
void LoadSettingsAndCaller(Editor& ed, const std::vector<std::string>& params,
                           std::optional<CallerLineWatch>& watch) {
  if (std::string set = FindSwitch(ed.Args, "SET"); !set.empty()) ed.SettingsName = DosPath(set);
  if (std::string key = FindSwitch(ed.Args, "KEY"); !key.empty()) ed.BindingsName = DosPath(key);
  ed.Set = LoadSettings(ed.Config(), ed.SettingsName);
  ed.Form = HostFormOf(ed.Set.BBS);
  if (!ed.Set.DICTDIR.empty()) ed.DictDir = DosPath(ed.Set.DICTDIR);
  ed.MessageFileName = params.empty() ? std::string() : DosPath(params[0]);

  DropFileOptions drop;
  drop.SETUP = ed.Set.SETUP;
  drop.LOCAL = ed.Set.LOCAL;
  drop.SettingsName = ed.SettingsName;
  drop.ConfigDirectory = ed.ConfigDirectory;
  drop.HomeDir = ed.HomeDir;
  drop.MessageFileName = ed.MessageFileName;
  drop.Args = ed.Args;
  // The caller's line is not open yet: a caller who hangs up meanwhile (on
  // their own line, or on the standard streams) ends the run as always. The
  // operator's console beside a caller's line ends nothing.
  std::optional<CallerDeviceRequest> device;
  if (CallerOnOwnLine(ed)) device = CallerDeviceRequestFromEnvironment(ed.Set.COMPORT, ed.Set.FOSSIL);
  watch.emplace(std::move(device));
  drop.UserLock = {kUserLockWaitMs, [&watch] {
                     if (watch->HungUp()) throw Fatal{"", 1};
                   }};
  DropFileResult dropped = ReadDropFile(drop);
  ed.Door = std::move(dropped.Door);
  ed.Caller = std::move(dropped.Caller);
  if (dropped.RecordBusy) ed.LocalNotice = kRecordBusyNotice;
  if (ed.Set.SETUP == 1 || ed.Set.SETUP == 3) HeaderFromScreenRows(ed.Set.BBS, ed.StartScreen, ed.Door);
  if (ed.Set.RESULT == 2) ed.Door.TitleChangeAllowed = true;
}

// The message file actually edited, whether it existed, and the line limit.
int SettleMessageFile(Editor& ed, long lineParameter) {
  // Host kind 2 always hands over MSGTMP, whatever parameter 1 says. Whether
  // the message "existed" (no tag lines again, an emptied message erases it)
  // is asked of the file that is loaded and saved, MSGTMP itself: asking it
  // of parameter 1 would add the tag lines a second time to a re-edited
  // MSGTMP and keep its old text when the caller empties it.
  if (ed.Set.BBS == 2) ed.MessageFileName = "MSGTMP";
  ed.MessageFileExisted = MessageFileExistedAtStart(ed.MessageFileName);
  if (ed.MessageFileName.empty()) ConfigFatal(ed.GetString(131), 1);
  return LinesBySecurity(MaxLinesFrom(lineParameter), ed.Door.SecurityLevel, ed.Set.LINES);
}

void MakeBuffer(Editor& ed, int maxLines, int lineWidth, int rows) {
  const UserRecord& pref = ed.Caller.Record;
  ed.Buf = std::make_unique<MessageBuffer>(maxLines);
  MessageBuffer& b = *ed.Buf;
  b.LineWidth = lineWidth;
  SetScreenRows(*ed.Term, ed.View, rows);
  ed.View.SetLayout(pref.PrefLayout <= 4 ? pref.PrefLayout : 0);
  b.InsertMode = pref.PrefOverwrite == 0;
  if (ed.Set.TABSTOP != 0) b.TabWidth = ed.Set.TABSTOP;
}

}  // namespace

bool ConfigLoad(Editor& ed) {
  if (IsCompileAllRequest(ed.Args)) {
    ed.ExitCode = RunCompileAll(ed.ConfigDirectory, ed.Strings, ReadLocalKey, ed.BootConsole);
    return false;
  }
  ed.Strings.RequireEveryString();
  std::srand(unsigned(std::time(nullptr)));
  if (const char* snapshot = std::getenv("DARIVIDI_SCREEN")) ed.StartScreen = ReadScreenRows(snapshot);

  std::vector<std::string> params = Positionals(ed.Args, {"H", "N"});
  std::optional<CallerLineWatch> watch;
  LoadSettingsAndCaller(ed, params, watch);
  const UserRecord& pref = ed.Caller.Record;
  int escapeWait = pref.PrefEscapeWait > 0 ? pref.PrefEscapeWait * 100 : ed.Set.ESCTICKS;
  if (escapeWait < 0 || escapeWait > kMaxEscapeWait) {
    escapeWait = std::clamp(escapeWait, 0, kMaxEscapeWait);
    // Shown once the screen is up (a notice printed now would be drawn over);
    // a busy record's notice, set first, goes first and is repeated at the end.
    if (ed.LocalNotice.empty())
      ed.LocalNotice = "The escape wait is out of range; " + Decimal(escapeWait) + " ms is used.";
  }
  if (!pref.PrefKeyFile.empty()) ed.BindingsName = pref.PrefKeyFile;
  LoadKeyBindings(ed.Config(), ed.BindingsName, ed.Keys);

  // "/B:0": the caller is not on the serial line this time.
  if (ed.Set.COMPORT > 0 && FindSwitch(ed.Args, "B") == "0") ed.Set.COMPORT = 0;
  TerminalIo io;
  io.callerLine = OpenCallerLine(ed);

  int lineWidth = LineWidthFrom(Positional(params, 1));
  // A caller on a line of their own has a window of their own: only the
  // line can tell its size.
  std::optional<int> windowRows = !io.callerLine && IsTerminal(1) ? WindowRows(1) : std::nullopt;
  ed.RowsAsked = RowsAskedFrom(Positional(params, 2));
  int asked = pref.PrefRows > 0 ? pref.PrefRows : ed.RowsAsked;
  int rows = ScreenRowsIn(asked, windowRows);
  bool rowsAsked = asked > 0;
  int maxLines = SettleMessageFile(ed, Positional(params, 3));

  // MONO 3 asks the video mode, and the video mode here is a colour one.
  if (ed.Set.MONO == 3) ed.Set.MONO = 0;

  ed.Term = std::make_unique<Terminal>(TerminalOptionsOf(ed, escapeWait, rows),
                                       [&ed](int n) { return ed.GetString(n); }, TerminalHooks{},
                                       std::move(io));
  ed.Term->EnterRawMode();
  if (std::optional<int> callerRows = ed.Term->StartCallerLine(!rowsAsked)) {
    rows = ScreenRowsIn(asked, callerRows);
    ed.Term->SetScreenRows(rows);
  }
  ed.Term->SetKeyTable(&ed.Keys);
  MakeBuffer(ed, maxLines, lineWidth, rows);

  StartSession(ed);
  if (ed.Set.MOUSE && ed.Term->Options().LocalOnlyActive()) ed.Term->StartMouse();
  if (ed.Set.BBS == 2) ed.Out().SetColour('1');
  return true;
}

}  // namespace dv
