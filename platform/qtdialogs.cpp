#include "platform/qtdialogs.h"

#include "platform/qtworkprogress.h"
#ifdef Q_OS_WIN
#include "platform/systemchoosers.h"
#endif

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QtMath>

namespace {

// The title bar's own icon and its minimise, maximise and close buttons.
constexpr int TitleBarAllowance = 136;
// A bold face's text against the same face's regular text, with some to spare.
constexpr double BoldWidening = 1.2;

// A message box settles its size only as it shows, after it was placed over
// its window by the size it had before; placing it again once it is up keeps
// it centred over that window.
class CentreOverParent final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QWidget *>(watched);
        if (box && event->type() == QEvent::ShowToParent && box->parentWidget()) {
            const QRect over = box->parentWidget()->window()->frameGeometry();
            QRect place = box->frameGeometry();
            place.moveCenter(over.center());
            box->move(place.topLeft());
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int QtDialogs::titleWidth(const QDialog &box)
{
    // Title bars mostly draw their text bold, in a face only the window system
    // knows. The box's own face, widened by what bold adds, is as good a guess
    // and already open, where opening a bold face took a tenth of the start-up
    // when the program's first window is a box.
    const int regular = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle());
    return qCeil(regular * BoldWidening) + TitleBarAllowance;
}

int QtDialogs::runBox(int icon, const QString &text, const QString &title, int buttons,
                      int defaultButton)
{
    QMessageBox box(QMessageBox::Icon(icon), dialogTitle(title), QString(),
                    QMessageBox::StandardButtons(buttons), m_lastActive.window());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setDefaultButton(QMessageBox::StandardButton(defaultButton));
    // The box fixes its own width from its text when shown; a spacer across
    // its grid makes room for the title as well.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        const int width = titleWidth(box) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    CentreOverParent centring;
    box.installEventFilter(&centring);
    return box.exec();
}

void QtDialogs::showMessage(const QString &text, const QString &title)
{
    runBox(QMessageBox::NoIcon, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

void QtDialogs::showWarning(const QString &text, const QString &title)
{
    runBox(QMessageBox::Warning, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::askOkCancel(const QString &text, const QString &title)
{
    return runBox(QMessageBox::NoIcon, text, title, QMessageBox::Ok | QMessageBox::Cancel,
                  QMessageBox::Ok) == QMessageBox::Ok;
}

bool QtDialogs::askYesNo(const QString &text, const QString &title)
{
    return runBox(QMessageBox::Warning, text, title, QMessageBox::Yes | QMessageBox::No,
                  QMessageBox::No) == QMessageBox::Yes;
}

bool QtDialogs::askYesNoDefaultYes(const QString &text, const QString &title)
{
    return runBox(QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No,
                  QMessageBox::Yes) == QMessageBox::Yes;
}

QString QtDialogs::askText(const QString &prompt, const QString &title, const QString &offered)
{
    QInputDialog box(m_lastActive.window());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(dialogTitle(title));
    box.setLabelText(prompt);
    // A long prompt wraps, so every input box keeps one width.
    for (QLabel *label : box.findChildren<QLabel *>()) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    // Shown selected, as the box selects its text when it opens.
    box.setTextValue(offered);
    const int width = std::max(InputBoxWidth, titleWidth(box));
    box.setMinimumWidth(width);
    const int height = box.heightForWidth(width);
    box.resize(width, height > 0 ? height : box.sizeHint().height());
    CentreOverParent centring;
    box.installEventFilter(&centring);
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.textValue();
}

std::optional<QFont> QtDialogs::chooseFont(const QFont &preset)
{
#ifdef Q_OS_WIN
    return chooseSystemFont(preset, m_lastActive.window());
#else
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, preset, m_lastActive.window());
    if (!ok)
        return std::nullopt;
    return font;
#endif
}

std::optional<QColor> QtDialogs::chooseColor(const QColor &preset)
{
#ifdef Q_OS_WIN
    return chooseSystemColor(preset, m_lastActive.window());
#else
    const QColor color = QColorDialog::getColor(preset, m_lastActive.window());
    if (!color.isValid())
        return std::nullopt;
    return color;
#endif
}

QString QtDialogs::chooseSaveFile(const QString &title, const QString &suggested,
                                  const QString &filter)
{
    return QFileDialog::getSaveFileName(m_lastActive.window(), dialogTitle(title), suggested,
                                        filter);
}

QString QtDialogs::chooseOpenFile(const QString &title, const QString &folder,
                                  const QString &filter)
{
    return QFileDialog::getOpenFileName(m_lastActive.window(), dialogTitle(title), folder, filter);
}

std::unique_ptr<WorkProgress> QtDialogs::showProgress(const QString &label, const QString &title)
{
    return std::make_unique<QtWorkProgress>(label, title, m_lastActive.window());
}
