#pragma once
// The stored form of a line, read and written here alone: the message file
// and every file read into the message (the quote file, an inserted file),
// the fields kept as text (search patterns, file names, the title) and the
// string file's texts that become lines.
//
// Stored text carries colour codes (byte 3 and the colour, written in the
// host form's style) that take no place, a leading byte 2 for a centred line
// (held in a record as the prefix "/C:") and a trailing byte 1, after at
// most one blank, for a soft end. With the host form's soft-end byte one file
// line holds several message lines.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "buffer/line_record.h"
#include "save/host_form.h"

namespace dv {

// A record made from a file line, and where its text begins in that line, so
// that the part of a file the buffer has no room for can be kept byte for byte.
struct LoadedLine {
  LineRecord record;
  std::size_t from = 0;  // offset in the file line
  char colour = '0';     // the colour in force at `from`
};

// A line with more visible characters than lineWidth is split the way typing
// wraps it: at the last blank that lets the piece fit (the blank becomes the
// soft end), or, inside a word longer than the line, at the margin with a
// soft end inside the word. Every piece but the last ends soft; the last keeps
// the file line's end. The form's soft-end byte ends a soft line inside the
// file line; its colour numbers (byte 0..9) are read as the colours they
// name. The work is linear in the length of the line.
std::vector<LoadedLine> FileLineToRecords(std::string_view fileLine, int lineWidth, const HostForm& form);

// Stored text in the plain form as one record: its first lineWidth characters
// ("/C:" counting), and the stored text not taken (empty when nothing visible
// is left: a line exactly at the margin ending with "^C0" is one line).
struct StoredLine {
  LineRecord record;
  std::string rest;
};
StoredLine TextToLine(std::string_view text, int lineWidth);
// Text with colour codes and no other marks (the title) as a record: a colour
// code colours what follows it.
LineRecord ColouredTextToLine(std::string_view text, const HostForm& form);

// The record in stored form: the centring byte and the colour codes, no line end.
std::string LineToText(const LineRecord& r, const HostForm& form);
// One colour code in that form (empty for a form that writes none).
std::string ColourCodeFor(char colour, const HostForm& form);
// How the record's line ends in a file: CR LF after a hard end; after a soft
// one the form's soft-end byte, byte 1 and CR LF, or CR LF; nothing at all
// for a soft end inside a word when the word goes on in the next bytes.
std::string LineEndFor(const LineRecord& r, const HostForm& form, bool wordGoesOn);

}  // namespace dv
