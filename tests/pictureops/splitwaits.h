#pragma once

// Counts the waits Qt's picture code makes on a QSemaphore from a thread
// that is not one of Qt's global pool: the wait of a conversion or a smooth
// scaling Qt splits over its pool, made on the caller's stack. The counting
// replaces QSemaphore::acquire(int) for the libraries this executable loads
// (its own definition wins over QtCore's), then calls QtCore's.
namespace SplitWaits {

// Waits counted since the last reset.
int count();
void reset();

} // namespace SplitWaits
