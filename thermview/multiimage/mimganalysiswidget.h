#pragma once

#include "mimgreports.h"

#include <trailerprobe.h>

#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QStringList>
#include <QWidget>

class DororButton;
class LabelElider;
class MImgAnalysisData;
class MenuWidget;
class QMenu;
struct MImgAnalysisForm;
struct MimgListItem;

// Page 3 of the main window: the multi-image analysis. Up to twenty camera
// images of any model are gathered into one analysis; the page finds each
// file's model from its end, hands the files to the readers, which fill
// gMImgManager, and rebuilds its image list, chart and two tables from the
// store after every change. The analysis (which images, their order, the
// note) is kept in an MImgAnalysisData and saved as a JSON file.
//
// GUI thread only. Dialogs and messages go through DialogProvider.
class MImgAnalysisWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxImageCount = 20;

    explicit MImgAnalysisWidget(QWidget *parent = nullptr);
    ~MImgAnalysisWidget() override;

    // Checks, finds the model of and loads at most limit of paths, in order,
    // then rebuilds the views from the store. Missing, already loaded,
    // unreadable and unrecognised files are skipped; files the readers
    // refuse are named in one message.
    void addImageFiles(const QStringList &paths, int limit);
    // List, chart, labels and both tables from the store.
    void updateAllViews();
    void updateImgInfoTable();
    void updateCountInfoTable(bool clear);
    // The chart with a legend band of the shown targets above it.
    QImage chartImage();
    // Everything a report reads, taken now.
    MImgReportSources reportSources();

    // What a file is, by the verdict every page shares, for the endings
    // this page takes: ".jpg" and ".bmp" in any letter case (any other is
    // Unknown).
    static TrailerProbe::Result probeFile(const QString &path);

    // Whether the page shows an analysis with images that its file does not
    // hold yet (images added, removed or sorted, the note edited). Reading
    // or saving an analysis clears it; reloading the same files keeps it.
    bool hasUnsavedChanges() const;
    // Before the analysis shown is dropped (the program closes, another
    // analysis is read, the list is emptied): with unsaved changes, asks
    // whether to save, discard or cancel. True when it may be dropped: no
    // unsaved changes, "discard", or "save" and the save succeeded.
    bool confirmDiscard();

    const MImgAnalysisForm *form() const { return ui; }
    MImgAnalysisData *analysisData() const { return m_data; }
    int sortType() const { return m_sortType; }
    int imgCount() const { return m_imgCount; }
    bool allSelected() const { return m_allSelected; }
    DororButton *selectButton() const { return m_selectButton; }
    MenuWidget *contextMenuWidget() const { return m_menuWidget; }
    QMenu *contextMenu() const { return m_menu; }

signals:
    void imageSysAnalysis(QString filepath);

public slots:
    void delTabCurrentChanged(int index);
    void updateSettingParm();

    void on_addImgButton_clicked();
    void on_rmImgButton_clicked();
    void on_modImgButton_clicked();
    void on_readButton_clicked();
    void on_saveButton_clicked();
    void on_toSaveButton_clicked();
    void on_imgButton_clicked();
    void on_pdfButton_clicked();
    void on_wordButton_clicked();
    void on_noteTextEdit_textChanged();
    void on_imgListWidget_customContextMenuRequested(const QPoint &pos);
    void onSelectBtnClicked();
    void delRowCheckStateChange(int row, bool checked);
    void delSortTypeChange(int type);
    void delMenuActionClicked(QString actionName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateHeaders();
    void initContextMenu();
    void initImgInfoTable();
    void initCountInfoTable();
    void retranslateMenu();
    void reloadAnalysis();
    void openItem(MimgListItem *item);
    // The image chosen in the picture column or, failing that, in the table;
    // null when neither holds one.
    MimgListItem *selectedImage() const;
    // Saves to the analysis' file, asking for one when it has none; false
    // when nothing was saved (the user was told why, or cancelled).
    bool save();
    // The save dialog: the analysis' name offered, ".json" added to a name
    // typed without it; empty when the user chose nothing.
    QString chooseAnalysisFile(const QString &title);
    bool saveAnalysisTo(const QString &path);
    void markChanged();
    // The analysis file's name without suffix ("temp" while never saved),
    // offered as the name of its exports.
    QString analysisBaseName() const;
    // "name" or "name *" by the file and the changed state.
    void updateNameLabel();
    void syncSortMenu();
    // The cached picture of an image file; made again (and *changed set)
    // only when the file changed, which is looked at after a load.
    QIcon thumbnail(const QString &path, bool *changed);
    QString formatTemp(float celsius, const QString &unit) const;

    MImgAnalysisForm *ui;
    DororButton *m_selectButton = nullptr;
    QMenu *m_menu = nullptr;
    MenuWidget *m_menuWidget = nullptr;
    QStringList m_menuKeys;
    LabelElider *m_elider = nullptr;
    int m_sortType = 1;
    int m_imgCount = 0;
    bool m_allSelected = true;
    bool m_modified = false;
    bool m_loading = false;   // the note is being set from a file
    MImgAnalysisData *m_data = nullptr;
    QString m_reportDir;

    // Thumbnails by path, made again only when the file changed.
    struct Thumbnail
    {
        QDateTime modified;
        qint64 size = -1;
        QIcon icon;
    };
    QHash<QString, Thumbnail> m_thumbnails;
    bool m_recheckThumbnails = true;
};
