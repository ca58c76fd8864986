/*
 * Opens the editor's dialogues by handing each one the pieces of Editor state it works on, so that
 * the dialogues do not take the Editor itself.
 */
#include "dialogues/editor_dialogues.h"

#include "dialogues/help_viewer.h"
#include "dialogues/quote.h"
#include "dialogues/setup_menu.h"
#include "dialogues/spell_pass.h"

namespace dv {

void OpenSetupMenu(Editor& ed) {
  SetupMenu(ed.Parts(), ed.Run, {ed.Caller.Record, ed.BindingsName, ed.Keys, ed.Config(), *ed.Host});
}

void OpenHelp(Editor& ed) { ShowHelp(ed.Parts(), ed.Run.HomeDir, ed.Run.Set.LOCAL, ed.Run.Set.COLORS); }

// Edit is dereferenced here, as Host is in OpenSetupMenu, so both must be set.
void OpenSpellCheck(Editor& ed) { SpellCheckMessage(ed.Parts(), *ed.Edit, ed.Run, ed.SpellUnavailable); }

void OpenQuote(Editor& ed, bool fromSlashLine) {
  QuoteCommand(ed.Parts(), ed.Run.Form, ed.Run.Set.QUOTER, ed.QuotePrefix, fromSlashLine);
}

}  // namespace dv
