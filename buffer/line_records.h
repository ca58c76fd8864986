#pragma once
// A fixed number of line records in one block taken at construction. A record
// is made when it is first reached for a change; until then it reads as an
// empty line and its memory is not touched. So a buffer of 4000 lines costs a
// start only the pages of the lines it uses, not 650 KB.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "buffer/line_record.h"

namespace dv {

static_assert(std::is_trivially_destructible_v<LineRecord>, "records are let go without being destroyed");

class LineRecords {
 public:
  explicit LineRecords(std::size_t count);

  std::size_t Size() const { return made_.size(); }
  // Record i as it stands; an empty line while it has never been changed.
  const LineRecord& operator[](std::size_t i) const { return made_[i] ? slots_.get()[i] : kEmpty; }
  // Record i for a change, made now if it was not yet.
  LineRecord& Change(std::size_t i);
  // Record i becomes what `from` holds there (nothing is made for an empty
  // line that neither store has made).
  void TakeFrom(const LineRecords& from, std::size_t i) {
    if (from.made_[i] || made_[i]) Change(i) = from[i];
  }

 private:
  static const LineRecord kEmpty;
  struct Release {
    std::size_t count;
    void operator()(LineRecord* p) const { std::allocator<LineRecord>().deallocate(p, count); }
  };
  std::unique_ptr<LineRecord, Release> slots_;  // raw room for Size() records
  std::vector<std::uint8_t> made_;              // per record: constructed in slots_
};

}  // namespace dv
