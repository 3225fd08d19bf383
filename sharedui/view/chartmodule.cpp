#include "profilechartport.h"

#include <runtimemodule.h>

const ChartModuleApi *chartModule()
{
    using Entry = const ChartModuleApi *(*)();
    // resolve() loads the module once and remembers a failure.
    auto entry = reinterpret_cast<Entry>(RuntimeModule::resolve(SHAREDCHART_MODULE, "sharedchart_api"));
    return entry ? entry() : nullptr;
}
