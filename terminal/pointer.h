#pragma once
// The pointer as the key wait and the one-key questions see it: presses and
// releases of a button counted since the last question, with text-cell
// positions (columns and rows from 1).
namespace dv {

struct ButtonReport {
  int State = 0;   // bit 0 left, bit 1 right, bit 2 middle: held now
  int Count = 0;   // presses (or releases) since the last call
  int Column = 1;  // of the last one counted
  int Row = 1;
};

class PointerSource {
 public:
  virtual ~PointerSource() = default;
  virtual ButtonReport ButtonPresses(int button) = 0;
  virtual ButtonReport ButtonReleases(int button) = 0;
  // Buttons held now and the pointer's cell.
  virtual ButtonReport PointerStatus() = 0;
};

}  // namespace dv
