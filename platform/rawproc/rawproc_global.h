#pragma once

#include <QtCore/qglobal.h>

#if defined(RAWPROC_LIBRARY)
#define RAWPROC_EXPORT Q_DECL_EXPORT
#else
#define RAWPROC_EXPORT Q_DECL_IMPORT
#endif
