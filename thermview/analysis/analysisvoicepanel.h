#pragma once

#include <QObject>
#include <QString>

class QWidget;
class VoicePlayer;
class VoiceRecorderWidget;

// The analysis page's voice-note panel: the player and the recorder for the
// current object, its own note or none. The player reports every path it is
// given; only the ones the user chose (userPathChanged) change a note, not
// the ones the panel loads to show an object's note. GUI thread only.
class AnalysisVoicePanel : public QObject
{
    Q_OBJECT

public:
    // player and recorder outlive the panel.
    AnalysisVoicePanel(VoicePlayer *player, VoiceRecorderWidget *recorder, QObject *parent);

    // An object whose window keeps voice notes, with its note (empty: none yet).
    void showNote(const QString &voicePath);
    // An object without voice notes: recorder and player off.
    void showNone();
    // Stops and empties the player without telling any window.
    void reset();
    // The recorder's new note, loaded for playing.
    void recordComplete(const QString &voicePath);
    // The recorder's failure: a message box over parent.
    static void showRecordError(QWidget *parent, int error);

signals:
    void userPathChanged(const QString &voicePath);

private:
    // Loads path into the player without passing it on.
    void loadQuietly(const QString &path);

    VoicePlayer *m_player;
    VoiceRecorderWidget *m_recorder;
    bool m_loadByPanel = false;
};
