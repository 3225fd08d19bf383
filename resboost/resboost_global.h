#pragma once

#include <QtCore/qglobal.h>

#if defined(RESBOOST_LIBRARY)
#define RESBOOST_EXPORT Q_DECL_EXPORT
#else
#define RESBOOST_EXPORT Q_DECL_IMPORT
#endif
