#pragma once

#include <analysiswindowregistry.h>

#include <kivdevtype.h>

#include <initializer_list>

// The registry with device types named by hand rather than taken from the
// device catalogue: for tests of the registry's own rules (which family
// keeps a type two families name), which the catalogue, naming one family
// per model, never exercises.
class TestWindowRegistry : public AnalysisWindowRegistry
{
public:
    using AnalysisWindowRegistry::add;
    void add(const QString &family, std::initializer_list<KivDevType> types, Creator creator)
    {
        addTypes(family, QList<int>(types.begin(), types.end()), creator);
    }
};
