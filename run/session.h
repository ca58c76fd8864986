#pragma once
// The editing session: the screen objects of the editor context, the host
// the editing commands reach the screen and the dialogues through, and the
// message file's way to the screen.
#include "run/editor.h"
#include "save/message_file_ui.h"
#include "save/message_save.h"
#include "screen/screen_host.h"

namespace dv {

// Builds the screen pieces, the command host and the edit context of `ed`
// (the terminal and the buffer must exist).
void StartSession(Editor& ed);

// The message file's progress texts on the output stream and the status line.
class SessionMessageUi final : public MessageFileUi {
 public:
  explicit SessionMessageUi(Editor& ed) : ed_(ed) {}
  void Write(std::string_view text) override;
  void ShowStatus(std::string_view text) override;
  void SetColour(char colour) override;
  void ClearToEndOfLine() override;
  void MoveCursorLeft(int columns) override;
  void NewLine() override;
  void FillInputQueue() override;

 private:
  static constexpr unsigned kLinesPerInputLook = 64;
  Editor& ed_;
  unsigned fillRequests_ = 0;
};

// The dialogues of the editing commands. Each feature's dialogue is called
// from here; the screen-only commands are the ScreenHost's.
class EditorSession final : public ScreenHost {
 public:
  explicit EditorSession(Editor& ed);

  void SaveNow() override;
  void Help() override;
  void Quote() override;
  void JumpToLine() override;
  void Search() override;
  void SearchReplace() override;
  void SearchAgain() override;
  void DeleteBlock() override;
  void MoveBlock() override;
  void CopyBlock() override;
  void SaveBlock() override;
  void SaveText() override;
  void InsertFile() override;

 private:
  Editor& ed_;
};

// A text file loaded into the buffer at `firstLine` (what does not fit goes
// to *tail when one is given), and the message saved with ed.Tail after it.
void LoadMessage(Editor& ed, const std::string& name, int firstLine, MessageTail* tail = nullptr);
SaveStatus SaveMessage(Editor& ed, int& saveFlag);

}  // namespace dv
