/*
 * Runs the two file prompts on the status line, one writing message lines out and one reading a
 * file in before the cursor line. Both turn the typed text into a path, build a FileNameRule from
 * whoever answered the field, and open only the name that rule hands back. Failures end in a
 * status line text and return to editing. The insert path adds a listing step, since its name may
 * be a pattern matching several files.
 */
#include "dialogues/file_dialogue.h"

#include "common/string_numbers.h"
#include "common/text.h"
#include "dialogues/dialogue_field.h"
#include "dialogues/file_names.h"
#include "platform/confined_path.h"
#include "platform/files.h"
#include "save/file_ops.h"
#include "save/lines_file.h"
#include "save/message_load.h"
#include "save/stored_line.h"
#include "screen/list_chooser.h"
#include "session/message_file_screen.h"
#include "terminal/prompts.h"

namespace dv {

namespace {

constexpr int kNameLength = 65;

void ShowFailure(StatusLines& status, const SaveStatus& failure) { status.ShowStatusUntilKey(failure.message); }

// The file a typed name stands for: an existing one found without regard to
// case, else the name itself. nullopt: the caller may not use it.
std::optional<std::string> TargetOf(const FileNameRule& rule, const std::string& typed) {
  std::optional<std::string> usable = rule.Usable(typed);
  if (!usable) return std::nullopt;
  // The name found on disk may differ from the typed one, so it goes through the rule again before
  // it is used.
  std::optional<std::string> existing = FindExisting(*usable);
  return existing ? rule.Usable(*existing) : usable;
}

// The values are the key letters themselves, so the key read converts straight to a choice; the
// key set in AskAboutExisting must list the same letters.
enum class Existing { Overwrite = 'O', Append = 'A', NewName = 'N', Quit = 'Q' };

Existing AskAboutExisting(const ScreenParts& parts) {
  parts.Status.ShowStatus(ColourCode('2') + "File already exists, Overwrite, Append, New name, or Quit? ");
  return Existing(ReadChoiceEcho(parts.T(), KeySet("ANOQ")));
}

// Reads a file into the message before the cursor line. Unlike the message
// file at start-up, a file that cannot be read ends nothing: the status line
// says so and editing goes on; so does a file the message has no room left
// for, whose rest stays out of the message.
void InsertMessageFile(const ScreenParts& parts, const HostForm& form, const std::string& name) {
  ScreenMessageUi ui(parts.T(), parts.Status);
  MessageTail notRead;
  int result = ReadMessageFile(parts.B(), ui, name, parts.B().CurLine, form, &notRead);
  parts.Status.ShowStatus("");
  if (result != 0) return ShowFailure(parts.Status, FileFailure(ErrnoOfResult(result), "Not read:", VisibleName(name)));
  if (!notRead.Text.empty())
    parts.Status.ShowStatusUntilKey(Coloured('6', "The message is full: " + Decimal(long(notRead.Text.size())) +
                                                      " bytes of " + VisibleName(BaseName(name)) + " were not read in."));
}

}  // namespace

void SaveLinesAs(const ScreenParts& parts, EditContext& edit, const std::string& insDir, const HostForm& form,
                 int first, int last, const MessageTail* tail) {
  StatusLines& status = parts.Status;
  // Only the starting text depends on the last key; which names are allowed is settled later by
  // who answered the field.
  std::string name = parts.T().LastKeyByOperator() ? CurrentDirectory() : CallerDirectory(insDir);
  // Only the New name answer goes round again, and the field then offers the name just typed.
  for (;;) {
    LineRecord field = FieldOf(name);
    FieldAnswer answer = AskOnStatusLine(parts, edit, Coloured('2', "Save as: "), field, kNameLength, false);
    if (!answer.Accepted) {
      status.ShowStatus(ColourCode('0'));
      return;
    }
    name = LineToText(field, kPlainForm);
    FileNameRule rule = RuleFor(insDir, answer.ByOperator);
    std::optional<std::string> target = TargetOf(rule, DosPath(name));
    if (!target) return RefuseFileName(status, rule);
    if (IsSpecialFile(*target)) return ShowFailure(status, NotRegularFile("Not written:", VisibleName(*target)));
    // A file that does not exist yet keeps this value and so is written in Create mode without a
    // question; a directory is not asked about either.
    Existing choice = Existing::Overwrite;
    if (PathExists(*target) && !IsDirectory(*target)) choice = AskAboutExisting(parts);
    if (choice == Existing::NewName) continue;
    status.ShowStatus(ColourCode('0'));
    if (choice == Existing::Quit) return;
    LinesFileMode mode = choice == Existing::Append ? LinesFileMode::Append : LinesFileMode::Create;
    SaveStatus written = WriteLinesToFile(parts.B(), first, last, form, *target, mode, tail);
    if (!written.Ok()) return ShowFailure(status, FileFailure(written.error, "Not written:", VisibleName(*target)));
    return status.ShowStatusUntilKey(Coloured('2', parts.GetString(kStringWrittenTo) + " " + VisibleName(*target)));
  }
}

std::string ChooseFile(Terminal& t, const std::string& dir, const std::vector<std::string>& names) {
  int chosen = ChooseFromList(t, names, 1, ColourCode('5') + "Choose a file to insert.");
  // The chooser counts from 1, so 2 picks names[1]; anything below 1 means nothing was chosen.
  return chosen < 1 ? std::string() : dir + names[std::size_t(chosen - 1)];
}

void InsertFileDialogue(const ScreenParts& parts, EditContext& edit, const std::string& insDir, const HostForm& form) {
  StatusLines& status = parts.Status;
  LineRecord field = FieldOf(InsertFilePrefill(insDir));
  FieldAnswer answer = AskOnStatusLine(parts, edit, Coloured('2', "File Name read in > "), field, kNameLength, false);
  if (!answer.Accepted) return status.ShowStatus("");
  const std::string name = DosPath(LineToText(field, kPlainForm));
  status.ShowStatus(ColourCode('0'));
  FileNameRule rule = RuleFor(insDir, answer.ByOperator);
  const std::string dir = DirectoryOf(name);
  // The directory is checked before it is listed, so a refused one is never read; an empty
  // directory part is checked as ".".
  if (!rule.Usable(dir.empty() ? "." : dir)) return RefuseFileName(status, rule);
  std::vector<std::string> all = ListFiles(dir, BaseName(name));
  std::vector<std::string> names = rule.Offered(dir, all);
  if (names.empty()) {
    // Files matched but the rule dropped them all, which is a refusal and not a missing file.
    if (!all.empty()) return RefuseFileName(status, rule);
    if (IsSpecialFile(name)) return ShowFailure(status, NotRegularFile("Not read:", VisibleName(name)));
    return status.ShowStatusUntilKey(ColourCode('1') + "File not found.");
  }
  std::string chosen = dir + names.front();
  // A single match is taken without asking. After the list the screen is redrawn before the empty
  // choice is tested, so leaving the list restores it too.
  if (names.size() > 1) {
    chosen = ChooseFile(parts.T(), dir, names);
    parts.Screen.FullRedraw();
    status.ShowStatus("");
  }
  if (chosen.empty()) return;
  // The rule is asked once more for the full path, and the name it returns is the one opened.
  std::optional<std::string> usable = rule.Usable(chosen);
  if (!usable) return RefuseFileName(status, rule);
  InsertMessageFile(parts, form, *usable);
}

}  // namespace dv
