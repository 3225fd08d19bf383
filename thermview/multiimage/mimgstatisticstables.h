#pragma once

#include <QObject>

struct MImgAnalysisForm;

// The multi-image page's two tables, filled from gMImgManager: the
// image-data table (one row per image: its number, name, date, time and
// values) and the statistics table (one row per measurement target: its
// maximum, minimum and average over the images, a check box showing or
// hiding the target's chart series). The statistics panel is kept as wide
// as the statistics table's whole columns where the page has the room;
// where it has not, the table scrolls sideways.
//
// GUI thread only; lives as long as the form's widgets.
class MImgStatisticsTables : public QObject
{
    Q_OBJECT
public:
    // Sets up both tables of form; parent is the page.
    MImgStatisticsTables(MImgAnalysisForm *form, QObject *parent);

    // The image-data table from the store in the order sortType
    // (MImgManager's); returns the number of rows.
    int updateImageTable(int sortType);
    // The statistics rows from the store; empty cells with clear or without
    // any image, the no-reading mark for a target no image measures.
    void updateStatistics(bool clear);
    // Captions and target names in the current language.
    void retranslate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // the statistics panel's least width, whatever its table asks
    static constexpr int MinimumPanelWidth = 220;

    void initImageTable();
    void initStatisticsTable();
    // The panel made wide enough for the statistics table's columns, or as
    // wide as the page's other columns leave it.
    void fitStatisticsPanel();

    MImgAnalysisForm *m_form;
};
