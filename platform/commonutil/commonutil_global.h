#pragma once

#include <QtCore/qglobal.h>

#if defined(COMMONUTIL_LIBRARY)
#define COMMONUTIL_EXPORT Q_DECL_EXPORT
#else
#define COMMONUTIL_EXPORT Q_DECL_IMPORT
#endif
