/*
 * Exports the library's functions while PICTUREOPS_LIBRARY is defined, otherwise imports them.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(PICTUREOPS_LIBRARY)
#define PICTUREOPS_EXPORT Q_DECL_EXPORT
#else
#define PICTUREOPS_EXPORT Q_DECL_IMPORT
#endif
