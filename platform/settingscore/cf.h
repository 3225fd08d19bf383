#pragma once

#include "settingscore_global.h"

#include <QString>

class QObject;

// The user settings store: nine keys kept across runs in a UTF-8 INI file in
// the user's configuration folder ("KivDudavez/settingscore.ini" under the
// generic configuration location).
//
// Contracts every caller relies on:
// - Each getter returns a pointer to a string owned by the store. The pointer
//   stays valid, and keeps pointing at the key's current value, for the life
//   of the process; callers copy or compare the text and never free it.
// - Every key answers from the first run on; the store opens itself on first
//   use when SaveInfoINIT was not called.
// - A setter's value is returned by the next getter at once and is written to
//   the file before the setter returns.
// - Called on the GUI thread; the store is nonetheless guarded by a lock.
//
// Values before anything was stored: language "English", UnitTemp "℃",
// UnitDistence "m", folderPath / PDFPath / MimgFilePath the folders
// "Album", "Reports" and "MultiImageAnalysis" of a "KivDudavez" folder in the
// user's home (created when missing), CompanyName, UserName and IconFilePath
// empty. A stored empty folder falls back to its default when the store opens.
//
// Tests: with QStandardPaths::setTestModeEnabled(true) the file moves to the
// test configuration location and the default folders to the test data
// location ("KivDudavez" under it), so the user's own files are never
// touched; setStoreFilePath moves the file anywhere.
namespace CF {

// Opens (or re-reads) the store. The store lives for the whole process; the
// parent is not taken as an owner.
SETTINGSCORE_EXPORT void SaveInfoINIT(QObject *parent = nullptr);

SETTINGSCORE_EXPORT QString *GRTE_language();
SETTINGSCORE_EXPORT QString *GRTE_UnitTemp();
SETTINGSCORE_EXPORT QString *GRTE_UnitDistence();
SETTINGSCORE_EXPORT QString *GRTE_folderPath();
SETTINGSCORE_EXPORT QString *GRTE_PDFPath();
SETTINGSCORE_EXPORT QString *GRTE_MimgFilePath();
SETTINGSCORE_EXPORT QString *GRTE_CompanyName();
SETTINGSCORE_EXPORT QString *GRTE_UserName();
SETTINGSCORE_EXPORT QString *GRTE_IconFilePath();

SETTINGSCORE_EXPORT void SRTE_language(const QString &value);
SETTINGSCORE_EXPORT void SRTE_UnitTemp(const QString &value);
SETTINGSCORE_EXPORT void SRTE_UnitDistence(const QString &value);
SETTINGSCORE_EXPORT void SRTE_folderPath(const QString &value);
SETTINGSCORE_EXPORT void SRTE_PDFPath(const QString &value);
SETTINGSCORE_EXPORT void SRTE_MimgFilePath(const QString &value);
SETTINGSCORE_EXPORT void SRTE_CompanyName(const QString &value);
SETTINGSCORE_EXPORT void SRTE_UserName(const QString &value);
SETTINGSCORE_EXPORT void SRTE_IconFilePath(const QString &value);

// Test hook: uses iniPath as the store's file from now on and re-reads it
// (a missing file gives the defaults). An empty path returns to the standard
// location.
SETTINGSCORE_EXPORT void setStoreFilePath(const QString &iniPath);
// The file the store reads and writes.
SETTINGSCORE_EXPORT QString storeFilePath();

} // namespace CF
