/*
 * Turns key-binding text into a table of commands and key sequences and writes it out as the
 * compiled file. CompileKeyBindings reads the source, passes its lines through CompileKeyText to a
 * KeyFileCompiler, then encodes the finished table and replaces the target. The outer loop and the
 * block reader pull from the same DefinitionFile, so an accepted heading consumes its key lines
 * before the loop goes on. Unknown names and surplus entries are reported and dropped; an
 * unreadable source, an over-long sequence or a failed write ends the run.
 */
#include "config/key_compiler.h"

#include <optional>

#include "common/string_numbers.h"
#include "common/text.h"
#include "config/builtin_strings.h"
#include "config/key_file_format.h"
#include "platform/files.h"

namespace dv {

namespace {

// Commands 0..62 are named by strings 0..62. A command added since takes the
// next command number and a string added after the ones in use, so the
// numbers of every compiled key file and of every string keep their meaning.
constexpr std::uint16_t kLastCommandName = 62;
// Needed because a later command's number and its string's number differ, unlike commands 0 to 62,
// where one number serves for both.
struct LaterCommand {
  std::uint8_t command;
  std::uint16_t string;
};
constexpr LaterCommand kLaterCommands[] = {
    {63, kStringReflowName},  // REFLOWPARAGRAPH: the paragraph under the cursor filled again
};

// Good for one run, since Run moves the table out. It keeps references, so the file, the strings
// and the output must outlive it.
class KeyFileCompiler {
 public:
  KeyFileCompiler(DefinitionFile& file, StringFile& strings, const NotationOutput& out)
      : file_(file), strings_(strings), out_(out) {}

  KeyBindingTable Run() {
    table_.Entries.reserve(kMaxBindings);
    while (!file_.AtEnd()) Classify(file_.ReadDefinitionLine());
    // Copied only after the last line, because ESCAPED_KEYS may stand anywhere in the file and
    // repeated lines add up.
    table_.EscapedKeys = table_.Header.EscapedKeys;
    // A member is not moved by a plain return, so without std::move the whole table would be
    // copied.
    return std::move(table_);
  }

 private:
  void Classify(const std::string& line) {
    if (line.empty() || line.front() == '#') return;
    // The length test keeps a lone ":" from matching as both ends of a heading, which would make
    // size() - 2 wrap.
    if (line.size() >= 2 && line.front() == ':' && line.back() == ':') {
      ReadBindingBlock(line.substr(1, line.size() - 2));
      return;
    }
    auto colon = line.find(':');
    // The first colon ends the keyword, so colons inside the value do no harm. A line without one
    // is skipped silently.
    if (colon != std::string::npos) Parameter(UpperTrim(std::string_view(line).substr(0, colon)), line);
  }

  void Parameter(const std::string& keyword, const std::string& line) {
    KeyFileHeader& h = table_.Header;
    if (keyword == "DESCRIPTION") {
      h.Description = Cut(BracketValue(line), kMaxDescription);
    } else if (keyword == "ESCAPED_KEYS") {
      for (std::uint8_t key : ParseCharList(BracketValue(line))) AddEscapedKey(char(key));
    } else if (keyword == "LOCALONLY") {
      h.LocalOnly = ParseFlag(line);
    } else if (keyword == "MINSL") {
      // The cast back to unsigned restores levels above 32767: "40000" is read as -25536 and
      // stored as 40000.
      h.MinSl = std::uint16_t(ParseNumber(line));
    } else {
      out_.Console.Line("Error in key bindings file.");
      out_.Console.Line("Unknown configurable parameter \"" + keyword + "\"");
      out_.Console.Line("Ignoring...");
    }
  }

  // The header has room for five escaped keys; the rest are reported once.
  void AddEscapedKey(char key) {
    std::string& keys = table_.Header.EscapedKeys;
    if (keys.size() < kMaxEscapedKeys) {
      keys += key;
    } else if (!toldEscapedKeys_) {
      toldEscapedKeys_ = true;
      out_.Console.Line("Error in key bindings file.");
      out_.Console.Line("ESCAPED_KEYS holds at most 5 keys; ignoring the rest.");
    }
  }

  void ReadBindingBlock(const std::string& descriptor) {
    std::string name = UpperTrim(descriptor);
    std::uint8_t command = LookupCommandName(name, strings_);
    // 0 is both the answer for no match and a command number, so the name decides: only NONE may
    // go on with it.
    if (command == 0 && name != "NONE") {
      out_.Console.Line("Error in Definition file.");
      out_.Console.Line("Error on Line " + std::to_string(file_.LineNumber()) +
                        " Invalid descriptor :" + descriptor);
      out_.Console.Line("Ignoring it.");
      return;
    }
    if (out_.VerboseTrace) TraceHeading(descriptor);
    for (int n = 1;; ++n) {
      std::string line = file_.ReadDefinitionLine();
      // Reading past the end also gives an empty line, so the last block needs no blank line after
      // it. Inside a block "#" starts a character code, not a comment.
      if (line.empty()) break;
      std::string sequence = DecodeKeySequence(line);
      // The limit counts decoded bytes, not typed characters: "^A" and "#13" are one byte each. A
      // line with text decodes to at least one byte, so no empty sequence reaches the table.
      if (sequence.size() > kMaxSequenceLength) TooLong(descriptor);
      AddBinding(command, std::move(sequence));
      if (out_.VerboseTrace) out_.Console.Write(std::to_string(n) + "...");
    }
    if (out_.VerboseTrace) out_.Console.Write(kLineEnd);
  }

  void TraceHeading(const std::string& descriptor) {
    out_.Console.Write("Handling : " + descriptor + "  ");
    auto open = descriptor.find('[');
    if (open == std::string::npos) return;
    auto close = descriptor.find(']', open);
    // With no closing bracket the parameter shown runs to the end of the heading.
    std::size_t end = close == std::string::npos ? descriptor.size() : close;
    out_.Console.Write("Param [" + descriptor.substr(open + 1, end - open - 1) + "] ");
  }

  [[noreturn]] void TooLong(const std::string& descriptor) {
    // The trace of this block is still standing on an open line; end it before the message.
    if (out_.VerboseTrace) out_.Console.Write(kLineEnd);
    out_.Console.Line("Error! Definition too long on line " + std::to_string(file_.LineNumber()));
    out_.Console.Line("Under heading of " + descriptor);
    ConfigFatal("Program halted.", 1);
  }

  void AddBinding(std::uint8_t command, std::string sequence) {
    if (table_.Entries.size() < kMaxBindings) {
      table_.Entries.push_back({command, std::move(sequence)});
    } else if (!toldTooMany_) {
      toldTooMany_ = true;
      out_.Console.Line("Error in key bindings file.");
      out_.Console.Line("More than 1000 key bindings; ignoring the rest.");
    }
  }

  DefinitionFile& file_;
  StringFile& strings_;
  const NotationOutput& out_;
  KeyBindingTable table_;
  bool toldEscapedKeys_ = false;
  bool toldTooMany_ = false;
};

}  // namespace

// The string file's names first; a key file written for this release still
// compiles with a string file of an earlier one, whose names of commands added
// since are placeholders, through the built-in names.
std::uint8_t LookupCommandName(std::string_view name, StringFile& strings) {
  // The command whose name `text` gives as `name`, when one does.
  auto named = [name](auto text) -> std::optional<std::uint8_t> {
    // The first match wins, so of two commands with the same name the lower number is taken.
    for (std::uint16_t n = 0; n <= kLastCommandName; ++n)
      if (text(n) == name) return std::uint8_t(n);
    for (auto [command, string] : kLaterCommands)
      if (text(string) == name) return command;
    return std::nullopt;
  };
  // All names of the string file are tried before any built-in one, so a name found there takes
  // precedence.
  if (auto command = named([&strings](std::uint16_t n) { return strings.GetString(n); })) return *command;
  return named(BuiltInString).value_or(0);
}

KeyBindingTable CompileKeyText(DefinitionFile& file, StringFile& strings, const NotationOutput& out) {
  return KeyFileCompiler(file, strings, out).Run();
}

void CompileKeyBindings(const ConfigContext& ctx, std::string_view name) {
  std::string source = ctx.Directory + std::string(name) + ".KEY";
  if (ctx.VerboseTrace) ctx.Console.Line("Loading key bindings...");
  auto bytes = ReadFileBytes(source);
  if (!bytes) ConfigFatal("Could not read " + source, 1);
  DefinitionFile file(*bytes);
  KeyBindingTable table = CompileKeyText(file, ctx.Strings, {ctx.Console, ctx.VerboseTrace});
  if (ctx.VerboseTrace) ctx.Console.Line("Saving bindings...");
  // The image is complete in memory before the target is touched, so a fatal definition error
  // leaves an existing compiled file as it was.
  std::string image = EncodeKeyFile(table);
  std::string target = ctx.CompiledPath(source, ".KBD");
  // Exit code 1 like every configuration failure (the README's list of codes).
  if (ReplaceFile(target, image) != 0) ConfigFatal("Could not write to " + target, 1);
  if (ctx.VerboseTrace) {
    ctx.Console.Line("  Total Bindings: " + std::to_string(table.Entries.size()));
    // Without the fixed prefix this is the binding data alone: one binding of three key bytes
    // counts as 5, with its command and length bytes.
    ctx.Console.Line("  Size: " + std::to_string(image.size() - kKeyFilePrefixSize));
  }
}

}  // namespace dv
