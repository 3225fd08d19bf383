#pragma once

#include "hotplugmatcher.h"

class KivDeviceTable;

// The hot-plug view of the identification table shipped with the program.
HotplugTable hotplugTableFrom(const KivDeviceTable &table);
HotplugTable hotplugTableFromCatalogue();
