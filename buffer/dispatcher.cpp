/*
 * Carries out one editor command on the message buffer. DispatchCommand clamps the cursor, lets
 * ResolveKeyCommand replace commands that stand for a typed character or need a further key, then
 * offers the result to Move, HandOver and Edit in that order. Move and HandOver return false for a
 * command that is not theirs, which passes it on; Edit comes last and quietly ignores what it does
 * not know. Text and cursor changes go straight into the shared MessageBuffer, while screen,
 * dialogue and key work goes through ctx.Host.
 */
#include "buffer/dispatcher.h"

#include <algorithm>

#include "buffer/cursor_moves.h"
#include "buffer/line_commands.h"
#include "buffer/paragraph_reflow.h"

namespace dv {
namespace {

using C = EditorCommand;

// Where char is signed, byte 228 is -28 and would become a huge index, on which bitset::test
// throws; the cast keeps it within 0 to 255.
bool InSet(const std::bitset<256>& set, char ch) { return set.test(static_cast<unsigned char>(ch)); }

void CursorLeft(MessageBuffer& b) {
  b.CurCol -= 1;
  if (b.CurCol > 0) return;
  if (b.CurLine > 1) {
    b.CurLine -= 1;
    // One past the last character: from column 1, with 40 characters on the line above, the cursor
    // lands on column 41.
    b.CurCol = b.LineLength(b.CurLine) + 1;
  } else {
    b.CurCol = 1;
  }
}

void CursorRight(MessageBuffer& b) {
  b.CurCol += 1;
  // The limit is the line width, not the end of the text. With a width of 79, column 80 is still
  // allowed and the next step wraps to column 1 of the line below.
  if (b.CurCol > b.LineWidth + 1) {
    b.CurLine += 1;  // past MaxLines the edit loop brings it back
    b.CurCol = 1;
  }
}

// Commands that move the cursor within the text. Returns false for any other.
bool Move(MessageBuffer& b, C command) {
  switch (command) {
    case C::CursorUp: if (b.CurLine > 1) b.CurLine -= 1; break;
    case C::CursorDown: if (b.CurLine < b.MaxLines()) b.CurLine += 1; break;
    case C::CursorLeft: CursorLeft(b); break;
    case C::CursorRight: CursorRight(b); break;
    case C::WordLeft: b.CurCol = WordLeftColumn(b.Line(b.CurLine).Text(), b.CurCol); break;
    case C::WordRight:
      // WordRightColumn goes one column further at the end of the text, so without the limit
      // repeated presses would run past LineWidth + 1.
      b.CurCol = std::min(WordRightColumn(b.Line(b.CurLine).Text(), b.CurCol), b.LineWidth + 1);
      break;
    case C::LineStart: b.CurCol = 1; break;
    case C::LineEnd: b.CurCol = b.LineLength(b.CurLine) + 1; break;
    case C::TextEnd: b.CurLine = b.LastLine + 1; break;
    default: return false;
  }
  return true;
}

// Commands whose work is done by the host's screen or dialogues.
bool HandOver(EditContext& ctx, C command, ScreenPoint click) {
  EditorHost& host = ctx.Host;
  MessageBuffer& b = ctx.Buffer;
  switch (command) {
    case C::WindowTop: case C::WindowBottom: case C::TextTop: case C::PageUp: case C::PageDown:
    case C::MouseGoto:
      host.MoveByWindow(command, click);
      break;
    case C::JumpToLine: host.JumpToLine(); break;
    case C::InsertFile: host.InsertFile(); break;
    case C::SearchReplace: host.SearchReplace(); break;
    // Either mark may be set first, and their order is not checked here; an end above the begin
    // merely makes BlockValid false until one of them is moved.
    case C::MarkBlockBegin: b.BlockBegin = b.CurLine; host.ShowBlock(); break;
    case C::MarkBlockEnd: b.BlockEnd = b.CurLine; host.ShowBlock(); break;
    case C::DeleteBlock: host.DeleteBlock(); break;
    case C::MoveBlock: host.MoveBlock(); break;
    case C::CopyBlock: host.CopyBlock(); break;
    case C::ShowBlock: host.ShowBlock(); break;
    case C::SaveBlock: host.SaveBlock(); break;
    case C::SearchAgain: host.SearchAgain(); break;
    case C::Redraw: host.FullRedraw(); break;
    case C::CycleLayout: host.CycleLayout(); break;
    case C::ShowStartScreen: host.ShowStartScreen(); break;
    case C::Help: host.Help(); break;
    case C::Search: host.Search(); break;
    case C::TogglePosition: host.SetPositionDisplay(!host.PositionDisplayOn()); break;
    case C::SaveNow: host.SaveNow(); break;
    case C::HostEvent4: host.SignalHost(4); break;
    case C::HostEvent6: host.SignalHost(6); break;
    case C::HostEvent1: host.SignalHost(1); break;
    case C::Quote: host.Quote(); break;
    case C::SaveText: host.SaveText(); break;
    default: return false;
  }
  return true;
}

void OpenEmptyLine(MessageBuffer& b, int n) {
  // The scratch record is shared, so text left by an earlier use would otherwise appear in the new
  // line.
  b.Scratch().Clear();
  b.SeparateAt(n);
  b.InsertLine(n, b.Scratch());
}

EditStatus Edit(EditContext& ctx, C command, char character) {
  MessageBuffer& b = ctx.Buffer;
  switch (command) {
    case C::TypeChar: return TypeCharacter(b, character, false);
    case C::TypeColourCode: return TypeCharacter(b, character, true);
    case C::Backspace:
      // Nothing lies before the first column of the first line; returning Done keeps the bell
      // silent.
      if (b.CurLine == 1 && b.CurCol == 1) return EditStatus::Done;
      return Backspace(b);
    case C::DeleteChar: return DeleteChar(b);
    case C::DeleteCurrentLine:
      b.CurCol = 1;
      b.DeleteLine(b.CurLine);
      // After the deletion this number belongs to the line that followed, so the seam is separated
      // there, as DeleteBlockLines does.
      b.SeparateAt(b.CurLine);
      break;
    case C::DeleteToLineStart: DeleteToLineStart(b); break;
    case C::DeleteToLineEnd: DeleteToLineEnd(b); break;
    case C::DeleteWordLeft: DeleteWordLeft(b); break;
    case C::DeleteWordRight: DeleteWordRight(b); break;
    case C::Tab: return Tab(b);
    case C::InsertLineAbove: OpenEmptyLine(b, b.CurLine); break;
    case C::InsertLineBelow: OpenEmptyLine(b, b.CurLine + 1); break;
    case C::Enter: return Enter(b);
    case C::CentreLine: CentreLine(b); break;
    case C::ReflowParagraph: return ReflowParagraph(b, ctx.Options.QuotePrefix);
    case C::ToggleInsert: ToggleInsertMode(ctx); ctx.Host.DrawInfoLine(); break;
    case C::Undo:
      // Rings when there is no history as well as when Undo returns false. The status stays Done,
      // so DispatchCommand does not ring a second time.
      if (!ctx.History || !ctx.History->Undo(b)) ctx.Host.Bell();
      break;
    case C::Redo:
      if (!ctx.History || !ctx.History->Redo(b)) ctx.Host.Bell();
      break;
    default: break;
  }
  return EditStatus::Done;
}

}  // namespace

void ToggleInsertMode(EditContext& ctx) {
  MessageBuffer& b = ctx.Buffer;
  b.InsertMode = !b.InsertMode;
  // The mode changes whatever this option says; only the cursor shape depends on it. The info line
  // is left to the caller, as the ToggleInsert case in Edit shows.
  if (ctx.Options.CursorShowsMode)
    ctx.Host.CursorShape(b.InsertMode ? CursorKind::Underline : CursorKind::Block);
}

// Rewrites command and character in place, going round again until the command needs no more
// resolving. False means that nothing is left to dispatch: a colour was chosen, the key was in
// neither set, or colour is not allowed.
bool ResolveKeyCommand(EditContext& ctx, EditorCommand& command, char& character, bool allowColour) {
  for (;;) {
    switch (command) {
      case C::QuoteNextKey:
        character = ctx.Host.ReadKeyUntimed();
        command = C::TypeChar;
        continue;
      case C::TypeBackspaceChar:
        character = '\b';
        command = C::TypeChar;
        continue;
      case C::ColourPrefix: {
        // Tested before the read, so a refused prefix does not swallow the following key.
        if (!allowColour) return false;
        char key = ctx.Host.ReadKeyUntimed();
        // This set is tested first, so a key in both sets is typed as a code and leaves CurColour
        // alone.
        if (InSet(ctx.Options.MciChars, key)) {
          character = key;
          command = C::TypeColourCode;
          continue;
        }
        if (InSet(ctx.Options.ColourChars, key)) ctx.Buffer.CurColour = key;
        return false;
      }
      default:
        return true;
    }
  }
}

EditStatus DispatchCommand(EditContext& ctx, EditorCommand command, char character, ScreenPoint click) {
  MessageBuffer& b = ctx.Buffer;
  // The edit loop keeps the cursor inside the buffer between passes; a caller
  // that did not must still never reach a line outside 1..MaxLines.
  b.ClampCursor();
  if (!ResolveKeyCommand(ctx, command, character, true)) return EditStatus::Done;
  // The order matters only through the short circuit: once Move accepts a command, HandOver is not
  // called, and Edit sees just what both turned down.
  if (Move(b, command) || HandOver(ctx, command, click)) return EditStatus::Done;
  EditStatus status = Edit(ctx, command, character);
  if (status == EditStatus::Refused) ctx.Host.Bell();
  return status;
}

}  // namespace dv
