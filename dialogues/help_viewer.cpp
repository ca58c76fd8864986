#include "dialogues/help_viewer.h"

#include <algorithm>

#include "common/string_numbers.h"
#include "common/text.h"
#include "config/screen_rows.h"
#include "dialogues/topic_menu.h"
#include "help/colour_table.h"
#include "help/help_file.h"
#include "platform/files.h"
#include "terminal/prompts.h"

namespace dv {

namespace {

// "Searching..." stands on the third row from the bottom (row 22 of 25).
constexpr int kSearchRowFromBottom = 3;

// The rows the viewer writes on: the screen's, or fewer in a window too
// small for the editor.
int RowsShown(const Terminal& t) {
  return std::min(t.Options().ScreenRows, t.WindowRowsNow().value_or(t.Options().ScreenRows));
}

// The help file's lines, read afresh each time (the operator may change it
// between two topics); nothing when it is missing or unreadable.
std::vector<std::string> ReadHelpFile(const std::string& homeDir) {
  std::optional<std::string> path = FindExisting(homeDir + "DARIVIDI.HLP");
  if (!path) return {};
  return ReadTextFile(*path).value_or(std::vector<std::string>{});
}

// A topic shown page by page. A page ends at a ".P" line, or before a line
// that would no longer fit above the screen's last row, where the pause
// waits: a page taller than the screen is cut into pages of the screen's
// height rather than scrolled past. While a page waits at its pause, a new
// window size draws it again at once.
class TopicPages {
 public:
  TopicPages(Terminal& t, const std::string& key, const std::vector<std::string>& text,
             const std::bitset<256>& colours)
      : t_(t), out_(t.Output()), key_(key), text_(text), colours_(colours) {}

  // Until the text ends, or a space from either side stops it early.
  void Show() {
    StartPage(0);
    for (std::size_t i = 0; i < text_.size();) {
      if (text_[i] == ".P") {
        i = PauseBefore(i, i + 1);
      } else if (const int rows = Rows(text_[i]); !Fits(rows)) {
        i = PauseBefore(i, i);
      } else {
        ShowLine(text_[i++], rows);
      }
      if (t_.CheckPauseAbort()) return;
    }
  }

 private:
  // Whether a line `rows` high still fits on the page. The first line of a
  // page is shown whatever its height, so that every page moves on through
  // the text.
  bool Fits(int rows) const { return linesOnPage_ == 0 || rowsUsed_ + rows <= RowsShown(t_) - 1; }

  // The rows a line takes at the window's width now (a line's rows are
  // worked out once: the width is asked of the terminal).
  int Rows(const std::string& line) const {
    const int columns = t_.WindowColumnsNow().value_or(kMinScreenColumns);
    return line == ".COLORTABLE" ? ColourTableRows(colours_, columns) : TextLineRows(line, columns);
  }

  void StartPage(std::size_t first) {
    pageStart_ = first;
    rowsUsed_ = linesOnPage_ = 0;
    out_.ClearScreen();
    if (first == 0) {
      out_.Write(ColourCode('7') + "Topic " + ColourCode('3') + ": " + ColourCode('1'));
      out_.Write(key_);
      out_.NewLine();
      rowsUsed_ = 1;
    }
  }

  void ShowLine(const std::string& line, int rows) {
    rowsUsed_ += rows;
    ++linesOnPage_;
    if (line == ".COLORTABLE") {
      WriteColourTable(out_, colours_);
    } else if (!line.empty() && line[0] == '\x02') {
      out_.WriteCentred(std::string_view(line).substr(1));
    } else {
      out_.Write(ColourCode('0'));
      out_.Write(line);
      out_.NewLine();
    }
  }

  // The pause that ends the page before line `end`; the next page begins at
  // `next`. Drawn again at a new height, the page keeps the lines that still
  // fit and the others begin the next page. Returns where it begins.
  std::size_t PauseBefore(std::size_t end, std::size_t next) {
    const std::size_t after = next;
    {
      ShownScreen onResize(t_, [&] {
        StartPage(pageStart_);
        std::size_t line = pageStart_;
        while (line < end) {
          const int rows = Rows(text_[line]);
          if (!Fits(rows)) break;
          ShowLine(text_[line++], rows);
        }
        next = line < end ? line : after;
        ShowPauseMark(t_);
      });
      Pause(t_);
    }
    StartPage(next);
    return next;
  }

  Terminal& t_;
  OutputStream& out_;
  const std::string& key_;
  const std::vector<std::string>& text_;
  const std::bitset<256>& colours_;
  std::size_t pageStart_ = 0;  // the page's first line in text_
  int rowsUsed_ = 0;           // rows the page has written
  int linesOnPage_ = 0;        // text lines among them
};

// The topics for the operator's eyes: with LOCAL on, or when the operator's
// own key asked for help beside a caller on a line of their own.
bool OperatorTopics(Terminal& t, bool local) { return local || t.LastKeyByOperator(); }

void LookUpTopic(Terminal& t, const std::string& homeDir, bool local, const std::bitset<256>& colours,
                 const std::string& name) {
  std::string key = TopicKey(name);
  OutputStream& out = t.Output();
  out.MoveCursor(1, std::max(1, RowsShown(t) - kSearchRowFromBottom));
  out.Write(ColourCode('2') + "Searching...");
  out.Flush();
  std::optional<std::vector<std::string>> text =
      FindTopicText(ReadHelpFile(homeDir), key, OperatorTopics(t, local));
  if (!text) {
    out.Write(Coloured('6', "Topic Not Found"));
    out.NewLine();
    return;
  }
  TopicPages(t, key, *text, colours).Show();
}

void NoHelp(const ScreenParts& p) {
  OutputStream& out = p.Out();
  out.Write(p.GetString(kStringNoHelp));
  out.NewLine();
  out.Write(p.GetString(kStringHelpBack));
  out.NewLine();
  Terminal& t = p.T();
  std::uint8_t key = t.GetKey(false);
  if (t.MouseClicked()) {  // the click answered; its release must not move the cursor
    t.SetMouseClicked(false);
    t.WaitForRelease();
  } else {
    t.TakeRestOfKeyPress(key);  // the letters of a cursor key are not typed into the text
  }
}

}  // namespace

void ShowHelp(const ScreenParts& p, const std::string& homeDir, bool local, const std::bitset<256>& colours) {
  Terminal& t = p.T();
  p.Out().SetColour('0');
  std::vector<std::string> topics = ReadTopicIndex(ReadHelpFile(homeDir), OperatorTopics(t, local));
  if (topics.empty()) {
    NoHelp(p);
  } else {
    const std::string title = p.GetString(kStringHelpTitle);
    for (int selected = 1;;) {
      selected = TopicMenu(t, topics, selected, title);
      if (selected < 0) break;
      LookUpTopic(t, homeDir, local, colours, topics[std::size_t(selected - 1)]);
    }
  }
  p.Screen.FullRedraw();
}

}  // namespace dv
