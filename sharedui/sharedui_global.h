#pragma once

#include <QtCore/qglobal.h>

#if defined(SHAREDUI_LIBRARY)
#define SHAREDUI_EXPORT Q_DECL_EXPORT
#else
#define SHAREDUI_EXPORT Q_DECL_IMPORT
#endif
