/*
 * Ends the program over a file the spell check cannot use: both entry points build the lines to
 * show and choose an exit code, then share one helper that prints, records the code in the editor
 * and exits.
 */
#include "spell/ui/spell_failure.h"

#include "common/files.h"
#include "spell/spell_checker.h"

namespace dv {

namespace {
[[noreturn]] void EndWithLines(Editor& ed, const std::vector<std::string>& lines, int code) {
  OutputStream& out = ed.Out();
  out.SetColour('0');
  out.NewLine();
  for (const std::string& line : lines) {
    out.Write(line);
    out.NewLine();
  }
  out.Flush();
  ed.ExitCode = code;
  ed.T().Exit(code);
}
}  // namespace

void EndForDictionary(Editor& ed, const DictionaryError& error) {
  // Any kind but CannotOpen ends inside this call, which never returns, so the notice below is for
  // CannotOpen alone.
  if (error.kind != DictionaryError::Kind::CannotOpen)
    EndForFileError(ed, "Could not read", ed.DictDir + error.fileName, error.err);
  EndWithLines(ed,
               DictionaryNotice(error, ed.DictDir, ed.GetString(109), ed.GetString(110),
                                ed.GetString(111)),
               kMissingDictionaryExitCode);
}

void EndForFileError(Editor& ed, std::string_view what, const std::string& path, int err) {
  EndWithLines(ed, {std::string(what) + " " + path}, DosErrorOf(err));
}

}  // namespace dv
