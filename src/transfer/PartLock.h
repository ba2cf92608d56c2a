#pragma once

#include <QString>

class QFileDevice;

// An advisory lock a run holds on each hidden temporary file while it writes
// it. Unlike a process id, a lock means the same across machines sharing a
// folder (NFS, SMB) and across process namespaces (containers): a later run
// removes only a file no one holds. Platform parts in PartLock_unix.cpp
// (flock) and PartLock_win.cpp (LockFileEx).
namespace PartLock {

// Locks the open file until it is closed; false where the file system has
// no locks, and the file is then written unlocked.
bool hold(QFileDevice& file);

// Held: a live run writes the file. Free: no one holds it. Unknown: the file
// system has no locks, or the file cannot be opened to ask.
enum class State { Held, Free, Unknown };
State of(const QString& path);

} // namespace PartLock
