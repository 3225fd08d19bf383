#pragma once

#include <QString>
#include <QStringList>

// One sample photo of each of the other camera families (Ressik, Obrano,
// Fiskel, Lorvan) and a short Fiskel video, written through the camera-file
// library's writers and opened again through its readers. Tool geometry is
// in the scene units of each model's analysis view; a family whose files
// carry the tools' figures (Lorvan) gets those its window measures.
class FamilySamples
{
public:
    static bool writeAll(const QString &folder, QStringList *written, QString *errorMessage);
};
