#pragma once

#include <analysiswindowregistry.h>

class AnalysisWindowAdapter;
class QWidget;

// The plug-in table of the image-analysis page: which window family serves
// a camera model. The families register themselves through the program's
// list of families (registerAnalysisWindowFamilies); the page only asks by
// device type. Page tests put a factory of fake windows in its place.
class AnalysisWindowFactory
{
public:
    // Holds every family the program is built with.
    AnalysisWindowFactory();
    virtual ~AnalysisWindowFactory();

    // Whether a family serves devType (a KivDevType).
    virtual bool supports(int devType) const;
    // A new window for devType with parent (the page's stack), through its
    // adapter; null when no family serves the type.
    virtual AnalysisWindowAdapter *create(int devType, QWidget *parent) const;

private:
    AnalysisWindowRegistry m_registry;
};
