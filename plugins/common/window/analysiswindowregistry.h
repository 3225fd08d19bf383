#pragma once

#include "plugincommon_global.h"

#include <kivdevtype.h>

#include <QHash>
#include <QList>
#include <QStringList>

class AnalysisWindowAdapter;
class QWidget;

// Which window family serves which camera model. Each family adds, under its
// own name, its device types and the function that makes its window with its
// adapter; the image-analysis page asks by device type and never names a
// family. Filled once by the program's list of families, then only read. GUI
// thread only.
class PLUGINCOMMON_EXPORT AnalysisWindowRegistry
{
public:
    // A new window with parent and its adapter (a child of the window).
    using Creator = AnalysisWindowAdapter *(*)(QWidget *parent);

    // family's creator serves the types whose row in the device catalogue
    // (kivcatalogue.h) names family, in the catalogue's order: how a family
    // registers, so that its models are stated once, in their rows.
    void add(const QString &family, Creator creator);

    bool supports(int devType) const;
    // Null when no family serves devType.
    AnalysisWindowAdapter *create(int devType, QWidget *parent) const;

    // The families by name, in the order they were added.
    QStringList families() const;
    // The device types family serves (those no earlier family took), in
    // the order it named them; empty for a name never added.
    QList<int> devTypes(const QString &family) const;
    // A window of the family so named, exactly as the page gets one for
    // its device types. Null, with a warning naming it, for a name never
    // added: a misspelt family must never get another family's window.
    AnalysisWindowAdapter *createFamily(const QString &family, QWidget *parent) const;

protected:
    // family's creator serves every type of types; a type already served
    // keeps the family that named it first. A family added twice keeps its
    // first creator and gains the new types.
    void addTypes(const QString &family, const QList<int> &types, Creator creator);

private:
    struct Family
    {
        QString name;
        Creator creator = nullptr;
        QList<int> devTypes;
    };
    int familyIndex(const QString &family) const;

    QHash<int, Creator> m_creators;
    QList<Family> m_families;
};
