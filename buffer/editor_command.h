#pragma once
// The editor's command numbers. Key-binding files, keyboard macros and slash
// commands all refer to commands by these numbers, so every value is fixed;
// 49..52 end the edit loop as the exit choices '1'..'4'. Commands 0..62 are
// named in key files by strings 0..62 of the string file; a command added
// later takes the next number and a name string past the ones in use (the
// key compiler's table), so every compiled key file and every numbered
// string keeps its meaning.
#include <cstdint>

namespace dv {

enum class EditorCommand : std::uint8_t {
  NoCommand = 0,
  TypeChar = 1,
  TypeColourCode = 2,
  CursorUp = 3,
  CursorDown = 4,
  CursorLeft = 5,
  CursorRight = 6,
  WordLeft = 7,
  WordRight = 8,
  WindowTop = 9,
  WindowBottom = 10,
  LineStart = 11,
  LineEnd = 12,
  TextTop = 13,
  TextEnd = 14,
  PageUp = 15,
  PageDown = 16,
  JumpToLine = 17,
  Backspace = 18,
  DeleteChar = 19,
  DeleteCurrentLine = 20,
  DeleteToLineStart = 21,
  DeleteToLineEnd = 22,
  DeleteWordLeft = 23,
  DeleteWordRight = 24,
  QuoteNextKey = 25,
  Tab = 26,
  InsertLineAbove = 27,
  InsertLineBelow = 28,
  Enter = 29,
  CentreLine = 30,
  InsertFile = 31,
  ToggleInsert = 32,
  SearchReplace = 33,
  MarkBlockBegin = 34,
  MarkBlockEnd = 35,
  DeleteBlock = 36,
  MoveBlock = 37,
  CopyBlock = 38,
  ShowBlock = 39,
  SaveBlock = 40,
  SearchAgain = 41,
  Redraw = 42,
  CycleLayout = 43,
  ShowStartScreen = 44,
  Help = 45,
  Search = 46,
  TogglePosition = 47,
  Undo = 48,
  ExitAbort = 49,
  ExitSave = 50,
  ExitMenu = 51,
  ExitSaveNow = 52,
  Redo = 53,
  SaveNow = 54,
  MouseGoto = 55,
  ColourPrefix = 56,
  HostEvent4 = 57,
  HostEvent6 = 58,
  HostEvent1 = 59,
  TypeBackspaceChar = 60,
  Quote = 61,
  SaveText = 62,
  ReflowParagraph = 63,
};

inline constexpr int kCommandCount = 64;

// The screen cell a command was given (columns and rows from 1; 0 for none):
// where the mouse was clicked, for MouseGoto.
struct ScreenPoint {
  int Column = 0;
  int Row = 0;
};

inline bool EndsEditLoop(EditorCommand c) {
  return c >= EditorCommand::ExitAbort && c <= EditorCommand::ExitSaveNow;
}

// How the caller leaves the edit loop: the four ending commands, in their
// order, as the choices '1'..'4'.
enum class ExitChoice : char {
  Abort = '1',       // leave without saving, no question
  Save = '2',        // save, through the exit menu's save entry
  Menu = '3',        // the exit menu
  SaveAtOnce = '4',  // save without the menu, progress on the last row
};

// The exit choice of an ending command.
inline ExitChoice ExitChoiceOf(EditorCommand c) {
  return ExitChoice('1' + (int(c) - int(EditorCommand::ExitAbort)));
}

}  // namespace dv
