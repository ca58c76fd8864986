/*
 * Turns the message buffer into the bytes of a message file and puts them in place, or erases the
 * file when nothing is left to save. SaveMessageFile finds the last line with text, takes it off
 * the count if it is a save command, and goes on to WriteMessage or, with neither lines nor kept
 * bytes, to SaveNothing. WriteMessage builds the whole file in memory first, so a failing tag
 * block returns before the old file is touched.
 */
#include "save/message_save.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/text.h"
#include "platform/files.h"
#include "save/file_ops.h"
#include "save/stored_line.h"

namespace dv {

namespace {

constexpr std::string_view kColourReset = "\x03" "0";

// DOS will not overwrite a read-only file; renaming over it here would.
int RefuseReadOnly(const std::string& name) {
  auto existing = FindExisting(name);
  // Other access errors are left for ReplaceFile to meet; a name not found on the disk passes.
  if (existing && ::access(existing->c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
    return errno;
  return 0;
}

SaveStatus WriteMessage(const MessageSaveContext& ctx, const std::string& name, int n,
                        SaveFlag saveFlag) {
  const bool tailFollows = ctx.tail && !ctx.tail->Text.empty();
  std::string bytes = EncodeMessageLines(ctx.buffer, 1, n, ctx.form, tailFollows);
  if (ctx.tail) bytes += ctx.tail->Text;
  if (ctx.tags) {
    SaveStatus tagged = ctx.tags->AppendTagBlocks(bytes, saveFlag, ctx.messageFileExisted, ctx.ui);
    if (!tagged.Ok()) return tagged;
  }
  // AfterEnd begins with the Ctrl-Z that ends the text (see TailOf), so the tag blocks must go in
  // before it.
  if (ctx.tail) bytes += ctx.tail->AfterEnd;
  int err = RefuseReadOnly(name);
  if (err == 0)
    err = ReplaceFile(name, bytes, ctx.seam ? *ctx.seam : FileSeam::Real(), InPlace::Allowed);
  return err ? FileFailure(err, "Not saved: cannot write", name) : SaveStatus{};
}

// An empty message: an existing file is deleted, a new one never made.
SaveStatus SaveNothing(const MessageSaveContext& ctx, const std::string& name) {
  ctx.ui.NewLine();
  ctx.ui.ClearToEndOfLine();
  SaveStatus status;
  if (!ctx.messageFileExisted) {
    ctx.ui.Write(ColourCode('0') + "Aborted");
    status.nothingWritten = true;
  } else if (int result = EraseFile(name); result == 0 || result == kDosFileNotFound) {
    ctx.ui.Write(Coloured('2', "File erased"));
  } else {
    // FileFailure takes an errno, not a DOS result: access denied is 5, which as an errno would
    // read as an I/O error.
    status = FileFailure(ErrnoOfResult(result), "Not erased: cannot delete", name);
    ctx.ui.Write(status.message);
  }
  ctx.ui.NewLine();
  return status;
}

}  // namespace

SaveCommand ReadSaveCommand(std::string_view lastLine) {
  std::string text = UpperTrim(lastLine);
  // "/ESY" loses its E here and is then read as "/SY".
  if (text.size() > 2 && BeginsWith(text, "/ES")) text.erase(1, 1);
  SaveCommand out;
  out.saveFlag = text == "/SN"   ? SaveFlag::SaveNo
                 : text == "/SY" ? SaveFlag::SaveYes
                                 : SaveFlag::NotGiven;
  // Wider than the flag test: "/Save" gives NotGiven, yet still counts as a command and is left
  // out of the file.
  out.commandLine = BeginsWith(text, "/S");
  return out;
}

bool IsBackslashSaveLine(std::string_view text) {
  if (text.empty() || text[0] != '\\') return false;
  std::string u = UpperTrim(text);
  // Takes "\s" and "\es", but also short text such as "\Saved it" (9 characters); "\Saved them"
  // (11) stays in the message.
  return u.size() >= 1 && u.size() <= 9 && u[0] == '\\' &&
         ((u.size() > 1 && u[1] == 'S') || (u.size() > 2 && u[2] == 'S'));
}

std::string EncodeMessageLines(const MessageBuffer& buffer, int n, const HostForm& form) {
  return EncodeMessageLines(buffer, 1, n, form, false);
}

std::string EncodeMessageLines(const MessageBuffer& buffer, int first, int last, const HostForm& form,
                               bool lastRunsOn) {
  std::string out;
  first = std::max(first, 1);
  // The inner max keeps an empty range (last < first) from becoming a huge unsigned size.
  out.reserve(std::size_t(std::max(last - first + 1, 0)) * (LineRecord::kCapacity + 4));
  for (int i = first; i <= last; ++i) {
    const LineRecord& r = buffer.Line(i);
    if (IsBackslashSaveLine(r.Text())) continue;
    std::string text = LineToText(r, form);
    // Only the last colour code matters: if it leaves a colour other than '0' in force, a reset
    // stops it running into the next line.
    auto code = text.rfind(kColourCode);
    if (code != std::string::npos && (code + 1 == text.size() || text[code + 1] != '0'))
      text += kColourReset;
    out += text;
    // A cut word goes on only into text: an emptied next line keeps its own line.
    out += LineEndFor(r, form, i < last ? !buffer.Line(i + 1).Empty() : lastRunsOn);
  }
  return out;
}

std::string SavingProgressText(int n) {
  return ColourCode('7') + "Saving " + ColourCode('1') + Decimal(n) + ColourCode('7') + " line" + (n > 1 ? "s" : "") +
         "... " + ColourCode('0');
}

SaveStatus SaveMessageFile(const MessageSaveContext& ctx, const std::string& name, SaveMoment moment,
                           SaveFlag& saveFlag) {
  const bool finalSave = moment == SaveMoment::Final;
  int n = ctx.buffer.LastLineWithText(MessageText::Blanks::AreNot);
  SaveCommand command = ReadSaveCommand(n > 0 ? ctx.buffer.Line(n).Text() : "");
  // Blank lines above the command stay counted: "Hi", "", "/SY" gives n = 3, then 2.
  if (command.commandLine) --n;
  SaveStatus status;
  // Kept bytes the writer never saw make the message non-empty, however much was deleted.
  bool kept = ctx.tail && !ctx.tail->Empty();
  if (n > 0 || kept) {
    std::string progress = SavingProgressText(n);
    if (finalSave)
      ctx.ui.Write(progress);
    else
      ctx.ui.ShowStatus(progress);
    ctx.ui.ClearToEndOfLine();
    status = WriteMessage(ctx, name, n, command.saveFlag);
  }
  if (!finalSave) ctx.ui.ShowStatus(status.Ok() ? std::string(kColourReset) : status.message);
  if (n == 0 && !kept) status = SaveNothing(ctx, name);
  saveFlag = command.saveFlag;
  return status;
}

bool MessageFileExistedAtStart(const std::string& name) {
  std::string base = Upper(BaseName(DosPath(name)));
  // "BBS.TAG", at 7 characters, is the shortest match; such a name counts as existing even with no
  // file there.
  bool tagFile = base.size() >= 7 && BeginsWith(base, "BBS") &&
                 base.compare(base.size() - 4, 4, ".TAG") == 0;
  return tagFile || FileExists(name);
}

}  // namespace dv
