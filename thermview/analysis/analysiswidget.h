#pragma once

#include "analysisobjrecord.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class AnalysisViewers;
class AnalysisVoicePanel;
class AnalysisWindowFactory;
class QLabel;
class VimgView;
struct AnalysisObjItem;
namespace Ui {
class AnalysisWidget;
}

// Page 2 of the main window: up to three analysis objects, each a file in
// the plug-in window of its camera family. The page probes each file it is
// given (model and shot time from the end of the file), creates the family's
// window in its stack through the plug-in table, shows the objects as tiles,
// and routes its side panel (notes, QR text, voice note) to the current
// window by object name. It opens the 3-D, super-resolution and
// visible-light viewers a window asks for, and reports folders whose files
// changed (addModifyFileDir).
//
// Record i, tile i and stack page i always belong to the same object; the
// last tile is the add tile. Exactly one object is current while any exist,
// and only its window renders periodically. The page owns its records; its
// stack owns the plug-in windows. Alignment files the windows report are
// deleted when the page is destroyed. GUI thread only.
class AnalysisWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxObjects = 3;

    explicit AnalysisWidget(QWidget *parent = nullptr);
    ~AnalysisWidget() override;

    // Replaces the plug-in table (tests put fake windows in); takes
    // ownership. Windows already open are not affected.
    void setWindowFactory(std::unique_ptr<AnalysisWindowFactory> factory);

    int objectCount() const { return int(objRecords.size()); }
    const AnalysisObjRecord *objectRecord(int index) const;
    int currentObjectIndex() const { return currentIndex; }
    QString currentObjectName() const { return currentObjName; }
    QStringList alignmentPaths() const { return alignPaths; }
    VimgView *visibleLightView() const;

    // The five-line tooltip of an object in the current language.
    QString objectInfoText(const AnalysisObjRecord &record) const;
    // Rebuilds every tile's tooltip (after a language change).
    void updateItemToolTips();

    // Before the program closes: every object with unsaved changes is shown
    // and its window asks to save, discard or cancel. False as soon as one
    // answer is "cancel" (or its save failed): the program stays open.
    bool confirmCloseAll();

signals:
    void analysisUpdateNotes(QString objName, QString noteString);
    void analysisActiveSleepTime(QString objName);
    void analysisUpdateVoicePath(QString objName, QString voicePath);
    void analysisUpdateQrCode(QString objName, QString qrCode);
    // The units changed; relayed to every plug-in window.
    void updateSettingParm();
    // A folder (with its trailing "/") whose files changed.
    void addModifyFileDir(QString fileDir);

public slots:
    // A file handed over by the main window.
    void delImgAnalysis(QString filePath);
    // Asks for a file and adds it.
    void addAnalyObjItem();
    void addImgItem(QString filePath);
    // Removes the selected object; nothing when only the add tile is selected.
    void remAnalyObjItem();
    // Removes object index; nothing for an index outside the objects.
    void remAnalyObjWItem(int index);
    void delListCurrentRowChanged(AnalysisObjItem *item);
    // A window saved its file (filePath) in place.
    void updateListItemToImg(QString objName, QString filePath);
    void delNoteStrUpdate();
    void delPlayVoicePathChange(QString voicePath);
    void delVoiceRecordComplete(QString voicePath);
    void delQrCodeChange(QString qrCode);
    void delShowVimg(QImage vimg);
    // temp: w x h Celsius frame, row-major, owned by the asking window.
    void delShow3DImg(QString objName, float *temp, int w, int h, int colorIndex);
    // A window's super-resolved picture (signal sendShowSuperImg): previewed;
    // when the user chose a path, the current object's window saves it there
    // (its saveSuImgFile slot) and the path's folder is reported.
    void delSendShowSuperImg(QImage img, QString filePath);
    // The recorder's failure (VoiceRecorderWidget::vRecordErr): a message box.
    void delVoiceRecordError(int error);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Widens the notes panel to hold its heading beside the recorder.
    void fitNotesPanel();
    // Over the window area while no file is open: what the page shows and
    // how to open a file.
    void updateNoFileHint();
    // Creates, loads and wires the family window of record at stack index;
    // false (and no window left) when no family serves the model or the
    // window could not load the file.
    bool createAnalysisWidget(int index, AnalysisObjRecord *record);
    void delListItemClicked(AnalysisObjItem *item);
    // The recorder and the player for the object: its own voice note or none.
    void showVoicePanel(const AnalysisObjRecord &record);
    // The object whose tile is filePath (the path as the page keeps it).
    int recordIndexOfPath(const QString &filePath) const;
    // The object that has filePath's file open, by whatever name.
    int recordIndexOfFile(const QString &filePath) const;
    // Whether object index may close: its window's save, discard or cancel
    // question when it has unsaved changes; true for an object without one.
    bool confirmCloseObject(int index);
    // Passes the notes editor's text to the current object's window before
    // a question about its unsaved changes.
    void takeEditedNotes();
    QString uniqueWindowName(const QString &prefix) const;

    Ui::AnalysisWidget *ui;
    std::unique_ptr<AnalysisWindowFactory> windowFactory;
    std::vector<std::unique_ptr<AnalysisObjRecord>> objRecords;
    QStringList alignPaths;
    QString currentObjName;
    int currentIndex = 0;
    AnalysisVoicePanel *voicePanel = nullptr;
    AnalysisViewers *viewers = nullptr;
    QLabel *noFileHint = nullptr;
};
