#include "superscoredialog.h"
#include "ui_superscoredialog.h"

#include "superimggraphicsview.h"

#include <dialogprovider.h>

// Outside any namespace: the macro declares the resource's init function in
// the enclosing one. The static library's resources register only when asked.
static void initSuperScoreResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(superscore);
        done = true;
    }
}

SuperScoreDialog::SuperScoreDialog(QWidget *parent, bool resizable, bool shadow, bool nativeFrame)
    : QFramelessDialog(parent, resizable, shadow, nativeFrame)
    , ui(new Ui::SuperScoreDialog)
{
    initSuperScoreResources();
    ui->setupUi(this);
    framelessHelper()->setTitleBar(ui->header);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->saveBtn, &QPushButton::clicked, this, &SuperScoreDialog::save);
    ui->saveBtn->setFocus(Qt::OtherFocusReason);
}

SuperScoreDialog::~SuperScoreDialog()
{
    delete ui;
}

void SuperScoreDialog::setSuperImg(const QImage &image, const QString &filePath)
{
    m_savePath.clear();
    const int slash = filePath.lastIndexOf(QLatin1Char('/'));
    const int dot = filePath.lastIndexOf(QLatin1Char('.'));
    m_dir = slash < 0 ? QString() : filePath.left(slash);
    m_suffix = dot > slash ? filePath.mid(dot) : QString();

    if (m_view) {
        // a second picture replaces the first view
        ui->centerLayout->removeWidget(m_view);
        delete m_view;
    }
    m_view = new SuperImgGraphicsView(image.size());
    ui->centerLayout->insertWidget(0, m_view);
    m_view->setStyleSheet(QStringLiteral("QGraphicsView{border:none;background-color:transparent;}"));
    m_view->setImg(image);
    m_view->setScale(0.5f);
}

void SuperScoreDialog::on_btnMenu_Close_clicked()
{
    close();
}

void SuperScoreDialog::save()
{
    const QString path = DialogProvider::current()->getSaveFileName(
        this, tr("保存文件"), m_dir, QStringLiteral("(*") + m_suffix + QLatin1Char(')'));
    if (path.isEmpty()) {
        reject();
        return;
    }
    m_savePath = path;
    accept();
}
