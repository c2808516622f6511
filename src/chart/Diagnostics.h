// The messages that the library writes to the debugger while QGP_nDEBUGOUTPUT is set.
#pragma once

namespace qg {

// One switch for the whole process, kept as the host gave it.
int& DiagnosticsSwitch();

// Writes the text of a QGERR_ identifier; nothing when the string table has none.
void Diagnose(int messageId);

}  // namespace qg
