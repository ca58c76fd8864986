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
FieldAnswer AskKeptText(Editor& ed, std::string_view prompt, LineRecord& field, bool colourAllowed) {
  FieldAnswer answer =
      AskOnStatusLine(ed.Parts(), *ed.Edit, prompt, field, kPatternLength, colourAllowed, true, ed.GetString(kStringClearFieldHint));
  ed.Status->DrawInfoLine();
  return answer;
}

// Steps shared by search and replace: asks for the search text and keeps it.
bool AskSearchPattern(Editor& ed) {
  SearchState& s = ed.Searches;
  LineRecord field = FieldOf(s.SearchPattern);
  if (!AskKeptText(ed, Coloured('2', "Search for > "), field, false).Accepted) {
    ed.Status->ShowStatus("");
    return false;
  }
  s.SearchPattern = LineToText(field, kPlainForm);
  ed.Out().SetColour('0');
  s.SearchOptions.assign(1, 'U');
  ed.Status->ShowStatus("");
  return true;
}

// From the cursor (a match at the cursor column itself skipped), then from
// the top of the message: the cursor goes to the match, and the status line
// says when the search went round, or that there was no match at all.
void FindFromCursor(Editor& ed) {
  MessageBuffer& b = ed.B();
  const SearchState& s = ed.Searches;
  if (s.SearchPattern.empty()) return ed.Status->ShowStatusUntilKey(kNoMatch);
  if (FindText(b, b.CurCol, b.CurLine, s.SearchPattern, s.SearchOptions)) return;
  int col = 0, line = 1;
  if (!FindText(b, col, line, s.SearchPattern, s.SearchOptions)) return ed.Status->ShowStatusUntilKey(kNoMatch);
  b.MoveCursorTo(line, col);
  ed.Status->ShowStatusUntilKey(ed.GetString(kStringSearchWrapped));
}

enum class Answer : char { None = 0, Yes = 'Y', No = 'N', All = 'A', Quit = 'Q', Escape = 27 };

Answer AskReplace(Editor& ed) {
  ed.Status->ShowStatus(ColourCode('2') + "Replace" + ColourCode('6') + "?" + ColourCode('2') + " [YNAQ] ");
  ed.Screen->KeepCursorInWindow();
  ed.Screen->UpdateWindow();
  return Answer(ReadChoice(ed.T(), KeySet("\x1b" "ANQY")));
}

// One replacement; false when the full buffer could not take it.
bool ReplaceHere(Editor& ed, const LineRecord& replacement) {
  const SearchState& s = ed.Searches;
  int matched = int(PreparedPattern(s.SearchPattern, s.SearchOptions).size());
  if (ReplaceAtCursor(ed.B(), matched, replacement)) return true;
  ed.Edit->Host.Bell();
  ed.Status->ShowStatusUntilKey(Coloured('6', "No room left for the replacement."));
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

// The next match from the cursor; replacing all goes on from the top once.
// False at the end of the message (after going round), or back where the
// loop started.
bool NextMatch(MessageBuffer& b, const SearchState& s, LoopStart& start, Answer state) {
  // A match at the cursor counts at the start and after a replacement (the
  // cursor is then just after it); after N it is the match just offered.
  int col = state == Answer::No ? b.CurCol : b.CurCol - 1;
  int line = b.CurLine;
  if (!FindText(b, col, line, s.SearchPattern, s.SearchOptions)) {
    if (start.wrapped || state != Answer::All) return false;
    start.wrapped = true;
    col = 0;
    line = 1;
    if (!FindText(b, col, line, s.SearchPattern, s.SearchOptions)) return false;
  }
  if (start.Reached(line, col)) return false;
  b.MoveCursorTo(line, col);
  return true;
}

void ReplaceLoop(Editor& ed, const LineRecord& replacement) {
  MessageBuffer& b = ed.B();
  const SearchState& s = ed.Searches;
  Answer state = Answer::None;
  LoopStart start{b.CurLine, b.CurCol};
  int replaced = 0;
  for (;;) {
    if (!NextMatch(b, s, start, state)) {
      if (state == Answer::None)
        ed.Status->ShowStatusUntilKey(ColourCode('0') + std::string(kNoMatch));
      else
        ed.Status->ShowStatusUntilKey(ColourCode('0') + ed.GetString(kStringReplacedCount) + " " + Decimal(replaced));
      return;
    }
    // Each confirmed replacement is one step for undo, and all those after A
    // together are one; each starts with the cursor at its match.
    if (state != Answer::All) {
      state = AskReplace(ed);
      ed.History.Checkpoint(b);
    }
    if (state == Answer::Yes || state == Answer::All) {
      const int lines = b.LastLine, length = b.LineLength(b.CurLine), line = b.CurLine;
      if (!ReplaceHere(ed, replacement)) return;
      ++replaced;
      // Before the start, on its line or above it, a replacement moves the start.
      if (start.wrapped && line == start.line) start.col += b.LineLength(line) - length;
      if (start.wrapped && line < start.line) start.line += b.LastLine - lines;
    }
    if (state == Answer::Yes) ed.History.Checkpoint(b);
    if (state == Answer::Quit || state == Answer::Escape) {
      if (replaced > 0)
        ed.Status->ShowStatusUntilKey(ColourCode('0') + ed.GetString(kStringReplacedCount) + " " + Decimal(replaced));
      else
        ed.Status->ShowStatus("");
      return;
    }
    ed.Status->ShowStatus("");
  }
}

}  // namespace

void SearchDialogue(Editor& ed) {
  if (AskSearchPattern(ed)) FindFromCursor(ed);
}

void SearchAgain(Editor& ed) { FindFromCursor(ed); }

void ReplaceDialogue(Editor& ed) {
  if (!AskSearchPattern(ed)) return;
  SearchState& s = ed.Searches;
  LineRecord field = FieldOf(s.ReplacePattern);
  if (!AskKeptText(ed, Coloured('2', "Replace with > "), field, true).Accepted) {
    ed.Status->ShowStatus("");
    return;
  }
  s.ReplacePattern = LineToText(field, kPlainForm);
  ReplaceLoop(ed, field);
}

void JumpDialogue(Editor& ed) {
  MessageBuffer& b = ed.B();
  ed.Status->ShowStatus(ColourCode('2') + "Jump to which line? > " + ColourCode('4') + "    \b\b\b\b");
  std::string text;
  ReadLine(ed.T(), text, 4);
  long n = LeadingNumber(text);
  const bool possible = n >= 1 && n < b.MaxLines();
  if (possible) {
    b.MoveCursorTo(int(n), 1);
    ed.View.ShowFrom(int(n), b.MaxLines());
  }
  ed.Out().SetColour('0');
  ed.Status->ShowStatus("");
  // An empty answer is a change of mind; anything else that is no line says so.
  if (!possible && !Trim(text).empty())
    ed.Status->ShowStatusUntilKey(ColourCode('6') + ed.GetString(kStringNoSuchLine) + " " +
                                  Decimal(b.MaxLines() - 1) + "." + ColourCode('0'));
}

}  // namespace dv
