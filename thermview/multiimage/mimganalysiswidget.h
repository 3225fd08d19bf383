#pragma once

#include "mimgreports.h"

#include <trailerprobe.h>

#include <QImage>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QWidget>

#include <memory>

class DetachedPool;
class DororButton;
class LabelElider;
class MImgAnalysisData;
class MImgAnalysisFileKeeper;
class MImgExportActions;
class MImgListMenu;
class MImgStatisticsTables;
class MImgThumbnailCache;
class MenuWidget;
class QMenu;
struct MImgAnalysisForm;
struct MimgListItem;

// Page 3 of the main window: the multi-image analysis. Up to twenty camera
// images of any model are gathered into one analysis; the page finds each
// file's model from its end, hands the files to the readers, which fill
// gMImgManager, and rebuilds its image list, chart and two tables
// (MImgStatisticsTables) from the store after every change. The analysis
// (which images, their order, the note) is kept in an MImgAnalysisData and
// saved as a JSON file (MImgAnalysisFileKeeper); MImgExportActions makes
// its pictures and reports.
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
    // refuse are named in one message. The files are looked at and read on
    // the page's reading thread while the GUI thread handles the events
    // other than the user's input (runBesideEventsOn); an add or a reload
    // asked for meanwhile follows once this one is done.
    void addImageFiles(const QStringList &paths, int limit);
    // List, chart, labels and both tables from the store.
    void updateAllViews();
    void updateImgInfoTable();
    void updateCountInfoTable(bool clear);
    // The chart with a legend band of the shown targets above it, a square
    // of MImgPdfLayout::ChartPictureSide whatever the window's size.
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
    MImgAnalysisData *analysisData() const;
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
    void reloadAnalysis();
    // The reload and the adds asked for while an add was reading, in turn.
    void takeWantedReads();
    void openItem(MimgListItem *item);
    // The image chosen in the picture column or, failing that, in the table;
    // null when neither holds one.
    MimgListItem *selectedImage() const;
    void syncSortMenu();

    MImgAnalysisForm *ui;
    DororButton *m_selectButton = nullptr;
    QMenu *m_menu = nullptr;
    MenuWidget *m_menuWidget = nullptr;
    LabelElider *m_elider = nullptr;
    int m_sortType = 1;
    int m_imgCount = 0;
    bool m_allSelected = true;
    MImgAnalysisFileKeeper *m_file = nullptr;
    MImgStatisticsTables *m_tables = nullptr;
    MImgExportActions *m_exports = nullptr;
    MImgThumbnailCache *m_thumbnails = nullptr;
    MImgListMenu *m_listMenu = nullptr;
    // The page's reading thread: the jobs hold only their copies, so one
    // still running when the page goes ends on its own.
    std::unique_ptr<DetachedPool> m_reads;
    bool m_reading = false;        // an add is between its steps
    bool m_reloadWanted = false;   // a reload asked for meanwhile
    QList<QPair<QStringList, int>> m_addsWanted; // adds asked for meanwhile
};
