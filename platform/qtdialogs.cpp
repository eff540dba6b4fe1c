#include "platform/qtdialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

QMessageBox::StandardButton runBox(QMessageBox::Icon icon, const QString &text,
                                   const QString &title, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, dialogTitle(title), text, buttons, dialogParent());
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace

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

QString QtDialogs::askText(const QString &prompt, const QString &title)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(dialogParent(), dialogTitle(title), prompt,
                                                 QLineEdit::Normal, QString(), &ok);
    return ok ? answer : QString();
}

std::optional<QFont> QtDialogs::chooseFont(const QFont &preset)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, preset, dialogParent());
    if (!ok)
        return std::nullopt;
    return font;
}

std::optional<QColor> QtDialogs::chooseColor(const QColor &preset)
{
    const QColor color = QColorDialog::getColor(preset, dialogParent());
    if (!color.isValid())
        return std::nullopt;
    return color;
}
