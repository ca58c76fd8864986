#include "dialogues/search_dialogue.h"

#include <algorithm>

#include "buffer/find_text.h"
#include "buffer/replace_text.h"
#include "common/string_numbers.h"
#include "common/text.h"
#include "dialogues/dialogue_field.h"
#include "save/stored_line.h"
#include "terminal/prompts.h"

namespace dv {

namespace {

constexpr int kPatternLength = 60;
// The patterns are kept in the plain form (colour codes as ^C and the colour
// character) whatever the host's, so that the next dialogue shows them as typed.
constexpr std::string_view kNoMatch = "No match found";

// The field offers the last text, selected; the message line says how to
// take, replace or edit it while the field is open.
FieldAnswer AskKeptText(const ScreenParts& parts, EditContext& edit, std::string_view prompt, LineRecord& field,
                        bool colourAllowed) {
  FieldAnswer answer = AskOnStatusLine(parts, edit, prompt, field, kPatternLength, colourAllowed, true,
                                       parts.GetString(kStringClearFieldHint));
  parts.Status.DrawInfoLine();
  return answer;
}

// Steps shared by search and replace: asks for the search text and keeps it.
bool AskSearchPattern(const ScreenParts& parts, EditContext& edit, SearchState& s) {
  LineRecord field = FieldOf(s.SearchPattern);
  if (!AskKeptText(parts, edit, Coloured('2', "Search for > "), field, false).Accepted) {
    parts.Status.ShowStatus("");
    return false;
  }
  s.SearchPattern = LineToText(field, kPlainForm);
  parts.Out().SetColour('0');
  s.SearchOptions.assign(1, 'U');
  parts.Status.ShowStatus("");
  return true;
}

// From the cursor (a match at the cursor column itself skipped), then from
// the top of the message: the cursor goes to the match, and the status line
// says when the search went round, or that there was no match at all.
void FindFromCursor(const ScreenParts& parts, const SearchState& s) {
  MessageBuffer& b = parts.B();
  StatusLines& status = parts.Status;
  if (s.SearchPattern.empty()) return status.ShowStatusUntilKey(kNoMatch);
  if (FindText(b, b.CurCol, b.CurLine, s.SearchPattern, s.SearchOptions)) return;
  int col = 0, line = 1;
  if (!FindText(b, col, line, s.SearchPattern, s.SearchOptions)) return status.ShowStatusUntilKey(kNoMatch);
  b.MoveCursorTo(line, col);
  status.ShowStatusUntilKey(parts.GetString(kStringSearchWrapped));
}

enum class Answer : char { None = 0, Yes = 'Y', No = 'N', All = 'A', Quit = 'Q', Escape = 27 };

Answer AskReplace(const ScreenParts& parts) {
  parts.Status.ShowStatus(ColourCode('2') + "Replace" + ColourCode('6') + "?" + ColourCode('2') + " [YNAQ] ");
  parts.Screen.KeepCursorInWindow();
  parts.Screen.UpdateWindow();
  return Answer(ReadChoice(parts.T(), KeySet("\x1b" "ANQY")));
}

// One replacement; false when the full buffer could not take it.
bool ReplaceHere(const ScreenParts& parts, EditorHost& host, const SearchState& s, const LineRecord& replacement) {
  int matched = int(PreparedPattern(s.SearchPattern, s.SearchOptions).size());
  if (ReplaceAtCursor(parts.B(), matched, replacement)) return true;
  host.Bell();
  parts.Status.ShowStatusUntilKey(Coloured('6', "No room left for the replacement."));
  return false;
}

// Where the replacing started, kept in step with the replacements made
// before it once the loop has gone round to the top: the loop ends there.
struct LoopStart {
  int line, col;
  bool wrapped = false;
  bool Reached(int atLine, int atCol) const {
    return wrapped && (atLine > line || (atLine == line && atCol >= col));
  }
};

// The next match from the cursor. The first one is looked for from the top
// too, as a search does, and replacing all goes on from the top once; after
// either the loop ends back where it started.
bool NextMatch(MessageBuffer& b, const SearchState& s, LoopStart& start, Answer state) {
  // A match at the cursor counts at the start and after a replacement (the
  // cursor is then just after it); after N it is the match just offered.
  int col = state == Answer::No ? b.CurCol : b.CurCol - 1;
  int line = b.CurLine;
  if (!FindText(b, col, line, s.SearchPattern, s.SearchOptions)) {
    if (start.wrapped || (state != Answer::None && state != Answer::All)) return false;
    start.wrapped = true;
    col = 0;
    line = 1;
    if (!FindText(b, col, line, s.SearchPattern, s.SearchOptions)) return false;
  }
  if (start.Reached(line, col)) return false;
  b.MoveCursorTo(line, col);
  return true;
}

void ReplaceLoop(const ScreenParts& parts, EditorHost& host, const SearchState& s, UndoHistory& history,
                 const LineRecord& replacement) {
  MessageBuffer& b = parts.B();
  StatusLines& status = parts.Status;
  Answer state = Answer::None;
  LoopStart start{b.CurLine, b.CurCol};
  int replaced = 0;
  auto showReplaced = [&] {
    status.ShowStatusUntilKey(ColourCode('0') + parts.GetString(kStringReplacedCount) + " " + Decimal(replaced));
  };
  for (;;) {
    if (!NextMatch(b, s, start, state)) {
      if (state == Answer::None) return status.ShowStatusUntilKey(ColourCode('0') + std::string(kNoMatch));
      return showReplaced();
    }
    // Each confirmed replacement is one step for undo, and all those after A
    // together are one; each starts with the cursor at its match.
    if (state != Answer::All) {
      state = AskReplace(parts);
      history.Checkpoint(b);
    }
    if (state == Answer::Yes || state == Answer::All) {
      const int lines = b.LastLine, length = b.LineLength(b.CurLine), line = b.CurLine;
      if (!ReplaceHere(parts, host, s, replacement)) return;
      ++replaced;
      // Before the start, on its line or above it, a replacement moves the start.
      if (start.wrapped && line == start.line) start.col += b.LineLength(line) - length;
      if (start.wrapped && line < start.line) start.line += b.LastLine - lines;
    }
    if (state == Answer::Yes) history.Checkpoint(b);
    if (state == Answer::Quit || state == Answer::Escape) {
      return replaced > 0 ? showReplaced() : status.ShowStatus("");
    }
    status.ShowStatus("");
  }
}

}  // namespace

void SearchDialogue(const ScreenParts& parts, EditContext& edit, SearchState& searches) {
  if (AskSearchPattern(parts, edit, searches)) FindFromCursor(parts, searches);
}

void SearchAgain(const ScreenParts& parts, const SearchState& searches) { FindFromCursor(parts, searches); }

void ReplaceDialogue(const ScreenParts& parts, EditContext& edit, SearchState& searches, UndoHistory& history) {
  if (!AskSearchPattern(parts, edit, searches)) return;
  LineRecord field = FieldOf(searches.ReplacePattern);
  if (!AskKeptText(parts, edit, Coloured('2', "Replace with > "), field, true).Accepted) {
    parts.Status.ShowStatus("");
    return;
  }
  searches.ReplacePattern = LineToText(field, kPlainForm);
  ReplaceLoop(parts, edit.Host, searches, history, field);
}

void JumpDialogue(const ScreenParts& parts) {
  MessageBuffer& b = parts.B();
  StatusLines& status = parts.Status;
  status.ShowStatus(ColourCode('2') + "Jump to which line? > " + ColourCode('4') + "    \b\b\b\b");
  std::string text;
  ReadLine(parts.T(), text, 4);
  long n = LeadingNumber(text);
  const bool possible = n >= 1 && n < b.MaxLines();
  if (possible) {
    b.MoveCursorTo(int(n), 1);
    parts.View.ShowFrom(int(n), b.MaxLines());
  }
  parts.Out().SetColour('0');
  status.ShowStatus("");
  // An empty answer is a change of mind; anything else that is no line says so.
  if (!possible && !Trim(text).empty())
    status.ShowStatusUntilKey(ColourCode('6') + parts.GetString(kStringNoSuchLine) + " " +
                              Decimal(b.MaxLines() - 1) + "." + ColourCode('0'));
}

}  // namespace dv
