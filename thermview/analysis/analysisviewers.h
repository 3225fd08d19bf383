#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class VimgView;

// The viewers the analysis windows ask the page to open: the visible-light
// picture window (one, reused until the user closes it), the 3-D view and
// the super-resolution preview (both modal, through the dialog provider).
// GUI thread only.
class AnalysisViewers : public QObject
{
    Q_OBJECT

public:
    // page: the parent of the modal viewers; it outlives this object.
    explicit AnalysisViewers(QWidget *page);
    // Closes the visible-light window.
    ~AnalysisViewers() override;

    VimgView *visibleLightView() const { return m_vimgView.data(); }
    void showVisibleLight(const QImage &vimg);
    // temp: w x h Celsius frame, row-major, owned by the caller.
    void show3D(const QString &objName, float *temp, int w, int h, int colorIndex);
    // Previews a super-resolved picture; returns the path the user chose to
    // save it at, empty when none.
    QString previewSuperImage(const QImage &img, const QString &filePath);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_page;
    QPointer<VimgView> m_vimgView;
};
