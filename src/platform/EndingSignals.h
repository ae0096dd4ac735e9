#pragma once

/// The signals by which a logout, a shutdown or Ctrl+C ask a program to end: SIGTERM, SIGHUP and SIGINT.
namespace lorvane::EndingSignals {

/// From now on, each of them ends the application's event loop as closing its last window does, so that the program
/// ends in order and what was given to the stores is written before it exits. A second signal ends it at once. Once,
/// with the application made. A signal that the program was started with ignored stays ignored.
void endTheEventLoop();

} // namespace lorvane::EndingSignals
