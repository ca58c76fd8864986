// The help file: any bytes give an index of at most the topic limit with
// names cut to their width, and every topic of the index is looked up
// without reading outside the file.
#include <cstdint>
#include <cstdlib>

#include "help/help_file.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines =
      dv::SplitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
  for (bool local : {false, true}) {
    std::vector<std::string> topics = dv::ReadTopicIndex(lines, local);
    if (topics.size() > dv::kMaxHelpTopics) std::abort();
    for (const std::string& topic : topics) {
      if (topic.size() > dv::kHelpTopicWidth) std::abort();
      if (auto text = dv::FindTopicText(lines, dv::TopicKey(topic), local))
        for (const std::string& line : *text)
          if (line.size() > dv::kHelpLineLimit) std::abort();
    }
  }
  return 0;
}
