#pragma once
// File names typed into the insert-file and save-as dialogues. The operator
// may name any file; a caller only files inside the caller's directory: the
// INSDIR setting, or the current directory when INSDIR is empty.
#include <optional>
#include <string>
#include <vector>

#include <string_view>

#include "screen/status_lines.h"

namespace dv {

// What the insert-file prompt starts with: the INSDIR setting `insDir` (which
// may hold a pattern), or the current directory; a directory ends with "/".
std::string InsertFilePrefill(std::string_view insDir);
// The caller's directory, ending with "/": INSDIR without a pattern it may
// hold, or the current directory.
std::string CallerDirectory(std::string_view insDir);

// Who is naming files now, and the rule that follows.
struct FileNameRule {
  bool Confined = true;
  std::string Root;  // the caller's directory, as configured

  // The name to open for what was typed (already in the platform's form): as
  // typed for the operator; for the caller the resolved name, or nullopt
  // when it lies outside the directory.
  std::optional<std::string> Usable(const std::string& name) const;
  // Of the names in dir, those the caller may open (a link planted there
  // that leads out is not offered); all of them for the operator.
  std::vector<std::string> Offered(const std::string& dir, std::vector<std::string> names) const;
};

FileNameRule RuleFor(std::string_view insDir, bool byOperator);

// "That file is out of bounds" on the status line until the next key.
void RefuseFileName(StatusLines& status, const FileNameRule& rule);

}  // namespace dv
