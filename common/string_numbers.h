#pragma once
// The numbers of the texts the editor takes from its string file
// (DARIVIDI.STR, one text a line, the first line number 0). Operators'
// translations and older files keep these numbers, so every value is fixed.
#include <cstdint>

namespace dv {

using StringNumber = std::uint16_t;

// The setup menu (a letter's item name is kStringSetupItems + 1 for A, + 2 for B, ...).
inline constexpr StringNumber kStringSetupItems = 62;
inline constexpr StringNumber kStringTagModes = 70;  // + the mode 0..6: the tag modes' names
inline constexpr StringNumber kStringEscapeWaitHelp = 77;  // 77..80, four lines
inline constexpr StringNumber kStringSystemEscapeWait = 81;
inline constexpr StringNumber kStringNewEscapeWait = 82;
inline constexpr StringNumber kStringKeyFilesOffered = 83;
inline constexpr StringNumber kStringReplyRequestsHelp = 84;  // 84..87, four lines
inline constexpr StringNumber kStringReplyChoiceNow = 88;
inline constexpr StringNumber kStringSetupTitle = 89;
inline constexpr StringNumber kStringSetupKept = 90;
inline constexpr StringNumber kStringLayoutNames = 91;  // "Full header/No header/...", one text
inline constexpr StringNumber kStringScreenRowsNow = 92;
inline constexpr StringNumber kStringAskScreenRows = 93;
inline constexpr StringNumber kStringInsertMode = 94;
inline constexpr StringNumber kStringOverwriteMode = 95;
// The exit menu.
inline constexpr StringNumber kStringExitTagEntry = 96;
inline constexpr StringNumber kStringExitQuestion = 97;
inline constexpr StringNumber kStringReallyAbort = 98;
inline constexpr StringNumber kStringAskTagLine = 101;
inline constexpr StringNumber kStringNoQuoteFile = 102;
inline constexpr StringNumber kStringChatTitle = 103;
// The header rows of the editor screen: their labels, and the menu and help
// keys beside the time.
inline constexpr StringNumber kStringHeaderTitle = 104;
inline constexpr StringNumber kStringHeaderTo = 105;
inline constexpr StringNumber kStringHeaderTime = 106;
inline constexpr StringNumber kStringHeaderKeys = 107;
// The spell checker.
inline constexpr StringNumber kStringMaxLines = 108;  // the information line
inline constexpr StringNumber kStringCannotOpenDictionary = 109;
inline constexpr StringNumber kStringSpellKeys = 112;
inline constexpr StringNumber kStringSpellLineNumber = 113;
inline constexpr StringNumber kStringAskIgnoreWord = 114;
inline constexpr StringNumber kStringLookingForWords = 115;
inline constexpr StringNumber kStringOneMoment = 116;
inline constexpr StringNumber kStringSuggestionHelp = 117;  // 117..118, two lines
inline constexpr StringNumber kStringYourChoice = 119;
inline constexpr StringNumber kStringReplaceWith = 120;
inline constexpr StringNumber kStringIsThatRight = 121;
inline constexpr StringNumber kStringHelpTitle = 122;
inline constexpr StringNumber kStringNoHelp = 123;
inline constexpr StringNumber kStringHelpBack = 124;
inline constexpr StringNumber kStringKeyFileMissing = 125;  // 125..127, three lines
// The compile-all run and the start-up.
inline constexpr StringNumber kStringCompileAllTitle = 128;
inline constexpr StringNumber kStringConfigDirectory = 129;
inline constexpr StringNumber kStringAskShowSteps = 130;
inline constexpr StringNumber kStringNoMessageFile = 131;
inline constexpr StringNumber kStringIdleAbort = 132;
// The reply notice: its question and help, then the note's prefix and its
// three endings (Y, N, M).
inline constexpr StringNumber kStringSettingsFile = 133;  // the operator's information line
inline constexpr StringNumber kStringAskReply = 134;
inline constexpr StringNumber kStringReplyHelp = 135;
inline constexpr StringNumber kStringReplyNote = 136;
inline constexpr StringNumber kStringReplyWanted = 137;
inline constexpr StringNumber kStringReplyNotNeeded = 138;
inline constexpr StringNumber kStringReplyWelcome = 139;
// The tag line editor.
inline constexpr StringNumber kStringTagInUse = 140;
inline constexpr StringNumber kStringTagEmpty = 141;
inline constexpr StringNumber kStringTagEditorKeys = 142;
inline constexpr StringNumber kStringAskEraseTag = 143;
inline constexpr StringNumber kStringTypeNewTag = 144;
inline constexpr StringNumber kStringAskKeepTagAs = 145;
inline constexpr StringNumber kStringAskSaveTags = 146;
inline constexpr StringNumber kStringClearFieldHint = 147;  // shown under a search field: what the offered text does
inline constexpr StringNumber kStringNothingQuestioned = 148;
inline constexpr StringNumber kStringNoSuchLine = 149;
inline constexpr StringNumber kStringTailKept = 150;
inline constexpr StringNumber kStringWindowTooSmall = 151;
// The console's last line when the caller hung up, or stopped reading for
// the stall limit (as kStringIdleAbort for the idle limit).
inline constexpr StringNumber kStringCallerHungUp = 152;
inline constexpr StringNumber kStringCallerStalled = 153;
inline constexpr StringNumber kStringCheckFinished = 154;
inline constexpr StringNumber kStringReflowName = 155;  // the key files' name of command 63
inline constexpr StringNumber kStringSearchWrapped = 156;
inline constexpr StringNumber kStringReplacedCount = 157;  // followed by the number
inline constexpr StringNumber kStringWrittenTo = 158;  // followed by the file name

}  // namespace dv
