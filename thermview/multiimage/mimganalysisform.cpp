#include "mimganalysisform.h"

#include "countinfotablewidget.h"
#include "imginfotablewidget.h"
#include "imgtempchartview.h"
#include "mimglistwidget.h"
#include "mimgsortbutton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *toolButton(QWidget *parent, const char *name, const QString &icon, int size = 0)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(QStringLiteral("QToolButton{\n\tborder:none;\n}"));
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(22, 22));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (size > 0)
        button->setFixedSize(size, size);
    return button;
}

QLabel *separator(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedHeight(1);
    label->setStyleSheet(QStringLiteral("background-color: rgb(226, 226, 226);"));
    return label;
}

// The information panel's white.
const QColor infoPanelColor(255, 255, 255);

// A label of the information panel paints the panel's white under its text
// itself: a new text (the shot times change with every sort) then repaints
// the label alone, not the panel's rounded frame and the page under it.
class InfoPanelLabel : public QLabel
{
public:
    explicit InfoPanelLabel(QWidget *parent)
        : QLabel(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            painter.fillRect(rect(), infoPanelColor);
        }
        QLabel::paintEvent(event);
    }
};

// Holds a value label of the panel in the panel's layout. Qt lays a panel
// out again whenever a label in it gets a new text, and then its parents,
// one level an event-loop pass up to the window; a value that changes with
// every sort (the shot times) but keeps its size asks for none of that. A
// new size still does: it is passed on as the slot's own.
class InfoValueSlot : public QWidget
{
public:
    InfoValueSlot(QLabel *label, QWidget *parent)
        : QWidget(parent)
        , m_label(label)
        , m_hint(label->sizeHint())
        , m_minimumHint(label->minimumSizeHint())
    {
        setSizePolicy(label->sizePolicy());
        setMinimumSize(label->minimumSize());
        setMaximumSize(label->maximumSize());
        label->setParent(this);
    }

    QSize sizeHint() const override { return m_label->sizeHint(); }
    QSize minimumSizeHint() const override { return m_label->minimumSizeHint(); }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest) {
            const QSize hint = m_label->sizeHint();
            const QSize minimumHint = m_label->minimumSizeHint();
            if (hint != m_hint || minimumHint != m_minimumHint) {
                m_hint = hint;
                m_minimumHint = minimumHint;
                updateGeometry();
            }
            return true;
        }
        return QWidget::event(event);
    }

    void resizeEvent(QResizeEvent *) override { m_label->setGeometry(rect()); }

private:
    QLabel *m_label;
    QSize m_hint;
    QSize m_minimumHint;
};

QLabel *infoLabel(QWidget *parent, const char *name, bool value)
{
    auto *label = new InfoPanelLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedHeight(21);
    label->setStyleSheet(QStringLiteral("font-size:12px;"));
    if (value)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A name and its value side by side; a shot time's name stands on a line
// of its own above the time, so that neither is cut in the narrow panel.
QBoxLayout *infoRow(QVBoxLayout *parent, const char *name, QLabel *n, QLabel *v, bool timeRow)
{
    QBoxLayout *row = timeRow ? static_cast<QBoxLayout *>(new QVBoxLayout) : new QHBoxLayout;
    row->setObjectName(QLatin1String(name));
    row->addWidget(n);
    row->addWidget(new InfoValueSlot(v, v->parentWidget()));
    if (timeRow)
        row->setSpacing(0);
    parent->addLayout(row);
    return row;
}

} // namespace

void MImgAnalysisForm::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("MImgAnalysisWidget"));
    page->resize(1280, 720);
    page->setStyleSheet(QString());

    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    mimgWidget = new QWidget(page);
    mimgWidget->setObjectName(QStringLiteral("mimgWidget"));
    mimgWidget->setStyleSheet(QStringLiteral("QWidget#mimgWidget{\nbackground-color: rgb(246, 247, 252);\n}"));
    mimgWidget->setAttribute(Qt::WA_StyledBackground);
    verticalLayout->addWidget(mimgWidget);
    mainLayout = new QHBoxLayout(mimgWidget);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    // left column
    widget = new QWidget(mimgWidget);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setMinimumWidth(220);
    widget->setMaximumWidth(262);
    verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(10);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    imgOptWidget = new QWidget(widget);
    imgOptWidget->setObjectName(QStringLiteral("imgOptWidget"));
    imgOptWidget->setAttribute(Qt::WA_StyledBackground);
    imgOptWidget->setStyleSheet(QStringLiteral("QWidget#imgOptWidget{\n\tborder: 1px solid #E2E2E2;\n"
                                               "\tborder-radius: 8px;\n\tbackground-color: rgb(255, 255, 255);\n}"));
    verticalLayout_3 = new QVBoxLayout(imgOptWidget);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(12);
    horizontalLayout->setContentsMargins(0, 4, 0, 4);
    rmImgButton = toolButton(imgOptWidget, "rmImgButton", QStringLiteral(":/img/base/ic_del_22.png"));
    addImgButton = toolButton(imgOptWidget, "addImgButton", QStringLiteral(":/img/base/ic_add.png"));
    modImgButton = toolButton(imgOptWidget, "modImgButton", QStringLiteral(":/img/base/ic_modif.png"));
    horizontalLayout->addWidget(rmImgButton);
    horizontalLayout->addWidget(addImgButton);
    horizontalLayout->addWidget(modImgButton);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_3->addLayout(horizontalLayout);
    imgListWidget = new MimgListWidget(imgOptWidget);
    imgListWidget->setObjectName(QStringLiteral("imgListWidget"));
    imgListWidget->setStyleSheet(QStringLiteral("QListView{\n\tfont-size:14px;\n\tborder:none;\n}"));
    imgListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    imgListWidget->setSelectionBehavior(QAbstractItemView::SelectItems);
    imgListWidget->setFlow(QListView::TopToBottom);
    verticalLayout_3->addWidget(imgListWidget);
    verticalLayout_2->addWidget(imgOptWidget);

    infoWidget = new QWidget(widget);
    infoWidget->setObjectName(QStringLiteral("infoWidget"));
    infoWidget->setAttribute(Qt::WA_StyledBackground);
    infoWidget->setMaximumHeight(310);
    infoWidget->setStyleSheet(QStringLiteral("QWidget#infoWidget{\n\tborder: 1px solid rgb(226, 226, 226);\n"
                                             "\tborder-radius:8px;\t\n\tbackground-color: %1;\n}")
                                  .arg(infoPanelColor.name()));
    verticalLayout_5 = new QVBoxLayout(infoWidget);
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    fNamelabelN = infoLabel(infoWidget, "fNamelabelN", false);
    fNamelabelV = infoLabel(infoWidget, "fNamelabelV", true);
    fNamelabelV->setText(QStringLiteral("temp.json *"));
    infoRow(verticalLayout_5, "fNamehLayout", fNamelabelN, fNamelabelV, false);
    imgNumlabelN = infoLabel(infoWidget, "imgNumlabelN", false);
    imgNumlabelV = infoLabel(infoWidget, "imgNumlabelV", true);
    imgNumlabelV->setText(QStringLiteral("0"));
    infoRow(verticalLayout_5, "imgNumhLayout", imgNumlabelN, imgNumlabelV, false);
    firstPtimelabelN = infoLabel(infoWidget, "firstPtimelabelN", false);
    firstPtimelabelV = infoLabel(infoWidget, "firstPtimelabelV", true);
    infoRow(verticalLayout_5, "firstPtimehLayout", firstPtimelabelN, firstPtimelabelV, true);
    lastPtimelabelN = infoLabel(infoWidget, "lastPtimelabelN", false);
    lastPtimelabelV = infoLabel(infoWidget, "lastPtimelabelV", true);
    infoRow(verticalLayout_5, "lastPtimehLayout", lastPtimelabelN, lastPtimelabelV, true);
    noteLabel = new QLabel(infoWidget);
    noteLabel->setObjectName(QStringLiteral("noteLabel"));
    noteLabel->setFixedHeight(35);
    noteLabel->setStyleSheet(QStringLiteral("QLabel{\n\tfont-size:16px;\n}"));
    verticalLayout_5->addWidget(noteLabel);
    noteTextEdit = new QTextEdit(infoWidget);
    noteTextEdit->setObjectName(QStringLiteral("noteTextEdit"));
    noteTextEdit->setStyleSheet(QStringLiteral("QTextEdit{\n\tbackground-color: rgb(246, 247, 252);\n"
                                               "\tborder:1px solid rgb(226, 226, 226);\n\tborder-radius:6px;\n"
                                               "\tfont-size:14px;\n}"));
    verticalLayout_5->addWidget(noteTextEdit);
    verticalLayout_2->addWidget(infoWidget);
    verticalLayout_2->setStretch(0, 2);
    verticalLayout_2->setStretch(1, 1);
    mainLayout->addWidget(widget);

    // middle column
    verticalLayout_7 = new QVBoxLayout;
    verticalLayout_7->setObjectName(QStringLiteral("verticalLayout_7"));
    verticalLayout_7->setSpacing(0);
    hWidget = new QWidget(mimgWidget);
    hWidget->setObjectName(QStringLiteral("hWidget"));
    hWidget->setAttribute(Qt::WA_StyledBackground);
    hWidget->setFixedHeight(59);
    hWidget->setStyleSheet(QStringLiteral("QWidget#hWidget{\n\tbackground-color: rgb(255,255,255);\n"
                                          "\tfont-size:16px;\n\tfont-weight:400;\n}"));
    horizontalLayout_2 = new QHBoxLayout(hWidget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(20);
    horizontalLayout_2->setContentsMargins(20, 0, 20, 0);
    readButton = toolButton(hWidget, "readButton", QString(), 40);
    QIcon readIcon(QStringLiteral(":/img/base/ic_openfile.png"));
    readIcon.addFile(QStringLiteral(":/ic_read.png"), QSize(), QIcon::Active);
    readButton->setIcon(readIcon);
    QFont readFont = readButton->font();
    readFont.setFamily(QStringLiteral("PingFang SC"));
    readButton->setFont(readFont);
    saveButton = toolButton(hWidget, "saveButton", QStringLiteral(":/img/base/ic_save.png"), 40);
    toSaveButton = toolButton(hWidget, "toSaveButton", QStringLiteral(":/img/base/ic_tosave.png"), 40);
    pdfButton = toolButton(hWidget, "pdfButton", QStringLiteral(":/img/base/ic_pdf.png"), 40);
    wordButton = toolButton(hWidget, "wordButton", QStringLiteral(":/img/base/ic_word.png"), 40);
    for (QToolButton *button : {readButton, saveButton, toSaveButton, pdfButton, wordButton})
        horizontalLayout_2->addWidget(button);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    sortButton = new MimgSortButton(hWidget);
    sortButton->setObjectName(QStringLiteral("sortButton"));
    sortButton->setMinimumSize(80, 35);
    sortButton->setIcon(QIcon(QStringLiteral(":/img/base/ic_sort.png")));
    sortButton->setIconSize(QSize(22, 22));
    sortButton->setStyleSheet(QStringLiteral("QToolButton{\n\tborder:none;\n}"));
    sortButton->setPopupMode(QToolButton::InstantPopup);
    horizontalLayout_2->addWidget(sortButton);
    imgButton = toolButton(hWidget, "imgButton", QStringLiteral(":/img/base/ic_export.png"));
    imgButton->setMinimumSize(35, 35);
    horizontalLayout_2->addWidget(imgButton);
    verticalLayout_7->addWidget(hWidget);
    label_3 = separator(mimgWidget, "label_3");
    verticalLayout_7->addWidget(label_3);
    centerWidget = new QWidget(mimgWidget);
    centerWidget->setObjectName(QStringLiteral("centerWidget"));
    centerLayout = new QVBoxLayout(centerWidget);
    centerLayout->setObjectName(QStringLiteral("centerLayout"));
    centerLayout->setSpacing(0);
    centerLayout->setContentsMargins(20, 20, 20, 20);
    graphicsView = new ImgTempChartView(centerWidget);
    graphicsView->setObjectName(QStringLiteral("graphicsView"));
    graphicsView->setStyleSheet(QStringLiteral("border:none;\nfont-size:14px;"));
    centerLayout->addWidget(graphicsView);
    verticalLayout_7->addWidget(centerWidget);
    label_4 = separator(mimgWidget, "label_4");
    verticalLayout_7->addWidget(label_4);
    imgTableWidget = new ImgInfoTableWidget(mimgWidget);
    imgTableWidget->setObjectName(QStringLiteral("imgTableWidget"));
    imgTableWidget->setMaximumHeight(192);
    imgTableWidget->setStyleSheet(QStringLiteral("QTableView{\n\tfont-size:14px;\n\tborder:none;\n}\n"
                                                 "QHeaderView::section{\n\tborder:none;\n\tfont-size:14px;\n"
                                                 "\tbackground:rgb(255,255,255);\n}"));
    verticalLayout_7->addWidget(imgTableWidget);
    mainLayout->addLayout(verticalLayout_7);

    // right column
    countWidget = new QWidget(mimgWidget);
    countWidget->setObjectName(QStringLiteral("countWidget"));
    countWidget->setAttribute(Qt::WA_StyledBackground);
    countWidget->setMinimumWidth(220);
    countWidget->setMaximumWidth(262);
    countWidget->setStyleSheet(QStringLiteral("QWidget#countWidget{\n\tborder:1px solid rgb(226, 226, 226);\n"
                                              "\tborder-radius:8px;\n\t\n\tbackground-color: rgb(255, 255, 255);\n}"));
    verticalLayout_6 = new QVBoxLayout(countWidget);
    verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
    verticalLayout_6->setSpacing(6);
    verticalLayout_6->setContentsMargins(1, 1, 1, 1);
    label = new QLabel(countWidget);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedHeight(52);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel{\n\tfont-weight: 500;\n    font-size: 16px;\n}"));
    verticalLayout_6->addWidget(label);
    label_2 = separator(countWidget, "label_2");
    verticalLayout_6->addWidget(label_2);
    selectTableWidget = new CountInfoTableWidget(countWidget);
    selectTableWidget->setObjectName(QStringLiteral("selectTableWidget"));
    selectTableWidget->setStyleSheet(QStringLiteral("QTableView{\n\tfont-size:14px;\n\tborder:none;\n}\n"
                                                    "QHeaderView::section{\n\tfont-size:14px;\n\tborder:none;\n"
                                                    "\tbackground:rgb(255,255,255);\n}"));
    verticalLayout_6->addWidget(selectTableWidget);
    mainLayout->addWidget(countWidget);
    mainLayout->setStretch(0, 1);
    mainLayout->setStretch(1, 4);
    mainLayout->setStretch(2, 1);

    retranslateUi(page);
}

void MImgAnalysisForm::retranslateUi(QWidget *page)
{
    page->setWindowTitle(QStringLiteral("Form"));
    rmImgButton->setToolTip(QCoreApplication::translate("MImgAnalysisWidget", "删除图片"));
    addImgButton->setToolTip(QCoreApplication::translate("MImgAnalysisWidget", "新增图片"));
    modImgButton->setToolTip(QCoreApplication::translate("MImgAnalysisWidget", "修改图片"));
    fNamelabelN->setText(QCoreApplication::translate("MImgAnalysisWidget", "文件名称"));
    imgNumlabelN->setText(QCoreApplication::translate("MImgAnalysisWidget", "图片数量"));
    firstPtimelabelN->setText(QCoreApplication::translate("MImgAnalysisWidget", "首张拍摄时间"));
    firstPtimelabelN->setToolTip(QCoreApplication::translate("MImgAnalysisWidget", "首张拍摄时间"));
    lastPtimelabelN->setText(QCoreApplication::translate("MImgAnalysisWidget", "尾张拍摄时间"));
    lastPtimelabelN->setToolTip(QCoreApplication::translate("MImgAnalysisWidget", "尾张拍摄时间"));
    noteLabel->setText(QCoreApplication::translate("MImgAnalysisWidget", "备注"));
    readButton->setToolTip(QCoreApplication::translate("MImgAnalysisWidget", "读取"));
    saveButton->setToolTip(QCoreApplication::translate("MImgAnalysisWidget", "保存"));
    toSaveButton->setToolTip(QCoreApplication::translate("MImgAnalysisWidget", "另存"));
    pdfButton->setToolTip(QStringLiteral("PDF"));
    wordButton->setToolTip(QStringLiteral("Word"));
    sortButton->setToolTip(QCoreApplication::translate("MImgAnalysisWidget", "排序"));
    imgButton->setToolTip(QCoreApplication::translate("MImgAnalysisWidget", "统计图"));
    label->setText(QCoreApplication::translate("MImgAnalysisWidget", "统计数据"));
}
