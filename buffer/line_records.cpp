/*
 * Allocates raw room and builds a record in place on its first Change; made_ tells reads which
 * slots hold objects.
 */
#include "buffer/line_records.h"

namespace dv {

const LineRecord LineRecords::kEmpty{};

LineRecords::LineRecords(std::size_t count)
    : slots_(std::allocator<LineRecord>().allocate(count), Release{count}), made_(count, 0) {}

LineRecord& LineRecords::Change(std::size_t i) {
  LineRecord* slot = slots_.get() + i;
  if (!made_[i]) {
    std::construct_at(slot);
    made_[i] = 1;
  }
  return *slot;
}

}  // namespace dv
