#pragma once

#include <QtCore/qglobal.h>

#if defined(PLUGINCOMMON_LIBRARY)
#define PLUGINCOMMON_EXPORT Q_DECL_EXPORT
#else
#define PLUGINCOMMON_EXPORT Q_DECL_IMPORT
#endif
