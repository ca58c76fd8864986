#pragma once
// The editing session: the screen objects of the editor context, the host
// the editing commands reach the screen and the dialogues through, and the
// saving of the message.
#include <memory>

#include "save/message_save.h"
#include "screen/screen_host.h"
#include "session/editor.h"
#include "session/message_file_screen.h"

namespace dv {

// How much the message may hold and the rows it is shown in, as the
// command line, the caller's record and the window settle them.
struct MessageShape {
  int MaxLines = 0;
  int LineWidth = 0;
  int Rows = 0;
};

// Makes the live parts of `ed` on `term`: the key bindings of ed.Keys in
// force, the buffer of `shape` with the caller's preferences for it, the
// screen pieces, the command host and the edit context. The configuration
// start-up calls it once its terminal is up; tests call it over a fake one.
void StartSession(Editor& ed, std::unique_ptr<Terminal> term, MessageShape shape);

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

// The message saved.
SaveStatus SaveMessage(Editor& ed, SaveMoment moment, SaveFlag& saveFlag);
// A save the host may rely on: the message file, then its result files. The
// exit signals wait meanwhile, so a SIGTERM or hang-up from the host finds
// both written (and then ends with 0) or neither begun. `moment` and
// `saveFlag` as for SaveMessageFile.
SaveStatus SaveForTheHost(Editor& ed, SaveMoment moment, SaveFlag& saveFlag);

}  // namespace dv
