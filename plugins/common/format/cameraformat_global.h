/*
 * Exports marked classes while the library itself is built, otherwise imports them.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(CAMERAFORMAT_LIBRARY)
#define CAMERAFORMAT_EXPORT Q_DECL_EXPORT
#else
#define CAMERAFORMAT_EXPORT Q_DECL_IMPORT
#endif
