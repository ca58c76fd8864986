/*
 * Works out which USER.TAG record belongs to a caller, purely on the byte strings of a
 * UserFileImage. The name hashes to a chain head in Index1, the entries in Index2 are followed
 * until one carries the user number, and that entry gives the record number. A caller not found
 * gets a new record and entry, and only then is the head or the last entry pointed at them. The
 * Changed flags collected on the way tell StoreImage which files to write.
 */
#include "records/user_index.h"

#include "common/text.h"

namespace dv {

namespace {
// Both hashes pair the name's bytes; they differ only in which byte of a pair
// goes high. An odd last byte is xor-ed in alone.
std::uint16_t PairHash(std::string_view name, bool firstHigh) {
  std::uint16_t h = 0;
  std::size_t i = 0;
  for (; i + 1 < name.size(); i += 2) {
    std::uint16_t a = std::uint8_t(name[i]), b = std::uint8_t(name[i + 1]);
    std::uint16_t high = firstHigh ? a : b, low = firstHigh ? b : a;
    // The sum wraps at 16 bits. "AB" gives 0x4142 with firstHigh and 0x4241 without.
    h = std::uint16_t((std::uint16_t(high << 8) ^ h) + low);
  }
  if (i < name.size()) h ^= std::uint8_t(name[i]);
  return h;
}

// No bounds check here: at + bytes must lie within s.
std::uint32_t GetLe(std::string_view s, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(s[at + std::size_t(i)]);
  return v;
}

void PutLe(std::string& s, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s[at + std::size_t(i)] = char((v >> (8 * i)) & 0xff);
}

ChainEntry GetChain(const UserFileImage& f, std::size_t n) {
  std::size_t at = n * kChainEntrySize;
  return {std::uint16_t(GetLe(f.Index2, at, 2)), std::uint16_t(GetLe(f.Index2, at + 2, 2)),
          std::uint16_t(GetLe(f.Index2, at + 4, 2))};
}

std::string EncodeChain(const ChainEntry& e) {
  std::string bytes(kChainEntrySize, '\0');
  PutLe(bytes, 0, e.ChainUser, 2);
  PutLe(bytes, 2, e.ChainNext, 2);
  PutLe(bytes, 4, e.ChainRecord, 2);
  return bytes;
}

void PutChain(UserFileImage& f, std::size_t n, const ChainEntry& e) {
  f.Index2.replace(n * kChainEntrySize, kChainEntrySize, EncodeChain(e));
  f.Index2Changed = true;
}

// Appends a new caller's record (the name, all else zero); nullopt when its
// number would not fit 16 bits.
std::optional<std::uint16_t> AppendUser(UserFileImage& f, std::string_view name) {
  std::size_t n = f.UserCount();
  if (n > 0xffff) return std::nullopt;
  UserRecord fresh;
  fresh.RecordName = Cut(name, kRecordNameCapacity);
  // Cuts off a partial last record so the new one starts on a record boundary: with 850 bytes n is
  // 2, the image shrinks to 800 and the record fills 800 to 1199.
  f.Users.resize(n * kUserRecordSize);
  f.Users += EncodeUserRecord(fresh);
  f.UsersChanged = true;
  return std::uint16_t(n);
}

// Appends the chain entry and the record of a new caller; nullopt when full.
std::optional<std::uint16_t> AppendCaller(UserFileImage& f, std::string_view name,
                                          std::uint16_t number) {
  std::size_t n = f.ChainCount();
  // Both limits are tested before anything is appended, so AppendUser cannot fail below and no
  // record is left without its entry.
  if (n > 0xffff || f.UserCount() > 0xffff) return std::nullopt;
  std::uint16_t record = *AppendUser(f, name);
  f.Index2.resize(n * kChainEntrySize);
  f.Index2 += EncodeChain({number, 0, record});
  f.Index2Changed = true;
  return std::uint16_t(n);
}

// Record 0 belongs to the run without a drop file; no caller's chain may get it.
void KeepRecordZero(UserFileImage& f) {
  if (f.UserCount() > 0) return;
  f.Users.assign(kUserRecordSize, '\0');
  f.UsersChanged = true;
}
}  // namespace

std::uint16_t SlotOf(std::string_view name) {
  // "AB" hashes to 16706; shifted right by 2 that is 4176, and the mask leaves slot 80.
  std::uint16_t slot = (PairHash(name, true) >> 2) & 2047;
  return slot == 0 ? 1 : slot;
}

std::uint16_t NameNumber(std::string_view name) {
  std::uint16_t h = PairHash(name, false);
  return h == 0 ? 1 : h;
}

void MakeIndexFiles(UserFileImage& f) {
  f.Index1.assign(kIndex1Size, '\0');
  // Entry 0 takes up the number 0, leaving it free to mean an empty slot or the end of a chain.
  f.Index2 = EncodeChain({0, 1, 0});
  f.Index1Changed = f.Index2Changed = true;
  KeepRecordZero(f);
}

std::optional<std::uint16_t> LocateUserRecord(UserFileImage& f, std::string_view name,
                                              std::uint16_t number) {
  if (f.ChainCount() == 0) MakeIndexFiles(f);  // without record 0 the heads point at nothing
  KeepRecordZero(f);
  if (f.Index1.size() < kIndex1Size) f.Index1.resize(kIndex1Size, '\0');
  std::size_t headAt = std::size_t(SlotOf(name)) * 4;
  std::uint32_t head = GetLe(f.Index1, headAt, 4);
  if (head == 0 || head >= f.ChainCount()) {
    auto added = AppendCaller(f, name, number);
    if (!added) return std::nullopt;
    PutLe(f.Index1, headAt, *added, 4);
    f.Index1Changed = true;
    return GetChain(f, *added).ChainRecord;
  }
  std::size_t at = head;
  for (std::size_t steps = 1;; ++steps) {
    ChainEntry e = GetChain(f, at);
    if (e.ChainUser == number) {
      // The entry is kept and pointed at a fresh record when its own lies past the end of
      // USER.TAG.
      if (e.ChainRecord >= f.UserCount()) {
        auto record = AppendUser(f, name);
        if (!record) return std::nullopt;
        e.ChainRecord = *record;
        PutChain(f, at, e);
      }
      return e.ChainRecord;
    }
    // A chain without a loop visits fewer than ChainCount() entries, so reaching that many steps
    // means a loop; the new entry is then linked where the search stopped.
    if (e.ChainNext != 0 && e.ChainNext < f.ChainCount() && steps < f.ChainCount()) {
      at = e.ChainNext;
      continue;
    }
    auto added = AppendCaller(f, name, number);
    if (!added) return std::nullopt;
    e.ChainNext = *added;
    PutChain(f, at, e);
    return GetChain(f, *added).ChainRecord;
  }
}

}  // namespace dv
