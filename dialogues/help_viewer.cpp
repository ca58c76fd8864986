#include "dialogues/help_viewer.h"

#include "common/string_numbers.h"
#include "common/text.h"
#include "dialogues/topic_menu.h"
#include "help/colour_table.h"
#include "help/help_file.h"
#include "platform/files.h"
#include "terminal/prompts.h"

namespace dv {

namespace {

constexpr int kSearchRow = 22;

// The help file's lines, read afresh each time (the operator may change it
// between two topics); nothing when it is missing or unreadable.
std::vector<std::string> ReadHelpFile(const Editor& ed) {
  std::optional<std::string> path = FindExisting(ed.Run.HomeDir + "DARIVIDI.HLP");
  if (!path) return {};
  return ReadTextFile(*path).value_or(std::vector<std::string>{});
}

void ShowLine(Editor& ed, const std::string& line) {
  OutputStream& out = ed.Out();
  if (line == ".COLORTABLE") {
    WriteColourTable(out, ed.Run.Set.COLORS);
  } else if (!line.empty() && line[0] == '\x02') {
    out.WriteCentred(std::string_view(line).substr(1));
  } else {
    out.Write(ColourCode('0'));
    out.Write(line);
    out.NewLine();
  }
}

// Shows the topic page by page; a space from either side stops it early.
// While a page waits at its pause, a new window size draws the page again.
void ShowTopic(Editor& ed, const std::string& key, const std::vector<std::string>& text) {
  Terminal& t = ed.T();
  OutputStream& out = ed.Out();
  std::size_t pageStart = 0;  // the page's first line in `text`
  auto drawPage = [&](std::size_t end) {
    out.ClearScreen();
    if (pageStart == 0) {
      out.Write(ColourCode('7') + "Topic " + ColourCode('3') + ": " + ColourCode('1'));
      out.Write(key);
      out.NewLine();
    }
    for (std::size_t n = pageStart; n < end; ++n) ShowLine(ed, text[n]);
  };
  drawPage(0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ".P") {
      ShownScreen onResize(t, [&] {
        drawPage(i);
        ShowPauseMark(t);
      });
      Pause(t);
      pageStart = i + 1;
      drawPage(pageStart);
    } else {
      ShowLine(ed, text[i]);
    }
    if (t.CheckPauseAbort()) return;
  }
}

// The topics for the operator's eyes: with LOCAL on, or when the operator's
// own key asked for help beside a caller on a line of their own.
bool OperatorTopics(Editor& ed) { return ed.Run.Set.LOCAL || ed.T().LastKeyByOperator(); }

void LookUpTopic(Editor& ed, const std::string& name) {
  std::string key = TopicKey(name);
  OutputStream& out = ed.Out();
  out.MoveCursor(1, kSearchRow);
  out.Write(ColourCode('2') + "Searching...");
  out.Flush();
  std::optional<std::vector<std::string>> text = FindTopicText(ReadHelpFile(ed), key, OperatorTopics(ed));
  if (!text) {
    out.Write(Coloured('6', "Topic Not Found"));
    out.NewLine();
    return;
  }
  ShowTopic(ed, key, *text);
}

void NoHelp(Editor& ed) {
  OutputStream& out = ed.Out();
  out.Write(ed.GetString(kStringNoHelp));
  out.NewLine();
  out.Write(ed.GetString(kStringHelpBack));
  out.NewLine();
  Terminal& t = ed.T();
  std::uint8_t key = t.GetKey(false);
  if (t.MouseClicked()) {  // the click answered; its release must not move the cursor
    t.SetMouseClicked(false);
    t.WaitForRelease();
  } else {
    t.TakeRestOfKeyPress(key);  // the letters of a cursor key are not typed into the text
  }
}

}  // namespace

void ShowHelp(Editor& ed) {
  ed.Out().SetColour('0');
  std::vector<std::string> topics = ReadTopicIndex(ReadHelpFile(ed), OperatorTopics(ed));
  if (topics.empty()) {
    NoHelp(ed);
  } else {
    const std::string title = ed.GetString(kStringHelpTitle);
    for (int selected = 1;;) {
      selected = TopicMenu(ed.T(), topics, selected, title);
      if (selected < 0) break;
      LookUpTopic(ed, topics[std::size_t(selected - 1)]);
    }
  }
  ed.Screen->FullRedraw();
}

}  // namespace dv
