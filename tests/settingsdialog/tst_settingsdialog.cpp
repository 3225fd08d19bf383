#include "settings/checkgroupwidget.h"
#include "settings/logoinstaller.h"
#include "settings/pathgroupwidget.h"
#include "settings/pathwidget.h"
#include "settings/pdfwidget.h"
#include "settings/settingcheckwidget.h"
#include "settings/settingdialog.h"
#include "shell/kivdudavez.h"
#include "trywait.h"

#include <cf.h>
#include <scripteddialogprovider.h>

#include <QLabel>
#include <QMetaEnum>
#include <QtTest>

#include <QPushButton>
#include <QStackedWidget>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QTranslator>

namespace {

const QString kCelsius = QString(QChar(0x2103));
const QString kFahrenheit = QString(QChar(0x2109));

const QStringList kKeyOrder = {"language", "UnitTemp", "UnitDistence", "PDFPath", "MimgFilePath",
                               "folderPath", "CompanyName", "UserName", "IconFilePath"};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The keys of the store file in file order.
QStringList storedKeys(const QString &iniPath)
{
    QStringList keys;
    for (const QByteArray &line : readFile(iniPath).split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0 && !line.startsWith('[') && !line.startsWith(';'))
            keys << QString::fromUtf8(line.left(eq)).trimmed();
    }
    return keys;
}

QStringList folderListing(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

void clickItem(CheckGroupWidget *group, int index)
{
    group->items().at(index)->radioButton()->click();
}

// The dialog's widgets, looked up by their object names.
struct SettingForm
{
    explicit SettingForm(QWidget &dialog)
        : langueCheckWidget(find<CheckGroupWidget>(dialog, "langueCheckWidget"))
        , unitTCheckWidget(find<CheckGroupWidget>(dialog, "unitTCheckWidget"))
        , unitDCheckWidget(find<CheckGroupWidget>(dialog, "unitDCheckWidget"))
        , pathSetWidget(find<PathGroupWidget>(dialog, "pathSetWidget"))
        , stackedWidget(find<QStackedWidget>(dialog, "stackedWidget"))
        , okwidget(find<QWidget>(dialog, "okwidget"))
        , okBtn(find<QPushButton>(dialog, "okBtn"))
        , cancelBtn(find<QPushButton>(dialog, "cancelBtn"))
        , btnMenu_Close(find<QPushButton>(dialog, "btnMenu_Close"))
        , languBtn(find<QPushButton>(dialog, "languBtn"))
        , tunitBtn(find<QPushButton>(dialog, "tunitBtn"))
        , dunitBtn(find<QPushButton>(dialog, "dunitBtn"))
        , docBtn(find<QPushButton>(dialog, "docBtn"))
        , manualBtn(find<QPushButton>(dialog, "manualBtn"))
        , agreementBtn(find<QPushButton>(dialog, "agreementBtn"))
        , uploadBtn(find<QToolButton>(dialog, "uploadBtn"))
        , companyNameEdit(find<QLineEdit>(dialog, "companyNameEdit"))
        , userNameEdit(find<QLineEdit>(dialog, "userNameEdit"))
    {
    }

    template<typename T>
    static T *find(QWidget &dialog, const char *name)
    {
        T *widget = dialog.findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("the settings dialog has no %s", name);
        return widget;
    }

    CheckGroupWidget *langueCheckWidget;
    CheckGroupWidget *unitTCheckWidget;
    CheckGroupWidget *unitDCheckWidget;
    PathGroupWidget *pathSetWidget;
    QStackedWidget *stackedWidget;
    QWidget *okwidget;
    QPushButton *okBtn;
    QPushButton *cancelBtn;
    QPushButton *btnMenu_Close;
    QPushButton *languBtn;
    QPushButton *tunitBtn;
    QPushButton *dunitBtn;
    QPushButton *docBtn;
    QPushButton *manualBtn;
    QPushButton *agreementBtn;
    QToolButton *uploadBtn;
    QLineEdit *companyNameEdit;
    QLineEdit *userNameEdit;
};

} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageNamesShowWhole_data();
    void pageNamesShowWhole();

    void languageTable_data();
    void languageTable();
    void storedTextsSelectItems_data();
    void storedTextsSelectItems();
    void okWritesAllNineKeysInOrder();
    void okStoresWhatWasEdited();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void sameItemAgainChangesNothing();
    void folderChooserCancelledChangesNothing();
    void groupsHaveTheirHeights();
    void documentPagesHideTheOkRow();
    void manualSaysItIsEnglishOnly_data();
    void manualSaysItIsEnglishOnly();
    void logoShownOnlyWhenTheFileExists();
    void logoReplacedOnOk();
    void logoChosenFromTheCurrentLogo();
    void logoFromElsewhereIsNeverDeleted();
    void failedLogoCopyKeepsTheOldLogo_data();
    void failedLogoCopyKeepsTheOldLogo();
    void mainWindowReactsToTheDialog_data();
    void mainWindowReactsToTheDialog();

private:
    QString storePath() const { return m_work->filePath("settings.ini"); }
    QString logoFolder() const { return LogoInstaller::logoFolder(); }
    void writeStore(const QMap<QString, QString> &values);

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_work;
};

void TestSettingsDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    // The documents folder (logo copies) lives in the temporary home.
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/.config").toUtf8());
    QVERIFY(LogoInstaller::logoFolder().startsWith(m_home.path()));
    Q_INIT_RESOURCE(shell);
}

void TestSettingsDialog::init()
{
    m_work.reset(new QTemporaryDir);
    QVERIFY(m_work->isValid());
    QFile::remove(logoFolder());
    QDir(logoFolder()).removeRecursively();
    CF::setStoreFilePath(storePath());
}

void TestSettingsDialog::cleanup()
{
    CF::setStoreFilePath(QString());
}

void TestSettingsDialog::writeStore(const QMap<QString, QString> &values)
{
    QByteArray text = "[Settings]\n";
    for (auto it = values.begin(); it != values.end(); ++it)
        text += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
    QVERIFY(writeFile(storePath(), text));
    CF::setStoreFilePath(storePath());
}

void TestSettingsDialog::languageTable_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("item");
    QTest::newRow("English") << "English" << 0 << "English" << "1. English";
    QTest::newRow("French") << "French" << 1 << "French" << "2. Français";
    QTest::newRow("German") << "German" << 2 << "German" << "3. Deutsch";
    QTest::newRow("Italian") << "Italian" << 3 << "Italian" << "4. Italiano";
    QTest::newRow("Spanish") << "Spanish" << 4 << "Spanish" << "5. Español";
    QTest::newRow("Swedish") << "Swedish" << 5 << "Swedish" << "6. Svenska";
    QTest::newRow("Polish") << "Polish" << 6 << "Polish" << "7. Polski";
    QTest::newRow("Doror") << "Doror" << 7 << "Doror" << "8. Čeština";
    QTest::newRow("Russian") << "Russian" << 8 << "Russian" << "9. Русский";
    QTest::newRow("no language") << "Klingon" << 0 << "English" << "1. English";
    QTest::newRow("empty") << "" << 0 << "English" << "1. English";
    QTest::newRow("wrong case") << "german" << 0 << "English" << "1. English";
}

void TestSettingsDialog::languageTable()
{
    QFETCH(QString, stored);
    QFETCH(int, index);
    QFETCH(QString, key);
    QFETCH(QString, item);

    QCOMPARE(SettingDialog::languageIndex(stored), index);
    QCOMPARE(SettingDialog::languageKey(index), key);

    writeStore({{"language", stored}});
    SettingDialog dialog(false);
    CheckGroupWidget *group = SettingForm(dialog).langueCheckWidget;
    QCOMPARE(group->checkItms().size(), 9);
    QCOMPARE(group->checkItms().at(index), item);
    QCOMPARE(group->checkedIndex(), index);

    SettingForm(dialog).okBtn->click();
    QCOMPARE(*CF::GRTE_language(), key);
}

void TestSettingsDialog::storedTextsSelectItems_data()
{
    QTest::addColumn<QString>("unitTemp");
    QTest::addColumn<QString>("unitDistance");
    QTest::addColumn<bool>("noKelvin");
    QTest::addColumn<QStringList>("tempItems");
    QTest::addColumn<int>("tempIndex");
    QTest::addColumn<int>("distanceIndex");
    QTest::addColumn<QString>("storedTemp");
    QTest::addColumn<QString>("storedDistance");

    const QStringList all{kCelsius, kFahrenheit, "K"};
    const QStringList noK{kCelsius, kFahrenheit};
    QTest::newRow("Celsius, metres") << kCelsius << "m" << false << all << 0 << 0 << kCelsius << "m";
    QTest::newRow("Fahrenheit, feet") << kFahrenheit << "ft" << false << all << 1 << 1 << kFahrenheit << "ft";
    QTest::newRow("Kelvin") << "K" << "m" << false << all << 2 << 0 << "K" << "m";
    QTest::newRow("Kelvin hidden") << "K" << "ft" << true << noK << 0 << 1 << kCelsius << "ft";
    QTest::newRow("Fahrenheit, Kelvin hidden") << kFahrenheit << "m" << true << noK << 1 << 0 << kFahrenheit << "m";
    QTest::newRow("unknown texts") << "C" << "yd" << false << all << 0 << 0 << kCelsius << "m";
    QTest::newRow("feet in capitals") << kCelsius << "FT" << false << all << 0 << 0 << kCelsius << "m";
}

void TestSettingsDialog::storedTextsSelectItems()
{
    QFETCH(QString, unitTemp);
    QFETCH(QString, unitDistance);
    QFETCH(bool, noKelvin);
    QFETCH(QStringList, tempItems);
    QFETCH(int, tempIndex);
    QFETCH(int, distanceIndex);
    QFETCH(QString, storedTemp);
    QFETCH(QString, storedDistance);

    writeStore({{"UnitTemp", unitTemp}, {"UnitDistence", unitDistance}});
    SettingDialog dialog(noKelvin);
    SettingForm form(dialog);
    SettingForm *ui = &form;
    QCOMPARE(ui->unitTCheckWidget->checkItms(), tempItems);
    QCOMPARE(ui->unitDCheckWidget->checkItms(), QStringList({"m", "ft"}));

    // The unit pages are filled when they are first shown.
    QCOMPARE(ui->unitTCheckWidget->checkedIndex(), -1);
    ui->tunitBtn->click();
    ui->dunitBtn->click();
    QCOMPARE(ui->stackedWidget->currentIndex(), 2);
    QCOMPARE(ui->unitTCheckWidget->checkedIndex(), tempIndex);
    QCOMPARE(ui->unitDCheckWidget->checkedIndex(), distanceIndex);

    ui->okBtn->click();
    QCOMPARE(*CF::GRTE_UnitTemp(), storedTemp);
    QCOMPARE(*CF::GRTE_UnitDistence(), storedDistance);
}

void TestSettingsDialog::okWritesAllNineKeysInOrder()
{
    QVERIFY(!QFileInfo::exists(storePath()));
    const QString album = *CF::GRTE_folderPath();
    const QString reports = *CF::GRTE_PDFPath();
    const QString multi = *CF::GRTE_MimgFilePath();

    SettingDialog dialog(false);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    SettingForm(dialog).okBtn->click();

    QCOMPARE(accepted.size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(storedKeys(storePath()), kKeyOrder);
    // Nothing changed: every key keeps the value read at opening.
    CF::setStoreFilePath(storePath());
    QCOMPARE(*CF::GRTE_language(), QString("English"));
    QCOMPARE(*CF::GRTE_UnitTemp(), kCelsius);
    QCOMPARE(*CF::GRTE_UnitDistence(), QString("m"));
    QCOMPARE(*CF::GRTE_folderPath(), album);
    QCOMPARE(*CF::GRTE_PDFPath(), reports);
    QCOMPARE(*CF::GRTE_MimgFilePath(), multi);
    QCOMPARE(*CF::GRTE_CompanyName(), QString());
    QCOMPARE(*CF::GRTE_UserName(), QString());
    QCOMPARE(*CF::GRTE_IconFilePath(), QString());
}

void TestSettingsDialog::okStoresWhatWasEdited()
{
    ScriptedDialogProvider dialogs;
    const QString album = m_work->filePath("album");
    const QString multi = m_work->filePath("multi");
    QDir().mkpath(album);
    QDir().mkpath(multi);

    SettingDialog dialog(false);
    SettingForm form(dialog);
    SettingForm *ui = &form;
    clickItem(ui->langueCheckWidget, SettingDialog::German);
    ui->tunitBtn->click();
    clickItem(ui->unitTCheckWidget, 2);
    ui->dunitBtn->click();
    clickItem(ui->unitDCheckWidget, 1);
    ui->docBtn->click();
    dialogs.answerText(album);
    dialogs.answerText(multi);
    ui->pathSetWidget->rows().at(0)->findChild<QPushButton *>("changePathBtn")->click();
    ui->pathSetWidget->rows().at(2)->findChild<QPushButton *>("changePathBtn")->click();
    ui->companyNameEdit->setText("Thermal Works");
    emit ui->companyNameEdit->editingFinished();
    // An edit that never lost its focus is stored as shown.
    ui->userNameEdit->setText("Ana");

    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(dialogs.questions().at(0).kind, ScriptedDialogProvider::Kind::ExistingDirectory);
    QCOMPARE(dialogs.questions().at(0).title, QString("选择文件夹"));
    QCOMPARE(ui->pathSetWidget->rows().at(0)->path(), album);
    // Nothing is stored before OK.
    QVERIFY(!QFileInfo::exists(storePath()));

    const QString reports = *CF::GRTE_PDFPath();
    ui->okBtn->click();

    QCOMPARE(*CF::GRTE_language(), QString("German"));
    QCOMPARE(*CF::GRTE_UnitTemp(), QString("K"));
    QCOMPARE(*CF::GRTE_UnitDistence(), QString("ft"));
    QCOMPARE(*CF::GRTE_folderPath(), album);
    QCOMPARE(*CF::GRTE_PDFPath(), reports);
    QCOMPARE(*CF::GRTE_MimgFilePath(), multi);
    QCOMPARE(*CF::GRTE_CompanyName(), QString("Thermal Works"));
    QCOMPARE(*CF::GRTE_UserName(), QString("Ana"));
    QCOMPARE(storedKeys(storePath()), kKeyOrder);
}

void TestSettingsDialog::cancelWritesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel button") << "cancel";
    QTest::newRow("close button") << "close";
    QTest::newRow("window closed") << "window";
}

void TestSettingsDialog::cancelWritesNothing()
{
    QFETCH(QString, how);
    ScriptedDialogProvider dialogs;

    const QString oldLogo = logoFolder() + "/company.png";
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QDir().mkpath(logoFolder());
    QVERIFY(picture.save(oldLogo));
    const QString newPicture = m_work->filePath("new.jpg");
    QVERIFY(picture.save(newPicture));
    writeStore({{"language", "French"}, {"UnitTemp", kFahrenheit}, {"IconFilePath", oldLogo}});
    const QByteArray storeBefore = readFile(storePath());
    const QStringList logosBefore = folderListing(logoFolder());

    SettingDialog dialog(false);
    dialog.show();
    SettingForm form(dialog);
    SettingForm *ui = &form;
    clickItem(ui->langueCheckWidget, SettingDialog::Russian);
    ui->tunitBtn->click();
    clickItem(ui->unitTCheckWidget, 0);
    ui->companyNameEdit->setText("Changed");
    emit ui->companyNameEdit->editingFinished();
    ui->docBtn->click();
    dialogs.answerText(newPicture);
    ui->uploadBtn->click();
    QCOMPARE(dialog.pendingLogo(), newPicture);

    if (how == "cancel")
        ui->cancelBtn->click();
    else if (how == "close")
        ui->btnMenu_Close->click();
    else
        dialog.close();

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(readFile(storePath()), storeBefore);
    QCOMPARE(*CF::GRTE_language(), QString("French"));
    QCOMPARE(*CF::GRTE_UnitTemp(), kFahrenheit);
    QCOMPARE(*CF::GRTE_CompanyName(), QString());
    QCOMPARE(folderListing(logoFolder()), logosBefore);
}

void TestSettingsDialog::sameItemAgainChangesNothing()
{
    writeStore({{"UnitTemp", kFahrenheit}});
    SettingDialog dialog(false);
    SettingForm form(dialog);
    SettingForm *ui = &form;
    ui->tunitBtn->click();
    QSignalSpy clicks(ui->unitTCheckWidget, &CheckGroupWidget::settingValueChanged);

    clickItem(ui->unitTCheckWidget, 1);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(dialog.temperatureUnitIndexValue(), 1);
    QCOMPARE(ui->unitTCheckWidget->checkedIndex(), 1);

    clickItem(ui->unitTCheckWidget, 2);
    QCOMPARE(dialog.temperatureUnitIndexValue(), 2);
    QCOMPARE(ui->unitTCheckWidget->checkedIndex(), 2);
}

void TestSettingsDialog::folderChooserCancelledChangesNothing()
{
    ScriptedDialogProvider dialogs;
    const QString album = *CF::GRTE_folderPath();
    SettingDialog dialog(false);
    SettingForm form(dialog);
    SettingForm *ui = &form;
    ui->docBtn->click();
    PathWidget *row = ui->pathSetWidget->rows().at(0);
    QSignalSpy changes(row, &PathWidget::settingPathChange);
    QCOMPARE(row->path(), album);

    dialogs.answerCancel();
    row->findChild<QPushButton *>("changePathBtn")->click();

    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).directory, album);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(row->path(), album);
    ui->okBtn->click();
    QCOMPARE(*CF::GRTE_folderPath(), album);
}

void TestSettingsDialog::groupsHaveTheirHeights()
{
    SettingDialog dialog(false);
    SettingForm form(dialog);
    SettingForm *ui = &form;
    QCOMPARE(ui->langueCheckWidget->maximumHeight(), 512);
    QCOMPARE(ui->unitTCheckWidget->maximumHeight(), 206);
    QCOMPARE(ui->unitDCheckWidget->maximumHeight(), 155);
    QCOMPARE(ui->pathSetWidget->maximumHeight(), 206);
    QCOMPARE(ui->pathSetWidget->pathItms(),
             QStringList({"默认相册路径", "默认PDF/WORD路径", "默认多图分析路径"}));

    SettingDialog noKelvin(true);
    QCOMPARE(SettingForm(noKelvin).unitTCheckWidget->maximumHeight(), 155);

    // Replacing the items rebuilds the group.
    CheckGroupWidget group;
    group.setCheckItms({"a", "b", "c"});
    group.setCheckItms({"x"});
    QCOMPARE(group.items().size(), 1);
    QCOMPARE(group.maximumHeight(), 104);
    group.setCheckedIndex(5);
    QCOMPARE(group.checkedIndex(), 0);
}

void TestSettingsDialog::manualSaysItIsEnglishOnly_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("said");
    for (int index = 0; index < QMetaEnum::fromType<SettingDialog::LangueType>().keyCount(); ++index) {
        const QString key = SettingDialog::languageKey(index);
        QTest::newRow(qPrintable(key)) << key << (index != SettingDialog::English);
    }
}

// The manual exists in English only: its page says so to a user of any
// other interface language.
void TestSettingsDialog::manualSaysItIsEnglishOnly()
{
    QFETCH(QString, language);
    QFETCH(bool, said);
    writeStore({{"language", language}});
    SettingDialog dialog(false);
    dialog.show();
    QVERIFY(TestLimit::windowExposed(&dialog));
    SettingForm form(dialog);
    form.manualBtn->click();
    auto *note = dialog.findChild<QLabel *>(QStringLiteral("manualLanguageNote"));
    QVERIFY(note);
    QCOMPARE(note->isVisible(), said);
    QCOMPARE(note->text(), QStringLiteral("本手册只有英文版"));
    // a note of a line or two, the rest of the page the manual's
    if (said) {
        QCoreApplication::processEvents();
        QVERIFY2(note->height() <= note->heightForWidth(note->width()) + 4,
                 qPrintable(QStringLiteral("%1 of %2").arg(note->height()).arg(note->parentWidget()->height())));
    }
}

void TestSettingsDialog::documentPagesHideTheOkRow()
{
    SettingDialog dialog(false);
    dialog.show();
    QVERIFY(TestLimit::windowExposed(&dialog));
    SettingForm form(dialog);
    SettingForm *ui = &form;
    QVERIFY(ui->okwidget->isVisible());

    ui->manualBtn->click();
    QCOMPARE(ui->stackedWidget->currentIndex(), 4);
    QVERIFY(!ui->okwidget->isVisible());
    ui->agreementBtn->click();
    QVERIFY(!ui->okwidget->isVisible());
    ui->docBtn->click();
    QVERIFY(ui->okwidget->isVisible());
    ui->manualBtn->click();
    ui->languBtn->click();
    QVERIFY(ui->okwidget->isVisible());
    QVERIFY(ui->languBtn->isChecked());
    QVERIFY(!ui->manualBtn->isChecked());
}

void TestSettingsDialog::logoShownOnlyWhenTheFileExists()
{
    const QString logo = m_work->filePath("logo.png");
    writeStore({{"IconFilePath", logo}});
    {
        SettingDialog dialog(false);
        QCOMPARE(SettingForm(dialog).uploadBtn->toolButtonStyle(), Qt::ToolButtonTextOnly);
        QVERIFY(SettingForm(dialog).uploadBtn->icon().isNull());
    }
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(logo));
    SettingDialog dialog(false);
    QCOMPARE(SettingForm(dialog).uploadBtn->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(!SettingForm(dialog).uploadBtn->icon().isNull());
}

void TestSettingsDialog::logoReplacedOnOk()
{
    ScriptedDialogProvider dialogs;
    const QString oldLogo = logoFolder() + "/company.png";
    QVERIFY(writeFile(oldLogo, "old png"));
    const QString chosen = m_work->filePath("picked/brand.jpg");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QDir().mkpath(QFileInfo(chosen).absolutePath());
    QVERIFY(picture.save(chosen));
    writeStore({{"IconFilePath", oldLogo}, {"folderPath", m_work->path()}});

    SettingDialog dialog(false);
    dialogs.answerText(chosen);
    SettingForm(dialog).uploadBtn->click();

    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).kind, ScriptedDialogProvider::Kind::OpenFileName);
    QCOMPARE(dialogs.questions().at(0).title, QString("图片"));
    QCOMPARE(dialogs.questions().at(0).directory, m_work->path());
    QCOMPARE(dialogs.questions().at(0).filter, QString("(*.jpg *.png *.bmp)"));
    QCOMPARE(SettingForm(dialog).uploadBtn->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // The files wait for OK.
    QCOMPARE(folderListing(logoFolder()), QStringList({"company.png"}));

    SettingForm(dialog).okBtn->click();

    const QString newLogo = logoFolder() + "/company.jpg";
    QCOMPARE(folderListing(logoFolder()), QStringList({"company.jpg"}));
    QCOMPARE(readFile(newLogo), readFile(chosen));
    QCOMPARE(*CF::GRTE_IconFilePath(), newLogo);
    QCOMPARE(dialogs.questions().size(), 1);
}

void TestSettingsDialog::logoChosenFromTheCurrentLogo()
{
    ScriptedDialogProvider dialogs;
    const QString logo = logoFolder() + "/company.png";
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QDir().mkpath(logoFolder());
    QVERIFY(picture.save(logo));
    const QByteArray bytes = readFile(logo);
    writeStore({{"IconFilePath", logo}});

    SettingDialog dialog(false);
    dialogs.answerText(logo);
    SettingForm(dialog).uploadBtn->click();
    SettingForm(dialog).okBtn->click();

    QCOMPARE(folderListing(logoFolder()), QStringList({"company.png"}));
    QCOMPARE(readFile(logo), bytes);
    QCOMPARE(*CF::GRTE_IconFilePath(), logo);
}

void TestSettingsDialog::logoFromElsewhereIsNeverDeleted()
{
    // A stored logo outside the logo folder is the user's own file.
    ScriptedDialogProvider dialogs;
    const QString ownFile = m_work->filePath("company.png");
    QVERIFY(writeFile(ownFile, "user's picture"));
    const QString chosen = m_work->filePath("next.bmp");
    QVERIFY(writeFile(chosen, "BMP data"));
    writeStore({{"IconFilePath", ownFile}});

    SettingDialog dialog(false);
    dialogs.answerText(chosen);
    SettingForm(dialog).uploadBtn->click();
    SettingForm(dialog).okBtn->click();

    QVERIFY(QFileInfo::exists(ownFile));
    QCOMPARE(*CF::GRTE_IconFilePath(), logoFolder() + "/company.bmp");
    QCOMPARE(readFile(logoFolder() + "/company.bmp"), QByteArray("BMP data"));
}

void TestSettingsDialog::failedLogoCopyKeepsTheOldLogo_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("chosen file gone before OK") << "source gone";
    QTest::newRow("logo folder cannot be made") << "folder blocked";
}

void TestSettingsDialog::failedLogoCopyKeepsTheOldLogo()
{
    QFETCH(QString, failure);
    ScriptedDialogProvider dialogs;

    const QString chosen = m_work->filePath("brand.jpg");
    QVERIFY(writeFile(chosen, "JPEG bytes"));
    QString oldLogo;
    if (failure == "folder blocked") {
        // A file where the logo folder should be.
        QVERIFY(writeFile(logoFolder(), "not a folder"));
        oldLogo = m_work->filePath("old/company.png");
    } else {
        oldLogo = logoFolder() + "/company.png";
    }
    QVERIFY(writeFile(oldLogo, "old logo"));
    writeStore({{"IconFilePath", oldLogo}, {"CompanyName", "Before"}});

    SettingDialog dialog(false);
    dialogs.answerText(chosen);
    SettingForm(dialog).uploadBtn->click();
    if (failure == "source gone")
        QVERIFY(QFile::remove(chosen));
    SettingForm(dialog).companyNameEdit->setText("After");
    dialogs.answerButton(QMessageBox::Ok);
    SettingForm(dialog).okBtn->click();

    QCOMPARE(dialogs.questions().size(), 2);
    QCOMPARE(dialogs.questions().at(1).kind, ScriptedDialogProvider::Kind::MessageBox);
    QCOMPARE(dialogs.questions().at(1).text, QString("logo复制失败，仍使用原logo"));
    QCOMPARE(readFile(oldLogo), QByteArray("old logo"));
    QCOMPARE(*CF::GRTE_IconFilePath(), oldLogo);
    // The other settings are still stored.
    QCOMPARE(*CF::GRTE_CompanyName(), QString("After"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    if (failure == "source gone")
        QCOMPARE(folderListing(logoFolder()), QStringList({"company.png"}));
}

void TestSettingsDialog::mainWindowReactsToTheDialog_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("updates");
    QTest::addColumn<QString>("language");
    QTest::newRow("cancelled") << "cancel" << 0 << "English";
    QTest::newRow("OK without change") << "none" << 0 << "English";
    QTest::newRow("temperature unit") << "unitT" << 1 << "English";
    QTest::newRow("distance unit") << "unitD" << 1 << "English";
    QTest::newRow("language only") << "language" << 0 << "German";
}

void TestSettingsDialog::mainWindowReactsToTheDialog()
{
    QFETCH(QString, change);
    QFETCH(int, updates);
    QFETCH(QString, language);

    KivDudavez window;
    // The window's construction re-opens the standard store; keep the test's.
    CF::setStoreFilePath(storePath());
    QSignalSpy updated(&window, &KivDudavez::updateSettingParm);
    ScriptedDialogProvider dialogs;
    const int result = change == "cancel" ? QDialog::Rejected : QDialog::Accepted;
    dialogs.answerDialog(result, [change](QDialog &shown) {
        auto *dialog = qobject_cast<SettingDialog *>(&shown);
        QVERIFY(dialog);
        SettingForm form(*dialog);
        SettingForm *ui = &form;
        if (change == "unitT") {
            ui->tunitBtn->click();
            clickItem(ui->unitTCheckWidget, 1);
        } else if (change == "unitD") {
            ui->dunitBtn->click();
            clickItem(ui->unitDCheckWidget, 1);
        } else if (change == "language") {
            clickItem(ui->langueCheckWidget, SettingDialog::German);
        }
        if (change == "cancel")
            ui->cancelBtn->click();
        else
            ui->okBtn->click();
    });

    window.openSettingDailog();

    QCOMPARE(dialogs.questions().size(), 1);
    QCOMPARE(dialogs.questions().at(0).className, QString("SettingDialog"));
    QCOMPARE(updated.size(), updates);
    QCOMPARE(*CF::GRTE_language(), language);
    QCOMPARE(QFileInfo::exists(storePath()), change != "cancel");
}

void TestSettingsDialog::pageNamesShowWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const char *suffix : {"en", "de", "fr", "it", "es", "sv", "pl", "cs_CZ", "ru"})
        QTest::newRow(suffix) << QString::fromLatin1(suffix);
}

void TestSettingsDialog::pageNamesShowWhole()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    {
        SettingDialog dialog(false);
        dialog.show();
        QVERIFY(TestLimit::windowExposed(&dialog));
        QCoreApplication::processEvents();
        if (qEnvironmentVariableIsSet("THERMVIEW_SHOT_DIR"))
            dialog.grab().save(qEnvironmentVariable("THERMVIEW_SHOT_DIR") + "/settings_" + language + ".png");
        for (const char *name : {"languBtn", "tunitBtn", "dunitBtn", "docBtn", "manualBtn", "agreementBtn"}) {
            auto *button = dialog.findChild<QPushButton *>(QLatin1String(name));
            QVERIFY(button);
            // the name starts after the style sheet's left padding and must
            // end within the button and within the page list around it
            const QRegularExpression padding(QStringLiteral("padding-left:\\s*(\\d+)px"));
            const int indent = padding.match(button->styleSheet()).captured(1).toInt();
            QVERIFY(indent > 0);
            const int end = indent + button->fontMetrics().horizontalAdvance(button->text());
            const int shown = qMin(button->width(), button->parentWidget()->contentsRect().right() + 1 - button->x());
            QVERIFY2(end <= shown, qPrintable(QStringLiteral("%1 \"%2\": ends at %3 px of %4 px")
                                                  .arg(QLatin1String(name), button->text())
                                                  .arg(end)
                                                  .arg(shown)));
        }
    }
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
