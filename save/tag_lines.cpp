/*
 * Chooses the tag texts for a save and appends them to the message bytes held in memory.
 * AppendTagBlocks picks the personal text from the user record, then lets WritePersonalTag and
 * WriteBbsTag each check the switches, the destination list and DISABLE.TAG before adding a block.
 * The personal block comes first, and a failure there ends the work before the BBS block. Picking
 * a text can change the record's mode and last used number, which the next save starts from.
 */
#include "save/tag_lines.h"

#include <algorithm>
#include <cerrno>

#include "common/text.h"
#include "platform/files.h"

namespace dv {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kDefaultDivider = "-----";

std::string Mark(char digit) { return std::string{'\x04', digit}; }

std::string InHome(const TagContext& ctx, const std::string& name) {
  return ctx.HomeDir + DosPath(name);
}

// A file that need not exist but must be readable when it does: a failure
// status when it is there and cannot be read.
struct FoundFile {
  bool found = false;
  std::vector<std::string> lines;
  SaveStatus status;
};

FoundFile ReadFoundFile(const std::string& path) {
  FoundFile out;
  auto real = FindExisting(path);
  if (!real) return out;
  out.found = true;
  // Cleared first so that an older error is not reported as this one. EIO stands in when the read
  // sets none, because an error of 0 would count as success.
  errno = 0;
  auto bytes = ReadFileBytes(*real);
  if (!bytes) {
    out.status = FileFailure(errno ? errno : EIO, "Not saved: cannot read", *real);
    return out;
  }
  out.lines = SplitTextLines(*bytes);
  return out;
}

bool ListNamesDestination(const TagContext& ctx, const std::string& listName) {
  if (listName.empty()) return false;
  auto lines = ReadTextFile(InHome(ctx, listName));
  if (!lines) return false;  // a missing or unreadable list is an empty one
  for (std::string line : *lines) {
    // A line that opens with a quote loses its first and last characters, so "NEWS" in quotes is
    // looked for as NEWS.
    if (!line.empty() && line.front() == '"') {
      line.erase(0, 1);
      if (!line.empty()) line.pop_back();
    }
    // The empty check matters: an empty text is found in every destination, so one blank line
    // would stop the tag everywhere.
    if (!line.empty() && ctx.Destination.find(line) != std::string::npos) return true;
  }
  return false;
}

// Advances a tag number 1 -> 2 -> 3 -> 1; anything else starts again at 1.
std::uint8_t NextTag(std::uint8_t n) { return n >= 1 && n < 3 ? std::uint8_t(n + 1) : 1; }

std::string InTurn(UserRecord& r) {
  for (int i = 0; i < 4; ++i) {
    r.LastTagUsed = NextTag(r.LastTagUsed);
    if (!r.TagLines[r.LastTagUsed].empty()) break;
  }
  return r.TagLines[r.LastTagUsed];
}

std::string AtRandom(UserRecord& r, const RandomBelow& random) {
  std::vector<std::uint8_t> filled;
  for (std::uint8_t k = 1; k <= 3; ++k)
    if (!r.TagLines[k].empty()) filled.push_back(k);
  if (filled.empty()) {
    r.LastTagUsed = 0;
    return {};
  }
  int k = random(int(filled.size()));
  r.LastTagUsed = filled[std::size_t(std::clamp(k, 0, int(filled.size()) - 1))];
  return r.TagLines[r.LastTagUsed];
}

}  // namespace

std::string ChoosePersonalTag(UserRecord& r, const RandomBelow& random) {
  switch (r.TagMode) {
    case 1:
    case 2:
    case 3:
      return r.TagLines[r.TagMode];
    case 4:
      return InTurn(r);
    case 5:
      return AtRandom(r, random);
    case 6:
      r.TagMode = r.LastTagUsed;
      return {};
    default:
      return {};
  }
}

bool TagAllowed(const TagContext& ctx, const std::string& listName, int kind) {
  // The list is asked first, so a destination named there is refused even for the kind that
  // BbsDisable lets through.
  if (ListNamesDestination(ctx, listName)) return false;
  if (kind == ctx.BbsDisable) return true;
  if (ctx.EditorFlags & 1) return false;
  return !FindExisting(ctx.CurrentDir + "DISABLE.TAG").has_value();
}

std::string CentreMarks(std::string_view text) {
  std::string out(text);
  // Adding to p, rather than subtracting from the size, keeps texts shorter than three characters
  // from wrapping the unsigned length.
  for (std::size_t p = 0; p + 3 <= out.size(); ++p) {
    if (out[p] == '/' && (out[p + 1] == 'C' || out[p + 1] == 'c') && out[p + 2] == ':')
      out.replace(p, 3, 1, '\x02');
  }
  return out;
}

// A line is ended when anything at all was written on it: counting columns
// instead would leave a line of net width 0 (a colour code alone, text with
// as many backspaces) without its end, the last line of the file unfinished.
std::string PersonalTagBytes(std::string_view text, const HostForm& form) {
  std::string out;
  bool lineOpen = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto b = static_cast<unsigned char>(text[i]);
    if (b == 13) {
      out += kLineEnd;
      // Only a line that follows gets a mark here, as the caller has marked the first one. Text
      // that ends with byte 13 therefore leaves no lone mark behind.
      if (form.tagLineMarks && i + 1 < text.size()) out += Mark('9');
      lineOpen = false;
      continue;
    }
    if (b == 14)
      out += '\b';
    else if (b == 3 || b == 16)
      out += '\x03';
    else if (b == 2 || (b >= 32 && b <= 126) || b >= 128)
      out += char(b);
    else
      continue;
    lineOpen = true;
  }
  if (lineOpen) out += kLineEnd;
  return out;
}

std::string BbsTagBytes(const std::vector<std::string>& lines, const HostForm& form) {
  std::string out(kLineEnd);
  char digit = '8';
  for (const std::string& line : lines) {
    if (form.tagLineMarks) out += Mark(digit);
    // Stops at 1: the eighth line gets 1, and so does the ninth.
    if (digit > '1') --digit;
    out += line;
    out += kLineEnd;
  }
  return out;
}

SaveStatus WritePersonalTag(std::string& file, std::string_view text, const TagContext& ctx,
                            bool messageFileExisted, SaveFlag saveFlag, MessageFileUi& ui) {
  if (text.empty() || ctx.PersonalOff || messageFileExisted || saveFlag == SaveFlag::SaveYes ||
      !TagAllowed(ctx, ctx.NoPersonList, kPersonalTagKind))
    return {};
  std::string divider(kDefaultDivider);
  if (!ctx.Divider.empty()) {
    FoundFile found = ReadFoundFile(InHome(ctx, ctx.Divider));
    if (!found.status.Ok()) return found.status;
    // A divider file without lines gives an empty divider line, while a missing file keeps the
    // default.
    if (found.found) divider = found.lines.empty() ? std::string() : found.lines.front();
  }
  ui.Write(Coloured('2', "Writing Personal Tag Line... "));
  std::string block;
  if (ctx.Form.tagLineMarks) block += Mark('9');
  block += divider;
  block += kLineEnd;
  if (ctx.Form.tagLineMarks) block += Mark('9');
  block += PersonalTagBytes(CentreMarks(text), ctx.Form);
  file += block;
  return {};
}

SaveStatus WriteBbsTag(std::string& file, const TagContext& ctx, bool messageFileExisted,
                       const RandomBelow& random, MessageFileUi& ui) {
  if (ctx.BbsOff || messageFileExisted || !TagAllowed(ctx, ctx.NoTagList, kBbsTagKind)) return {};
  std::vector<std::string> names = ListFiles(ctx.HomeDir, "BBS*.TAG");
  if (names.empty()) return {};
  // An empty list has returned already, so random gets an n above 0 and the upper bound is never
  // negative.
  int k = std::clamp(random(int(names.size())), 0, int(names.size()) - 1);
  FoundFile found = ReadFoundFile(ctx.HomeDir + names[std::size_t(k)]);
  if (!found.status.Ok()) return found.status;
  ui.Write(Coloured('5', "Writing BBS tagline... "));
  file += BbsTagBytes(found.lines, ctx.Form);
  return {};
}

SaveStatus TagLineWriter::AppendTagBlocks(std::string& file, SaveFlag saveFlag, bool messageFileExisted,
                                          MessageFileUi& ui) {
  // Chosen before the checks, so the record can move on even when the block is then held back.
  std::string personal = ChoosePersonalTag(record_, random_);
  SaveStatus status = WritePersonalTag(file, personal, ctx_, messageFileExisted, saveFlag, ui);
  if (!status.Ok()) return status;
  return WriteBbsTag(file, ctx_, messageFileExisted, random_, ui);
}

}  // namespace dv
