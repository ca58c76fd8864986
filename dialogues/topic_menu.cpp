/*
 * Passes the help topics to the list chooser and returns its answer unchanged.
 */
#include "dialogues/topic_menu.h"

#include "screen/list_chooser.h"

namespace dv {

int TopicMenu(Terminal& t, const std::vector<std::string>& topics, int selected,
              std::string_view title) {
  return ChooseFromList(t, topics, selected, title);
}

}  // namespace dv
