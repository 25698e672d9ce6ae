#pragma once

namespace torvanel {

class MainFrame;
class RecoveryStore;

// Keeps the frame's maps for recovery in the store from now on: every map
// window is watched, a folder that cannot be written is told once, and a
// desktop logout is answered by `mayEndSession`.
void keepMapsForRecovery(MainFrame& frame, RecoveryStore& store);

// SIGTERM, SIGHUP and SIGINT write the copies and end the program at once,
// without questions. Once per program.
void endOnSignals(RecoveryStore& store);

// The session manager asks before the desktop session ends. Where it allows
// questions they are those of "Beenden", and a map the user keeps open stops
// the logout; where it does not, the copies are written and kept. Returns
// whether the session may end.
bool mayEndSession(MainFrame& frame, RecoveryStore& store, bool questionsAllowed);

}  // namespace torvanel
