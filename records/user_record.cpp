/*
 * Converts a caller's record between its struct and the fixed 400-byte form kept in USER.TAG.
 * Encoding and decoding share the offsets below, so a field moved or added must be handled in
 * both. Encoding fills a zeroed buffer, and decoding first brings its input to full length, so the
 * field helpers need no bounds checks of their own.
 */
#include "records/user_record.h"

namespace dv {

namespace {
constexpr std::size_t kNameAt = 0;
// Entry 0 is a filler, since both loops start at 1; the others lie 81 bytes apart, a length byte
// plus 80 characters.
constexpr std::size_t kTagAt[4] = {0, 21, 102, 183};
constexpr std::size_t kLastTagAt = 264;  // then TagMode, PrefLayout, PrefRows, PrefOverwrite
constexpr std::size_t kKeyFileAt = 269;
constexpr std::size_t kReplyAt = 278;    // then PrefEscapeWait, PrefAskTag
constexpr std::size_t kUnusedAt = 281;

void PutText(std::string& out, std::size_t at, std::string_view text, std::size_t capacity) {
  std::size_t n = text.size() < capacity ? text.size() : capacity;
  // The length fits one byte because no capacity exceeds 80.
  out[at] = char(n);
  out.replace(at + 1, n, text.substr(0, n));
}

std::string GetText(std::string_view in, std::size_t at, std::size_t capacity) {
  // The unsigned cast keeps a length byte above 127 from turning negative: 200 stays 200 and is
  // then lowered to the capacity.
  std::size_t n = std::uint8_t(in[at]);
  if (n > capacity) n = capacity;
  return std::string(in.substr(at + 1, n));
}

std::uint8_t Byte(std::string_view in, std::size_t at) { return std::uint8_t(in[at]); }
}  // namespace

std::string EncodeUserRecord(const UserRecord& r) {
  std::string out(kUserRecordSize, '\0');
  PutText(out, kNameAt, r.RecordName, kRecordNameCapacity);
  for (int i = 1; i <= 3; ++i) PutText(out, kTagAt[i], r.TagLines[i], kTagLineCapacity);
  const std::uint8_t before[] = {r.LastTagUsed, r.TagMode, r.PrefLayout, r.PrefRows, r.PrefOverwrite};
  for (std::size_t i = 0; i < sizeof before; ++i) out[kLastTagAt + i] = char(before[i]);
  PutText(out, kKeyFileAt, r.PrefKeyFile, kKeyFileCapacity);
  const std::uint8_t after[] = {r.PrefReply, r.PrefEscapeWait, r.PrefAskTag};
  for (std::size_t i = 0; i < sizeof after; ++i) out[kReplyAt + i] = char(after[i]);
  // Carried through unchanged, so rewriting a record keeps whatever bytes 281 to 399 held.
  for (std::size_t i = 0; i < r.Unused.size(); ++i) out[kUnusedAt + i] = char(r.Unused[i]);
  return out;
}

UserRecord DecodeUserRecord(std::string_view bytes) {
  std::string full(bytes.substr(0, kUserRecordSize));
  full.resize(kUserRecordSize, '\0');
  std::string_view in = full;
  UserRecord r;
  r.RecordName = GetText(in, kNameAt, kRecordNameCapacity);
  for (int i = 1; i <= 3; ++i) r.TagLines[i] = GetText(in, kTagAt[i], kTagLineCapacity);
  r.LastTagUsed = Byte(in, kLastTagAt);
  r.TagMode = Byte(in, kLastTagAt + 1);
  r.PrefLayout = Byte(in, kLastTagAt + 2);
  r.PrefRows = Byte(in, kLastTagAt + 3);
  r.PrefOverwrite = Byte(in, kLastTagAt + 4);
  r.PrefKeyFile = GetText(in, kKeyFileAt, kKeyFileCapacity);
  r.PrefReply = Byte(in, kReplyAt);
  r.PrefEscapeWait = Byte(in, kReplyAt + 1);
  r.PrefAskTag = Byte(in, kReplyAt + 2);
  for (std::size_t i = 0; i < r.Unused.size(); ++i) r.Unused[i] = Byte(in, kUnusedAt + i);
  return r;
}

}  // namespace dv
