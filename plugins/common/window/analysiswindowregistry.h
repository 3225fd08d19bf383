#pragma once

#include "plugincommon_global.h"

#include <kivdevtype.h>

#include <QHash>

#include <initializer_list>

class AnalysisWindowAdapter;
class QWidget;

// Which window family serves which camera model. Each family adds its
// device types and the function that makes its window with its adapter;
// the image-analysis page asks by device type and never names a family.
// Filled once by the program's list of families, then only read. GUI
// thread only.
class PLUGINCOMMON_EXPORT AnalysisWindowRegistry
{
public:
    // A new window with parent and its adapter (a child of the window).
    using Creator = AnalysisWindowAdapter *(*)(QWidget *parent);

    // creator serves every type of types; a type already served keeps the
    // family that named it first.
    void add(std::initializer_list<KivDevType> types, Creator creator);

    bool supports(int devType) const;
    // Null when no family serves devType.
    AnalysisWindowAdapter *create(int devType, QWidget *parent) const;

private:
    QHash<int, Creator> m_creators;
};
