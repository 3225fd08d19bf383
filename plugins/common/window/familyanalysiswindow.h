#pragma once

#include "analysiswindowbase.h"

// The analysis window of a family whose file state is a Record (an
// ImageInfoRecord, or a family's record derived from it): the state the
// file was loaded with (loadedInfo, what the restore goes back to) and the
// state shown now (currentInfo, which the tool panel, the undo stack and the
// image modes edit and a save writes), held here once for every family.
// Header-only; a family window derives from it with its record type.
template <class Record>
class FamilyAnalysisWindow : public AnalysisWindowBase
{
public:
    // Read-only views of the window's state for the page's side panel,
    // reports and tests.
    const Record &currentRecord() const { return currentInfo; }
    const Record &loadedRecord() const { return loadedInfo; }

protected:
    using AnalysisWindowBase::AnalysisWindowBase;

    Record loadedInfo;
    Record currentInfo;
};
