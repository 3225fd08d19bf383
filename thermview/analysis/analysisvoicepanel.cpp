#include "analysisvoicepanel.h"

#include <dialogprovider.h>
#include <voiceplayer.h>
#include <voicerecorderwidget.h>

AnalysisVoicePanel::AnalysisVoicePanel(VoicePlayer *player, VoiceRecorderWidget *recorder, QObject *parent)
    : QObject(parent), m_player(player), m_recorder(recorder)
{
    connect(m_player, &VoicePlayer::playVoicePathChange, this, [this](const QString &path) {
        if (!m_loadByPanel)
            emit userPathChanged(path);
    });
}

void AnalysisVoicePanel::showNote(const QString &voicePath)
{
    m_player->stopPlayVoice();
    loadQuietly(voicePath);
    m_player->setDisableThis(voicePath.isEmpty());
    m_recorder->setEnabled(true);
}

void AnalysisVoicePanel::showNone()
{
    m_recorder->setEnabled(false);
    loadQuietly(QString());
    m_player->setDisableThis(true);
}

void AnalysisVoicePanel::reset()
{
    m_player->stopPlayVoice();
    loadQuietly(QString());
    m_player->setDisableThis(true);
}

void AnalysisVoicePanel::recordComplete(const QString &voicePath)
{
    m_player->setVoiceMeadia(voicePath);
    m_player->setDisableThis(false);
}

void AnalysisVoicePanel::showRecordError(QWidget *parent, int error)
{
    const QString text = VoiceRecorderWidget::errorText(error);
    if (!text.isEmpty())
        DialogProvider::critical(parent, VoiceRecorderWidget::errorTitle(), text);
}

void AnalysisVoicePanel::loadQuietly(const QString &path)
{
    m_loadByPanel = true;
    m_player->setVoiceMeadia(path);
    m_loadByPanel = false;
}
