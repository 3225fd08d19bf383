/*
 * Builds one collapsible block of a folder tree and drives it, placing its rows by computed
 * coordinates, not by a layout. setGroup makes the buttons and the height; later width changes go
 * through resizeEvent to placeChildren. Each fold or unfold updates m_unfolded, runs showButtons
 * and then emits unfoldChang, so that the owner can move the neighbours. m_checkedId holds the
 * last clicked button, m_savedId the one to check again on closing.
 */
#include "kivfolderbtnitem.h"

#include "folderbutton.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

#include <algorithm>

namespace {

const QString kLeftArrow = QStringLiteral(":/img/base/ic_leftArrow.png");
const QString kDownArrow = QStringLiteral(":/img/base/ic_dowArrow.png");

} // namespace

// Built before main runs, like every static of this file.
static const QString kFolderButtonStyle = QStringLiteral(
    "QPushButton{font-size:14px;font-weight:400;color:#333333;line-height:43px;border:none;"
    "background:#F8F8F8;text-align:left;}"
    "QPushButton:checked{background:rgba(150, 150, 150, 66%);}");

const QString &KivFolderBtnItem::folderButtonStyle()
{
    return kFolderButtonStyle;
}

KivFolderBtnItem::KivFolderBtnItem(int groupId, QWidget *parent)
    : QWidget(parent)
    , m_groupId(groupId)
{
    m_titleBar = new QWidget(this);
    auto *layout = new QHBoxLayout(m_titleBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleButton = new QPushButton(m_titleBar);
    m_titleButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_titleButton->setFixedHeight(34);
    m_titleButton->setStyleSheet(QStringLiteral(
        "QPushButton{text-align:left;font-size:14px;font-family:PingFang SC;font-weight:400;}"));
    m_arrowButton = new QPushButton(m_titleBar);
    m_arrowButton->setFixedSize(40, 20);
    m_arrowButton->setIcon(QIcon(kLeftArrow));
    m_arrowButton->setBackgroundRole(QPalette::Base);
    m_arrowButton->setStyleSheet(QStringLiteral("QPushButton{border: 0px;}"));
    layout->addWidget(m_titleButton);
    layout->addWidget(m_arrowButton);

    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);

    connect(m_titleButton, &QPushButton::clicked, this, &KivFolderBtnItem::delExposeBtnClicked);
    connect(m_arrowButton, &QPushButton::clicked, this, &KivFolderBtnItem::delExposeBtnClicked);
    connect(m_buttonGroup, &QButtonGroup::idClicked, this,
            &KivFolderBtnItem::KivGroupClickResponse);
}

QString KivFolderBtnItem::title() const
{
    return m_title;
}

// One call per block: buttons are appended and their ids start at 0, so a second call would give
// two buttons the same id.
int KivFolderBtnItem::setGroup(int width, const QString &title, const QStringList &folderNames)
{
    m_title = title;
    m_titleButton->setText(title);
    m_titleButton->setToolTip(title);
    for (int i = 0; i < folderNames.size(); ++i) {
        auto *button = new FolderButton(this);
        button->setObjectName(QStringLiteral("folderBtn_%1_%2").arg(m_groupId).arg(i));
        // Only the PC folders have the pop-up menu.
        button->setContextMenuPolicy(Qt::NoContextMenu);
        button->setBtnText(folderNames.at(i));
        button->setToolTip(folderNames.at(i));
        button->setFixedHeight(34);
        button->setStyleSheet(kFolderButtonStyle);
        button->setVisible(m_unfolded);
        // The id equals the index in m_buttons, which is why setUnfolded can test m_savedId
        // against the list's size.
        m_buttonGroup->addButton(button, i);
        m_buttons.append(button);
    }
    // Three folders give 38 * 3 + 4 = 118, so an open block is 42 + 118 = 160 high; the last
    // button ends at 42 + 76 + 34 = 152.
    m_buttonsHeight = RowHeight * folderNames.size() + 4;
    placeChildren(width);
    const int height = m_unfolded ? TitleHeight + m_buttonsHeight : TitleHeight;
    setFixedHeight(height);
    return height;
}

void KivFolderBtnItem::placeChildren(int width)
{
    // For width 300 the title row runs from x 8 to 300, the title gets 292 - 40 = 252, and the
    // folder buttons run from 20 to 280.
    m_titleBar->setGeometry(8, 4, width - 8, 34);
    fitTitle(width - 8 - m_arrowButton->width());
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setGeometry(20, TitleHeight + RowHeight * i, width - 40, 34);
}

void KivFolderBtnItem::fitTitle(int width)
{
    // the style sheet's font, and the button's own margins at both ends
    m_titleButton->ensurePolished();
    const QFontMetrics metrics = m_titleButton->fontMetrics();
    const int room = width - 12;
    // Starts from m_title, not from the button's text, so a title cut earlier grows back when the
    // row widens.
    QString shown = m_title;
    if (metrics.horizontalAdvance(shown) > room) {
        const int open = m_title.indexOf(QLatin1Char('('));
        // A bracket at index 0 leaves no name to protect, so such a title is cut as a whole.
        if (open > 0 && m_title.endsWith(QLatin1Char(')'))) {
            const QString name = m_title.left(open + 1);
            // "Cam(ABCDEF)" has 11 characters and open is 3: name is "Cam(" and folder the 11 - 3
            // - 2 = 6 characters between the brackets.
            const QString folder = m_title.mid(open + 1, m_title.size() - open - 2);
            const int nameRoom = metrics.horizontalAdvance(name) + metrics.horizontalAdvance(QLatin1Char(')'));
            // If the name alone exceeds the room, the difference is negative and clamped to 0; the
            // name still goes in uncut.
            shown = name + metrics.elidedText(folder, Qt::ElideMiddle, std::max(0, room - nameRoom))
                + QLatin1Char(')');
        } else {
            shown = metrics.elidedText(m_title, Qt::ElideMiddle, std::max(0, room));
        }
    }
    m_titleButton->setText(shown);
}

void KivFolderBtnItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Height changes from folding arrive here too; the rows depend on the width alone, so they
    // stay in place.
    placeChildren(width());
}

void KivFolderBtnItem::showButtons(bool shown)
{
    for (FolderButton *button : qAsConst(m_buttons))
        button->setVisible(shown);
    m_arrowButton->setIcon(QIcon(shown ? kDownArrow : kLeftArrow));
    setFixedHeight(shown ? TitleHeight + m_buttonsHeight : TitleHeight);
}

void KivFolderBtnItem::delExposeBtnClicked()
{
    if (m_unfolded)
        delExposeBtnSlot();
    else
        emit unfoldOpen(m_groupId);
}

// A plain flip without the check bookkeeping of setUnfolded: m_savedId keeps its value.
void KivFolderBtnItem::delExposeBtnSlot()
{
    m_unfolded = !m_unfolded;
    showButtons(m_unfolded);
    emit unfoldChang(m_groupId, m_unfolded);
}

void KivFolderBtnItem::setUnfolded(bool unfolded)
{
    // A repeated call must not emit: the tree shifts the groups below on each unfoldChang and
    // would move them twice.
    if (m_unfolded == unfolded)
        return;
    m_unfolded = unfolded;
    showButtons(unfolded);
    if (unfolded) {
        // Opening remembers the clicked button; closing checks it again unless a click or
        // uncheckAll has reset m_savedId to -1.
        m_savedId = m_checkedId;
    } else if (m_savedId >= 0 && m_savedId < m_buttons.size()) {
        QAbstractButton *button = m_buttonGroup->button(m_savedId);
        // setChecked does nothing on a button that is not checkable, so this comes first.
        button->setCheckable(true);
        button->setChecked(true);
    }
    emit unfoldChang(m_groupId, unfolded);
}

void KivFolderBtnItem::setFolderNames(const QStringList &names)
{
    for (int i = 0; i < m_buttons.size() && i < names.size(); ++i) {
        m_buttons.at(i)->setBtnText(names.at(i));
        m_buttons.at(i)->setToolTip(names.at(i));
    }
    delExposeBtnSlot();
}

void KivFolderBtnItem::KivGroupClickResponse(int id)
{
    // The remembered button loses its check before the clicked one gets it. If both are the same,
    // checkButton below checks it again.
    if (m_savedId >= 0) {
        if (QAbstractButton *saved = m_buttonGroup->button(m_savedId)) {
            // Ending checkable also drops the check, which setChecked(false) alone cannot do in an
            // exclusive group.
            saved->setCheckable(false);
            saved->setChecked(false);
            saved->update();
        }
        m_savedId = -1;
    }
    m_checkedId = id;
    checkButton(id);
    emit kivFolderBtnClicked(m_groupId, id);
}

// Only shows the check: no signal, and m_checkedId keeps its value. An id without a button is
// ignored.
void KivFolderBtnItem::checkButton(int id)
{
    if (QAbstractButton *button = m_buttonGroup->button(id)) {
        button->setCheckable(true);
        button->setChecked(true);
    }
}

void KivFolderBtnItem::uncheckAll()
{
    // An exclusive group keeps one button checked; lifting exclusivity for a
    // moment lets the last one go.
    m_buttonGroup->setExclusive(false);
    if (QAbstractButton *button = m_buttonGroup->checkedButton()) {
        button->setChecked(false);
        button->setCheckable(false);
        button->update();
    }
    m_buttonGroup->setExclusive(true);
    // Forgetting both ids keeps a later close from checking the button again.
    m_checkedId = -1;
    m_savedId = -1;
}
