#include "usbtransport.h"

#include "libusbtransport.h"

namespace {

UsbTransport::Factory &installedFactory()
{
    static UsbTransport::Factory factory;
    return factory;
}

} // namespace

std::shared_ptr<UsbTransport> UsbTransport::create()
{
    const Factory &factory = installedFactory();
    if (factory) {
        return factory();
    }
    return std::make_shared<LibUsbTransport>();
}

void UsbTransport::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}
