#include "liveresources.h"

#include <QtGlobal>

void initLiveResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(live);
        Q_INIT_RESOURCE(thermviewlib_img_analysis_palettes);
        return true;
    }();
    Q_UNUSED(done)
}
