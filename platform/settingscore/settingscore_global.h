#pragma once

#include <QtCore/qglobal.h>

#if defined(SETTINGSCORE_LIBRARY)
#define SETTINGSCORE_EXPORT Q_DECL_EXPORT
#else
#define SETTINGSCORE_EXPORT Q_DECL_IMPORT
#endif
