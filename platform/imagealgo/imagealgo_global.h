#pragma once

#include <QtCore/qglobal.h>

#if defined(IMAGEALGO_LIBRARY)
#define IMAGEALGO_EXPORT Q_DECL_EXPORT
#else
#define IMAGEALGO_EXPORT Q_DECL_IMPORT
#endif
