/*
 * Hands the page's requests straight to the family window behind the adapter and returns the
 * window's answers unchanged, adding only the stored name prefix. Nothing is cached here and
 * window() is used unchecked, so the window must still exist whenever one of these calls arrives.
 */
#include "familywindowadapter.h"

#include "analysiswindowbase.h"

FamilyWindowAdapter::FamilyWindowAdapter(AnalysisWindowBase *window, const QString &namePrefix)
    : AnalysisWindowAdapter(window)
    , m_namePrefix(namePrefix)
{
}

bool FamilyWindowAdapter::loadImageAnalysis(const QString &path, int devType)
{
    return window()->loadImageAnalysis(path, devType);
}

QString FamilyWindowAdapter::getAlginSettingPath() const
{
    return window()->getAlginSettingPath();
}

bool FamilyWindowAdapter::wantsVideoPreview(const QString &fileName) const
{
    return window()->wantsVideoPreview(fileName);
}

void FamilyWindowAdapter::setBreviaryImg(const QImage &image)
{
    // The window knows this step under another name, so a family changes setVideoPreview, not this
    // call.
    window()->setVideoPreview(image);
}

bool FamilyWindowAdapter::hasVoiceNotes() const
{
    return window()->hasVoiceNotes();
}

void FamilyWindowAdapter::updateVoicePath(const QString &objName, const QString &voicePath)
{
    window()->voicePathChanged(objName, voicePath);
}

void FamilyWindowAdapter::updateSettingToAanalysis()
{
    window()->updateSettingToAanalysis();
}
