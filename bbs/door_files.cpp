#include "bbs/door_files.h"

#include "bbs/drop_lines.h"
#include "platform/files.h"

namespace dv {

// Unix hosts write these names in small letters; the search ignores case.
std::optional<DropLines> FindDropFile(const DropFileDirs& dirs, const std::string& name) {
  auto lines = ReadTextFile(dirs.Current + name);
  if (!lines) lines = ReadTextFile(dirs.Home + name);
  return lines;
}

namespace {

std::string NeedsAnsi(const std::string& file) {
  return file + " says the caller's terminal has no ANSI; the editor needs an ANSI terminal.";
}

constexpr std::size_t kDoor32Lines = 11;
constexpr std::size_t kDoor32EmulationLine = 10;

std::string CutShort(const std::string& file, std::size_t lines, std::size_t written) {
  std::string text = file + " ends after " + Decimal(long(lines));
  text += lines == 1 ? " line; it should have " : " lines; it should have ";
  text += Decimal(long(written));
  text += ".";
  return text;
}

}  // namespace

void MakeOperator(DoorInfo& d) {
  d.UserNumber = 1;
  d.UserAlias.clear();
  d.UserRealName.clear();
  d.SecurityLevel = 255;
}

// 1 comm type (0 local, 1 serial, 2 telnet), 2 the handle, 3 baud, 4 the
// host's name, 5 the record number, 6 real name, 7 alias, 8 level, 9 minutes
// left, 10 emulation (0 ASCII, 1 ANSI, 2 Avatar, 3 RIP, 4 more), 11 node.
DoorFileReading ReadDoor32Sys(const DropFileDirs& dirs, bool localIsOperator) {
  const std::string file = "DOOR32.SYS";
  DoorFileReading r;
  auto lines = FindDropFile(dirs, file);
  if (!lines) return r;
  DoorInfo d = CallerFrom(*lines, {.Number = 5, .Alias = 7, .Name = 6, .Level = 8});
  switch (long comm = DropNumber(*lines, 1)) {
    case 0:
      d.LocalLogon = true;
      r.Line.Kind = DropFileLine::Where::Console;
      break;
    case 1:
    case 2:
      r.Line = {DropFileLine::Where::Descriptor, Trim(DropLine(*lines, 2)), comm == 2, file};
      break;
    default:
      r.Refusal = file + " names comm type " + Decimal(comm) + "; the editor knows 0, 1 and 2.";
  }
  if (DropNumber(*lines, 10) == 0) r.Refusal = NeedsAnsi(file);
  // A file that stops before the emulation line is damaged or half written:
  // say so, rather than blaming a terminal without ANSI.
  if (lines->size() < kDoor32EmulationLine) r.Refusal = CutShort(file, lines->size(), kDoor32Lines);
  if (d.LocalLogon && localIsOperator) MakeOperator(d);
  r.Door = d;
  return r;
}

// Of the 31 or 52 lines: 1 the port ("COM0:" for a local logon), 10 full
// name, 15 level, 19 minutes left, 20 "GR" (ANSI) or "NG", 21 page length,
// 26 the record number, 36 alias (52-line files only).
DoorFileReading ReadDoorSys(const DropFileDirs& dirs, bool localIsOperator) {
  const std::string file = "DOOR.SYS";
  DoorFileReading r;
  auto lines = FindDropFile(dirs, file);
  if (!lines) return r;
  DoorInfo d = CallerFrom(*lines, {.Number = 26, .Alias = 36, .Name = 10, .Level = 15});
  d.LocalLogon = UpperTrim(Trim(DropLine(*lines, 1))) == "COM0:";
  if (UpperTrim(Trim(DropLine(*lines, 20))) == "NG") r.Refusal = NeedsAnsi(file);
  if (d.LocalLogon && localIsOperator) MakeOperator(d);
  r.Door = d;
  return r;
}

namespace {

// 1 from, 2 to, 3 subject, 4 number replied to, 5 area name, 6 private
// ("YES" or "NO"), 7 a tag line file (not used).
void FillMessage(const DropLines& lines, DoorInfo& d) {
  d.MessageTitle = Cut(DropLine(lines, 3), kHeaderTextCapacity);
  const std::string to = DropLine(lines, 2), area = DropLine(lines, 5);
  d.MessageDestination = Cut(area.empty() ? to : to.empty() ? area : to + ", " + area, kHeaderTextCapacity);
}

}  // namespace

DoorFileReading ReadMsgInfAlone(const DropFileDirs& dirs) {
  DoorFileReading r;
  auto lines = FindDropFile(dirs, "MSGINF");
  if (!lines) return r;
  DoorInfo d;
  d.UserRealName = Cut(DropLine(*lines, 1), kRealNameCapacity);
  d.UserAlias = Cut(DropLine(*lines, 1), kAliasCapacity);
  FillMessage(*lines, d);
  r.Door = d;
  return r;
}

void TakeMessageFromMsgInf(const DropFileDirs& dirs, DoorInfo& door) {
  if (auto lines = FindDropFile(dirs, "MSGINF")) FillMessage(*lines, door);
}

}  // namespace dv
