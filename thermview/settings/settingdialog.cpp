#include "settingdialog.h"
#include "ui_settingdialog.h"

#include "logoinstaller.h"

#include <cf.h>
#include <dialogprovider.h>
#include <morebelowhint.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>

// The dialog's pictures live in the static program library; make sure they
// are linked in and registered whoever builds the dialog.
static void initSettingsResources()
{
    Q_INIT_RESOURCE(settings);
}

namespace {

const QString kCelsius = QString(QChar(0x2103));
const QString kFahrenheit = QString(QChar(0x2109));
const QString kKelvin = QStringLiteral("K");

enum Page { LanguagePage, UnitTPage, UnitDPage, DocPage, ManualPage, AgreementPage, PageCount };

} // namespace

SettingDialog::SettingDialog(bool noKelvin, bool resizable, bool shadow, bool nativeFrame, QWidget *parent)
    : QFramelessDialog(parent, resizable, shadow, nativeFrame)
    , ui(new Ui::SettingDialog)
    , m_noKelvin(noKelvin)
{
    initSettingsResources();
    ui->setupUi(this);
    m_langueEnum = QMetaEnum::fromType<LangueType>();
    loadSettings();

    m_pageGroup = new QButtonGroup(this);
    m_pageGroup->setExclusive(true);
    m_pageGroup->addButton(ui->languBtn, LanguagePage);
    m_pageGroup->addButton(ui->tunitBtn, UnitTPage);
    m_pageGroup->addButton(ui->dunitBtn, UnitDPage);
    m_pageGroup->addButton(ui->docBtn, DocPage);
    m_pageGroup->addButton(ui->manualBtn, ManualPage);
    m_pageGroup->addButton(ui->agreementBtn, AgreementPage);
    fitPageNames();
    fitLogoButton();
    // a page taller than a small screen's dialog scrolls, and says so
    for (QScrollArea *page : {ui->languagePageScroll, ui->unitTPageScroll, ui->unitDPageScroll, ui->scrollArea})
        MoreBelowHint::attach(page);
    connect(m_pageGroup, &QButtonGroup::idClicked, this, &SettingDialog::pageSwitch);

    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->okBtn, &QPushButton::clicked, this, &SettingDialog::delAccept);

    auto follow = [this](int *working) {
        return [this, working](int index) {
            if (index == *working)
                return;
            *working = index;
            focusOkButton();
        };
    };
    connect(ui->langueCheckWidget, &CheckGroupWidget::settingValueChanged, this, follow(&m_langueIndex));
    connect(ui->unitTCheckWidget, &CheckGroupWidget::settingValueChanged, this, follow(&m_unitTIndex));
    connect(ui->unitDCheckWidget, &CheckGroupWidget::settingValueChanged, this, follow(&m_unitDIndex));

    connect(ui->pathSetWidget, &PathGroupWidget::settingPathChange, this, [this](int pathType, QString dir) {
        switch (pathType) {
        case 0:
            m_folderPath = dir;
            break;
        case 1:
            m_pdfPath = dir;
            break;
        case 2:
            m_mimgFilePath = dir;
            break;
        default:
            return;
        }
        focusOkButton();
    });

    ui->languBtn->setChecked(true);
    ui->langueCheckWidget->setCheckedIndex(m_langueIndex);
    m_languageFilled = true;
    ui->stackedWidget->setCurrentIndex(LanguagePage);
}

SettingDialog::~SettingDialog()
{
    delete ui;
}

int SettingDialog::languageIndex(const QString &language)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<LangueType>().keyToValue(language.toLatin1().constData(), &ok);
    return ok && !language.isEmpty() ? value : English;
}

QString SettingDialog::languageKey(int index)
{
    const char *key = QMetaEnum::fromType<LangueType>().valueToKey(index);
    return key ? QString::fromLatin1(key) : QStringLiteral("English");
}

int SettingDialog::temperatureUnitIndex(const QString &unit, bool noKelvin)
{
    int index = 0;
    if (unit == kFahrenheit)
        index = 1;
    else if (unit == kKelvin)
        index = 2;
    if (noKelvin && index == 2)
        index = 0;
    return index;
}

QString SettingDialog::temperatureUnitText(int index)
{
    switch (index) {
    case 1:
        return kFahrenheit;
    case 2:
        return kKelvin;
    default:
        return kCelsius;
    }
}

int SettingDialog::distanceUnitIndex(const QString &unit)
{
    return unit == QLatin1String("ft") ? 1 : 0;
}

QString SettingDialog::distanceUnitText(int index)
{
    return index == 1 ? QStringLiteral("ft") : QStringLiteral("m");
}

QString SettingDialog::manualPath()
{
    return QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("Software Manuals.pdf");
}

QString SettingDialog::agreementPath()
{
    return QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("agreement")
        + QDir::separator() + QStringLiteral("UserAgreementAndPrivacyPolicy.pdf");
}

void SettingDialog::setCheckGroupItems()
{
    ui->langueCheckWidget->setTitle(tr("语言"));
    ui->langueCheckWidget->setCheckItms({tr("1. English"), tr("2. Français"), tr("3. Deutsch"),
                                         tr("4. Italiano"), tr("5. Español"), tr("6. Svenska"),
                                         tr("7. Polski"), tr("8. Čeština"), tr("9. Русский")});

    ui->unitTCheckWidget->setTitle(tr("温度单位"));
    QStringList units{kCelsius, kFahrenheit};
    if (!m_noKelvin)
        units << kKelvin;
    ui->unitTCheckWidget->setCheckItms(units);

    ui->unitDCheckWidget->setTitle(tr("距离单位"));
    ui->unitDCheckWidget->setCheckItms({QStringLiteral("m"), QStringLiteral("ft")});

    ui->pathSetWidget->setTitle(tr("默认路径"));
    ui->pathSetWidget->setPathItms({tr("默认相册路径"), tr("默认PDF/WORD路径"), tr("默认多图分析路径")});
}

void SettingDialog::loadSettings()
{
    framelessHelper()->setTitleBar(ui->headWidget);
    setCheckGroupItems();

    m_langueIndex = languageIndex(*CF::GRTE_language());
    // the manual is written in English only: a user of another language is told
    ui->manualLanguageNote->setVisible(m_langueIndex != English);
    m_unitTIndex = temperatureUnitIndex(*CF::GRTE_UnitTemp(), m_noKelvin);
    m_unitDIndex = distanceUnitIndex(*CF::GRTE_UnitDistence());

    m_folderPath = *CF::GRTE_folderPath();
    m_pdfPath = *CF::GRTE_PDFPath();
    m_mimgFilePath = *CF::GRTE_MimgFilePath();
    m_companyName = *CF::GRTE_CompanyName();
    m_userName = *CF::GRTE_UserName();
    m_iconFilePath = *CF::GRTE_IconFilePath();
    m_pendingLogo.clear();

    if (!m_iconFilePath.isEmpty() && QFileInfo(m_iconFilePath).isFile()) {
        showLogo(m_iconFilePath);
    } else {
        ui->uploadBtn->setIcon(QIcon());
        ui->uploadBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    ui->companyNameEdit->setText(m_companyName);
    ui->userNameEdit->setText(m_userName);
}

void SettingDialog::showLogo(const QString &picturePath)
{
    ui->uploadBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ui->uploadBtn->setIcon(QIcon(picturePath));
}

void SettingDialog::focusOkButton()
{
    if (!ui->okBtn->hasFocus())
        ui->okBtn->setFocus(Qt::OtherFocusReason);
}

void SettingDialog::pageSwitch(int pageId)
{
    ui->stackedWidget->setCurrentIndex(pageId);
}

void SettingDialog::on_stackedWidget_currentChanged(int arg1)
{
    switch (arg1) {
    case LanguagePage:
        if (!m_languageFilled) {
            ui->langueCheckWidget->setCheckedIndex(m_langueIndex);
            m_languageFilled = true;
        }
        break;
    case UnitTPage:
        if (!m_unitTFilled) {
            ui->unitTCheckWidget->setCheckedIndex(m_unitTIndex);
            m_unitTFilled = true;
        }
        break;
    case UnitDPage:
        if (!m_unitDFilled) {
            ui->unitDCheckWidget->setCheckedIndex(m_unitDIndex);
            m_unitDFilled = true;
        }
        break;
    case DocPage:
        if (!m_docFilled) {
            ui->pathSetWidget->setPath(0, m_folderPath);
            ui->pathSetWidget->setPath(1, m_pdfPath);
            ui->pathSetWidget->setPath(2, m_mimgFilePath);
            m_docFilled = true;
        }
        break;
    case ManualPage:
    case AgreementPage:
        m_okHadFocus = ui->okBtn->hasFocus();
        ui->okwidget->hide();
        if (arg1 == ManualPage)
            ui->pdfWidget->loadPdf(manualPath());
        else
            ui->agreementPdf->loadPdf(agreementPath());
        return;
    default:
        return;
    }
    ui->okwidget->show();
    if (m_okHadFocus)
        focusOkButton();
}

void SettingDialog::on_uploadBtn_clicked()
{
    const QString file = DialogProvider::current()->getOpenFileName(
        this, tr("图片"), *CF::GRTE_folderPath(), QStringLiteral("(*.jpg *.png *.bmp)"));
    if (file.isEmpty())
        return;
    // The copy waits for OK, so that cancelling leaves every file alone.
    m_pendingLogo = file;
    showLogo(file);
    focusOkButton();
}

void SettingDialog::on_companyNameEdit_editingFinished()
{
    m_companyName = ui->companyNameEdit->text();
}

void SettingDialog::on_userNameEdit_editingFinished()
{
    m_userName = ui->userNameEdit->text();
}

void SettingDialog::on_btnMenu_Close_clicked()
{
    close();
}

void SettingDialog::delAccept()
{
    // What the edits show is what is stored, even when OK was reached
    // without the edit losing its focus first.
    m_companyName = ui->companyNameEdit->text();
    m_userName = ui->userNameEdit->text();

    if (!m_pendingLogo.isEmpty()) {
        QString error;
        const QString installed =
            LogoInstaller::install(m_pendingLogo, LogoInstaller::logoFolder(), m_iconFilePath, &error);
        if (installed.isEmpty()) {
            DialogProvider::warning(this, tr("错误"), tr("logo复制失败，仍使用原logo"));
        } else {
            m_iconFilePath = installed;
        }
        m_pendingLogo.clear();
    }

    CF::SRTE_language(languageKey(m_langueIndex));
    CF::SRTE_UnitTemp(temperatureUnitText(m_unitTIndex));
    CF::SRTE_UnitDistence(distanceUnitText(m_unitDIndex));
    CF::SRTE_PDFPath(m_pdfPath);
    CF::SRTE_MimgFilePath(m_mimgFilePath);
    CF::SRTE_folderPath(m_folderPath);
    CF::SRTE_CompanyName(m_companyName);
    CF::SRTE_UserName(m_userName);
    CF::SRTE_IconFilePath(m_iconFilePath);
    accept();
}

void SettingDialog::fitPageNames()
{
    // the names' style sheet indents them by 31 pixels; a few more on the right
    constexpr int Indent = 31;
    constexpr int RightRoom = 12;
    int widest = 0;
    for (QAbstractButton *button : m_pageGroup->buttons()) {
        button->ensurePolished();   // the style sheet's font
        widest = qMax(widest, button->fontMetrics().horizontalAdvance(button->text()) + Indent + RightRoom);
    }
    const QMargins frame = ui->widget->contentsMargins();
    ui->widget->setMinimumWidth(widest + frame.left() + frame.right());
}

void SettingDialog::fitLogoButton()
{
    // The logo's square is as wide as its caption needs where that is
    // wider: a caption centred in a narrower button loses both its ends.
    constexpr int Side = 128;
    // the style sheet's one-pixel border and the style's own room beside
    // the text
    constexpr int Room = 2 * (1 + 6);
    QToolButton *button = ui->uploadBtn;
    button->ensurePolished();   // the style sheet's font
    const int width = qMax(Side, button->fontMetrics().horizontalAdvance(button->text()) + Room);
    button->setMinimumWidth(width);
    button->setMaximumWidth(width);
}

void SettingDialog::changeEvent(QEvent *event)
{
    QFramelessDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fitPageNames();
        fitLogoButton();
    }
}
