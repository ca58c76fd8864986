/*
 * Checks how the configured insert directory becomes a prefilled name, a caller's directory and a
 * rule that accepts or drops file names. The rule's second argument picks the user: false confines
 * a caller to that directory, true leaves the operator free. The last test takes a confined rule
 * to the status line and reads back the bytes sent.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogues/file_names.h"
#include "platform/confined_path.h"
#include "screen_test_editor.h"
#include "temp_dir.h"

namespace dv {
namespace {

TEST(DialoguesFileNames, PrefillAndCallerDirectoryFromInsdir) {
  const std::string here = CurrentDirectory();
  // A setting without a final slash gains one, so a file name can be appended directly; a pattern
  // is cut after its last slash for callerDir.
  struct Case {
    std::string insDir, prefill, callerDir;
  } cases[] = {
      {"", here, here},
      {"/srv/files", "/srv/files/", "/srv/files/"},
      {"/srv/files/", "/srv/files/", "/srv/files/"},
      {"/srv/files/*.TXT", "/srv/files/*.TXT", "/srv/files/"},  // a pattern is offered, not a directory
      {"*.TXT", "*.TXT", here},                                // a bare pattern: the current directory
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.insDir);
    EXPECT_EQ(InsertFilePrefill(c.insDir), c.prefill);
    EXPECT_EQ(CallerDirectory(c.insDir), c.callerDir);
    EXPECT_EQ(RuleFor(c.insDir, false).Root, c.callerDir);
  }
}

TEST(DialoguesFileNames, TheCallerStaysInsideTheDirectoryTheOperatorDoesNot) {
  test::TempDir dir;
  dir.Write("NOTE.TXT", "x");
  std::filesystem::create_symlink("/etc/passwd", dir.Path() + "OUT.TXT");
  const std::string outside = "/etc/passwd";

  FileNameRule caller = RuleFor(dir.Path(), false);
  EXPECT_TRUE(caller.Confined);
  EXPECT_TRUE(caller.Usable(dir.Path() + "NOTE.TXT"));
  EXPECT_FALSE(caller.Usable(outside));
  // substr(1) drops the leading slash, giving the directory followed by ../etc/passwd: it starts
  // with the permitted text yet climbs out.
  EXPECT_FALSE(caller.Usable(dir.Path() + "../" + outside.substr(1)));
  EXPECT_FALSE(caller.Usable(dir.Path() + "OUT.TXT")) << "a planted link leads out";
  EXPECT_EQ(caller.Offered(dir.Path(), {"NOTE.TXT", "OUT.TXT"}), std::vector<std::string>{"NOTE.TXT"});

  FileNameRule op = RuleFor(dir.Path(), true);
  EXPECT_FALSE(op.Confined);
  // The operator's result equals the name passed in, unchanged.
  EXPECT_EQ(op.Usable(outside), outside);
  EXPECT_EQ(op.Offered(dir.Path(), {"NOTE.TXT", "OUT.TXT"}), (std::vector<std::string>{"NOTE.TXT", "OUT.TXT"}));
}

// The refusal names the caller's directory on the status line, with any
// control byte of the configured name made harmless.
using DialoguesRefusal = test::EditorScreenTest;

TEST_F(DialoguesRefusal, NamesTheDirectoryShownSafely) {
  // Empties the output so that shown holds only the refusal.
  ft.Output();
  RefuseFileName(lines, FileNameRule{true, "/srv/a\x1b" "[2Jb/"});
  const std::string shown = ft.Output();
  EXPECT_NE(shown.find("Not allowed: only files in /srv/a?[2Jb/ may be used."), std::string::npos) << shown;
  // Only the escape byte became a question mark; [2J stays as plain text. The whole sequence is
  // searched for, since drawing the status line may send escapes of its own.
  EXPECT_EQ(shown.find("\x1b[2J"), std::string::npos);
}

}  // namespace
}  // namespace dv
