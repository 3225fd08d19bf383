#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

class PathWidget;
namespace Ui {
class PathGroupWidget;
}

// A titled group of default-folder rows on a white panel. Row i has path
// type i; a folder chosen in any row is passed on as settingPathChange.
class PathGroupWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PathGroupWidget(QWidget *parent = nullptr);
    ~PathGroupWidget() override;

    void setTitle(const QString &title);
    QString title() const;
    // Replaces every row by one per title, in order.
    void setPathItms(const QStringList &titles);
    QStringList pathItms() const { return m_titles; }
    // Shows the folder in the row of that path type; other types are ignored.
    void setPath(int pathType, const QString &path);
    QVector<PathWidget *> rows() const { return m_rows; }

signals:
    void settingPathChange(int pathType, QString dirPath);

private:
    Ui::PathGroupWidget *ui;
    QStringList m_titles;
    QVector<PathWidget *> m_rows;
};
