#pragma once

#include "qframelessdialog.h"

#include <QMetaEnum>
#include <QString>

class QButtonGroup;
namespace Ui {
class SettingDialog;
}

// The modal settings dialog: interface language, temperature unit, distance
// unit, and the report data (company logo, company name, user name) with the
// three default folders; two more pages show the user manual and the user
// agreement.
//
// Nothing is written before OK: the pages edit working copies, and OK writes
// all nine keys of the settings store, changed or not, in the order
// language, UnitTemp, UnitDistence, PDFPath, MimgFilePath, folderPath,
// CompanyName, UserName, IconFilePath. A logo picture the user chose is
// copied into the logo folder on OK too (see LogoInstaller); cancel, the
// close button and closing the window touch neither the store nor any file.
class SettingDialog : public QFramelessDialog
{
    Q_OBJECT
public:
    enum LangueType {
        English = 0,
        French = 1,
        German = 2,
        Italian = 3,
        Spanish = 4,
        Swedish = 5,
        Polish = 6,
        Doror = 7,
        Russian = 8,
    };
    Q_ENUM(LangueType)

    // noKelvin hides the unit "K" (a camera that cannot measure in Kelvin is
    // connected); a stored "K" then shows, and is stored, as "℃".
    explicit SettingDialog(bool noKelvin, bool resizable = true, bool shadow = true, bool nativeFrame = true,
                           QWidget *parent = nullptr);
    ~SettingDialog() override;

    void loadSettings();
    void focusOkButton();

    // The mappings between stored texts and the dialog's indexes.
    static int languageIndex(const QString &language);
    static QString languageKey(int index);
    static int temperatureUnitIndex(const QString &unit, bool noKelvin);
    static QString temperatureUnitText(int index);
    static int distanceUnitIndex(const QString &unit);
    static QString distanceUnitText(int index);

    // Where the two documents are looked for.
    static QString manualPath();
    static QString agreementPath();

    int languageIndexValue() const { return m_langueIndex; }
    int temperatureUnitIndexValue() const { return m_unitTIndex; }
    int distanceUnitIndexValue() const { return m_unitDIndex; }
    // The picture chosen for the logo, copied on OK; empty when none.
    QString pendingLogo() const { return m_pendingLogo; }

public slots:
    void pageSwitch(int pageId);
    void on_stackedWidget_currentChanged(int arg1);
    void delAccept();
    void on_uploadBtn_clicked();
    void on_companyNameEdit_editingFinished();
    void on_userNameEdit_editingFinished();
    void on_btnMenu_Close_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The page list is as wide as its longest name in the present language.
    void fitPageNames();
    void fitLogoButton();
    void showLogo(const QString &picturePath);
    void setCheckGroupItems();

    Ui::SettingDialog *ui;
    QButtonGroup *m_pageGroup = nullptr;
    QString m_folderPath;
    QString m_pdfPath;
    QString m_mimgFilePath;
    QString m_userName;
    QString m_companyName;
    QString m_iconFilePath;
    QString m_pendingLogo;
    int m_langueIndex = English;
    int m_unitTIndex = 0;
    int m_unitDIndex = 0;
    QMetaEnum m_langueEnum;
    bool m_noKelvin = false;
    bool m_languageFilled = false;
    bool m_unitTFilled = false;
    bool m_unitDFilled = false;
    bool m_docFilled = false;
    bool m_okHadFocus = false;
};
