#pragma once
// Brings one window row from what it shows to a new text. On every terminal
// the row is written from its first difference on, with a colour change only
// where the colour changes, and a row that got shorter ends in one clear to
// the end of the line. On a terminal that moves text the painter also weighs
// shifting the row's characters (insert or delete characters near its
// start, as typing or a reflow does) against writing them again, and takes
// whichever sends fewer bytes; cursor moves the cursor does not need are left
// out.
//
// Invariant the window relies on: the cells past a shown text are blank in
// colour '0'.
#include <cstddef>

#include "buffer/line_record.h"
#include "terminal/output_stream.h"

namespace dv {

class RowPainter {
 public:
  explicit RowPainter(OutputStream& out) : out_(out) {}

  // Screen row `row` shows `shown` and is to show `text`.
  void Update(const LineRecord& shown, const LineRecord& text, int row);
  // About how many bytes Update would send, from a cursor somewhere else.
  std::size_t Cost(const LineRecord& shown, const LineRecord& text) const;

 private:
  // A shift of the row: from column At + 1 on, the shown characters move
  // By columns (right when By > 0); the text then agrees with them up to
  // column RunEnd. Columns At + 1 .. At + By (inserted) and RunEnd + 1 ..
  // the text's end are written; the rest of the row is cleared when the
  // moved characters reach past the text.
  struct Shift {
    int At = 0, By = 0, RunEnd = 0;
    std::size_t Bytes = 0;
  };
  Shift CheapestShift(const LineRecord& shown, const LineRecord& text) const;
  std::size_t PlainCost(const LineRecord& shown, const LineRecord& text) const;
  std::size_t PaintCost(const LineRecord& text, int from, int to, char colour) const;
  // Writes columns from..to of the text, changing colour only where it changes.
  void Paint(const LineRecord& text, int from, int to);
  void MoveTo(int column, int row);
  void ClearFrom(int column, int row);
  void Plain(const LineRecord& shown, const LineRecord& text, int row);
  void Shifted(const LineRecord& shown, const LineRecord& text, int row, const Shift& s);

  OutputStream& out_;
};

}  // namespace dv
