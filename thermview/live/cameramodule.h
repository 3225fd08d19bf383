#pragma once

// What the live page asks of the camera module (libthermviewcamera.so,
// live/module/), the one part of the program that links Qt Multimedia for
// video-class cameras. The page loads it the first time it lists or starts
// such a camera (cameraModule()), so that building the page, and starting
// the program, loads none of the media framework. Header-only apart from
// cameraModule(). GUI thread only.

#include <QPair>
#include <QString>
#include <QVector>

class CameraVideoSurface;
class QAbstractVideoSurface;
class QObject;

// The page holds the surface by its own class's pointer and reaches it only
// through these functions: the page's code then names nothing of the
// surface's class (not even its type information, which checking builds ask
// for on every cast or call), and links nothing of Qt Multimedia.
struct CameraModuleApi
{
    // A new CameraVideoSurface (cameravideosurface.h), a child of parent.
    CameraVideoSurface *(*newSurface)(QObject *parent);
    // The surface as the viewfinder to give a camera, and as the object whose
    // sendImgToShow(QImage) signal carries the pictures.
    QAbstractVideoSurface *(*viewfinder)(CameraVideoSurface *surface);
    QObject *(*object)(CameraVideoSurface *surface);
    void (*setRotation)(CameraVideoSurface *surface, bool on);
    // The cameras attached now as (device name, description), in the order
    // the system lists them.
    QVector<QPair<QString, QString>> (*cameras)();
    // Makes the camera of deviceName (the system's default camera when it is
    // empty) a child of owner, sets viewfinder and starts it; the camera.
    QObject *(*startCamera)(const QString &deviceName, QObject *owner, QAbstractVideoSurface *viewfinder);
    // Stops and deletes a camera made by startCamera.
    void (*stopCamera)(QObject *camera);
    // The camera's error text; empty while it runs well.
    QString (*errorString)(QObject *camera);
};

#define THERMVIEW_CAMERA_MODULE "libthermviewcamera.so"

// The module's table, loading the module on first use; null when it cannot
// be loaded (the reason is logged once).
const CameraModuleApi *cameraModule();
