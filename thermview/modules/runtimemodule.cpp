#include "runtimemodule.h"

#include <QByteArray>
#include <QDebug>
#include <QHash>

#include <dlfcn.h>
#include <mutex>

namespace {

struct LoadedModule
{
    void *handle = nullptr;
    QString error;
};

std::mutex &moduleMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

void *RuntimeModule::resolve(const char *module, const char *symbol, QString *error)
{
    std::lock_guard<std::mutex> lock(moduleMutex());
    static QHash<QByteArray, LoadedModule> modules;
    const QByteArray name(module);
    auto it = modules.find(name);
    if (it == modules.end()) {
        LoadedModule loaded;
        loaded.handle = ::dlopen(module, RTLD_NOW | RTLD_LOCAL);
        if (!loaded.handle) {
            loaded.error = QString::fromLocal8Bit(::dlerror());
            qWarning().noquote() << "module not loaded:" << loaded.error;
        }
        it = modules.insert(name, loaded);
    }
    if (!it->handle) {
        if (error)
            *error = it->error;
        return nullptr;
    }
    void *entry = ::dlsym(it->handle, symbol);
    if (!entry) {
        const QString why = QStringLiteral("%1 lacks its entry point %2")
                                .arg(QString::fromLatin1(module), QString::fromLatin1(symbol));
        qWarning().noquote() << "module not usable:" << why;
        if (error)
            *error = why;
        return nullptr;
    }
    if (error)
        error->clear();
    return entry;
}
