#include "analysisviewers.h"

#include "img3dview.h"
#include "superscoredialog.h"
#include "vimgview.h"

#include <cf.h>
#include <cu.h>
#include <dialogprovider.h>

#include <QEvent>

AnalysisViewers::AnalysisViewers(QWidget *page)
    : QObject(page), m_page(page)
{
}

AnalysisViewers::~AnalysisViewers()
{
    delete m_vimgView.data();
}

void AnalysisViewers::showVisibleLight(const QImage &vimg)
{
    if (!m_vimgView) {
        m_vimgView = new VimgView(nullptr, true, true, true);
        m_vimgView->setObjectName(QStringLiteral("VimgView"));
        // a picture window left open must not keep the program running
        // after the main window closed
        m_vimgView->setAttribute(Qt::WA_QuitOnClose, false);
        m_vimgView->installEventFilter(this);
        m_vimgView->show();
    }
    m_vimgView->setVimg(vimg);
}

void AnalysisViewers::show3D(const QString &objName, float *temp, int w, int h, int colorIndex)
{
    Img3DView view(m_page, true, true, true);
    view.load3DImg(objName, temp, w, h, colorIndex, CU::TempuintStrToEnum(*CF::GRTE_UnitTemp()));
    DialogProvider::current()->execDialog(view);
}

QString AnalysisViewers::previewSuperImage(const QImage &img, const QString &filePath)
{
    SuperScoreDialog dialog(m_page, true, true, true);
    dialog.setSuperImg(img, filePath);
    if (DialogProvider::current()->execDialog(dialog) != QDialog::Accepted)
        return QString();
    return dialog.savePath();
}

bool AnalysisViewers::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && watched == m_vimgView.data()) {
        watched->deleteLater();
        m_vimgView = nullptr;
    }
    return QObject::eventFilter(watched, event);
}
