#include "run/editor_session.h"

#include "bbs/host_text.h"
#include "bbs/screen_header.h"
#include "buffer/block_ops.h"
#include "dialogues/editor_dialogues.h"
#include "dialogues/editor_tags.h"
#include "dialogues/file_dialogue.h"
#include "dialogues/search_dialogue.h"
#include "extras/operator_tools.h"
#include "platform/exit.h"
#include "quote/quote_lines.h"
#include "save/result_files.h"
#include "save/stored_line.h"
#include "terminal/prompts.h"

namespace dv {

namespace {
// Configuration messages once the screen exists (a key file picked in the
// setup menu, the string writers): through the output stream.
class TerminalConsole final : public ConfigConsole {
 public:
  explicit TerminalConsole(Terminal& t) : t_(t) {}
  void Write(std::string_view text) override {
    t_.Output().Write(text);
    t_.Output().Flush();
  }
  void Pause() override { dv::Pause(t_); }

 private:
  Terminal& t_;
};

void MakeBuffer(Editor& ed, MessageShape shape) {
  const RunConfig& run = ed.Run;
  const UserRecord& pref = ed.Caller.Record;
  ed.Buf = std::make_unique<MessageBuffer>(shape.MaxLines);
  MessageBuffer& b = *ed.Buf;
  b.LineWidth = shape.LineWidth;
  SetScreenRows(*ed.Term, ed.View, shape.Rows);
  ed.View.SetLayout(pref.PrefLayout <= 4 ? pref.PrefLayout : 0);
  b.InsertMode = pref.PrefOverwrite == 0;
  if (run.Set.TABSTOP != 0) b.TabWidth = run.Set.TABSTOP;
}
}  // namespace

void StartSession(Editor& ed, std::unique_ptr<Terminal> term, MessageShape shape) {
  ed.Term = std::move(term);
  ed.Term->SetKeyTable(&ed.Keys);
  MakeBuffer(ed, shape);
  Terminal& t = *ed.Term;
  MessageBuffer& b = *ed.Buf;
  ed.Status = std::make_unique<StatusLines>(t, b, ed.View);
  ed.Screen = std::make_unique<EditorScreen>(t, b, ed.View, *ed.Status);
  ed.Follower = std::make_unique<WindowFollower>(ed.Parts(), ed.Caller.Record, ed.Run.RowsAsked);
  ed.Files = std::make_unique<ScreenFiles>(t, ed.Run.WorkDir);
  ed.Host = std::make_unique<EditorSession>(ed);
  ed.TermConsole = std::make_unique<TerminalConsole>(t);
  ed.ConfigOut = ed.TermConsole.get();
  ed.Strings.SetConsole(*ed.ConfigOut);
  EditorOptions options;
  options.ColourChars = ed.Run.Set.COLORS;
  options.MciChars = ed.Run.Set.MCI;
  options.CursorShowsMode = ed.Run.Set.CURSOR;
  // Quoted lines begin with the prefix as the text shows it, colour codes
  // gone: PREFIX, or the one a quote takes when PREFIX is empty.
  const std::string_view prefix = ed.Run.Set.PREFIX.empty() ? kDefaultQuotePrefix : ed.Run.Set.PREFIX;
  options.QuotePrefix = std::string(TextToLine(prefix, LineRecord::kCapacity).record.Text());
  ed.Edit = std::make_unique<EditContext>(EditContext{b, *ed.Host, options, &ed.History});

  ed.Title = ed.Run.Door.MessageTitle;
  ed.QuotePrefix = ed.Run.Set.PREFIX;
  ed.Screen->Header.Title = HostTextForScreen(ed.Title);
  ed.Screen->Header.Destination = HostTextForScreen(ed.Run.Door.MessageDestination);
  InfoLineText& info = ed.Status->Info;
  info.UserName = HostTextForScreen(ed.Caller.Record.RecordName);
  info.UserAlias = HostTextForScreen(ed.Run.Door.UserAlias);
  info.UserNumber = ed.Run.Door.UserNumber;
  info.SettingsFile = ed.Run.SettingsName;
  // The host's rows as screen cells: each character in light grey on black.
  for (const std::string& row : ed.Run.StartScreen) {
    for (std::size_t col = 0; col < kScreenColumns; ++col) {
      ed.Files->StartScreen += col < row.size() ? row[col] : ' ';
      ed.Files->StartScreen += '\x07';
    }
  }
  BindOperatorTools(ed.Parts(), *ed.Edit, *ed.Files, ed.Run.HomeDir, ed.Run.Set.CHATMODE);
}

SaveStatus SaveMessage(Editor& ed, SaveMoment moment, SaveFlag& saveFlag) {
  ScreenMessageUi ui(ed.T(), *ed.Status);
  TagLineWriter tags(TagContextOf(ed.Run, ed.PersonalTagOff), ed.Caller.Record, RandomNumberBelow);
  MessageSaveContext ctx{ed.B(), ui, ed.Run.Form, ed.Run.MessageFileExisted, &tags, nullptr, &ed.Tail};
  return SaveMessageFile(ctx, ed.Run.MessageFileName, moment, saveFlag);
}

EditorSession::EditorSession(Editor& ed)
    : ScreenHost(*ed.Term, *ed.Buf, *ed.Screen, *ed.Status, *ed.Files), ed_(ed) {}

SaveStatus SaveForTheHost(Editor& ed, SaveMoment moment, SaveFlag& saveFlag) {
  ExitSignalsHeld held;
  SaveStatus status = SaveMessage(ed, moment, saveFlag);
  if (!status.Ok() || status.nothingWritten) return status;
  status = WriteResultFiles(saveFlag, ed.Title, ed.Run.Set.RESULT, ed.Outcome.TitleChanged);
  if (status.Ok()) MarkMessageSaved();
  return status;
}

// The host may take what is saved here if the run ends without a choice of
// the caller's (a hang-up, a signal): its result files are written with it.
void EditorSession::SaveNow() {
  SaveFlag saveFlag = SaveFlag::NotGiven;
  SaveStatus status = SaveForTheHost(ed_, SaveMoment::WhileEditing, saveFlag);
  if (!status.Ok()) ed_.Status->ShowStatus(status.message);
}

void EditorSession::Help() { OpenHelp(ed_); }
void EditorSession::Quote() { OpenQuote(ed_, false); }
void EditorSession::JumpToLine() { JumpDialogue(ed_.Parts()); }
void EditorSession::Search() { SearchDialogue(ed_.Parts(), *ed_.Edit, ed_.Searches); }
void EditorSession::SearchReplace() { ReplaceDialogue(ed_.Parts(), *ed_.Edit, ed_.Searches, ed_.History); }
void EditorSession::SearchAgain() { dv::SearchAgain(ed_.Parts(), ed_.Searches); }
void EditorSession::DeleteBlock() { DeleteBlockLines(ed_.B()); }
void EditorSession::MoveBlock() {
  if (MoveBlockTo(ed_.B(), ed_.B().CurLine)) ShowBlock();
}
void EditorSession::CopyBlock() { CopyBlockTo(ed_.B(), ed_.B().CurLine); }
// Marks that do not form a block name no lines to write.
void EditorSession::SaveBlock() {
  if (BlockValid(ed_.B()))
    SaveLinesAs(ed_.Parts(), *ed_.Edit, ed_.Run.Set.INSDIR, ed_.Run.Form, ed_.B().BlockBegin, ed_.B().BlockEnd);
}
// The whole text as a save writes it (empty lines after the last text left
// out), with what the editor keeps unseen after it.
void EditorSession::SaveText() {
  SaveLinesAs(ed_.Parts(), *ed_.Edit, ed_.Run.Set.INSDIR, ed_.Run.Form, 1,
              ed_.B().LastLineWithText(MessageText::Blanks::AreNot), &ed_.Tail);
}
void EditorSession::InsertFile() { InsertFileDialogue(ed_.Parts(), *ed_.Edit, ed_.Run.Set.INSDIR, ed_.Run.Form); }

}  // namespace dv
