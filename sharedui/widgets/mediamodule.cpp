#include "mediaports.h"

#include <runtimemodule.h>

const MediaModuleApi *mediaModule()
{
    using Entry = const MediaModuleApi *(*)();
    // resolve() loads the module once and remembers a failure.
    auto entry = reinterpret_cast<Entry>(RuntimeModule::resolve(SHAREDMEDIA_MODULE, "sharedmedia_api"));
    return entry ? entry() : nullptr;
}
