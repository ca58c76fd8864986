#include "config/builtin_strings.h"

#include <algorithm>
#include <array>

#include "common/string_numbers.h"
#include "config/string_file.h"

namespace dv {

namespace {

const std::string& BuiltInIndex() {
  static const std::string index = BuildStringIndex(BuiltInStringFile()).value_or(std::string());
  return index;
}

// Prompts that wait for an answer and notices that say why a run ends or why
// a command did nothing. Command names, headings and explanation lines may be
// emptied on purpose and stay as the operator left them.
constexpr std::array<StringNumber, 22> kMustBeSeen = {
    kStringNewEscapeWait, kStringAskScreenRows, kStringExitQuestion, kStringReallyAbort, kStringAskTagLine,
    kStringSpellKeys, kStringAskIgnoreWord, kStringSuggestionHelp, kStringYourChoice, kStringReplaceWith,
    kStringIsThatRight, kStringHelpBack, kStringAskShowSteps, kStringNoMessageFile, kStringIdleAbort,
    kStringAskReply, kStringReplyHelp, kStringTagEditorKeys, kStringAskEraseTag, kStringTypeNewTag,
    kStringAskKeepTagAs, kStringAskSaveTags,
};

}  // namespace

std::uint16_t BuiltInStringCount() { return std::uint16_t(BuiltInIndex().size() / kIndexRecordSize); }

std::optional<std::string> BuiltInString(std::uint16_t n) {
  return LookupString(BuiltInIndex(), BuiltInStringFile(), n);
}

bool MustBeSeen(std::uint16_t n) {
  return n >= kFirstAddedString || std::find(kMustBeSeen.begin(), kMustBeSeen.end(), n) != kMustBeSeen.end();
}

}  // namespace dv
