/*
 * Converts a user record to and from a byte image of fixed size. Encoding fills a zeroed buffer
 * and decoding first brings its input to the same size, so both work at fixed offsets and must
 * agree on them. A text is a length byte followed by its characters; the other fields are single
 * bytes.
 */
#include "save/user_record.h"

namespace dv {

namespace {
constexpr std::size_t kNameAt = 0;
// Tag lines count from 1, so entry 0 is a filler. The offsets lie 81 bytes apart: a length byte
// and 80 characters.
constexpr std::size_t kTagAt[4] = {0, 21, 102, 183};
constexpr std::size_t kLastTagAt = 264;
constexpr std::size_t kKeyFileAt = 269;
constexpr std::size_t kUnusedAt = 281;

void PutText(std::string& out, std::size_t at, std::string_view text, std::size_t capacity) {
  // Longer text is cut, or it would run into the next field.
  std::size_t n = text.size() < capacity ? text.size() : capacity;
  out[at] = char(n);
  out.replace(at + 1, n, text.substr(0, n));
}

std::string GetText(std::string_view in, std::size_t at, std::size_t capacity) {
  std::size_t n = std::uint8_t(in[at]);
  // A length byte larger than the field is held to its capacity, so the bytes of the next field
  // are not taken for text.
  if (n > capacity) n = capacity;
  return std::string(in.substr(at + 1, n));
}

std::uint8_t Byte(std::string_view in, std::size_t at) { return std::uint8_t(in[at]); }
}  // namespace

std::string EncodeUserRecord(const UserRecord& r) {
  std::string out(kUserRecordSize, '\0');
  PutText(out, kNameAt, r.RecordName, kRecordNameCapacity);
  for (int i = 1; i <= 3; ++i) PutText(out, kTagAt[i], r.TagLines[i], kTagLineCapacity);
  // Array order is file order, bytes 264 to 268, which decoding reads by number.
  const std::uint8_t bytes[] = {r.LastTagUsed, r.TagMode, r.PrefLayout, r.PrefRows, r.PrefOverwrite};
  for (std::size_t i = 0; i < sizeof bytes; ++i) out[kLastTagAt + i] = char(bytes[i]);
  PutText(out, kKeyFileAt, r.PrefKeyFile, kKeyFileCapacity);
  out[278] = char(r.PrefReply);
  out[279] = char(r.PrefEscapeWait);
  out[280] = char(r.PrefAskTag);
  for (std::size_t i = 0; i < r.Unused.size(); ++i) out[kUnusedAt + i] = char(r.Unused[i]);
  return out;
}

UserRecord DecodeUserRecord(std::string_view bytes) {
  std::string full(bytes.substr(0, kUserRecordSize));
  // Fields beyond the end of a short input decode as zero or empty text.
  full.resize(kUserRecordSize, '\0');
  std::string_view in = full;
  UserRecord r;
  r.RecordName = GetText(in, kNameAt, kRecordNameCapacity);
  for (int i = 1; i <= 3; ++i) r.TagLines[i] = GetText(in, kTagAt[i], kTagLineCapacity);
  r.LastTagUsed = Byte(in, 264);
  r.TagMode = Byte(in, 265);
  r.PrefLayout = Byte(in, 266);
  r.PrefRows = Byte(in, 267);
  r.PrefOverwrite = Byte(in, 268);
  r.PrefKeyFile = GetText(in, kKeyFileAt, kKeyFileCapacity);
  r.PrefReply = Byte(in, 278);
  r.PrefEscapeWait = Byte(in, 279);
  r.PrefAskTag = Byte(in, 280);
  for (std::size_t i = 0; i < r.Unused.size(); ++i) r.Unused[i] = Byte(in, kUnusedAt + i);
  return r;
}

}  // namespace dv
