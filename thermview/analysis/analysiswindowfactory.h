#pragma once

class AnalysisWindowAdapter;
class QWidget;

// The plug-in table of the image-analysis page: which window family serves
// a camera model. Each plug-in adds its device types here. Page tests put a
// factory of fake windows in its place.
class AnalysisWindowFactory
{
public:
    virtual ~AnalysisWindowFactory();

    // Whether a family serves devType (a KivDevType).
    virtual bool supports(int devType) const;
    // A new window for devType with parent (the page's stack), through its
    // adapter; null when no family serves the type.
    virtual AnalysisWindowAdapter *create(int devType, QWidget *parent) const;
};
