#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

class AnalysisWindowAdapter;

// One analysis object of the image-analysis page: a file and the plug-in
// window that analyses it. Created and owned by the page.
struct AnalysisObjRecord
{
    QString objName;               // the window's object name; empty until it exists
    QString filePath;              // as handed to the page
    QString fileName;              // file-name part of the path
    int devType = -1;              // KivDevType read from the file
    qint64 fileSize = 0;           // bytes at the probe; renewed after a save
    QDateTime shotTime;
    QDateTime modifyTime;          // renewed after a save
    QImage videoFrame;             // a video's first frame at full size; else null
    bool isLoaded = false;         // the window exists and loaded the file
    AnalysisWindowAdapter *window = nullptr;  // owned by the window, which the page's stack owns
};
