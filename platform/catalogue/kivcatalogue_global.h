#pragma once

#include <QtCore/qglobal.h>

#if defined(KIVCATALOGUE_LIBRARY)
#define KIVCATALOGUE_EXPORT Q_DECL_EXPORT
#else
#define KIVCATALOGUE_EXPORT Q_DECL_IMPORT
#endif
