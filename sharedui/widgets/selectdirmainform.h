#pragma once

#include <QString>
#include <QWidget>

class QButtonGroup;
class QListWidget;
namespace Ui {
class SelectDirMainForm;
}

// The panel of the folder chooser: the subfolders of a root folder the user
// can read and write, one row each (name under Qt::UserRole, full path under
// Qt::UserRole + 1), a "new folder" button and cancel / OK.
class SelectDirMainForm : public QWidget
{
    Q_OBJECT

public:
    SelectDirMainForm(QString title, QString rootDir, QWidget *parent = nullptr);
    ~SelectDirMainForm() override;

    // Full path of the first selected row, or an empty text.
    QString selectedDirPath();

signals:
    void sendOk();
    void sendCancel();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btn_addDir_clicked();

private:
    void setRootDir(QString path);
    void appendRow(const QString &name, const QString &path);

    Ui::SelectDirMainForm *ui;
    QButtonGroup *m_buttonGroup;
    QString m_rootDir;
    QString m_title;
};
