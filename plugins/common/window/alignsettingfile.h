#pragma once

#include "alignconfigfile.h"
#include "plugincommon_global.h"

#include <QString>

// The alignment file of one analysis window: the family's default rectangle
// for the device type and the file's two fusion offsets, written when a
// photo is opened and handed to the image-algorithm library by path.
//
// The file lives in the documents folder's "/KivDudavez/SystemCON/config"
// (created when missing) under "AlignConfig<msecs>.yaml"; when another file
// of that name exists already (a second window opened in the same
// millisecond, or a file left over by a crash) the next free millisecond is
// taken, so no two windows share a file. The owner removes it (remove(), or
// the destructor when removeWithOwner is set); the image-analysis page and
// the next program start sweep what is left. GUI thread only.
class PLUGINCOMMON_EXPORT AlignSettingFile
{
public:
    explicit AlignSettingFile(bool removeWithOwner = true);
    ~AlignSettingFile();

    AlignSettingFile(const AlignSettingFile &) = delete;
    AlignSettingFile &operator=(const AlignSettingFile &) = delete;

    // Writes a new file (removing one this object wrote before) and returns
    // its path; empty when the folder or the file cannot be written, in
    // which case nothing is left behind. msecs: the time the name is made
    // from, the current time when negative.
    // family: the window family's registered name, which picks its
    // rectangle (AlignConfigFile::defaultHeader); nothing is written for a
    // family without one.
    QString create(const QString &family, int devType, int leftOffset, int topOffset, qint64 msecs = -1);

    // The file written by create, or empty.
    QString path() const { return m_path; }

    // Deletes the file and forgets it.
    void remove();

    // documents folder + "/KivDudavez/SystemCON/config".
    static QString configFolder();

private:
    QString m_path;
    bool m_removeWithOwner;
};
