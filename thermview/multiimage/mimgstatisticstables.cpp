/*
 * Sets up and fills the two tables of the analysis form: one row per image record, and one row per
 * measured target with its maximum, minimum and average. The constructor prepares both once;
 * updateImageTable and updateStatistics then take their data from gMImgManager and the unit from
 * the settings, so a changed unit shows only after they run again. Beside that, fitStatisticsPanel
 * keeps the statistics panel's width in step with its columns and with the room on the page.
 */
#include "mimgstatisticstables.h"

#include "countinfotablewidget.h"
#include "imginfotablewidget.h"
#include "imgtempchartview.h"
#include "mimganalysisform.h"
#include "mimgmanager.h"
#include "mimgvocabulary.h"

#include <cf.h>
#include <cu.h>
#include <morebelowhint.h>

#include <QEvent>
#include <QHeaderView>
#include <QLayout>

namespace {

QStringList statisticsCaptions()
{
    // Built anew on each call so that retranslate gets the current language. The order is that of
    // the cells: target, then maximum, minimum and average as setRowValues receives them.
    return {MImgStatisticsTables::tr("测温目标"), MImgStatisticsTables::tr("最大值"), MImgStatisticsTables::tr("最小值"),
            MImgStatisticsTables::tr("平均值")};
}

// A value in unit with two decimals, or the no-reading mark.
QString formatTemp(float celsius, const QString &unit)
{
    // Tested before the conversion, which would turn the absent marker into an ordinary-looking
    // number.
    if (SImgInfo::isAbsent(celsius))
        return mimgNoReading;
    // Two decimals are kept even when they are zeros: 36.5 in Celsius reads "36.50".
    return QString::number(CU::TempconverC2Fk(celsius, unit), 'f', 2);
}

} // namespace

MImgStatisticsTables::MImgStatisticsTables(MImgAnalysisForm *form, QObject *parent)
    : QObject(parent)
    , m_form(form)
{
    initImageTable();
    initStatisticsTable();
}

void MImgStatisticsTables::initImageTable()
{
    ImgInfoTableWidget *table = m_form->imgTableWidget;
    table->setHeaderLabels(mimgTableHeaders);
    table->setShowGrid(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    // The default comes before the loop, so the first seven columns (number, name, date, time and
    // three values) end at 124 and the others start from 45.
    table->horizontalHeader()->setDefaultSectionSize(45);
    table->verticalHeader()->setDefaultSectionSize(30);
    for (int column = 0; column < 7; ++column)
        table->setColumnWidth(column, 124);
    // a caption or value wider than these widths widens its column
    table->keepColumnsFitting();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void MImgStatisticsTables::initStatisticsTable()
{
    CountInfoTableWidget *table = m_form->selectTableWidget;
    // The header is replaced before the connections below are made; made earlier, they would be
    // tied to the old header, which the table deletes.
    auto *header = new QHeaderView(Qt::Horizontal, table);
    header->setStyleSheet(QStringLiteral("QHeaderView::section{background:rgb(255,255,255);}"));
    table->setHorizontalHeader(header);
    table->setShowGrid(false);
    table->setHeaderLabels(statisticsCaptions());
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultSectionSize(56);
    table->verticalHeader()->setDefaultSectionSize(30);
    // the columns fit their texts (CountInfoTableWidget); the panel makes
    // room for them. At the window's least width (1024) the chart column
    // gives way down to its tool bar's width, which is why that bar's
    // spacing is tight (mimganalysisform.ui): the widest language's panel
    // still fits beside it. In a narrower window the panel takes what the
    // other columns leave, and the table scrolls sideways, with an arrow
    // at its right edge while more is to the right.
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, &MImgStatisticsTables::fitStatisticsPanel);
    connect(table->horizontalHeader(), &QHeaderView::geometriesChanged, this,
            &MImgStatisticsTables::fitStatisticsPanel);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    MoreBelowHint::attach(table, Qt::Horizontal);
    // The room for the panel depends on this widget's width, so its resizes are watched as well as
    // the columns.
    m_form->mimgWidget->installEventFilter(this);
    // Row i stands for target i from here on: updateStatistics and retranslate address the rows by
    // that index.
    for (int i = 0; i < ImgTempChartView::TargetCount; ++i) {
        auto *info = new CountRowInfo;
        info->shown = true;
        info->name = mimgChartKeyNames.value(i);
        info->color = mimgChartColors.value(i);
        table->insertRowInfo(i, info);
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

bool MImgStatisticsTables::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed; the base class's result lets the resize go on to the widget.
    if (watched == m_form->mimgWidget && event->type() == QEvent::Resize)
        fitStatisticsPanel();
    return QObject::eventFilter(watched, event);
}

void MImgStatisticsTables::fitStatisticsPanel()
{
    // Needs countWidget to have a layout already, since its margins are added to the table's own
    // width.
    const QMargins margins = m_form->countWidget->layout()->contentsMargins();
    const int need = m_form->selectTableWidget->sizeHint().width() + margins.left() + margins.right();
    // the room the page's other columns leave at their least
    QBoxLayout *row = m_form->mainLayout;
    const QMargins rowMargins = row->contentsMargins();
    int room = m_form->mimgWidget->width() - rowMargins.left() - rowMargins.right();
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem *item = row->itemAt(i);
        // Hidden items take no room and are skipped. Each remaining neighbour costs its least
        // width and one gap; a negative spacing counts as none.
        if (item->widget() != m_form->countWidget && !item->isEmpty())
            room -= item->minimumSize().width() + qMax(0, row->spacing());
    }
    // The minimum is what the texts need, cut to the room but not below MinimumPanelWidth, which
    // also covers a negative room. With that floor out of play, need 500 and room 418 give a
    // minimum of 418 and a maximum of 500, so the panel can still grow to its full texts.
    m_form->countWidget->setMinimumWidth(qMax(MinimumPanelWidth, qMin(need, room)));
    m_form->countWidget->setMaximumWidth(qMax(262, need));
}

int MImgStatisticsTables::updateImageTable(int sortType)
{
    // A null list leaves rows empty, so the table is emptied and 0 is returned.
    const QList<const SImgInfo *> *records = gMImgManager.imgInfoList(sortType);
    const QString unit = *CF::GRTE_UnitTemp();
    QList<QStringList> rows;
    if (records) {
        rows.reserve(records->size());
        for (int i = 0; i < records->size(); ++i) {
            const SImgInfo *info = records->at(i);
            QStringList texts;
            texts.reserve(4 + SImgInfo::ValueCount);
            // These four texts and the values after them must keep the order of mimgTableHeaders,
            // since cells are matched to headings by position alone. Numbering starts at 1, and an
            // invalid shotTime gives two empty cells.
            texts << QString::number(i + 1) << info->fileName
                  << info->shotTime.toString(QStringLiteral("yyyy/MM/dd"))
                  << info->shotTime.toString(QStringLiteral("HH:mm:ss"));
            for (float value : info->values)
                texts << formatTemp(value, unit);
            rows.append(texts);
        }
    }
    m_form->imgTableWidget->setRows(rows);
    return rows.size();
}

void MImgStatisticsTables::updateStatistics(bool clear)
{
    CountInfoTableWidget *table = m_form->selectTableWidget;
    const QVector<ChartKeyInfo> &keys = gMImgManager.chartKeyInfos();
    const QString unit = *CF::GRTE_UnitTemp();
    for (int i = 0; i < ImgTempChartView::TargetCount; ++i) {
        // with no image at all there is nothing to read, so nothing shows
        if (clear || gMImgManager.imgCount() == 0) {
            table->setRowValues(i, QString(), QString(), QString());
            continue;
        }
        // The index test has to come first, as at(i) may not be called past the end. A target
        // without readings shows the marks instead of the limits and average stored for it.
        if (i >= keys.size() || keys.at(i).count == 0) {
            table->setRowValues(i, mimgNoReading, mimgNoReading, mimgNoReading);
            continue;
        }
        const ChartKeyInfo &key = keys.at(i);
        table->setRowValues(i, formatTemp(key.maxTemp, unit), formatTemp(key.minTemp, unit),
                            formatTemp(key.avgTemp, unit));
    }
}

void MImgStatisticsTables::retranslate()
{
    // New names are given for rows 0 to 2 only, the high, low and centre points, looked up in the
    // "QObject" context. The values stay untouched, and columns that change width refit the panel
    // through sectionResized.
    m_form->selectTableWidget->setHeaderAndRowNames(statisticsCaptions(),
                                                    {{0, QCoreApplication::translate("QObject", "高温点")},
                                                     {1, QCoreApplication::translate("QObject", "低温点")},
                                                     {2, QCoreApplication::translate("QObject", "中心点")}});
    m_form->imgTableWidget->setHeaderLabels(mimgTableHeaders);
}
