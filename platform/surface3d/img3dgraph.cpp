#include "img3dgraph.h"

#include <QDebug>
#include <QFileInfo>

#include <dlfcn.h>
#include <mutex>

namespace {

struct GraphModule
{
    Surface3DNewGraph make = nullptr;
    QString error;
};

const GraphModule &graphModule()
{
    static GraphModule module;
    static std::once_flag once;
    std::call_once(once, [] {
        // The module sits beside this library, wherever that was loaded from.
        QString path = QStringLiteral(SURFACE3D_GRAPH_MODULE);
        Dl_info info{};
        if (::dladdr(reinterpret_cast<void *>(&graphModule), &info) && info.dli_fname)
            path = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QLatin1Char('/') + path;
        void *handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            module.error = QString::fromLocal8Bit(::dlerror());
            qWarning().noquote() << "3-D module not loaded:" << module.error;
            return;
        }
        // Never unloaded: the graph's Qt classes stay registered with Qt.
        module.make = reinterpret_cast<Surface3DNewGraph>(::dlsym(handle, "surface3dgraph_new"));
        if (!module.make) {
            module.error = QStringLiteral("%1 lacks its entry point").arg(path);
            qWarning().noquote() << "3-D module not usable:" << module.error;
        }
    });
    return module;
}

} // namespace

std::unique_ptr<Img3DGraph> Img3DGraph::create(QWidget *parent, QString *error)
{
    const GraphModule &module = graphModule();
    if (error)
        *error = module.error;
    return std::unique_ptr<Img3DGraph>(module.make ? module.make(parent) : nullptr);
}
