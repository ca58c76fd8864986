#include "bbs/drop_file.h"

#include <cstring>

#include "common/fatal.h"
#include "common/text.h"
#include "platform/files.h"
#include "records/user_index.h"

namespace dv {

namespace {
using Lines = std::vector<std::string>;

std::string Line(const Lines& lines, std::size_t n) {
  return n <= lines.size() ? lines[n - 1] : std::string();
}

// A number line of a drop file. A blank line reads as 0 instead of passing on
// to the next line, so one empty value cannot shift every field after it.
long Number(const Lines& lines, std::size_t n) { return LeadingNumber(Line(lines, n)); }

// The 16-bit fields take the low bits, as the record files store them.
std::uint16_t Low16(long v) { return std::uint16_t(static_cast<unsigned long>(v) & 0xffff); }

// Levels beyond the byte's range mean "at least" or "none", not some other level.
std::uint8_t Level(long v) { return std::uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); }

std::string MissingAdvice(const std::string& settingsFile) {
  return "Edit " + settingsFile + ".DEF" + " to make DARIVidi look for something else.";
}

std::optional<DoorInfo> FromChainTxt(const DropFileOptions& o) {
  auto lines = ReadTextFile(o.CurrentDir + "CHAIN.TXT");
  if (!lines) lines = ReadTextFile(o.HomeDir + "CHAIN.TXT");
  if (!lines) return std::nullopt;
  DoorInfo d;
  d.UserNumber = Low16(Number(*lines, 1));
  d.UserAlias = Cut(Line(*lines, 2), kAliasCapacity);
  d.UserRealName = Cut(Line(*lines, 3), kRealNameCapacity);
  d.SecurityLevel = Level(Number(*lines, 11));
  d.LocalLogon = Number(*lines, 15) == 1;
  if (d.LocalLogon && o.LOCAL) {  // the operator at the console
    d.UserNumber = 1;
    d.UserAlias.clear();
    d.UserRealName.clear();
    d.SecurityLevel = 255;
  }
  return d;
}

std::optional<DoorInfo> FromEditorInf(const DropFileOptions& o) {
  auto lines = ReadTextFile(o.CurrentDir + "EDITOR.INF");
  if (!lines) return std::nullopt;
  DoorInfo d;
  d.MessageTitle = Cut(Line(*lines, 1), kHeaderTextCapacity);
  d.MessageDestination = Cut(Line(*lines, 2), kHeaderTextCapacity);
  d.UserNumber = Low16(Number(*lines, 3));
  d.UserAlias = Cut(Line(*lines, 4), kAliasCapacity);
  d.UserRealName = Cut(Line(*lines, 5), kRealNameCapacity);
  d.SecurityLevel = Level(Number(*lines, 6));
  d.EditorFlags = Low16(Number(*lines, 7));  // optional: a six-line file leaves 0
  d.TitleChangeAllowed = true;
  return d;
}

// "Blue Fox #12" is the alias "Blue Fox" of user 12: the alias ends before the
// character in front of the first "#". The whole switch value is parsed before
// the alias is cut to its field, so a long handle keeps its number.
DoorInfo FromSwitches(const DropFileOptions& o) {
  DoorInfo d;
  std::string alias = FindQuotedSwitch(o.Args, "H");
  auto hash = alias.find('#');
  if (hash == std::string::npos) {
    d.UserNumber = Low16(LeadingNumber(alias));
  } else {
    d.UserNumber = Low16(LeadingNumber(std::string_view(alias).substr(hash + 1)));
    if (hash > 0) alias.erase(hash - 1);
  }
  d.UserAlias = Cut(alias, kAliasCapacity);
  d.UserRealName = Cut(FindQuotedSwitch(o.Args, "N"), kRealNameCapacity);
  return d;
}

DoorInfo WithoutDropFile(const DropFileOptions& o) {
  DoorInfo d;
  d.MessageTitle = Cut(o.MessageFileName, kHeaderTextCapacity);
  d.MessageDestination = Cut(o.HomeDir, kHeaderTextCapacity);
  d.UserNumber = 1;
  d.SecurityLevel = 1;
  return d;
}
}  // namespace

DoorInfoReading ReadDoorInfo(const DropFileOptions& o) {
  switch (o.SETUP) {
    case 0:
      return {WithoutDropFile(o), {}};
    case 1:
      if (auto d = FromChainTxt(o)) return {d, {}};
      return {std::nullopt, {"Could not find CHAIN.TXT", MissingAdvice(o.SettingsName)}};
    case 2:
      if (auto d = FromEditorInf(o)) return {d, {}};
      return {std::nullopt,
              {"Could not find EDITOR.INF.", MissingAdvice(o.ConfigDirectory + o.SettingsName)}};
    case 3:
      return {FromSwitches(o), {}};
    default:
      return {DoorInfo{}, {}};
  }
}

DropFileResult ReadDropFile(const DropFileOptions& o) {
  DoorInfoReading reading = ReadDoorInfo(o);
  // Nothing was edited, so the host must not take the message: exit code 1.
  if (!reading.Door) throw Fatal{reading.MissingLines[0] + "\r\n" + reading.MissingLines[1], 1};
  DropFileResult result{*reading.Door, {}};
  DoorInfo& d = result.Door;
  if (o.SETUP == 0) {
    result.Caller = ReadFirstUserRecord(o.HomeDir);
  } else if (o.SETUP > 0) {
    if (d.UserNumber == 0) d.UserNumber = NameNumber(d.UserRealName);
    RecordFileStatus st = FindUserRecord(o.HomeDir, d.UserRealName, d.UserNumber, result.Caller, o.UserLock);
    result.RecordBusy = st.Busy();
    if (!st.Ok() && !st.Busy()) throw Fatal{st.Path + ": " + std::strerror(st.Errno), 1};
  }
  return result;
}

}  // namespace dv
