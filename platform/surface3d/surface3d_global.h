#pragma once

#include <QtCore/qglobal.h>

#if defined(SURFACE3D_LIBRARY)
#define SURFACE3D_EXPORT Q_DECL_EXPORT
#else
#define SURFACE3D_EXPORT Q_DECL_IMPORT
#endif
