#include "dialogues/file_dialogue.h"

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

void ShowFailure(Editor& ed, const SaveStatus& status) {
  ed.Status->ShowStatusUntilKey(status.message);
}

// The file a typed name stands for: an existing one found without regard to
// case, else the name itself. nullopt: the caller may not use it.
std::optional<std::string> TargetOf(const FileNameRule& rule, const std::string& typed) {
  std::optional<std::string> usable = rule.Usable(typed);
  if (!usable) return std::nullopt;
  std::optional<std::string> existing = FindExisting(*usable);
  return existing ? rule.Usable(*existing) : usable;
}

enum class Existing { Overwrite = 'O', Append = 'A', NewName = 'N', Quit = 'Q' };

Existing AskAboutExisting(Editor& ed) {
  ed.Status->ShowStatus(ColourCode('2') + "File already exists, Overwrite, Append, New name, or Quit? ");
  return Existing(ReadChoiceEcho(ed.T(), KeySet("ANOQ")));
}

// Reads a file into the message before the cursor line. Unlike the message
// file at start-up, a file that cannot be read ends nothing: the status line
// says so and editing goes on.
void InsertMessageFile(Editor& ed, const std::string& name) {
  ScreenMessageUi ui(ed);
  int result = ReadMessageFile(ed.B(), ui, name, ed.B().CurLine, ed.Run.Form);
  ed.Status->ShowStatus("");
  if (result != 0) ShowFailure(ed, FileFailure(ErrnoOfResult(result), "Not read:", VisibleName(name)));
}

}  // namespace

void SaveLinesAs(Editor& ed, int first, int last, const MessageTail* tail) {
  std::string name = ed.T().LastKeyByOperator() ? CurrentDirectory() : CallerDirectory(ed.Run.Set.INSDIR);
  for (;;) {
    LineRecord field = FieldOf(name);
    FieldAnswer answer =
        AskOnStatusLine(ed.Parts(), *ed.Edit, Coloured('2', "Save as: "), field, kNameLength, false);
    if (!answer.Accepted) {
      ed.Status->ShowStatus(ColourCode('0'));
      return;
    }
    name = LineToText(field, kPlainForm);
    FileNameRule rule = RuleFor(ed.Run.Set.INSDIR, answer.ByOperator);
    std::optional<std::string> target = TargetOf(rule, DosPath(name));
    if (!target) return RefuseFileName(*ed.Status, rule);
    if (IsSpecialFile(*target)) return ShowFailure(ed, NotRegularFile("Not written:", VisibleName(*target)));
    Existing choice = Existing::Overwrite;
    if (PathExists(*target) && !IsDirectory(*target)) choice = AskAboutExisting(ed);
    if (choice == Existing::NewName) continue;
    ed.Status->ShowStatus(ColourCode('0'));
    if (choice == Existing::Quit) return;
    LinesFileMode mode = choice == Existing::Append ? LinesFileMode::Append : LinesFileMode::Create;
    SaveStatus status = WriteLinesToFile(ed.B(), first, last, ed.Run.Form, *target, mode, tail);
    if (!status.Ok()) return ShowFailure(ed, FileFailure(status.error, "Not written:", VisibleName(*target)));
    return ed.Status->ShowStatusUntilKey(Coloured('2', ed.GetString(kStringWrittenTo) + " " + VisibleName(*target)));
  }
}

std::string ChooseFile(Editor& ed, const std::string& dir, const std::vector<std::string>& names) {
  int chosen = ChooseFromList(ed.T(), names, 1, ColourCode('5') + "Choose a file to insert.");
  return chosen < 1 ? std::string() : dir + names[std::size_t(chosen - 1)];
}

void InsertFileDialogue(Editor& ed) {
  LineRecord field = FieldOf(InsertFilePrefill(ed.Run.Set.INSDIR));
  FieldAnswer answer =
      AskOnStatusLine(ed.Parts(), *ed.Edit, Coloured('2', "File Name read in > "), field, kNameLength, false);
  if (!answer.Accepted) return ed.Status->ShowStatus("");
  const std::string name = DosPath(LineToText(field, kPlainForm));
  ed.Status->ShowStatus(ColourCode('0'));
  FileNameRule rule = RuleFor(ed.Run.Set.INSDIR, answer.ByOperator);
  const std::string dir = DirectoryOf(name);
  if (!rule.Usable(dir.empty() ? "." : dir)) return RefuseFileName(*ed.Status, rule);
  std::vector<std::string> all = ListFiles(dir, BaseName(name));
  std::vector<std::string> names = rule.Offered(dir, all);
  if (names.empty()) {
    if (!all.empty()) return RefuseFileName(*ed.Status, rule);
    if (IsSpecialFile(name)) return ShowFailure(ed, NotRegularFile("Not read:", VisibleName(name)));
    return ed.Status->ShowStatusUntilKey(ColourCode('1') + "File not found.");
  }
  std::string chosen = dir + names.front();
  if (names.size() > 1) {
    chosen = ChooseFile(ed, dir, names);
    ed.Screen->FullRedraw();
    ed.Status->ShowStatus("");
  }
  if (chosen.empty()) return;
  std::optional<std::string> usable = rule.Usable(chosen);
  if (!usable) return RefuseFileName(*ed.Status, rule);
  InsertMessageFile(ed, *usable);
}

}  // namespace dv
