#include "uvccamerabackend.h"

#include "qtuvccamerabackend.h"

namespace {

UvcCameraBackend::Factory &factory()
{
    static UvcCameraBackend::Factory instance;
    return instance;
}

} // namespace

UvcCameraBackend::~UvcCameraBackend() = default;

std::unique_ptr<UvcCameraBackend> UvcCameraBackend::create(QObject *owner)
{
    if (factory())
        return factory()(owner);
    return std::make_unique<QtUvcCameraBackend>(owner);
}

void UvcCameraBackend::setFactory(Factory f)
{
    factory() = std::move(f);
}
