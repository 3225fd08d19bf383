/*
 * Loads shared libraries on demand and hands out their entry points. One mutex guards a table,
 * keyed by module name, that keeps the outcome of the first load attempt, so later calls go
 * straight to the symbol lookup or to the stored error. Refusing a module plants a failed entry
 * there, which has no effect once a handle is held.
 */
#include "runtimemodule.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <dlfcn.h>
#include <mutex>

namespace {

// A null handle marks a module that failed to load or was refused; error then says why.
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

// The folder of the shared object this function is linked into, with a
// trailing slash; empty when the loader cannot tell.
QByteArray ownFolder()
{
    Dl_info info{};
    // The address of this very function tells the loader which library to report.
    if (!::dladdr(reinterpret_cast<void *>(&ownFolder), &info) || !info.dli_fname)
        return QByteArray();
    return QFile::encodeName(QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath()) + '/';
}

QHash<QByteArray, LoadedModule> &loadedModules()
{
    static QHash<QByteArray, LoadedModule> modules;
    return modules;
}

} // namespace

void RuntimeModule::refuse(const char *module)
{
    std::lock_guard<std::mutex> lock(moduleMutex());
    // operator[] adds an empty entry for an unknown name, so resolve() finds it and skips dlopen.
    LoadedModule &entry = loadedModules()[QByteArray(module)];
    if (!entry.handle)
        entry.error = QStringLiteral("%1: refused").arg(QString::fromLatin1(module));
}

void *RuntimeModule::resolve(const char *module, const char *symbol, QString *error)
{
    std::lock_guard<std::mutex> lock(moduleMutex());
    QHash<QByteArray, LoadedModule> &modules = loadedModules();
    const QByteArray name(module);
    auto it = modules.find(name);
    if (it == modules.end()) {
        LoadedModule loaded;
        const QByteArray beside = ownFolder() + name;
        // A name with a slash is already a path and is left to the plain dlopen below. RTLD_NOW
        // makes unresolved symbols fail here, not at a later call.
        if (!name.contains('/') && QFile::exists(QFile::decodeName(beside)))
            loaded.handle = ::dlopen(beside.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!loaded.handle)
            loaded.handle = ::dlopen(module, RTLD_NOW | RTLD_LOCAL);
        if (!loaded.handle) {
            // dlerror() describes the latest failure, so this is the second attempt's message.
            loaded.error = QString::fromLocal8Bit(::dlerror());
            qWarning().noquote() << "module not loaded:" << loaded.error;
        }
        // Failures are stored too, so a missing module is not searched for again.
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
