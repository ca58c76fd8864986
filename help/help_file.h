#pragma once
// The help file, DARIVIDI.HLP: a DOS text file the operator writes. Lines
// before START are ignored; the lines from START to END are the topic index,
// and for the local console a second index follows the next LOCAL, again up
// to END. Each topic's entry is a header line, its name in upper case
// followed by ":" (";" for a topic found only on the local console), then its
// text between the lines SOT and EOT. A line EOF ends the search for a
// header. Every marker is a whole line, compared exactly.
//
// Nothing here trusts the file to be well formed: a missing marker ends what
// it would have ended at the end of the file, and the index never holds more
// than kMaxHelpTopics names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

inline constexpr std::size_t kMaxHelpTopics = 80;
inline constexpr std::size_t kHelpTopicWidth = 20;  // a name is cut to this
inline constexpr std::size_t kHelpLineLimit = 255;  // a text line is cut to this

// The topic names in file order, the main index first. `local`: the LOCAL
// setting is on.
std::vector<std::string> ReadTopicIndex(const std::vector<std::string>& lines, bool local);

// The name a topic's header carries: upper case, trailing blanks removed.
std::string TopicKey(std::string_view name);

// The text lines of the topic `key` (from TopicKey), each already through
// PrepareHelpLine; nullopt when its header or its SOT line is missing.
std::optional<std::vector<std::string>> FindTopicText(const std::vector<std::string>& lines,
                                                      std::string_view key, bool local);

// A text line as it is interpreted: cut to kHelpLineLimit, a byte 1 at its
// end removed, then a blank at its end, then the variable expanded.
std::string PrepareHelpLine(std::string_view raw);

// The screen rows a text line (through PrepareHelpLine) takes on a window
// `columns` wide as the viewer writes it: a centred line with the blanks
// before it, a line wider than the window going on on the rows below. The
// line ".COLORTABLE" is the colour table's (help/colour_table.h).
int TextLineRows(std::string_view line, int columns);
// The rows `width` columns of text and a line end take: at least one, and a
// text as wide as the window stays on its row.
int RowsWritten(int width, int columns);

// Replaces the first pair of "%" and the name between them by the version
// when the name (upper-cased, trailing blanks removed) is VERSION. Any other
// pair, or a lone "%", leaves the line as written and gives false: an
// operator's typo must not cost the caller the message being written.
bool ExpandHelpVariable(std::string& line);

}  // namespace dv
