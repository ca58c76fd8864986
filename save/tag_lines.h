#pragma once
// The two tag blocks a saved message may end with: the caller's personal tag
// line under a divider, and a BBS tag line copied from one of the operator's
// BBS*.TAG files picked at random. Both are appended to the bytes of the
// message file being saved (message_save.h); nothing here knows the screen
// beyond the MessageFileUi the save passes on.
//
// Where the files are: the divider file, the NOPERSON and NOTAG lists and
// the BBS*.TAG files in the home directory; DISABLE.TAG in the current
// directory (the host leaves it where it starts us).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/user_record.h"
#include "save/host_form.h"
#include "save/message_file_ui.h"
#include "save/save_status.h"

namespace dv {

// A pseudo-random number from 0 to n - 1 (n > 0).
using RandomBelow = std::function<int(int n)>;

inline constexpr int kPersonalTagKind = 1;
inline constexpr int kBbsTagKind = 2;

// What switches the blocks on and off and how they are written.
struct TagContext {
  HostForm Form;             // the host's: whether tag lines get the ^D marks
  bool PersonalOff = false;  // TAG, or the caller's N to the question on the way out
  bool BbsOff = false;       // BBSTAG
  std::string Divider;       // DIVIDER: file name, empty for "-----"
  std::string NoPersonList;  // NOPERSON: file of destinations without a personal tag
  std::string NoTagList;     // NOTAG: file of destinations without a BBS tag
  int BbsDisable = 0;        // BBSDISABLE: the kind neither bit 0 nor DISABLE.TAG stops
  std::string HomeDir;       // ends with "/"
  std::string CurrentDir;    // "" for the process's own; else ends with "/"
  std::string Destination;   // MessageDestination, as the host gave it
  std::uint16_t EditorFlags = 0;
};

// The personal tag line for this save by TagMode (empty for none). Rotation
// (mode 4), the random pick (5) and the one-time skip (6) change the record.
std::string ChoosePersonalTag(UserRecord& record, const RandomBelow& random);

// Whether the tag of `kind` may go under a message to this destination: not
// when the list file names a text found in the destination (case-sensitive),
// nor, unless kind is BBSDISABLE, with bit 0 of the drop file's flags or a
// DISABLE.TAG in the current directory.
bool TagAllowed(const TagContext& ctx, const std::string& listName, int kind);

// Every "/C:" (any case) of a tag text made into the centring byte 2.
std::string CentreMarks(std::string_view text);
// The tag text in the file's bytes: byte 13 ends a line (with a ^D9 mark
// before the next one in a form with tag line marks), 14 becomes a backspace,
// 16 a colour code, other control bytes are left out; an unfinished last line
// is ended.
std::string PersonalTagBytes(std::string_view text, const HostForm& form);
// The lines of a BBS tag file after the empty line that parts it from the
// message; with tag line marks ^D8, ^D7 ... ^D1 and ^D1 for the rest.
std::string BbsTagBytes(const std::vector<std::string>& lines, const HostForm& form);

// The blocks themselves, each written only when everything allows it, with
// its progress text on the terminal. A divider or BBS tag file that exists
// but cannot be read fails the save.
SaveStatus WritePersonalTag(std::string& file, std::string_view text, const TagContext& ctx,
                            bool messageFileExisted, SaveFlag saveFlag, MessageFileUi& ui);
SaveStatus WriteBbsTag(std::string& file, const TagContext& ctx, bool messageFileExisted,
                       const RandomBelow& random, MessageFileUi& ui);

// The save's writer: chooses the personal tag (so rotation happens on every
// save that writes a line), then appends both blocks.
class TagLineWriter final : public TagBlockWriter {
 public:
  TagLineWriter(TagContext ctx, UserRecord& record, RandomBelow random)
      : ctx_(std::move(ctx)), record_(record), random_(std::move(random)) {}
  SaveStatus AppendTagBlocks(std::string& file, SaveFlag saveFlag, bool messageFileExisted,
                             MessageFileUi& ui) override;

 private:
  TagContext ctx_;
  UserRecord& record_;
  RandomBelow random_;
};

}  // namespace dv
