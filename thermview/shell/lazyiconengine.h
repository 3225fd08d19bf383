#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QIconEnginePlugin>
#include <QVector>

// Picture files given to an icon (QIcon(file), QIcon::addFile, the icons of
// the forms) are decoded when the icon is first drawn or asked for a
// picture, not when it is made. Qt's own engine decodes every file as it is
// added, so building a page that is not shown yet would decode all its
// icons. The engine keeps the files and, at the first request that needs
// the pictures, adds them to an ordinary icon as Qt's engine would have and
// answers from it from then on. Whether the icon is null is answered
// without decoding, as Qt's engine answers it. GUI thread, as QIcon.
class LazyIconEngine : public QIconEngine
{
public:
    LazyIconEngine() = default;
    LazyIconEngine(const LazyIconEngine &other);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    void virtual_hook(int id, void *data) override;

private:
    struct PendingFile
    {
        QString fileName;
        QSize size;
        QIcon::Mode mode;
        QIcon::State state;
    };

    // Decodes the files still pending into m_icon, in the order given.
    const QIcon &decoded();

    QVector<PendingFile> m_pending;
    QIcon m_icon;  // holds Qt's own engine once something was decoded or added
    bool m_hadFiles = false;
};

// Makes LazyIconEngine the engine of every PNG icon made from a file. The
// program registers it statically (Q_IMPORT_PLUGIN(LazyIconEnginePlugin)).
class LazyIconEnginePlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "lazyiconengine.json")

public:
    QIconEngine *create(const QString &fileName = QString()) override;
};
