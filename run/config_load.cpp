#include "run/config_load.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "bbs/drop_file.h"
#include "bbs/screen_header.h"
#include "common/fatal.h"
#include "common/string_numbers.h"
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

TerminalOptions TerminalOptionsOf(const RunConfig& run, int escapeWait, int rows) {
  const Settings& s = run.Set;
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
  // With KEYBOARD off requests are not passed to the host: they come back
  // to the editor as local keys only.
  if (const char* keys = std::getenv(kHostKeysVariable); keys && s.KEYBOARD) o.HostKeysPath = keys;
  o.Telnet = TelnetRequested();
  o.Abilities = AbilitySettingOf(s.TERMINAL);
  if (const char* term = std::getenv("TERM")) o.TermName = term;
  return o;
}

bool ConsoleShowsColour() {
  const char* term = std::getenv("TERM");
  const char* noColour = std::getenv("NO_COLOR");
  return ShowsColour(term ? term : "", noColour && *noColour);
}

// The caller's device for this call: the descriptor DOOR32.SYS names, or
// none when it says the caller is at the console; else, with COMPORT above
// 0, the device the settings name. Never with DIRECTVIDEO (the local console
// only), nor the settings' device with "/B:0" (the caller is local this time).
std::optional<CallerDeviceRequest> CallerDeviceFor(const RunConfig& run, const DropFileLine& line) {
  if (run.Set.DIRECTVIDEO) return std::nullopt;
  switch (line.Kind) {
    case DropFileLine::Where::Console:
      return std::nullopt;
    case DropFileLine::Where::Descriptor: {
      CallerDeviceRequest r = CallerDeviceRequestFromEnvironment(0, true);
      r.FdText = line.Handle;
      r.Telnet = line.Telnet;
      r.NamedBy = line.DropFile;
      return r;
    }
    case DropFileLine::Where::AsSettingsSay:
      break;
  }
  if (run.Set.COMPORT == 0 || FindSwitch(run.Args, "B") == "0") return std::nullopt;
  return CallerDeviceRequestFromEnvironment(run.Set.COMPORT, run.Set.FOSSIL);
}

// The caller's device. One that cannot be opened ends the run before
// anything of the message is touched.
std::unique_ptr<CallerLine> OpenCallerLine(const std::optional<CallerDeviceRequest>& device) {
  if (!device) return nullptr;
  OpenedLine opened = OpenCallerDevice(*device);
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
// the message file name, the caller, the caller's device and the caller's
// record. `watch` is kept until the caller's line is open.
void LoadSettingsAndCaller(RunConfig& run, Editor& ed, const std::vector<std::string>& params,
                           std::optional<CallerDeviceRequest>& device, std::optional<CallerLineWatch>& watch) {
  if (std::string set = FindSwitch(run.Args, "SET"); !set.empty()) run.SettingsName = DosPath(set);
  if (std::string key = FindSwitch(run.Args, "KEY"); !key.empty()) ed.BindingsName = DosPath(key);
  run.Set = LoadSettings(ed.Config(), run.SettingsName);
  run.Form = HostFormOf(run.Set.BBS);
  if (!run.Set.DICTDIR.empty()) run.DictDir = run.WordListDir = DosPath(run.Set.DICTDIR);
  run.MessageFileName = params.empty() ? std::string() : DosPath(params[0]);

  DropFileOptions drop;
  drop.SETUP = run.Set.SETUP;
  drop.LOCAL = run.Set.LOCAL;
  drop.SettingsName = run.SettingsName;
  drop.ConfigDirectory = run.ConfigDirectory;
  drop.HomeDir = run.HomeDir;
  drop.StateDir = run.StateDir;
  drop.MessageFileName = run.MessageFileName;
  drop.Args = run.Args;
  // The caller's line is not open yet: a caller who hangs up meanwhile (on
  // their own line, or on the standard streams) ends the run as always. The
  // operator's console beside a caller's line ends nothing.
  DoorInfoReading reading = ReadDoorInfo(drop);
  device = CallerDeviceFor(run, reading.Line);
  DoorInfo door = RequireDoorInfo(std::move(reading));
  watch.emplace(device);
  drop.UserLock = {kUserLockWaitMs, [&watch] {
                     if (watch->HungUp()) throw Fatal{"", 1};
                   }};
  DropFileResult dropped = FindCallerRecord(drop, std::move(door));
  run.Door = std::move(dropped.Door);
  ed.Caller = std::move(dropped.Caller);
  if (dropped.RecordBusy) run.LocalNotice = kRecordBusyNotice;
  if (run.Set.SETUP == 1 || run.Set.SETUP == 3) HeaderFromScreenRows(run.Set.BBS, run.StartScreen, run.Door);
  if (run.Set.RESULT == 2) run.Door.TitleChangeAllowed = true;
}

// The message file actually edited, whether it existed, and the line limit.
int SettleMessageFile(RunConfig& run, Editor& ed, long lineParameter) {
  // Host kind 2 always hands over MSGTMP, whatever parameter 1 says. Whether
  // the message "existed" (no tag lines again, an emptied message erases it)
  // is asked of the file that is loaded and saved, MSGTMP itself: asking it
  // of parameter 1 would add the tag lines a second time to a re-edited
  // MSGTMP and keep its old text when the caller empties it.
  if (run.Set.BBS == 2) run.MessageFileName = "MSGTMP";
  run.MessageFileExisted = MessageFileExistedAtStart(run.MessageFileName);
  if (run.MessageFileName.empty()) ConfigFatal(ed.GetString(kStringNoMessageFile), 1);
  return LinesBySecurity(MaxLinesFrom(lineParameter), run.Door.SecurityLevel, run.Set.LINES);
}

}  // namespace

bool ConfigLoad(RunConfig& run, Editor& ed) {
  if (IsCompileAllRequest(run.Args)) {
    ed.Outcome.ExitCode =
        RunCompileAll(run.ConfigDirectory, run.CompiledDirectory, ed.Strings, ReadLocalKey, ed.BootConsole);
    return false;
  }
  ed.Strings.RequireEveryString();
  std::srand(unsigned(std::time(nullptr)));
  if (const char* snapshot = std::getenv("DARIVIDI_SCREEN")) run.StartScreen = ReadScreenRows(snapshot);

  std::vector<std::string> params = Positionals(run.Args, {"H", "N"});
  std::optional<CallerDeviceRequest> device;
  std::optional<CallerLineWatch> watch;
  LoadSettingsAndCaller(run, ed, params, device, watch);
  const UserRecord& pref = ed.Caller.Record;
  int escapeWait = pref.PrefEscapeWait > 0 ? pref.PrefEscapeWait * 100 : run.Set.ESCTICKS;
  if (escapeWait < 0 || escapeWait > kMaxEscapeWait) {
    escapeWait = std::clamp(escapeWait, 0, kMaxEscapeWait);
    // Shown once the screen is up (a notice printed now would be drawn over);
    // a busy record's notice, set first, goes first and is repeated at the end.
    if (run.LocalNotice.empty())
      run.LocalNotice = "The escape wait is out of range; " + Decimal(escapeWait) + " ms is used.";
  }
  if (!pref.PrefKeyFile.empty()) ed.BindingsName = pref.PrefKeyFile;
  LoadKeyBindings(ed.Config(), ed.BindingsName, ed.Keys);

  TerminalIo io;
  io.callerLine = OpenCallerLine(device);

  int lineWidth = LineWidthFrom(Positional(params, 1));
  // A caller on a line of their own has a window of their own: only the
  // line can tell its size.
  std::optional<int> windowRows = !io.callerLine && IsTerminal(1) ? WindowRows(1) : std::nullopt;
  run.RowsAsked = RowsAskedFrom(Positional(params, 2));
  int asked = pref.PrefRows > 0 ? pref.PrefRows : run.RowsAsked;
  int rows = ScreenRowsIn(asked, windowRows);
  bool rowsAsked = asked > 0;
  int maxLines = SettleMessageFile(run, ed, Positional(params, 3));

  // MONO 3 asks the console's terminal whether it shows colours.
  if (run.Set.MONO == 3) run.Set.MONO = ConsoleShowsColour() ? 0 : 1;

  auto term = std::make_unique<Terminal>(TerminalOptionsOf(run, escapeWait, rows),
                                         [&ed](int n) { return ed.GetString(n); }, TerminalHooks{},
                                         std::move(io));
  term->EnterRawMode();
  if (std::optional<int> callerRows = term->StartCallerLine(!rowsAsked)) {
    rows = ScreenRowsIn(asked, callerRows);
    term->SetScreenRows(rows);
  }
  StartSession(ed, std::move(term), {maxLines, lineWidth, rows});
  if (run.Set.MOUSE && ed.Term->Options().LocalOnlyActive()) ed.Term->StartMouse();
  if (run.Set.BBS == 2) ed.Out().SetColour('1');
  return true;
}

}  // namespace dv
