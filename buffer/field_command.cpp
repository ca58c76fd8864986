/*
 * Applies one editor command to a one-line field held in a LineRecord instead of a message line.
 * FieldCommand first brings maxLen and pos into range, then ResolveKeyCommand decides whether a
 * command is left to run, and FieldEdit changes field and pos in place. Typing takes its colour
 * and insert mode from the MessageBuffer in ctx, so a field shares these settings with the message
 * editor.
 */
#include <algorithm>

#include "buffer/cursor_moves.h"
#include "buffer/dispatcher.h"
#include "buffer/line_commands.h"
#include "common/text.h"

namespace dv {
namespace {

using C = EditorCommand;

// Types into the field in CurColour, inserting or overwriting by InsertMode;
// a colour code (byte 3 first) needs room for both bytes.
void FieldType(const MessageBuffer& b, LineRecord& field, char ch, bool withCode, int maxLen, int& pos) {
  // The length test holds in overwrite mode too, so a field already at maxLen takes no more
  // characters.
  if (field.Length() + 1 > maxLen) return;
  // With one place left only the code is dropped: at length 9 and maxLen 10 the character still
  // goes in, without its code byte.
  if (withCode && field.Length() + 2 <= maxLen) {
    b.InsertPieceInto(MakePiece(kColourCode, b.CurColour), field, pos);
    ++pos;
  }
  b.InsertPieceInto(MakePiece(ch, b.CurColour), field, pos);
  ++pos;
}

// Each erase moves pos along with the text: "ab cd" plus two blanks at pos 8 loses the blanks,
// then "cd", and ends as "ab " with pos 4.
void FieldDeleteWordLeft(LineRecord& field, int& pos) {
  while (pos > 1 && BlankAt(field, pos - 1)) field.Erase(--pos, 1);
  while (pos > 1 && !BlankAt(field, pos - 1)) field.Erase(--pos, 1);
}

void FieldEdit(EditContext& ctx, LineRecord& field, C command, char character, int maxLen, int& pos) {
  int length = field.Length();
  switch (command) {
    case C::TypeChar: FieldType(ctx.Buffer, field, character, false, maxLen, pos); break;
    case C::TypeColourCode: FieldType(ctx.Buffer, field, character, true, maxLen, pos); break;
    case C::CursorLeft: if (pos > 1) --pos; break;
    // The cursor may stand one column past the text, where typing appends, but no further.
    case C::CursorRight: if (length >= pos && pos <= maxLen) ++pos; break;
    case C::WordLeft: pos = WordLeftColumn(field.Text(), pos); break;
    case C::WordRight: pos = std::min(WordRightColumn(field.Text(), pos), length + 1); break;
    case C::LineStart: pos = 1; break;
    case C::LineEnd: pos = length + 1; break;
    case C::Backspace: if (pos > 1) field.Erase(--pos, 1); break;
    case C::DeleteChar: if (length >= pos) field.Erase(pos, 1); break;
    case C::DeleteCurrentLine: field.Truncate(0); pos = 1; break;
    // At pos 1 the count is 0 and Erase does nothing.
    case C::DeleteToLineStart: field.Erase(1, pos - 1); pos = 1; break;
    case C::DeleteToLineEnd: field.Truncate(pos - 1); break;
    case C::DeleteWordLeft: FieldDeleteWordLeft(field, pos); break;
    case C::DeleteWordRight: EraseWordAt(field, pos, false); break;  // the blanks after the word stay
    case C::ToggleInsert: ToggleInsertMode(ctx); break;
    case C::Redraw: ctx.Host.FullRedraw(); break;
    case C::ShowStartScreen: ctx.Host.ShowStartScreen(); break;
    case C::Help: ctx.Host.Help(); break;
    case C::HostEvent4: ctx.Host.SignalHost(4); break;
    case C::HostEvent6: ctx.Host.SignalHost(6); break;
    case C::HostEvent1: ctx.Host.SignalHost(1); break;
    default: break;
  }
}

}  // namespace

void FieldCommand(EditContext& ctx, LineRecord& field, EditorCommand command, char character,
                  int maxLen, int& pos, bool allowColour) {
  maxLen = std::clamp(maxLen, 0, LineRecord::kCapacity);
  // The commands below rely on pos lying in 1..Length() + 1; a caller may have changed the field
  // since the last call.
  pos = std::clamp(pos, 1, field.Length() + 1);
  if (!ResolveKeyCommand(ctx, command, character, allowColour)) return;
  // A field without colours (a file name, a search text) takes no code byte.
  if (command == C::TypeColourCode && !allowColour) return;
  FieldEdit(ctx, field, command, character, maxLen, pos);
}

}  // namespace dv
