#pragma once

#include <QtCore/qglobal.h>

#if defined(SHAREDBASE_LIBRARY)
#define SHAREDBASE_EXPORT Q_DECL_EXPORT
#else
#define SHAREDBASE_EXPORT Q_DECL_IMPORT
#endif
