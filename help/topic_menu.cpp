/*
 * Draws the topics as a grid and lets the caller pick one by key or click. TopicMenu loops: Apply
 * turns a command into a proposed topic and an outcome, WrapTopic brings the proposal into the
 * list, and the cells that changed are redrawn. MoveToTopic and TopicAt are inverse mappings
 * between topic number and screen cell, so a change to the layout must be made in both.
 */
#include "help/topic_menu.h"

#include "buffer/editor_command.h"

namespace dv {

namespace {

constexpr char kPlainColour = '0';
constexpr char kChosenColour = '4';

// Topic 6 lands in column 5 % 4 * 20 + 1 = 21 and row 5 / 4 + 2 = 3.
void MoveToTopic(Terminal& t, int topic) {
  t.Output().MoveCursor((topic - 1) % kTopicColumns * kTopicCellWidth + 1,
                        (topic - 1) / kTopicColumns + 2);
}

void DrawTopic(Terminal& t, const std::vector<std::string>& topics, int topic, char colour) {
  MoveToTopic(t, topic);
  t.Output().SetColour(colour);
  t.Output().Write(topics[std::size_t(topic - 1)]);
}

void DrawMenu(Terminal& t, const std::vector<std::string>& topics, int selected,
              std::string_view title) {
  OutputStream& out = t.Output();
  out.ClearScreen();
  out.SetColour(kPlainColour);
  out.Write(title);
  out.NewLine();
  for (int i = 1; i <= int(topics.size()); ++i)
    DrawTopic(t, topics, i, i == selected ? kChosenColour : kPlainColour);
}

enum class Outcome { Move, Choose, Leave };

// A click: on the title row it leaves the menu; elsewhere it picks the topic
// under the pointer, and chooses it when the button is let go over the same
// topic. `selected` becomes the picked topic, or stays when none is there.
Outcome Click(Terminal& t, int& selected, int count) {
  t.SetMouseClicked(false);
  if (t.MouseRow() <= 1) return Outcome::Leave;
  int picked = TopicAt(t.MouseColumn(), t.MouseRow());
  ButtonReport release = t.WaitForRelease();
  // Letting go elsewhere only moves the choice to the picked topic. A pick beyond the last topic
  // changes nothing.
  bool chosen = TopicAt(release.Column, release.Row) == picked && picked <= count;
  if (picked <= count) selected = picked;
  return chosen ? Outcome::Choose : Outcome::Move;
}

// What one command does to the choice `next`.
Outcome Apply(Terminal& t, EditorCommand command, int& next, int count) {
  switch (command) {
    case EditorCommand::CursorUp: next -= kTopicColumns; break;
    case EditorCommand::CursorDown: next += kTopicColumns; break;
    case EditorCommand::CursorLeft: next -= 1; break;
    case EditorCommand::CursorRight: next += 1; break;
    case EditorCommand::MouseGoto: return Click(t, next, count);
    case EditorCommand::Enter: return Outcome::Choose;
    case EditorCommand::ExitMenu:
    case EditorCommand::TypeChar: return Outcome::Leave;  // TypeChar: the unbound Q
    default: break;
  }
  return Outcome::Move;
}

}  // namespace

int WrapTopic(int value, int count) {
  if (count <= 0) return 1;
  // The remainder keeps the sign of its left side in C++, hence the added count and the second
  // remainder. From topic 5 of 6, one row down is 9: 8 % 6 = 2, so topic 3.
  return ((value - 1) % count + count) % count + 1;
}

int TopicAt(int column, int row) {
  return (row - 2) * kTopicColumns + (column - 1) / kTopicCellWidth + 1;
}

int TopicMenu(Terminal& t, const std::vector<std::string>& topics, int selected,
              std::string_view title) {
  const int count = int(topics.size());
  // An empty list must end here, as there would be no topic to draw or index.
  if (count == 0) return -1;
  selected = WrapTopic(selected, count);
  DrawMenu(t, topics, selected, title);
  MoveToTopic(t, selected);
  for (;;) {
    // Apply works on a copy, so the old choice is still known when its highlight has to be taken
    // off.
    int next = selected;
    Outcome outcome = Apply(t, EditorCommand(t.ReadCommandKey()), next, count);
    if (outcome == Outcome::Leave) return -1;
    next = WrapTopic(next, count);
    if (next != selected) {
      DrawTopic(t, topics, selected, kPlainColour);
      DrawTopic(t, topics, next, kChosenColour);
      selected = next;
    }
    // Drawing leaves the cursor behind the text, so it is put back on the chosen topic after each
    // command.
    MoveToTopic(t, selected);
    if (outcome == Outcome::Choose) return selected;
  }
}

}  // namespace dv
