#pragma once

#include "uvccamerainfo.h"

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QAbstractVideoSurface;
class QObject;

// How the live page reaches video-class cameras: the list of cameras and one
// running camera at a time that draws into a video surface. The real backend
// is Qt Multimedia over /dev/video*; tests put a fake in its place with
// setFactory and present synthetic frames to the surface themselves.
//
// GUI thread only.
class UvcCameraBackend
{
public:
    virtual ~UvcCameraBackend();

    // Whether the list and the cameras can be asked for now. A backend
    // without a start of its own is always ready.
    virtual bool ready() const { return true; }
    // Calls done once ready() holds: at once when it does, else later
    // (starting what it waits for). Dropped when context is destroyed first.
    virtual void whenReady(QObject * /*context*/, std::function<void()> done) { done(); }

    // The cameras attached now, in the order the system lists them.
    virtual QVector<UvcCameraInfo> availableCameras() = 0;

    // Makes the camera of info (the system's default camera when info has no
    // device name), sets surface as its viewfinder and starts it. A camera
    // still running is stopped first. The start may complete later; ask
    // errorString() after a while.
    virtual void startCamera(const UvcCameraInfo &info, QAbstractVideoSurface *surface) = 0;
    // Stops and deletes the current camera; harmless when there is none.
    virtual void stopCamera() = 0;
    virtual bool hasCamera() const = 0;
    // The current camera's error text; empty while it runs well or when
    // there is no camera.
    virtual QString errorString() const = 0;

    // owner: the object cameras are made children of (the live page).
    using Factory = std::function<std::unique_ptr<UvcCameraBackend>(QObject *owner)>;
    static std::unique_ptr<UvcCameraBackend> create(QObject *owner);
    // Replaces the factory; an empty function restores Qt Multimedia.
    static void setFactory(Factory factory);
};
