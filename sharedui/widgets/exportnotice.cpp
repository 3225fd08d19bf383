#include "exportnotice.h"

#include "desktopopener.h"
#include "snackbar.h"

#include <QFileInfo>
#include <QWidget>

namespace {

QString &lastText()
{
    static QString text;
    return text;
}

} // namespace

QString ExportNotice::fileWritten(QWidget *page, const QString &path, bool open)
{
    const QString name = QFileInfo(path).fileName();
    QString text = tr("已导出：%1").arg(name);
    if (open && !DesktopOpener::instance()->openPath(path))
        text += QStringLiteral("  ") + tr("无法用桌面程序打开该文件");
    lastText() = text;

    QWidget *host = page ? page->window() : nullptr;
    if (host) {
        auto *toast = host->findChild<Snackbar *>(QStringLiteral("exportNotice"), Qt::FindDirectChildrenOnly);
        if (!toast) {
            toast = new Snackbar(host);
            toast->setObjectName(QStringLiteral("exportNotice"));
        }
        toast->setGeometry(host->rect());
        toast->raise();
        toast->show();
        toast->addMessage(text);
    }
    return text;
}

QString ExportNotice::lastMessage()
{
    return lastText();
}
