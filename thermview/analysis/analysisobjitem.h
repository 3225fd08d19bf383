#pragma once

#include <QIcon>
#include <QMetaType>
#include <QString>

// One tile of the image-analysis page's object list: an analysis object, or
// the add tile that always comes last. Made by the page, owned by the list's
// model from insertion on.
struct AnalysisObjItem
{
    bool isAddItem = false;
    QString filePath;       // empty for the add tile
    QString fileName;       // shown on the tile
    QIcon icon;             // thumbnail; null for the add tile
    int devType = -1;       // KivDevType of the file; -1 for the add tile
    QString infoText;       // the object's info text, shown as the tooltip
};

Q_DECLARE_METATYPE(AnalysisObjItem *)
