#pragma once

#include <QWidget>

namespace Ui {
class PathWidget;
}

// One default-folder row: its title, the folder elided in the middle, and a
// button that asks for another folder.
class PathWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PathWidget(const QString &title, QWidget *parent = nullptr);
    ~PathWidget() override;

    void setPathType(int pathType);
    int pathType() const { return m_pathType; }
    // Keeps the folder and shows it elided to fit the row.
    void setPath(const QString &path);
    QString path() const { return m_path; }
    QString title() const;
    // The text the row shows for its folder.
    QString shownPath() const;
    void hidePartition();

public slots:
    // Asks for a folder, starting at the current one; a chosen folder
    // becomes the row's folder and is announced. Cancelling changes nothing.
    void on_changePathBtn_clicked();

signals:
    void settingPathChange(int pathType, QString dirPath);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elidePath();

    Ui::PathWidget *ui;
    int m_pathType = 0;
    QString m_path = QStringLiteral(".");
};
