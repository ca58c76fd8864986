/*
 * Finds out who is calling and which message is being edited from the source SETUP names, then
 * looks up that caller's record. ReadDropFile runs the stages in order: ReadDoorInfo picks a
 * reader, RequireDoorInfo turns a reading without a Door into a Fatal, and FindCallerRecord
 * searches by the resulting number and real name. Until RequireDoorInfo runs, a missing file or a
 * refused call is plain data in ErrorLines, so code that calls ReadDoorInfo itself can handle it
 * without an exception.
 */
#include "bbs/drop_file.h"

#include <cstring>

#include "bbs/drop_lines.h"
#include "common/fatal.h"
#include "common/text.h"
#include "platform/files.h"
#include "records/user_index.h"

namespace dv {

namespace {

std::string MissingAdvice(const std::string& settingsFile) {
  return "Edit " + settingsFile + ".DEF" + " to make DARIVidi look for something else.";
}

std::optional<DoorInfo> FromChainTxt(const DropFileOptions& o) {
  auto lines = FindDropFile({o.CurrentDir, o.HomeDir}, "CHAIN.TXT");
  if (!lines) return std::nullopt;
  DoorInfo d = CallerFrom(*lines, {.Number = 1, .Alias = 2, .Name = 3, .Level = 11});
  d.LocalLogon = DropNumber(*lines, 15) == 1;
  if (d.LocalLogon && o.LOCAL) MakeOperator(d);
  return d;
}

std::optional<DoorInfo> FromEditorInf(const DropFileOptions& o) {
  // Unlike CHAIN.TXT, this file gets no second try in the home directory. LocalLogon stays false,
  // so LOCAL changes nothing here.
  auto lines = ReadTextFile(o.CurrentDir + "EDITOR.INF");
  if (!lines) return std::nullopt;
  DoorInfo d = CallerFrom(*lines, {.Number = 3, .Alias = 4, .Name = 5, .Level = 6});
  d.MessageTitle = Cut(DropLine(*lines, 1), kHeaderTextCapacity);
  d.MessageDestination = Cut(DropLine(*lines, 2), kHeaderTextCapacity);
  d.EditorFlags = Low16(DropNumber(*lines, 7));  // optional: a six-line file leaves 0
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
    // Parsed before the erase below removes the digits. In "Blue Fox #12" the "#" is at index 9,
    // so erase(8) drops the blank and all that follows.
    d.UserNumber = Low16(LeadingNumber(std::string_view(alias).substr(hash + 1)));
    // With "#" at index 0, hash - 1 would wrap round and erase would throw, so "#12" stays whole
    // as the alias.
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

DoorInfoReading Missing(const DropFileOptions& o, const std::string& firstLine) {
  return {std::nullopt, {firstLine, MissingAdvice(o.ConfigDirectory + o.SettingsName)}, {}};
}

// SETUP 4 to 6: the message's details from MSGINF when the host wrote one
// beside the caller's drop file, else as without a drop file.
DoorInfoReading FromDoorFile(const DropFileOptions& o, DoorFileReading r, const char* name) {
  if (!r.Door) return Missing(o, std::string("Could not find ") + name + ".");
  // A refused call still has its Door filled, so testing Door alone would let it through.
  if (!r.Refusal.empty()) return {std::nullopt, {r.Refusal}, {}};
  // The fallbacks go in first, because FillMessage replaces both texts when MSGINF exists and is
  // not called otherwise. For SETUP 6 the reader has already filled them from MSGINF.
  if (o.SETUP != 6) {
    DoorInfo plain = WithoutDropFile(o);
    r.Door->MessageTitle = plain.MessageTitle;
    r.Door->MessageDestination = plain.MessageDestination;
    TakeMessageFromMsgInf({o.CurrentDir, o.HomeDir}, *r.Door);
  }
  return {r.Door, {}, r.Line};
}
}  // namespace

DoorInfoReading ReadDoorInfo(const DropFileOptions& o) {
  const DropFileDirs dirs{o.CurrentDir, o.HomeDir};
  switch (o.SETUP) {
    case 0:
      return {WithoutDropFile(o), {}, {}};
    case 1:
      if (auto d = FromChainTxt(o)) return {d, {}, {}};
      return Missing(o, "Could not find CHAIN.TXT");
    case 2:
      if (auto d = FromEditorInf(o)) return {d, {}, {}};
      return Missing(o, "Could not find EDITOR.INF.");
    case 3:
      return {FromSwitches(o), {}, {}};
    case 4:
      return FromDoorFile(o, ReadDoor32Sys(dirs, o.LOCAL), "DOOR32.SYS");
    case 5:
      return FromDoorFile(o, ReadDoorSys(dirs, o.LOCAL), "DOOR.SYS");
    case 6:
      return FromDoorFile(o, ReadMsgInfAlone(dirs), "MSGINF");
    default:
      return {DoorInfo{}, {}, {}};
  }
}

// Nothing was edited, so the host must not take the message: exit code 1.
DoorInfo RequireDoorInfo(DoorInfoReading reading) {
  if (reading.Door) return std::move(*reading.Door);
  std::string message;
  for (const std::string& line : reading.ErrorLines) message += (message.empty() ? "" : "\r\n") + line;
  throw Fatal{message, 1};
}

DropFileResult ReadDropFile(const DropFileOptions& o) { return FindCallerRecord(o, RequireDoorInfo(ReadDoorInfo(o))); }

DropFileResult FindCallerRecord(const DropFileOptions& o, DoorInfo door) {
  DropFileResult result{std::move(door), {}};
  // A reference into the result, so a number filled in below is also returned.
  DoorInfo& d = result.Door;
  const std::string& records = o.StateDir.empty() ? o.HomeDir : o.StateDir;
  if (o.SETUP == 0) {
    result.Caller = ReadFirstUserRecord(records);
  } else if (o.SETUP > 0) {
    // Low16 can produce this 0 too: 65536 in the drop file arrives here as 0 and is replaced by
    // the name's number.
    if (d.UserNumber == 0) d.UserNumber = NameNumber(d.UserRealName);
    RecordFileStatus st = FindUserRecord(records, d.UserRealName, d.UserNumber, result.Caller, o.UserLock);
    result.RecordBusy = st.Busy();
    // A busy lock is passed on through RecordBusy; any other failure ends the run with the path
    // and the system's error text.
    if (!st.Ok() && !st.Busy()) throw Fatal{st.Path + ": " + std::strerror(st.Errno), 1};
  }
  return result;
}

}  // namespace dv
